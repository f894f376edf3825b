// The satellite list with its marks, their update, the ground track and the
// following camera.

#include "satellites/form/SatellitesPanel.h"

#include "astro/Kvelary3Du.h"
#include "globe/GlobeMath.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/NumberFormat.h"
#include "kit/rtl/TextFile.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/Sphere3D.h"
#include "satellites/TickPropagation.h"

#include <QFile>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace kvl {

namespace {

// The Earth sphere's diameter stands for this many km.
constexpr double kSceneEarthKm = 12742.0;

// An altitude in whole km; a high orbit keeps all its digits rather than being
// rounded to four.
QString altitudeText(double km) {
    const int digits = std::isfinite(km) && std::fabs(km) >= 1
                           ? int(std::floor(std::log10(std::fabs(km)))) + 1
                           : 1;
    return FormatFixed(km, std::max(4, digits), 0);
}

} // namespace

QString SatellitesPanel::HoverText(const Satellites_rec& s) {
    // The name alone until the first update has placed it.
    if (s.Latitude == 0 && s.Longitude == 0 && s.Altitude == 0)
        return s.Name;
    return s.Name + " " + (s.Latitude >= 0 ? "N" : "S") + FormatFixed(std::fabs(s.Latitude), 4, 1) +
           "° " + (s.Longitude >= 0 ? "E" : "W") + FormatFixed(std::fabs(s.Longitude), 4, 1) +
           "° " + FormatFixed(s.Altitude, 4, 0) + "km";
}

SatellitesPanel::SatellitesPanel(const SatelliteControls& controls, const SatelliteStateRefs& state,
                                 SatelliteHooks hooks)
    : c(controls), s(state), h(std::move(hooks)),
      m_downloadRunning(std::make_shared<std::atomic<bool>>(false)),
      m_self(std::make_shared<SatellitesPanel*>(this)) {
    // Where the marks were drawn one by one: among the Earth's children, after
    // the ovals, writing depth as they did.
    m_markBatch = c.globe.SphereEarth->create<kit::Mesh3D>(QStringLiteral("AllSatelliteMarks"));
    m_markBatch->setMaterial(c.globe.ColorMaterialSource[7]);
    m_markBatch->setDepthWrite(true);
    m_markBatch->setHitTest(false); // the touch spheres take the clicks
    // The scene may outlive the panel.
    const std::weak_ptr<SatellitesPanel*> self = m_self;
    m_markBatch->onRender = [self](kit::Object3D*, kit::RenderContext3D&) {
        if (const auto panel = self.lock())
            (*panel)->fillMarkBatch();
    };
}

SatellitesPanel::~SatellitesPanel() {
    FreeGroundTrack();
    FreeSatelliteRecords();
}

void SatellitesPanel::LoadSatellites(bool updated, const QString& fileName) {
    // A load asked for inside another one's message pumping runs after it.
    if (m_loading) {
        m_pendingLoad = PendingLoad{updated, fileName};
        return;
    }
    m_loading = true;
    if (h.beginLongLoad)
        h.beginLongLoad();
    loadOnce(updated, fileName);
    // The window is closing: a load asked for meanwhile would be freed unseen.
    if (closeAsked())
        m_pendingLoad.reset();
    while (m_pendingLoad) {
        const PendingLoad next = *m_pendingLoad;
        m_pendingLoad.reset();
        loadOnce(next.updated, next.fileName);
    }
    m_loading = false;
    if (h.endLongLoad)
        h.endLongLoad();
}

