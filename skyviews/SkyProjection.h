#pragma once
// Where a direction of the sky lands on the sky pictures. The sky view, the
// clear-sky layer under it and the oval overlay on it are all drawn in this
// one projection, so they lie exactly over each other.
//
// The pictures are square, the zenith in the middle and the horizon on a
// circle a little inside the edge (the margin holds the compass letters).
// Elevation falls off linearly with the distance from the middle; north is up
// and east to the right.

#include <QPointF>
#include <cmath>
#include <numbers>

namespace kvl {

inline constexpr int SkyImageSize = 640;
inline constexpr double SkyImageCentre = SkyImageSize / 2.0;
inline constexpr double SkyHorizonRadius = SkyImageSize / 2.7;

// Picture position of the direction of azimuth (degrees from north through
// east) and elevation (degrees) on a sky picture of any size: the zenith at
// `centre`, the horizon on the circle of `horizonRadius` about it. Elevations
// past 90 go on beyond the zenith, to the opposite side.
inline QPointF SkyImagePosition(double azimuth, double elevation, QPointF centre,
                                double horizonRadius) {
    const double r = horizonRadius * (1 - elevation / 90);
    const double a = azimuth * (std::numbers::pi / 180);
    return {centre.x() + r * std::sin(a), centre.y() - r * std::cos(a)};
}

// The same on the 640-pixel pictures of the SKY tab.
inline QPointF SkyImagePosition(double azimuth, double elevation) {
    return SkyImagePosition(azimuth, elevation, {SkyImageCentre, SkyImageCentre}, SkyHorizonRadius);
}

} // namespace kvl
