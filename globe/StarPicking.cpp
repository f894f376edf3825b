#include "globe/StarPicking.h"

#include "astro/Kvelary3Du.h"
#include "globe/SolarSystem.h"
#include "kit/rtl/NumberFormat.h"
#include "kit/scene/Ray3D.h"

#include <cmath>
#include <optional>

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

bool SightLine::Blocked(const kit::Vec3& point) const {
    if (earthRadius <= 0)
        return false;
    // The direction spans the whole segment, so the segment ends at t = 1.
    const std::optional<double> t =
        kit::Ray3D{eye, point - eye}.intersectSphere(earthCentre, earthRadius);
    return t && *t <= 1;
}

TStars PickStar(TStars list, double x, double y, double width, double height, double siderealTime,
                double sphereRadius, const ProjectToScreen& project, const SightLine& sight) {
    for (TStars s = list; s; s = s->Next) {
        const kit::Vec3 p = StarScenePoint(s->Info, siderealTime, sphereRadius);
        // The screen test first: it turns most stars away, and more cheaply.
        if (StarQualifies(project(p), x, y, width, height) && !sight.Blocked(p))
            return s;
    }
    return nullptr;
}

QString ConstellationHintText(const AST_REC& constellation) {
    return constellation.Name + "\r" + constellation.Name_EN;
}

} // namespace kvl
