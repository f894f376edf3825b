#pragma once
// The sky-colour strip under the SUN tab's plot: for every 16 minutes of the
// day, the cloudless sky from the horizon up along the vertical circle through
// the Sun, on the plot's own time and elevation axes.

#include "kit/rtl/DateTimeSerial.h"

#include <QImage>
#include <array>
#include <cstdint>

namespace kvl {

inline constexpr int SunStripTimes = 90;      // steps of 1/90 day
inline constexpr int SunStripElevations = 30; // 0, 3, ... 87 degrees
inline constexpr int SunStripWidth = 320, SunStripHeight = 240;

// colours[i][J]: the sky at time day0 + i/90 and elevation 3J, the lower-left
// corner of the cell it colours.
using SunStripColormap = std::array<std::array<std::uint32_t, SunStripElevations>, SunStripTimes>;

// The colours of the UT day holding day0 for an observer (degrees, east
// positive), on a bodies array of the call's own: any thread may call it.
SunStripColormap SunStripColours(double latitude, double longitude, TDateTime day0);

// The 320 x 240 picture on the elevation scale of a day whose lowest hourly
// elevation is plotMin; transparent below the horizon. A failure part-way is
// logged and the picture holds what was drawn until then.
QImage MakeSunStripPicture(const SunStripColormap& colours, double plotMin);

} // namespace kvl
