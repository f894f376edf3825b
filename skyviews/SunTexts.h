#pragma once
// Texts and figures of the Sun at an elevation: the photographer's period of
// the day, the astronomical twilight class, the clear-sky irradiance and the
// height of the Earth's shadow.

#include "kit/rtl/DateTimeSerial.h"

#include <QString>

namespace kvl {

struct SunDayTable;

// "Daytime", "Golden hour", "Blue hour", "Dawn" or "Dusk" (whether the Sun
// climbs or sinks in the day table's hour holding t), "Nighttime"; empty when
// the elevation is not a number or the hour of a twilight is flat or not in
// the table.
QString SunPhaseText(const SunDayTable& day, double elevation, TDateTime t);

// "Day", "Civil Twilight", "Nautical Twilight", "Astronomical Twilight",
// "Night"; "NA" when the elevation is not a number.
QString TwilightText(double elevation);

// Clear-sky irradiance at the ground in W/m² (Meinel's model on the
// Kasten-Young air mass) for a Sun above the horizon; 0 at or below it.
double SunIrradiance(double elevation);

// Height in km of the Earth's shadow overhead, for a Sun below the horizon:
// the top of the dark band at dusk, under which no aurora is sunlit.
double EarthShadowHeight(double elevation);

} // namespace kvl
