#pragma once
// The colours of the clear-sky layer of the SKY tab: the cloudless sky of one
// Sun position on a grid of 3-degree steps over the whole visible sky.

#include "kit/rtl/DateTimeSerial.h"

#include <array>
#include <cstdint>

namespace kvl {

// Azimuth steps 0..360 (the last lies on the first, closing the circle) and
// elevation steps 0..90.
inline constexpr int SkyLayerSectors = 121;
inline constexpr int SkyLayerRings = 31;
inline constexpr double SkyLayerStep = 3; // degrees

// colours[j][i]: the sky at azimuth 3j and elevation 3i, the lower corner of
// the cell it colours.
using SkyLayerColormap = std::array<std::array<std::uint32_t, SkyLayerRings>, SkyLayerSectors>;

SkyLayerColormap SkyLayerColours(double sunElevation, double sunAzimuth);

// The same for the Sun seen from a place (degrees, east positive) at a moment.
// The Sun is computed on a bodies array of the call's own, so any thread may
// call this while the main thread updates the shared bodies.
SkyLayerColormap SkyLayerColoursAt(double latitude, double longitude, TDateTime ut);

} // namespace kvl
