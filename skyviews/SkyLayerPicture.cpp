#include "skyviews/SkyLayerPicture.h"

#include "kit/2D/Canvas.h"
#include "kit/rtl/FailureLog.h"
#include "skyviews/SkyProjection.h"

#include <QColor>
#include <QPen>
#include <QPolygonF>
#include <QtGlobal>

namespace kvl {

namespace {
// Anti-aliased fills alone leave hairline seams between neighbouring cells
// where the ground would show through; an outline in the cell's own colour
// closes them.
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
constexpr bool kOutlineCells = true;
#else
constexpr bool kOutlineCells = true;
#endif
} // namespace

QImage MakeSkyLayerPicture(const SkyLayerColormap& colours) {
    kit::Canvas canvas(SkyImageSize, SkyImageSize);
    if (!canvas.Active())
        return canvas.Bitmap();
    try {
        canvas.Clear(0);
        // Fill and outline in one call, the outline a one-pixel cosmetic pen:
        // the picture is drawn unscaled, and the cheaper stroker keeps the
        // main thread's share of the layer small.
        QPainter& painter = canvas.Painter();
        painter.setOpacity(1);
        QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        if (!kOutlineCells)
            painter.setPen(Qt::NoPen);
        QPolygonF cell(5);
        for (int i = 0; i < SkyLayerRings; ++i) {
            // The last ring reaches 93 degrees, past the zenith: it closes the
            // middle with a small disc of the zenith's colour.
            const double low = SkyLayerStep * i, high = low + SkyLayerStep;
            for (int j = 0; j < SkyLayerSectors; ++j) {
                const double left = SkyLayerStep * j, right = left + SkyLayerStep;
                cell[0] = SkyImagePosition(left, low);
                cell[1] = SkyImagePosition(right, low);
                cell[2] = SkyImagePosition(right, high);
                cell[3] = SkyImagePosition(left, high);
                cell[4] = cell[0];
                const QColor colour = QColor::fromRgba(colours[j][i]);
                painter.setBrush(colour);
                if (kOutlineCells) {
                    pen.setColor(colour);
                    painter.setPen(pen);
                }
                // Every cell is convex (the ring past the zenith a triangle),
                // which spares the rasteriser its general case.
                painter.drawConvexPolygon(cell);
            }
        }
        kit::ReportSuccess(QStringLiteral("MakeSkyLayerPicture"));
    } catch (...) {
        kit::ReportFailure(QStringLiteral("MakeSkyLayerPicture"), kit::CurrentExceptionText());
    }
    canvas.EndScene();
    return canvas.Bitmap();
}

} // namespace kvl
