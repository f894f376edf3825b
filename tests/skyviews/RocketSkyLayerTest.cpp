#include "skyviews/RocketSkyLayer.h"
#include "globe/RocketTrajectory.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SkyProjection.h"
#include "tests/support/TestEnv.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

namespace {

// A flight as the reader would hold it.
struct Flight {
    RocketNode* head = nullptr;
    Flight(const std::vector<RocketPoint>& points, bool releasePoints = false) {
        AppendRocketNodes(head, points, releasePoints ? 1 : 0, releasePoints, 0);
    }
    ~Flight() { FreeRocketNodes(head); }
};

QImage draw(const RocketSkyInput& in) {
    kit::Canvas c(SkyImageSize, SkyImageSize);
    DrawRocketSkyLayer(c, in);
    c.EndScene();
    return c.Bitmap();
}

int alphaAt(const QImage& p, QPointF at) {
    return qAlpha(p.pixel(int(std::lround(at.x())), int(std::lround(at.y()))));
}

} // namespace

TEST(RocketSkyLayer, LookAnglesFromTheObserversGround) {
    struct Case {
        const char* name;
        double lat, lon, alt;
        double azimuth, elevation, tolerance;
    } cases[] = {
        {"straight above", 69.3, 16.0, 300, 0, 90, 0.2}, // the height scales the ellipsoid
        {"at the observer's own place", 69.3, 16.0, 0, 0, 90, 0},
        {"north, high", 72.3, 16.0, 800, 0, 64.6, 1.5},
        {"south", 66.3, 16.0, 800, 180, 64.6, 1.5},
        // Along the parallel: the great circle to it leaves a little north of east.
        {"east", 69.3, 24.0, 800, 86.5, 65.5, 3.0},
        {"west", 69.3, 8.0, 800, 273.5, 65.5, 3.0},
        {"beyond the horizon: on the ring", 40.0, 16.0, 100, 180, 0, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double a = -1, e = -1;
        RocketLookAngles(69.3, 16.0, c.lat, c.lon, c.alt, a, e);
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(e, c.elevation, c.tolerance);
        if (c.elevation < 89)
            EXPECT_NEAR(a, c.azimuth, 1.0);
    }
    // Azimuth and elevation against the spherical rule at a close point: 100 km
    // due north at 100 km height stands about 45 degrees up.
    double a, e;
    RocketLookAngles(0, 0, 100.0 / 6371 * 180 / M_PI, 0, 100, a, e);
    EXPECT_NEAR(a, 0, 1e-9);
    EXPECT_NEAR(e, 44.3, 0.5);
}

TEST(RocketSkyLayer, LegendTakesTheFirstHighestPointAndTicksEveryHundredKm) {
    Flight f({{0, 16, 69, 0}, {200, 16, 70, 120.4f}, {210, 16, 70.1f, 120.4f}, {400, 16, 71, 0}});
    const RocketLegend l = MakeRocketLegend(f.head, 220, 420);
    EXPECT_FLOAT_EQ(l.apogee, 120.4f);
    EXPECT_EQ(l.apogeeTime, 200);
    EXPECT_EQ(l.apogeeText, "120km");
    EXPECT_EQ(l.timeText, "200s");
    ASSERT_EQ(l.tickX.size(), 2u);
    EXPECT_DOUBLE_EQ(l.tickX[0], 220);
    EXPECT_NEAR(l.tickX[1], 220 + 200 * 100 / 120.4, 1e-3);

    struct Case {
        float apogee, time;
        const char* km;
        const char* s;
        size_t ticks;
    } cases[] = {{135.4f, 489.5f, "135km", "490s", 2}, // halves to the even neighbour
                 {300, 250.5f, "300km", "250s", 3},    // no tick at the apogee itself
                 {99.6f, 1, "100km", "1s", 1}};
    for (const Case& c : cases) {
        Flight g({{0, 0, 0, 0}, {c.time, 0, 1, c.apogee}});
        const RocketLegend m = MakeRocketLegend(g.head, 0, 200);
        EXPECT_EQ(m.apogeeText, c.km);
        EXPECT_EQ(m.timeText, c.s);
        EXPECT_EQ(m.tickX.size(), c.ticks);
    }
    Flight low({{0, 0, 0, 0}, {10, 0, 1, -5}});
    EXPECT_EQ(MakeRocketLegend(low.head, 0, 200).apogee, 0);
}

class RocketSkyPicture : public ::testing::Test {
protected:
    void SetUp() override { KVL_REQUIRE_GUI(); }
};

// Launched south of the observer, over and down to the north: launch and impact violet,
// the apogee red; the legend under the picture only while the view is not
// turned, even by half a degree.
TEST_F(RocketSkyPicture, TrackColouredByHeightAndLegendOnlyWhenNotTurned) {
    Flight f({{0, 16, 68, 0}, {300, 16, 69.8f, 400}, {600, 16, 71.5f, 0}});
    RocketSkyInput in{69.3, 16.0, f.head, nullptr, "CAPER2", 0};
    const QImage flat = draw(in);
    auto at = [&](const RocketNode& n) {
        double a, e;
        RocketLookAngles(69.3, 16.0, n.latitude, n.longitude, n.altitude, a, e);
        return SkyImagePosition(a, e);
    };
    const QPointF p0 = at(*f.head), p1 = at(*f.head->next), p2 = at(*f.head->next->next);
    const QColor up = flat.pixelColor((p0 + p1).toPoint() / 2);
    const QColor down = flat.pixelColor((p1 + p2).toPoint() / 2);
    EXPECT_GT(up.alpha(), 100);
    EXPECT_GT(up.blue(), 200); // RainbowColor(0), violet
    EXPECT_LT(up.green(), 40);
    EXPECT_GT(down.red(), 200); // RainbowColor(1000), red
    EXPECT_LT(down.blue(), 40);

    // The bar from x 220 to 420, its bottom at 632; ticks at 0, 100, 200, 300 km.
    const int barMiddle = 632 - 8;
    EXPECT_GT(alphaAt(flat, {320, double(barMiddle)}), 200);
    EXPECT_EQ(alphaAt(flat, {50, double(barMiddle)}), 0);
    in.rotation = 0.5;
    const QImage turned = draw(in);
    for (int y = 560; y < 640; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(qAlpha(turned.pixel(x, y)), 0) << x << "," << y;
    EXPECT_EQ(turned.pixel((p1 + p2).toPoint() / 2), flat.pixel((p1 + p2).toPoint() / 2));
}

TEST_F(RocketSkyPicture, AFlightBelowTheHorizonRunsAlongTheRing) {
    // Far to the south-east: every point is under the observer's horizon.
    Flight f({{0, 30, 50, 0}, {300, 32, 50, 300}, {600, 34, 50, 0}});
    const QImage p = draw({69.3, 16.0, f.head, nullptr, "CHI", 0.5});
    int painted = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 640; ++x)
            if (qAlpha(p.pixel(x, y)) > 0) {
                ++painted;
                const double r = std::hypot(x + 0.5 - SkyImageCentre, y + 0.5 - SkyImageCentre);
                ASSERT_NEAR(r, SkyHorizonRadius, 6) << x << "," << y;
            }
    EXPECT_GT(painted, 50);
}

TEST_F(RocketSkyPicture, ReleaseDotsInTheirColourAndSizeAlsoWithoutAnApogee) {
    Flight track({{0, 16, 69.3f, 0}, {10, 16, 69.4f, 0}}); // never above the ground
    Flight release({{100, 16, 69.3f, 300},
                    {100, 16, 69.3f, 300},
                    {100, 16, 69.3f, 300},
                    {100, 16, 69.3f, 300},
                    {200, 16, 69.3f, 300}},
                   true);
    RocketSkyInput in{69.3, 16.0, track.head, release.head, "CREX2A_NOM", 0};
    const QImage p = draw(in);
    const QPointF zenith(SkyImageCentre, SkyImageCentre);
    // Red dots (size 8, radius about 5.7) over the zenith, the last, yellow
    // one (size 7) on top of them.
    const QColor c = p.pixelColor(zenith.toPoint());
    EXPECT_GT(c.red(), 200);
    EXPECT_GT(c.green(), 150);
    EXPECT_LT(c.blue(), 40);
    EXPECT_GT(alphaAt(p, zenith + QPointF(5, 0)), 0);
    EXPECT_EQ(alphaAt(p, zenith + QPointF(7, 0)), 0);
    // No track, no legend.
    for (int y = 560; y < 640; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(qAlpha(p.pixel(x, y)), 0);
}