void SatellitesPanel::loadOnce(bool updated, const QString& fileName) {
    SatelliteState& st = s.satellites;
    st.SatellitesLoaded = false;
    c.CheckSatellites.setEnabled(false);
    c.ShowAllSatellites.setEnabled(false);
    c.GotoSat.SetVisible(false);
    FreeSatellites();
    if (!QFile::exists(fileName))
        return;
    try {
        QStringList lines;
        if (!ReadAnsiLines(fileName, lines))
            throw std::runtime_error("cannot read " + fileName.toStdString());
        int counter = 0;
        for (int i = 0; i < lines.size(); i += 3) {
            auto* rec = new Satellites_rec;
            rec->index = counter;
            ReadTleRecord(lines[i], lines.value(i + 1), lines.value(i + 2), *rec);
            AppendSatellite(rec);
            createMark(*rec);
            ++counter;
            // The window stays responsive through a long file; nothing below
            // reads the list while SatellitesLoaded is down.
            if (h.tick)
                h.tick();
            // A close waits for the load: the rest of the file would only be
            // freed again, so the load ends here and the list stays unloaded.
            if (closeAsked())
                return;
        }
        st.SatellitesLoaded = true;
        c.Label16.SetText((QString::number(CountTrackedSatellites()) +
                           (updated ? " Satellites updated." : " Satellites loaded."))
                              .trimmed());
        c.CheckSatellites.setEnabled(true);
        CheckSatellitesChange();
        c.GotoSat.SetVisible(true);
        FillSatelliteCombo();
        // Shown for the next update to sort out; with the track box unticked
        // no update comes, and the marks would stay shown against the box
        // that hid them a moment ago.
        if (c.CheckSatellites.IsChecked())
            ShowSatellites();
        kit::ReportSuccess("LoadSatellites");
    } catch (...) {
        kit::ReportFailure("LoadSatellites", kit::CurrentExceptionText());
        st.SatellitesLoaded = false;
        c.Text1.SetText("Failed to load Satellite resource");
        c.Label16.SetText(c.Text1.Text());
    }
}

bool SatellitesPanel::closeAsked() const {
    return h.closeAsked && h.closeAsked();
}

void SatellitesPanel::createMark(Satellites_rec& sat) {
    // An element set the propagator cannot use gets no mark: it would never be
    // placed. The list keeps it, so the indices stay those of the file.
    if (!sat.Unusable.isEmpty())
        return;
    static const std::array<TPoint2F, 15> outline = SatelliteMarkOutline();
    // Made hidden before it joins the Earth: the marks show together when the
    // list is loaded, and the frames drawn while the load lets the window
    // breathe need not be drawn again for each new mark.
    auto made = std::make_unique<kit::Mesh3D>(QStringLiteral("Satellite%1").arg(sat.index));
    made->setVisible(false);
    auto* body = c.globe.SphereEarth->addChild(std::move(made));
    body->beginUpdate();
    body->setVertexCount(int(outline.size()));
    for (int i = 0; i < int(outline.size()); ++i)
        body->setVertex(i, {outline[size_t(i)].X, outline[size_t(i)].Y, 0});
    body->setIndexCount(int(kSatelliteMarkIndices.size()));
    for (int i = 0; i < int(kSatelliteMarkIndices.size()); ++i)
        body->setIndex(i, kSatelliteMarkIndices[size_t(i)]);
    body->setMaterial(c.globe.ColorMaterialSource[7]);
    body->setTwoSided(true);
    body->setDrawnItself(false); // in the batch
    body->setOpacity(0.3);
    body->setHitTest(false);
    body->setDepthWrite(true);
    body->setTag(sat.index);
    body->setVisible(false);
    body->endUpdate();

    auto* touch = body->create<kit::Sphere3D>(QStringLiteral("SatelliteTouch%1").arg(sat.index));
    touch->setSize({0.06, 0.06, 0.06});
    touch->setMaterial(c.globe.atmColor);
    touch->setHitTest(false);
    touch->setOpacity(0.3);
    touch->setDepthWrite(false);
    touch->setVisible(false);
    touch->setTag(sat.index);
    touch->setTagString(sat.Name);
    touch->setCursor(Qt::PointingHandCursor);
    touch->onMouseDown = [this](kit::Object3D* sender, const kit::MouseEvent3D& e) {
        SatelliteMouseDown(sender, e.x, e.y);
    };
    // The hint: the name and, after the first update, where it is, composed
    // when the pointer comes rather than for every mark every tick.
    touch->onMouseEnter = [](kit::Object3D* o) {
        if (const TSatellites sat = SatelliteByIndex(o->tag()); sat && sat->Body)
            o->setTagString(HoverText(*sat));
        QToolTip::showText(QCursor::pos(), o->tagString());
    };
    touch->onMouseLeave = [](kit::Object3D*) { QToolTip::hideText(); };
    sat.Body = body;
    sat.Touch = touch;
}

