#pragma once
// The Sun as the sky pictures draw it: an orange face with a ring of rays
// that grow with Kp, so a storm shows at a glance, and a smile so the symbol
// reads as the Sun and not as a flare.

#include "kit/2D/Canvas.h"

#include <QPointF>

namespace kvl {

// Sizes in picture pixels. The rays alternate between face + kpFactor * kp
// and 5 pixels more, every 15 degrees.
struct SunGlyphSize {
    double face = 14;
    double kpFactor = 1;
    double smile = 7;
    // The eyes are the squares between these offsets left and right of the
    // centre and above it.
    double eyeOuter = 6, eyeInner = 2;
};

// The sky view's and the oval icon's size.
inline constexpr SunGlyphSize SkySunGlyph{};

// Centred on the point; leaves the canvas's stroke, fill and thickness as it
// drew them.
void DrawSunGlyph(kit::Canvas& canvas, QPointF at, double kp,
                  const SunGlyphSize& size = SkySunGlyph);

} // namespace kvl
