#pragma once
// Where the SKY tab's view and its compass go for a background of a given
// size. In the portrait design the view is a square as wide as the tab; a
// wider window would push that square past the top and bottom, so it is as
// high as the background allows there, and centred across it. The compass
// keeps the place the design gives it beside the lower right of the view.

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace kvl {

// How far above the background's middle the view sits, so the bottom panel's
// status line keeps clear of it.
inline constexpr double SkyViewLift = 24;

// The square the sky layers take at a reset, in the background's frame.
QRectF SkyResetBox(QSizeF background);

// The centre of the compass for a view of that reset box.
QPointF SkyCompassCentre(const QRectF& resetBox);

} // namespace kvl
