#include "spaceweather/PaxtonOverlay.h"

#include "spaceweather/OvalSamples.h"
#include "spaceweather/StarkovOvals.h"
#include "spaceweather/ZhangPaxton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kvl;

namespace {

// Magnetic poles on the geographic ones and the Sun over longitude 0: magnetic
// latitude is latitude and MLT is local solar time, so the band is a ring of
// rows and each column has one MLT.
TPaxtonInputs axialFrame(double kp) {
    TPaxtonInputs in;
    in.Kp = kp;
    in.SunDec = 10;
    in.SunRA = 40;
    in.SiderealTime = 40;
    in.Poles = {90, 0, -90, 0};
    return in;
}

bool rowDrawn(const TPaxtonImage& image, int row) {
    for (int c = 0; c < PaxtonWidth; ++c)
        if (image.at(c, row) != 0)
            return true;
    return false;
}

} // namespace

// Rows 0..89 run 90 N to 1 N and rows 90..179 run 1 S to 90 S: with the
// lower limit 65.7555 - 1.94619 * 3 - 2 = 57.92 and the upper 85 at Kp 3,
// exactly latitudes 58..84 of each hemisphere are drawn.
TEST(PaxtonOverlay, BandRowsInTheImageLayout) {
    EXPECT_EQ(PaxtonRowLatitude(89), 1);
    EXPECT_EQ(PaxtonRowLatitude(90), -1);
    EXPECT_EQ(PaxtonColumnLongitude(0), -180);
    EXPECT_EQ(PaxtonColumnLongitude(359), 179);
    const TPaxtonImage image = MakePaxtonImage(axialFrame(3));
    ASSERT_EQ(image.Pixels.size(), 360u * 180u);
    for (int row = 0; row < PaxtonHeight; ++row) {
        SCOPED_TRACE(row);
        const double lat = std::fabs(PaxtonRowLatitude(row));
        EXPECT_EQ(rowDrawn(image, row), lat >= 58 && lat <= 84);
    }
}

// Column 180 lies under the Sun (MLT 12) and column 0 opposite it (MLT 0);
// column 359 is one degree short of midnight, in both hemispheres.
TEST(PaxtonOverlay, ColoursFollowMagneticLocalTime) {
    const TPaxtonImage image = MakePaxtonImage(axialFrame(3));
    const struct {
        int column;
        unsigned red, green;
    } cases[] = {{180, 127, 128}, {0, 0, 255}, {359, 1, 254}, {90, 64, 191}, {270, 64, 191}};
    for (int row : {20, 159}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << c.column);
            const kit::AlphaColor p = image.at(c.column, row);
            EXPECT_EQ(kit::RedOf(p), c.red);
            EXPECT_EQ(kit::GreenOf(p), c.green);
            EXPECT_EQ(kit::BlueOf(p), 0u);
        }
    }
}

// Opacity is the flux against the largest flux expected at the Kp, full
// wherever the flux exceeds it (it does, barely, near 01 MLT at the Kp of a
// bin). In the axial frame column c has MLT c / 15.
TEST(PaxtonOverlay, OpacityIsFluxOverItsMaximum) {
    int full = 0, partial = 0;
    for (double kp : {0.0, 3.75, 5.25, 9.0}) {
        const double maxFlux = MaxEnergyFlux(kp);
        const TPaxtonImage image = MakePaxtonImage(axialFrame(kp));
        for (int row = 0; row < 90; ++row) {
            for (int c = 0; c < PaxtonWidth; ++c) {
                if (image.at(c, row) == 0)
                    continue;
                const double flux =
                    ZPEnergyFlux(kp, float(PaxtonRowLatitude(row)), float(c / 15.0));
                const unsigned alpha = kit::AlphaOf(image.at(c, row));
                SCOPED_TRACE(testing::Message() << kp << " " << row << " " << c);
                if (flux > maxFlux) {
                    EXPECT_EQ(alpha, 255u);
                    ++full;
                } else {
                    EXPECT_NEAR(alpha, flux / maxFlux * 255, 0.5);
                    ++partial;
                }
            }
        }
    }
    EXPECT_GT(full, 0);
    EXPECT_GT(partial, 0);
}

