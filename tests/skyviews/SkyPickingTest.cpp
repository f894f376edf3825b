// Clicks and hovers on the sky picture: where a pointer lands on the picture,
// what it picks among positions the sky drawing left, and the zoom steps.

#include "skyviews/SkyPicking.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kvl;

namespace {

const QSize Picture(640, 640);

// Three stars, two of them 2 pixels apart near (300, 200), and one that was
// not drawn; the Moon and Mars 20 pixels apart on the right, the other bodies
// not drawn; a satellite just below the horizon on the left and one high up.
struct SkyFixture {
    Stars_rec stars[3];
    TBodies bodies{};
    std::vector<SkySatellite> sats;
    SkyFixture() {
        const int hd[] = {100, 200, 300};
        const QPoint at[] = {{300, 200}, {302, 202}, {0, 0}};
        for (int i = 0; i < 3; ++i) {
            stars[i].Info.hd = hd[i];
            stars[i].X = at[i].x();
            stars[i].Y = at[i].y();
            stars[i].Next = i < 2 ? &stars[i + 1] : nullptr;
        }
        bodies[MoonIndex].X = 420;
        bodies[MoonIndex].Y = 300;
        bodies[3].X = 440; // Mars
        bodies[3].Y = 300;
        sats = {{7, 0, "low", 81.5, 320, -1.5}, // 238.5 from the middle
                {8, 0, "high", 250.25, 250.75, 60}};
    }
};

} // namespace

TEST(SkyPicking, ControlPointToPicturePixel) {
    struct Case {
        QPointF p;
        QSizeF control;
        QPoint expected;
    };
    const Case cases[] = {
        {{0, 0}, {400, 400}, {0, 0}},
        {{399, 399}, {400, 400}, {639, 639}},
        {{199.5, 199.5}, {400, 400}, {320, 320}}, // 319.5 rounds to the even neighbour
        {{212, 100}, {425, 425}, {320, 151}},     // a zoomed control maps to the same picture
        {{10, 10}, {1, 1}, {0, 0}},               // a control of one unit maps nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.p.x() << "," << c.p.y() << " in " << c.control.width());
        EXPECT_EQ(SkyPicturePoint(c.p, c.control, Picture), c.expected);
    }
}

TEST(SkyPicking, PickCircleEndsAt240Pixels) {
    EXPECT_TRUE(WithinSkyPickLimit({559, 320}, Picture));
    EXPECT_FALSE(WithinSkyPickLimit({560, 320}, Picture));
    EXPECT_TRUE(WithinSkyPickLimit({489, 489}, Picture)); // 239.0 on the diagonal
    EXPECT_FALSE(WithinSkyPickLimit({490, 490}, Picture));
    // Just outside the horizon ring (radius 237) still counts.
    EXPECT_TRUE(WithinSkyPickLimit({320, 320 - 238}, Picture));
}

TEST(SkyPicking, BearingAroundTheMiddle) {
    struct Case {
        QPointF p;
        double bearing;
    };
    const Case cases[] = {
        {{50, 0}, 360}, {{100, 50}, 90}, {{50, 100}, 180},
        {{0, 50}, 270}, {{100, 0}, 45},  {{0, 100}, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x() << "," << c.p.y());
        EXPECT_NEAR(PointerBearing(c.p, {100, 100}), c.bearing, 1e-9);
    }
}

TEST(SkyPicking, FirstMatchByKindAndListOrder) {
    SkyFixture f;
    struct Case {
        const char* what;
        QPoint at;
        TPickedKind kind;
        int hd, body, satellite;
    };
    const Case cases[] = {
        {"both stars in the box: the first in the list", {301, 201}, pkStar, 100, -1, -1},
        {"box edge included", {306, 206}, pkStar, 200, -1, -1},
        {"one past the edge", {307, 207}, pkNothing, 0, -1, -1},
        {"Moon and Mars in the box: the Moon comes first", {430, 300}, pkBody, 0, 1, -1},
        {"Mars alone", {465, 300}, pkBody, 0, 3, -1},
        {"a satellite just below the horizon", {82, 320}, pkSatellite, 0, -1, 7},
        {"satellite box is 16", {266, 266}, pkSatellite, 0, -1, 8},
        {"one past the satellite box", {267, 266}, pkNothing, 0, -1, -1},
        {"nothing there", {200, 420}, pkNothing, 0, -1, -1},
        // The nearest a click within the circle gets to (0, 0), where a body
        // below the horizon and an undrawn star lie.
        {"near the corner", {152, 152}, pkNothing, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WithinSkyPickLimit(c.at, Picture));
        const SkyPick p = PickSkyPoint(c.at, Picture, f.stars, f.bodies, f.sats);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.star ? p.star->Info.hd : 0, c.hd);
        EXPECT_EQ(p.body, c.body);
        EXPECT_EQ(p.satellite ? p.satellite->index : -1, c.satellite);
    }
}

