#pragma once
// The SKY view's picked body, the device tilt its compass follows, the Sun of
// the last sky picture (the oval icon and overlay, the sky view and the
// compass horizon all write it; the dial and the compass read it), the figure
// switch and the satellite hint's age.

#include <cstdint>

// The SKY view's figure switch. The settings file stores the number and keeps
// whatever number it read; any but 0 leaves the lines out.
enum TFigureLines : int { flShown = 0, flHidden = 1 };

struct SkyPickState {
    int SkyPickedBody = -1;
    double TiltPitch = 0, TiltRoll = 0, CompassHeading = 0, TiltRefPitch = 0, TiltRefRoll = 0;
    double SunElevation = 0, SunAzimuth = 0; // degrees, for the observer at UniversalTime
    std::uint32_t ZenithSkyColor = 0;        // ARGB, the clear sky straight up
    TFigureLines SkyFigureLines = flHidden;  // a new window shows the sky without them
    // Sky drawings with satellites since the hover hint was shown: it goes at
    // the fourth.
    int SatelliteHintDrawings = 0;

    bool operator==(const SkyPickState&) const = default;
};
