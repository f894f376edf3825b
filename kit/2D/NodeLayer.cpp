#include "kit/2D/NodeLayer.h"

#include "kit/2D/PixelFont.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

namespace kit {

namespace {

PointerEvent makeEvent(PointerEvent::Kind kind, QPointF pos, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
    PointerEvent e;
    e.kind = kind;
    e.pos = pos;
    e.button = button;
    e.buttons = held;
    e.modifiers = mods;
    return e;
}

QPointF localOf(const Node* n, QPointF pos) {
    QPointF local = pos;
    n->AbsoluteToLocal(pos, local);
    return local;
}

} // namespace

NodeLayer::NodeLayer(QObject* parent) : QObject(parent), m_root(std::make_unique<Node>()) {
    m_root->SetHitTest(false);
    m_root->setObjectName(QStringLiteral("NodeLayerRoot"));
    PixelFont::LoadFaces();
}

NodeLayer::~NodeLayer() {
    if (m_widget)
        m_widget->removeEventFilter(this);
}

void NodeLayer::Attach(QWidget* widget) {
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = widget;
    m_showsNodeCursor = false;
    if (!widget) {
        m_root->SetRepaintHook({});
        return;
    }
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_root->SetSize(widget->width(), widget->height());
    QPointer<QWidget> w = widget;
    m_root->SetRepaintHook([w](const QRectF& area) {
        if (w)
            w->update(area.toAlignedRect());
    });
}

void NodeLayer::Paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // A painter clipped to the part being painted again skips the rest.
    QRectF area;
    if (painter.hasClipping())
        area = painter.transform().mapRect(painter.clipBoundingRect());
    m_root->PaintTree(painter, 1.0, area);
    painter.restore();
}

Node* NodeLayer::NodeAt(QPointF pos) const {
    return m_root->NodeAt(pos);
}

void NodeLayer::setHover(Node* n) {
    if (n == m_hovered)
        return;
    QPointer<Node> old = m_hovered;
    QPointer<Node> next = n;
    m_hovered = n;
    if (old) {
        old->m_mouseOver = false;
        if (old->OnMouseLeave)
            old->OnMouseLeave(old);
    }
    // A leave handler may have deleted or replaced the new node.
    if (next && m_hovered == next) {
        next->m_mouseOver = true;
        if (next->OnMouseEnter)
            next->OnMouseEnter(next);
    }
    showCursor();
}

void NodeLayer::showCursor() {
    if (!m_widget)
        return;
    if (Node* n = m_hovered) {
        if (!m_showsNodeCursor) {
            m_widgetCursor.reset();
            if (m_widget->testAttribute(Qt::WA_SetCursor))
                m_widgetCursor = m_widget->cursor();
            m_showsNodeCursor = true;
        }
        if (m_widget->cursor().shape() != n->Cursor())
            m_widget->setCursor(n->Cursor());
        return;
    }
    if (!m_showsNodeCursor)
        return;
    m_showsNodeCursor = false;
    if (m_widgetCursor)
        m_widget->setCursor(*m_widgetCursor);
    else
        m_widget->unsetCursor();
}

void NodeLayer::release(Qt::MouseButtons held) {
    if (held != Qt::NoButton)
        return;
    m_owner = Owner::None;
    m_captured = nullptr;
    m_doublePress = false;
}

bool NodeLayer::toOwner(const PointerEvent& e, bool& taken) {
    switch (m_owner) {
    case Owner::Node:
        if (Node* c = m_captured) {
            const QPointF l = localOf(c, e.pos);
            if (e.kind == PointerEvent::Kind::Down && c->OnMouseDown)
                c->OnMouseDown(c, e.button, e.modifiers, l.x(), l.y());
            else if (e.kind == PointerEvent::Kind::Move && c->OnMouseMove)
                c->OnMouseMove(c, e.buttons, e.modifiers, l.x(), l.y());
        }
        taken = true;
        return true;
    case Owner::Fallback:
        toFallback(e);
        taken = true;
        return true;
    case Owner::View:
        taken = false;
        return true;
    case Owner::None:
        break;
    }
    return false;
}

