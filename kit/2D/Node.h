#pragma once
// A painted node: the image, text and rectangle controls of the tabs are nodes
// in a tree that a NodeLayer paints and feeds with the mouse.
//
// Geometry. A node is a box of Width x Height in its own frame, (0, 0) at its
// top-left corner. In its parent's frame the box is scaled by (ScaleX, ScaleY)
// from that corner, turned by RotationAngle degrees (clockwise on screen, y
// pointing down) about the centre of the scaled box, and placed with that
// corner at Position. Children live in their parent's frame, so they move,
// scale and turn with it. "Absolute" means in the frame of the layer's surface
// (the widget's pixels).
//
// Painting. Children are painted after their parent, in the order they were
// added, so a later child lies on top. The painted opacity is the product of
// the opacities of the node and all its ancestors. A hidden node hides its
// whole subtree. A change asks the surface to paint again only where the node
// and its subtree were and now are painted (PaintedArea), so a fading button
// or a scrolling text composes a few pixels of the window, not all of it.
//
// Input. The mouse goes to the topmost node under the pointer that is visible,
// enabled (with all its ancestors) and has HitTest set, even when it has no
// handler: a click on a hit-testable node never reaches what lies beneath it.
// A node without HitTest is transparent to the mouse but its children are not.
// Opacity plays no part: a node at opacity 0 still takes the mouse. A disabled
// node and its subtree are transparent to the mouse (they are still painted).
// The pointer takes the Cursor of the node it is over, so a picture that picks
// where it is clicked can say so before the click.
// Handler coordinates are in the node's own frame, unscaled and unturned, so a
// point of a turned, zoomed picture keeps its coordinates wherever it is shown.
// Which handler runs when is documented with the handlers below and in
// NodeLayer.h.

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

namespace kit {

class Node : public QObject {
    Q_OBJECT
public:
    // With a parent the node is added as its topmost child and owned by it.
    explicit Node(Node* parent = nullptr);
    ~Node() override;

    // ---- tree ----
    Node* ParentNode() const { return m_parent; }
    // Appends (topmost) and takes ownership; a node moves from its old parent.
    void AddChild(Node* child);
    // Gives the child back to the caller (no parent, not deleted).
    void RemoveChild(Node* child);
    int ChildCount() const { return int(m_children.size()); }
    Node* Child(int i) const { return m_children[size_t(i)]; }
    void BringToFront();
    void SendToBack();
    // The topmost ancestor (the node itself when it has no parent).
    Node* RootNode();

    // ---- geometry (parent frame) ----
    double X() const { return m_position.x(); }
    double Y() const { return m_position.y(); }
    QPointF Position() const { return m_position; }
    void SetPosition(QPointF p);
    void SetPosition(double x, double y) { SetPosition(QPointF(x, y)); }
    void SetX(double x) { SetPosition(x, Y()); }
    void SetY(double y) { SetPosition(X(), y); }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    void SetSize(double w, double h);
    void SetWidth(double w) { SetSize(w, m_height); }
    void SetHeight(double h) { SetSize(m_width, h); }
    QRectF LocalRect() const { return QRectF(0, 0, m_width, m_height); }
    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    void SetScale(double sx, double sy);
    void SetScale(double s) { SetScale(s, s); }
    double RotationAngle() const { return m_rotation; }
    void SetRotationAngle(double degrees);

    // Own frame to parent frame.
    QTransform LocalTransform() const;
    // Own frame to the surface.
    QTransform AbsoluteTransform() const;
    // The products of the scales of the node and its ancestors.
    double AbsoluteScaleX() const;
    double AbsoluteScaleY() const;
    // Width and height on the surface (rotation left aside).
    double AbsoluteWidth() const { return m_width * AbsoluteScaleX(); }
    double AbsoluteHeight() const { return m_height * AbsoluteScaleY(); }
    QPointF LocalToAbsolute(QPointF p) const { return AbsoluteTransform().map(p); }
    // False (and p unchanged) when the node is scaled to nothing.
    bool AbsoluteToLocal(QPointF surface, QPointF& local) const;

