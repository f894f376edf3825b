#include "app/WindowPlacement.h"

#include <algorithm>

QRect PlaceOnScreen(const QRect& wanted, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return wanted;
    // The overlap counts the wanted size at least 1 x 1, so a zero-sized
    // window still belongs to the screen its corner is on.
    const QRect probe(wanted.topLeft(), wanted.size().expandedTo(QSize(1, 1)));
    QRect screen = screens.first();
    qint64 best = 0;
    for (const QRect& s : screens) {
        const QRect overlap = s.intersected(probe);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > best) {
            best = area;
            screen = s;
        }
    }
    const int w = std::min(wanted.width(), screen.width());
    const int h = std::min(wanted.height(), screen.height());
    const int x =
        std::clamp(wanted.x(), screen.left(), screen.left() + screen.width() - std::max(w, 1));
    const int y =
        std::clamp(wanted.y(), screen.top(), screen.top() + screen.height() - std::max(h, 1));
    return QRect(x, y, w, h);
}
