/*
 * Holds a picture and draws it into the rectangle that the wrap mode gives, which also serves as
 * the node's repaint area.
 */
#include "kit/2D/ImageNode.h"

#include <QPainter>
#include <algorithm>

namespace kit {

void ImageNode::SetBitmap(const QImage& image) {
    // The new picture may lie elsewhere (unscaled, or a new aspect).
    Repaint();
    m_bitmap = image;
    Repaint();
}

QRectF ImageNode::PictureRect() const {
    if (m_bitmap.isNull())
        return {};
    const double bw = m_bitmap.width(), bh = m_bitmap.height();
    switch (m_wrap) {
    case Wrap::Stretch:
        return LocalRect();
    case Wrap::Original:
        return QRectF(0, 0, bw, bh);
    case Wrap::Fit:
        break;
    }
    // The tighter side decides: a 400 x 100 picture in a 200 x 100 box gets s = 0.5 and lands at
    // (0, 25), 200 x 50.
    const double s = std::min(Width() / bw, Height() / bh);
    const double w = bw * s, h = bh * s;
    return QRectF((Width() - w) / 2, (Height() - h) / 2, w, h);
}

void ImageNode::Paint(QPainter& painter) const {
    if (m_bitmap.isNull() || Width() <= 0 || Height() <= 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(PictureRect(), m_bitmap);
}

} // namespace kit
