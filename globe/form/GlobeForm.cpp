// The GLOBE view in the main window: the scene on the viewport, the camera
// rig's pointer, wheel, button and gesture handlers, the flight to the site
// and the observer mark's events.

#include "app/form/TForm1.h"

#include "astro/Planets.h"
#include "globe/GlobeMath.h"
#include <QFontMetrics>
#include <algorithm>

using namespace kvl;

void TForm1::CreateGlobeScene() {
    Globe = std::make_unique<GlobeScene>(Viewport3D1->scene());
    GlobeInput =
        std::make_unique<GlobeInteraction>(Globe->DummyX, Globe->DummyY, Globe->CameraZ,
                                           UserInteracting, FlyAlong, GlobeGestureActive, ZoomStep);
    GlobeInteraction& in = *GlobeInput;
    in.hideHint = [this] {
        HintText->SetVisible(false);
        HintText->SetText(QString());
    };
    in.setSatelliteHitTest = [this](bool on) { SetSatelliteHitTest(on); };
    in.setBodyHitTests = [this](bool on) { Globe->SetBodyHitTests(on); };
    in.shootWithLaser = [this](double x, double y) { ShootWithLaser(x, y); };
    in.makeOvalIcon = [this] { MakeOvalIcon(); };
    in.viewCentreChanged = [this](double lat, double lon) {
        Observer.latitude = lat;
        Observer.Longitude = lon;
        const TLatLonString t = Convert2DegMinSec(lat, lon);
        Text2->SetText(t.latitude + " " + t.Longitude);
        RecText1->SetText(Text2->Text());
    };
    // A painted control or a scene object under the point is not the view.
    in.isViewAt = [this](double x, double y) {
        return !GlobeLayer->NodeAt(QPointF(x, y)) && !Viewport3D1->objectAt(x, y);
    };

    // The marks, lines and terminator are drawn afresh in every frame.
    Globe->SphereEarth->onRender = [this](kit::Object3D* sender, kit::RenderContext3D& c) {
        SphereEarthRender(sender, c);
    };

    kit::Viewport3D& v = *Viewport3D1;
    v.onMouseDown = [this](const kit::MouseEvent3D& e) { Viewport3DMouseDown(e.x, e.y); };
    v.onMouseMove = [this](Qt::MouseButtons held, double x, double y) {
        Viewport3DMouseMove(held, x, y);
    };
    v.onMouseUp = [this](const kit::MouseEvent3D& e) { Viewport3D1MouseUp(e.x, e.y); };
    v.onMouseWheel = [this](int delta) { Viewport3DMouseWheel(delta); };
    v.onTap = [this](double, double) { Viewport3D1Tap(); };
    v.onGesture = [this](kit::Gesture3D& g) { ViewPortGesture(g); };
    // Off until the first showing, so nothing reaches a scene still being set up.
    v.setViewHitTest(false);

    Globe->FloatAnimationX->OnFinish = [this](QObject* s) { FloatAnimationXFinish(s); };
    Globe->FloatAnimationY->OnFinish = [this](QObject* s) { FloatAnimationYFinish(s); };
    Globe->FloatAnimationZ->OnFinish = [this](QObject* s) { FloatAnimationZFinish(s); };

    kit::Sphere3D* ball2 = Globe->Ball2;
    ball2->onClick = [this](kit::Object3D*, const kit::MouseEvent3D&) { Ball2Click(nullptr); };
    ball2->onDoubleClick = [this](kit::Object3D*, const kit::MouseEvent3D&) {
        Ball2DblClick(nullptr);
    };
    ball2->onMouseEnter = [](kit::Object3D* o) { o->setOpacity(0.8); };
    ball2->onMouseLeave = [](kit::Object3D* o) { o->setOpacity(0.4); };

    Image1->OnClick = [this](QObject* s) { GoHome1(s); };
    Image28->OnClick = [this](QObject* s) { GoHome1(s); };
    Image3->OnClick = [this](QObject* s) { Image3Click(s); };
    Image4->OnClick = [this](QObject* s) { Image4Click(s); };
    CreateBodiesPanel();
}

void TForm1::ActivateGlobeScene() {
    for (int body = 2; body <= 9; ++body) {
        kit::Material3D* m = Globe->PlanetMaterials[size_t(body - 2)];
        m->setAmbient(0xFF000000);
        m->setDiffuse(PlanetColor(body));
        m->setEmissive(0);
    }
    Viewport3D1->setViewHitTest(true);
    Globe->Ball4->setVisible(false);
}

