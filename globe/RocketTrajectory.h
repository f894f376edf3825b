#pragma once
// Reading a sounding-rocket trajectory file into the node lists of
// globe/RocketTrack.h. The files live in the data folder where the user may
// edit them, so a line the reader cannot take ends the reading: the points
// before it are kept, the flight is not complete and is not drawn.

#include "globe/RocketTrack.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace kvl {

// One line of a trajectory file: time since launch (s), longitude and
// latitude (degrees, east and north positive), altitude (km).
struct RocketPoint {
    float time = 0, longitude = 0, latitude = 0, altitude = 0;
    bool operator==(const RocketPoint&) const = default;
};

struct RocketFileContents {
    std::vector<RocketPoint> points; // in file order, up to the first bad line
    bool complete = true;            // every line was read
};

// A line holds four finite numbers with "." as decimal point, separated by
// white space; whatever follows them is skipped. Blank lines hold no
// point. A line with fewer numbers, or a number that does not read, ends the
// reading there.
RocketFileContents ParseRocketLines(const QStringList& lines);

// The resource and file names (without ".txt") of the rocket box's items, in
// its order.
inline constexpr std::array<const char*, 19> RocketFlightNames = {
    "CAPER2", "CREX1",  "CREX2",     "CREX2A",    "CREX2A_NOM", "CHI",   "ICI2",
    "ICI3",   "ICI5",   "RENU2",     "SCIFER2",   "SERSIO",     "SS520", "SS5203",
    "TRICE1", "TRICE2", "VISIONS2A", "VISIONS2B", "RENU3"};
// The name of an item of the box, or the empty text for an index outside it.
QString RocketResourceName(int itemIndex);
// The same for the release points that go with the flight "CREX2A_NOM".
inline constexpr const char* RocketReleasePointsName = "CREX2AP_NOM";

// Distance from the Earth's centre in the Earth sphere's own frame (surface
// at 0.5) of a point at that altitude (km).
double RocketRadius(double altitudeKm);

// The colour group of a release point by its line number (from 1): four
// lines to a group, red, yellow, lime, aqua and blue with sizes 8 down to 4.
// Lines past the twentieth belong to no group and show as small white points.
struct ReleaseGroup {
    std::uint32_t colour = 0;
    int size = 0;
};
ReleaseGroup ReleasePointGroup(int lineNumber);

// Appends one node per point at the tail of the list *head, with the scene
// position; indexes count on from firstIndex, and release points take their
// group's colour and size. Returns the largest altitude among the points,
// or `floor` when none is larger.
double AppendRocketNodes(RocketNode*& head, const std::vector<RocketPoint>& points, int firstIndex,
                         bool releasePoints, double floor);

// Frees every node of the list and empties its head.
void FreeRocketNodes(RocketNode*& head);

int RocketNodeCount(const RocketNode* head);

} // namespace kvl
