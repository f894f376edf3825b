// The globe's scene graph, texture installation, lighting modes, the flight,
// and one rendered frame under Xvfb.

#include "globe/GlobeScene.h"
#include "globe/GlobeMath.h"
#include "kit/scene/OffscreenRender3D.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

namespace {
class GlobeSceneTest : public testing::Test {
protected:
    kit::Scene3D scene;
    GlobeScene g{scene};

    // The site, observer and second-marker marks off, so a rendered frame
    // shows the Earth's own pictures.
    void hideMarks() {
        for (kit::Object3D* m : {(kit::Object3D*)g.Ball, (kit::Object3D*)g.Ball2,
                                 (kit::Object3D*)g.Ball4, (kit::Object3D*)g.Ball5})
            m->setVisible(false);
    }
};
} // namespace

TEST_F(GlobeSceneTest, ObjectsCarryTheirNamesParentsAndSettings) {
    struct Row {
        const char* name;
        const char* parent;
        double scale, opacity;
        bool hitTest, depthWrite, visible;
    } rows[] = {
        {"SphereEarth", "root", 7, 1, false, true, true},
        {"Night", "SphereEarth", 1, 1, false, false, true},
        {"Ball", "SphereEarth", 0.01, 1, false, true, true},
        {"Ball2", "SphereEarth", 0.015, 0.5, true, false, true},
        {"Ball4", "SphereEarth", 0.07, 0.12, false, false, true},
        {"Paxton", "SphereEarth", 1.038, 1, false, false, false},
        {"CuspN", "OvalN", 1, 1, false, false, true},
        {"OvalS", "SphereEarth", 1, 0.3, false, false, true},
        {"CameraZ", "DummyX", 1, 1, false, true, true},
        {"Sun", "root", 10, 1, true, true, true},
        {"Uranus", "root", 1, 0.8, false, true, true},
        {"atmPluto", "Pluto", 1, 1, true, false, true},
        {"Rings", "Saturn", 3, 1, false, true, true},
        {"atmAries", "Aries", 1, 1, true, false, true},
        {"Starmap", "root", 500, 1, false, true, true},
        {"Aster", "root", 501, 1, false, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        kit::Object3D* o = scene.root()->find(r.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->parent()->name(), QString(r.parent));
        EXPECT_DOUBLE_EQ(o->scale().x, r.scale);
        EXPECT_DOUBLE_EQ(o->opacity(), r.opacity);
        EXPECT_EQ(o->hitTest(), r.hitTest);
        EXPECT_EQ(o->depthWrite(), r.depthWrite);
        EXPECT_EQ(o->isVisible(), r.visible);
    }
    EXPECT_EQ(scene.camera(), g.CameraZ);
    EXPECT_EQ(g.CameraZ->target(), g.SphereEarth);
    EXPECT_DOUBLE_EQ(g.CameraZ->position().z, -20);
    EXPECT_EQ(scene.light(), g.SunLight);
    EXPECT_DOUBLE_EQ(g.Rings->rotation().x, 26.7);
    EXPECT_TRUE(g.Starmap->twoSided());
    EXPECT_EQ(g.LightMaterialSourceEarth->ambient(), 0xFF303030u);
    EXPECT_EQ(g.ColorMaterialSource[9]->color(), 0xFF87CEEBu);
}

TEST_F(GlobeSceneTest, TexturesComeFromTheDataFolderAndABadFileKeepsThePicture) {
    const QString folder = kvl::test::dataFolder();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QImage mine(8, 4, QImage::Format_RGB32);
    mine.fill(Qt::red);
    ASSERT_TRUE(mine.save(folder + "/EarthMap_2048x1024.png", "PNG"));
    QFile bad(folder + "/TychoII_2048x1024.png");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const QImage starsBefore = g.TextureMaterialSourceStars->texture();

    g.LoadTextures(folder);
    EXPECT_EQ(g.LightMaterialSourceEarth->texture().size(), QSize(8, 4)); // the user's file wins
    EXPECT_EQ(g.TextureMaterialSourceStars->texture().cacheKey(), starsBefore.cacheKey());
    EXPECT_FALSE(g.Aster->isVisible());
    EXPECT_TRUE(g.SphereEarth->isVisible());

    EXPECT_FALSE(g.LoadCustomEarthTexture(folder + "/missing.png"));
    EXPECT_EQ(g.LightMaterialSourceEarth->texture().size(), QSize(8, 4));
}

// What the user put where a picture belongs but cannot be read is theirs: not
// a cut-off copy to install again, not replaced; it is named for the status
// line and the built-in picture stays.
TEST_F(GlobeSceneTest, APictureFileThatCannotBeReadIsKeptAndNamed) {
    const QString folder = kvl::test::dataFolder();
    for (kvl::test::OddFile kind : kvl::test::AllOddFiles()) {
        SCOPED_TRACE(kvl::test::OddFileName(kind));
        QDir(folder).removeRecursively();
        const QStringList odd = {folder + "/EarthMap_2048x1024.png",
                                 folder + "/TychoII_2048x1024.png", folder + "/ICON64x64.png"};
        QStringList before;
        for (const QString& p : odd) {
            ASSERT_TRUE(kvl::test::MakeOddFile(kind, p));
            before << kvl::test::OddFileIdentity(p);
        }
        const qint64 earth = g.LightMaterialSourceEarth->texture().cacheKey();
        const qint64 stars = g.TextureMaterialSourceStars->texture().cacheKey();

        EXPECT_EQ(g.LoadTextures(folder), odd);
        for (int i = 0; i < odd.size(); ++i)
            EXPECT_EQ(kvl::test::OddFileIdentity(odd[i]), before[i]);
        EXPECT_EQ(g.LightMaterialSourceEarth->texture().cacheKey(), earth);
        EXPECT_EQ(g.TextureMaterialSourceStars->texture().cacheKey(), stars);
        EXPECT_TRUE(g.SphereEarth->isVisible());
        // The others, missing, were installed as before.
        EXPECT_TRUE(QFileInfo(folder + "/EarthMapNight_2048x1024.png").isFile());
        EXPECT_FALSE(g.LoadCustomEarthTexture(odd[0]));
    }
}

TEST_F(GlobeSceneTest, NormalLightingAfterAllLitRestoresTheSphereTheToggleChose) {
    for (bool constellations : {true, false}) {
        SCOPED_TRACE(constellations);
        g.NormalLighting(constellations);
        g.LightAllBodies(constellations);
        EXPECT_FALSE(g.Night->isVisible());
        EXPECT_FALSE(g.Starmap->isVisible());
        EXPECT_FALSE(g.Aster->isVisible());
        EXPECT_EQ(g.LightMaterialSourceEarth->emissive(), 0xFFFFFFFFu);
        EXPECT_EQ(g.PlanetMaterials[7]->emissive(), g.PlanetMaterials[7]->diffuse());
        g.NormalLighting(constellations);
        EXPECT_TRUE(g.Night->isVisible());
        EXPECT_EQ(g.Aster->isVisible(), constellations);
        EXPECT_EQ(g.Starmap->isVisible(), !constellations);
        EXPECT_EQ(qAlpha(g.PlanetMaterials[0]->emissive()), 0);
    }
}

TEST_F(GlobeSceneTest, FlightEndsOverTheSiteAndShowsThePointerAgain) {
    kit::AnimationClock clock(kit::AnimationClock::Mode::Manual);
    kit::AnimationClock::SetDefault(&clock);
    kit::Scene3D s2;
    GlobeScene flight(s2); // animations made on the manual clock
    int finished = 0;
    flight.onFlightFinished = [&] { ++finished; };
    flight.StartFlight(70, 20, -12);
    EXPECT_FALSE(flight.Ball4->isVisible());
    clock.Advance(0.5);
    // Ease in and out: half way in time is half way in value.
    EXPECT_NEAR(flight.DummyX->rotation().x, 145, 1);
    clock.Advance(0.6);
    EXPECT_DOUBLE_EQ(flight.DummyX->rotation().x, 290);
    EXPECT_DOUBLE_EQ(flight.DummyY->rotation().y, 70);
    EXPECT_DOUBLE_EQ(flight.CameraZ->position().z, -12);
    EXPECT_TRUE(flight.Ball4->isVisible());
    EXPECT_EQ(finished, 1);
    double lat, lon;
    const kit::Vec3 p = flight.CameraZ->absolutePosition();
    XYZToLatLon(p.x, p.y, p.z, lat, lon);
    EXPECT_NEAR(lat, 70, 1e-9);
    EXPECT_NEAR(lon, 20, 1e-9);
    kit::AnimationClock::SetDefault(nullptr);
}

// All bodies self-lit (F11), marks hidden, the camera flown over a site: the
// site's map pixel is at the screen centre.
TEST_F(GlobeSceneTest, RenderedFrameShowsTheSitesMapPixelAtTheCentre) {
    KVL_REQUIRE_GUI();
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    QImage map(2048, 1024, QImage::Format_RGB32);
    map.fill(qRgb(20, 60, 20));
    const double lat = 69.65, lon = 18.96;
    QPainter p(&map);
    p.fillRect(QRectF((lon + 180) / 360 * 2048 - 20, (90 - lat) / 180 * 1024 - 20, 40, 40),
               QColor(250, 10, 200));
    p.end();
    g.LightMaterialSourceEarth->setTexture(map);
    g.LightAllBodies(false);
    hideMarks();
    const GlobeFlightTarget t = GlobeFlightTargets(lat, lon, -12);
    g.DummyX->setRotationX(t.rotationX);
    g.DummyY->setRotationY(t.rotationY);
    g.CameraZ->setPosition({0, 0, t.cameraZ});
    const QImage img = gl.render(scene, 400, 649);
    ASSERT_FALSE(img.isNull());
    const QRgb c = img.pixel(200, 324);
    EXPECT_NEAR(qRed(c), 250, 12);
    EXPECT_NEAR(qGreen(c), 10, 12);
    EXPECT_NEAR(qBlue(c), 200, 12);
    // Away from the mark: the map's ground colour, fully lit.
    const QRgb ground = img.pixel(200, 250);
    EXPECT_NEAR(qGreen(ground), 60, 12);
}

// The Sun over longitude 0 with the form's own materials: noon is lit without
// the city lights, midnight is dark under them, and the light fades across
// the terminator rather than stepping.
TEST_F(GlobeSceneTest, DaySideLitNightSideDarkWithLightsAndASoftTerminator) {
    KVL_REQUIRE_GUI();
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    QImage day(64, 32, QImage::Format_RGB32);
    day.fill(qRgb(40, 120, 200));
    QImage lights(64, 32, QImage::Format_RGB32);
    lights.fill(qRgb(255, 255, 255));
    g.LightMaterialSourceEarth->setTexture(day);
    g.LightMaterialSourceCities->setTexture(lights);
    hideMarks();
    g.Moon->setVisible(false);
    g.Starmap->setVisible(false);
    g.Sun->setPosition({-300, 0, 0});
    g.SunLight->setPosition({-300, 0, 0});
    const int W = 400, H = 649;
    const auto over = [&](double lon) {
        const GlobeFlightTarget t = GlobeFlightTargets(0, lon, -12);
        g.DummyX->setRotationX(t.rotationX);
        g.DummyY->setRotationY(t.rotationY);
        g.CameraZ->setPosition({0, 0, t.cameraZ});
        return gl.render(scene, W, H);
    };
    const QRgb noon = over(0).pixel(W / 2, H / 2);
    EXPECT_NEAR(qRed(noon), 40, 8);
    EXPECT_NEAR(qBlue(noon), 200, 8);
    const QRgb midnight = over(180).pixel(W / 2, H / 2);
    EXPECT_GT(qRed(midnight), 200); // the lights' yellow
    EXPECT_LT(qBlue(midnight), 80); // over the ground's ambient light only

    // Along the equator seen from over the terminator (90 E): the day map's
    // blue falls off smoothly towards the night side.
    const QImage img = over(90);
    std::vector<int> blue;
    for (double lon = 50; lon <= 90; lon += 10) {
        double x, y, z;
        LatLonToXYZ(0, lon, 3.5, x, y, z);
        const kit::ScreenPoint s = scene.worldToScreen({x, y, z}, W, H);
        blue.push_back(qBlue(img.pixel(int(s.x), int(s.y))));
    }
    for (size_t i = 1; i < blue.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(blue[i], blue[i - 1]);
        EXPECT_LT(blue[i - 1] - blue[i], 80); // no step of the whole range at once
    }
    EXPECT_GT(blue.front(), 120);
}

// Once the frame is drawn the renderer holds the pictures: no built-in map is
// also kept decoded, the constellation map (hidden) was never decoded, and
// each still gives its built-in pixels when asked for.
TEST_F(GlobeSceneTest, DrawnPicturesAreNotKeptDecodedAndStillGiveTheirPixels) {
    KVL_REQUIRE_GUI();
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    const QImage frame = gl.render(scene, 400, 649);
    ASSERT_FALSE(frame.isNull());
    for (const auto& m : scene.materials()) {
        SCOPED_TRACE(m->name().toStdString());
        EXPECT_FALSE(m->textureDecoded());
    }
    const struct {
        kit::Material3D* material;
        const char* resource;
    } maps[] = {{g.LightMaterialSourceEarth, ":/EARTHMAP_2048X1024"},
                {g.LightMaterialSourceCities, ":/EARTHMAPNIGHT_2048X1024"},
                {g.TextureMaterialSourceStars, ":/TYCHOII_2048X1024"},
                {g.TextureMaterialSourceAster, ":/ASTERISM_2048X1024"},
                {g.LightMaterialSourceMoon, ":/MOON"}};
    for (const auto& m : maps) {
        SCOPED_TRACE(m.resource);
        const QImage want(m.resource);
        ASSERT_FALSE(want.isNull());
        EXPECT_TRUE(m.material->texture() == want);
    }
    // Drawn again from the renderer's own copies: the same frame.
    g.Ball2->setVisible(false);
    g.Ball2->setVisible(true);
    EXPECT_TRUE(gl.render(scene, 400, 649) == frame);
}
