#include "spaceweather/ZhangPaxton.h"

#include "spaceweather/KpScales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kvl;

namespace {

// One bin's flux at colatitude theta, straight from its parameters.
double binFlux(int bin, double mlt, double theta) {
    const TZPParameters p = ZPParameters(bin, mlt);
    const double d = theta - p.Theta0;
    return p.A * std::exp(d / p.Sigma1) / std::pow(1 + std::exp(d / p.Sigma2), 2);
}

} // namespace

TEST(ZhangPaxton, MaxEnergyFluxOverTheKpScale) {
    const struct {
        double kp, flux;
    } cases[] = {
        {-0.01, 0}, {0, 1.65}, {3, 4.338}, {7, 12.178}, {9, 18.105}, {9.01, 20.25}, {12, 20.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kp);
        EXPECT_NEAR(MaxEnergyFlux(c.kp), c.flux, 1e-9);
    }
    // The upper polynomial takes over just above 7.
    EXPECT_NEAR(MaxEnergyFlux(7.0001), 24.99 + 8.73 * 7 - 3.08 * 49 + 0.225 * 343, 1e-2);
}

TEST(ZhangPaxton, KpPicksBinsByHundredthsRoundedHalfToEven) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double kp;
        int lower;
        double kl, kh;
    } cases[] = {
        {0, 0, 0.75, 2.25},    {0.005, 0, 0.75, 2.25}, {2.24, 0, 0.75, 2.25},
        {2.25, 1, 2.25, 3.75}, {3.74, 1, 2.25, 3.75},  {3.75, 2, 3.75, 5.25},
        {5.25, 3, 5.25, 7},    {6.99, 3, 5.25, 7},     {7, 4, 7, 9},
        {10, 4, 7, 9},         {10.01, 0, 0, 2.25},    {-0.01, 0, 0, 2.25},
        {1e300, 0, 0, 2.25},   {inf, 0, 0, 2.25},      {std::nan(""), 0, 0, 2.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kp);
        const TZPBinPair b = ZPBinsOf(c.kp);
        EXPECT_EQ(b.Lower, c.lower);
        EXPECT_EQ(b.KpLow, c.kl);
        EXPECT_EQ(b.KpHigh, c.kh);
    }
}

// The weights follow the hemispheric power, whose branch is chosen by each
// Kp itself: HP(3.75) on the first, HP(5.25) on the second.
TEST(ZhangPaxton, WeightsInterpolateInHemisphericPower) {
    EXPECT_NEAR(KpToHemisphericPower(4), 50.92, 0.01);
    EXPECT_NEAR(KpToHemisphericPower(3.75), 46.85, 0.01);
    EXPECT_NEAR(KpToHemisphericPower(5.25), 75.51, 0.01);
    const TZPWeights w = ZPWeights(4);
    EXPECT_NEAR(w.Lower, 0.858, 0.001);
    EXPECT_NEAR(w.Upper, 0.142, 0.001);
    EXPECT_NEAR(w.Lower + w.Upper, 1, 1e-12);
    for (double kp : {0.75, 2.25, 3.75, 5.25, 7.0}) {
        SCOPED_TRACE(kp);
        EXPECT_NEAR(ZPWeights(kp).Lower, 1, 1e-12);
    }
    EXPECT_NEAR(ZPWeights(9).Upper, 1, 1e-12);
}

