// The OpenGL renderer, read back from small offscreen frames under Xvfb.

#include "kit/scene/Camera3D.h"
#include "kit/scene/Light3D.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/OffscreenRender3D.h"
#include "kit/scene/RenderContext3D.h"
#include "kit/scene/Scene3D.h"
#include "kit/scene/Sphere3D.h"
#include "tests/support/TestEnv.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

constexpr int W = 160, H = 120;

Vec3 geo(double lat, double lon, double r) {
    const double la = lat * M_PI / 180, lo = lon * M_PI / 180;
    return {-r * std::cos(la) * std::cos(lo), -r * std::sin(la), -r * std::cos(la) * std::sin(lo)};
}

// A sphere of radius 3.5 at the origin and an eye 20 units out, as on the globe.
class RenderScene : public testing::Test {
protected:
    void SetUp() override {
        KVL_REQUIRE_GUI();
        gl = std::make_unique<OffscreenRender3D>();
        if (!gl->isValid())
            GTEST_SKIP() << "no OpenGL 3.3 core context";
        cam = scene.root()->create<Camera3D>("eye");
        cam->setPosition({0, 0, -20});
        earth = scene.root()->create<Sphere3D>("earth", 48, 36);
        earth->setScale(7);
        cam->setTarget(earth);
        scene.setCamera(cam);
    }
    Material3D* material(Material3D::Kind k, QRgb c = 0xFFFFFFFF) {
        auto* m = scene.createMaterial(int(k), "m");
        m->setColor(c);
        return m;
    }
    QRgb at(const QImage& img, double x, double y) const {
        return img.pixel(int(std::lround(x)), int(std::lround(y)));
    }
    QRgb atScene(const QImage& img, const Vec3& p) const {
        const ScreenPoint s = scene.worldToScreen(p, W, H);
        return at(img, s.x, s.y);
    }
    static int brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

    Scene3D scene;
    std::unique_ptr<OffscreenRender3D> gl;
    Camera3D* cam = nullptr;
    Sphere3D* earth = nullptr;
};

} // namespace

TEST_F(RenderScene, BackgroundAndAFlatColouredSphereSeenFromOutside) {
    earth->setMaterial(material(Material3D::Kind::Color, 0xFF00FF00));
    const QImage img = gl->render(scene, W, H);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(at(img, W / 2, H / 2), qRgb(0, 255, 0));
    EXPECT_EQ(at(img, 2, 2), qRgb(0, 0, 0));
}

// A picture with one marked pixel block over a city must show that mark at the
// screen centre when the eye is over the city: the texture rule and the upload
// orientation together.
TEST_F(RenderScene, EquirectangularMapPixelLandsUnderItsLatitudeAndLongitude) {
    struct City {
        const char* name;
        double lat, lon;
    } cities[] = {{"Tromso", 69.65, 18.96},
                  {"Sydney", -33.87, 151.21},
                  {"Reykjavik", 64.15, -21.94},
                  {"Quito", -0.18, -78.47}};
    QImage map(2048, 1024, QImage::Format_RGB32);
    map.fill(qRgb(0, 0, 80));
    QPainter p(&map);
    for (const auto& c : cities)
        p.fillRect(QRectF((c.lon + 180) / 360 * 2048 - 24, (90 - c.lat) / 180 * 1024 - 24, 48, 48),
                   QColor(255, 0, 0));
    p.end();
    auto* m = material(Material3D::Kind::Texture);
    ASSERT_TRUE(m->setTexture(map));
    earth->setMaterial(m);
    cam->setPosition({0, 0, -8});
    for (const auto& c : cities) {
        SCOPED_TRACE(c.name);
        cam->setPosition(geo(c.lat, c.lon, 8));
        const QImage img = gl->render(scene, W, H);
        EXPECT_EQ(at(img, W / 2, H / 2), qRgb(255, 0, 0));
        // Fifteen degrees east and south are plain map.
        EXPECT_EQ(atScene(img, geo(c.lat - 15, c.lon + 15, 3.5)), qRgb(0, 0, 80));
    }
}

