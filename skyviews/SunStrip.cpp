/*
 * Computes a grid of sky colours over time and elevation, then paints it as filled cells. The two
 * steps share nothing but the colour array, so the colours can be computed on another thread and
 * painted later. The painting takes its vertical scale from SunPlotScale, which keeps the strip in
 * line with the plot when both get the same lowest elevation.
 */
#include "skyviews/SunStrip.h"

#include "astro/Planets.h"
#include "kit/2D/Canvas.h"
#include "kit/rtl/FailureLog.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SunPlot.h"

#include <QColor>
#include <QPen>
#include <QPolygonF>
#include <cmath>

namespace kvl {

SunStripColormap SunStripColours(double latitude, double longitude, TDateTime day0) {
    // Dropping the fraction gives midnight, so column 45 is noon whatever the time in day0.
    const TDateTime start = std::floor(day0);
    SunStripColormap colours{};
    TBodies bodies;
    double obliquity = 0;
    for (int i = 0; i < SunStripTimes; ++i) {
        double azimuth = 0, elevation = 0;
        AltAz(bodies, obliquity, SunIndex, latitude, longitude, start + i / double(SunStripTimes),
              azimuth, elevation);
        // Depends on the Sun alone, so it is prepared once for the 30 elevations of a column.
        const TSunSky sun = PrepareSunSky(elevation, azimuth);
        for (int J = 0; J < SunStripElevations; ++J)
            colours[size_t(i)][size_t(J)] = SkyColor(sun, 3.0 * J, azimuth);
    }
    return colours;
}

QImage MakeSunStripPicture(const SunStripColormap& colours, double plotMin) {
    kit::Canvas canvas(SunStripWidth, SunStripHeight);
    if (!canvas.Active())
        return canvas.Bitmap();
    try {
        const ElevationScale scale = SunPlotScale(plotMin);
        const auto y = [&](double e) { return SunStripHeight * scale.Fraction(e); };
        // Cells start at the horizon, so the rows below it keep this transparent fill.
        canvas.Clear(0);
        QPainter& painter = canvas.Painter();
        painter.setOpacity(1);
        // An outline in the cell's own colour closes the hairline seams that
        // anti-aliased fills leave between neighbours.
        QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        QPolygonF cell(4);
        for (int i = 0; i < SunStripTimes; ++i) {
            const double x1 = double(SunStripWidth) / SunStripTimes * i;
            // Taken from i + 1 rather than by adding a width, so that neighbouring cells share
            // exactly the same edge.
            const double x2 = double(SunStripWidth) / SunStripTimes * (i + 1);
            for (int J = 0; J < SunStripElevations; ++J) {
                const double K = 3.0 * J;
                // On a scale from -30 to 90 the lowest cell spans rows 180 up to 174, and the
                // highest ends at row 0.
                cell[0] = QPointF(x1, y(K));
                cell[1] = QPointF(x2, y(K));
                cell[2] = QPointF(x2, y(K + 3));
                cell[3] = QPointF(x1, y(K + 3));
                const QColor colour = QColor::fromRgba(colours[size_t(i)][size_t(J)]);
                painter.setBrush(colour);
                pen.setColor(colour);
                painter.setPen(pen);
                painter.drawConvexPolygon(cell);
            }
        }
        kit::ReportSuccess(QStringLiteral("MakeSunStripPicture"));
    } catch (...) {
        kit::ReportFailure(QStringLiteral("MakeSunStripPicture"), kit::CurrentExceptionText());
    }
    canvas.EndScene();
    return canvas.Bitmap();
}

} // namespace kvl
