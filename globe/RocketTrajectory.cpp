#include "globe/RocketTrajectory.h"

#include "globe/GlobeMath.h"

#include <cmath>

namespace kvl {

namespace {

constexpr double kEarthRadiusKm = 6371;
constexpr double kEarthDiameterKm = 12742;

// Blanks, tabs and the other white space an editor may leave (a no-break
// space from a copied table) all separate the numbers.
bool isBlank(QChar c) {
    return c.isSpace();
}

// The blank-separated fields of a line, at most `wanted` of them.
QStringList fields(const QString& line, int wanted) {
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (out.size() < wanted) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        while (i < n && !isBlank(line[i]))
            ++i;
        out.append(line.mid(start, i - start));
    }
    return out;
}

bool readNumber(const QString& text, float& value) {
    bool ok = false;
    const double d = text.toDouble(&ok);
    value = float(d);
    // A number that is infinite, not a number, or too large for a float would
    // reach the scene and the sky picture as a point nowhere.
    return ok && std::isfinite(value);
}

} // namespace

RocketFileContents ParseRocketLines(const QStringList& lines) {
    RocketFileContents out;
    for (const QString& line : lines) {
        const QStringList f = fields(line, 4);
        if (f.isEmpty())
            continue;
        RocketPoint p;
        if (f.size() < 4 || !readNumber(f[0], p.time) || !readNumber(f[1], p.longitude) ||
            !readNumber(f[2], p.latitude) || !readNumber(f[3], p.altitude)) {
            out.complete = false;
            return out;
        }
        out.points.push_back(p);
    }
    return out;
}

double RocketRadius(double altitudeKm) {
    return (altitudeKm + kEarthRadiusKm) / kEarthDiameterKm;
}

ReleaseGroup ReleasePointGroup(int lineNumber) {
    static constexpr ReleaseGroup groups[5] = {
        {0xFFFF0000, 8}, {0xFFFFFF00, 7}, {0xFF00FF00, 6}, {0xFF00FFFF, 5}, {0xFF0000FF, 4}};
    if (lineNumber >= 1 && lineNumber <= 20)
        return groups[(lineNumber - 1) / 4];
    return {0xFFFFFFFF, 4};
}

double AppendRocketNodes(RocketNode*& head, const std::vector<RocketPoint>& points, int firstIndex,
                         bool releasePoints, double floor) {
    RocketNode** tail = &head;
    while (*tail)
        tail = &(*tail)->next;
    double highest = floor;
    int index = firstIndex;
    for (const RocketPoint& p : points) {
        auto* n = new RocketNode;
        n->index = index++;
        n->time = p.time;
        n->longitude = p.longitude;
        n->latitude = p.latitude;
        n->altitude = p.altitude;
        if (releasePoints) {
            const ReleaseGroup g = ReleasePointGroup(n->index);
            n->colour = g.colour;
            n->size = g.size;
        }
        LatLonToXYZ(p.latitude, p.longitude, RocketRadius(p.altitude), n->x, n->y, n->z);
        if (p.altitude > highest)
            highest = p.altitude;
        *tail = n;
        tail = &n->next;
    }
    return highest;
}

void FreeRocketNodes(RocketNode*& head) {
    while (head) {
        RocketNode* next = head->next;
        delete head;
        head = next;
    }
}

int RocketNodeCount(const RocketNode* head) {
    int n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

QString RocketResourceName(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= int(RocketFlightNames.size()))
        return QString();
    return QString::fromLatin1(RocketFlightNames[size_t(itemIndex)]);
}

} // namespace kvl
