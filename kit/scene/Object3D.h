#pragma once
// A node of the 3D scene tree. A plain Object3D is a dummy: it draws nothing
// and only carries a frame for its children.
//
// Frame: local = translate(position) * rotate(rotation) * scale(scale), the
// rotation in the order of Mat4::rotation (y, then own x, then own z; degrees,
// never wrapped or clamped). Scale and rotation pass to the children; the size
// only stretches the object's own shape (a sphere of size 1 has radius 0.5).
// Opacity multiplies down the tree; visibility hides the whole branch.
//
// Mouse events arrive only at objects with hit test on (Viewport3D): mouse-down,
// click (down and up on the same object), double click, enter and leave.
// The render event runs once per frame, before anything is drawn, with a
// context that draws lines and cubes in this object's frame; changes made from
// inside it show in the same frame and do not ask for another one.
// Every setter asks the scene's views to repaint.

#include "kit/scene/Mat4.h"
#include "kit/scene/Vec3.h"

#include <QString>
#include <Qt>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

class Material3D;
class RenderContext3D;
class Scene3D;

struct MouseEvent3D {
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    double x = 0, y = 0; // viewport pixels
    Vec3 worldPoint;     // where the mouse ray met the object
};

class Object3D {
public:
    enum class Kind { Dummy, Sphere, Disk, Mesh, Camera, Light };

    explicit Object3D(const QString& name = {});
    virtual ~Object3D();
    Object3D(const Object3D&) = delete;
    Object3D& operator=(const Object3D&) = delete;

    virtual Kind kind() const { return Kind::Dummy; }

    const QString& name() const { return m_name; }
    void setName(const QString& n) { m_name = n; }

    // Tree. addChild takes ownership and returns the child for chaining.
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        adopt(std::unique_ptr<Object3D>(std::move(child)));
        return raw;
    }
    template <class T, class... A> T* create(A&&... args) {
        return addChild(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Frees a child and its branch.
    void deleteChild(Object3D* child);
    Object3D* parent() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Object3D* child(int i) const { return m_children[static_cast<size_t>(i)].get(); }
    // Depth-first search of the branch below this object.
    Object3D* find(const QString& name) const;

    const Vec3& position() const { return m_position; }
    void setPosition(const Vec3& p);
    const Vec3& rotation() const { return m_rotation; }
    void setRotation(const Vec3& degrees);
    void setRotationX(double d) { setRotation({d, m_rotation.y, m_rotation.z}); }
    void setRotationY(double d) { setRotation({m_rotation.x, d, m_rotation.z}); }
    void setRotationZ(double d) { setRotation({m_rotation.x, m_rotation.y, d}); }
    const Vec3& scale() const { return m_scale; }
    void setScale(const Vec3& s);
    void setScale(double s) { setScale({s, s, s}); }
    const Vec3& size() const { return m_size; }
    void setSize(const Vec3& s);

    bool isVisible() const { return m_visible; }
    void setVisible(bool v);
    // Visible with every ancestor.
    bool isVisibleInTree() const;
    double opacity() const { return m_opacity; }
    void setOpacity(double o);
    // The product of the opacities up the tree, limited to 0..1.
    double absoluteOpacity() const;
    bool depthWrite() const { return m_depthWrite; }
    void setDepthWrite(bool on);
    bool twoSided() const { return m_twoSided; }
    void setTwoSided(bool on);
    // False for an object whose shape something else draws (one batch for
    // many alike marks): it leaves the draw list, and keeps its frame, its
    // children, its picking and everything it is asked about.
    bool drawnItself() const { return m_drawnItself; }
    void setDrawnItself(bool on);
    bool hitTest() const { return m_hitTest; }
    void setHitTest(bool on) { m_hitTest = on; } // no repaint: nothing visible changes
    int tag() const { return m_tag; }
    void setTag(int t) { m_tag = t; }
    const QString& tagString() const { return m_tagString; }
    void setTagString(const QString& s) { m_tagString = s; }
    Qt::CursorShape cursor() const { return m_cursor; }
    void setCursor(Qt::CursorShape c) { m_cursor = c; }
    Material3D* material() const { return m_material; }
    void setMaterial(Material3D* m);

    Mat4 localMatrix() const;
    // The frame of the children in scene coordinates.
    Mat4 worldMatrix() const;
    // The frame of this object's own shape (world frame times its size).
    Mat4 shapeMatrix() const { return worldMatrix() * Mat4::scaling(m_size); }
    Vec3 absolutePosition() const { return worldMatrix().translationPart(); }

    std::function<void(Object3D*, RenderContext3D&)> onRender;
    std::function<void(Object3D*, const MouseEvent3D&)> onMouseDown;
    std::function<void(Object3D*, const MouseEvent3D&)> onClick;
    std::function<void(Object3D*, const MouseEvent3D&)> onDoubleClick;
    std::function<void(Object3D*)> onMouseEnter;
    std::function<void(Object3D*)> onMouseLeave;

    // Asks the scene (through the root) to repaint its views.
    void changed();
    // The scene this object's tree belongs to, or null.
    Scene3D* scene() const;

protected:
    friend class Scene3D;
    Scene3D* m_scene = nullptr; // set on the root only

private:
    void adopt(std::unique_ptr<Object3D> child);

    QString m_name;
    Object3D* m_parent = nullptr;
    std::vector<std::unique_ptr<Object3D>> m_children;
    Vec3 m_position;
    Vec3 m_rotation;
    Vec3 m_scale{1, 1, 1};
    Vec3 m_size{1, 1, 1};
    bool m_visible = true;
    double m_opacity = 1.0;
    bool m_depthWrite = true;
    bool m_twoSided = false;
    bool m_hitTest = true;
    bool m_drawnItself = true;
    int m_tag = 0;
    QString m_tagString;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    Material3D* m_material = nullptr;
};

} // namespace kit
