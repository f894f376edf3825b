#pragma once
// Picking a catalogue star on the constellation sphere, and the star's info
// line. The sphere is turned by the sidereal time, so a star of right
// ascension a and declination d stands over the point where it is overhead.

#include "kit/scene/Scene3D.h"
#include "kit/scene/Vec3.h"
#include "stars/Stars.h"

#include <QString>
#include <functional>

namespace kvl {

// A click picks a star whose projection lies closer than this, in pixels.
inline constexpr double kStarPickRadius = 24;

// "Gam1 And  m+2.3 RA 02h03'54\" DEC 42.3°": Bayer letter, constellation,
// magnitude with "+" when positive, right ascension and declination.
QString StarInfoText(const BSCrec& star);

// The star's place on a sphere of that radius (the constellation sphere's
// scale / 2) at that sidereal time (degrees).
kit::Vec3 StarScenePoint(const BSCrec& star, double siderealTime, double sphereRadius);

// A star projected at p counts for a click at (x, y) in a view of that size
// when it lies within the pick radius, inside the view and in front of the
// camera. Positions are in the same (logical) pixels as the click.
bool StarQualifies(const kit::ScreenPoint& p, double x, double y, double width, double height);

using ProjectToScreen = std::function<kit::ScreenPoint(const kit::Vec3& scenePoint)>;

// The Earth between the eye and the sky sphere. A star's projection falls on
// the Earth's disc whether the star stands before it or behind it, so only
// the sight line tells a star that can be seen from one that cannot.
struct SightLine {
    kit::Vec3 eye;
    kit::Vec3 earthCentre;
    double earthRadius = 0;
    // Whether the segment from the eye to the point meets the Earth's ball.
    bool Blocked(const kit::Vec3& point) const;
};

// The first star of the list, in list order, that qualifies and is not
// hidden by the Earth: not the nearest, so a click between two close stars
// takes the one listed first. Null when none does. Stops projecting at the
// first that qualifies.
TStars PickStar(TStars list, double x, double y, double width, double height, double siderealTime,
                double sphereRadius, const ProjectToScreen& project, const SightLine& sight);

// The floating hint of a picked star's constellation: Latin name, a line
// break, English meaning.
QString ConstellationHintText(const AST_REC& constellation);

} // namespace kvl
