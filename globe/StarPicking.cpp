#include "globe/StarPicking.h"

#include "astro/Kvelary3Du.h"
#include "globe/SolarSystem.h"
#include "kit/rtl/NumberFormat.h"

#include <cmath>

namespace kvl {

QString StarInfoText(const BSCrec& star) {
    const double mv = star.mv / 100.0;
    const QString magnitude = (mv > 0 ? "+" : "") + FormatFixed(mv, 3, 1);
    return star.bayer.trimmed() + " " + star.cons.trimmed() + " " + " " +
           QString("m" + magnitude).trimmed() + " " + FormatRA(star.ar / 100000.0) + " DEC " +
           FormatFixed(star.de / 100000.0, 4, 1) + QChar(0x00B0);
}

kit::Vec3 StarScenePoint(const BSCrec& star, double siderealTime, double sphereRadius) {
    return SkyDirectionPoint(star.ar / 100000.0, star.de / 100000.0, siderealTime, sphereRadius);
}

bool StarQualifies(const kit::ScreenPoint& p, double x, double y, double width, double height) {
    // A point behind the camera projects where its reflection in front of it
    // would, possibly right under the click: only the depth tells them apart.
    return std::hypot(p.x - x, y - p.y) < kStarPickRadius && p.x > 0 && p.x < width && p.y > 0 &&
           p.y < height && p.depth < 0;
}

TStars PickStar(TStars list, double x, double y, double width, double height, double siderealTime,
                double sphereRadius, const ProjectToScreen& project) {
    for (TStars s = list; s; s = s->Next)
        if (StarQualifies(project(StarScenePoint(s->Info, siderealTime, sphereRadius)), x, y, width,
                          height))
            return s;
    return nullptr;
}

QString ConstellationHintText(const AST_REC& constellation) {
    return constellation.Name + "\r" + constellation.Name_EN;
}

} // namespace kvl
