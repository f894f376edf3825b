#pragma once
// Where the Sun, the Moon, the planets and the First Point of Aries stand
// around the globe, and how large they are drawn. Every body stands in the
// direction of its apparent place seen from the Earth's centre, over the
// geographic point it is overhead of; the distances are shrunk so that the
// whole system fits inside the star spheres (radius 250):
//  - the Sun, Mercury, Venus and Mars at a thousandth of their true distance
//    (the Sun about 82 scene units out);
//  - the Moon at 10 units, true size;
//  - Jupiter to Pluto at 240, sized from Mars so they stay visible.
// Lengths in km become scene units with k = Earth sphere scale / 12742.

#include "astro/Planets.h"
#include "kit/scene/Vec3.h"

#include <QString>
#include <array>
#include <optional>

namespace kvl {

inline constexpr double kAstronomicalUnitKm = 149597870.7;
inline constexpr double kEarthDiameterKm = 12742;
inline constexpr double kMoonSceneDistance = 10;
inline constexpr double kOuterPlanetSceneDistance = 240;
inline constexpr double kAriesSceneDistance = 240;
inline constexpr double kAriesScale = 2;
// The Sun's texture turns once in 13.7195 / 360 of a day: a slow visible spin.
inline constexpr double kSunTurnsPerDay = 13.7195;

struct BodyPlace {
    kit::Vec3 position;  // scene coordinates
    double distance = 0; // from the origin; the body's sR
    // Scale of the body's sphere; none for the Sun, which keeps its own.
    std::optional<double> scale;
    // Scale of a planet's touch sphere, relative to the planet (its child).
    std::optional<double> touchScale;
    // Rotation about y in degrees: the Sun's spin and the Moon's face towards
    // the Earth; none for the planets.
    std::optional<double> rotationY;
};

struct SolarSystemPlaces {
    std::array<BodyPlace, BodyCount> bodies; // by Bodies index
    kit::Vec3 aries;                         // the First Point of Aries marker
    double skyRotationY = 0;                 // star map and constellation spheres
};

// The scene place of a direction given by right ascension and declination
// (degrees) at a distance: over the point where it is overhead at that
// sidereal time.
kit::Vec3 SkyDirectionPoint(double ra, double dec, double siderealTime, double distance);

// Every body's place and size for the bodies' present ephemeris. sunRA and
// sunDec are the tick's copies of the Sun's; secondsOfDay is the UT time of
// day; earthScale the Earth sphere's scale (7: its diameter in scene units).
SolarSystemPlaces PlaceSolarSystem(const TBodies& bodies, double sunRA, double sunDec,
                                   double siderealTime, double secondsOfDay, double earthScale);

// The info line of a clicked body. Uranus and beyond show their magnitude with
// a "+" ("m+5.4"), the brighter bodies with "m" alone ("m-4.4", "m1.2"); the
// Moon shows its lit fraction where the others show their distance.
QString BodyClickText(const TOrbital_Elements& body, int index);

// The info line the refresh rebuilds for the followed body: "m" and a "+"
// before every positive magnitude.
QString BodyRefreshText(const TOrbital_Elements& body, int index);

} // namespace kvl