TEST_F(RenderScene, PointLightMakesADayAndANightSideAndDarkSideLayerShowsOnlyAtNight) {
    auto* day = material(Material3D::Kind::Light);
    day->setDiffuse(0xFFFFFFFF);
    day->setAmbient(0xFF101010);
    earth->setMaterial(day);
    auto* light = scene.root()->create<Light3D>("sun");
    light->setPosition({-300, 0, 0}); // over longitude 0
    scene.setLight(light);
    cam->setPosition(geo(0, 60, 20)); // the terminator at 90 E a third of the way to the limb

    auto* night = earth->create<Sphere3D>("night", 48, 36);
    QImage lights(64, 32, QImage::Format_RGB32);
    lights.fill(qRgb(200, 200, 0));
    auto* nm = material(Material3D::Kind::Light);
    nm->setTexture(lights);
    nm->setDarkSideOnly(true);
    night->setMaterial(nm);
    night->setDepthWrite(false);

    QImage img = gl->render(scene, W, H);
    const QRgb dayPx = atScene(img, geo(0, 20, 3.5));
    const QRgb nightPx = atScene(img, geo(0, 110, 3.5));
    EXPECT_GT(brightness(dayPx), 600);
    EXPECT_GT(qRed(nightPx), 150); // the lights, over a dark ground
    EXPECT_LT(qBlue(nightPx), 40);
    EXPECT_NEAR(qBlue(dayPx), qRed(dayPx), 2); // no lights by day

    // Without the layer the night side is only the ambient light.
    night->setVisible(false);
    img = gl->render(scene, W, H);
    EXPECT_LT(brightness(atScene(img, geo(0, 110, 3.5))), 60);
    // The terminator is soft: halfway between noon and dusk is half lit.
    const int mid = brightness(atScene(img, geo(0, 60, 3.5)));
    EXPECT_GT(mid, 250);
    EXPECT_LT(mid, 500);
}

TEST_F(RenderScene, TranslucentObjectBlendsOverOpaqueAndRenderEventLinesAreDrawn) {
    earth->setMaterial(material(Material3D::Kind::Color, 0xFF0000FF));
    auto* veil = scene.root()->create<Sphere3D>("veil");
    veil->setScale(8);
    veil->setOpacity(0.5);
    veil->setDepthWrite(false);
    veil->setMaterial(material(Material3D::Kind::Color, 0xFFFF0000));
    earth->onRender = [](Object3D*, RenderContext3D& c) {
        c.beginScene();
        // From the centre to the near surface point and out, in the Earth's frame.
        c.drawLine({-0.6, -0.3, -0.6}, {0.6, -0.3, -0.6}, 1, 0xFFFFFF00);
        c.endScene();
    };
    const QImage img = gl->render(scene, W, H);
    const QRgb c = at(img, W / 2, H / 2);
    EXPECT_NEAR(qRed(c), 128, 3);
    EXPECT_NEAR(qBlue(c), 127, 3);
    const QRgb line = atScene(img, Vec3{0, -2.1, -4.2});
    EXPECT_GT(qGreen(line), 100); // yellow under the half-red veil
}

TEST_F(RenderScene, CodeFilledMeshIsDrawnFromBothSides) {
    earth->setVisible(false);
    auto* mesh = scene.root()->create<Mesh3D>("oval");
    mesh->setMaterial(material(Material3D::Kind::Color, 0xFF00FF00));
    mesh->beginUpdate();
    mesh->setVertexCount(3);
    mesh->setIndexCount(3);
    const Vec3 v[3] = {{-3, -3, 0}, {3, -3, 0}, {0, 3, 0}};
    for (int i = 0; i < 3; ++i) {
        mesh->setVertex(i, v[i]);
        mesh->setIndex(i, std::uint32_t(i));
    }
    mesh->endUpdate();
    EXPECT_EQ(at(gl->render(scene, W, H), W / 2, H / 2), qRgb(0, 255, 0));
    cam->setPosition({0, 0, 20});
    EXPECT_EQ(at(gl->render(scene, W, H), W / 2, H / 2), qRgb(0, 255, 0));
    // A new fill is uploaded: the triangle moved off the centre.
    mesh->beginUpdate();
    for (int i = 0; i < 3; ++i)
        mesh->setVertex(i, v[i] + Vec3{7, 0, 0});
    mesh->endUpdate();
    EXPECT_EQ(at(gl->render(scene, W, H), W / 2, H / 2), qRgb(0, 0, 0));
}

