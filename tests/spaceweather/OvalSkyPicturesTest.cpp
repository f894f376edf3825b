// The oval icon and the SKY overlay as drawn: which piece shows where, the
// horizon rule, the Sun and Moon glyphs and their thresholds, the Sun's rays
// with Kp, the outline under the overlay's fill, a failing oval, and the pixel
// count the cover is made of.

#include "spaceweather/OvalSkyPictures.h"

#include "skyviews/SkyProjection.h"
#include "tests/spaceweather/SyntheticOval.h"
#include "tests/support/TestEnv.h"

#include <QColor>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace kvl;
using kvl::test::SyntheticOval;
using kvl::test::TromsoLatitude;
using kvl::test::TromsoLongitude;

namespace {

constexpr std::uint32_t NightBlue = 0xFF000040;

class OvalIcon : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kvl::test::haveGui());
        in.observerLatitude = TromsoLatitude;
        in.observerLongitude = TromsoLongitude;
        in.sunElevation = -40;
        in.moonElevation = -40;
        in.zenithSkyColor = NightBlue;
    }
    // The icon's pixel at azimuth and radius from its centre.
    static QRgb at(const QImage& icon, double azimuth, double radius, QPointF centre = {125, 125}) {
        const double a = azimuth * std::numbers::pi / 180;
        return icon.pixel(int(std::floor(centre.x() + radius * std::sin(a))),
                          int(std::floor(centre.y() - radius * std::cos(a))));
    }
    // The Sun's face, opaque orange.
    static bool orange(QRgb c) {
        return qRed(c) > 200 && qGreen(c) > 120 && qGreen(c) < 200 && qBlue(c) < 90;
    }
    // Its rays, orange at 0.7 over the night-blue disc.
    static bool ray(QRgb c) { return qRed(c) > 150 && qBlue(c) < qRed(c) / 2; }
    OvalIconInput in;
};

// Tromsø stands inside the made-up band; which sample is on its meridian
// decides whether the sky straight up is the band or a cusp.
TEST_F(OvalIcon, ThePieceOverheadHasItsColourAndCounts) {
    const struct {
        int sampleOnMeridian;
        QRgb zenith;
    } cases[] = {{120, OvalBandGreen}, {0, OvalCuspRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sampleOnMeridian);
        const auto oval = SyntheticOval(67, 72, c.sampleOnMeridian, TromsoLongitude);
        in.oval = &oval;
        const QImage icon = DrawOvalIcon(in);
        ASSERT_EQ(icon.size(), QSize(250, 250));
        EXPECT_EQ(icon.pixel(125, 125), c.zenith);
        const int n = CountOvalPixels(icon, OvalBandGreen, OvalCuspRed);
        EXPECT_GT(n, 1000);
        // Never more than the disc inside its 6-pixel outline.
        EXPECT_LT(n, std::numbers::pi * 59.5 * 59.5);
    }
}

TEST_F(OvalIcon, AnOvalUnderTheHorizonIsNotDrawnOnTheRim) {
    const auto oval = SyntheticOval(67, 72, 0, 0);
    in.oval = &oval;
    in.observerLatitude = 0.0; // the equator takes the southern oval; here any will do
    in.observerLongitude = 0;
    const QImage icon = DrawOvalIcon(in);
    EXPECT_EQ(CountOvalPixels(icon, OvalBandGreen, OvalCuspRed), 0);
    // Just inside the rim the disc keeps the sky's colour (at 0.8 opacity).
    const QColor rim = QColor::fromRgba(at(icon, 30, 58));
    EXPECT_EQ(rim.green(), 0);
    EXPECT_GT(rim.blue(), 0);
}

TEST_F(OvalIcon, NoOvalYetShowsDiscCompassAndGlyphs) {
    in.sunElevation = 30;
    in.sunAzimuth = 100;
    const QImage icon = DrawOvalIcon(in);
    EXPECT_EQ(CountOvalPixels(icon, OvalBandGreen, OvalCuspRed), 0);
    EXPECT_TRUE(orange(at(icon, 100, 62.5 * (1 - 30 / 90.0))));
    // The north tick just outside the rim, white.
    EXPECT_EQ(at(icon, 0, 65), 0xFFFFFFFFu);
}

TEST_F(OvalIcon, SunShownFromJustUnderTheHorizon) {
    const struct {
        double elevation;
        bool shown;
    } cases[] = {{-0.5, true}, {-0.99, true}, {-1, false}, {-6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elevation);
        in.sunAzimuth = 100;
        in.sunElevation = c.elevation;
        const QImage icon = DrawOvalIcon(in);
        EXPECT_EQ(orange(at(icon, 100, 62.5 * (1 - c.elevation / 90))), c.shown);
    }
}

