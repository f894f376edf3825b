// The satellite records: reading element sets, propagation to look angles and
// sub-points (against an independent propagation), the bearing, the ground
// track, the checks of a downloaded body and the small geometry helpers.

#include "satellites/Satelliteu.h"
#include "kit/rtl/LinkedList.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/TestEnv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using kvl::EncodeDateTime;

namespace {

constexpr double kPi = std::numbers::pi;

QStringList stationLines() {
    QByteArray bytes;
    EXPECT_TRUE(kvl::test::ReadRepoFile("tests/data/tle/stations-2025-05.txt", bytes));
    return kvl::SplitLines(QString::fromLatin1(bytes));
}

Satellites_rec readIss() {
    const QStringList l = stationLines();
    Satellites_rec s;
    ReadTleRecord(l[0], l[1], l[2], s);
    return s;
}

// The angle between two directions in degrees, across 0/360.
double angleGap(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

} // namespace

TEST(TleReading, IssFields) {
    const Satellites_rec s = readIss();
    EXPECT_TRUE(s.Unusable.isEmpty());
    EXPECT_EQ(s.Name, "ISS (ZARYA)             "); // padded to 24, blanks kept
    EXPECT_EQ(s.NORADID, 25544);
    EXPECT_EQ(s.SatRec.SatNum, 25544);
    EXPECT_EQ(s.INTCODE, "1998-067A");
    EXPECT_EQ(s.SatRec.EpochYr, 25);
    EXPECT_DOUBLE_EQ(s.SatRec.EpochDays, 138.37048074);
    EXPECT_NEAR(s.SatRec.BStar, 0.14567e-3, 1e-15);
    EXPECT_DOUBLE_EQ(s.SatRec.NDDot, 0.0);
    EXPECT_DOUBLE_EQ(s.SatRec.Ecco, 0.0002558);
    EXPECT_NEAR(s.SatRec.Inclo, 51.6369 * kPi / 180, 1e-15);
    // 2025-05-18 08:53:29.536 UT.
    EXPECT_NEAR(s.SatRec.JDSatEpoch, 2460813.5 + 0.37048074, 1e-8);
    EXPECT_EQ(s.SatRec.Init, u'n');
    EXPECT_NEAR(s.Period, 92.9, 0.1);
    EXPECT_NEAR(s.Period, 2 * kPi / s.SatRec.No, 1e-12);
}

TEST(TleReading, ColumnsPastTheSixtyEighthAreNotRead) {
    const QStringList l = stationLines();
    Satellites_rec plain, longer, cut;
    ReadTleRecord(l[0], l[1], l[2], plain);
    ReadTleRecord(l[0], l[1] + "77 trailing", l[2] + "X", longer);
    ReadTleRecord(l[0], l[1].left(68), l[2].left(68), cut);
    for (const Satellites_rec* s : {&longer, &cut}) {
        EXPECT_TRUE(s->Unusable.isEmpty());
        EXPECT_TRUE(s->SatRec == plain.SatRec);
    }
}

TEST(TleReading, EpochAndDesignatorCenturies) {
    struct Case {
        const char* yy;
        int fullYear;
        const char* designator;
        const char* intcode;
    } cases[] = {
        {"56", 2056, "56001A   ", "2056-001A"},
        {"57", 1957, "57001B   ", "1957-001B"},
        {"99", 1999, "99025AB  ", "1999-025AB"},
        {"00", 2000, "00002A   ", "2000-002A"},
    };
    const QStringList l = stationLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yy);
        QString line1 = l[1];
        line1.replace(9, 9, c.designator);
        line1.replace(18, 2, c.yy);
        Satellites_rec s;
        ReadTleRecord(l[0], line1, l[2], s);
        EXPECT_EQ(s.INTCODE, c.intcode);
        // Day 138.37048074 of the year: 18 May (17 May in a leap year) 08:53:29.5.
        const double jan0 = kvl::jday(c.fullYear, 1, 0, 0, 0, 0);
        EXPECT_NEAR(s.SatRec.JDSatEpoch - jan0, 138.37048074, 1e-6);
    }
    EXPECT_EQ(FormatIntlDesignator("98067A   "), "1998-067A");
    EXPECT_EQ(FormatIntlDesignator("21035A"), "2021-035A");
}

