#include "spaceweather/form/OvalsPanel.h"

namespace {

// Replaces a scene mesh's buffers with a built one, as one update.
void copyMesh(const kvl::TOvalMesh& from, kit::Mesh3D& to) {
    to.beginUpdate();
    to.clear();
    to.setVertexCount(int(from.Vertices.size()));
    to.setIndexCount(int(from.Indices.size()));
    for (int i = 0; i < int(from.Vertices.size()); ++i) {
        const kvl::TMeshVertex& v = from.Vertices[size_t(i)];
        to.setVertex(i, {v.x, v.y, v.z});
    }
    for (int i = 0; i < int(from.Indices.size()); ++i)
        to.setIndex(i, from.Indices[size_t(i)]);
    to.endUpdate();
}

} // namespace

OvalsPanel::OvalsPanel(const OvalsControls& controls, const OvalMeshes3D& meshes,
                       const OvalsStateRefs& state, OvalsHooks hooks)
    : m_c(controls), m_meshes(meshes), m_s(state), m_hooks(std::move(hooks)) {}

void OvalsPanel::SetMagneticPoles(int epochIndex) {
    kvl::TMagPoles p = m_s.geomag.Poles();
    if (!kvl::SetMagneticPoles(epochIndex, p))
        return;
    m_s.geomag.MagNorthLatitude = p.NorthLatitude;
    m_s.geomag.MagNorthLongitude = p.NorthLongitude;
    m_s.geomag.MagSouthLatitude = p.SouthLatitude;
    m_s.geomag.MagSouthLongitude = p.SouthLongitude;
}

void OvalsPanel::ComputeMagMatrices() {
    m_s.geomag.MagFrame = kvl::ComputeMagMatrices(m_s.geomag.Poles());
}

void OvalsPanel::InitStarkovCoefficients() {
    m_s.geomag.Ovals.StarkovTable = kvl::InitStarkovCoefficients();
}

void OvalsPanel::CopyOvalMeshes() {
    const kvl::TOvalState& o = m_s.geomag.Ovals;
    copyMesh(o.OvalN, *m_meshes.OvalN);
    copyMesh(o.CuspN, *m_meshes.CuspN);
    copyMesh(o.OvalS, *m_meshes.OvalS);
    copyMesh(o.CuspS, *m_meshes.CuspS);
    // The Starkov model leaves the proton buffers as they were; hidden, they
    // need no copy.
    if (o.ProtonVisible) {
        copyMesh(o.ProtonOvalN, *m_meshes.ProtonOvalN);
        copyMesh(o.ProtonOvalS, *m_meshes.ProtonOvalS);
    }
    m_meshes.ProtonOvalN->setVisible(o.ProtonVisible);
    m_meshes.ProtonOvalS->setVisible(o.ProtonVisible);
}

kvl::TOvalInputs OvalsPanel::ovalInputs() const {
    return {m_s.forecast.CurrentKp, m_s.time.SunRA, m_s.time.SiderealTime, m_s.geomag.OvalRadius};
}

void OvalsPanel::BuildChosenOvals(int model) {
    if (model == 0)
        MakeStarkovOvals();
    else if (model == 1)
        MakePrecipitationOvals();
}

void OvalsPanel::MakeStarkovOvals() {
    GeomagState& g = m_s.geomag;
    kvl::MakeStarkovOvals(g.Poles(), g.MagFrame, ovalInputs(), g.Ovals);
    CopyOvalMeshes();
}

void OvalsPanel::MakePrecipitationOvals() {
    GeomagState& g = m_s.geomag;
    kvl::MakePrecipitationOvals(g.Poles(), g.MagFrame, ovalInputs(), g.Ovals);
    CopyOvalMeshes();
}

void OvalsPanel::MagEpochChange(QObject* sender) {
    if (!m_hooks.running())
        return;
    const GeomagState& g = m_s.geomag;
    SetMagneticPoles(m_c.MagEpoch->ItemIndex());
    if (m_c.ComboBoxSite->ItemIndex() == 1) {
        m_c.NumberBox1->SetValue(g.MagNorthLatitude);
        m_c.NumberBox2->SetValue(g.MagNorthLongitude);
    } else if (m_c.ComboBoxSite->ItemIndex() == 2) {
        m_c.NumberBox1->SetValue(g.MagSouthLatitude);
        m_c.NumberBox2->SetValue(g.MagSouthLongitude);
    }
    ComputeMagMatrices();
    // Sites 2 and 3 are the geomagnetic poles of the epoch.
    for (TStation s = m_s.sites.StationList; s; s = s->Next) {
        if (s->Index == 2) {
            s->latitude = g.MagNorthLatitude;
            s->Longitude = g.MagNorthLongitude;
        } else if (s->Index == 3) {
            s->latitude = g.MagSouthLatitude;
            s->Longitude = g.MagSouthLongitude;
        }
    }
    m_hooks.siteChanged(sender);
    m_hooks.refreshGlobe();
}

void OvalsPanel::CGMToGeoNorth(double colat, double magLon, double& lat, double& lon) const {
    kvl::CGMToGeoNorth(m_s.geomag.MagFrame, colat, magLon, lat, lon);
}

void OvalsPanel::CGMToGeoSouth(double colat, double magLon, double& lat, double& lon) const {
    kvl::CGMToGeoSouth(m_s.geomag.MagFrame, colat, magLon, lat, lon);
}

void OvalsPanel::StarkovCoefficients(double kp) {
    kvl::TOvalState& o = m_s.geomag.Ovals;
    o.StarkovTerms = kvl::StarkovCoefficients(o.StarkovTable, kp);
}

void OvalsPanel::StarkovBoundaries(double kp) {
    kvl::TOvalState& o = m_s.geomag.Ovals;
    o.StarkovTerms =
        kvl::StarkovBoundaries(o.StarkovTable, kp, o.OvalColatPoleward, o.OvalColatEquatorward);
}
