// The geomagnetic frame and the auroral ovals in the main window: the epoch
// box, the matrices, the two models' rebuilds and their meshes on the globe.

#include "app/form/TForm1.h"
#include "spaceweather/form/OvalsState.h"

using namespace kvl;

namespace {

// Replaces a scene mesh's buffers with a built one, as one update.
void copyMesh(const TOvalMesh& from, kit::Mesh3D& to) {
    to.beginUpdate();
    to.clear();
    to.setVertexCount(int(from.Vertices.size()));
    to.setIndexCount(int(from.Indices.size()));
    for (int i = 0; i < int(from.Vertices.size()); ++i) {
        const TMeshVertex& v = from.Vertices[size_t(i)];
        to.setVertex(i, {v.x, v.y, v.z});
    }
    for (int i = 0; i < int(from.Indices.size()); ++i)
        to.setIndex(i, from.Indices[size_t(i)]);
    to.endUpdate();
}

} // namespace

TMagPoles CurrentMagPoles() {
    return {MagNorthLatitude, MagNorthLongitude, MagSouthLatitude, MagSouthLongitude};
}

void TForm1::SetMagneticPoles(int epochIndex) {
    TMagPoles p = CurrentMagPoles();
    if (!kvl::SetMagneticPoles(epochIndex, p))
        return;
    MagNorthLatitude = p.NorthLatitude;
    MagNorthLongitude = p.NorthLongitude;
    MagSouthLatitude = p.SouthLatitude;
    MagSouthLongitude = p.SouthLongitude;
}

void TForm1::ComputeMagMatrices() {
    MagFrame = kvl::ComputeMagMatrices(CurrentMagPoles());
}

void TForm1::InitStarkovCoefficients() {
    OvalState.StarkovTable = kvl::InitStarkovCoefficients();
}

void TForm1::CopyOvalMeshes() {
    copyMesh(OvalState.OvalN, *Globe->OvalN);
    copyMesh(OvalState.CuspN, *Globe->CuspN);
    copyMesh(OvalState.OvalS, *Globe->OvalS);
    copyMesh(OvalState.CuspS, *Globe->CuspS);
    // The Starkov model leaves the proton buffers as they were; hidden, they
    // need no copy.
    if (OvalState.ProtonVisible) {
        copyMesh(OvalState.ProtonOvalN, *Globe->ProtonOvalN);
        copyMesh(OvalState.ProtonOvalS, *Globe->ProtonOvalS);
    }
    Globe->ProtonOvalN->setVisible(OvalState.ProtonVisible);
    Globe->ProtonOvalS->setVisible(OvalState.ProtonVisible);
}

void TForm1::MakeStarkovOvals() {
    kvl::MakeStarkovOvals(CurrentMagPoles(), MagFrame, {CurrentKp, SunRA, SiderealTime, OvalRadius},
                          OvalState);
    CopyOvalMeshes();
}

void TForm1::MakePrecipitationOvals() {
    kvl::MakePrecipitationOvals(CurrentMagPoles(), MagFrame,
                                {CurrentKp, SunRA, SiderealTime, OvalRadius}, OvalState);
    CopyOvalMeshes();
}

void TForm1::MagEpochChange(QObject* sender) {
    if (AppState <= asShown)
        return;
    SetMagneticPoles(MagEpoch->ItemIndex());
    if (ComboBoxSite->ItemIndex() == 1) {
        NumberBox1->SetValue(MagNorthLatitude);
        NumberBox2->SetValue(MagNorthLongitude);
    } else if (ComboBoxSite->ItemIndex() == 2) {
        NumberBox1->SetValue(MagSouthLatitude);
        NumberBox2->SetValue(MagSouthLongitude);
    }
    ComputeMagMatrices();
    for (TStation s = StationList; s; s = s->Next) {
        if (s->Index == 2) {
            s->latitude = MagNorthLatitude;
            s->Longitude = MagNorthLongitude;
        } else if (s->Index == 3) {
            s->latitude = MagSouthLatitude;
            s->Longitude = MagSouthLongitude;
        }
    }
    ComboSiteBoxChange(sender);
    RefreshCounter = 15;
    Globe->SphereEarth->changed();
}

void TForm1::CGMToGeoNorth(double colat, double magLon, double& lat, double& lon) {
    kvl::CGMToGeoNorth(MagFrame, colat, magLon, lat, lon);
}

void TForm1::CGMToGeoSouth(double colat, double magLon, double& lat, double& lon) {
    kvl::CGMToGeoSouth(MagFrame, colat, magLon, lat, lon);
}

double TForm1::KpToAL(double kp) {
    return kvl::KpToAL(kp);
}

void TForm1::StarkovCoefficients(double kp) {
    OvalState.StarkovTerms = kvl::StarkovCoefficients(OvalState.StarkovTable, kp);
}

void TForm1::StarkovBoundaries(double kp) {
    OvalState.StarkovTerms = kvl::StarkovBoundaries(
        OvalState.StarkovTable, kp, OvalState.OvalColatPoleward, OvalState.OvalColatEquatorward);
}
