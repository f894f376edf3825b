#include "kit/scene/Object3D.h"

#include "kit/scene/Scene3D.h"

#include <algorithm>

namespace kit {

Object3D::Object3D(const QString& name) : m_name(name) {}

Object3D::~Object3D() = default;

void Object3D::adopt(std::unique_ptr<Object3D> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
    m_children.back()->changed();
}

void Object3D::deleteChild(Object3D* child) {
    // From the back: a long list of marks is freed last one first, each found
    // (and erased) at the end.
    const auto back = std::find_if(m_children.rbegin(), m_children.rend(),
                                   [child](const auto& c) { return c.get() == child; });
    if (back == m_children.rend())
        return;
    const auto it = std::next(back).base();
    Scene3D* s = scene();
    // Whether the picture loses anything is known only before the branch goes.
    const bool shown = s && s->showsChangesOf(child);
    if (s)
        s->forget(child);
    m_children.erase(it);
    if (shown)
        s->notifyChanged();
}

Object3D* Object3D::find(const QString& name) const {
    for (const auto& c : m_children) {
        if (c->m_name == name)
            return c.get();
        if (Object3D* f = c->find(name))
            return f;
    }
    return nullptr;
}

Scene3D* Object3D::scene() const {
    const Object3D* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o->m_scene;
}

void Object3D::changed() {
    // A hidden branch draws nothing, so its changes need no new frame: a long
    // list of marks made hidden and shown later costs one frame, not one each.
    if (Scene3D* s = scene(); s && !s->changeOwed() && s->showsChangesOf(this))
        s->notifyChanged();
}

void Object3D::setPosition(const Vec3& p) {
    if (p == m_position)
        return;
    m_position = p;
    changed();
}

void Object3D::setRotation(const Vec3& d) {
    if (d == m_rotation)
        return;
    m_rotation = d;
    changed();
}

void Object3D::setScale(const Vec3& s) {
    if (s == m_scale)
        return;
    m_scale = s;
    changed();
}

void Object3D::setSize(const Vec3& s) {
    if (s == m_size)
        return;
    m_size = s;
    changed();
}

void Object3D::setVisible(bool v) {
    if (v == m_visible)
        return;
    m_visible = v;
    // Hiding is seen although the object is hidden now; under a hidden parent
    // neither is.
    Scene3D* s = scene();
    if (s && (!m_parent || s->showsChangesOf(m_parent) || s->showsChangesOf(this)))
        s->notifyChanged();
}

bool Object3D::isVisibleInTree() const {
    for (const Object3D* o = this; o; o = o->m_parent)
        if (!o->m_visible)
            return false;
    return true;
}

void Object3D::setOpacity(double o) {
    if (o == m_opacity)
        return;
    m_opacity = o;
    changed();
}

double Object3D::absoluteOpacity() const {
    double a = 1.0;
    for (const Object3D* o = this; o; o = o->m_parent)
        a *= o->m_opacity;
    return std::clamp(a, 0.0, 1.0);
}

void Object3D::setDepthWrite(bool on) {
    if (on == m_depthWrite)
        return;
    m_depthWrite = on;
    changed();
}

void Object3D::setTwoSided(bool on) {
    if (on == m_twoSided)
        return;
    m_twoSided = on;
    changed();
}

void Object3D::setDrawnItself(bool on) {
    if (on == m_drawnItself)
        return;
    m_drawnItself = on;
    changed();
}

void Object3D::setMaterial(Material3D* m) {
    if (m == m_material)
        return;
    m_material = m;
    changed();
}

Mat4 Object3D::localMatrix() const {
    return Mat4::translation(m_position) * Mat4::rotation(m_rotation) * Mat4::scaling(m_scale);
}

Mat4 Object3D::worldMatrix() const {
    Mat4 m = localMatrix();
    for (const Object3D* o = m_parent; o; o = o->m_parent)
        m = o->localMatrix() * m;
    return m;
}

} // namespace kit
