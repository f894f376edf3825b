// The globe in the main window with its real 3D view: mouse routing through
// the painted controls, the flight to the site, zoom bounds, lighting keys,
// the user's Earth picture and a rendered frame.

#include "globe/GlobeMath.h"
#include "kit/2D/AnimationClock.h"
#include "kit/2D/RectangleNode.h"
#include "kit/scene/Camera3D.h"
#include "tests/globe/GlobeFormFixture.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {

TEST_F(GlobeForm, DragMovesTheObserverAndTheHomeFlightRestoresTheSite) {
    TForm1& f = *form;
    setSite("Tromso", 70, 20, -12);
    f.GoHome1(nullptr);
    animations.Advance(1.1);
    EXPECT_DOUBLE_EQ(g().DummyX->rotation().x, 290);
    EXPECT_DOUBLE_EQ(g().DummyY->rotation().y, 70);
    EXPECT_DOUBLE_EQ(z(), -12);
    EXPECT_TRUE(g().Ball4->isVisible());
    EXPECT_EQ(f.Text2->Text(), "Tromso");

    // A drag on the open globe reaches the view's handlers through the layer.
    drag(open(), open() + QPointF(30, 40));
    EXPECT_NE(Observer.latitude, 70);
    EXPECT_NE(Observer.Longitude, 20);
    EXPECT_NE(f.Text2->Text(), "Tromso");
    EXPECT_EQ(f.RecText1->Text(), f.Text2->Text());
    // The observer is what the camera now looks down on.
    const kit::Vec3 p = g().CameraZ->absolutePosition();
    double lat, lon;
    kvl::XYZToLatLon(p.x, p.y, p.z, lat, lon);
    EXPECT_NEAR(Observer.latitude, lat, 1e-9);
    EXPECT_NEAR(Observer.Longitude, lon, 1e-9);

    f.GoHome1(nullptr);
    EXPECT_EQ(Observer.latitude, 70);
    EXPECT_EQ(Observer.Longitude, 20);
    EXPECT_EQ(f.Text2->Text(), "Tromso");
    EXPECT_FALSE(g().Ball4->isVisible()); // hidden for the flight
    animations.Advance(1.1);
    EXPECT_DOUBLE_EQ(g().DummyX->rotation().x, 290);
    EXPECT_DOUBLE_EQ(g().DummyY->rotation().y, 70);
}

TEST_F(GlobeForm, ChoosingASiteAfterADragFliesBackToIt) {
    TForm1& f = *form;
    ASSERT_GE(StationCount(), 4);
    drag(open(), open() + QPointF(-50, 10));
    const TStation site = StationAt(4);
    f.ComboBoxSite->SetItemIndex(0);
    f.ComboBoxSite->SetItemIndex(3);
    EXPECT_DOUBLE_EQ(Observer.latitude, site->latitude);
    EXPECT_DOUBLE_EQ(Observer.Longitude, site->Longitude);
    animations.Advance(1.1);
    const kit::Vec3 p = g().CameraZ->absolutePosition();
    double lat, lon;
    kvl::XYZToLatLon(p.x, p.y, p.z, lat, lon);
    EXPECT_NEAR(lat, site->latitude, 1e-9);
    EXPECT_NEAR(lon, site->Longitude, 1e-9);
}

TEST_F(GlobeForm, FlightLeavesTheSchedulerAsItFoundItAndNeverEntersTheEarth) {
    struct Case {
        bool timerRunning;
        double viewAltitude, expectedZ;
    } cases[] = {
        {true, -30, -30},
        {false, -7, -7},
        // A site without a saved distance keeps the present one.
        {true, 0, -20},
        {false, -100, -20},
        {false, std::nan(""), -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewAltitude);
        form->SetCameraDistance(-20);
        if (c.timerRunning)
            form->Timer1->start();
        else
            form->Timer1->stop();
        setSite("Site", 45, -10, c.viewAltitude);
        form->GotoButtonClick(nullptr);
        EXPECT_EQ(form->Timer1->isActive(), c.timerRunning);
        animations.Advance(1.1);
        EXPECT_DOUBLE_EQ(z(), c.expectedZ);
    }
    form->Timer1->stop();
}