void SatellitesPanel::fillMarkBatch() {
    // Every frame asks, but the marks move once a tick: a camera drag draws
    // many frames of the same marks, so they are laid out again only when
    // one of them changed its place, turn, colour or shape.
    m_drawnMarks.clear();
    for (TSatellites p = SatelliteList; p; p = p->Next) {
        const kit::Mesh3D* body = p->Body;
        if (!body || body->drawnItself() || !body->isVisible() || !body->material())
            continue;
        const double opacity = std::clamp(body->absoluteOpacity(), 0.0, 1.0);
        if (!(opacity > 0))
            continue;
        const QRgb c = body->material()->color();
        m_drawnMarks.push_back({body, body->position(), body->rotation(), body->scale(),
                                qRgba(qRed(c), qGreen(c), qBlue(c), int(qAlpha(c) * opacity + 0.5)),
                                body->revision()});
    }
    if (m_drawnMarks == m_batchedMarks)
        return;
    m_batchedMarks = m_drawnMarks;

    // Each mark in its own frame within the Earth's, its material's colour
    // at its opacity, as its mesh would be drawn.
    std::vector<kit::Vec3> vertices;
    std::vector<QRgb> colours;
    for (const DrawnMark& mark : m_batchedMarks) {
        const kit::Mesh3D* body = mark.body;
        const kit::Mat4 frame = body->localMatrix();
        const QRgb colour = mark.colour;
        const std::vector<kit::Vec3>& v = body->vertices();
        const std::vector<std::uint32_t>& ix = body->indices();
        for (size_t i = 0; i + 2 < ix.size(); i += 3)
            if (ix[i] < v.size() && ix[i + 1] < v.size() && ix[i + 2] < v.size())
                for (size_t k = 0; k < 3; ++k) {
                    vertices.push_back(frame.mapPoint(v[ix[i + k]]));
                    colours.push_back(colour);
                }
    }
    m_markBatch->setColouredTriangles(std::move(vertices), std::move(colours));
}

void SatellitesPanel::deleteMarks() {
    // Only the marks this list made go: the oval meshes and whatever else
    // hangs under the Earth stay. The last made goes first, so each is found
    // at the end of the Earth's children.
    std::vector<kit::Mesh3D*> bodies;
    for (TSatellites p = SatelliteList; p; p = p->Next) {
        if (p->Body)
            bodies.push_back(p->Body);
        p->Body = nullptr;
        p->Touch = nullptr;
    }
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
        c.globe.SphereEarth->deleteChild(*it);
}

void SatellitesPanel::FreeSatellites() {
    // An empty list showed nothing: the globe as drawn stays right (the first
    // load of a run would otherwise draw it once more for nothing).
    const bool hadAny = SatelliteList != nullptr;
    deleteMarks();
    FreeSatelliteRecords();
    if (hadAny && h.repaintGlobe)
        h.repaintGlobe();
}

void SatellitesPanel::HideSatellites() {
    for (TSatellites p = SatelliteList; p; p = p->Next)
        if (p->Body) {
            p->Body->setVisible(false);
            p->Touch->setVisible(false);
        }
}

void SatellitesPanel::ShowSatellites() {
    for (TSatellites p = SatelliteList; p; p = p->Next)
        if (p->Body) {
            p->Body->setVisible(true);
            p->Touch->setVisible(true);
        }
}

void SatellitesPanel::SetSatelliteHitTest(bool on) {
    for (TSatellites p = SatelliteList; p; p = p->Next)
        if (p->Touch)
            p->Touch->setHitTest(on && p->Altitude > 0);
}

