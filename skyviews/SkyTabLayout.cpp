#include "skyviews/SkyTabLayout.h"

#include <algorithm>

namespace kvl {

namespace {
// The design's compass centre (267 + 62.5, 325 + 62.5) relative to the middle
// of its 400-wide view at (200, 226), in view widths.
constexpr double CompassRight = 129.5 / 400;
constexpr double CompassDown = 161.5 / 400;
} // namespace

QRectF SkyResetBox(QSizeF background) {
    const double side =
        std::max(0.0, std::min(background.width(), background.height() - 2 * SkyViewLift));
    return {(background.width() - side) / 2, (background.height() - side) / 2 - SkyViewLift, side,
            side};
}

QPointF SkyCompassCentre(const QRectF& resetBox) {
    const double side = resetBox.width();
    return resetBox.center() + QPointF(CompassRight * side, CompassDown * side);
}

} // namespace kvl
