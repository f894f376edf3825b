#pragma once
// Where the auroral oval stands in the observer's own sky: the direction of
// each boundary point seen from the site, and the three pieces of the oval
// (the night-side band and the two dayside cusps) as polygons on a sky
// picture. Plain geometry; the oval icon and the SKY overlay draw from it.

#include "spaceweather/OvalMeshes.h"

#include <QPointF>
#include <cstdint>
#include <vector>

namespace kvl {

// The aurora glows about 110 km above the ground; the observer stands on it.
inline constexpr double ObserverEarthRadius = 6371;
inline constexpr double AuroraEarthRadius = 6481;
inline constexpr double Wgs84Flattening = 0.0033528106647474805;

// A direction in the local sky, degrees: azimuth from north through east in
// [0, 360), elevation above the horizon.
struct TSkyDirection {
    double azimuth = 0;
    double elevation = 0;
};

// The direction from an observer on the ground (latitude, longitude in
// degrees; the site's height is not used) to a boundary point at aurora
// height, both on the WGS-84 ellipsoid. The elevation is the true one, also
// below the horizon.
TSkyDirection OvalPointDirection(double pointLatitude, double pointLongitude,
                                 double observerLatitude, double observerLongitude);

// The observer's own hemisphere's oval; a site on the equator takes the
// southern one.
const std::vector<TOvalPoint>& OvalOfHemisphere(double observerLatitude,
                                                const std::vector<TOvalPoint>& north,
                                                const std::vector<TOvalPoint>& south);

// The pieces of the oval on a sky picture, each closed (its last point a copy
// of its first). Empty polygons when there is nothing to draw: the oval wholly
// under the horizon, or not the full 482 points.
struct TOvalSkyPolygons {
    std::vector<QPointF> band; // 407 points: the night side, 1.9 h either side of midnight and on
    std::vector<QPointF> firstCusp;  // 41 points: the dawn side of magnetic noon
    std::vector<QPointF> secondCusp; // 41 points: the dusk side
    // At least one point of the oval stands above the horizon.
    bool aboveHorizon = false;

    bool empty() const { return band.empty(); }
};

// Points under the horizon are laid on the horizon ring at their azimuth, so
// an oval that dips under it is cut off at the rim. Positions are kept in
// single precision, as the pictures store them.
TOvalSkyPolygons OvalSkyPolygons(const std::vector<TOvalPoint>& oval, double observerLatitude,
                                 double observerLongitude, QPointF centre, double horizonRadius);

// The oval icon: a 250-pixel picture with the horizon at a quarter of it.
inline constexpr int OvalIconSize = 250;
inline constexpr double OvalIconCentre = OvalIconSize / 2.0;
inline constexpr double OvalIconHorizonRadius = OvalIconSize / 4.0;

// The oval colours of both pictures (ARGB), which the cover counts by.
inline constexpr std::uint32_t OvalBandGreen = 0xFF008000;
inline constexpr std::uint32_t OvalCuspRed = 0xFFFF0000;

// Share of the icon's sky disc, in percent, that `ovalPixels` pixels cover.
double OvalCoverPercent(int ovalPixels);
// The chance to see the aurora, percent: three quarters of the cover once the
// Sun is at least 6 degrees down (civil dusk is over), else 0.
int OvalVisibilityPercent(double coverPercent, double sunElevation);

// How strongly the oval overlay lies over the SKY view: faint by day, so the
// daylit sky shows through, stronger as the Sun goes down, full at -6 degrees.
double OverlayOpacityFromSun(double sunElevation);

} // namespace kvl
