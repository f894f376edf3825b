#include "globe/SolarSystem.h"

#include "astro/Kvelary3Du.h"
#include "globe/GlobeMath.h"
#include "kit/rtl/NumberFormat.h"

#include <cmath>

namespace kvl {

namespace {

enum class SizedFrom { OwnDiameter, Mars };

struct PlanetRule {
    bool trueDistance; // a thousandth of the real distance, else 240
    SizedFrom sizedFrom;
    double bodyFactor, touchFactor;
};

constexpr int kMarsIndex = 4;
constexpr int kUranusIndex = 7;

// Mercury .. Pluto: where each stands and what its sizes are taken from.
constexpr std::array<PlanetRule, 8> kPlanetRules = {{
    {true, SizedFrom::OwnDiameter, 0.8, 1.2},
    {true, SizedFrom::OwnDiameter, 0.5, 0.4},
    {true, SizedFrom::OwnDiameter, 1.3, 1.2},
    {false, SizedFrom::Mars, 3, 1.1},
    {false, SizedFrom::Mars, 2, 1.1},
    {false, SizedFrom::Mars, 2, 1.1},
    {false, SizedFrom::Mars, 2, 1.1},
    {false, SizedFrom::Mars, 1.5, 1.1},
}};

QString bodyText(const TOrbital_Elements& b, int index, const QString& magnitude) {
    QString line = b.Name + " " + magnitude + " " + FormatRA(b.RA) + " DEC " +
                   FormatFixed(b.DEC, 4, 1) + QChar(0x00B0) + " ";
    // The Moon's lit fraction tells more than its distance in AU would.
    if (index == MoonIndex)
        line += FormatFixed(b.Phase, 4, 1) + "%";
    else
        line += FormatFixed(b.DISTANCE, 4, 2) + "AU";
    return line;
}

} // namespace

kit::Vec3 SkyDirectionPoint(double ra, double dec, double siderealTime, double distance) {
    kit::Vec3 p;
    LatLonToXYZ(dec, ModPositive(ra - siderealTime, 360.0), distance, p.x, p.y, p.z);
    return p;
}

SolarSystemPlaces PlaceSolarSystem(const TBodies& bodies, double sunRA, double sunDec,
                                   double siderealTime, double secondsOfDay, double earthScale) {
    const double k = earthScale / kEarthDiameterKm;
    const double shrunkAU = kAstronomicalUnitKm * k * 0.001;
    SolarSystemPlaces out;

    BodyPlace& sun = out.bodies[SunIndex];
    sun.distance = bodies[SunIndex].DISTANCE * shrunkAU;
    sun.position = SkyDirectionPoint(sunRA, sunDec, siderealTime, sun.distance);
    sun.rotationY = ModPositive(secondsOfDay / 86400.0 * kSunTurnsPerDay, 360.0);

    out.skyRotationY = ModPositive(siderealTime, 360.0);
    out.aries = SkyDirectionPoint(0, 0, siderealTime, kAriesSceneDistance);

    const TOrbital_Elements& moonBody = bodies[MoonIndex];
    BodyPlace& moon = out.bodies[MoonIndex];
    moon.distance = kMoonSceneDistance;
    moon.position = SkyDirectionPoint(moonBody.RA, moonBody.DEC, siderealTime, moon.distance);
    moon.scale = moonBody.DIAMETER * k;
    moon.rotationY =
        ModPositive(std::atan2(moon.position.x, moon.position.z) * 180.0 / M_PI - 90.0, 360.0);

    const double marsDiameter = bodies[kMarsIndex].DIAMETER * k;
    for (int i = MercuryIndex; i < BodyCount; ++i) {
        const TOrbital_Elements& b = bodies[size_t(i)];
        const PlanetRule& rule = kPlanetRules[size_t(i - MercuryIndex)];
        BodyPlace& p = out.bodies[size_t(i)];
        p.distance = rule.trueDistance ? b.DISTANCE * shrunkAU : kOuterPlanetSceneDistance;
        p.position = SkyDirectionPoint(b.RA, b.DEC, siderealTime, p.distance);
        const double d = rule.sizedFrom == SizedFrom::Mars ? marsDiameter : b.DIAMETER * k;
        p.scale = d * rule.bodyFactor;
        p.touchScale = d * rule.touchFactor;
    }
    return out;
}

QString BodyClickText(const TOrbital_Elements& body, int index) {
    const QString prefix = index >= kUranusIndex ? "m+" : "m";
    return bodyText(body, index, prefix + FormatFixed(body.Mv, 3, 1));
}

QString BodyRefreshText(const TOrbital_Elements& body, int index) {
    return bodyText(body, index,
                    QString("m") + (body.Mv > 0 ? "+" : "") + FormatFixed(body.Mv, 3, 1));
}

} // namespace kvl