    // ---- appearance and input state ----
    double Opacity() const { return m_opacity; }
    void SetOpacity(double o);
    double AbsoluteOpacity() const;
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    // Visible with all its ancestors.
    bool AbsoluteVisible() const;
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool e) { m_enabled = e; }
    bool AbsoluteEnabled() const;
    bool HitTest() const { return m_hitTest; }
    void SetHitTest(bool h) { m_hitTest = h; }
    // The pointer's shape while the node is the one under it.
    Qt::CursorShape Cursor() const { return m_cursor; }
    void SetCursor(Qt::CursorShape c) { m_cursor = c; }
    // Clips the painting and the mouse of the children to the node's box.
    bool ClipChildren() const { return m_clipChildren; }
    void SetClipChildren(bool c);

    int Tag = 0;

    // Whether a point of the own frame belongs to the node (its box).
    virtual bool ContainsLocal(QPointF p) const;

    // ---- handlers; sender is the node ----
    // Left button pressed and released on the node, unless the press was the
    // second of a double click. Runs after OnMouseUp.
    std::function<void(QObject* sender)> OnClick;
    // The second press of a double click, after its OnMouseDown.
    std::function<void(QObject* sender)> OnDblClick;
    // Any button. From a press on, the node has the mouse: moves and the
    // release go to it until all buttons are up, even outside its box.
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                       double x, double y)>
        OnMouseDown;
    std::function<void(QObject* sender, Qt::MouseButtons held, Qt::KeyboardModifiers mods, double x,
                       double y)>
        OnMouseMove;
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                       double x, double y)>
        OnMouseUp;
    // Delta in eighths of a degree (120 a notch, positive away from the user).
    // Leave handled false to pass the wheel on to the ancestors and then to
    // what lies beneath the layer.
    std::function<void(QObject* sender, Qt::KeyboardModifiers mods, int delta, bool& handled)>
        OnMouseWheel;
    // The pointer came over the node (it became the topmost hit-testable node
    // under the pointer) or left it. Not while another node has the mouse.
    std::function<void(QObject* sender)> OnMouseEnter;
    std::function<void(QObject* sender)> OnMouseLeave;

    // True while the pointer is over the node (between enter and leave).
    bool IsMouseOver() const { return m_mouseOver; }

    // Asks the surface to paint again where the node and its subtree are
    // painted (setters of painted properties call it).
    void Repaint();
    // The surface hook: the root's callback runs on every Repaint in its tree,
    // with the surface's area to paint again.
    void SetRepaintHook(std::function<void(const QRectF& area)> hook) {
        m_repaintHook = std::move(hook);
    }
    // Where on the surface the node and its shown subtree paint, inside every
    // clipping ancestor and with a margin for smoothed edges; empty when the
    // node or an ancestor is hidden.
    QRectF PaintedArea() const;

    // Paints the subtree; the painter's transform is the parent's frame. With
    // an area (in the painter's coordinates before any node's transform) the
    // nodes that paint nowhere in it are skipped.
    void PaintTree(QPainter& painter, double parentOpacity, const QRectF& area = QRectF()) const;
    // The topmost hit-testable node of the subtree under a surface point.
    Node* NodeAt(QPointF surface);

protected:
    // Sets a painted property; a change asks for a repaint and returns true.
    template <class T> bool Assign(T& member, const T& value) {
        if (member == value)
            return false;
        member = value;
        Repaint();
        return true;
    }
    // The same for a property that changes where the node paints (PaintExtent):
    // the old place is painted again too.
    template <class T> bool AssignExtent(T& member, const T& value) {
        if (member == value)
            return false;
        Repaint();
        member = value;
        Repaint();
        return true;
    }

    // Draws the node itself in its own frame (box 0, 0, Width, Height); the
    // painter's opacity is already the absolute one.
    virtual void Paint(QPainter& painter) const;
    // Where Paint draws, in the own frame; the box unless a node draws beyond
    // it. A change of it must go through AssignExtent.
    virtual QRectF PaintExtent() const { return LocalRect(); }

private:
    friend class NodeLayer;
    // The surface area of the shown subtree, its parent's frame mapped by
    // `parentToSurface`.
    QRectF subtreeArea(const QTransform& parentToSurface) const;
    // Repaints, runs the change, repaints again: for what moves the node.
    template <class F> void reshape(F&& change) {
        Repaint();
        change();
        Repaint();
    }

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    QPointF m_position;
    double m_width = 0, m_height = 0;
    double m_scaleX = 1, m_scaleY = 1;
    double m_rotation = 0;
    double m_opacity = 1;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_hitTest = true;
    bool m_clipChildren = false;
    bool m_mouseOver = false;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    std::function<void(const QRectF&)> m_repaintHook;
};

} // namespace kit