TEST(TleReading, ExponentFields) {
    const QStringList l = stationLines();
    struct Case {
        const char* bstar; // columns 54-61
        double value;
    } cases[] = {{" 14879-3", 0.00014879}, {"-11606-4", -0.000011606}, {" 00000+0", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bstar);
        QString line1 = l[1];
        line1.replace(53, 8, c.bstar);
        line1.replace(44, 8, " 12345-5");
        Satellites_rec s;
        ReadTleRecord(l[0], line1, l[2], s);
        EXPECT_NEAR(s.SatRec.BStar, c.value, 1e-18);
        EXPECT_NEAR(s.SatRec.NDDot, 0.12345e-5, 1e-18);
    }
}

TEST(TleReading, ElementsThePropagatorCannotUseAreRefused) {
    const QStringList l = stationLines();
    struct Case {
        const char* what;
        int line, column; // 1-based
        const char* text;
        const char* reason;
    } cases[] = {
        {"blank mean motion", 2, 53, "           ", "Elements unreadable"},
        {"letters in the inclination", 2, 9, " 51.6a69", "Elements unreadable"},
        {"garbled epoch", 1, 21, "138.3x048074", "Elements unreadable"},
        {"epoch day past the year", 1, 21, "400.00000000", "Elements unreadable"},
        {"zero mean motion", 2, 53, " 0.00000000", "No mean motion"},
        {"negative mean motion", 2, 53, "-1.00000000", "No mean motion"},
        {"eccentricity 1", 2, 27, "9999999", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString line[3] = {l[0], l[1], l[2]};
        line[c.line].replace(c.column - 1, int(strlen(c.text)), c.text);
        Satellites_rec s;
        s.index = 4;
        ReadTleRecord(line[0], line[1], line[2], s);
        EXPECT_EQ(s.Unusable, c.reason);
        EXPECT_EQ(s.index, 4);
        EXPECT_EQ(s.NORADID, 25544);
    }
    // A line cut short (a truncated download) is unreadable, and an unusable
    // record is never moved by an update.
    Satellites_rec s;
    ReadTleRecord(l[0], l[1], l[2].left(40), s);
    EXPECT_EQ(s.Unusable, "Elements unreadable");
    PropagateSatellite(s, EncodeDateTime(2025, 5, 18, 10, 0, 0), 60, 10, 0);
    EXPECT_EQ(s.Altitude, 0);
    EXPECT_EQ(s.Latitude, 0);
}

TEST(Propagation, LookAnglesAndSubPointMatchAnIndependentPropagation) {
    KVL_REPO_FILE(bytes, "tests/satellites/data/iss_look_angles.csv");
    const Satellites_rec iss = readIss();
    int rows = 0, visible = 0;
    double worstAz = 0, worstEl = 0, worstSub = 0, worstKm = 0;
    for (const QString& row : kvl::SplitLines(QString::fromLatin1(bytes))) {
        if (row.startsWith('#'))
            continue;
        const QStringList f = row.split(',');
        ASSERT_EQ(f.size(), 14);
        const kvl::TDateTime t = EncodeDateTime(f[0].toInt(), f[1].toInt(), f[2].toInt(),
                                                f[3].toInt(), f[4].toInt(), f[5].toInt());
        Satellites_rec s = iss;
        PropagateSatellite(s, t, f[6].toDouble(), f[7].toDouble(), f[8].toDouble());
        SCOPED_TRACE(row.toStdString());
        const double el = f[10].toDouble();
        // Near the zenith the azimuth swings fast; everywhere else a few
        // hundredths of a degree.
        if (el < 80)
            worstAz = std::max(worstAz, angleGap(s.Azimuth, f[9].toDouble()));
        worstEl = std::max(worstEl, std::fabs(s.Elevation - el));
        worstSub = std::max({worstSub, std::fabs(s.Latitude - f[11].toDouble()),
                             angleGap(s.Longitude, f[12].toDouble())});
        worstKm = std::max(worstKm, std::fabs(s.Altitude + kEarthRadiusKm - f[13].toDouble()));
        EXPECT_GE(s.Azimuth, 0);
        EXPECT_LT(s.Azimuth, 360);
        EXPECT_GT(s.Longitude, -180);
        EXPECT_LE(s.Longitude, 180);
        ++rows;
        visible += el > 0 ? 1 : 0;
    }
    EXPECT_GT(rows, 100);
    EXPECT_GT(visible, 3);
    EXPECT_LT(worstAz, 0.03);
    EXPECT_LT(worstEl, 0.03);
    EXPECT_LT(worstSub, 0.01);
    EXPECT_LT(worstKm, 0.05);
}

TEST(Propagation, BearingFollowsTheMotionAndStandsWhenTimeStands) {
    Satellites_rec s = readIss();
    const kvl::TDateTime t = EncodeDateTime(2025, 5, 18, 10, 0, 0);
    // The first update measures from (0, 0): the bearing there points from the
    // Gulf of Guinea to wherever the satellite is.
    PropagateSatellite(s, t, 69.65, 18.96, 0);
    const double lat = s.Latitude * kPi / 180, lon = s.Longitude * kPi / 180;
    double expected = std::atan2(std::sin(lon) * std::cos(lat), std::sin(lat)) * 180 / kPi;
    if (expected < 0)
        expected += 360;
    EXPECT_NEAR(s.Bearing, expected, 1e-9);

    // A second later it is the direction of motion: the ISS moves north-east
    // after its ascending node and south-east after its northernmost point.
    const double firstLat = s.Latitude;
    PropagateSatellite(s, t + 1 / 86400.0, 69.65, 18.96, 0);
    const bool northward = s.Latitude > firstLat;
    EXPECT_EQ(northward ? s.Bearing < 90 : s.Bearing > 90 && s.Bearing < 180, true) << s.Bearing;
    // Frozen time: the same place again keeps the last bearing.
    const double bearing = s.Bearing;
    PropagateSatellite(s, t + 1 / 86400.0, 69.65, 18.96, 0);
    PropagateSatellite(s, t + 1.4 / 86400.0, 69.65, 18.96, 0); // the same whole second
    EXPECT_EQ(s.Bearing, bearing);
    EXPECT_NEAR(s.Altitude, 420, 15);
    EXPECT_NEAR(s.Velocity, 7.66, 0.03);
}

TEST(GroundTrack, OneOrbitOfTheIssAroundTheMoment) {
    const Satellites_rec iss = readIss();
    const kvl::TDateTime t = EncodeDateTime(2025, 5, 18, 10, 0, 0);
    GroundTrackNode* track = BuildGroundTrack(iss, t, 1.0 / 12742);
    int n = 0;
    double lastFade = 0;
    for (const GroundTrackNode* p = track; p; p = p->Next, ++n) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(p->Time, t + (n - 46) / 1440.0, 1e-9);
        EXPECT_NEAR(p->EndTime, t + 46 / 1440.0, 1e-12);
        EXPECT_NEAR(p->Fade, 0.2 + 0.8 / 92 * n, 1e-12);
        EXPECT_GT(p->Fade, lastFade);
        lastFade = p->Fade;
        // The node agrees with an update at its moment, and sits at its height
        // in the Earth sphere's frame (its diameter standing for 12742 km).
        Satellites_rec s = iss;
        PropagateSatellite(s, p->Time, 0, 0, 0);
        EXPECT_NEAR(p->Latitude, s.Latitude, 1e-9);
        EXPECT_NEAR(p->Longitude, s.Longitude, 1e-9);
        EXPECT_NEAR(p->Altitude, s.Altitude, 1e-9);
        EXPECT_NEAR(std::sqrt(p->X * p->X + p->Y * p->Y + p->Z * p->Z),
                    (p->Altitude + 6378.137) / 12742, 1e-12);
    }
    EXPECT_EQ(n, 93);
    EXPECT_DOUBLE_EQ(lastFade, 1.0);
    FreeGroundTrackNodes(track);
    EXPECT_EQ(track, nullptr);
}

