// The update of a long list shared out over threads must leave every record
// and every place exactly as the same updates one after the other do: real
// near-earth sets and deep-space ones with and without resonance, ticked
// through a run of moments that carries integrators, turns bearings and
// jumps back in time.

#include "satellites/TickPropagation.h"
#include "kit/rtl/DateTimeSerial.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/TestEnv.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace kvl;

namespace {

// Every element set of the file that the propagator takes.
void readAll(const char* file, std::vector<Satellites_rec>& out) {
    QByteArray bytes;
    ASSERT_TRUE(test::ReadRepoFile(file, bytes));
    const QStringList lines = SplitLines(QString::fromLatin1(bytes));
    for (int i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith("1 ") && lines[i + 1].startsWith("2 ")) {
            Satellites_rec s;
            ReadTleRecord(QString("SET %1").arg(out.size()), lines[i], lines[i + 1], s);
            if (s.Unusable.isEmpty())
                out.push_back(s);
        }
}

// Equal to the bit, so that NaN meets NaN and a last-digit change shows.
bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void expectSame(const Satellites_rec& got, const Satellites_rec& want) {
    EXPECT_TRUE(same(got.Latitude, want.Latitude));
    EXPECT_TRUE(same(got.Longitude, want.Longitude));
    EXPECT_TRUE(same(got.Altitude, want.Altitude));
    EXPECT_TRUE(same(got.Velocity, want.Velocity));
    EXPECT_TRUE(same(got.Azimuth, want.Azimuth));
    EXPECT_TRUE(same(got.Elevation, want.Elevation));
    EXPECT_TRUE(same(got.Bearing, want.Bearing));
    EXPECT_TRUE(same(got.Carried.Atime, want.Carried.Atime));
    EXPECT_TRUE(same(got.Carried.Xli, want.Carried.Xli));
    EXPECT_TRUE(same(got.Carried.Xni, want.Carried.Xni));
    EXPECT_EQ(got.SatRec, want.SatRec);
}

void expectSame(const SubPoint& got, const SubPoint& want) {
    for (auto m : {&SubPoint::latitude, &SubPoint::longitude, &SubPoint::distance, &SubPoint::x,
                   &SubPoint::y, &SubPoint::z})
        EXPECT_TRUE(same(got.*m, want.*m));
}

} // namespace

TEST(TickPropagation, SharedOutEqualsOneAfterTheOther) {
    std::vector<Satellites_rec> sets;
    readAll("tests/data/tle/stations-2025-05.txt", sets);
    readAll("tests/data/tle/molniya-2022-02.txt", sets);
    readAll("tests/data/sgp4/SGP4-VER.TLE", sets);
    int deep = 0, resonant = 0;
    for (const Satellites_rec& s : sets) {
        deep += s.SatRec.Method == u'd';
        resonant += s.SatRec.IRez != 0;
    }
    ASSERT_GT(resonant, 0);
    ASSERT_GT(deep, resonant);
    ASSERT_GT(int(sets.size()), deep);

    // The sets in turn, over and over, so that neighbours differ and a record
    // worked twice, skipped or given a neighbour's place shows; long enough to
    // be shared out in several slices of unequal ends.
    std::vector<Satellites_rec> shared, alone;
    while (shared.size() < 3 * kSatellitesPerSlice + 7)
        for (const Satellites_rec& s : sets)
            shared.push_back(s);
    alone = shared;
    std::vector<Satellites_rec*> records;
    for (Satellites_rec& s : shared)
        records.push_back(&s);
    std::vector<SubPoint> where(records.size());

    const TDateTime start = EncodeDateTime(2025, 5, 20, 12, 0, 0);
    const double second = 1 / 86400.0;
    for (TDateTime t : {start, start + second, start + 2 * second, start + 0.5, start - 3.0,
                        start + 30 * 365.25, start + 250 * 365.25, start + 4 * second}) {
        SCOPED_TRACE(DateTimeToStr(t).toStdString());
        const UpdateMoment m = UpdateMomentOf(t, 69.65, 18.96, 100);
        PropagateSatellites(records, m, where);
        for (std::size_t i = 0; i < alone.size(); ++i) {
            SCOPED_TRACE(i);
            SubPoint want;
            PropagateSatellite(alone[i], m, &want);
            expectSame(shared[i], alone[i]);
            expectSame(where[i], want);
            // The stored record is lent to each call and given back as it
            // was loaded, so a later call starts from what a copy would.
            EXPECT_EQ(shared[i].SatRec, sets[i % sets.size()].SatRec);
            if (HasFailure())
                return;
        }
    }
}
