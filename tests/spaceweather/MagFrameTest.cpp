#include "spaceweather/MagneticFrame.h"

#include "tests/spaceweather/OvalTestGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvl;

namespace {

using kvl::test::separation;

double lonDiff(double a, double b) {
    return std::remainder(a - b, 360.0);
}

} // namespace

TEST(MagFrame, EpochIndexSelectsTableRowAndOutOfRangeKeepsPoles) {
    TMagPoles p = MagPoleTable[0];
    EXPECT_TRUE(SetMagneticPoles(3, p));
    EXPECT_EQ(p.NorthLatitude, 80.2925);
    EXPECT_EQ(p.NorthLongitude, -80.8632);
    EXPECT_EQ(p.SouthLatitude, -74.1872);
    EXPECT_EQ(p.SouthLongitude, 126.4015);
    for (int bad : {-1, 4, 100}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SetMagneticPoles(bad, p));
        EXPECT_EQ(p.NorthLatitude, 80.2925);
        EXPECT_EQ(p.SouthLongitude, 126.4015);
    }
    EXPECT_STREQ(MagEpochNames[0], "2025");
    EXPECT_STREQ(MagEpochNames[3], "1965");
}

// The frame's own pole maps to the epoch's CGM pole whatever the magnetic
// longitude, in the north directly and in the south mirrored in the equator.
TEST(MagFrame, CgmPoleMapsToEpochPoleForEveryEpoch) {
    for (int e = 0; e < MagEpochCount; ++e) {
        SCOPED_TRACE(MagEpochNames[e]);
        const TMagPoles& p = MagPoleTable[e];
        const TMagFrame f = ComputeMagMatrices(p);
        for (double magLon : {0.0, 45.0, 180.0, 359.0}) {
            SCOPED_TRACE(magLon);
            double lat, lon;
            CGMToGeoNorth(f, 0, magLon, lat, lon);
            EXPECT_NEAR(lat, p.NorthLatitude, 1e-9);
            EXPECT_NEAR(lon, p.NorthLongitude, 1e-9);
            CGMToGeoSouth(f, 0, magLon, lat, lon);
            EXPECT_NEAR(lat, -p.SouthLatitude, 1e-9);
            EXPECT_NEAR(lon, p.SouthLongitude, 1e-9);
        }
    }
    double lat, lon;
    CGMToGeoSouth(ComputeMagMatrices(MagPoleTable[0]), 0, 10, lat, lon);
    EXPECT_NEAR(lat, 74.4459, 1e-9);
}

// Magnetic longitude 0 runs from the CGM pole away from the geographic pole
// along the pole's meridian, 180 over the geographic pole, 90 towards the east.
// A transposed matrix or a flipped sign moves these points by degrees.
TEST(MagFrame, MagneticMeridiansHaveTheirGeographicDirections) {
    const TMagPoles p = MagPoleTable[0];
    const TMagFrame f = ComputeMagMatrices(p);
    const double tiltN = 90.0 - p.NorthLatitude;
    const double tiltS = 90.0 + p.SouthLatitude;
    struct Case {
        bool south;
        double colat, magLon, lat, lon;
    } cases[] = {
        {false, 10, 0, p.NorthLatitude - 10, p.NorthLongitude},
        {false, tiltN, 180, 90, 0 /* any */},
        {false, tiltN + 10, 180, 90 - 10, p.NorthLongitude + 180},
        {true, 10, 0, -p.SouthLatitude - 10, p.SouthLongitude},
        {true, tiltS, 180, 90, 0 /* any */},
        {true, tiltS + 5, 180, 90 - 5, p.SouthLongitude - 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.south ? "S " : "N ") << c.colat << " " << c.magLon);
        double lat, lon;
        (c.south ? CGMToGeoSouth : CGMToGeoNorth)(f, c.colat, c.magLon, lat, lon);
        EXPECT_NEAR(lat, c.lat, 1e-7);
        if (c.lat < 89.999) {
            EXPECT_NEAR(lonDiff(lon, c.lon), 0, 1e-7);
        }
    }
    // East of the pole's meridian: magnetic longitude 90 lies east of the pole.
    double lat, lon;
    CGMToGeoNorth(f, 20, 90, lat, lon);
    EXPECT_GT(lonDiff(lon, p.NorthLongitude), 20);
}

// Rotations keep distances: every point lies at its colatitude from the pole,
// and the longitude stays in [-180, 180).
TEST(MagFrame, TransformKeepsColatitudeAsDistanceFromPole) {
    const TMagPoles p = MagPoleTable[2];
    const TMagFrame f = ComputeMagMatrices(p);
    for (double colat = 0; colat <= 60; colat += 7.5) {
        for (double magLon = 0; magLon < 360; magLon += 22.5) {
            SCOPED_TRACE(testing::Message() << colat << " " << magLon);
            double lat, lon;
            CGMToGeoNorth(f, colat, magLon, lat, lon);
            EXPECT_GE(lon, -180.0);
            EXPECT_LT(lon, 180.0);
            EXPECT_NEAR(separation(lat, lon, p.NorthLatitude, p.NorthLongitude), colat, 1e-7);
            CGMToGeoSouth(f, colat, magLon, lat, lon);
            EXPECT_GE(lon, -180.0);
            EXPECT_LT(lon, 180.0);
            EXPECT_NEAR(separation(-lat, lon, p.SouthLatitude, p.SouthLongitude), colat, 1e-7);
        }
    }
}

// The inverse turn undoes the forward one in both hemispheres, for each epoch,
// and puts the epoch's pole at magnetic latitude 90.
TEST(MagFrame, GeoToMagInvertsCgmToGeo) {
    for (int epoch = 0; epoch < MagEpochCount; ++epoch) {
        SCOPED_TRACE(epoch);
        const TMagPoles poles = MagPoleTable[size_t(epoch)];
        const TMagFrame f = ComputeMagMatrices(poles);
        double mlat = 0, mlon = 0;
        GeoToMagNorth(f, poles.NorthLatitude, poles.NorthLongitude, mlat, mlon);
        EXPECT_NEAR(mlat, 90, 1e-6);
        GeoToMagSouth(f, poles.SouthLatitude, poles.SouthLongitude, mlat, mlon);
        EXPECT_NEAR(mlat, 90, 1e-6);
        for (double colat : {5.0, 20.0, 35.0}) {
            for (double magLon : {-170.0, -45.0, 0.0, 90.0, 179.0}) {
                SCOPED_TRACE(testing::Message() << colat << " " << magLon);
                double lat = 0, lon = 0;
                CGMToGeoNorth(f, colat, magLon, lat, lon);
                GeoToMagNorth(f, lat, lon, mlat, mlon);
                EXPECT_NEAR(mlat, 90 - colat, 1e-9);
                EXPECT_NEAR(lonDiff(mlon, magLon), 0, 1e-9);
                // The southern transform gives the mirrored latitude; the
                // geographic point itself is its negation.
                CGMToGeoSouth(f, colat, magLon, lat, lon);
                GeoToMagSouth(f, -lat, lon, mlat, mlon);
                EXPECT_NEAR(mlat, 90 - colat, 1e-9);
                EXPECT_NEAR(lonDiff(mlon, magLon), 0, 1e-9);
                EXPECT_LE(mlon, 180);
                EXPECT_GT(mlon, -180);
            }
        }
    }
}
