#pragma once
// A tree of painted nodes on a surface (a widget), with the routing of its
// mouse. Used in two ways:
// - NodeHost: a plain widget whose whole content is one layer;
// - over a 3D view: Attach(view), and paint the layer at the end of the
//   view's paint, after the 3D pass:  QPainter p(this); layer.Paint(p);
// A node's change repaints only the widget's area where the node was and is
// painted (Node::PaintedArea).
//
// Where a mouse event goes, in this order:
// 1. the topmost hit-testable node under the pointer (see Node.h), which then
//    has the mouse until every button is up;
// 2. else the Fallback (the 3D scene's hit test); when it returns true for a
//    press it has the mouse, and gets the moves and the release, until every
//    button is up;
// 3. else the surface widget itself: the event reaches its own handlers
//    (mousePressEvent and the like), and so do the moves and the release that
//    follow a press it got.
// Moves with no button held go to the node under the pointer (which becomes
// the hovered node, with leave and enter handlers run on a change), else to
// the Fallback, else to the widget. The wheel goes to the node under the
// pointer and up its ancestors until a handler sets handled, else to the
// Fallback, else to the widget. Over a node the widget shows the node's
// cursor; off the nodes it gets back the cursor it had (which the Fallback's
// scene may set for what it hovers). A double click reaches a node as a press
// followed by OnDblClick, and its release runs no OnClick.
//
// The input functions below are what the attached widget's events call; tests
// drive them directly, without a display. Each returns true when a node or
// the Fallback took the event (the widget must then not act on it).

#include "kit/2D/Node.h"
#include "kit/2D/PointerEvent.h"

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace kit {

class NodeLayer : public QObject {
    Q_OBJECT
public:
    explicit NodeLayer(QObject* parent = nullptr);
    ~NodeLayer() override;

    // The surface node: the size of the widget, not hit-testable itself. Add
    // the page's nodes to it.
    Node* Root() const { return m_root.get(); }

    // Follows the widget: its size, its mouse (with tracking switched on for
    // hover) and repaints on every node change. One widget per layer.
    void Attach(QWidget* widget);
    QWidget* Widget() const { return m_widget; }

    // Paints the tree; the painter is in the widget's pixels. A clipped
    // painter (set it to the paint event's region) paints only the nodes
    // that reach into its clip.
    void Paint(QPainter& painter) const;

    std::function<bool(const PointerEvent&)> Fallback;

    bool MouseDown(QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
                   Qt::KeyboardModifiers mods = Qt::NoModifier, bool doubleClick = false);
    bool MouseMove(QPointF pos, Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier);
    bool MouseUp(QPointF pos, Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers mods = Qt::NoModifier);
    bool Wheel(QPointF pos, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // The pointer left the surface: the hovered node gets its leave.
    void PointerLeft();

    // The node a press at this point would go to, or nullptr.
    Node* NodeAt(QPointF pos) const;
    // The node that has the mouse during a press, or nullptr.
    Node* MouseCapture() const { return m_captured; }
    Node* HoveredNode() const { return m_hovered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Owner { None, Node, Fallback, View };
    void setHover(Node* n);
    // The widget's cursor: the hovered node's, else the one the widget had.
    void showCursor();
    bool toFallback(const PointerEvent& e) const { return Fallback && Fallback(e); }
    void release(Qt::MouseButtons held);
    // Down and Move to whoever has the mouse; false when nobody has it.
    bool toOwner(const PointerEvent& e, bool& taken);

    std::unique_ptr<Node> m_root;
    QPointer<QWidget> m_widget;
    QPointer<Node> m_captured;
    QPointer<Node> m_hovered;
    Owner m_owner = Owner::None;
    bool m_doublePress = false;
    // The widget's own cursor, kept while a node's is shown.
    bool m_showsNodeCursor = false;
    std::optional<QCursor> m_widgetCursor;
};

} // namespace kit