void SatellitesPanel::FillSatelliteCombo() {
    kit::ComboBox& box = c.ComboBoxSatellites;
    box.setEnabled(false);
    c.TLEButton.SetEnabled(false);
    c.EditTLE.setEnabled(false);
    box.ClearItems();
    for (TSatellites p = SatelliteList; p; p = p->Next) {
        box.AddItem(p->Name);
        if (!p->Unusable.isEmpty())
            box.setItemData(box.Count() - 1, p->Unusable, Qt::ToolTipRole);
    }
    if (box.Count() > 0) {
        box.setEnabled(true);
        c.TLEButton.SetEnabled(true);
        c.EditTLE.setEnabled(true);
        const int selected = s.satellites.SelectedSatellite;
        box.SetItemIndex(selected >= box.Count() ? 0 : selected);
    }
    if (h.repaintForm)
        h.repaintForm();
}

double SatellitesPanel::sceneRadiusFactor() const {
    // Scene units of the Earth sphere's own frame per km; the length of the
    // vector, so the sphere's turn cannot change it.
    const kit::Sphere3D* earth = c.globe.SphereEarth;
    const kit::Vec3 world{0, 0, earth->scale().x / kSceneEarthKm};
    const kit::Vec3 local = earth->worldMatrix().inverted().mapVector(world);
    return std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
}

void SatellitesPanel::UpdateSatellites(TDateTime ut, double latitude, double longitude,
                                       double altitudeMetres) {
    SatelliteState& st = s.satellites;
    try {
        const double k = sceneRadiusFactor();
        const bool showAll = c.ShowAllSatellites.IsChecked();
        // The moment and the observer are the same for every satellite.
        const UpdateMoment moment = UpdateMomentOf(ut, latitude, longitude, altitudeMetres);
        m_ticked.clear();
        for (TSatellites p = SatelliteList; p; p = p->Next)
            if (p->Body)
                m_ticked.push_back(p);
        m_tickedWhere.resize(m_ticked.size());
        PropagateSatellites(m_ticked, moment, m_tickedWhere);
        const kit::SceneChangeHold hold(c.globe.SphereEarth->scene());
        for (std::size_t i = 0; i < m_ticked.size(); ++i) {
            const TSatellites p = m_ticked[i];
            kit::Mesh3D& body = *p->Body;
            const SubPoint& where = m_tickedWhere[i];
            // Each property is set once to where it ends: with thousands of
            // marks every change the scene hears of costs.
            // One with no position at all (too far from its epoch) is not
            // shown even when picked, nor followed.
            const bool picked = p->index == st.SelectedSatellite && s.pickedKind == pkSatellite &&
                                !std::isnan(p->Altitude);
            // A propagation that gave no position leaves where it was not put.
            const bool placed = p->Altitude > 0 && where.distance > 0;
            const bool shown = picked || (placed && showAll);
            body.beginUpdate();
            // Flat over the sub-point, face away from the centre, nose along
            // the ground track.
            body.setRotation({p->Latitude, 270 - p->Longitude, 180 - p->Bearing});
            // The globe's convention (SphericalToScene) of the Earth-fixed
            // point, without its angles; at or under the ground, the centre.
            const kit::Vec3 at =
                placed ? kit::Vec3{-k * where.x, -k * where.z, -k * where.y} : kit::Vec3{0, 0, 0};
            body.setPosition(at);
            body.setVisible(shown);
            p->Touch->setVisible(shown);
            if (shown)
                p->Touch->setHitTest(true);
            if (picked) {
                body.setMaterial(c.globe.ColorMaterialSource[2]);
                body.setOpacity(0.8);
                Flywithme(p->Latitude, p->Longitude);
                if (c.HintText.Visible()) {
                    if (++s.hintTicks == 7)
                        c.HintText.SetVisible(false);
                }
            } else {
                body.setMaterial(c.globe.ColorMaterialSource[7]);
                body.setOpacity(std::min(1.0, p->Altitude / kEarthRadiusKm + 0.3));
            }
            body.endUpdate();
        }
        kit::ReportSuccess("UpdateSatellites");
    } catch (...) {
        kit::ReportFailure("UpdateSatellites", kit::CurrentExceptionText());
        st.SatellitesLoaded = false;
        c.Text1.SetText("Failed to update Satellites");
        c.Label16.SetText(c.Text1.Text());
    }
}