double TForm1::CameraDistance() const {
    return Globe->CameraZ->position().z;
}

void TForm1::SetCameraDistance(double z) {
    const kit::Vec3 p = Globe->CameraZ->position();
    Globe->CameraZ->setPosition({p.x, p.y, z});
}

void TForm1::LatLonToXYZ(double latitude, double longitude, double radius, double& x, double& y,
                         double& z) {
    kvl::LatLonToXYZ(latitude, longitude, radius, x, y, z);
}

void TForm1::GlobeZoomStep(bool closer) {
    GlobeInput->zoomStep(closer);
}

void TForm1::Viewport3DMouseWheel(int delta) {
    GlobeZoomStep(delta > 0);
}

void TForm1::Image3Click(QObject*) {
    GlobeInput->zoomButton(true);
}

void TForm1::Image4Click(QObject*) {
    GlobeInput->zoomButton(false);
}

void TForm1::Viewport3DMouseDown(double x, double y) {
    GlobeInput->mouseDown(x, y);
}

void TForm1::Viewport3DMouseMove(Qt::MouseButtons held, double x, double y) {
    GlobeInput->mouseMove(held.testFlag(Qt::LeftButton), x, y);
}

void TForm1::Viewport3D1MouseUp(double x, double y) {
    GlobeInput->mouseUp(x, y);
}

void TForm1::Viewport3D1Tap() {
    GlobeInput->tap();
}

void TForm1::ViewPortGesture(kit::Gesture3D& gesture) {
    GlobeInput->gesture(gesture);
}

void TForm1::GoHome1(QObject* sender) {
    HintText->SetVisible(false);
    HintText->SetText(QString());
    FlyAlong = false;
    UserInteracting = false;
    GotoButtonClick(sender);
}

void TForm1::GotoButtonClick(QObject*) {
    // Inside a tick the timer is already stopped and the tick restarts it; before
    // the first showing it has not started: either way it stays as it is.
    const bool wasRunning = Timer1->isActive();
    Timer1->stop();
    Globe->Ball4->setVisible(false);
    RunGuarded("FreeGroundTrack", [this] { FreeGroundTrack(); });

    Observer.latitude = SiteLatitude;
    Observer.Longitude = SiteLongitude;
    // However long the name the file gave, it ends where the view ends.
    const QString shown =
        QFontMetrics(Text2->Font())
            .elidedText(SiteName, Qt::ElideRight, std::max(Viewport3D1->width(), 100));
    Text2->SetText(shown);
    RecText1->SetText(shown);

    RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); });
    if (StarsLoaded && TabControl1->currentIndex() == tabSky && !UserInteracting) {
        RunGuarded("MakeOvalSkyImage", [this] { MakeOvalSkyImage(); });
        RunGuarded("MakeSkyView", [this] { MakeSkyView(); });
        RunGuarded("MakePerezAllskyImage", [this] { MakePerezAllskyImage(); });
    }
    HintText->SetVisible(false);
    HintText->SetText(QString());

    // A site read with no view distance (0) or a corrupt one would put the
    // camera inside the Earth: such a flight keeps the present distance.
    double z = Observer.ViewAltitude;
    if (!(z > kGlobeFarthestZ && z < kGlobeNearestZ))
        z = CameraDistance();
    Globe->StartFlight(SiteLatitude, SiteLongitude, z);
    if (wasRunning)
        Timer1->start();
}

void TForm1::FloatAnimationXFinish(QObject*) {
    Globe->FloatAnimationX->SetEnabled(false);
}

void TForm1::FloatAnimationYFinish(QObject*) {
    Globe->FloatAnimationY->SetEnabled(false);
}

void TForm1::FloatAnimationZFinish(QObject*) {
    Globe->FloatAnimationZ->SetEnabled(false);
    Globe->Ball4->setVisible(true);
}

void TForm1::ShowStarmap(bool starmap) {
    Globe->Starmap->setVisible(starmap);
    Globe->Aster->setVisible(!starmap);
}

void TForm1::PlaceBall5(double x, double y, double z) {
    Globe->Ball5->setPosition({x, y, z});
    Globe->Ball5->setVisible(true);
}

void TForm1::RepaintGlobe() {
    // The view keeps its last 3D pass until the scene changes; the render
    // event's lines and marks follow state outside the scene.
    if (Globe && Globe->SphereEarth)
        Globe->SphereEarth->changed();
}
