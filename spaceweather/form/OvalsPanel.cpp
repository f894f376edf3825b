#include "spaceweather/form/OvalsPanel.h"

#include "spaceweather/form/OvalsState.h"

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
    MagFrame = kvl::ComputeMagMatrices(m_s.geomag.Poles());
}

void OvalsPanel::InitStarkovCoefficients() {
    OvalState.StarkovTable = kvl::InitStarkovCoefficients();
}

void OvalsPanel::CopyOvalMeshes() {
    copyMesh(OvalState.OvalN, *m_meshes.OvalN);
    copyMesh(OvalState.CuspN, *m_meshes.CuspN);
    copyMesh(OvalState.OvalS, *m_meshes.OvalS);
    copyMesh(OvalState.CuspS, *m_meshes.CuspS);
    // The Starkov model leaves the proton buffers as they were; hidden, they
    // need no copy.
    if (OvalState.ProtonVisible) {
        copyMesh(OvalState.ProtonOvalN, *m_meshes.ProtonOvalN);
        copyMesh(OvalState.ProtonOvalS, *m_meshes.ProtonOvalS);
    }
    m_meshes.ProtonOvalN->setVisible(OvalState.ProtonVisible);
    m_meshes.ProtonOvalS->setVisible(OvalState.ProtonVisible);
}

kvl::TOvalInputs OvalsPanel::ovalInputs() const {
    return {m_s.forecast.CurrentKp, m_s.time.SunRA, m_s.time.SiderealTime, m_s.geomag.OvalRadius};
}

void OvalsPanel::MakeStarkovOvals() {
    kvl::MakeStarkovOvals(m_s.geomag.Poles(), MagFrame, ovalInputs(), OvalState);
    CopyOvalMeshes();
}

void OvalsPanel::MakePrecipitationOvals() {
    kvl::MakePrecipitationOvals(m_s.geomag.Poles(), MagFrame, ovalInputs(), OvalState);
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
    kvl::CGMToGeoNorth(MagFrame, colat, magLon, lat, lon);
}

void OvalsPanel::CGMToGeoSouth(double colat, double magLon, double& lat, double& lon) const {
    kvl::CGMToGeoSouth(MagFrame, colat, magLon, lat, lon);
}

void OvalsPanel::StarkovCoefficients(double kp) {
    OvalState.StarkovTerms = kvl::StarkovCoefficients(OvalState.StarkovTable, kp);
}

void OvalsPanel::StarkovBoundaries(double kp) {
    OvalState.StarkovTerms = kvl::StarkovBoundaries(
        OvalState.StarkovTable, kp, OvalState.OvalColatPoleward, OvalState.OvalColatEquatorward);
}