bool NodeLayer::MouseDown(QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
                          Qt::KeyboardModifiers mods, bool doubleClick) {
    PointerEvent e = makeEvent(PointerEvent::Kind::Down, pos, button, held, mods);
    e.doubleClick = doubleClick;
    // Another button while one is down stays with whoever has the mouse.
    if (bool taken = false; toOwner(e, taken))
        return taken;
    if (Node* n = NodeAt(pos)) {
        m_owner = Owner::Node;
        m_captured = n;
        m_doublePress = doubleClick;
        setHover(n);
        QPointer<Node> guard = n;
        const QPointF l = localOf(n, pos);
        if (n->OnMouseDown)
            n->OnMouseDown(n, button, mods, l.x(), l.y());
        if (guard && doubleClick && guard->OnDblClick)
            guard->OnDblClick(guard);
        return true;
    }
    setHover(nullptr);
    if (toFallback(e)) {
        m_owner = Owner::Fallback;
        return true;
    }
    m_owner = Owner::View;
    return false;
}

bool NodeLayer::MouseMove(QPointF pos, Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
    const PointerEvent e = makeEvent(PointerEvent::Kind::Move, pos, Qt::NoButton, held, mods);
    if (bool taken = false; toOwner(e, taken))
        return taken;
    Node* n = NodeAt(pos);
    setHover(n);
    // A cursor changed while the pointer rests on its node shows at the next move.
    showCursor();
    if (n && m_hovered == n) {
        if (n->OnMouseMove) {
            const QPointF l = localOf(n, pos);
            n->OnMouseMove(n, held, mods, l.x(), l.y());
        }
        return true;
    }
    return toFallback(e);
}

bool NodeLayer::MouseUp(QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
                        Qt::KeyboardModifiers mods) {
    const PointerEvent e = makeEvent(PointerEvent::Kind::Up, pos, button, held, mods);
    switch (m_owner) {
    case Owner::Node: {
        QPointer<Node> c = m_captured;
        const bool wasDouble = m_doublePress;
        release(held);
        if (c) {
            const QPointF l = localOf(c, pos);
            if (c->OnMouseUp)
                c->OnMouseUp(c, button, mods, l.x(), l.y());
            // A click needs the release over the pressed node, still able to take it.
            if (c && button == Qt::LeftButton && !wasDouble && c->OnClick && c->ContainsLocal(l) &&
                c->AbsoluteVisible() && c->AbsoluteEnabled())
                c->OnClick(c);
        }
        if (m_owner == Owner::None)
            setHover(NodeAt(pos));
        return true;
    }
    case Owner::Fallback:
        release(held);
        toFallback(e);
        return true;
    case Owner::View:
        release(held);
        return false;
    case Owner::None:
        break;
    }
    // A release without a press seen here (the press began elsewhere).
    if (NodeAt(pos))
        return true;
    return toFallback(e);
}

bool NodeLayer::Wheel(QPointF pos, int delta, Qt::KeyboardModifiers mods) {
    for (QPointer<Node> n = NodeAt(pos); n && n != m_root.get(); n = n->ParentNode()) {
        if (!n->OnMouseWheel)
            continue;
        bool handled = false;
        n->OnMouseWheel(n, mods, delta, handled);
        if (handled)
            return true;
    }
    PointerEvent e = makeEvent(PointerEvent::Kind::Wheel, pos, Qt::NoButton, Qt::NoButton, mods);
    e.wheelDelta = delta;
    return toFallback(e);
}

void NodeLayer::PointerLeft() {
    if (m_owner == Owner::None)
        setHover(nullptr);
}

bool NodeLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        return MouseDown(me->position(), me->button(), me->buttons(), me->modifiers(),
                         event->type() == QEvent::MouseButtonDblClick);
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        return MouseMove(me->position(), me->buttons(), me->modifiers());
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        return MouseUp(me->position(), me->button(), me->buttons(), me->modifiers());
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        return Wheel(we->position(), we->angleDelta().y(), we->modifiers());
    }
    case QEvent::Leave:
        PointerLeft();
        return false;
    case QEvent::Resize:
        m_root->SetSize(m_widget->width(), m_widget->height());
        return false;
    default:
        return false;
    }
}

} // namespace kit