// Triangles of their own colours draw as the same triangles as plain meshes
// of those colours would: in tree order among the see-through objects, so
// over a veil drawn before them and under one drawn after.
TEST_F(RenderScene, ColouredTrianglesDrawInTreeOrderAsPlainMeshesWould) {
    earth->setMaterial(material(Material3D::Kind::Color, 0xFF0000FF));
    const auto veil = [&](const char* name, QRgb colour, double z) {
        auto* m = scene.root()->create<Mesh3D>(name);
        m->setMaterial(material(Material3D::Kind::Color, colour));
        m->setOpacity(0.5);
        m->setDepthWrite(false);
        m->beginUpdate();
        m->setVertexCount(3);
        m->setIndexCount(3);
        const Vec3 v[3] = {{-2, -2, z}, {2, -2, z}, {0, 2, z}};
        for (int i = 0; i < 3; ++i) {
            m->setVertex(i, v[i]);
            m->setIndex(i, std::uint32_t(i));
        }
        m->endUpdate();
        return m;
    };
    veil("under", 0xFFFF0000, -5);
    // Its triangle in green at half opacity, once as coloured triangles and
    // once as a plain mesh in the same place of the tree.
    Mesh3D* mark = veil("mark", 0xFF00FF00, -5.5);
    mark->setDepthWrite(true); // as the marks write it
    veil("over", 0xFFFFFFFF, -6)->setOpacity(0.25);
    const QImage plain = gl->render(scene, W, H);
    const std::vector<Vec3> corners = mark->vertices();
    mark->setOpacity(1);
    mark->setColouredTriangles(corners, std::vector<QRgb>(3, qRgba(0, 255, 0, 128)));
    const QImage coloured = gl->render(scene, W, H);
    const QRgb a = at(plain, W / 2, H / 2), b = at(coloured, W / 2, H / 2);
    EXPECT_NEAR(qRed(a), qRed(b), 2);
    EXPECT_NEAR(qGreen(a), qGreen(b), 2);
    EXPECT_NEAR(qBlue(a), qBlue(b), 2);
    EXPECT_GT(qGreen(b), 80); // the green shows through the white veil over it
    // Emptied, it is a plain mesh again and draws nothing.
    mark->setColouredTriangles({}, {});
    EXPECT_NE(at(gl->render(scene, W, H), W / 2, H / 2), b);
}

// A picture past the driver's largest texture still shows, shrunk, rather
// than leaving the sphere black.
TEST_F(RenderScene, PictureWiderThanTheLargestTextureStillShows) {
    QImage wide(65536 + 64, 4, QImage::Format_RGB32); // past any driver's limit
    wide.fill(qRgb(250, 40, 10));
    auto* m = material(Material3D::Kind::Texture);
    m->setTexture(wide);
    earth->setMaterial(m);
    const QRgb c = at(gl->render(scene, W, H), W / 2, H / 2);
    EXPECT_NEAR(qRed(c), 250, 6);
    EXPECT_NEAR(qGreen(c), 40, 6);
}

