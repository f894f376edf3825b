/*
 * Turns pointer positions on the SKY picture into a pick, a hovered satellite or a bearing, and
 * resizes the layers. SkyPicturePoint converts a control point to a picture pixel, the unit the
 * pick limit, the pick and the hover work in. No state is kept between calls.
 */
#include "skyviews/SkyPicking.h"

#include "astro/Kvelary3Du.h"
#include "kit/rtl/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvl {

double PointerBearing(QPointF p, QSizeF box) {
    const double hx = box.width() / 2, hy = box.height() / 2;
    // A point level with the middle on its right gives atan2 -90, so 450, reduced to 90.
    return ModPositive(360 - std::atan2(hx - p.x(), hy - p.y()) * 180 / std::numbers::pi, 360);
}

QPoint SkyPicturePoint(QPointF p, QSizeF control, QSize picture) {
    // A control shrunk to a unit would divide by zero; the zoom keeps it far
    // wider, so this only guards a layout that never got its size.
    if (control.width() <= 1 || control.height() <= 1)
        return {0, 0};
    // Sizes less one map the last unit to the last pixel: 399 of 400 becomes 639 of 640.
    const double x = p.x() / (control.width() - 1) * (picture.width() - 1);
    const double y = p.y() / (control.height() - 1) * (picture.height() - 1);
    return {int(RoundHalfEven(x)), int(RoundHalfEven(y))};
}

bool WithinSkyPickLimit(QPoint at, QSize picture) {
    return std::hypot(at.x() - picture.width() / 2.0, at.y() - picture.height() / 2.0) <
           SkyPickLimit;
}

// Expects a pixel that passed WithinSkyPickLimit: undrawn stars and bodies sit at (0, 0) and would
// match near that corner.
SkyPick PickSkyPoint(QPoint at, QSize picture, const Stars_rec* stars, const TBodies& bodies,
                     std::span<const SkySatellite> satellites) {
    SkyPick pick;
    if ((pick.star = FirstInPickBox(stars, at, StarPickBox)))
        pick.kind = pkStar;
    for (int i = 0; pick.kind == pkNothing && i < BodyCount; ++i)
        if (InPickBox(bodies[size_t(i)].X, bodies[size_t(i)].Y, at, BodyPickBox)) {
            pick.body = i;
            pick.kind = pkBody;
        }
    for (size_t i = 0; pick.kind == pkNothing && i < satellites.size(); ++i)
        if (InPickBox(satellites[i].X, satellites[i].Y, at, SatellitePickBox)) {
            // Points into the caller's span, so the pick must not outlive it.
            pick.satellite = &satellites[i];
            pick.kind = pkSatellite;
        }
    if (InPickBox(picture.width() / 2.0, picture.height() / 2.0, at, ZenithPickBox))
        pick.kind = pkZenith;
    return pick;
}

const SkySatellite* HoveredSatellite(std::span<const SkySatellite> satellites, QPoint at) {
    for (const SkySatellite& s : satellites)
        if (InPickBox(s.X, s.Y, at, SatelliteHoverBox))
            return s.Elevation > 0 ? &s : nullptr;
    return nullptr;
}

QRectF ZoomSkyBox(const QRectF& box, double delta) {
    const auto grown = [delta](double side) {
        const double s = side + delta;
        // With delta -20 a side of 60 stops at 48, while one of 30 stays 30.
        return delta < 0 ? std::max(s, std::min(side, MinSkyLayerSize)) : s;
    };
    const double w = grown(box.width()), h = grown(box.height());
    const QPointF c = box.center();
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

QString RotationText(double degrees) {
    return " " + QString::number(RoundHalfEven(degrees)) + QChar(0x00B0);
}

} // namespace kvl