// The parameters are Fourier series in MLT: at midnight every cosine is 1,
// and at 06 MLT the harmonics alternate, so a misplaced row or a wrong
// harmonic shows.
TEST(ZhangPaxton, ParametersSumTheSeriesOfTheTable) {
    EXPECT_EQ(ZPCoefficients[0][0][0], 3.2402978);
    EXPECT_EQ(ZPCoefficients[2][6][1], 0.2253359);
    EXPECT_EQ(ZPCoefficients[5][12][3], 0.2985601);
    for (int bin = 0; bin < ZPBinCount; ++bin) {
        for (double mlt : {0.0, 6.0, 17.3}) {
            SCOPED_TRACE(testing::Message() << "bin " << bin << " mlt " << mlt);
            double expected[4] = {};
            for (int k = 0; k < 4; ++k) {
                expected[k] = ZPCoefficients[bin][0][k];
                for (int n = 1; n <= 6; ++n) {
                    const double x = n * std::numbers::pi * mlt / 12;
                    expected[k] += ZPCoefficients[bin][n][k] * std::cos(x) +
                                   ZPCoefficients[bin][6 + n][k] * std::sin(x);
                }
            }
            const TZPParameters p = ZPParameters(bin, mlt);
            EXPECT_NEAR(p.A, expected[0], 1e-12);
            EXPECT_NEAR(p.Theta0, expected[1], 1e-12);
            EXPECT_NEAR(p.Sigma1, expected[2], 1e-12);
            EXPECT_NEAR(p.Sigma2, expected[3], 1e-12);
        }
    }
    // Bin 2 at midnight, summed by hand from the table.
    EXPECT_NEAR(ZPParameters(2, 0).Theta0, 27.1865493, 1e-7);
}

TEST(ZhangPaxton, FluxOfABinAloneAndBetweenTwo) {
    // At the profile's centre the flux is a quarter of its amplitude.
    const float mlt = 1.5f;
    const TZPParameters p = ZPParameters(2, mlt);
    const float centre = float(90 - p.Theta0);
    EXPECT_NEAR(ZPEnergyFlux(3.75, centre, mlt), binFlux(2, mlt, 90.0 - centre), 1e-9);
    EXPECT_NEAR(ZPEnergyFlux(3.75, centre, mlt), p.A / 4, 1e-4 * p.A);
    // The sign of the latitude does not matter.
    EXPECT_EQ(ZPEnergyFlux(3.75, -centre, mlt), ZPEnergyFlux(3.75, centre, mlt));
    // Between bins 2 and 3 at Kp 4.
    for (float lat : {62.f, 66.f, 70.f}) {
        SCOPED_TRACE(lat);
        EXPECT_NEAR(ZPEnergyFlux(4, lat, 0),
                    0.858 * binFlux(2, 0, 90 - lat) + 0.142 * binFlux(3, 0, 90 - lat),
                    2e-3 * ZPEnergyFlux(4, lat, 0));
    }
}

// Below Kp 0.75 the interpolation extrapolates, and on the equatorward flank
// the wider bin 1 outweighs bin 0: the sum goes negative and counts as none.
TEST(ZhangPaxton, ExtrapolatedNegativeFluxCountsAsNone) {
    const TZPWeights w = ZPWeights(0);
    const double raw = w.Lower * binFlux(0, 0, 35) + w.Upper * binFlux(1, 0, 35);
    ASSERT_LT(raw, 0);
    EXPECT_EQ(ZPEnergyFlux(0, 55, 0), 0);
    EXPECT_GT(ZPEnergyFlux(0, 68, 0), 0);
}

TEST(ZhangPaxton, ColourShadesFromGreenAtMidnightToOliveAtNoon) {
    const struct {
        double mlt;
        int alpha;
        unsigned a, r, g;
    } cases[] = {
        {12, 200, 200, 127, 128}, {0, 255, 255, 0, 255},   {24, 10, 10, 0, 255},
        {6, 100, 100, 64, 191},   {18, 100, 100, 64, 191}, {23.9, 300, 255, 1, 254},
        {0.1, -5, 0, 1, 254},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mlt);
        const kit::AlphaColor col = FluxColor(c.mlt, c.alpha);
        EXPECT_EQ(kit::AlphaOf(col), c.a);
        EXPECT_EQ(kit::RedOf(col), c.r);
        EXPECT_EQ(kit::GreenOf(col), c.g);
        EXPECT_EQ(kit::BlueOf(col), 0u);
    }
}
