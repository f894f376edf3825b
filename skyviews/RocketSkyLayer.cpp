#include "skyviews/RocketSkyLayer.h"

#include "astro/Kvelary3Du.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SkyProjection.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace kvl {

namespace {

constexpr double kEarthRadius = 6371;
constexpr double kFlattening = 0.0033528106647474805;
constexpr double kDeg = std::numbers::pi / 180;
constexpr kit::AlphaColor kWhite = 0xFFFFFFFF;

struct Ecef {
    double x, y, z;
};

Ecef geodeticToEcef(double latitude, double longitude, double altitude) {
    const double phi = latitude * kDeg, lambda = longitude * kDeg;
    const double s = std::sin(phi);
    const double g = 1 / std::sqrt(1 + kFlattening * (kFlattening - 2) * s * s);
    const double k = (1 - kFlattening) * (1 - kFlattening) * g;
    const double rho = kEarthRadius + altitude;
    return {rho * g * std::cos(phi) * std::cos(lambda), rho * g * std::cos(phi) * std::sin(lambda),
            rho * k * s};
}

QPointF project(const RocketSkyInput& in, const RocketNode& n) {
    double a, e;
    RocketLookAngles(in.latitude, in.longitude, n.latitude, n.longitude, n.altitude, a, e);
    return SkyImagePosition(a, e);
}

// Halves to the even neighbour, as every number text of the program.
QString wholeNumber(double v) {
    return QString::number(std::nearbyint(v), 'f', 0);
}

void drawLegend(kit::Canvas& c, const RocketSkyInput& in) {
    c.SetFont(26 / 1.5, true);
    const double h0 = c.TextHeight("0");
    const double w2 = c.Width() / 2.0, height = c.Height();
    const QRectF bar(QPointF(w2 - 100, height - h0 - 6), QPointF(w2 + 100, height - 8));
    const double left = bar.left(), top = bar.top(), right = bar.right(), bottom = bar.bottom();
    const RocketLegend legend = MakeRocketLegend(in.track, left, right);

    c.SetStroke(kWhite);
    c.SetStrokeThickness(3);
    c.SetFill(kWhite);
    c.DrawRect(bar, 0.6);
    constexpr double textOpacity = 0.6, tickOpacity = 0.5;
    double w = c.TextWidth(legend.apogeeText);
    c.FillText(QRectF(QPointF(right - w / 2, top - h0 - 8), QPointF(right + w / 2, top - 8)),
               legend.apogeeText, textOpacity);
    c.DrawLine({right, top - 4}, {right, top - 7}, tickOpacity);
    w = c.TextWidth(legend.timeText);
    c.FillText(QRectF(QPointF(right + 8, top), QPointF(right + w + 8, bottom)), legend.timeText,
               textOpacity);
    w = c.TextWidth(in.name);
    c.FillText(QRectF(QPointF(left - w - 8, top), QPointF(left - 8, bottom)), in.name, textOpacity);
    w = c.TextWidth("0");
    c.FillText(QRectF(QPointF(left - w / 2, top - h0 - 8), QPointF(left + w / 2, top - 8)), "0",
               textOpacity);
    for (double x : legend.tickX)
        c.DrawLine({x, top - 4}, {x, top - 7}, tickOpacity);

    // Exactly 24 cells: summing apogee/24 step by step can fall short of the
    // apogee by a rounding error and add a 25th cell past the bar's end.
    const double cw = (bar.width() - 6) / 24, ch = bar.height();
    for (int j = 0; j < 24; ++j) {
        const double a = legend.apogee * j / 24;
        const kit::AlphaColor colour = RainbowColor(a * 1000 / legend.apogee);
        const QPolygonF cell({{left + cw * j + 3, top + 3},
                              {left + cw * (j + 1) + 3, top + 3},
                              {left + cw * (j + 1) + 3, top + ch - 3},
                              {left + cw * j + 3, top + ch - 3}});
        c.SetFill(colour);
        c.SetStroke(colour);
        c.FillPolygon(cell, 1);
        c.DrawPolygon(cell, 1);
    }
}

} // namespace

void RocketLookAngles(double observerLatitude, double observerLongitude, double latitude,
                      double longitude, double altitude, double& azimuth, double& elevation) {
    const Ecef o = geodeticToEcef(observerLatitude, observerLongitude, 0);
    const Ecef p = geodeticToEcef(latitude, longitude, altitude);
    const double dx = p.x - o.x, dy = p.y - o.y, dz = p.z - o.z;
    const double phi = observerLatitude * kDeg, lambda = observerLongitude * kDeg;
    const double south = std::sin(phi) * std::cos(lambda) * dx +
                         std::sin(phi) * std::sin(lambda) * dy - std::cos(phi) * dz;
    const double east = -std::sin(lambda) * dx + std::cos(lambda) * dy;
    const double up = std::cos(phi) * std::cos(lambda) * dx +
                      std::cos(phi) * std::sin(lambda) * dy + std::sin(phi) * dz;
    const double range = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (range == 0) {
        azimuth = 0;
        elevation = 90;
        return;
    }
    elevation = std::max(0.0, ArcSinSafe(up / range) / kDeg);
    // The quadrant of (east, north); straight up or due east or west, where
    // the ratio east/south is undefined or infinite, it still gives the side.
    azimuth = std::atan2(east, -south) / kDeg;
    if (azimuth < 0)
        azimuth += 360;
}

RocketLegend MakeRocketLegend(const RocketNode* track, double left, double right) {
    RocketLegend out;
    for (const RocketNode* n = track; n; n = n->next)
        if (n->altitude > out.apogee) {
            out.apogee = n->altitude;
            out.apogeeTime = n->time;
        }
    out.apogeeText = wholeNumber(out.apogee) + "km";
    out.timeText = wholeNumber(out.apogeeTime) + "s";
    for (double a = 0; a < out.apogee; a += 100)
        out.tickX.push_back(left + (right - left) * a / out.apogee);
    return out;
}

void DrawRocketSkyLayer(kit::Canvas& c, const RocketSkyInput& in) {
    const RocketLegend legend = MakeRocketLegend(in.track, 0, 1);
    if (legend.apogee > 0) {
        c.SetStrokeThickness(8);
        c.SetDash(Qt::SolidLine);
        QPointF from;
        for (const RocketNode* n = in.track; n; n = n->next) {
            const QPointF to = project(in, *n);
            if (n != in.track)
                c.DrawLine(from, to, 0.6);
            if (n->next)
                c.SetStroke(RainbowColor(n->altitude * 1000.0 / legend.apogee));
            from = to;
        }
        if (in.rotation == 0)
            drawLegend(c, in);
    }
    for (const RocketNode* n = in.releasePoints; n; n = n->next) {
        const QPointF at = project(in, *n);
        const double r = n->size / 1.4;
        c.SetFill(n->colour);
        c.FillEllipse(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), 0.8);
    }
}

} // namespace kvl
