#pragma once
// The SKY view's picked body and the device tilt its compass follows.

struct SkyPickState {
    int SkyPickedBody = -1;
    double TiltPitch = 0, TiltRoll = 0, CompassHeading = 0, TiltRefPitch = 0, TiltRefRoll = 0;

    bool operator==(const SkyPickState&) const = default;
};
