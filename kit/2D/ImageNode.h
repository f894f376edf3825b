#pragma once
// A node that shows a picture. The picture is a copy (Qt's images share their
// pixels until one side writes), so the drawing routine may free or reuse its
// own bitmap after the hand-over. A node without a picture paints nothing but
// still takes the mouse over its whole box.

#include "kit/2D/Node.h"

#include <QImage>

namespace kit {

class ImageNode : public Node {
    Q_OBJECT
public:
    // How the picture fills the box.
    enum class Wrap {
        Fit,     // as large as fits, aspect kept, centred (the default)
        Stretch, // the whole box, aspect ignored
        Original // unscaled at the top-left corner
    };

    explicit ImageNode(Node* parent = nullptr) : Node(parent) {}

    const QImage& Bitmap() const { return m_bitmap; }
    void SetBitmap(const QImage& image);
    void ClearBitmap() { SetBitmap(QImage()); }
    Wrap WrapMode() const { return m_wrap; }
    void SetWrapMode(Wrap w) { AssignExtent(m_wrap, w); }

    // Where the picture lands in the own frame under the wrap mode.
    QRectF PictureRect() const;

protected:
    void Paint(QPainter& painter) const override;
    // An unscaled picture may be larger than the box.
    QRectF PaintExtent() const override { return PictureRect(); }

private:
    QImage m_bitmap;
    Wrap m_wrap = Wrap::Fit;
};

} // namespace kit
