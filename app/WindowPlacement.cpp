/*
 * Chooses a screen by its overlap with the framed window, shrinks the client to fit it, then
 * shifts the corner inside. Sizes must be settled before the shift, since the clamp limits depend
 * on them.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

QRect PlaceOnScreen(const QRect& wanted, const QList<QRect>& screens, const QMargins& frame) {
    if (screens.isEmpty())
        return wanted;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // The overlap counts the frame at least 1 x 1, so a zero-sized window
    // without a frame still belongs to the screen its corner is on.
    const QSize wantedFrame(wanted.width() + frameWidth, wanted.height() + frameHeight);
    const QRect probe(wanted.topLeft(), wantedFrame.expandedTo(QSize(1, 1)));
    QRect screen = screens.first();
    qint64 best = 0;
    for (const QRect& s : screens) {
        const QRect overlap = s.intersected(probe);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        // Strictly greater, so a tie keeps the earlier screen and no overlap keeps the first.
        if (area > best) {
            best = area;
            screen = s;
        }
    }
    const int w = std::min(wanted.width(), screen.width() - frameWidth);
    const int h = std::min(wanted.height(), screen.height() - frameHeight);
    const int outerW = std::max(w + frameWidth, 1);
    const int outerH = std::max(h + frameHeight, 1);
    // For a screen starting at 0 with width 1920 and an outer width of 800, a wanted x of 1500
    // becomes 1120.
    const int x = std::clamp(wanted.x(), screen.left(), screen.left() + screen.width() - outerW);
    const int y = std::clamp(wanted.y(), screen.top(), screen.top() + screen.height() - outerH);
    return QRect(x, y, w, h);
}