TEST_F(GlobeForm, ZoomBoundsAndThePinchStepThroughTheWindow) {
    TForm1& f = *form;
    f.SetCameraDistance(-5.5);
    ZoomStep = 1;
    wheel(open(), 120); // -4.5 would be inside the bound
    EXPECT_DOUBLE_EQ(z(), -5.5);
    wheel(open(), -120);
    EXPECT_DOUBLE_EQ(z(), -6.5);
    f.SetCameraDistance(-5.5);
    // The Moon stands in its real direction, here right under the pinch point:
    // a pinch over it would not zoom.
    g().Moon->setVisible(false);
    ASSERT_EQ(f.Viewport3D1->objectAt(open().x(), open().y()), nullptr);

    kit::Gesture3D g;
    g.kind = kit::Gesture3D::Kind::Zoom;
    g.x = open().x();
    g.y = open().y();
    g.distance = 100;
    g.begin = true;
    f.Viewport3D1->gesture(g);
    EXPECT_TRUE(UserInteracting);
    g.begin = false;
    g.distance = 120;
    f.Viewport3D1->gesture(g);
    EXPECT_NEAR(z(), -5.5 + 5.5 / 5 / 10, 1e-12);

    // A pinch far out sets a large step; the zoom-out button then takes it.
    f.SetCameraDistance(-50);
    g.distance = 110;
    f.Viewport3D1->gesture(g);
    EXPECT_DOUBLE_EQ(ZoomStep, 10);
    const double before = z();
    f.Image4Click(nullptr);
    EXPECT_DOUBLE_EQ(z(), before - 10);
    EXPECT_FALSE(UserInteracting);

    // A pinch over a painted control leaves the camera alone.
    g.x = f.Image3->LocalToAbsolute(f.Image3->LocalRect().center()).x();
    g.y = f.Image3->LocalToAbsolute(f.Image3->LocalRect().center()).y();
    g.distance = 300;
    f.Viewport3D1->gesture(g);
    EXPECT_DOUBLE_EQ(z(), before - 10);
}

