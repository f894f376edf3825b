// The window's time, position and Moon phase helpers; the formulas live in astro/
// and globe/.

#include "app/form/TForm1.h"
#include "astro/JulianDate.h"
#include "astro/Kvelary3Du.h"
#include "astro/Planets.h"
#include "globe/MoonPhase.h"
#include "globe/TickEphemerides.h"

double TForm1::JulianDate(TDateTime ut) {
    return kvl::JulianDate(ut);
}

double TForm1::GreenwichSiderealTime(double julianDate) {
    return kvl::GreenwichSiderealTime(julianDate);
}

kvl::TLatLonString TForm1::Convert2DegMinSec(double latitude, double longitude) {
    return kvl::Convert2DegMinSec(latitude, longitude);
}

void TForm1::ComputeMoonPhase(TDateTime ut, int& code, QString& name) {
    kvl::ComputeMoonPhase(ut, code, name);
}

void TForm1::ComputePlanetsAndMoon(TDateTime ut) {
    // Results land in Shared.Time, which the rest of the program reads through the aliases in
    // app/SharedState.h.
    kvl::ComputePlanetsAndMoon(ut, Shared.Time);
}

void TForm1::ComputeTickEphemerides() {
    // Takes UniversalTime as it stands, so the clock has to be set before this call.
    RunGuarded("ComputePlanets", [this] { ComputePlanetsAndMoon(UniversalTime); });
    // Uses the observer's longitude, not SiteLongitude, and runs outside the guard around the
    // planets.
    kvl::ComputeSkyTimes(Shared.Time, Observer.Longitude);
}
