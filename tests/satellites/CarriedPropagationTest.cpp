// Resonant deep-space objects propagated in time order: the integrator carried
// from one call to the next must give, at every time, exactly what a walk
// from epoch gives, and must walk from epoch again after a jump back or across
// the epoch. Real 12-hour (Molniya) and 24-hour (geosynchronous) element sets.

#include "kit/rtl/LinkedList.h"
#include "kit/rtl/TextFile.h"
#include "satellites/SGP4DeepSpace.h"
#include "satellites/Satelliteu.h"
#include "tests/support/TestEnv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace kvl;

namespace {

constexpr double Day = 1440.0;
constexpr double Year = 365.25 * Day;

struct Object {
    const char* file;
    const char* catalogue; // columns 3-7 of line 1
    int resonance;         // IRez: 1 one-day, 2 half-day
};

const Object kObjects[] = {
    {"tests/data/tle/molniya-2022-02.txt", "07376", 2}, // MOLNIYA 2-10
    {"tests/data/tle/molniya-2022-02.txt", "25847", 2}, // MOLNIYA 3-50
    {"tests/data/sgp4/SGP4-VER.TLE", "09880", 2},       // eccentricity 0.70 to 0.715
    {"tests/data/sgp4/SGP4-VER.TLE", "21897", 2},       // above 0.715, negative B*
    {"tests/data/tle/molniya-2022-02.txt", "07392", 1}, // MOLNIYA 1-S
    {"tests/data/sgp4/SGP4-VER.TLE", "28626", 1},
    {"tests/data/sgp4/SGP4-VER.TLE", "14128", 1},
};

// The first element set of that catalogue number in the file.
Satellites_rec read(const Object& o) {
    QByteArray bytes;
    EXPECT_TRUE(test::ReadRepoFile(o.file, bytes));
    const QStringList lines = SplitLines(QString::fromLatin1(bytes));
    Satellites_rec s;
    for (int i = 1; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith("1 " + QString(o.catalogue))) {
            ReadTleRecord(lines[i - 1], lines[i], lines[i + 1], s);
            break;
        }
    EXPECT_TRUE(s.Unusable.isEmpty());
    EXPECT_EQ(s.SatRec.IRez, o.resonance);
    return s;
}

struct State {
    SgpVector r{}, v{};
};
// What the propagator gives when it walks from epoch: a copy of the record as
// sgp4init left it.
State restarted(const ElSetRec& stored, double t) {
    ElSetRec copy = stored;
    State s;
    sgp4(2, copy, t, s.r, s.v);
    return s;
}

// Minutes since epoch, in the order a user meets them moving away from it:
// a few days minute by minute, two years day by day, a century by decades.
std::vector<double> outward(double sign) {
    std::vector<double> t;
    for (double m = 0; m <= 3 * Day; m += 1)
        t.push_back(sign * m);
    for (double d = 4; d <= 2 * 365; d += 1)
        t.push_back(sign * (d * Day + 0.37));
    for (double y = 10; y <= 100; y += 10)
        t.push_back(sign * (y * Year + 17.5));
    return t;
}

} // namespace

TEST(CarriedPropagation, EqualsTheWalkFromEpochAtEveryTime) {
    for (const Object& o : kObjects) {
        SCOPED_TRACE(o.catalogue);
        Satellites_rec s = read(o);
        const ElSetRec asLoaded = s.SatRec;
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE(sign);
            std::vector<double> times = outward(sign);
            // Then jumps back towards the epoch (one of a single minute from
            // the end of a step), on along the same side, and to the other side.
            times.insert(times.end(),
                         {sign * 50 * Year + 3, sign * 51 * Year, sign * 720000, sign * 719999,
                          -sign * 30 * Year, -sign * 30 * Year + 720, sign * 720});
            ResonanceStep carried;
            for (double t : times) {
                SCOPED_TRACE(t);
                State got;
                ASSERT_TRUE(std::isfinite(t));
                PropagateCarried(s.SatRec, carried, t, got.r, got.v);
                const State want = restarted(s.SatRec, t);
                ASSERT_EQ(got.r, want.r);
                ASSERT_EQ(got.v, want.v);
            }
        }
        EXPECT_EQ(s.SatRec, asLoaded);
    }
}

