#pragma once
// The two pictures of the oval on the local sky: the GLOBE tab's oval icon (a
// small all-sky disc with compass, the oval, the Sun and the Moon) and the SKY
// tab's transparent oval overlay, laid over the sky view in its projection.
// Both draw from plain inputs; text needs a GUI application.

#include "spaceweather/OvalSky.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

namespace kvl {

struct OvalIconInput {
    // The observer's hemisphere's boundary points (see OvalOfHemisphere);
    // nothing of the oval is drawn when null or not the full 482 points.
    const std::vector<TOvalPoint>* oval = nullptr;
    double observerLatitude = 0, observerLongitude = 0;
    double sunAzimuth = 0, sunElevation = 0;
    double kp = 0;                    // the Sun's rays grow with it
    std::uint32_t zenithSkyColor = 0; // the disc's colour
    QImage moonGlyph;                 // drawn 48 pixels wide; none when null
    double moonAzimuth = 0, moonElevation = 0;
};

// The 250 x 250 icon. `step`, when set, runs before the oval is drawn with
// "oval", so a test can play a failing drawing; such a failure is logged and
// the rest of the icon is drawn all the same.
QImage DrawOvalIcon(const OvalIconInput& in,
                    const std::function<void(const char* stage)>& step = nullptr);

// The 640 x 640 overlay of the SKY tab: each piece of the oval outlined in dark
// gray and filled over it, so the outer half of the outline shows. Transparent
// where there is no oval. `step` as for the icon.
QImage DrawOvalSkyOverlay(const std::vector<TOvalPoint>& oval, double observerLatitude,
                          double observerLongitude,
                          const std::function<void(const char* stage)>& step = nullptr);

// The pixels whose colour, read as ARGB, is exactly a or b: the oval left
// visible on the icon once the glyphs, the disc outline and the anti-aliased
// edges have taken theirs. 0 for a null picture.
int CountOvalPixels(const QImage& picture, std::uint32_t a, std::uint32_t b);

} // namespace kvl
