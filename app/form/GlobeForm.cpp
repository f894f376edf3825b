// The window's methods of the GLOBE view: the scene and its camera rig, the
// globe panel of globe/form/ made and wired on them, and the forwards to it.

#include "app/DataFiles.h"
#include "app/form/TForm1.h"
#include "globe/GlobeMath.h"
#include "globe/RocketTrack.h"
#include "satellites/GroundTrack.h"
#include "skyviews/SkyColoru.h"
#include "stars/Stars.h"

using namespace kvl;

void TForm1::CreateGlobeScene() {
    Globe = std::make_unique<GlobeScene>(Viewport3D1->scene());
    GlobeInput =
        std::make_unique<GlobeInteraction>(Globe->DummyX, Globe->DummyY, Globe->CameraZ,
                                           UserInteracting, FlyAlong, GlobeGestureActive, ZoomStep);
    GlobeInteraction& in = *GlobeInput;
    in.setSatelliteHitTest = [this](bool on) { SetSatelliteHitTest(on); };
    in.shootWithLaser = [this](double x, double y) { ShootWithLaser(x, y); };
    in.makeOvalIcon = [this] { MakeOvalIcon(); };

    GlobeHooks hooks;
    hooks.running = [] { return AppState > asShown; };
    hooks.freeGroundTrack = [this] {
        RunGuarded("FreeGroundTrack", [this] { FreeGroundTrack(); });
    };
    hooks.makeOvalIcon = [this] { RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); }); };
    hooks.siteViewsChanged = [this] {
        if (StarsLoaded && TabControl1->currentIndex() == tabSky && !UserInteracting) {
            RunGuarded("MakeOvalSkyImage", [this] { MakeOvalSkyImage(); });
            RunGuarded("MakeSkyView", [this] { MakeSkyView(); });
            RunGuarded("MakePerezAllskyImage", [this] { MakePerezAllskyImage(); });
        }
    };
    hooks.ball2Click = [this] { Ball2Click(nullptr); };
    hooks.ball2DblClick = [this] { Ball2DblClick(nullptr); };
    hooks.frameInputs = [this](GlobeFrameInputs& in) {
        in.magNorth = {MagNorthLatitude, MagNorthLongitude};
        in.magSouth = {MagSouthLatitude, MagSouthLongitude};
        in.pointers.star = {LIDAR.X, LIDAR.Y, LIDAR.Z};
        in.pointers.body = {LIDAR2.X, LIDAR2.Y, LIDAR2.Z};
        in.pointers.figure = SelectedFigure;
        in.checkRockets = CheckRockets->IsChecked();
        in.rocketTrack = RocketTrack;
        in.rocketReleasePoints = RocketReleasePoints;
        in.rocketMaxAltitude = RocketMaxAltitude;
        in.rainbowColor = [](double v) { return QRgb(RainbowColor(v)); };
        in.checkSatellites = CheckSatellites->IsChecked();
        in.groundTrack = GroundTrack;
        in.showTerminator = ShowTerminator->IsChecked();
    };
    hooks.dataFolder = [] { return DataFolderPath(); };
    hooks.openDialog = &OpenDialog1;
    GlobeView = std::make_unique<GlobePanel>(
        GlobeControls{Viewport3D1, GlobeLayer, Text2, RecText1, HintText, Image1, Image28, Image3,
                      Image4, Image5, Timer1, this},
        *Globe, *GlobeInput, GlobeStateRefs{Shared.Globe, Shared.Sites, Shared.Time},
        std::move(hooks));
    GlobeView->Bind();
    ShowTerminator->OnChange = [this](QObject*) { RepaintGlobe(); };
    CreateBodiesPanel();
}

void TForm1::ActivateGlobeScene() {
    GlobeView->ActivateGlobeScene();
}
double TForm1::CameraDistance() const {
    return GlobeView->CameraDistance();
}
void TForm1::SetCameraDistance(double z) {
    GlobeView->SetCameraDistance(z);
}
void TForm1::LatLonToXYZ(double latitude, double longitude, double radius, double& x, double& y,
                         double& z) {
    kvl::LatLonToXYZ(latitude, longitude, radius, x, y, z);
}
void TForm1::GlobeZoomStep(bool closer) {
    GlobeView->GlobeZoomStep(closer);
}
void TForm1::Viewport3DMouseWheel(int delta) {
    GlobeView->Viewport3DMouseWheel(delta);
}
void TForm1::Image3Click(QObject*) {
    GlobeView->Image3Click();
}
void TForm1::Image4Click(QObject*) {
    GlobeView->Image4Click();
}
void TForm1::Viewport3DMouseDown(double x, double y) {
    GlobeView->Viewport3DMouseDown(x, y);
}
void TForm1::Viewport3DMouseMove(Qt::MouseButtons held, double x, double y) {
    GlobeView->Viewport3DMouseMove(held, x, y);
}
void TForm1::Viewport3D1MouseUp(double x, double y) {
    GlobeView->Viewport3D1MouseUp(x, y);
}
void TForm1::Viewport3D1Tap() {
    GlobeView->Viewport3D1Tap();
}
void TForm1::ViewPortGesture(kit::Gesture3D& gesture) {
    GlobeView->ViewPortGesture(gesture);
}
void TForm1::GoHome1(QObject*) {
    GlobeView->GoHome1();
}
void TForm1::GotoButtonClick(QObject*) {
    GlobeView->GotoButtonClick();
}
void TForm1::FloatAnimationXFinish(QObject*) {
    GlobeView->FloatAnimationXFinish();
}
void TForm1::FloatAnimationYFinish(QObject*) {
    GlobeView->FloatAnimationYFinish();
}
void TForm1::FloatAnimationZFinish(QObject*) {
    GlobeView->FloatAnimationZFinish();
}
void TForm1::ShowStarmap(bool starmap) {
    GlobeView->ShowStarmap(starmap);
}
void TForm1::PlaceBall5(double x, double y, double z) {
    GlobeView->PlaceBall5(x, y, z);
}
void TForm1::RepaintGlobe() {
    if (GlobeView)
        GlobeView->RepaintGlobe();
}
void TForm1::LoadTextures() {
    KeepUnreadableFiles(GlobeView->LoadTextures());
}
void TForm1::LoadCustomEarthTexture() {
    GlobeView->LoadCustomEarthTexture();
}
void TForm1::LightAllBodies() {
    GlobeView->LightAllBodies();
}
void TForm1::NormalLighting() {
    GlobeView->NormalLighting();
}
void TForm1::SphereEarthRender(kit::Object3D*, kit::RenderContext3D& context) {
    GlobeView->SphereEarthRender(context);
}
QImage TForm1::MakeMoonIcon() {
    return GlobeView->MakeMoonIcon();
}
void TForm1::BodyInfo(int body) {
    GlobeBodies->BodyInfo(body);
}
