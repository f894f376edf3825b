#include "globe/form/GlobePanel.h"

#include "astro/Kvelary3Du.h"
#include "astro/Planets.h"
#include "globe/FrameCanvas.h"
#include "globe/GlobeMath.h"
#include "globe/MoonGlyph.h"
#include "globe/MoonPhase.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <algorithm>

using namespace kvl;

GlobePanel::GlobePanel(const GlobeControls& controls, GlobeScene& scene,
                       GlobeInteraction& interaction, const GlobeStateRefs& state, GlobeHooks hooks)
    : m_c(controls), m_scene(scene), m_input(interaction), m_s(state), m_hooks(std::move(hooks)) {}

void GlobePanel::hideHint() {
    m_c.HintText->SetVisible(false);
    m_c.HintText->SetText(QString());
}

void GlobePanel::Bind() {
    GlobeInteraction& in = m_input;
    in.hideHint = [this] { hideHint(); };
    in.setBodyHitTests = [this](bool on) { m_scene.SetBodyHitTests(on); };
    in.viewCentreChanged = [this](double lat, double lon) {
        m_s.sites.Observer.latitude = lat;
        m_s.sites.Observer.Longitude = lon;
        const TLatLonString t = Convert2DegMinSec(lat, lon);
        m_c.Text2->SetText(t.latitude + " " + t.Longitude);
        m_c.RecText1->SetText(m_c.Text2->Text());
    };
    // A painted control or a scene object under the point is not the view.
    in.isViewAt = [this](double x, double y) {
        return !m_c.GlobeLayer->NodeAt(QPointF(x, y)) && !m_c.Viewport3D1->objectAt(x, y);
    };

    // The marks, lines and terminator are drawn afresh in every frame.
    m_scene.SphereEarth->onRender = [this](kit::Object3D*, kit::RenderContext3D& c) {
        SphereEarthRender(c);
    };

    kit::Viewport3D& v = *m_c.Viewport3D1;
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

    m_scene.FloatAnimationX->OnFinish = [this](QObject*) { FloatAnimationXFinish(); };
    m_scene.FloatAnimationY->OnFinish = [this](QObject*) { FloatAnimationYFinish(); };
    m_scene.FloatAnimationZ->OnFinish = [this](QObject*) { FloatAnimationZFinish(); };

    kit::Sphere3D* ball2 = m_scene.Ball2;
    ball2->onClick = [this](kit::Object3D*, const kit::MouseEvent3D&) { m_hooks.ball2Click(); };
    ball2->onDoubleClick = [this](kit::Object3D*, const kit::MouseEvent3D&) {
        m_hooks.ball2DblClick();
    };
    ball2->onMouseEnter = [](kit::Object3D* o) { o->setOpacity(0.8); };
    ball2->onMouseLeave = [](kit::Object3D* o) { o->setOpacity(0.4); };

    m_c.Image1->OnClick = [this](QObject*) { GoHome1(); };
    m_c.Image28->OnClick = [this](QObject*) { GoHome1(); };
    m_c.Image3->OnClick = [this](QObject*) { Image3Click(); };
    m_c.Image4->OnClick = [this](QObject*) { Image4Click(); };
}

void GlobePanel::ActivateGlobeScene() {
    for (int body = 2; body <= 9; ++body) {
        kit::Material3D* m = m_scene.PlanetMaterials[size_t(body - 2)];
        m->setAmbient(0xFF000000);
        m->setDiffuse(PlanetColor(body));
        m->setEmissive(0);
    }
    m_c.Viewport3D1->setViewHitTest(true);
    m_scene.Ball4->setVisible(false);
}

double GlobePanel::CameraDistance() const {
    return m_scene.CameraZ->position().z;
}

void GlobePanel::SetCameraDistance(double z) {
    const kit::Vec3 p = m_scene.CameraZ->position();
    m_scene.CameraZ->setPosition({p.x, p.y, z});
}

void GlobePanel::GlobeZoomStep(bool closer) {
    m_input.zoomStep(closer);
}

