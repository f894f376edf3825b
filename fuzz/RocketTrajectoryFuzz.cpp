// A trajectory file of the data folder (CAPER2.txt, CREX2AP_NOM.txt, ...),
// which the user may edit: whatever it holds, the points read are finite,
// stop at the first line that is no point, and make a node list that frees.

#include "fuzz/FuzzSupport.h"
#include "globe/RocketTrajectory.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = kvl::fuzz::LinesOf(kvl::fuzz::BytesOf(data, size));
    const kvl::RocketFileContents r = kvl::ParseRocketLines(lines);
    for (const kvl::RocketPoint& p : r.points)
        kvl::fuzz::Check(std::isfinite(p.time) && std::isfinite(p.longitude) &&
                             std::isfinite(p.latitude) && std::isfinite(p.altitude),
                         "a point read is not finite");
    qsizetype pointLines = 0;
    for (const QString& l : lines)
        pointLines += l.trimmed().isEmpty() ? 0 : 1;
    kvl::fuzz::Check(r.complete ? qsizetype(r.points.size()) == pointLines
                                : qsizetype(r.points.size()) < pointLines,
                     "the points read do not match the lines");

    // The points written back as a file read the same again.
    QStringList again;
    for (const kvl::RocketPoint& p : r.points)
        again << QString::asprintf("%.9g %.9g %.9g %.9g", p.time, p.longitude, p.latitude,
                                   p.altitude);
    const kvl::RocketFileContents twice = kvl::ParseRocketLines(again);
    kvl::fuzz::Check(twice.complete && twice.points == r.points, "the points do not read back");

    RocketNode* head = nullptr;
    const double highest = kvl::AppendRocketNodes(head, r.points, 0, false, 0);
    kvl::fuzz::Check(std::isfinite(highest) && highest >= 0, "the highest altitude is not usable");
    kvl::fuzz::Check(kvl::RocketNodeCount(head) == int(r.points.size()), "nodes lost");
    kvl::FreeRocketNodes(head);
    return 0;
}