TEST(SkyPicking, ZenithWinsButKeepsWhatTheClickMatched) {
    SkyFixture f;
    f.stars[1].X = 322;
    f.stars[1].Y = 318;
    SkyPick p = PickSkyPoint(QPoint(320, 321), Picture, f.stars, f.bodies, f.sats);
    EXPECT_EQ(p.kind, pkZenith);
    ASSERT_NE(p.star, nullptr);
    EXPECT_EQ(p.star->Info.hd, 200);

    p = PickSkyPoint(QPoint(336, 304), Picture, f.stars, f.bodies, f.sats);
    EXPECT_EQ(p.kind, pkZenith) << "the middle on the box's corner";
    EXPECT_EQ(p.star, nullptr);
    EXPECT_EQ(PickSkyPoint(QPoint(337, 320), Picture, f.stars, f.bodies, f.sats).kind, pkNothing);
    // Lists that are not loaded find nothing.
    EXPECT_EQ(PickSkyPoint(QPoint(300, 200), Picture, nullptr, TBodies{}, {}).kind, pkNothing);
}

TEST(SkyPicking, HoverNamesOnlyTheFirstSatelliteInTheBoxWhenItIsUp) {
    const std::vector<SkySatellite> sats = {{1, 0, "down", 100, 100, -1},
                                            {2, 0, "up", 103, 100, 10}};
    EXPECT_EQ(HoveredSatellite(sats, QPoint(101, 100)), nullptr)
        << "the one below the horizon comes first in the list";
    EXPECT_EQ(HoveredSatellite(sats, QPoint(110, 100)), &sats[1]);
    EXPECT_EQ(HoveredSatellite(sats, QPoint(92, 100)), nullptr);
    EXPECT_EQ(HoveredSatellite(sats, QPoint(120, 100)), nullptr) << "the hover box is 8";
    // Below the horizon and outside the pick circle: still looked up, no hint.
    std::vector<SkySatellite> low = {{3, 0, "low", 600, 320, -5}};
    EXPECT_EQ(HoveredSatellite(low, QPoint(600, 320)), nullptr);
    low[0].Elevation = 0.5;
    EXPECT_EQ(HoveredSatellite(low, QPoint(600, 320)), &low[0]);
}

TEST(SkyZoom, StepsAboutAFixedCentreAndStopAtAUsableSize) {
    const QRectF start(0, 26, 400, 400);
    QRectF b = start;
    for (double d : {25, 25, 25, -25, -25, -25})
        b = ZoomSkyBox(b, d);
    EXPECT_EQ(b, start);

    b = start;
    for (int i = 0; i < 20; ++i)
        b = ZoomSkyBox(b, -25);
    EXPECT_DOUBLE_EQ(b.width(), MinSkyLayerSize);
    EXPECT_DOUBLE_EQ(b.height(), MinSkyLayerSize);
    EXPECT_EQ(b.center(), start.center());
    b = ZoomSkyBox(b, 25);
    EXPECT_DOUBLE_EQ(b.width(), MinSkyLayerSize + 25);

    // A box the layout made smaller than that is not grown by a zoom-out.
    const QRectF small(10, 10, 30, 20);
    EXPECT_EQ(ZoomSkyBox(small, -25), small);
}

TEST(SkyZoom, RotationReadout) {
    const QString deg = QString(QChar(0x00B0));
    EXPECT_EQ(RotationText(0), " 0" + deg);
    EXPECT_EQ(RotationText(359.6), " 360" + deg);
    EXPECT_EQ(RotationText(12.5), " 12" + deg);
    EXPECT_EQ(RotationText(13.5), " 14" + deg);
}
