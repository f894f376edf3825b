#pragma once
// What one tick derives from the time: the bodies' places, the Moon's phase,
// and the sidereal and local solar times the globe and the sky are turned by.

#include "astro/TimeState.h"
#include "kit/rtl/DateTimeSerial.h"

namespace kvl {

// The planets and the Moon's phase for ut; the Sun's place is copied into the
// time state, where the views read it.
void ComputePlanetsAndMoon(TDateTime ut, TimeState& time);

// The Julian day, the Greenwich sidereal time and the local solar time (both
// in degrees) of time.UniversalTime at the observer's longitude. The local
// solar time is the Sun's hour angle plus 180, so local noon reads 180.
void ComputeSkyTimes(TimeState& time, double observerLongitude);

} // namespace kvl
