#pragma once
// The two pictures of the SKY tab's compass, drawn twice the size of their
// 125-unit controls so they stay sharp on a scaled layout: the ring with the
// cardinal letters and the needle, which turns with the sky, and the level
// disc behind it, ground below and the zenith's sky colour above.

#include "kit/2D/AlphaColor.h"
#include "kit/2D/Canvas.h"

#include <cstdint>

namespace kvl {

inline constexpr int CompassPictureSize = 250;
inline constexpr kit::AlphaColor CompassGroundColor = 0xFFA52A2A;

// The ring of radius 62.5 about the middle, ticks every 45 degrees (longer at
// the cardinal points) with N, E, S and W outside them, and a red north and a
// white south needle with a gap between them one letter high for the readout.
void DrawCompassRing(kit::Canvas& canvas);

// The device tilt against its level reference, radians.
struct CompassTilt {
    double pitch = 0, roll = 0, refPitch = 0, refRoll = 0;
};

// A disc of radius 59.5 split by the horizon the tilt gives: a level device
// shows brown ground in the lower half and the sky colour in the upper half.
// Each side is drawn only when more than four of the circle's 360 points
// fall on it.
void DrawCompassHorizon(kit::Canvas& canvas, std::uint32_t zenithSkyColor, const CompassTilt& tilt);

} // namespace kvl