void GlobePanel::Viewport3DMouseWheel(int delta) {
    GlobeZoomStep(delta > 0);
}

void GlobePanel::Image3Click() {
    m_input.zoomButton(true);
}

void GlobePanel::Image4Click() {
    m_input.zoomButton(false);
}

void GlobePanel::Viewport3DMouseDown(double x, double y) {
    m_input.mouseDown(x, y);
}

void GlobePanel::Viewport3DMouseMove(Qt::MouseButtons held, double x, double y) {
    m_input.mouseMove(held.testFlag(Qt::LeftButton), x, y);
}

void GlobePanel::Viewport3D1MouseUp(double x, double y) {
    m_input.mouseUp(x, y);
}

void GlobePanel::Viewport3D1Tap() {
    m_input.tap();
}

void GlobePanel::ViewPortGesture(kit::Gesture3D& gesture) {
    m_input.gesture(gesture);
}

void GlobePanel::GoHome1() {
    hideHint();
    m_s.globe.FlyAlong = false;
    m_s.globe.UserInteracting = false;
    GotoButtonClick();
}

void GlobePanel::GotoButtonClick() {
    // Inside a tick the timer is already stopped and the tick restarts it; before
    // the first showing it has not started: either way it stays as it is.
    const bool wasRunning = m_c.Timer1->isActive();
    m_c.Timer1->stop();
    m_scene.Ball4->setVisible(false);
    m_hooks.freeGroundTrack();

    const SiteState& site = m_s.sites;
    m_s.sites.Observer.latitude = site.SiteLatitude;
    m_s.sites.Observer.Longitude = site.SiteLongitude;
    // However long the name the file gave, it ends where the view ends.
    const QString shown =
        QFontMetrics(m_c.Text2->Font())
            .elidedText(site.SiteName, Qt::ElideRight, std::max(m_c.Viewport3D1->width(), 100));
    m_c.Text2->SetText(shown);
    m_c.RecText1->SetText(shown);

    m_hooks.makeOvalIcon();
    m_hooks.siteViewsChanged();
    hideHint();

    // A site read with no view distance (0) or a corrupt one would put the
    // camera inside the Earth: such a flight keeps the present distance.
    double z = site.Observer.ViewAltitude;
    if (!(z > kGlobeFarthestZ && z < kGlobeNearestZ))
        z = CameraDistance();
    m_scene.StartFlight(site.SiteLatitude, site.SiteLongitude, z);
    if (wasRunning)
        m_c.Timer1->start();
}

void GlobePanel::FloatAnimationXFinish() {
    m_scene.FloatAnimationX->SetEnabled(false);
}

void GlobePanel::FloatAnimationYFinish() {
    m_scene.FloatAnimationY->SetEnabled(false);
}

void GlobePanel::FloatAnimationZFinish() {
    m_scene.FloatAnimationZ->SetEnabled(false);
    m_scene.Ball4->setVisible(true);
}

void GlobePanel::ShowStarmap(bool starmap) {
    m_scene.Starmap->setVisible(starmap);
    m_scene.Aster->setVisible(!starmap);
}

void GlobePanel::PlaceBall5(double x, double y, double z) {
    m_scene.Ball5->setPosition({x, y, z});
    m_scene.Ball5->setVisible(true);
}

void GlobePanel::RepaintGlobe() {
    // The view keeps its last 3D pass until the scene changes; the render
    // event's lines and marks follow state outside the scene.
    if (m_scene.SphereEarth)
        m_scene.SphereEarth->changed();
}

// ---- textures and lighting: installation into the data folder, the user's
// own Earth picture (F1), F11 and F12 ----

QStringList GlobePanel::LoadTextures() {
    return m_scene.LoadTextures(m_hooks.dataFolder());
}

