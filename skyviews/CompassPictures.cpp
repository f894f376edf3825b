#include "skyviews/CompassPictures.h"

#include "astro/Kvelary3Du.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace kvl {

namespace {
constexpr double Centre = CompassPictureSize / 2.0;
constexpr double Rad = std::numbers::pi / 180;
constexpr kit::AlphaColor White = 0xFFFFFFFF;
constexpr kit::AlphaColor Red = 0xFFFF0000;

QPointF atAzimuth(double radius, double azimuth) {
    return {Centre + radius * std::sin(azimuth * Rad), Centre - radius * std::cos(azimuth * Rad)};
}
} // namespace

void DrawCompassRing(kit::Canvas& canvas) {
    const double r = CompassPictureSize / 4.0;
    QPolygonF ring;
    for (int a = 0; a < 360; a += 10)
        ring << atAzimuth(r, a);
    canvas.SetStroke(White);
    canvas.SetStrokeThickness(6);
    canvas.DrawPolygon(ring);

    canvas.SetFont(28, true);
    const double tw = canvas.TextWidth("W"), th = canvas.TextHeight("W");
    const double d = std::sqrt(tw * tw + th * th) / 4;
    canvas.SetFill(White);
    static const char* const letters[] = {"N", "", "E", "", "S", "", "W", ""};
    for (int k = 0; k < 8; ++k) {
        const int a = 45 * k;
        const double t = k % 2 == 0 ? d : d / 1.5;
        canvas.DrawLine(atAzimuth(r, a), atAzimuth(r + t, a));
        canvas.FillTextCentred(atAzimuth(r + 3 * t, a), letters[k]);
    }
    // Again over the ticks' inner ends, so the ring reads as one clean line.
    canvas.DrawPolygon(ring);

    const double half = th / 2;
    canvas.SetFill(Red);
    canvas.FillPolygon(QPolygonF{
        {Centre - 12, Centre - half}, {Centre, Centre - 22 - half}, {Centre + 12, Centre - half}});
    canvas.SetFill(White);
    canvas.FillPolygon(QPolygonF{
        {Centre - 12, Centre + half}, {Centre, Centre + 22 + half}, {Centre + 12, Centre + half}});
}

void DrawCompassHorizon(kit::Canvas& canvas, std::uint32_t zenithSkyColor,
                        const CompassTilt& tilt) {
    const double R = CompassPictureSize / 4.0 - 3;
    TPolygon circle, turned;
    for (int i = 0; i < 360; ++i)
        circle << TPointF(R * std::sin(i * Rad), R * std::cos(i * Rad));
    turned = circle;
    RotatePolygon(turned, tilt.roll - tilt.refRoll);
    const double pitch = -(tilt.pitch - tilt.refPitch);
    const double level = pitch * 180 / std::numbers::pi / 90 * R;

    QPolygonF ground, sky;
    for (int i = 0; i < 360; ++i) {
        const QPointF p(Centre + circle[i].x(), Centre - circle[i].y());
        (level >= turned[i].y() ? ground : sky) << p;
    }
    canvas.SetStrokeThickness(8);
    const auto draw = [&canvas](QPolygonF& side, kit::AlphaColor colour, double fill,
                                double outline) {
        if (side.size() <= 4)
            return;
        side.back() = side.front();
        canvas.SetFill(colour);
        canvas.SetStroke(colour);
        canvas.FillPolygon(side, fill);
        canvas.DrawPolygon(side, outline);
    };
    draw(ground, CompassGroundColor, 0.6, 0.8);
    draw(sky, zenithSkyColor, 0.8, 0.5);
}

} // namespace kvl
