#include "kit/scene/Scene3D.h"

#include "kit/rtl/FailureLog.h"
#include "kit/scene/Camera3D.h"
#include "kit/scene/Light3D.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/RenderContext3D.h"

#include <cmath>
#include <functional>

namespace kit {

Scene3D::Scene3D() : m_root(std::make_unique<Object3D>(QStringLiteral("root"))) {
    m_root->m_scene = this;
}

Scene3D::~Scene3D() {
    m_onChanged = nullptr;
    m_root->m_scene = nullptr;
}

void Scene3D::setCamera(Camera3D* c) {
    if (c == m_camera)
        return;
    m_camera = c;
    notifyChanged();
}

void Scene3D::setLight(Light3D* l) {
    if (l == m_light)
        return;
    m_light = l;
    notifyChanged();
}

void Scene3D::setBackground(QRgb c) {
    if (c == m_background)
        return;
    m_background = c;
    notifyChanged();
}

bool Scene3D::showsChangesOf(const Object3D* o) const {
    if (o->isVisibleInTree())
        return true;
    const auto within = [o](const Object3D* n) {
        for (; n; n = n->parent())
            if (n == o)
                return true;
        return false;
    };
    return within(m_camera) || within(m_light) || (m_camera && within(m_camera->target()));
}

Material3D* Scene3D::createMaterial(int kind, const QString& name) {
    m_materials.push_back(
        std::make_unique<Material3D>(static_cast<Material3D::Kind>(kind), name, this));
    return m_materials.back().get();
}

Material3D* Scene3D::material(const QString& name) const {
    for (const auto& m : m_materials)
        if (m->name() == name)
            return m.get();
    return nullptr;
}

void Scene3D::notifyChanged() {
    if (m_rendering)
        return;
    ++m_revision;
    if (m_holds > 0) {
        m_owed = true;
        return;
    }
    if (m_onChanged)
        m_onChanged();
}

void Scene3D::releaseChanges() {
    if (m_holds == 0 || --m_holds > 0 || !m_owed)
        return;
    m_owed = false;
    if (m_onChanged)
        m_onChanged();
}

void Scene3D::forget(Object3D* o) {
    std::function<bool(const Object3D*)> contains = [&](const Object3D* n) {
        if (n == static_cast<const Object3D*>(m_camera) ||
            n == static_cast<const Object3D*>(m_light))
            return true;
        for (int i = 0; i < n->childCount(); ++i)
            if (contains(n->child(i)))
                return true;
        return false;
    };
    if (!contains(o))
        return;
    // The camera or light is inside the branch being freed.
    for (const Object3D* n = m_camera; n; n = n->parent())
        if (n == o)
            m_camera = nullptr;
    for (const Object3D* n = m_light; n; n = n->parent())
        if (n == o)
            m_light = nullptr;
}

Mat4 Scene3D::viewMatrix() const {
    if (m_camera)
        return m_camera->viewMatrix();
    // No camera: the eye at z -20 looking at the origin, like a new viewport.
    Camera3D eye;
    eye.setPosition({0, 0, -20});
    return eye.viewMatrix();
}

Mat4 Scene3D::projectionMatrix(double width, double height) const {
    const double aspect = height > 0 ? width / height : 1.0;
    const double fov = m_camera ? m_camera->angleOfView() : 60.0;
    return Mat4::perspective(fov, aspect, kNearPlane, kFarPlane);
}

ScreenPoint ScreenProjection::map(const Vec3& world) const {
    const Vec3 eye = view.mapPoint(world);
    const auto clip = projection.mapHomogeneous(eye);
    ScreenPoint s;
    s.depth = eye.z;
    // Behind the eye the divide flips the point; keep the direction readable by
    // dividing by |w| (callers tell front from back by the depth).
    const double w = std::fabs(clip[3]) > 1e-300 ? std::fabs(clip[3]) : 1e-300;
    s.x = (clip[0] / w + 1.0) * 0.5 * width;
    s.y = (1.0 - clip[1] / w) * 0.5 * height;
    return s;
}

ScreenProjection Scene3D::screenProjection(double width, double height) const {
    return {viewMatrix(), projectionMatrix(width, height), width, height};
}

ScreenPoint Scene3D::worldToScreen(const Vec3& world, double width, double height) const {
    return screenProjection(width, height).map(world);
}

Ray3D Scene3D::rayAt(double x, double y, double width, double height) const {
    const double aspect = height > 0 ? width / height : 1.0;
    const double fov = m_camera ? m_camera->angleOfView() : 60.0;
    const double t = std::tan(fov * M_PI / 360.0);
    const double ndcX = width > 0 ? 2.0 * x / width - 1.0 : 0.0;
    const double ndcY = height > 0 ? 1.0 - 2.0 * y / height : 0.0;
    const Vec3 eyeDir{ndcX * t * aspect, ndcY * t, -1.0};
    const Mat4 inv = viewMatrix().inverted();
    return {inv.mapPoint({0, 0, 0}), inv.mapVector(eyeDir).normalized()};
}

std::optional<double> Scene3D::intersect(const Object3D& o, const Ray3D& worldRay) {
    const Mat4 shape = o.shapeMatrix();
    const Mat4 inv = shape.inverted();
    const Ray3D local = worldRay.transformed(inv);
    std::optional<double> t;
    if (o.kind() == Object3D::Kind::Sphere) {
        t = local.intersectSphere({0, 0, 0}, 0.5);
    } else if (o.kind() == Object3D::Kind::Mesh) {
        // Mesh vertices are in the object's own frame, without its size.
        const auto& m = static_cast<const Mesh3D&>(o);
        const Ray3D meshRay = worldRay.transformed(o.worldMatrix().inverted());
        const auto& v = m.vertices();
        const auto& ix = m.indices();
        const size_t n = v.size();
        for (size_t i = 0; i + 2 < ix.size(); i += 3) {
            if (ix[i] >= n || ix[i + 1] >= n || ix[i + 2] >= n)
                continue;
            const auto h = meshRay.intersectTriangle(v[ix[i]], v[ix[i + 1]], v[ix[i + 2]]);
            if (h && (!t || *h < *t))
                t = h;
        }
        // Local t equals world t: the direction was mapped with the same matrix.
        return t;
    }
    return t;
}

std::optional<Hit3D> Scene3D::hitTest(double x, double y, double width, double height) const {
    const Ray3D ray = rayAt(x, y, width, height);
    std::optional<Hit3D> best;
    std::function<void(Object3D*)> walk = [&](Object3D* o) {
        if (!o->isVisible())
            return;
        if (o->hitTest() &&
            (o->kind() == Object3D::Kind::Sphere || o->kind() == Object3D::Kind::Mesh)) {
            if (const auto t = intersect(*o, ray)) {
                // The ray's direction is a unit vector in the scene, so t is a distance.
                if (!best || *t < best->distance)
                    best = Hit3D{o, *t, ray.at(*t)};
            }
        }
        for (int i = 0; i < o->childCount(); ++i)
            walk(o->child(i));
    };
    walk(m_root.get());
    return best;
}

void Scene3D::runRenderEvents(RenderContext3D& ctx) {
    std::function<void(Object3D*)> walk = [&](Object3D* o) {
        if (!o->isVisible())
            return;
        if (o->onRender) {
            ctx.setFrame(o->worldMatrix());
            const QString step = QStringLiteral("render event ") + o->name();
            try {
                o->onRender(o, ctx);
                kit::ReportSuccess(step);
            } catch (...) {
                // A failing render event loses the rest of its own drawing only.
                kit::ReportFailure(step, kit::CurrentExceptionText());
            }
            while (ctx.inScene()) // an event that forgot its endScene
                ctx.endScene();
        }
        for (int i = 0; i < o->childCount(); ++i)
            walk(o->child(i));
    };
    walk(m_root.get());
}

std::vector<DrawItem> Scene3D::drawList() const {
    std::vector<DrawItem> opaque, translucent;
    std::function<void(Object3D*, const Mat4&, double)> walk = [&](Object3D* o, const Mat4& parent,
                                                                   double parentOpacity) {
        if (!o->isVisible())
            return;
        const Mat4 world = parent * o->localMatrix();
        const double opacity = std::clamp(parentOpacity * o->opacity(), 0.0, 1.0);
        const auto k = o->kind();
        // A clear colour that writes no depth leaves the frame as it was.
        if ((k == Object3D::Kind::Sphere || k == Object3D::Kind::Disk ||
             k == Object3D::Kind::Mesh) &&
            o->material() && opacity > 0 && o->drawnItself() &&
            !(o->material()->isClear() && !o->depthWrite())) {
            DrawItem item{o, world * Mat4::scaling(o->size()), opacity};
            const bool see =
                opacity < 1.0 || !o->depthWrite() || o->material()->isTranslucent() ||
                (k == Object3D::Kind::Mesh && static_cast<const Mesh3D*>(o)->hasVertexColours());
            (see ? translucent : opaque).push_back(item);
        }
        for (int i = 0; i < o->childCount(); ++i)
            walk(o->child(i), world, opacity);
    };
    walk(m_root.get(), Mat4(), 1.0);
    opaque.insert(opaque.end(), translucent.begin(), translucent.end());
    return opaque;
}

} // namespace kit
