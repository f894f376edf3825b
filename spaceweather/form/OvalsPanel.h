#pragma once
// The geomagnetic frame and the auroral ovals in the window: the epoch box,
// the matrices, the two models' rebuilds and their meshes on the globe. The
// site list's two pole sites follow the epoch; the selected site's boxes and
// the repaint are asked of the window through the hooks.

#include "astro/Site.h"
#include "astro/TimeState.h"
#include "kit/scene/Mesh3D.h"
#include "kit/widgets/ComboBox.h"
#include "kit/widgets/NumberBox.h"
#include "spaceweather/ForecastState.h"
#include "spaceweather/GeomagState.h"
#include "spaceweather/OvalMeshes.h"

#include <QObject>
#include <functional>

struct OvalsControls {
    kit::ComboBox* MagEpoch = nullptr;
    kit::ComboBox* ComboBoxSite = nullptr;
    kit::NumberBox* NumberBox1 = nullptr; // latitude of the selected site
    kit::NumberBox* NumberBox2 = nullptr; // longitude
};

// The scene meshes the ovals are copied into.
struct OvalMeshes3D {
    kit::Mesh3D* OvalN = nullptr;
    kit::Mesh3D* CuspN = nullptr;
    kit::Mesh3D* OvalS = nullptr;
    kit::Mesh3D* CuspS = nullptr;
    kit::Mesh3D* ProtonOvalN = nullptr;
    kit::Mesh3D* ProtonOvalS = nullptr;
};

struct OvalsStateRefs {
    GeomagState& geomag;           // the poles, their frame and the built ovals
    const ForecastState& forecast; // CurrentKp
    const TimeState& time;         // SunRA, SiderealTime
    SiteState& sites;              // the pole sites follow the epoch
};

struct OvalsHooks {
    std::function<bool()> running; // the first tick's set-up is done
    // The selected site's fields again (the site box's change, without a flight).
    std::function<void(QObject* sender)> siteChanged;
    // The next tick refreshes the scene; the globe is drawn again.
    std::function<void()> refreshGlobe;
};

class OvalsPanel {
public:
    OvalsPanel(const OvalsControls& controls, const OvalMeshes3D& meshes,
               const OvalsStateRefs& state, OvalsHooks hooks);

    void InitStarkovCoefficients();
    void ComputeMagMatrices();
    void SetMagneticPoles(int epochIndex);
    void MakeStarkovOvals();
    void MakePrecipitationOvals();
    // The model the ovals box shows: 0 the Starkov ovals, 1 the precipitation
    // model; any other index builds nothing.
    void BuildChosenOvals(int model);
    void CopyOvalMeshes();
    void MagEpochChange(QObject* sender);
    void CGMToGeoNorth(double colat, double magLon, double& lat, double& lon) const;
    void CGMToGeoSouth(double colat, double magLon, double& lat, double& lon) const;
    void StarkovCoefficients(double kp);
    void StarkovBoundaries(double kp);

private:
    kvl::TOvalInputs ovalInputs() const;

    OvalsControls m_c;
    OvalMeshes3D m_meshes;
    OvalsStateRefs m_s;
    OvalsHooks m_hooks;
};