// A view redrawn at every move of a drag renders into the picture it keeps:
// the same pixels are written again, top row first and in the right colours,
// but a copy someone else still holds (a snapshot) keeps the earlier frame.
TEST_F(RenderScene, RenderingIntoAKeptPictureReusesItsPixelsAndSparesOtherHolders) {
    // Red above the sphere, blue below: a picture turned upside down or with
    // red and blue swapped shows the wrong colour at both places.
    scene.setBackground(0xFF000000);
    auto* top = scene.root()->create<Sphere3D>("top", 16, 12);
    top->setPosition({0, 2.5, 0});
    top->setMaterial(material(Material3D::Kind::Color, 0xFFFF0000));
    auto* bottom = scene.root()->create<Sphere3D>("bottom", 16, 12);
    bottom->setPosition({0, -2.5, 0});
    bottom->setMaterial(material(Material3D::Kind::Color, 0xFF0000FF));
    earth->setVisible(false);

    QImage frame;
    ASSERT_TRUE(gl->renderInto(scene, W, H, frame));
    EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    EXPECT_EQ(atScene(frame, {0, 2.5, 0}), qRgb(255, 0, 0));
    EXPECT_EQ(atScene(frame, {0, -2.5, 0}), qRgb(0, 0, 255));
    EXPECT_EQ(at(frame, 2, 2), qRgb(0, 0, 0));

    const uchar* pixels = frame.constBits();
    scene.setBackground(0xFF00FF00);
    ASSERT_TRUE(gl->renderInto(scene, W, H, frame));
    EXPECT_EQ(frame.constBits(), pixels);
    EXPECT_EQ(at(frame, 2, 2), qRgb(0, 255, 0));

    const QImage held = frame;
    scene.setBackground(0xFFFFFFFF);
    ASSERT_TRUE(gl->renderInto(scene, W, H, frame));
    EXPECT_EQ(at(held, 2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(at(frame, 2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(atScene(frame, {0, 2.5, 0}), qRgb(255, 0, 0));
}

// What the renderer leaves out must not show: the star sphere behind a globe
// that fills the view still shows at a corner past the limb, and a body
// nearer than the globe is drawn over it.
TEST_F(RenderScene, GlobeFillingTheViewStillShowsWhatIsNearerAndTheSkyPastItsLimb) {
    earth->setMaterial(material(Material3D::Kind::Color, 0xFF0000FF));
    auto* sky = scene.root()->create<Sphere3D>("sky", 48, 36);
    sky->setScale(500);
    sky->setTwoSided(true);
    sky->setMaterial(material(Material3D::Kind::Color, 0xFFFF0000));
    auto* moon = scene.root()->create<Sphere3D>("moon", 16, 12);
    moon->setPosition({0, 0, -4.5});
    moon->setScale(0.3);
    moon->setMaterial(material(Material3D::Kind::Color, 0xFF00FF00));

    cam->setPosition({0, 0, -4.8});
    QImage img = gl->render(scene, W, H);
    EXPECT_EQ(at(img, 1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(at(img, W / 2, H / 2), qRgb(0, 255, 0));
    // Just far enough out for the corners to pass the limb.
    cam->setPosition({0, 0, -5.6});
    img = gl->render(scene, W, H);
    EXPECT_EQ(at(img, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(img, W / 2, 0), qRgb(0, 0, 255));
}

// The dark-side layer drawn from only the triangles near and past the
// terminator gives the frame it gives drawn whole (a layer seen from both
// sides is always drawn whole).
TEST_F(RenderScene, DarkSideLayerDrawnInPartGivesTheSameFrame) {
    auto* day = material(Material3D::Kind::Light);
    day->setDiffuse(0xFFFFFFFF);
    day->setAmbient(0xFF202020);
    earth->setMaterial(day);
    auto* light = scene.root()->create<Light3D>("sun");
    light->setPosition({-300, 40, 0});
    scene.setLight(light);
    auto* night = earth->create<Sphere3D>("night", 48, 36);
    QImage lights(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < lights.height(); ++y)
        for (int x = 0; x < lights.width(); ++x)
            lights.setPixel(x, y, qRgb(40 + 3 * x, 200 - 5 * y, 60));
    auto* nm = material(Material3D::Kind::Light);
    nm->setTexture(lights);
    nm->setDarkSideOnly(true);
    nm->setDiffuse(0xFFFFFF00);
    night->setMaterial(nm);
    night->setDepthWrite(false);
    for (const double lon : {60.0, 100.0, 200.0}) {
        SCOPED_TRACE(lon);
        cam->setPosition(geo(10, lon, 12));
        night->setTwoSided(false);
        const QImage part = gl->render(scene, W, H);
        night->setTwoSided(true);
        const QImage whole = gl->render(scene, W, H);
        EXPECT_EQ(part, whole);
    }
}

// A picture that is see-through in places is blended even on a sphere that
// writes depth, showing what was drawn before it; one solid throughout is
// drawn as it is.
TEST_F(RenderScene, PictureWithSeeThroughTexelsBelowSolidRowsIsStillBlended) {
    scene.setBackground(0xFFFF0000);
    QImage picture(64, 32, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 255, 255));
    for (int y = 8; y < 32; ++y) // south of 45 N
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    auto* m = material(Material3D::Kind::Texture);
    m->setTexture(picture);
    earth->setMaterial(m);
    cam->setPosition(geo(0, 0, 20));
    QImage img = gl->render(scene, W, H);
    EXPECT_EQ(atScene(img, geo(-20, 0, 3.5)), qRgb(255, 0, 0));
    EXPECT_EQ(atScene(img, geo(62, 0, 3.5)), qRgb(0, 0, 255));

    picture.fill(qRgba(0, 255, 0, 255));
    m->setTexture(picture);
    img = gl->render(scene, W, H);
    EXPECT_EQ(atScene(img, geo(-20, 0, 3.5)), qRgb(0, 255, 0));
}
