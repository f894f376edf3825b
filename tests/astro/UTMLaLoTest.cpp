#include "astro/UTMLaLo.h"
#include "tests/support/TestEnv.h"

#include <cmath>

using namespace kvl;

namespace {
struct Utm {
    double northing, easting;
    int zone;
    QChar letter;
};
Utm ToUtm(double lat, double lon, int ellipsoid = WGS84Ellipsoid) {
    Utm u{};
    std::uint8_t zone = 0;
    LatLonToUTM(ellipsoid, lat, lon, u.northing, u.easting, zone, u.letter);
    u.zone = zone;
    return u;
}
} // namespace

TEST(UTMLaLo, TableAndDefault) {
    ASSERT_EQ(Ellipsoids.size(), 23u);
    EXPECT_STREQ(Ellipsoids[22].EllipsoidName, "WGS 84");
    EXPECT_EQ(Ellipsoids[22].EquatorialRadius, 6378137.0);
    EXPECT_EQ(Ellipsoids[22].PolarRadius, 6356752.0);
    EXPECT_STREQ(Ellipsoids[3].EllipsoidName, "Bessel 1841 (Nambia) ");
    EXPECT_EQ(Ellipsoids[0].PolarRadius, 6356257.0);
    EXPECT_EQ(UTMEllipsoid, 22);
}

TEST(UTMLaLo, ZonesAndExceptions) {
    const struct {
        double lat, lon;
        int zone;
        const char* what;
    } cases[] = {
        {70, 19, 34, "Tromso region"},
        {60, 5, 32, "Norway exception"},
        {64, 12, 32, "Norway exception, upper bounds included"},
        {56, 5, 31, "Norway exception starts above 56"},
        {60, 3, 31, "Norway exception starts east of 3"},
        {78, 15, 33, "Svalbard"},
        {78, 8.9, 31, "Svalbard, west"},
        {78, 9, 33, "Svalbard, 9 opens zone 33"},
        {78, 21, 35, "Svalbard, 21 opens zone 35"},
        {78, 41.9, 37, "Svalbard, east"},
        {78, 42, 38, "Svalbard exception ends before 42"},
        {84, 15, 33, "84 is outside the exception"},
        {-33.9, 18.4, 34, "Cape Town"},
        {0, 0, 31, "origin"},
        {0, -180, 1, "antimeridian, west"},
        {0, 180, 60, "antimeridian, east: zone 60 closes the ring"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToUtm(c.lat, c.lon).zone, c.zone);
    }
}

TEST(UTMLaLo, EastingAndNorthing) {
    // On a central meridian the easting is the false easting exactly.
    EXPECT_DOUBLE_EQ(ToUtm(78, 15).easting, 500000.0);
    EXPECT_DOUBLE_EQ(ToUtm(45, 9).easting, 500000.0);
    const Utm origin = ToUtm(0, 0);
    EXPECT_NEAR(origin.northing, 0.0, 1e-9);
    EXPECT_NEAR(origin.easting, 166021.44, 0.01); // 3 degrees west of 3E on the equator
    // The southern hemisphere carries the false northing: mirror images about the equator.
    const Utm north = ToUtm(33.9, 18.4), south = ToUtm(-33.9, 18.4);
    EXPECT_NEAR(north.northing + south.northing, 10000000.0, 1e-6);
    EXPECT_NEAR(north.easting, south.easting, 1e-6);
    // Snyder, Map Projections: A Working Manual (1987), transverse Mercator worked
    // example on Clarke 1866: 40.5 N, 73.5 W, central meridian 75 W gives
    // x = 127106.5 m, y = 4484124.4 m. The table's radii are rounded to whole
    // metres (b by 0.8 m), which moves the result by well under 3 m.
    const Utm snyder = ToUtm(40.5, -73.5, 4);
    EXPECT_EQ(snyder.zone, 18);
    EXPECT_NEAR(snyder.easting, 500000.0 + 127106.5, 3.0);
    EXPECT_NEAR(snyder.northing, 4484124.4, 3.0);
    // A row outside the table falls back to WGS 84 instead of reading past it.
    EXPECT_EQ(ToUtm(60, 25, 99).northing, ToUtm(60, 25).northing);
}

// A corrupt site position reaches the conversion unchecked; what lies off the
// globe must come back as no grid reference, not as metres or a wrapped zone.
TEST(UTMLaLo, PositionsOffTheGlobeHaveNoGridReference) {
    const struct {
        double lat, lon;
    } cases[] = {{0, 1e300},  {0, -1e300},        {0, 180.5},    {90.5, 0},
                 {-1e300, 0}, {std::nan(""), 10}, {10, HUGE_VAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << ", " << c.lon);
        const Utm u = ToUtm(c.lat, c.lon);
        EXPECT_TRUE(std::isnan(u.northing));
        EXPECT_TRUE(std::isnan(u.easting));
        EXPECT_EQ(u.zone, 0);
    }
    // The edges of the globe still convert.
    EXPECT_EQ(ToUtm(-90, -180).zone, 1);
    EXPECT_TRUE(std::isfinite(ToUtm(90, 180).easting));
}

TEST(UTMLaLo, BandLetters) {
    const struct {
        double lat;
        char letter;
    } cases[] = {
        {82, 'X'},    {84, 'X'}, {85, 'Z'},    {-80, 'Z'}, {-79.999, 'C'}, {-72, 'C'},
        {-71.9, 'D'}, {0, 'M'},  {0.001, 'N'}, {8, 'N'},   {60, 'V'},      {64, 'V'},
        {64.01, 'W'}, {72, 'W'}, {72.5, 'X'},  {-90, 'Z'}, {90, 'Z'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lat);
        EXPECT_EQ(UTMLetterDesignator(c.lat), QChar(c.letter));
    }
    EXPECT_EQ(ToUtm(69.6, 18.9).letter, QChar('W'));
    EXPECT_EQ(UTMLetterDesignator(std::nan("")), QChar('Z'));
    // No band uses I or O.
    QString all;
    for (double lat = -79.5; lat < 84; lat += 1)
        if (!all.endsWith(UTMLetterDesignator(lat)))
            all += UTMLetterDesignator(lat);
    EXPECT_EQ(all, "CDEFGHJKLMNPQRSTUVWX");
}

TEST(UTMLaLo, DecimalToDMS) {
    const TDMS a = DecimalToDMS(69.5);
    EXPECT_EQ(a.Deg, 69);
    EXPECT_EQ(a.Min, 30);
    EXPECT_NEAR(a.Sec, 0, 1e-9);
    const TDMS b = DecimalToDMS(12.3456);
    EXPECT_EQ(b.Deg, 12);
    EXPECT_EQ(b.Min, 20);
    EXPECT_NEAR(b.Sec, 44.16, 1e-8);
    EXPECT_NEAR(Tan(0.5), std::tan(0.5), 1e-15);
}
