/*
 * Fills the shared time state in two steps: the local solar time subtracts the Sun's right
 * ascension that the planet step stored, so that step has to run first.
 */
#include "globe/TickEphemerides.h"

#include "astro/JulianDate.h"
#include "astro/Kvelary3Du.h"
#include "astro/Planets.h"
#include "globe/MoonPhase.h"

#include <cmath>

namespace kvl {

void ComputePlanetsAndMoon(TDateTime ut, TimeState& time) {
    ComputePlanets(ut);
    ComputeMoonPhase(ut, MoonWaxing, MoonPhaseName);
    time.SunRA = Bodies[SunIndex].RA;
    time.SunDec = Bodies[SunIndex].DEC;
}

void ComputeSkyTimes(TimeState& time, double observerLongitude) {
    time.JulianDayUT = JulianDate(time.UniversalTime);
    time.SiderealTime = GreenwichSiderealTime(time.JulianDayUT) * 180.0 / M_PI;
    // Sidereal time 350, longitude 20 and Sun 10 sum to 540, wrapped to 180.
    time.LocalSolarTime =
        ModPositive(time.SiderealTime + observerLongitude - time.SunRA + 180.0, 360.0);
}

} // namespace kvl