// A Kp read from a file may be anything; the overlay keeps to the model's
// 0..9, where full opacity has a flux to divide by.
TEST(PaxtonOverlay, KpOutsideTheScaleIsClamped) {
    const double inf = std::numeric_limits<double>::infinity();
    const TPaxtonImage at0 = MakePaxtonImage(axialFrame(0));
    const TPaxtonImage at9 = MakePaxtonImage(axialFrame(9));
    const struct {
        double kp;
        const TPaxtonImage& same;
    } cases[] = {{-1, at0}, {-inf, at0}, {std::nan(""), at0}, {9.5, at9}, {1e300, at9}, {inf, at9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kp);
        EXPECT_TRUE(MakePaxtonImage(axialFrame(c.kp)).Pixels == c.same.Pixels);
    }
    EXPECT_TRUE(rowDrawn(at0, 20));
    EXPECT_TRUE(rowDrawn(at9, 40));
}

// The overlay's bright band lies on the Starkov oval at the same Kp: on the
// night side (21 to 03 MLT) the row of largest flux in the column through the
// Starkov band's middle lies within 4 degrees of it, in the real frame of 2025
// and both hemispheres. From about Kp 4 up the flux model's oval grows
// equatorward faster than the Starkov one (5 degrees apart at Kp 6), so the
// quiet and moderate Kp are where the two must agree.
TEST(PaxtonOverlay, BrightBandOnTheStarkovOvalAtNight) {
    const TStarkovTable table = InitStarkovCoefficients();
    for (double kp : {1.0, 2.0, 3.0}) {
        TPaxtonInputs in;
        in.Kp = kp;
        in.SunDec = -23.0;
        in.SunRA = 280;
        in.SiderealTime = 100;
        in.Poles = MagPoleTable[0];
        const TPaxtonImage image = MakePaxtonImage(in);
        const TMagFrame frame = ComputeMagMatrices(in.Poles);
        TOvalSamples poleward{}, equatorward{};
        StarkovBoundaries(table, kp, poleward, equatorward);
        for (bool north : {true, false}) {
            const double poleLon = north ? in.Poles.NorthLongitude : in.Poles.SouthLongitude;
            const TOvalSamples magLon =
                OvalMagLongitudes(MltOffset(in.SunRA, in.SiderealTime, poleLon));
            for (int i = 90; i <= 150; ++i) { // t = 3 .. -3 h from midnight
                SCOPED_TRACE(testing::Message()
                             << "Kp " << kp << (north ? " N" : " S") << " i " << i);
                const double middle = (poleward[size_t(i)] + equatorward[size_t(i)]) / 2;
                double lat = 0, lon = 0;
                (north ? CGMToGeoNorth : CGMToGeoSouth)(frame, middle, magLon[size_t(i)], lat, lon);
                if (!north)
                    lat = -lat;
                const int column = int(std::lround(lon + 180)) % PaxtonWidth;
                // The middle of the brightest run of the hemisphere's rows.
                unsigned best = 0;
                int first = -1, last = -1;
                for (int row = north ? 0 : 90; row < (north ? 90 : 180); ++row) {
                    const unsigned a = kit::AlphaOf(image.at(column, row));
                    if (a > best) {
                        best = a;
                        first = last = row;
                    } else if (a == best && a > 0) {
                        last = row;
                    }
                }
                ASSERT_GT(best, 0u);
                const double peak = (PaxtonRowLatitude(first) + PaxtonRowLatitude(last)) / 2;
                EXPECT_LE(std::fabs(peak - lat), 4) << peak << " against " << lat;
            }
        }
    }
}
