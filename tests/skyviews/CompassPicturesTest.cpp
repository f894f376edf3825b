// The compass pictures: the ring's needle, letters and gap, and the level
// disc's ground and sky for a device held level, rolled and pitched.

#include "skyviews/CompassPictures.h"

#include "tests/support/TestEnv.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kvl;

namespace {

constexpr double Deg = std::numbers::pi / 180;
constexpr std::uint32_t Zenith = 0xFF3060C0; // a day-blue zenith

QImage ring() {
    kit::Canvas c(CompassPictureSize, CompassPictureSize);
    DrawCompassRing(c);
    c.EndScene();
    return c.Bitmap();
}

QImage horizon(const CompassTilt& tilt) {
    kit::Canvas c(CompassPictureSize, CompassPictureSize);
    DrawCompassHorizon(c, Zenith, tilt);
    c.EndScene();
    return c.Bitmap();
}

// Looks at a square of 2 × radius + 1 pixels a side, 81 pixels for radius 4, because a letter's
// strokes may miss its exact centre. There is no clipping, so the square must lie inside the
// image.
bool opaqueNear(const QImage& img, QPointF p, int radius) {
    for (int y = int(p.y()) - radius; y <= int(p.y()) + radius; ++y)
        for (int x = int(p.x()) - radius; x <= int(p.x()) + radius; ++x)
            if (img.pixelColor(x, y).alpha() > 128)
                return true;
    return false;
}

// Allows three steps of rounding: red 162 to 168, green 39 to 45. The alpha test rejects pixels
// that were hardly painted.
bool isGround(QColor c) {
    return std::abs(c.red() - 0xA5) <= 3 && std::abs(c.green() - 0x2A) <= 3 && c.alpha() > 100;
}
// Compares with the red and blue of Zenith, so the two must be changed together. Ground red is far
// outside 45 to 51, so no pixel passes both tests.
bool isSky(QColor c) {
    return std::abs(c.red() - 0x30) <= 3 && std::abs(c.blue() - 0xC0) <= 3 && c.alpha() > 100;
}

} // namespace

TEST(CompassRing, NeedleLettersAndTheGapForTheReadout) {
    if (!kvl::test::haveGui())
        GTEST_SKIP() << "text needs the GUI";
    const QImage img = ring();
    ASSERT_EQ(img.size(), QSize(250, 250));
    // Measures the font on this machine, so the expected places follow its real letter size
    // instead of fixed pixels.
    kit::Canvas probe(1, 1);
    probe.SetFont(28, true);
    const double th = probe.TextHeight("W"), tw = probe.TextWidth("W");
    // A quarter of the letter's diagonal: a W of 24 by 32 has a diagonal of 40 and gives d = 10,
    // which puts the letters at radius 62.5 + 30 = 92.5.
    const double d = std::sqrt(tw * tw + th * th) / 4;

    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(img.pixelColor(125, 125).alpha(), 0) << "the readout's gap";
    const QColor north = img.pixelColor(125, int(125 - th / 2 - 8));
    EXPECT_EQ(north.red(), 255);
    EXPECT_EQ(north.green(), 0) << "north is the red needle";
    const QColor south = img.pixelColor(125, int(125 + th / 2 + 8));
    EXPECT_EQ(south, QColor(Qt::white));
    // Pixel 187 spans 187 to 188, so its middle lies at 125 + 62.5, on the ring's radius.
    EXPECT_EQ(img.pixelColor(125 + 62, 125), QColor(Qt::white)) << "the ring";

    struct Label {
        double azimuth, radius;
        bool drawn;
    };
    const double r = 62.5;
    const Label labels[] = {{0, r + 3 * d, true},
                            {90, r + 3 * d, true},
                            {180, r + 3 * d, true},
                            {270, r + 3 * d, true},
                            {45, r + 3 * d / 1.5, false}};
    for (const Label& l : labels) {
        SCOPED_TRACE(l.azimuth);
        // Azimuth runs clockwise from the top. The cosine is subtracted because y grows downwards:
        // 90 degrees lands to the right of the centre.
        const QPointF p(125 + l.radius * std::sin(l.azimuth * Deg),
                        125 - l.radius * std::cos(l.azimuth * Deg));
        EXPECT_EQ(opaqueNear(img, p, 4), l.drawn);
    }
}

TEST(CompassHorizon, GroundAndSkyFollowTheTilt) {
    struct Case {
        const char* what;
        CompassTilt tilt;
        QPoint ground, sky;
    };
    // The tilt holds pitch and roll, then the reference's pitch and roll. A tilt equal to its
    // reference must look level, while pitching up 45 degrees alone moves the horizon down: y =
    // 140 is then sky, where the level disc's ground shows at 155.
    const Case cases[] = {
        {"level", {}, {125, 155}, {125, 95}},
        {"rolled a quarter turn", {0, 90 * Deg, 0, 0}, {155, 125}, {95, 125}},
        {"pitched up 45 degrees", {45 * Deg, 0, 0, 0}, {125, 170}, {125, 140}},
        {"pitched as the reference", {45 * Deg, 0, 45 * Deg, 0}, {125, 140}, {125, 110}},
        {"rolled as the reference", {0, 30 * Deg, 0, 30 * Deg}, {125, 155}, {125, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage img = horizon(c.tilt);
        EXPECT_TRUE(isGround(img.pixelColor(c.ground)))
            << img.pixelColor(c.ground).name().toStdString();
        EXPECT_TRUE(isSky(img.pixelColor(c.sky))) << img.pixelColor(c.sky).name().toStdString();
        // The corner lies outside the disc and must stay transparent.
        EXPECT_EQ(img.pixelColor(2, 2).alpha(), 0);
    }
}

TEST(CompassHorizon, ASideOfFourPointsOrFewerIsNotDrawn) {
    // Pitched straight up, the ground holds at most the circle's lowest
    // points: the whole disc is sky.
    const QImage img = horizon({90 * Deg, 0, 0, 0});
    // Twelve samples down the middle column, from 55 above the centre to 55 below. They include y
    // = 170, which is still ground at 45 degrees of pitch.
    for (int y = 70; y <= 180; y += 10) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(isSky(img.pixelColor(125, y)));
    }
}