TEST(GroundTrack, AVerySlowOrbitShowsTwoDaysEitherSide) {
    // A mean motion of a tenth of a revolution a day: a 10-day orbit.
    const QStringList l = stationLines();
    QString line2 = l[2];
    line2.replace(52, 11, " 0.10000000");
    Satellites_rec slow;
    ReadTleRecord(l[0], l[1], line2, slow);
    ASSERT_TRUE(slow.Unusable.isEmpty());
    ASSERT_GT(slow.Period, 10000);
    const kvl::TDateTime t = EncodeDateTime(2025, 5, 18, 10, 0, 0);
    GroundTrackNode* track = BuildGroundTrack(slow, t, 1.0 / 12742);
    EXPECT_EQ(kvl::CountLinkedList(track), 2 * 2880 + 1);
    EXPECT_NEAR(track->EndTime - track->Time, 4.0, 1e-9);
    FreeGroundTrackNodes(track);
    Satellites_rec none;
    EXPECT_EQ(BuildGroundTrack(none, t, 1.0 / 12742), nullptr);
}

TEST(DownloadedBody, HoldsAWellFormedElementSet) {
    const QStringList l = stationLines();
    auto withChar = [](QString s, int column, QChar c) {
        s[column - 1] = c;
        return s;
    };
    QString otherNumber = l[2];
    otherNumber.replace(2, 5, "25545");
    otherNumber[68] = QChar('0' + TleChecksum(otherNumber));
    struct Case {
        const char* what;
        QStringList lines;
        bool holds;
    } cases[] = {
        {"the stations file", l, true},
        {"two lines without a name", {l[1], l[2]}, true},
        {"empty", {}, false},
        {"an error page", {"<html>", "<body>No GP data found</body>", "</html>"}, false},
        {"a notice", {"No GP data found"}, false},
        {"wrong checksum", {l[0], withChar(l[1], 69, '5'), l[2]}, false},
        {"no checksum", {l[0], l[1].left(68), l[2].left(68)}, false},
        {"line 2 missing", {l[0], l[1]}, false},
        {"lines swapped", {l[0], l[2], l[1]}, false},
        {"different catalogue numbers", {l[0], l[1], otherNumber}, false},
        {"one bad set, then a good one", {l[0], l[1], l[0], l[3], l[4], l[5]}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HoldsElementSet(c.lines), c.holds);
    }
    // Every line of the real file carries the checksum its digits give.
    for (int i = 1; i < l.size(); i += 3) {
        EXPECT_EQ(TleChecksum(l[i]), l[i][68].digitValue());
        EXPECT_EQ(TleChecksum(l[i + 1]), l[i + 1][68].digitValue());
    }
}

