#include "kit/2D/NodeHost.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>

namespace kit {

NodeHost::NodeHost(QWidget* parent) : QWidget(parent) {
    // The layer paints every pixel itself; Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_layer.Attach(this);
}

void NodeHost::SetBackground(AlphaColor c) {
    m_background = c;
    setAttribute(Qt::WA_OpaquePaintEvent, AlphaOf(c) == 0xFF);
    update();
}

void NodeHost::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Only the nodes in the changed part are painted.
    p.setClipRegion(event->region());
    if (AlphaOf(m_background) != 0)
        p.fillRect(rect(), QColor::fromRgba(m_background));
    m_layer.Paint(p);
}

} // namespace kit
