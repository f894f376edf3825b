#pragma once
// The energy-flux overlay of the globe: one pixel per degree of geographic
// longitude and latitude, its colour from the magnetic local time and its
// opacity from the modelled flux against the largest flux expected at the Kp.
// Plain computation on copied inputs, so it runs on a worker.

#include "kit/2D/AlphaColor.h"
#include "spaceweather/MagneticFrame.h"

#include <vector>

namespace kvl {

// Everything one overlay is made from, copied when its computation starts.
// Angles in degrees.
struct TPaxtonInputs {
    double SunDec = 0;
    double SunRA = 0;
    double SiderealTime = 0;
    double Kp = 0;
    TMagPoles Poles;
};

inline constexpr int PaxtonWidth = 360;
inline constexpr int PaxtonHeight = 180;

// Column c is longitude c - 180; rows 0..89 are latitudes 90..1 and rows
// 90..179 latitudes -1..-90 (the equator has no row), so each hemisphere is
// mapped whole and on the sphere each pixel falls on its own degree.
// Row by row, 0xAARRGGBB (not premultiplied); 0 where nothing is drawn.
struct TPaxtonImage {
    std::vector<kit::AlphaColor> Pixels;
    kit::AlphaColor at(int column, int row) const {
        return Pixels[std::size_t(row) * PaxtonWidth + std::size_t(column)];
    }
};

inline double PaxtonColumnLongitude(int column) {
    return column - 180.0;
}
inline double PaxtonRowLatitude(int row) {
    return row < 90 ? 90.0 - row : 89.0 - row;
}

// The Kp the overlay is computed for: the model's range 0..9. A Kp below 0
// would leave no flux for full opacity to divide by, and a NaN has no bin.
double OverlayKp(double kp);

// Magnetic local time (hours, 0..24) at magnetic longitude `magLon` when the
// subsolar point lies at magnetic longitude `sunMagLon`: noon on the Sun's
// magnetic meridian.
double PaxtonMLT(double magLon, double sunMagLon);

// The whole overlay. Throws only when the picture cannot be allocated.
TPaxtonImage MakePaxtonImage(const TPaxtonInputs& in);

} // namespace kvl
