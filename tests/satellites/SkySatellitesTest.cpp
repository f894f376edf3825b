// The satellites on the SKY picture: the heading taken from the move across
// the picture, the marks drawn only for satellites placed on the globe and
// above the horizon, the pick's text, and the records the view reads and
// writes back.

#include "satellites/SkySatellites.h"
#include "kit/scene/Mesh3D.h"
#include "skyviews/SkyProjection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace kvl;

namespace {

constexpr double Rad = std::numbers::pi / 180;

// Polar night over Tromsø: no Sun on the picture.
SkyViewInput nightInput(std::vector<SkyViewSatellite>& satellites) {
    SkyViewInput in;
    in.latitude = 69.65;
    in.longitude = 18.96;
    in.universalTime = EncodeDateTime(2025, 12, 15, 0, 0, 0);
    in.satellites = &satellites;
    in.showAllSatellites = true;
    return in;
}

SkyViewSatellite satellite(double azimuth, double elevation, double markDistance = 3.7) {
    SkyViewSatellite s;
    s.Name = "ISS (ZARYA)             ";
    s.Altitude = 420;
    s.Azimuth = azimuth;
    s.Elevation = elevation;
    s.markDistance = markDistance;
    return s;
}

} // namespace

TEST(SkySatellites, HeadingFollowsTheMoveAcrossThePicture) {
    const QPointF p = SkyImagePosition(100, 37);
    struct Case {
        const char* what;
        double fromX, fromY; // the previous picture position
        double heading;      // after the drawing
    } cases[] = {
        {"first drawing: from the corner", 0, 0, std::atan2(p.x(), p.y()) / Rad},
        {"down and right", p.x() - 3, p.y() - 4, std::atan2(3, 4) / Rad},
        {"down and left", p.x() + 3, p.y() - 4, 360 + std::atan2(-3, 4) / Rad},
        {"up and left", p.x() + 3, p.y() + 4, 360 + std::atan2(-3, -4) / Rad},
        {"standing still keeps it", p.x(), p.y(), 123},
        {"straight down keeps it", p.x(), p.y() - 5, 123},
        {"straight across keeps it", p.x() - 5, p.y(), 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SkyViewSatellite> list{satellite(100, 37)};
        list[0].X = c.fromX;
        list[0].Y = c.fromY;
        list[0].Heading = 123;
        const SkyViewResult r = DrawSkyView(nightInput(list));
        EXPECT_TRUE(r.satellitesDrawn);
        EXPECT_NEAR(list[0].Heading, c.heading, 1e-9);
        EXPECT_GE(list[0].Heading, 0);
        EXPECT_LT(list[0].Heading, 360);
        EXPECT_DOUBLE_EQ(list[0].X, p.x());
        EXPECT_DOUBLE_EQ(list[0].Y, p.y());
    }
}

TEST(SkySatellites, OnlyMarksPlacedOnTheGlobeAndAboveTheHorizonAreDrawn) {
    struct Case {
        const char* what;
        double elevation, markDistance;
        bool drawn;
    } cases[] = {
        {"placed, above the horizon", 37, 3.7, true}, {"mark at the origin", 37, 0, false},
        {"mark at distance 1", 37, 1, false},         {"mark at distance 1000", 37, 1000, false},
        {"below the horizon", -5, 3.7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SkyViewSatellite> list{satellite(100, c.elevation, c.markDistance)};
        SkyViewInput in = nightInput(list);
        in.selectedSatellite = 0;
        in.pickedKind = pkSatellite;
        const SkyViewResult r = DrawSkyView(in);
        const QPointF p = SkyImagePosition(100, c.elevation);
        // The position is written whether or not the mark is drawn.
        EXPECT_DOUBLE_EQ(list[0].X, p.x());
        const QRgb centre = r.picture.pixel(int(std::lround(p.x())), int(std::lround(p.y())));
        EXPECT_EQ(qAlpha(centre) > 0, c.drawn);
        EXPECT_EQ(r.pickShown, c.drawn);
        // The status line gives the pick's present direction, drawn or not.
        EXPECT_EQ(r.recText5,
                  QString("ISS (ZARYA) AZ 100.0\u00B0 EL %1\u00B0").arg(c.elevation, 0, 'f', 1));
    }
    // With no position at all the line names the pick and gives no direction.
    std::vector<SkyViewSatellite> grounded{satellite(100, 37)};
    grounded[0].Altitude = 0;
    SkyViewInput in = nightInput(grounded);
    in.selectedSatellite = 0;
    in.pickedKind = pkSatellite;
    const SkyViewResult r = DrawSkyView(in);
    EXPECT_EQ(r.recText5, QString("ISS (ZARYA)"));
    EXPECT_FALSE(r.pickShown);
    // Another satellite picked, or a star: the line is not the satellite's.
    std::vector<SkyViewSatellite> other{satellite(100, -5)};
    in = nightInput(other);
    in.selectedSatellite = 1;
    in.pickedKind = pkSatellite;
    EXPECT_FALSE(DrawSkyView(in).recText5);
    in.selectedSatellite = 0;
    in.pickedKind = pkStar;
    EXPECT_FALSE(DrawSkyView(in).recText5);
    // Satellites on or under the ground are not even positioned.
    std::vector<SkyViewSatellite> decayed{satellite(100, 37)};
    decayed[0].Altitude = 0;
    DrawSkyView(nightInput(decayed));
    EXPECT_EQ(decayed[0].X, 0);
    // Tracking off: the view is given no list and leaves every record alone.
    SkyViewInput off = nightInput(decayed);
    off.satellites = nullptr;
    EXPECT_FALSE(DrawSkyView(off).satellitesDrawn);
}

TEST(SkySatellites, RecordsInAndOut) {
    Satellites_rec a, ground, b;
    a.index = 0;
    a.Altitude = 420;
    a.Azimuth = 10;
    a.Elevation = 20;
    a.Heading = 5;
    ground.index = 1;
    ground.Altitude = -3;
    ground.X = 7;
    b.index = 2;
    b.Altitude = 800;
    kit::Mesh3D mark;
    mark.setPosition({0, 3, 4});
    b.Body = &mark;
    a.Next = &ground;
    ground.Next = &b;

    // The one on the ground comes too, so that a pick of it can be named.
    std::vector<SkyViewSatellite> in = SkyViewSatellitesOf(&a);
    ASSERT_EQ(in.size(), 3u);
    EXPECT_EQ(in[0].index, 0);
    EXPECT_EQ(in[0].markDistance, 0); // never placed
    EXPECT_EQ(in[0].Heading, 5);
    EXPECT_EQ(in[1].index, 1);
    EXPECT_EQ(in[1].Altitude, -3);
    EXPECT_EQ(in[2].index, 2);
    EXPECT_DOUBLE_EQ(in[2].markDistance, 5);

    DrawSkyView(nightInput(in));
    EXPECT_EQ(in[1].X, 7); // not drawn, not moved
    in[0].X = 11;
    in[0].Heading = 40;
    in[2].Y = 22;
    StoreSkyViewPositions(in, &a);
    EXPECT_EQ(a.X, 11);
    EXPECT_EQ(a.Heading, 40);
    EXPECT_EQ(ground.X, 7);
    EXPECT_EQ(b.Y, 22);
}
