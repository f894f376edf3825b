#pragma once
// The SKY tab's fish-eye picture of the observer's sky, drawn north up on a
// transparent 640 x 640 picture in the sky-image projection: the horizon ring
// with its spokes and elevation circles, the constellation figures, the
// stars, the planets, the satellites, the Sun and the Moon, and the marks of
// what the user picked. Drawing also writes the picture position of every
// star and body back into its record (and of every satellite into the copy it
// is given), which is what a click on the picture is tested against.
//
// Everything the window shows besides the picture (texts, the info box, the
// pointer targets) comes back in the result; the window applies it.

#include "astro/Planets.h"
#include "globe/GlobeState.h"
#include "globe/PointerTargets.h"
#include "kit/2D/Canvas.h"
#include "stars/Stars.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The satellite mark's outline in picture pixels about the satellite's
// place, spike up; the view turns it so the spike trails the motion.
extern const std::array<QPointF, 24> CrossPolygon;

namespace kvl {

// Azimuth (degrees from north through east, not reduced into 0..360) and
// elevation (degrees) of right ascension and declination (degrees) at a local
// sidereal angle (degrees) and latitude.
void EquatorialToHorizontal(double ra, double dec, double localSidereal, double latitude,
                            double& azimuth, double& elevation);

// Radius in pixels of a star of that visual magnitude: 9 for magnitude 1.06
// and brighter, falling to 1 at about 3.45 and below.
double SkyStarRadius(double magnitude);

// One tracked satellite as the view reads it; X, Y and Heading are written
// back (X, Y the unrounded picture position at any elevation, Heading the
// direction of the mark's motion across the picture in degrees).
struct SkyViewSatellite {
    int index = 0;
    QString Name;
    double Altitude = 0; // km; satellites at or under the ground are skipped
    double Azimuth = 0, Elevation = 0;
    double markDistance = 0; // of the 3D mark from the scene origin
    double X = 0, Y = 0, Heading = 0;
};

// What step 12 needs of the Moon's phase: the glyph as it is now and its name.
struct SkyMoonLook {
    QImage glyph;
    QString phaseName;
};

struct SkyViewInput {
    double latitude = 0, longitude = 0; // the observer, degrees, east positive
    TDateTime universalTime = 0;
    double siderealTime = 0; // Greenwich, degrees, as the tick left it
    TBodies* bodies = &Bodies;
    double* obliquity = &Obliquity;
    TStars stars = nullptr;
    TAsterisms figures = nullptr;
    TPickedKind pickedKind = pkNothing;
    int pickedStar = -1; // HD number
    int skyPickedBody = -1;
    int selectedSatellite = -1;
    bool figureLines = true; // the SKY tab's figure switch
    double kp = 0;
    double asterRadius = 0; // the constellation sphere's radius: the star pointer's distance
    // Only while satellites are tracked and loaded.
    std::vector<SkyViewSatellite>* satellites = nullptr;
    bool showAllSatellites = false;
    // The three callbacks below run on the thread that called DrawSkyView (the
    // picture itself may be drawn on another), so they may use the window.
    // The Moon's phase and glyph for universalTime; without it no Moon is drawn.
    std::function<SkyMoonLook()> moon;
    // The last layer (the rocket flight), drawn on the same canvas; set only
    // when there is one to show.
    std::function<void(kit::Canvas&)> topLayer;
    // Test seam: runs after each step with its name ("ring", "grid", "figures",
    // "stars", "bodies", "satellites", "sun", "moon", "conditions", "zenith",
    // "top"), so a test can play a failing step.
    std::function<void(const char* step)> step;
};

// The picked body's pointer target: the mark's place in the scene.
struct SkyBodyTarget {
    int body = 0;
    double x = 0, y = 0, z = 0;
};

struct SkyViewResult {
    QImage picture;      // what was drawn; null when the drawing could not begin
    bool failed = false; // a step threw: the picture holds what came before it
    double sunAzimuth = 0, sunElevation = 0;
    std::uint32_t zenithSkyColor = 0;
    // The info box beside the pick: its point in picture pixels and its text.
    bool infoSet = false;
    QPointF infoAt;
    QString infoText;
    bool pickShown = false;          // the info box stays up only when something picked was drawn
    std::optional<QString> recText5; // SKY status line
    std::optional<QString> rectext6; // the sky-conditions line
    std::optional<TLidar> lidar;     // the picked star's pointer; also the GLOBE status line
    std::optional<SkyBodyTarget> pickedBody;
    // The figure holding the picked star (its index in the list), when one does.
    TAsterismData selectedFigure = nullptr;
    int asterismIndex = -1;
    bool satellitesDrawn = false; // the satellite step ran (the hover hint ages)
};

SkyViewResult DrawSkyView(const SkyViewInput& in);

// The dial bezel under the sky picture: 60 white marks on a transparent
// square just outside the horizon ring, longer every 30 degrees and wider at
// the cardinal points.
QImage MakeSkyBezel(int size = 320);

} // namespace kvl
