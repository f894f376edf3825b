#pragma once
// The geomagnetic poles of the chosen epoch, their frame, and the ovals built
// in it.

#include "astro/SceneRadii.h"
#include "spaceweather/MagneticFrame.h"
#include "spaceweather/OvalMeshes.h"

struct GeomagState {
    // The epoch-2025 poles until the settings choose an epoch.
    double MagNorthLatitude = 83.9858, MagNorthLongitude = -84.5341;
    double MagSouthLatitude = -74.4459, MagSouthLongitude = 125.2976;
    double OvalRadius = kvl::kMarkLineRadius;
    // The frame of the poles above (identity until the first tick computes it),
    // and the ovals last built in it: rebuilt at every scene refresh; the oval
    // icon and the sky overlay read their boundary points.
    kvl::TMagFrame MagFrame;
    kvl::TOvalState Ovals;

    kvl::TMagPoles Poles() const {
        return {MagNorthLatitude, MagNorthLongitude, MagSouthLatitude, MagSouthLongitude};
    }

    bool operator==(const GeomagState&) const = default;
};
