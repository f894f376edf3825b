#include "kit/scene/DrawCulling.h"

#include "kit/scene/Object3D.h"
#include "kit/scene/Sphere3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

namespace {

// Half-axes of the shape frame: the built-in shapes have radius 0.5.
void radii(const Mat4& shape, double& smallest, double& largest) {
    const double a = shape.column(0).length(), b = shape.column(1).length(),
                 c = shape.column(2).length();
    smallest = 0.5 * std::min({a, b, c});
    largest = 0.5 * std::max({a, b, c});
}

} // namespace

double sphereInnerRadius(int axes, int height) {
    axes = std::max(axes, 3);
    height = std::max(height, 2);
    // Every facet is a right triangle across one cell of the grid; its
    // circumcircle spans at most half the cell's diagonal, and the face lies
    // no deeper than that circle's plane. The factor 1.5 covers the cells near
    // the poles, where the grid is not square.
    const double du = 2 * std::numbers::pi / axes, dv = std::numbers::pi / height;
    const double half = 0.75 * std::sqrt(du * du + dv * dv);
    return half < std::numbers::pi / 2 ? std::cos(half) : 0.0;
}

ViewCorners viewCorners(const Scene3D& scene, double width, double height) {
    ViewCorners v;
    const double corners[4][2] = {{0, 0}, {width, 0}, {0, height}, {width, height}};
    for (int i = 0; i < 4; ++i)
        v.rays[i] = scene.rayAt(corners[i][0], corners[i][1], width, height);
    v.eye = v.rays[0].origin;
    return v;
}

std::optional<double> coveringDepth(const DrawItem& item, const ViewCorners& view) {
    const Object3D& o = *item.object;
    if (o.kind() != Object3D::Kind::Sphere)
        return std::nullopt;
    const auto& s = static_cast<const Sphere3D&>(o);
    double rMin = 0, rMax = 0;
    radii(item.shape, rMin, rMax);
    // A stretched sphere is not a ball; its inner ball would still do, but the
    // globe never stretches one, so the simple case is all that is kept.
    if (rMax - rMin > 1e-9 * rMax)
        return std::nullopt;
    const double inner = rMin * sphereInnerRadius(s.subdivisionsAxes(), s.subdivisionsHeight());
    const Vec3 centre = item.shape.translationPart();
    const double d = (centre - view.eye).length();
    // The eye must be outside, and the near plane must not cut the front.
    if (d - rMax <= 2 * Scene3D::kNearPlane)
        return std::nullopt;
    // The view's corners all meet the inner ball: the directions that meet a
    // ball seen from outside form a convex cone, so the whole view does.
    for (const Ray3D& r : view.rays) {
        const Vec3 toCentre = centre - r.origin;
        const double along = toCentre.dot(r.direction);
        if (along <= 0)
            return std::nullopt;
        const double off2 = toCentre.dot(toCentre) - along * along;
        if (off2 >= inner * inner)
            return std::nullopt;
    }
    // Along any ray the facets are met no later than the inner ball, and a ray
    // enters that ball no farther out than the tangent's length.
    return std::sqrt(d * d - inner * inner);
}

double nearestSurfaceDistance(const DrawItem& item, const Vec3& eye) {
    const Object3D& o = *item.object;
    const auto k = o.kind();
    if (k != Object3D::Kind::Sphere && k != Object3D::Kind::Disk)
        return 0;
    double rMin = 0, rMax = 0;
    radii(item.shape, rMin, rMax);
    const double d = (item.shape.translationPart() - eye).length();
    if (d > rMax)
        return d - rMax;
    // An eye inside a sphere (the star spheres) sees its facets from within;
    // a disk is flat, so nothing of it is known to be far.
    if (k != Object3D::Kind::Sphere)
        return 0;
    const auto& s = static_cast<const Sphere3D&>(o);
    const double inner = rMin * sphereInnerRadius(s.subdivisionsAxes(), s.subdivisionsHeight());
    return std::max(0.0, inner - d);
}

std::optional<std::vector<std::uint32_t>> darkSideTriangles(const MeshData& data, const Mat4& shape,
                                                            const Vec3& lightPos) {
    double rMin = 0, rMax = 0;
    radii(shape, rMin, rMax);
    if (rMax <= 0 || rMax - rMin > 1e-9 * rMax)
        return std::nullopt;
    const Vec3 centre = shape.translationPart();
    const double dl = (lightPos - centre).length();
    // The light's direction seen from the points of the object differs from
    // the direction to its centre by at most this angle.
    if (rMax >= 0.5 * dl)
        return std::nullopt;
    const double spread = std::asin(rMax / dl);
    const Vec3 toLight = (lightPos - centre) / dl;
    // A uniformly sized sphere's normals turn with it unchanged in length, so
    // the shader's normalised, interpolated normal meets the light at least as
    // squarely as the worst of its triangle's corners, once that is positive.
    // The margin takes the light's spread on both sides and float rounding.
    const double keepBelow = kDarkSideEnd + 2 * spread + 1e-3;
    const int n = data.vertexCount();
    std::vector<char> lit(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float* v = &data.normals[size_t(3 * i)];
        const Vec3 normal = shape.mapVector({v[0], v[1], v[2]}).normalized();
        lit[size_t(i)] = normal.dot(toLight) >= keepBelow;
    }
    std::vector<std::uint32_t> kept;
    const auto& ix = data.indices;
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        const std::uint32_t a = ix[i], b = ix[i + 1], c = ix[i + 2];
        if (a >= std::uint32_t(n) || b >= std::uint32_t(n) || c >= std::uint32_t(n))
            continue;
        if (!(lit[a] && lit[b] && lit[c]))
            kept.insert(kept.end(), {a, b, c});
    }
    return kept;
}

} // namespace kit
