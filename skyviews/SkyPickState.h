#pragma once
// The SKY view's picked body, the device tilt its compass follows, and the
// Sun of the last sky picture (the oval icon and overlay, the sky view and the
// compass horizon all write it; the dial and the compass read it).

#include <cstdint>

struct SkyPickState {
    int SkyPickedBody = -1;
    double TiltPitch = 0, TiltRoll = 0, CompassHeading = 0, TiltRefPitch = 0, TiltRefRoll = 0;
    double SunElevation = 0, SunAzimuth = 0; // degrees, for the observer at UniversalTime
    std::uint32_t ZenithSkyColor = 0;        // ARGB, the clear sky straight up

    bool operator==(const SkyPickState&) const = default;
};