void GlobePanel::LoadCustomEarthTexture() {
    const QString filter = QStringLiteral("Earth textures (*.png)");
    const auto apply = [this](const QString& path) {
        // A file that does not load leaves the picture as it was.
        if (!path.isEmpty() && m_scene.LoadCustomEarthTexture(path))
            m_scene.SphereEarth->changed();
    };
    if (m_hooks.openDialog && *m_hooks.openDialog) {
        apply((*m_hooks.openDialog)(filter));
        return;
    }
    // Window-modal but not blocking: the scheduler keeps ticking meanwhile.
    auto* dialog = new QFileDialog(m_c.window, QString(), m_hooks.dataFolder(), filter);
    dialog->setObjectName("OpenDialog1");
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, apply);
    dialog->open();
}

void GlobePanel::LightAllBodies() {
    m_scene.LightAllBodies(m_s.globe.StarSphere == ssConstellations);
}

void GlobePanel::NormalLighting() {
    m_scene.NormalLighting(m_s.globe.StarSphere == ssConstellations);
}

// ---- the Earth sphere's render event: the frame's lines and cubes, and the
// marker spheres, the Moon's hit test and the view-centre text it keeps
// current ----

void GlobePanel::SphereEarthRender(kit::RenderContext3D& context) {
    RenderContextCanvas canvas(context);
    GlobeFrameMarks marks;
    DrawGuardedFrame(m_hooks.running() ? 1 : 0, canvas, [&] {
        // One remembered answer for every window: it depends only on its arguments.
        static MoonElevation moonElevation;
        const GlobeScene& g = m_scene;
        const Station_rec& observer = m_s.sites.Observer;
        GlobeFrameInputs in;
        m_hooks.frameInputs(in);
        in.site = {m_s.sites.SiteLatitude, m_s.sites.SiteLongitude};
        in.observer = {observer.latitude, observer.Longitude};
        in.marker = {m_s.sites.MarkerLatitude, m_s.sites.MarkerLongitude};
        in.sunRA = m_s.time.SunRA;
        in.sunDec = m_s.time.SunDec;
        in.siderealTime = m_s.time.SiderealTime;
        in.cameraZ = CameraDistance();
        in.zoomStep = m_s.globe.ZoomStep;
        in.moonElevation = [&] {
            return moonElevation(m_s.time.UniversalTime, observer.latitude, observer.Longitude);
        };
        in.moonDistance = g.Moon->absolutePosition().length();
        in.pointers.asterVisible = g.Aster->isVisible();
        in.pointers.pickedKind = m_s.globe.PickedKind;
        in.pointers.siderealTime = m_s.time.SiderealTime;
        in.pointers.asterScale = g.Aster->scale().x;
        in.pointers.earthScale = g.SphereEarth->scale().x;
        in.rocketLoaded = m_s.globe.RocketLoaded;
        DrawGlobeFrame(canvas, in, marks);
    });

    // The markers keep last frame's place for every step that did not run.
    GlobeScene& g = m_scene;
    const std::pair<const std::optional<kit::Vec3>&, kit::Object3D*> moves[] = {
        {marks.Ball, g.Ball},   {marks.MNP, g.MNP},     {marks.MSP, g.MSP},
        {marks.Ball3, g.Ball3}, {marks.Ball2, g.Ball2}, {marks.Ball4, g.Ball4},
        {marks.Ball5, g.Ball5}};
    for (const auto& [p, object] : moves)
        if (p)
            object->setPosition(*p);
    if (marks.Ball5Visible)
        g.Ball5->setVisible(*marks.Ball5Visible);
    if (marks.MoonHitTest)
        g.Moon->setHitTest(*marks.MoonHitTest);
    if (marks.Text2)
        m_c.Text2->SetText(*marks.Text2);
}

QImage GlobePanel::MakeMoonIcon() {
    const QImage glyph =
        DrawMoonGlyph(Bodies[MoonIndex].Phase, MoonWaxing, m_s.sites.Observer.latitude);
    // The hidden picture is where the sky views take the glyph from.
    if (m_c.Image5)
        m_c.Image5->SetBitmap(glyph);
    return glyph;
}
