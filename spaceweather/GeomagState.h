#pragma once
// The geomagnetic poles of the chosen epoch and the height of the ovals.

#include "astro/SceneRadii.h"
#include "spaceweather/MagneticFrame.h"

struct GeomagState {
    // The epoch-2025 poles until the settings choose an epoch.
    double MagNorthLatitude = 83.9858, MagNorthLongitude = -84.5341;
    double MagSouthLatitude = -74.4459, MagSouthLongitude = 125.2976;
    double OvalRadius = kvl::kMarkLineRadius;

    kvl::TMagPoles Poles() const {
        return {MagNorthLatitude, MagNorthLongitude, MagSouthLatitude, MagSouthLongitude};
    }

    bool operator==(const GeomagState&) const = default;
};