TEST(CarriedPropagation, CarriesOnOnlyFromAStepBetweenTheEpochAndTheTime) {
    // A carried state that is not the walk's own shows which path a call took:
    // used, it changes the result; ignored, the result is the walk from epoch.
    Satellites_rec s = read(kObjects[0]);
    struct Case {
        const char* what;
        double stepAt, t;
        bool carriesOn;
    };
    const Case cases[] = {
        {"later, after the epoch", 10 * Day, 20 * Day, true},
        {"earlier, before the epoch", -10 * Day, -20 * Day, true},
        {"the same step", 10 * Day, 10 * Day, true},
        {"back towards the epoch", 10 * Day, 5 * Day, false},
        {"a minute back from the end of a step", 10 * Day, 10 * Day - 1, false},
        {"back towards it, before it", -10 * Day, -5 * Day, false},
        {"across the epoch", 10 * Day, -20 * Day, false},
        {"across it the other way", -10 * Day, 20 * Day, false},
        {"at the epoch", 10 * Day, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElSetRec walked = s.SatRec;
        SgpVector r{}, v{};
        sgp4(2, walked, c.stepAt, r, v);
        ResonanceStep odd{walked.Atime, walked.Xli + 1e-3, walked.Xni};
        State got;
        PropagateCarried(s.SatRec, odd, c.t, got.r, got.v);
        EXPECT_EQ(got.r != restarted(s.SatRec, c.t).r, c.carriesOn);
    }
}

TEST(CarriedPropagation, NothingIsPlacedTwoHundredYearsFromTheEpoch) {
    // A near-earth and a resonant object: neither gets a position, a look
    // angle or a track. Just inside the bound the resonant one is propagated
    // again (whatever its elements have drifted to by then) and has a track.
    QByteArray bytes;
    ASSERT_TRUE(test::ReadRepoFile("tests/data/tle/stations-2025-05.txt", bytes));
    const QStringList l = SplitLines(QString::fromLatin1(bytes));
    Satellites_rec iss;
    ReadTleRecord(l[0], l[1], l[2], iss);
    for (Satellites_rec s : {iss, read(kObjects[0])}) {
        SCOPED_TRACE(s.NORADID);
        const TDateTime epoch = s.SatRec.JDSatEpoch - 2415018.5;
        for (double years : {-200.01, 200.01, 1000.0}) {
            SCOPED_TRACE(years);
            Satellites_rec far = s;
            PropagateSatellite(far, epoch + years * 365.25, 69.65, 18.96, 0);
            EXPECT_FALSE(far.Altitude > 0);
            EXPECT_FALSE(far.Elevation > -90);
            EXPECT_EQ(BuildGroundTrack(far, epoch + years * 365.25, 1.0 / 12742), nullptr);
        }
        if (s.SatRec.IRez == 0)
            continue;
        Satellites_rec near = s;
        PropagateSatellite(near, epoch + 199.9 * 365.25, 69.65, 18.96, 0);
        EXPECT_FALSE(std::isnan(near.Altitude));
        GroundTrackNode* track = BuildGroundTrack(near, epoch + 199.9 * 365.25, 1.0 / 12742);
        EXPECT_NE(track, nullptr);
        FreeGroundTrackNodes(track);
    }
}

TEST(CarriedPropagation, GroundTrackNodesEqualTheWalkFromEpoch) {
    // Tracks after the epoch, before it, and across it (each side with an
    // integrator of its own), for a half-day and a one-day resonance, made
    // fresh from a load and after a tick a day before or after the track.
    for (const Object& o : {kObjects[0], kObjects[4]}) {
        SCOPED_TRACE(o.catalogue);
        const Satellites_rec loaded = read(o);
        const TDateTime epoch = loaded.SatRec.JDSatEpoch - 2415018.5;
        for (double offset : {5 * 365.25, -3 * 365.25, 0.1 / 1440, -3.0 / 1440})
            for (double tick : {0.0, -1.0, 1.0}) {
                SCOPED_TRACE(offset);
                SCOPED_TRACE(tick);
                Satellites_rec s = loaded;
                if (tick != 0)
                    PropagateSatellite(s, epoch + offset + tick, 0, 0, 0);
                GroundTrackNode* track = BuildGroundTrack(s, epoch + offset, 1.0 / 12742);
                ASSERT_NE(track, nullptr);
                for (const GroundTrackNode* p = track; p; p = p->Next) {
                    const double jd = JulianDateWholeSeconds(p->Time);
                    const State want = restarted(s.SatRec, (jd - s.SatRec.JDSatEpoch) * 1440.0);
                    const SubPoint sp = EarthFixedSubPoint(want.r, gstime(jd));
                    ASSERT_EQ(p->Latitude, sp.latitude);
                    ASSERT_EQ(p->Longitude, sp.longitude);
                    ASSERT_EQ(p->Altitude, sp.distance - kEarthRadiusKm);
                }
                FreeGroundTrackNodes(track);
            }
    }
}