// The rays reach Kp + 14 pixels at whole multiples of 30 degrees and 5 more in
// between: at Kp 9 they are 23 and 28 pixels long, at Kp 0 14 and 19.
TEST_F(OvalIcon, SunRaysGrowWithKp) {
    in.sunElevation = 90; // the Sun at the centre
    const struct {
        double kp;
        double azimuth, radius;
        bool ray;
    } cases[] = {
        {9, 15, 25, true},   {9, 15, 30.5, false}, {9, 0, 20, true},   {9, 0, 25.5, false},
        {0, 15, 16.5, true}, {0, 15, 21.5, false}, {0, 15, 25, false}, {0, 0, 16.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Kp " << c.kp << " at " << c.azimuth << "°, " << c.radius << " px");
        in.kp = c.kp;
        EXPECT_EQ(ray(at(DrawOvalIcon(in), c.azimuth, c.radius)), c.ray);
    }
}

TEST_F(OvalIcon, MoonGlyphShownFromJustUnderTheHorizonAndCoversTheOval) {
    QImage moon(49, 49, QImage::Format_ARGB32);
    moon.fill(0xFFFF00FF);
    in.moonGlyph = moon;
    in.moonAzimuth = 200;
    const auto oval = SyntheticOval(67, 72, 120, TromsoLongitude);
    in.oval = &oval;
    const struct {
        double elevation;
        bool shown;
    } cases[] = {{60, true}, {-0.5, true}, {-1, false}};
    int previous = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elevation);
        in.moonElevation = c.elevation;
        const QImage icon = DrawOvalIcon(in);
        EXPECT_EQ(at(icon, 200, 62.5 * (1 - c.elevation / 90)) == 0xFFFF00FFu, c.shown);
        // Over the band the glyph hides a 48-pixel square of it from the count.
        const int n = CountOvalPixels(icon, OvalBandGreen, OvalCuspRed);
        if (previous >= 0 && c.elevation == -0.5) {
            EXPECT_LT(previous, n - 1000);
        }
        previous = n;
    }
}

TEST_F(OvalIcon, FailingOvalStillGivesTheRestOfTheIcon) {
    const auto oval = SyntheticOval(67, 72, 120, TromsoLongitude);
    in.oval = &oval;
    in.sunElevation = 30;
    in.sunAzimuth = 100;
    const QImage icon = DrawOvalIcon(in, [](const char* stage) {
        if (std::string(stage) == "oval")
            throw std::runtime_error("no oval");
    });
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(CountOvalPixels(icon, OvalBandGreen, OvalCuspRed), 0);
    EXPECT_TRUE(orange(at(icon, 100, 62.5 * (1 - 30 / 90.0))));
}

// Tromsø in the band: southward from the zenith the band's fill runs out at
// its equatorward edge, and only the outer half of the gray outline shows
// beyond it, the fill lying over the inner half.
TEST(OvalSkyOverlay, OutlineShowsOutsideTheFillOnly) {
    ASSERT_TRUE(kvl::test::haveGui());
    const auto oval = SyntheticOval(67, 72, 120, TromsoLongitude);
    const QImage overlay = DrawOvalSkyOverlay(oval, TromsoLatitude, TromsoLongitude);
    ASSERT_EQ(overlay.size(), QSize(640, 640));
    EXPECT_EQ(overlay.pixel(320, 320), OvalBandGreen);
    int y = 320;
    while (y < 639 && overlay.pixel(320, y + 1) == OvalBandGreen)
        ++y;
    ASSERT_GT(y, 330);
    ASSERT_LT(y, 600);
    for (int k = 0; k <= 2; ++k)
        EXPECT_EQ(overlay.pixel(320, y - k - 1), OvalBandGreen) << "the outline inside the fill";
    const QColor edge = QColor::fromRgba(overlay.pixel(320, y + 2));
    EXPECT_GT(edge.alpha(), 128);
    EXPECT_NEAR(edge.red(), 0xA9, 30);
    EXPECT_NEAR(edge.blue(), 0xA9, 30);
    EXPECT_EQ(qAlpha(overlay.pixel(320, y + 6)), 0);
    // Nothing but the oval: the corners are clear.
    EXPECT_EQ(qAlpha(overlay.pixel(5, 5)), 0);
}

TEST(OvalSkyOverlay, EmptyWhenNothingToDrawOrTheOvalFails) {
    ASSERT_TRUE(kvl::test::haveGui());
    const auto oval = SyntheticOval(67, 72, 120, TromsoLongitude);
    const auto throwing = [](const char*) { throw std::runtime_error("no oval"); };
    const struct {
        const char* what;
        QImage overlay;
    } cases[] = {
        {"no points yet", DrawOvalSkyOverlay({}, TromsoLatitude, TromsoLongitude)},
        {"under the horizon", DrawOvalSkyOverlay(oval, 0.0, 0)},
        {"failing", DrawOvalSkyOverlay(oval, TromsoLatitude, TromsoLongitude, throwing)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.overlay.size(), QSize(640, 640));
        EXPECT_EQ(c.overlay.convertToFormat(QImage::Format_ARGB32), [] {
            QImage clear(640, 640, QImage::Format_ARGB32);
            clear.fill(0);
            return clear;
        }());
    }
}

// Exact colours only, read as ARGB whatever the picture's format: a
// half-transparent or nearly green pixel does not count as green.
TEST(CountOvalPixels, ExactArgbMatchesInAnyFormat) {
    QImage argb(4, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {OvalBandGreen, OvalCuspRed, 0x80008000, 0xFF008001,
                           OvalBandGreen, 0,           0xFFFFFFFF, OvalCuspRed};
    for (int i = 0; i < 8; ++i)
        argb.setPixel(i % 4, i / 4, pixels[i]);
    const QImage premultiplied = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const struct {
        const char* what;
        const QImage& picture;
        std::uint32_t a, b;
        int count;
    } cases[] = {
        {"green and red", argb, OvalBandGreen, OvalCuspRed, 4},
        {"green and red, premultiplied", premultiplied, OvalBandGreen, OvalCuspRed, 4},
        {"half-transparent green", argb, 0x80008000, 0x80008000, 1},
        {"green only", argb, OvalBandGreen, OvalBandGreen, 2},
        {"null picture", QImage(), OvalBandGreen, OvalCuspRed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountOvalPixels(c.picture, c.a, c.b), c.count);
    }
}

} // namespace