TEST_F(GlobeForm, APressOnAButtonGoesToTheButtonNotToTheGlobe) {
    TForm1& f = *form;
    f.SetCameraDistance(-20);
    ZoomStep = 1;
    const QPointF button = f.Image3->LocalToAbsolute(f.Image3->LocalRect().center());
    const double rx = g().DummyX->rotation().x;
    drag(button, button + QPointF(0, 60));
    EXPECT_DOUBLE_EQ(g().DummyX->rotation().x, rx); // no turn of the globe
    mouse(QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(z(), -19);
    // A click without movement on the open globe picks at the press point.
    QList<QPointF> shots;
    const auto shoot = f.GlobeInput->shootWithLaser;
    f.GlobeInput->shootWithLaser = [&](double x, double y) {
        shots << QPointF(x, y);
        shoot(x, y);
    };
    mouse(QEvent::MouseButtonPress, open(), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, open(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shots, QList<QPointF>{open()});
}

TEST_F(GlobeForm, ObserverMarkBrightensUnderThePointer) {
    TForm1& f = *form;
    setSite("Mark", 10, 30, -12);
    f.GotoButtonClick(nullptr);
    animations.Advance(1.1);
    double x, y, zz;
    f.LatLonToXYZ(10, 30, ObserverMarkRadius, x, y, zz);
    g().Ball2->setPosition({x, y, zz});
    const kit::ScreenPoint s = f.Viewport3D1->worldToScreen(g().Ball2->absolutePosition());
    ASSERT_TRUE(f.Viewport3D1->objectAt(s.x, s.y) == g().Ball2);
    mouse(QEvent::MouseMove, {s.x, s.y}, Qt::NoButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(g().Ball2->opacity(), 0.8);
    mouse(QEvent::MouseMove, open() + QPointF(-120, -250), Qt::NoButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(g().Ball2->opacity(), 0.4);
    EXPECT_TRUE(g().Ball2->onClick && g().Ball2->onDoubleClick);
}

TEST_F(GlobeForm, F12AfterF11ShowsTheSphereTheToggleChose) {
    TForm1& f = *form;
    for (TStarSphere sphere : {ssConstellations, ssStarMap}) {
        SCOPED_TRACE(sphere);
        StarSphere = sphere;
        f.ShowStarmap(sphere != ssConstellations);
        f.FormKeyUp(Qt::Key_F11, Qt::NoModifier);
        EXPECT_FALSE(g().Night->isVisible());
        EXPECT_FALSE(g().Starmap->isVisible());
        EXPECT_FALSE(g().Aster->isVisible());
        f.FormKeyUp(Qt::Key_F12, Qt::NoModifier);
        EXPECT_TRUE(g().Night->isVisible());
        EXPECT_EQ(g().Aster->isVisible(), sphere == ssConstellations);
        EXPECT_EQ(g().Starmap->isVisible(), sphere != ssConstellations);
    }
}

TEST_F(GlobeForm, F1LoadsTheChosenPictureAndABadFileKeepsTheOldOne) {
    TForm1& f = *form;
    const QString good = QDir::temp().filePath("kvl_custom_earth.png");
    QImage pic(64, 32, QImage::Format_RGB32);
    pic.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(pic.save(good));
    const QString bad = QDir::temp().filePath("kvl_not_a_picture.png");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    }
    QString chosen;
    QString filterSeen;
    f.OpenDialog1 = [&](const QString& filter) {
        filterSeen = filter;
        return chosen;
    };
    const QSize before = g().LightMaterialSourceEarth->texture().size();
    for (const QString& path : {QString(), bad, QString("/nonexistent/x.png")}) {
        chosen = path;
        f.LoadCustomEarthTexture();
        EXPECT_EQ(g().LightMaterialSourceEarth->texture().size(), before) << path.toStdString();
    }
    EXPECT_TRUE(filterSeen.contains("*.png"));
    chosen = good;
    f.LoadCustomEarthTexture();
    EXPECT_EQ(g().LightMaterialSourceEarth->texture().size(), QSize(64, 32));
    EXPECT_TRUE(g().SphereEarth->isVisible());
    QFile::remove(good);
    QFile::remove(bad);
}

TEST_F(GlobeForm, FirstShowingInstallsTheTexturesAndTheIcon) {
    // Each file holds exactly the built-in picture the view shows.
    const struct {
        const char* name;
        kit::Material3D* material;
    } files[] = {{"EarthMap_2048x1024.png", g().LightMaterialSourceEarth},
                 {"EarthMapNight_2048x1024.png", g().LightMaterialSourceCities},
                 {"TychoII_2048x1024.png", g().TextureMaterialSourceStars},
                 {"Asterism_2048x1024.png", g().TextureMaterialSourceAster}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QImage installed =
            QImage(DataFilePath(file.name)).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(installed.size(), QSize(2048, 1024));
        EXPECT_TRUE(installed == file.material->texture().convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(QImage(DataFilePath("ICON64x64.png")).size(), QSize(64, 64));
    EXPECT_TRUE(g().Starmap->isVisible());
    EXPECT_FALSE(g().Aster->isVisible());
}

TEST_F(GlobeForm, ATextureCutOffByAKillIsInstalledAgainButTheUsersOwnIsKept) {
    using kvl::test::fileBytes;
    const QString earth = DataFilePath("EarthMap_2048x1024.png");
    const QString night = DataFilePath("EarthMapNight_2048x1024.png");
    const QByteArray whole = fileBytes(earth);
    ASSERT_GT(whole.size(), 270794);
    // The first run was killed while the Earth map was being written, and the
    // user put a broken picture of their own as the night map.
    ASSERT_TRUE(kvl::test::putFileBytes(earth, whole.left(270794)));
    ASSERT_TRUE(kvl::test::putFileBytes(night, "not a picture"));
    form.reset();
    make();
    activate();
    EXPECT_EQ(fileBytes(earth), whole);
    EXPECT_EQ(g().LightMaterialSourceEarth->texture().size(), QSize(2048, 1024));
    EXPECT_EQ(fileBytes(night), QByteArray("not a picture"));
}

// The window on screen, all bodies self-lit, marks hidden, the camera over a
// site: the view shows the site's map pixel at its centre, and the painted
// controls over it.
TEST_F(GlobeForm, ShownViewDrawsTheSitesMapPixelAtTheCentreUnderThePaintedControls) {
    TForm1& f = *form;
    f.show();
    f.Timer1->stop();
    // The view makes its OpenGL context at its first paint, which a busy
    // window system may bring late: a grab paints it now.
    f.Viewport3D1->grabFramebuffer();
    if (!f.Viewport3D1->context() || !f.Viewport3D1->context()->isValid())
        GTEST_SKIP() << "no OpenGL context for the view";

    QImage map(2048, 1024, QImage::Format_RGB32);
    map.fill(qRgb(20, 60, 20));
    const double lat = 48.85, lon = 2.35;
    QPainter p(&map);
    p.fillRect(QRectF((lon + 180) / 360 * 2048 - 12, (90 - lat) / 180 * 1024 - 12, 24, 24),
               QColor(250, 10, 200));
    p.end();
    g().LightMaterialSourceEarth->setTexture(map);
    f.FormKeyUp(Qt::Key_F11, Qt::NoModifier);
    for (kit::Object3D* m :
         {(kit::Object3D*)g().Ball, (kit::Object3D*)g().Ball2, (kit::Object3D*)g().Ball4,
          (kit::Object3D*)g().Ball5, (kit::Object3D*)g().OvalN, (kit::Object3D*)g().OvalS})
        m->setVisible(false);
    setSite("Paris", lat, lon, -12);
    f.GotoButtonClick(nullptr);
    animations.Advance(1.1);
    auto* marker = new kit::RectangleNode(f.GlobeLayer->Root());
    marker->SetPosition(10, 300);
    marker->SetSize(12, 12);
    marker->SetFillColor(0xFF00FFFF);
    marker->SetStrokeThickness(0);

    const QImage img = f.Viewport3D1->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    const double dpr = f.Viewport3D1->devicePixelRatioF();
    const QRgb c =
        img.pixel(int(f.Viewport3D1->width() * dpr / 2), int(f.Viewport3D1->height() * dpr / 2));
    EXPECT_NEAR(qRed(c), 250, 12);
    EXPECT_NEAR(qGreen(c), 10, 12);
    EXPECT_NEAR(qBlue(c), 200, 12);
    const QRgb over = img.pixel(int(16 * dpr), int(306 * dpr));
    EXPECT_EQ(qRed(over), 0);
    EXPECT_NEAR(qGreen(over), 255, 2);
    EXPECT_NEAR(qBlue(over), 255, 2);

    // A change of the controls alone repaints them over the kept 3D pass.
    const int passes = f.Viewport3D1->framesRendered();
    marker->SetFillColor(0xFFFFFF00);
    const QImage again = f.Viewport3D1->grabFramebuffer();
    EXPECT_EQ(f.Viewport3D1->framesRendered(), passes);
    EXPECT_EQ(again.pixel(img.width() / 2, img.height() / 2), c);
    EXPECT_EQ(qBlue(again.pixel(int(16 * dpr), int(306 * dpr))), 0);
    // A change in the scene draws it again.
    g().Ball2->setVisible(true);
    f.Viewport3D1->grabFramebuffer();
    EXPECT_EQ(f.Viewport3D1->framesRendered(), passes + 1);
}

} // namespace
