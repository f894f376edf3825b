// The bodies around the globe in the main window, as a user meets them: a
// click on the Sun, the Moon overhead letting clicks through, a click on a
// star of the constellation sphere, the constellation box, the star-map
// button; and rendered frames where the lit half follows the real Sun and the
// Moon stands in its real direction.

#include "astro/Planets.h"
#include "globe/FrameDrawing.h"
#include "globe/GlobeMath.h"
#include "globe/SolarSystem.h"
#include "globe/StarPicking.h"
#include "kit/scene/Camera3D.h"
#include "kit/scene/OffscreenRender3D.h"
#include "kit/scene/RenderContext3D.h"
#include "tests/globe/GlobeFormFixture.h"

#include <cmath>

using namespace kvl;

namespace {

class BodiesForm : public GlobeForm {
protected:
    void SetUp() override {
        GlobeForm::SetUp();
        if (IsSkipped())
            return;
        // Shown, so the view has its real size for projections and clicks.
        form->show();
        form->Timer1->stop();
        QCoreApplication::processEvents();
        setTime(kvl::EncodeDateTime(2026, 12, 31, 10, 0, 0));
    }
    void setTime(TDateTime t) {
        UniversalTime = t;
        form->ComputeTickEphemerides();
        form->PlaceSolarSystem();
    }
    // The camera over a place at a distance (negative z), as a flight leaves it.
    void lookFrom(double lat, double lon, double z) {
        const GlobeFlightTarget t = GlobeFlightTargets(lat, lon, z);
        g().DummyX->setRotationX(t.rotationX);
        g().DummyY->setRotationY(t.rotationY);
        form->SetCameraDistance(z);
    }
    // The camera 20 units out on the scene's -z axis, at the Earth's centre.
    void lookAlongZ() {
        lookFrom(0, 0, -20);
        g().DummyX->setRotationX(0);
        g().DummyY->setRotationY(0);
    }
    kit::ScreenPoint project(const kit::Vec3& p) { return form->Viewport3D1->worldToScreen(p); }
    void click(QPointF p) {
        mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    void clickStarButton() {
        click(form->Image34->LocalToAbsolute(form->Image34->LocalRect().center()));
    }
    // The lines of one frame of the Earth's render event, by colour.
    int linesOf(QRgb colour) {
        kit::RenderContext3D context;
        form->SphereEarthRender(g().SphereEarth, context);
        const auto& v = context.lineVertices();
        int n = 0;
        for (size_t i = 0; i + 1 < v.size(); i += 2)
            n += qRgb(int(std::lround(v[i].r * 255)), int(std::lround(v[i].g * 255)),
                      int(std::lround(v[i].b * 255))) == (colour | 0xFF000000);
        return n;
    }
    GeoPoint subLunar() {
        const TOrbital_Elements& m = Bodies[MoonIndex];
        return {m.DEC, ModPositive(m.RA - SiderealTime, 360.0)};
    }
};

// Whatever a click leaves behind that the pickers write.
struct Picks {
    int kind, star, body, skyBody;
    QString text, link;
    const AST_DATA* figure;
    bool operator==(const Picks&) const = default;
};
Picks picks(TForm1& f) {
    return {PickedKind,      PickedStar, PickedBody,    SkyPickedBody,
            f.Text1->Text(), InfoLink,   SelectedFigure};
}

} // namespace

TEST_F(BodiesForm, AClickOnTheSunShowsItsLineAndThePointerWaitsForTheConstellationView) {
    TForm1& f = *form;
    AppState = asRunning;
    // 150 degrees from the subsolar point the Sun shows beside the Earth.
    const GeoPoint sub = SubsolarPoint(SunRA, SunDec, SiderealTime);
    lookFrom(-sub.latitude + 30, sub.longitude + 180, -20);
    const kit::ScreenPoint at = project(g().Sun->absolutePosition());
    ASSERT_LT(at.depth, 0);
    ASSERT_EQ(f.Viewport3D1->objectAt(at.x, at.y), g().Sun);
    ASSERT_LT(f.Image2->Opacity(), 1);

    click({at.x, at.y});
    EXPECT_EQ(f.Text1->Text(), BodyClickText(Bodies[SunIndex], SunIndex));
    EXPECT_TRUE(f.Text1->Text().startsWith("Sun m-26.7 RA ")) << qPrintable(f.Text1->Text());
    EXPECT_TRUE(f.Text1->Text().endsWith("1.00AU"));
    EXPECT_EQ(PickedKind, pkBody);
    EXPECT_EQ(PickedBody, SunIndex);
    EXPECT_EQ(SkyPickedBody, SunIndex);
    EXPECT_EQ(InfoLink, Bodies[SunIndex].www);
    EXPECT_DOUBLE_EQ(f.Image2->Opacity(), 1);
    const kit::Vec3 sun = g().Sun->absolutePosition();
    EXPECT_NEAR(f.LIDAR2.X, sun.x, 1e-4);
    EXPECT_NEAR(f.LIDAR2.Y, sun.y, 1e-4);
    EXPECT_NEAR(f.LIDAR2.Z, sun.z, 1e-4);

    // The star map is on: no green pointer until the constellation view is.
    ASSERT_EQ(StarSphere, ssStarMap);
    EXPECT_EQ(linesOf(kBodyPointerColor), 0);
    clickStarButton();
    EXPECT_EQ(StarSphere, ssConstellations);
    EXPECT_TRUE(g().Aster->isVisible());
    EXPECT_FALSE(g().Starmap->isVisible());
    EXPECT_TRUE(StarsLoaded); // loaded by the switch
    EXPECT_EQ(RefreshCounter, 15);
    EXPECT_EQ(linesOf(kBodyPointerColor), 1);
    clickStarButton();
    EXPECT_EQ(StarSphere, ssStarMap);
    EXPECT_FALSE(g().Aster->isVisible());
    EXPECT_TRUE(g().Starmap->isVisible());
}

// Aries and a planet far out are clicked on their touch spheres, seen just
// beside the Earth from the other side of the globe.
TEST_F(BodiesForm, ClicksOnAriesAndOnAPlanetsTouchSphere) {
    TForm1& f = *form;
    // Neptune stands near Aries in the late 2020s, its touch sphere over it.
    setTime(EncodeDateTime(2031, 6, 1, 0, 0, 0));
    PickedKind = pkStar;
    const struct {
        const char* what;
        kit::Object3D* touch;
        int body; // -1: Aries
    } cases[] = {
        {"Aries", g().atmAries, -1},
        {"Uranus", g().PlanetTouch[5], 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double lat = 0, lon = 0;
        const kit::Vec3 at3 = c.touch->absolutePosition();
        XYZToLatLon(at3.x, at3.y, at3.z, lat, lon);
        lookFrom(-lat + (lat > 0 ? -15 : 15), lon + 180, -20);
        const kit::ScreenPoint at = project(at3);
        ASSERT_EQ(f.Viewport3D1->objectAt(at.x, at.y), c.touch);
        f.Image2->SetOpacity(0.5);
        click({at.x, at.y});
        EXPECT_DOUBLE_EQ(f.Image2->Opacity(), 1);
        if (c.body < 0) {
            EXPECT_EQ(f.Text1->Text(), QString::fromUtf8("Aries  RA 0h 0m 0s DEC 0\xc2\xb0"));
            EXPECT_TRUE(InfoLink.endsWith("/wiki/First_Point_of_Aries"));
            EXPECT_EQ(PickedKind, pkStar); // Aries is no pointer target
        } else {
            EXPECT_EQ(f.Text1->Text(), BodyClickText(Bodies[size_t(c.body)], c.body));
            EXPECT_TRUE(f.Text1->Text().startsWith("Uranus m+5.4 RA "));
            EXPECT_EQ(PickedKind, pkBody);
            EXPECT_EQ(PickedBody, c.body);
            const kit::Vec3 planet = g().Planets[5]->absolutePosition();
            EXPECT_NEAR(f.LIDAR2.X, planet.x, 1e-3);
            EXPECT_NEAR(f.LIDAR2.Y, planet.y, 1e-3);
            EXPECT_NEAR(f.LIDAR2.Z, planet.z, 1e-3);
        }
    }
}

TEST_F(BodiesForm, TheMoonOverheadLetsClicksThroughAndTakesThemLowerDown) {
    TForm1& f = *form;
    AppState = asRunning;
    const GeoPoint under = subLunar();
    lookFrom(under.latitude, under.longitude, -20);
    const struct {
        const char* what;
        GeoPoint observer;
        bool reachesTheMoon;
    } cases[] = {
        {"overhead", under, false},
        {"half a world away", {-under.latitude, under.longitude + 180}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Observer.latitude = c.observer.latitude;
        Observer.Longitude = c.observer.longitude;
        PickedBody = SunIndex;
        f.Text1->SetText("before");
        linesOf(0); // a frame: it switches the Moon's hit test
        const kit::ScreenPoint at = project(g().Moon->absolutePosition());
        click({at.x, at.y});
        if (c.reachesTheMoon) {
            EXPECT_EQ(PickedBody, MoonIndex);
            EXPECT_EQ(f.Text1->Text(), BodyClickText(Bodies[MoonIndex], MoonIndex));
            EXPECT_TRUE(f.Text1->Text().endsWith("%"));
        } else {
            EXPECT_EQ(PickedBody, SunIndex);
            EXPECT_EQ(f.Text1->Text(), "before");
        }
    }
}

// A star a little beside the Earth, ahead of the camera: clicked a few pixels
// off, on a normal screen and on one with a device pixel ratio of 2.
TEST_F(BodiesForm, AClickOnAStarPicksItAndShowsItsConstellation) {
    TForm1& f = *form;
    clickStarButton(); // the constellation view, with the catalogue
    ASSERT_TRUE(StarsLoaded);
    const TStars alphard = FindStar(81797);
    ASSERT_TRUE(alphard);
    lookAlongZ();
    SiderealTime = alphard->Info.ar / 100000.0 - 255; // 15 degrees beside the view's axis
    f.PlaceSolarSystem();
    const kit::Vec3 p = StarScenePoint(alphard->Info, SiderealTime, 250.5);
    const kit::ScreenPoint at = project(p);
    ASSERT_EQ(f.Viewport3D1->objectAt(at.x + 3, at.y - 2), nullptr);
    int hydra = -1;
    const TAsterisms figure = LastConstellationWithStar(81797, &hydra);
    ASSERT_TRUE(figure);
    ASSERT_EQ(figure->Name, "Hydra ");

    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        ScreenScale = scale;
        PickedKind = pkNothing;
        PickedStar = -1;
        SelectedFigure = nullptr;
        f.ComboBoxAsterism->SetItemIndex(0);
        f.HintText->SetVisible(false);
        f.Image2->SetOpacity(0.5);
        click({at.x + 3, at.y - 2});
        EXPECT_EQ(PickedStar, 81797);
        EXPECT_EQ(PickedKind, pkStar);
        const QString info = StarInfoText(alphard->Info);
        EXPECT_EQ(f.Text1->Text(), info);
        EXPECT_EQ(f.LIDAR.target, info);
        EXPECT_NEAR(f.LIDAR.X, p.x, 1e-3);
        EXPECT_NEAR(f.LIDAR.Y, p.y, 1e-3);
        EXPECT_NEAR(f.LIDAR.Z, p.z, 1e-3);
        EXPECT_TRUE(f.HintText->Visible());
        EXPECT_EQ(f.HintText->Text(), "Hydra \rFemale Water Snake");
        EXPECT_NEAR(f.HintText->X(), at.x, 1e-6);
        EXPECT_NEAR(f.HintText->Y(), at.y, 1e-6);
        EXPECT_EQ(HintTicks, 0);
        EXPECT_EQ(f.ComboBoxAsterism->ItemIndex(), hydra);
        EXPECT_EQ(SelectedFigure, figure->Data);
        EXPECT_EQ(InfoLink, figure->www);
        EXPECT_DOUBLE_EQ(f.Image2->Opacity(), 1);
    }
    AppState = asRunning;
    EXPECT_EQ(linesOf(kSiteLineColor), 3 + 1); // the site, the two poles and the star pointer
    ScreenScale = 1;

    // In the star-map view the same click picks nothing.
    clickStarButton();
    PickedStar = -1;
    const Picks before = picks(f);
    click({at.x + 3, at.y - 2});
    EXPECT_EQ(picks(f), before);
}

// A star that belongs to no figure (put at the head of the list, where
// picking looks first): its line shows, the hint is empty and the figure,
// the box and the link stay as the last pick left them.
TEST_F(BodiesForm, AStarInNoFigureKeepsTheFigureTheBoxAndTheLink) {
    TForm1& f = *form;
    clickStarButton();
    ASSERT_TRUE(StarsLoaded);
    lookAlongZ();
    SiderealTime = 0;
    f.PlaceSolarSystem();
    Stars_rec lone;
    lone.Info.hd = 999001;
    lone.Info.ar = 25500000; // 15 degrees beside the view's axis
    lone.Info.de = 0;
    lone.Info.mv = 450;
    lone.Next = StarList;
    StarList = &lone;
    const TAsterisms orion = ConstellationAt(59);
    SelectedFigure = orion->Data;
    InfoLink = orion->www;
    f.ComboBoxAsterism->SetItemIndex(59);
    const kit::ScreenPoint at = project(StarScenePoint(lone.Info, 0, 250.5));
    ASSERT_EQ(f.Viewport3D1->objectAt(at.x, at.y), nullptr);
    click({at.x, at.y});
    StarList = lone.Next;
    EXPECT_EQ(PickedStar, 999001);
    EXPECT_EQ(f.Text1->Text(), StarInfoText(lone.Info));
    EXPECT_TRUE(f.HintText->Visible());
    EXPECT_EQ(f.HintText->Text(), QString());
    EXPECT_EQ(SelectedFigure, orion->Data);
    EXPECT_EQ(InfoLink, orion->www);
    EXPECT_EQ(f.ComboBoxAsterism->ItemIndex(), 59);
}

// The stars behind the Earth are hidden by it: a click on its disc picks none
// of them and leaves the last pick as it was; near the limb a star listed
// first but hidden gives way to the next one, which can be seen.
TEST_F(BodiesForm, AClickOnTheEarthPicksNoStarHiddenBehindIt) {
    TForm1& f = *form;
    clickStarButton();
    ASSERT_TRUE(StarsLoaded);
    lookAlongZ();
    const TStars mintaka = FindStar(36486); // Del Ori, on the equator
    ASSERT_TRUE(mintaka);
    SiderealTime = mintaka->Info.ar / 100000.0 - 270; // straight behind the Earth
    f.PlaceSolarSystem();
    const kit::ScreenPoint earth = project(g().SphereEarth->absolutePosition());
    const kit::ScreenPoint behind = project(StarScenePoint(mintaka->Info, SiderealTime, 250.5));
    ASSERT_LT(behind.depth, 0);
    ASSERT_LT(std::hypot(behind.x - earth.x, behind.y - earth.y), 5);

    PickedKind = pkStar;
    PickedStar = 8890;
    f.LIDAR = {1, 2, 3, "the last pick"};
    f.Text1->SetText("the last pick");
    f.HintText->SetVisible(false);
    const Picks before = picks(f);
    // Near the middle of the disc, within reach of the star behind it.
    for (const QPointF off : {QPointF(12, -9), QPointF(-15, 10), QPointF(0, 20)}) {
        SCOPED_TRACE(off.x());
        const QPointF at(behind.x + off.x(), behind.y + off.y());
        ASSERT_EQ(f.Viewport3D1->objectAt(at.x(), at.y()), nullptr);
        click(at);
        EXPECT_EQ(picks(f), before);
        EXPECT_EQ(f.LIDAR.target, "the last pick");
        EXPECT_EQ(f.LIDAR.X, 1);
        EXPECT_FALSE(f.HintText->Visible());
    }

    // At the Earth's limb (about 10 degrees from the middle seen from here):
    // 10 degrees beside the axis is behind it, 11.8 just past it.
    Stars_rec hidden, seen;
    hidden.Info.hd = 999002;
    hidden.Info.ar = std::lround((SiderealTime + 260) * 100000);
    seen.Info.hd = 999003;
    seen.Info.ar = std::lround((SiderealTime + 258.2) * 100000);
    hidden.Next = &seen;
    seen.Next = StarList;
    StarList = &hidden;
    const kit::ScreenPoint at = project(StarScenePoint(hidden.Info, SiderealTime, 250.5));
    const kit::Vec3 p = StarScenePoint(seen.Info, SiderealTime, 250.5);
    ASSERT_LT(std::hypot(project(p).x - at.x, project(p).y - at.y), 24);
    click({at.x, at.y});
    StarList = seen.Next;
    EXPECT_EQ(PickedStar, 999003);
    EXPECT_EQ(f.Text1->Text(), StarInfoText(seen.Info));
    EXPECT_NEAR(f.LIDAR.X, p.x, 1e-3);
    EXPECT_NEAR(f.LIDAR.Z, p.z, 1e-3);
}

// The box aims the star pointer only from the settings page; a body picked
// meanwhile keeps the globe's green pointer.
TEST_F(BodiesForm, TheConstellationBoxWhileABodyIsPicked) {
    TForm1& f = *form;
    AppState = asRunning;
    clickStarButton();
    ASSERT_TRUE(StarsLoaded);
    f.MarsMouseDown(nullptr);
    ASSERT_EQ(PickedKind, pkBody);
    const TAsterisms orion = ConstellationAt(59);
    ASSERT_TRUE(orion->Name.startsWith("Orion"));
    const int firstStar = orion->Data->Next->HD;

    // On the GLOBE tab (as star picking sets the box) nothing is re-aimed.
    const Picks before = picks(f);
    f.ComboBoxAsterism->SetItemIndex(59);
    EXPECT_EQ(picks(f), before);

    f.ComboBoxAsterism->SetItemIndex(0);
    f.TabControl1->setCurrentIndex(tabSettings);
    f.ComboBoxAsterism->SetItemIndex(59);
    EXPECT_EQ(PickedStar, firstStar);
    const kit::Vec3 p = StarScenePoint(FindStar(firstStar)->Info, SiderealTime, 250.5);
    EXPECT_NEAR(f.LIDAR.X, p.x, 1e-3);
    EXPECT_NEAR(f.LIDAR.Y, p.y, 1e-3);
    EXPECT_NEAR(f.LIDAR.Z, p.z, 1e-3);
    EXPECT_EQ(f.LIDAR.target, StarInfoText(FindStar(firstStar)->Info));
    EXPECT_EQ(f.Text1->Text(), f.LIDAR.target);
    EXPECT_EQ(SelectedFigure, orion->Data);
    EXPECT_EQ(PickedKind, pkBody);
    EXPECT_EQ(linesOf(kBodyPointerColor), 1);
    EXPECT_EQ(linesOf(kSiteLineColor), 3); // no star pointer
}

// With the scene's own materials (uniform pictures so the colours are known):
// at both solstices and an equinox the point under the Sun is lit and the
// point opposite shows only the city lights; the Moon is drawn where its
// direction projects.
TEST_F(BodiesForm, TheLitHalfFollowsTheRealSunAndTheMoonStandsInItsDirection) {
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    QImage day(64, 32, QImage::Format_RGB32);
    day.fill(qRgb(40, 120, 200));
    QImage lights(64, 32, QImage::Format_RGB32);
    lights.fill(qRgb(255, 255, 255));
    QImage moon(64, 32, QImage::Format_RGB32);
    moon.fill(qRgb(250, 0, 250));
    g().LightMaterialSourceEarth->setTexture(day);
    g().LightMaterialSourceCities->setTexture(lights);
    for (kit::Object3D* m :
         {(kit::Object3D*)g().Ball, (kit::Object3D*)g().Ball2, (kit::Object3D*)g().Ball3,
          (kit::Object3D*)g().Ball4, (kit::Object3D*)g().Ball5, (kit::Object3D*)g().Starmap})
        m->setVisible(false);
    kit::Scene3D& scene = form->Viewport3D1->scene();
    const int W = 400, H = 649;
    for (const TDateTime t :
         {EncodeDateTime(2026, 6, 21, 8, 24, 0), EncodeDateTime(2026, 12, 21, 20, 50, 0),
          EncodeDateTime(2026, 3, 20, 14, 46, 0)}) {
        SCOPED_TRACE(t);
        setTime(t);
        const GeoPoint sub = SubsolarPoint(SunRA, SunDec, SiderealTime);
        g().Moon->setVisible(false);
        lookFrom(sub.latitude, sub.longitude, -12);
        const QRgb noon = gl.render(scene, W, H).pixel(W / 2, H / 2);
        EXPECT_NEAR(qRed(noon), 40, 10);
        EXPECT_NEAR(qBlue(noon), 200, 10);
        lookFrom(-sub.latitude, sub.longitude + 180, -12);
        const QRgb midnight = gl.render(scene, W, H).pixel(W / 2, H / 2);
        EXPECT_GT(qRed(midnight), 200); // the lights' yellow
        EXPECT_LT(qBlue(midnight), 80);

        // The Moon, self-lit so its phase does not matter, between the camera
        // and the point it stands over.
        g().Moon->setVisible(true);
        g().LightMaterialSourceMoon->setTexture(moon);
        g().LightMaterialSourceMoon->setEmissive(0xFFFFFFFF);
        const GeoPoint under = subLunar();
        lookFrom(under.latitude + 20, under.longitude, -30);
        const kit::ScreenPoint at = scene.worldToScreen(g().Moon->absolutePosition(), W, H);
        ASSERT_LT(at.depth, 0);
        const QImage img = gl.render(scene, W, H);
        const QRgb onMoon = img.pixel(int(at.x), int(at.y));
        EXPECT_GT(qRed(onMoon), 200);
        EXPECT_LT(qGreen(onMoon), 60);
        EXPECT_GT(qBlue(onMoon), 200);
        const QRgb beside = img.pixel(int(at.x), int(at.y) + 60);
        EXPECT_LT(qRed(beside) + qBlue(beside) - 2 * qGreen(beside), 200);
        g().LightMaterialSourceMoon->setEmissive(0);
    }
}
