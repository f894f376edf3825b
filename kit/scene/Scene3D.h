#pragma once
// The 3D scene: a tree of objects under a root, the camera that looks at it,
// the point light, the background colour and the materials. Holds the
// arithmetic a view needs and nothing of OpenGL, so all of it can be tested
// without a context:
//  - projection: the camera's vertical angle of view, near plane 0.1 and far
//    plane 1000 (beyond the star spheres and the farthest camera);
//  - worldToScreen: viewport pixels (y down) and a depth that is negative for a
//    point in front of the camera (its eye-space z);
//  - hitTest: the mouse ray against the visible hit-testable spheres and
//    meshes; the nearest hit wins;
//  - drawList: what to draw, opaque objects first, then translucent ones (and
//    those that write no depth), each group in tree order.
// Every change of an object or material that can alter the picture calls the
// change handler (the view's repaint request) and moves the revision; a setter
// given the value already held, or a change inside a hidden branch, does not.
// Neither do changes made while a frame is being drawn.

#include "kit/scene/Mat4.h"
#include "kit/scene/Object3D.h"
#include "kit/scene/Ray3D.h"

#include <QRgb>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

class Camera3D;
class Light3D;
class Material3D;
class RenderContext3D;

struct ScreenPoint {
    double x = 0, y = 0; // viewport pixels, y down
    double depth = 0;    // eye-space z: negative in front of the camera
};

// worldToScreen for many points seen with one camera pose and view size: the
// matrices are worked out once (each costs a walk up the camera's frames).
struct ScreenProjection {
    Mat4 view, projection;
    double width = 0, height = 0;
    ScreenPoint map(const Vec3& world) const;
};

struct Hit3D {
    Object3D* object = nullptr;
    double distance = 0; // scene units from the eye
    Vec3 point;          // scene coordinates
};

struct DrawItem {
    Object3D* object;
    Mat4 shape; // object's shape frame (world times size)
    double opacity;
};

class Scene3D {
public:
    static constexpr double kNearPlane = 0.1;
    static constexpr double kFarPlane = 1000.0;

    Scene3D();
    ~Scene3D();
    Scene3D(const Scene3D&) = delete;
    Scene3D& operator=(const Scene3D&) = delete;

    Object3D* root() const { return m_root.get(); }
    Camera3D* camera() const { return m_camera; }
    void setCamera(Camera3D* c);
    Light3D* light() const { return m_light; }
    void setLight(Light3D* l);
    QRgb background() const { return m_background; }
    void setBackground(QRgb c);

    Material3D* createMaterial(int kind, const QString& name);
    Material3D* material(const QString& name) const;
    const std::vector<std::unique_ptr<Material3D>>& materials() const { return m_materials; }

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(double width, double height) const;

    ScreenPoint worldToScreen(const Vec3& world, double width, double height) const;
    ScreenProjection screenProjection(double width, double height) const;
    // The ray from the eye through viewport pixel (x, y); direction unit length.
    Ray3D rayAt(double x, double y, double width, double height) const;
    std::optional<Hit3D> hitTest(double x, double y, double width, double height) const;
    // The same against one object only (visibility and hit-test flag ignored).
    static std::optional<double> intersect(const Object3D& o, const Ray3D& worldRay);

    // Runs every visible object's render event in tree order, collecting into ctx.
    void runRenderEvents(RenderContext3D& ctx);
    std::vector<DrawItem> drawList() const;

    // Whether a change of this object can alter the picture: it is visible
    // with all its ancestors, or its branch holds the camera, its target or
    // the light, which shape the picture wherever they hang.
    bool showsChangesOf(const Object3D* o) const;

    // Repaint request handler (the views).
    void setChangeHandler(std::function<void()> f) { m_onChanged = std::move(f); }
    void notifyChanged();
    // While set (a frame is being drawn), changes do not ask for another frame.
    void setRendering(bool on) { m_rendering = on; }
    bool isRendering() const { return m_rendering; }
    // While held (one update of thousands of objects), changes ask the views
    // for one frame at the release, and once one change has shown none of
    // the others needs to be looked at.
    void holdChanges() { ++m_holds; }
    void releaseChanges();
    bool changeOwed() const { return m_owed; }
    // Called by the tree when an object is about to be freed.
    void forget(Object3D* o);
    std::uint64_t revision() const { return m_revision; }

private:
    std::unique_ptr<Object3D> m_root;
    Camera3D* m_camera = nullptr;
    Light3D* m_light = nullptr;
    QRgb m_background = 0xFF000000;
    std::vector<std::unique_ptr<Material3D>> m_materials;
    std::function<void()> m_onChanged;
    bool m_rendering = false;
    std::uint64_t m_revision = 0;
    int m_holds = 0;
    bool m_owed = false; // a change came while held
};

// Holds a scene's changes for its lifetime.
class SceneChangeHold {
public:
    explicit SceneChangeHold(Scene3D* scene) : m_scene(scene) {
        if (m_scene)
            m_scene->holdChanges();
    }
    ~SceneChangeHold() {
        if (m_scene)
            m_scene->releaseChanges();
    }
    SceneChangeHold(const SceneChangeHold&) = delete;
    SceneChangeHold& operator=(const SceneChangeHold&) = delete;

private:
    Scene3D* m_scene;
};

} // namespace kit
