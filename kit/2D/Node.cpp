/*
 * Keeps a tree of boxes and maps, paints and hit-tests it. Setters that change where a node paints
 * call Repaint() before and after the change; each call works out the node's surface area and
 * passes it to the hook on the root. PaintTree() walks the children from first to last and
 * NodeAt() from last to first, so the node painted on top is also the first to be hit. A node with
 * a parent stands exactly once in that parent's child list, and the code that reorders or removes
 * nodes relies on it.
 */
#include "kit/2D/Node.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kit {

Node::Node(Node* parent) {
    if (parent)
        parent->AddChild(this);
}

Node::~Node() {
    if (m_parent) {
        // What a node of a derived kind painted beyond its box is no longer
        // known here: the whole surface is painted again.
        Node* root = RootNode();
        if (root->m_repaintHook && AbsoluteVisible())
            root->m_repaintHook(root->PaintedArea());
        m_parent->m_children.erase(
            std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this));
        m_parent = nullptr;
        setParent(nullptr);
    }
    // Children go before QObject's own clean-up so that none of them reaches
    // back into a half-destroyed parent.
    auto kids = std::move(m_children);
    m_children.clear();
    for (Node* c : kids) {
        // With no parent set, the child's destructor skips its unlinking branch, which would
        // search the list just emptied.
        c->m_parent = nullptr;
        delete c;
    }
}

void Node::AddChild(Node* child) {
    if (!child || child == this)
        return;
    // The old parent repaints the place the child leaves. Adding a child again to the same parent
    // moves it to the top.
    if (child->m_parent)
        child->m_parent->RemoveChild(child);
    child->m_parent = this;
    child->setParent(this);
    m_children.push_back(child);
    child->Repaint();
}

void Node::RemoveChild(Node* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    // Must come before the unlinking: the hook is found through the parents, and the area depends
    // on their transforms.
    child->Repaint();
    m_children.erase(it);
    child->m_parent = nullptr;
    child->setParent(nullptr);
}

void Node::BringToFront() {
    if (!m_parent)
        return;
    auto& v = m_parent->m_children;
    v.erase(std::find(v.begin(), v.end(), this));
    v.push_back(this);
    Repaint();
}

void Node::SendToBack() {
    if (!m_parent)
        return;
    auto& v = m_parent->m_children;
    v.erase(std::find(v.begin(), v.end(), this));
    v.insert(v.begin(), this);
    Repaint();
}

Node* Node::RootNode() {
    Node* n = this;
    while (n->m_parent)
        n = n->m_parent;
    return n;
}

void Node::SetPosition(QPointF p) {
    // Exact: QPointF's == is fuzzy and would swallow an animation's last step.
    if (p.x() == m_position.x() && p.y() == m_position.y())
        return;
    reshape([&] { m_position = p; });
}

void Node::SetSize(double w, double h) {
    if (w == m_width && h == m_height)
        return;
    reshape([&] {
        m_width = w;
        m_height = h;
    });
}

void Node::SetScale(double sx, double sy) {
    if (sx == m_scaleX && sy == m_scaleY)
        return;
    reshape([&] {
        m_scaleX = sx;
        m_scaleY = sy;
    });
}

void Node::SetRotationAngle(double degrees) {
    AssignExtent(m_rotation, degrees);
}

// For a 100 x 50 box at (10, 20), scale 2 and 90 degrees, the half sizes are 100 and 50. The
// centre lands at (110, 70) whatever the angle, and the corner (0, 0) goes to (-100, -50), turns
// to (50, -100) and ends at (160, -30).
QTransform Node::LocalTransform() const {
    // Qt composes right to left on points: scale, move the scaled centre to
    // the origin, turn, move back and place.
    const double cx = m_width * m_scaleX / 2, cy = m_height * m_scaleY / 2;
    QTransform t;
    t.translate(m_position.x() + cx, m_position.y() + cy);
    t.rotate(m_rotation);
    t.translate(-cx, -cy);
    t.scale(m_scaleX, m_scaleY);
    return t;
}

QTransform Node::AbsoluteTransform() const {
    QTransform t = LocalTransform();
    // Qt applies the left factor first, so each step outwards multiplies the next parent's
    // transform on the right.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = t * p->LocalTransform();
    return t;
}

double Node::AbsoluteScaleX() const {
    double s = m_scaleX;
    for (const Node* p = m_parent; p; p = p->m_parent)
        s *= p->m_scaleX;
    return s;
}

double Node::AbsoluteScaleY() const {
    double s = m_scaleY;
    for (const Node* p = m_parent; p; p = p->m_parent)
        s *= p->m_scaleY;
    return s;
}

bool Node::AbsoluteToLocal(QPointF surface, QPointF& local) const {
    bool ok = false;
    // A scale of 0 on the node or an ancestor leaves no inverse.
    const QTransform inv = AbsoluteTransform().inverted(&ok);
    if (!ok)
        return false;
    local = inv.map(surface);
    return true;
}

