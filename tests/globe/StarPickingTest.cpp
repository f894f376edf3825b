// Star picking over projected points: the 24-pixel rule, inside the view, in
// front of the camera and not behind the Earth, the first star of the list;
// and the star's info line.

#include "globe/StarPicking.h"
#include "globe/GlobeScene.h"
#include "kit/scene/Camera3D.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace kvl;

TEST(StarPicking, InfoLine) {
    BuildStarCatalogue();
    const struct {
        int hd;
        const char* text;
    } cases[] = {
        {12533, "Gam1 And  m+2.3 RA 02h03'53\" DEC 42.3\xc2\xb0"},
        {48915, "Alp CMa  m-1.5 RA 06h45'08\" DEC -16.7\xc2\xb0"},
        {117440, "   m+3.9 RA 13h31'02\" DEC -39.4\xc2\xb0"}, // no designation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hd);
        const TStars s = FindStar(c.hd);
        ASSERT_TRUE(s);
        EXPECT_EQ(StarInfoText(s->Info), QString::fromUtf8(c.text));
    }
    BSCrec zero;
    zero.bayer = "Alp";
    zero.cons = "Lyr";
    EXPECT_TRUE(StarInfoText(zero).startsWith("Alp Lyr  m0.0 RA"));
    FreeStars();
}

