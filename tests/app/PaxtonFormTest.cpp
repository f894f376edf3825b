// The energy-flux overlay on the window's globe: the box, the refresh that
// starts a run, the hand-over of its picture and the fade-in.

#include "globe/GlobeMath.h"
#include "kit/scene/OffscreenRender3D.h"
#include "kit/thread/WorkerRegistry.h"
#include "spaceweather/PaxtonOverlay.h"
#include "tests/app/FormFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

class PaxtonForm : public AnimatedFormTest {
protected:
    void SetUp() override {
        AnimatedFormTest::SetUp();
        if (IsSkipped())
            return;
        make();
        activate();
        tick();
        ASSERT_EQ(AppState, 1);
    }
    kit::Sphere3D& sphere() { return *form->Globe->Paxton; }
    kit::Material3D& texture() { return *form->Globe->TextureMaterialSourcePaxton; }
    kit::FloatAnimation& fade() { return *form->FloatAnimationPaxton; }

    // A scene refresh, then the wait for its overlay (true when one arrived).
    bool refreshAndWait() {
        const auto revision = texture().textureRevision();
        RefreshCounter = 15;
        tick();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (texture().textureRevision() != revision &&
                kvl::WorkerRegistry::instance().runningWorkers() == 0)
                return true;
        }
        return false;
    }
};

} // namespace

// The picture on the sphere is the overlay of the moment, pixel for pixel
// (colours of transparent and translucent pixels included), and the first one
// fades in.
TEST_F(PaxtonForm, TickingTheBoxShowsTheOverlayAtTheNextRefresh) {
    EXPECT_FALSE(sphere().isVisible());
    PaxtonFadedIn = true;
    form->ShowPaxton->SetChecked(true);
    EXPECT_FALSE(PaxtonFadedIn);
    EXPECT_FALSE(sphere().isVisible()); // nothing before the refresh

    ASSERT_TRUE(refreshAndWait());
    EXPECT_TRUE(sphere().isVisible());
    EXPECT_TRUE(PaxtonFadedIn);
    EXPECT_TRUE(fade().Running());
    EXPECT_EQ(sphere().opacity(), 0);
    animations.Advance(0.6);
    EXPECT_EQ(sphere().opacity(), 1);
    EXPECT_FALSE(fade().Enabled());

    const kvl::TPaxtonImage expected =
        kvl::MakePaxtonImage({SunDec, SunRA, SiderealTime, CurrentKp, CurrentMagPoles()});
    const QImage got = texture().texture().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(got.size(), QSize(360, 180));
    int drawn = 0, different = 0;
    for (int row = 0; row < 180; ++row) {
        for (int c = 0; c < 360; ++c) {
            drawn += expected.at(c, row) != 0;
            different += got.pixel(c, row) != expected.at(c, row);
        }
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(different, 0);
}

// Later overlays only swap the picture; the flag set again by ticking the box
// makes the next one fade in once more.
TEST_F(PaxtonForm, OnlyTheFlaggedOverlayFadesIn) {
    form->ShowPaxton->SetChecked(true);
    ASSERT_TRUE(refreshAndWait());
    animations.Advance(0.6);
    const struct {
        const char* name;
        bool retick;
        bool fades;
    } cases[] = {{"next refresh", false, false},
                 {"box ticked again", true, true},
                 {"and the one after", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.retick) {
            form->ShowPaxton->SetChecked(false);
            EXPECT_TRUE(PaxtonFadedIn); // unticking leaves the flag
            form->ShowPaxton->SetChecked(true);
        }
        ASSERT_TRUE(refreshAndWait());
        EXPECT_TRUE(sphere().isVisible());
        EXPECT_EQ(fade().Running(), c.fades);
        EXPECT_TRUE(PaxtonFadedIn);
        animations.Advance(0.6);
        EXPECT_EQ(sphere().opacity(), 1);
    }
}

TEST_F(PaxtonForm, UntickedBoxHidesTheSphereAtTheRefresh) {
    form->ShowPaxton->SetChecked(true);
    ASSERT_TRUE(refreshAndWait());
    form->ShowPaxton->SetChecked(false);
    EXPECT_TRUE(sphere().isVisible());
    RefreshCounter = 15;
    tick();
    EXPECT_FALSE(sphere().isVisible());
}

// A run still working when the window goes drops its picture.
TEST_F(PaxtonForm, RunOutlivingTheWindowHandsOverNothing) {
    form->ShowPaxton->SetChecked(true);
    form->ShootPaxton();
    form.reset();
    QElapsedTimer t;
    t.start();
    while (kvl::WorkerRegistry::instance().runningWorkers() > 0 && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(kvl::WorkerRegistry::instance().runningWorkers(), 0);
}

// The picture lies on the sphere as the Earth map lies on the Earth: a block
// drawn at 60..70 N, 20..30 E shows over that place and not beside it.
TEST_F(PaxtonForm, PictureLiesOnItsOwnLongitudesAndLatitudes) {
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    kvl::GlobeScene& g = *form->Globe;
    QImage grey(256, 128, QImage::Format_RGB32);
    grey.fill(qRgb(90, 90, 90));
    g.LightMaterialSourceEarth->setTexture(grey);
    form->LightAllBodies();
    for (kit::Object3D* o : std::initializer_list<kit::Object3D*>{
             g.Ball, g.Ball2, g.Ball3, g.Ball4, g.Ball5, g.MNP, g.MSP, g.OvalN, g.OvalS, g.Night})
        o->setVisible(false);

    kvl::TPaxtonImage block;
    block.Pixels.assign(360 * 180, 0);
    for (int row = 20; row <= 30; ++row) // 70..60 N
        for (int c = 200; c <= 210; ++c) // 20..30 E
            block.Pixels[size_t(row * 360 + c)] = 0xFFFF0000;
    form->PaxtonOverlay->SyncBody(block);
    animations.Advance(0.6);
    ASSERT_TRUE(sphere().isVisible());
    // Aimed after the fade: the same clock ends the start-up flight home.
    const kvl::GlobeFlightTarget t = kvl::GlobeFlightTargets(65, 25, -14);
    g.DummyX->setRotationX(t.rotationX);
    g.DummyY->setRotationY(t.rotationY);
    g.CameraZ->setPosition({0, 0, t.cameraZ});

    kit::Scene3D& scene = form->Viewport3D1->scene();
    const int W = 400, H = 600;
    const QImage img = gl.render(scene, W, H);
    ASSERT_FALSE(img.isNull());
    const struct {
        double lat, lon;
        bool red;
    } cases[] = {{65, 25, true},  {62, 22, true},  {68, 28, true}, {65, 40, false},
                 {65, 10, false}, {52, 25, false}, {78, 25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon);
        double x, y, z;
        kvl::LatLonToXYZ(c.lat, c.lon, 7 * 0.519, x, y, z);
        const kit::ScreenPoint p = scene.worldToScreen({x, y, z}, W, H);
        const QRgb px = img.pixel(int(p.x), int(p.y));
        if (c.red) {
            EXPECT_GT(qRed(px), 200);
            EXPECT_LT(qGreen(px), 40);
        } else {
            EXPECT_NEAR(qRed(px), 90, 8);
            EXPECT_NEAR(qGreen(px), 90, 8);
        }
    }
}
