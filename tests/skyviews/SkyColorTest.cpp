#include "skyviews/SkyColoru.h"
#include "skyviews/SkyProjection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {
constexpr std::uint32_t rgb(unsigned r, unsigned g, unsigned b) {
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(SkyColor, KnownSkies) {
    struct Case {
        double sunElevation, sunAzimuth, viewElevation, viewAzimuth;
        std::uint32_t argb;
    } cases[] = {
        {90, 180, 90, 0, rgb(205, 255, 255)}, // Sun at the zenith: full zenith luminance
        {30, 180, 90, 0, rgb(33, 86, 158)},   // zenith, Sun 30 degrees high in the south
        {30, 180, 30, 0, rgb(33, 88, 153)},   // 30 degrees high opposite the Sun
        {-30, 180, 45, 0, rgb(7, 23, 38)},    // deep night keeps the sky of -11
        {-11, 180, 45, 0, rgb(7, 23, 38)},    {20, 180, 20, 180, rgb(255, 255, 242)}, // at the Sun
        {0, 180, 20, 135, rgb(52, 81, 99)}, // sunset glow beside the Sun
        {0, 180, 20, 225, rgb(52, 81, 99)}, // ... the same on the other side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sunElevation << " " << c.sunAzimuth << " "
                                        << c.viewElevation << " " << c.viewAzimuth);
        EXPECT_EQ(kvl::SkyColor(c.sunElevation, c.sunAzimuth, c.viewElevation, c.viewAzimuth),
                  c.argb);
    }
}

TEST(SkyColor, NightBelowTheFloorIsTheSkyOfMinusEleven) {
    for (double sun : {-11.5, -30.0, -90.0, -1e6})
        for (int e = 0; e <= 90; e += 15)
            for (int a = 0; a < 360; a += 30) {
                SCOPED_TRACE(testing::Message() << sun << " " << e << " " << a);
                const std::uint32_t c = kvl::SkyColor(sun, 180, e, a);
                EXPECT_EQ(c, kvl::SkyColor(-11, 180, e, a));
                EXPECT_EQ(c >> 24, 0xFFu);
            }
}

TEST(SkyColor, OnlyTheAzimuthDifferenceCounts) {
    for (double turn : {-540.0, -90.0, 37.5, 360.0, 720.0})
        for (int a = 0; a < 360; a += 45) {
            SCOPED_TRACE(testing::Message() << turn << " " << a);
            EXPECT_EQ(kvl::SkyColor(25, 140 + turn, 35, a + turn), kvl::SkyColor(25, 140, 35, a));
        }
}

TEST(SkyColor, LookingStraightAtTheSunIsNeverAHole) {
    // For some elevations the cosine of the zero angle rounds to just above 1.
    for (int tenth = -110; tenth <= 900; ++tenth) {
        const double e = tenth / 10.0;
        SCOPED_TRACE(e);
        EXPECT_EQ(kvl::SkyColor(e, 180, std::max(e, 0.0), 180) >> 24, 0xFFu);
    }
}

TEST(SkyColor, FailedArithmeticGivesTransparent) {
    const double bad[]
                    [4] = {
                        {kNaN, 180, 45, 0},  {30, kNaN, 45, 0},  {30, 180, kNaN, 0},
                        {30, 180, 45, kNaN}, {kInf, 180, 45, 0}, {30, 180, 45, kInf},
                        {30, 180, -0.6, 0}, // just past the Perez guard: the luminance overflows
                    };
    for (const auto& b : bad) {
        SCOPED_TRACE(testing::Message() << b[0] << " " << b[1] << " " << b[2] << " " << b[3]);
        EXPECT_EQ(kvl::SkyColor(b[0], b[1], b[2], b[3]), 0u);
    }
}

TEST(xyYToColor, ChannelsAndFailures) {
    struct Case {
        double Y, x, y;
        std::uint32_t argb;
    } cases[] = {
        {1, 0.3127, 0.3290, rgb(255, 255, 255)}, // D65 white
        // A neutral grey comes out blue: red squared, green to the power 1.4.
        {0.2, 0.3127, 0.3290, rgb(60, 92, 124)},
        {0, 0.3127, 0.3290, rgb(0, 0, 0)},
        {50, 0.3127, 0.3290, rgb(255, 255, 255)}, // clipped, not wrapped
        {1, 0.3, 0, 0},                           // division by zero
        {kNaN, 0.3, 0.3, 0},
        {kInf, 0.3, 0.3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Y << " " << c.x << " " << c.y);
        EXPECT_EQ(kvl::xyYToColor(c.Y, c.x, c.y), c.argb);
    }
}

TEST(SkyArcCos, ExactEndsAndOutOfRange) {
    const double pi = std::numbers::pi;
    struct Case {
        double x, radians;
    } cases[] = {{0, pi / 2},        {1, 0},           {-1, pi}, {0.5, pi / 3},
                 {-0.5, 2 * pi / 3}, {-1e-300, pi / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(kvl::SkyArcCos(c.x), c.radians, 1e-15);
    }
    EXPECT_EQ(kvl::SkyArcCos(0), pi / 2);
    EXPECT_EQ(kvl::SkyArcCos(1), 0);
    EXPECT_EQ(kvl::SkyArcCos(-1), pi);
    for (double x : {1.0000000000000002, -1.0000000000000002, 2.0, kNaN, kInf}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(std::isnan(kvl::SkyArcCos(x)));
    }
}

TEST(Perez, GuardedZenithAngle) {
    // At the zenith and at the Sun the function is its two factors' product of
    // the bare coefficients.
    const kvl::TPerezCoefficients K{-1, -1, 2, -1, 0.5};
    EXPECT_NEAR(kvl::Perez(0, 0, K), (1 - std::exp(-1 / 1.01)) * 3.5, 1e-15);
    EXPECT_NEAR(kvl::Perez(std::numbers::pi / 2, 0, K), (1 - std::exp(-100.0)) * 3.5, 1e-12);
}

TEST(SkyImagePosition, ZenithHorizonAndBeyond) {
    const double R = 640 / 2.7;
    struct Case {
        double azimuth, elevation, x, y;
    } cases[] = {
        {0, 90, 320, 320},
        {123, 90, 320, 320},
        {0, 0, 320, 320 - R},
        {90, 0, 320 + R, 320},
        {180, 45, 320, 320 + R / 2},
        {270, 0, 320 - R, 320},
        {0, 93, 320, 320 + R / 30}, // past the zenith, on the far side
        {360, -9, 320, 320 - 1.1 * R},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.azimuth << " " << c.elevation);
        const QPointF p = kvl::SkyImagePosition(c.azimuth, c.elevation);
        EXPECT_NEAR(p.x(), c.x, 1e-9);
        EXPECT_NEAR(p.y(), c.y, 1e-9);
    }
}