TEST(StarPicking, QualifyingProjection) {
    const double W = 400, H = 600, x = 200, y = 300;
    const struct {
        const char* what;
        kit::ScreenPoint p;
        bool picks;
    } cases[] = {
        {"under the click", {200, 300, -50}, true},
        {"just inside 24 px", {200 + 23.9, 300, -50}, true},
        {"at 24 px", {200, 300 + 24, -50}, false},
        {"diagonal 16.9 px", {212, 312, -50}, true},
        {"diagonal 24.04 px", {217, 317, -50}, false},
        {"behind the camera", {200, 300, 50}, false},
        {"at the eye's plane", {200, 300, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StarQualifies(c.p, x, y, W, H), c.picks);
    }
    // A click at the view's edge does not take a star projected outside it.
    EXPECT_FALSE(StarQualifies({-3, 10, -50}, 5, 10, W, H));
    EXPECT_FALSE(StarQualifies({W, 10, -50}, W - 5, 10, W, H));
    EXPECT_FALSE(StarQualifies({10, 0, -50}, 10, 5, W, H));
    EXPECT_TRUE(StarQualifies({1, 1, -50}, 5, 5, W, H));
}

TEST(StarPicking, TheEarthBlocksASightLineThatMeetsIt) {
    // The globe's own Earth (radius 3.5) seen from 20 units away. A point at
    // (0, a, 230) is seen along a line that passes the centre at
    // 20 a / |(0, a, 250)|: aim it at the wanted distance.
    const SightLine sight{{0, 0, -20}, {0, 0, 0}, 3.5};
    const auto passingAt = [](double d) {
        return kit::Vec3{0, d * 250 / std::sqrt(400 - d * d), 230};
    };
    const struct {
        const char* what;
        kit::Vec3 point;
        bool blocked;
    } cases[] = {
        {"straight behind the Earth", {0, 0, 250.5}, true},
        {"just inside the limb", passingAt(3.45), true},
        {"just outside the limb", passingAt(3.55), false},
        {"beside the Earth", {60, 0, 240}, false},
        {"between the eye and the Earth", {0, 0, -10}, false},
        {"behind the eye", {0, 0, -250.5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sight.Blocked(c.point), c.blocked);
    }
    // The Earth somewhere else in the scene blocks where it stands.
    EXPECT_TRUE((SightLine{{0, 0, -20}, {0, 50, 0}, 3.5}).Blocked({0, 100, 20}));
    EXPECT_FALSE((SightLine{{0, 0, -20}, {0, 50, 0}, 3.5}).Blocked({0, 0, 250.5}));
}

namespace {

// A hand-made star list over the globe's own camera: the camera at z = -20
// looks along +z at the Earth (radius 3.5, about 10 degrees across from
// there), so at sidereal time 0 right ascension 270 on the equator is straight
// ahead behind the Earth, 255 ahead beside it and 90 straight behind.
class StarPickingScene : public testing::Test {
protected:
    static constexpr double W = 400, H = 600, kRadius = 250.5;
    kit::Scene3D scene;
    GlobeScene globe{scene};
    std::vector<std::unique_ptr<Stars_rec>> nodes;

    TStars list(std::initializer_list<std::pair<int, std::pair<double, double>>> stars) {
        nodes.clear();
        for (const auto& [hd, radec] : stars) {
            auto n = std::make_unique<Stars_rec>();
            n->Info.hd = hd;
            n->Info.ar = std::lround(radec.first * 100000);
            n->Info.de = std::lround(radec.second * 100000);
            if (!nodes.empty())
                nodes.back()->Next = n.get();
            nodes.push_back(std::move(n));
        }
        return nodes.front().get();
    }
    kit::ScreenPoint project(double ra, double dec) const {
        BSCrec s;
        s.ar = std::lround(ra * 100000);
        s.de = std::lround(dec * 100000);
        return scene.worldToScreen(StarScenePoint(s, 0, kRadius), W, H);
    }
    int pick(TStars head, double x, double y) const {
        const SightLine sight{globe.CameraZ->absolutePosition(),
                              globe.SphereEarth->absolutePosition(),
                              globe.SphereEarth->scale().x / 2.0};
        const TStars s = PickStar(
            head, x, y, W, H, 0, kRadius,
            [this](const kit::Vec3& p) { return scene.worldToScreen(p, W, H); }, sight);
        return s ? s->Info.hd : 0;
    }
};

} // namespace

TEST_F(StarPickingScene, FirstStarInTheListWinsNotTheNearest) {
    const kit::ScreenPoint near = project(255, 0);
    ASSERT_LT(near.depth, 0);
    ASSERT_GT(near.x, 0);
    ASSERT_LT(near.x, W);
    // 1 degree off is about 9 pixels here: both within 24 of the click.
    const kit::ScreenPoint far = project(256, 1);
    ASSERT_LT(std::hypot(far.x - near.x, far.y - near.y), 24);
    EXPECT_EQ(pick(list({{1, {256, 1}}, {2, {255, 0}}}), near.x, near.y), 1);
    EXPECT_EQ(pick(list({{2, {255, 0}}, {1, {256, 1}}}), near.x, near.y), 2);
    // Nothing within 24 pixels: nothing picked.
    EXPECT_EQ(pick(list({{1, {240, 0}}, {2, {255, 10}}}), near.x, near.y), 0);
}

TEST_F(StarPickingScene, AStarBehindTheEarthGivesWayToTheNextInTheList) {
    // Near the Earth's limb: 260 is seen through the Earth, 258.2 just past it.
    const kit::ScreenPoint hidden = project(260, 0);
    const kit::ScreenPoint seen = project(258.2, 0);
    ASSERT_LT(hidden.depth, 0);
    ASSERT_LT(std::hypot(seen.x - hidden.x, seen.y - hidden.y), 24);
    const kit::ScreenPoint centre = project(270, 0);
    EXPECT_EQ(pick(list({{1, {260, 0}}, {2, {258.2, 0}}}), hidden.x, hidden.y), 2);
    EXPECT_EQ(pick(list({{1, {260, 0}}}), hidden.x, hidden.y), 0);
    EXPECT_EQ(pick(list({{1, {270, 0}}, {2, {270.5, 0.5}}}), centre.x, centre.y), 0);
}

TEST_F(StarPickingScene, AStarBehindTheCameraIsNotPickedWhereItsReflectionFalls) {
    // A star behind the camera projects where its reflection in front would:
    // 105, -3 (behind) lands on 252.5, -3 (ahead, beside the Earth).
    const kit::ScreenPoint behind = project(105, -3);
    const kit::ScreenPoint ahead = project(252.5, -3);
    ASSERT_GT(behind.depth, 0);
    ASSERT_LT(ahead.depth, 0);
    ASSERT_LT(std::hypot(behind.x - ahead.x, behind.y - ahead.y), 24);
    ASSERT_GT(behind.x, 0);
    ASSERT_LT(behind.x, W);
    ASSERT_GT(behind.y, 0);
    ASSERT_LT(behind.y, H);
    EXPECT_EQ(pick(list({{1, {105, -3}}}), behind.x, behind.y), 0);
    EXPECT_EQ(pick(list({{1, {105, -3}}, {2, {252.5, -3}}}), behind.x, behind.y), 2);
}
