#pragma once
// The globe view's own state: its zoom, the gesture flags, what is picked,
// the heights of its marks, the terminator line and the star sphere shown.

#include "astro/SceneRadii.h"

#include <QString>
#include <array>

// What the pointer line and the info line follow. The settings file stores
// the number, and keeps whatever number it read.
enum TPickedKind : int {
    pkNothing = -1,
    pkStar = 1,
    pkBody = 2, // the Sun, the Moon or a planet
    pkSatellite = 3,
    pkZenith = 4 // the sky view's zenith
};

// What the GLOBE tab's star button shows around the Earth. The settings file
// stores the number and keeps whatever number it read; any but 0 is the map.
enum TStarSphere : int {
    ssConstellations = 0, // the figure sphere, where stars are picked
    ssStarMap = 1
};

struct GlobeState {
    double ZoomStep = 1;
    bool FlyAlong = false; // the camera follows the picked satellite
    bool GlobeGestureActive = false;
    // A pan or pinch is in progress: the satellite update and the SKY redraw wait.
    bool UserInteracting = false;
    TPickedKind PickedKind = pkNothing;
    int PickedStar = -1;
    int PickedBody = 0;
    bool RocketLoaded = false; // the chosen flight was read completely
    QString RocketName;        // resource and file name of the chosen flight
    double SiteMarkRadius = kvl::kMarkLineRadius;
    double ObserverMarkRadius = kvl::kObserverMarkRadius;
    double ObserverPointerRadius = kvl::kObserverPointerRadius;
    // Terminator latitude (degrees) for longitudes -180..180 in 1-degree steps.
    std::array<double, 361> Terminator{};
    TStarSphere StarSphere = ssStarMap;

    bool operator==(const GlobeState&) const = default;
};
