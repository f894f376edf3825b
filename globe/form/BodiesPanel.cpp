/*
 * Places the solar system around the globe and turns clicks on bodies and stars into a picked
 * target, an info line and a link. Placement writes each body's distance and position back into
 * the shared records, and the info refresh later reads the distance from there, so placement has
 * to come first. A click on a body or star stores the pick in the referenced state and then asks
 * for a repaint, because the pointer lines follow that state and not the scene.
 */
#include "globe/form/BodiesPanel.h"

#include "astro/Kvelary3Du.h"
#include "globe/GlobeMath.h"
#include "globe/SolarSystem.h"
#include "globe/StarPicking.h"
#include "stars/Stars.h"

#include <cmath>

namespace kvl {

namespace {
constexpr int kSettingsTab = 0;
} // namespace

// The controls and state structs hold references, so copying them here copies no data: whatever
// they refer to must outlive the panel.
BodiesPanel::BodiesPanel(const BodiesControls& controls, const BodiesState& state,
                         BodiesHooks hooks)
    : c(controls), s(state), h(std::move(hooks)) {}

// The index is not checked here, so callers pass only 0 to BodyCount - 1. The Sun and the Moon are
// taken out first because the planet array starts at Mercury.
kit::Object3D* BodiesPanel::bodySphere(int body) const {
    if (body == SunIndex)
        return c.globe.Sun;
    if (body == MoonIndex)
        return c.globe.Moon;
    return c.globe.Planets[size_t(body - MercuryIndex)];
}

void BodiesPanel::PlaceSolarSystem() {
    GlobeScene& g = c.globe;
    // The whole part of the time counts days and the fraction is the time of day: a fraction of
    // 0.25 gives 21600 seconds.
    const double secondsOfDay = (s.universalTime - std::floor(s.universalTime)) * 86400.0;
    const SolarSystemPlaces places = kvl::PlaceSolarSystem(
        s.bodies, s.sunRA, s.sunDec, s.siderealTime, secondsOfDay, g.SphereEarth->scale().x);
    for (int i = 0; i < BodyCount; ++i) {
        const BodyPlace& p = places.bodies[size_t(i)];
        TOrbital_Elements& b = s.bodies[size_t(i)];
        b.sR = p.distance;
        b.X1 = p.position.x;
        b.Y1 = p.position.y;
        b.Z1 = p.position.z;
        kit::Object3D* sphere = bodySphere(i);
        sphere->setPosition(p.position);
        // An unset optional means the sphere keeps the scale or turn it already has.
        if (p.scale)
            sphere->setScale(*p.scale);
        if (p.rotationY)
            sphere->setRotationY(*p.rotationY);
        // The index counts from Mercury, so a touch scale may be set for planets only.
        if (p.touchScale)
            g.PlanetTouch[size_t(i - MercuryIndex)]->setScale(*p.touchScale);
    }
    // The day side, the city lights and the terminator follow the real Sun.
    g.SunLight->setPosition(places.bodies[SunIndex].position);
    // Both star spheres get the same turn, whichever is showing, so the hidden one is already
    // aligned when the user switches.
    g.Starmap->setRotationY(places.skyRotationY);
    g.Aster->setRotationY(places.skyRotationY);
    g.Aries->setPosition(places.aries);
    g.Aries->setScale(kAriesScale);
}

void BodiesPanel::BodyMouseDown(int body) {
    if (body < 0 || body >= BodyCount)
        return;
    const TOrbital_Elements& b = s.bodies[size_t(body)];
    s.pickedBody = body;
    c.Text1.SetText(BodyClickText(b, body));
    s.skyPickedBody = body;
    c.Image2.SetOpacity(1);
    s.infoLink = b.www;
    s.pickedKind = pkBody;
    // The click takes the sphere's place in the scene, while BodyInfo works it out again from the
    // coordinates as the sky turns.
    const kit::Vec3 p = bodySphere(body)->absolutePosition();
    s.lidar2.X = float(p.x);
    s.lidar2.Y = float(p.y);
    s.lidar2.Z = float(p.z);
    if (h.repaintGlobe)
        h.repaintGlobe();
}

void BodiesPanel::BodyInfo(int body) {
    if (body < 0 || body >= BodyCount)
        return;
    const TOrbital_Elements& b = s.bodies[size_t(body)];
    double x = 0, y = 0, z = 0;
    // Right ascension less sidereal time is the longitude the body stands over: 30 - 100 = -70,
    // wrapped to 290.
    LatLonToXYZ(b.DEC, ModPositive(b.RA - s.siderealTime, 360.0), b.sR, x, y, z);
    s.lidar2.X = float(x);
    s.lidar2.Y = float(y);
    s.lidar2.Z = float(z);
    s.lidar2.target = BodyRefreshText(b, body);
    c.Text1.SetText(s.lidar2.target);
}

void BodiesPanel::AriesMouseDown() {
    c.Text1.SetText(QString("Aries  RA 0h 0m 0s DEC 0") + QChar(0x00B0));
    c.Image2.SetOpacity(1);
    if (h.encyclopediaPage)
        s.infoLink = h.encyclopediaPage("First_Point_of_Aries");
}

bool BodiesPanel::StarInfo(int hd, double& x, double& y, double& z, QString& text) const {
    const TStars star = FindStar(hd);
    if (!star)
        return false;
    // Half the sphere's scale is its radius, so the point lies on the constellation sphere itself.
    const kit::Vec3 p = StarScenePoint(star->Info, s.siderealTime, c.globe.Aster->scale().x / 2.0);
    x = p.x;
    y = p.y;
    z = p.z;
    text = StarInfoText(star->Info);
    return true;
}

void BodiesPanel::ShootWithLaser(double x, double y) {
    if (!s.starsLoaded || s.starSphere != ssConstellations)
        return;
    const double w = c.viewport.width(), hgt = c.viewport.height();
    // The view projects into logical pixels, the ones the click comes in: on a
    // screen with a device pixel ratio both are already in the same units.
    const kit::ScreenProjection projection = c.viewport.screenProjection();
    const kit::Object3D* eye = c.viewport.scene().camera();
    const SightLine sight{eye ? eye->absolutePosition() : kit::Vec3{},
                          c.globe.SphereEarth->absolutePosition(),
                          c.globe.SphereEarth->scale().x / 2.0};
    const TStars star = PickStar(
        StarList, x, y, w, hgt, s.siderealTime, c.globe.Aster->scale().x / 2.0,
        [&projection](const kit::Vec3& p) { return projection.map(p); }, sight);
    if (!star)
        return;
    // PickStar returns the star alone, so its place is computed again from the same sidereal time
    // and radius. The hint then sits on the star, not on the click.
    const kit::Vec3 p = StarScenePoint(star->Info, s.siderealTime, c.globe.Aster->scale().x / 2.0);
    const kit::ScreenPoint at = projection.map(p);
    const QString info = StarInfoText(star->Info);
    s.pickedStar = star->Info.hd;
    s.pickedKind = pkStar;
    s.lidar.X = float(p.x);
    s.lidar.Y = float(p.y);
    s.lidar.Z = float(p.z);
    s.lidar.target = info;
    c.Text1.SetText(info);

    // When two figures hold the star the later one in the list wins.
    QString hint;
    int index = -1;
    // A star that belongs to no figure leaves the box, the selected figure and the link as they
    // were.
    if (const TAsterisms figure = LastConstellationWithStar(star->Info.hd, &index)) {
        hint = ConstellationHintText(*figure);
        SelectedFigure = figure->Data;
        // The figure's place in the constellation list serves as the box index, so the box must
        // list the figures in the same order.
        c.ComboBoxAsterism.SetItemIndex(index);
        c.Image2.SetOpacity(1);
        s.infoLink = figure->www;
    }
    c.HintText.SetPosition(at.x, at.y);
    c.HintText.SetText(info);
    c.HintText.SetText(hint);
    c.HintText.SetVisible(true);
    s.hintTicks = 0;
    if (h.repaintGlobe)
        h.repaintGlobe();
}

void BodiesPanel::ComboBoxAsterismChange() {
    // Star picking sets the box's index too; only a choice made on the
    // settings page aims the pointer.
    if (!s.starsLoaded || c.TabControl1.currentIndex() != kSettingsTab)
        return;
    const TAsterisms figure = FindConstellation(c.ComboBoxAsterism.currentText());
    // The star aimed at comes from the second node of the figure's list, so a list without one
    // changes nothing.
    if (!figure || !figure->Data || !figure->Data->Next)
        return;
    s.pickedStar = figure->Data->Next->HD;
    double x = 0, y = 0, z = 0;
    QString text;
    if (StarInfo(s.pickedStar, x, y, z, text)) {
        s.lidar.X = float(x);
        s.lidar.Y = float(y);
        s.lidar.Z = float(z);
        s.lidar.target = text;
    }
    c.Text1.SetText(s.lidar.target);
    SelectedFigure = figure->Data;
    if (h.repaintGlobe)
        h.repaintGlobe();
}

void BodiesPanel::Image34Click() {
    // The hint belongs to a star on the sphere that is about to be switched, so it goes in either
    // direction.
    c.HintText.SetVisible(false);
    GlobeScene& g = c.globe;
    if (s.starSphere == ssConstellations) {
        s.starSphere = ssStarMap;
        g.Aster->setVisible(false);
        g.Starmap->setVisible(true);
        return;
    }
    s.starSphere = ssConstellations;
    g.Aster->setVisible(true);
    g.Starmap->setVisible(false);
    // The star data may not be loaded until the constellations are first shown; once it is,
    // switching back only rebuilds the sky view.
    if (!s.starsLoaded) {
        if (h.loadStarsAndConstellations)
            h.loadStarsAndConstellations();
    } else if (h.makeSkyView) {
        h.makeSkyView();
    }
    s.refreshCounter = 15;
}

} // namespace kvl