void Node::SetOpacity(double o) {
    // Clamped before the comparison, so setting 1.5 on a node at opacity 1 asks for no repaint.
    Assign(m_opacity, std::clamp(o, 0.0, 1.0));
}

double Node::AbsoluteOpacity() const {
    double o = m_opacity;
    for (const Node* p = m_parent; p; p = p->m_parent)
        o *= p->m_opacity;
    return o;
}

void Node::SetVisible(bool v) {
    // Hidden the node paints nowhere: its area is taken while it is shown.
    if (v == m_visible)
        return;
    if (!v)
        Repaint();
    m_visible = v;
    if (v)
        Repaint();
}

bool Node::AbsoluteVisible() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible)
            return false;
    return true;
}

bool Node::AbsoluteEnabled() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_enabled)
            return false;
    return true;
}

void Node::SetClipChildren(bool c) {
    AssignExtent(m_clipChildren, c);
}

bool Node::ContainsLocal(QPointF p) const {
    // All four edges count as inside. Where two siblings share an edge, NodeAt() gives the later
    // one.
    return p.x() >= 0 && p.y() >= 0 && p.x() <= m_width && p.y() <= m_height;
}

void Node::Repaint() {
    Node* root = RootNode();
    // Without a hook the walk over the subtree for its area is saved.
    if (!root->m_repaintHook)
        return;
    const QRectF area = PaintedArea();
    if (!area.isEmpty())
        root->m_repaintHook(area);
}

QRectF Node::subtreeArea(const QTransform& parentToSurface) const {
    if (!m_visible)
        return {};
    const QTransform t = LocalTransform() * parentToSurface;
    QRectF area;
    const QRectF own = PaintExtent();
    if (!own.isEmpty())
        area = t.mapRect(own);
    QRectF kids;
    for (const Node* c : m_children)
        kids |= c->subtreeArea(t);
    // Clipping cuts only the children's area; what the node itself paints beyond its box stays in.
    // For a turned box mapRect gives the upright bounding rectangle, so the area may be larger
    // than needed but not smaller.
    if (m_clipChildren)
        kids &= t.mapRect(LocalRect());
    return area | kids;
}

QRectF Node::PaintedArea() const {
    // subtreeArea() looks at visibility from this node down, so the ancestors are checked here.
    for (const Node* p = m_parent; p; p = p->m_parent)
        if (!p->m_visible)
            return {};
    QRectF area = subtreeArea(m_parent ? m_parent->AbsoluteTransform() : QTransform());
    for (const Node* p = m_parent; p && !area.isEmpty(); p = p->m_parent)
        if (p->m_clipChildren)
            area &= p->AbsoluteTransform().mapRect(p->LocalRect());
    // Tested before the margin is added, which would turn an empty area into one of 4 x 4.
    if (area.isEmpty())
        return {};
    // Smoothed edges and text reach a little past the exact outline.
    constexpr double margin = 2;
    return area.adjusted(-margin, -margin, margin, margin);
}

void Node::Paint(QPainter&) const {}

void Node::PaintTree(QPainter& painter, double parentOpacity, const QRectF& area) const {
    if (!m_visible)
        return;
    // QPainter's setOpacity replaces the old value instead of multiplying, so the product is
    // carried down: 0.5 inside 0.5 paints at 0.25.
    const double opacity = parentOpacity * m_opacity;
    painter.save();
    painter.setTransform(LocalTransform(), true);
    painter.setOpacity(opacity);
    // What paints outside the area would be clipped away pixel by pixel.
    const auto reaches = [&](const QRectF& r) {
        // A null area, the default argument, means that everything is painted.
        return area.isNull() ||
               (!r.isEmpty() &&
                painter.transform().mapRect(r).adjusted(-2, -2, 2, 2).intersects(area));
    };
    // Only the node's own drawing is skipped here; its children may lie outside its box and are
    // tested for themselves.
    if (reaches(PaintExtent()))
        Paint(painter);
    if (m_clipChildren) {
        // If the clipping box misses the area, no child can show in it. This early way out needs
        // its own restore() to match the save() above.
        if (!reaches(LocalRect())) {
            painter.restore();
            return;
        }
        // Set after the node's own Paint, which may draw beyond the box, and intersected so that
        // an ancestor's clip still holds.
        painter.setClipRect(LocalRect(), Qt::IntersectClip);
    }
    for (const Node* c : m_children)
        c->PaintTree(painter, opacity, area);
    painter.restore();
}

Node* Node::NodeAt(QPointF surface) {
    if (!m_visible || !m_enabled)
        return nullptr;
    QPointF local;
    const bool mapped = AbsoluteToLocal(surface, local);
    // Without ClipChildren the search goes on even when the point is outside this box, since a
    // child may stick out of it.
    if (m_clipChildren && (!mapped || !ContainsLocal(local)))
        return nullptr;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if (Node* hit = (*it)->NodeAt(surface))
            return hit;
    // Reached only when no child took the point, so a node gets the mouse after everything painted
    // above it in its subtree.
    if (m_hitTest && mapped && ContainsLocal(local))
        return this;
    return nullptr;
}

} // namespace kit
