#include "skyviews/SunGlyph.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace kvl {

namespace {
constexpr kit::AlphaColor White = 0xFFFFFFFF, Black = 0xFF000000, Orange = 0xFFFFA500;

// A closed ring of 25 points, one every 15 degrees from north.
template <class Radius> QPolygonF ring(QPointF centre, Radius radius) {
    QPolygonF p;
    for (int a = 0; a <= 360; a += 15) {
        const double r = radius(a), rad = a * std::numbers::pi / 180;
        p << QPointF(centre.x() + r * std::sin(rad), centre.y() - r * std::cos(rad));
    }
    return p;
}
} // namespace

void DrawSunGlyph(kit::Canvas& c, QPointF at, double kp, const SunGlyphSize& s) {
    const QPolygonF rays = ring(at, [&](int a) { return s.kpFactor * kp + s.face + a % 10; });
    const QPolygonF face = ring(at, [&](int) { return s.face; });
    c.SetFill(Orange);
    c.FillPolygon(rays, 0.7);
    c.FillPolygon(face, 1);
    c.SetStroke(White);
    c.SetStrokeThickness(2);
    c.DrawPolygon(rays, 0.9);
    c.DrawPolygon(face, 0.9);
    c.SetStroke(Black);
    c.DrawArc(at, QPointF(s.smile, s.smile), 45, 120, 0.7);
    c.SetFill(Black);
    const double x = at.x(), y = at.y(), o = s.eyeOuter, i = s.eyeInner;
    c.FillEllipse(QRectF(QPointF(x - o, y - o), QPointF(x - i, y - i)), 0.7);
    c.FillEllipse(QRectF(QPointF(x + i, y - o), QPointF(x + o, y - i)), 0.7);
}

} // namespace kvl