TEST(SatelliteGeometry, AngleHelpersExactAtTheEnds) {
    EXPECT_EQ(ASin(1), kPi / 2);
    EXPECT_EQ(ASin(-1), -kPi / 2);
    EXPECT_EQ(ASin(0), 0);
    EXPECT_EQ(ACos(1), 0);
    EXPECT_EQ(ACos(-1), kPi);
    EXPECT_EQ(ACos(0), kPi / 2);
    for (double x : {-0.9, -0.3, 0.2, 0.75}) {
        EXPECT_NEAR(ASin(x), std::asin(x), 1e-15);
        EXPECT_NEAR(ACos(x), std::acos(x), 1e-15);
    }
    EXPECT_NEAR(WrapToPi(-4), -4 + 2 * kPi, 1e-15);
    EXPECT_NEAR(WrapToPi(4), 4 - 2 * kPi, 1e-15);
    EXPECT_EQ(WrapToPi(3), 3);
    EXPECT_NEAR(WrapToPi(8), 8 - 2 * kPi, 1e-15); // one correction only
    EXPECT_EQ(ATan2Swapped(-1, 0), kPi);
}

TEST(SatelliteGeometry, SceneConventionAndMark) {
    // The globe's convention: 0 N 0 E on -x, 90 E on -z, north at -y.
    struct Case {
        double lat, lon, x, y, z;
    } cases[] = {{0, 0, -1, 0, 0}, {0, 90, 0, 0, -1}, {90, 0, 0, -1, 0}, {-90, 40, 0, 1, 0}};
    for (const Case& c : cases) {
        double x, y, z;
        SphericalToScene(c.lat, c.lon, 2, x, y, z);
        EXPECT_NEAR(x, 2 * c.x, 1e-12);
        EXPECT_NEAR(y, 2 * c.y, 1e-12);
        EXPECT_NEAR(z, 2 * c.z, 1e-12);
    }
    const auto mark = SatelliteMarkOutline();
    EXPECT_FLOAT_EQ(mark[6].Y, -0.024f); // the antenna's tip
    EXPECT_FLOAT_EQ(mark[9].X, 0.01f);   // the right panel's outer edge
    for (std::uint32_t i : kSatelliteMarkIndices)
        EXPECT_LT(i, mark.size());
}

// The list keeps file order however it is built: after a free it starts
// again from an empty head, and a record linked on without the loader (so the
// kept tail is no longer the last) does not lose what follows it.
TEST(SatelliteList, AppendsInOrderAfterAFreeAndPastARecordLinkedOnBehindIt) {
    const auto indices = [] {
        std::vector<int> v;
        for (TSatellites p = SatelliteList; p; p = p->Next)
            v.push_back(p->index);
        return v;
    };
    const auto append = [](int index) {
        auto* r = new Satellites_rec;
        r->index = index;
        return AppendSatellite(r);
    };
    for (int i = 0; i < 3; ++i)
        append(i);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    FreeSatelliteRecords();
    EXPECT_EQ(SatelliteList, nullptr);
    TSatellites last = append(7);
    EXPECT_EQ(indices(), (std::vector<int>{7}));
    last->Next = new Satellites_rec;
    last->Next->index = 8;
    append(9);
    EXPECT_EQ(indices(), (std::vector<int>{7, 8, 9}));
    FreeSatelliteRecords();
}
