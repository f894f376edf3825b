#include "spaceweather/OvalSkyPictures.h"

#include "kit/2D/Canvas.h"
#include "kit/rtl/FailureLog.h"
#include "skyviews/SkyProjection.h"
#include "skyviews/SunGlyph.h"

#include <cmath>
#include <numbers>

namespace kvl {

namespace {

constexpr kit::AlphaColor White = 0xFFFFFFFF, OutlineGray = 0xFFA9A9A9;
constexpr QPointF IconCentre{OvalIconCentre, OvalIconCentre};
constexpr double R = OvalIconHorizonRadius;

QPolygonF Polygon(const std::vector<QPointF>& points) {
    return QPolygonF(QList<QPointF>(points.begin(), points.end()));
}

// A point of the icon at a radius from its centre, azimuth in degrees.
QPointF AtRadius(double azimuth, double radius) {
    const double a = azimuth * std::numbers::pi / 180;
    return {OvalIconCentre + radius * std::sin(a), OvalIconCentre - radius * std::cos(a)};
}

// The oval's pieces, drawn by `draw`; a failure costs only the oval.
template <class Draw>
void DrawOval(const char* name, const TOvalSkyPolygons& oval,
              const std::function<void(const char*)>& step, Draw draw) {
    try {
        if (step)
            step("oval");
        if (!oval.empty())
            draw();
        kit::ReportSuccess(name);
    } catch (...) {
        kit::ReportFailure(name, kit::CurrentExceptionText());
    }
}

void DrawCompass(kit::Canvas& c) {
    c.SetFont(28, true);
    const double w = c.TextWidth(QStringLiteral("W")), h = c.TextHeight(QStringLiteral("W"));
    const double l = std::sqrt(w * w + h * h) / 4;
    static const char* const letters[] = {"N", "E", "S", "W"};
    c.SetStroke(White);
    c.SetStrokeThickness(6);
    c.SetFill(White);
    for (int i = 0; i < 8; ++i) {
        const double azimuth = 45.0 * i;
        const bool cardinal = i % 2 == 0;
        const double t = cardinal ? l : l / 1.5;
        c.DrawLine(AtRadius(azimuth, R), AtRadius(azimuth, R + t));
        if (cardinal) {
            const QPointF at = AtRadius(azimuth, R + 3 * t);
            c.FillText(QRectF(at.x() - w, at.y() - h, 2 * w, 2 * h),
                       QString::fromLatin1(letters[i / 2]));
        }
    }
}

} // namespace

QImage DrawOvalIcon(const OvalIconInput& in, const std::function<void(const char*)>& step) {
    kit::Canvas c(OvalIconSize, OvalIconSize);
    if (!c.Active())
        return {};
    QPolygonF disc;
    for (int a = 0; a < 360; a += 10)
        disc << AtRadius(a, R);
    c.SetFill(in.zenithSkyColor);
    c.FillPolygon(disc, 0.8);
    c.SetStroke(White);
    c.SetStrokeThickness(6);
    c.DrawPolygon(disc);
    DrawCompass(c);

    static const std::vector<TOvalPoint> none;
    const TOvalSkyPolygons oval = OvalSkyPolygons(in.oval ? *in.oval : none, in.observerLatitude,
                                                  in.observerLongitude, IconCentre, R);
    DrawOval("DrawOvalIcon", oval, step, [&] {
        c.SetFill(OvalBandGreen);
        c.FillPolygon(Polygon(oval.band));
        c.SetFill(OvalCuspRed);
        c.FillPolygon(Polygon(oval.firstCusp));
        c.FillPolygon(Polygon(oval.secondCusp));
    });
    // The disc's rim again, over the edge of an oval that reaches the horizon.
    c.SetStroke(White);
    c.SetStrokeThickness(6);
    c.DrawPolygon(disc);

    // From just under the horizon up, the glyphs stand on the rim, as the
    // Sun and Moon still light the sky there.
    if (in.sunElevation > -1)
        DrawSunGlyph(c, SkyImagePosition(in.sunAzimuth, in.sunElevation, IconCentre, R), in.kp);
    if (in.moonElevation > -1 && !in.moonGlyph.isNull()) {
        const QPointF at = SkyImagePosition(in.moonAzimuth, in.moonElevation, IconCentre, R);
        c.DrawBitmap(in.moonGlyph, QRectF(in.moonGlyph.rect()),
                     QRectF(at.x() - 24, at.y() - 24, 48, 48));
    }
    c.EndScene();
    return c.Bitmap();
}

QImage DrawOvalSkyOverlay(const std::vector<TOvalPoint>& points, double observerLatitude,
                          double observerLongitude, const std::function<void(const char*)>& step) {
    kit::Canvas c(SkyImageSize, SkyImageSize);
    if (!c.Active())
        return {};
    c.SetStroke(OutlineGray);
    c.SetStrokeThickness(4);
    const TOvalSkyPolygons oval =
        OvalSkyPolygons(points, observerLatitude, observerLongitude,
                        {SkyImageCentre, SkyImageCentre}, SkyHorizonRadius);
    DrawOval("DrawOvalSkyOverlay", oval, step, [&] {
        const struct {
            const std::vector<QPointF>& piece;
            std::uint32_t colour;
        } pieces[] = {{oval.band, OvalBandGreen},
                      {oval.firstCusp, OvalCuspRed},
                      {oval.secondCusp, OvalCuspRed}};
        for (const auto& p : pieces) {
            const QPolygonF polygon = Polygon(p.piece);
            c.DrawPolygon(polygon);
            c.SetFill(p.colour);
            c.FillPolygon(polygon);
        }
    });
    c.EndScene();
    return c.Bitmap();
}

int CountOvalPixels(const QImage& picture, std::uint32_t a, std::uint32_t b) {
    if (picture.isNull())
        return 0;
    const QImage argb = picture.format() == QImage::Format_ARGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return 0;
    int n = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            n += row[x] == a || row[x] == b;
    }
    return n;
}

} // namespace kvl
