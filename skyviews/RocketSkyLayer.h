#pragma once
// The chosen sounding-rocket flight as the observer sees it, the last layer
// of the sky picture: a thick track from launch to impact coloured by its
// height against the apogee, a legend bar under the picture while the view
// is not turned, and the release points as coloured dots.

#include "globe/RocketTrack.h"
#include "kit/2D/Canvas.h"

#include <QString>
#include <vector>

namespace kvl {

// Azimuth (degrees from north through east, 0..360) and elevation (degrees)
// of a point at latitude, longitude (degrees) and altitude (km) for an
// observer on the ground at its latitude and longitude, on the ellipsoid of
// flattening 1/298.257 with an equatorial radius of 6371 km. A point below
// the horizon gets elevation 0, so it is drawn on the horizon ring; a point
// at the observer's own place is taken as the zenith.
void RocketLookAngles(double observerLatitude, double observerLongitude, double latitude,
                      double longitude, double altitude, double& azimuth, double& elevation);

// The legend's figures for a flight: the first point of the largest
// altitude, and the x of the 100 km ticks along the bar.
struct RocketLegend {
    double apogee = 0;     // km; 0 when no point is above the ground
    double apogeeTime = 0; // s
    QString apogeeText;    // "135km"
    QString timeText;      // "490s"
    std::vector<double> tickX;
};
// The bar runs from x = left to x = right of the picture.
RocketLegend MakeRocketLegend(const RocketNode* track, double left, double right);

struct RocketSkyInput {
    double latitude = 0, longitude = 0; // the observer, degrees, east positive
    const RocketNode* track = nullptr;
    const RocketNode* releasePoints = nullptr;
    QString name;        // shown beside the legend
    double rotation = 0; // of the sky view, degrees; the legend only at exactly 0
};

// A flight with no point above the ground has no apogee to scale its colours
// by: it draws no track and no legend (its release points still show).
void DrawRocketSkyLayer(kit::Canvas& canvas, const RocketSkyInput& in);

} // namespace kvl