bool SatellitesPanel::MakeGroundTrack(TDateTime ut) {
    const TSatellites sat = SatelliteByIndex(s.satellites.SelectedSatellite);
    if (!sat)
        return false;
    FreeGroundTrack();
    // An element set that cannot be propagated has no track (and the old one
    // belonged to another satellite).
    if (!sat->Unusable.isEmpty())
        return false;
    GroundTrack = BuildGroundTrack(*sat, ut, sceneRadiusFactor());
    if (h.repaintGlobe)
        h.repaintGlobe();
    return true;
}

void SatellitesPanel::FreeGroundTrack() {
    FreeGroundTrackNodes(GroundTrack);
}

void SatellitesPanel::GoToSatellite() {
    if (!c.CheckSatellites.IsChecked() || !s.satellites.SatellitesLoaded)
        return;
    const TSatellites sat = SatelliteByIndex(s.satellites.SelectedSatellite);
    if (!sat)
        return;
    s.observerLatitude = sat->Latitude;
    s.observerLongitude = sat->Longitude;
    const kit::Vec3 at = sat->Body ? sat->Body->absolutePosition() : kit::Vec3{};
    const double f = std::sqrt(at.x * at.x + at.y * at.y + at.z * at.z);
    // A mark never placed stays at the origin.
    if (!(f > 1 && f < 1000)) {
        c.Label11.SetText("Failed to track Satellite");
        s.settingsMessageTicks = 0;
        return;
    }
    const TLatLonString t = Convert2DegMinSec(sat->Latitude, sat->Longitude);
    c.Text2.SetText(t.latitude + " " + t.Longitude);
    c.RecText1.SetText(c.Text2.Text());
    if (h.makeOvalIcon)
        h.makeOvalIcon();
    if (c.TabControl1.currentIndex() != 1)
        c.TabControl1.setCurrentIndex(1);
    // Two zoom steps beyond the mark.
    c.globe.StartFlight(sat->Latitude, sat->Longitude, -f - 2 * s.zoomStep);
    MakeGroundTrack(s.universalTime);
    s.flyAlong = true;
}

void SatellitesPanel::Flywithme(double latitude, double longitude) {
    if (!s.flyAlong)
        return;
    s.observerLatitude = latitude;
    s.observerLongitude = longitude;
    const GlobeFlightTarget t = GlobeFlightTargets(latitude, longitude, 0);
    c.globe.DummyY->setRotationY(t.rotationY);
    c.globe.DummyX->setRotationX(t.rotationX);
    const TLatLonString text = Convert2DegMinSec(latitude, longitude);
    c.Text2.SetText(text.latitude + " " + text.Longitude);
    c.RecText1.SetText(c.Text2.Text());
    if (h.makeOvalIcon)
        h.makeOvalIcon();
}

void SatellitesPanel::SatelliteMouseDown(kit::Object3D* sender, double x, double y) {
    s.satellites.SelectedSatellite = sender->tag();
    s.pickedKind = pkSatellite;
    s.flyAlong = false;
    const TSatellites sat = SatelliteByIndex(s.satellites.SelectedSatellite);
    if (!sat)
        return;
    if (sat->Body) {
        sat->Body->beginUpdate();
        sat->Body->setOpacity(1);
        sat->Body->endUpdate();
    }
    c.HintText.SetText(sat->Name + "\n" + altitudeText(sat->Altitude) + " km\n" +
                       FormatFixed(sat->Velocity, 4, 1) + " km/s");
    c.HintText.SetPosition(x, y);
    s.hintTicks = 0;
    c.HintText.SetVisible(true);
    c.ComboBoxSatellites.SetItemIndex(s.satellites.SelectedSatellite);
    c.Image2.SetOpacity(1);
    if (h.satelliteInfoLink)
        s.infoLink = h.satelliteInfoLink(sat->NORADID);
    MakeGroundTrack(s.universalTime);
}

} // namespace kvl
