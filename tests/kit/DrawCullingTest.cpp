// What the renderer leaves out before drawing: each bound is checked against
// the facets the rasterizer would really draw and against the shader's own
// arithmetic, so leaving something out can never change a pixel.

#include "kit/scene/DrawCulling.h"
#include "kit/scene/Camera3D.h"
#include "kit/scene/Scene3D.h"
#include "kit/scene/Sphere3D.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace kit;

namespace {

constexpr double W = 400, H = 606;

Vec3 vertexAt(const MeshData& m, std::uint32_t i) {
    return {m.positions[3 * i], m.positions[3 * i + 1], m.positions[3 * i + 2]};
}

// The nearest facet of the sphere's drawn mesh along the ray, in scene units.
std::optional<double> facetHit(const MeshData& m, const Mat4& shape, const Ray3D& ray) {
    std::optional<double> best;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto h = ray.intersectTriangle(shape.mapPoint(vertexAt(m, m.indices[i])),
                                             shape.mapPoint(vertexAt(m, m.indices[i + 1])),
                                             shape.mapPoint(vertexAt(m, m.indices[i + 2])));
        if (h && (!best || *h < *best))
            best = h;
    }
    return best;
}

class Culling : public testing::Test {
protected:
    void SetUp() override {
        cam = scene.root()->create<Camera3D>("eye");
        earth = scene.root()->create<Sphere3D>("earth", 48, 36);
        earth->setScale(7);
        cam->setTarget(earth);
        scene.setCamera(cam);
    }
    DrawItem item(Object3D* o) const { return {o, o->shapeMatrix(), 1.0}; }
    Scene3D scene;
    Camera3D* cam = nullptr;
    Sphere3D* earth = nullptr;
};

} // namespace

// Close in, the Earth fills the view: every pixel's ray meets a facet, and no
// nearer than the depth given, so whatever lies beyond it is hidden. Farther
// out a corner sees past the limb, and from inside nothing is promised.
TEST_F(Culling, ASphereFillingTheViewBoundsEveryPixelsDepth) {
    const MeshData facets = MeshData::sphere(48, 36);
    struct Case {
        Vec3 eye;
        bool covers;
    } cases[] = {
        {{0, 0, -6}, true},     // zoomed in over the globe
        {{3.1, 2.4, -4}, true}, // off-axis, still close
        {{0, 0, -20}, false},   // the whole globe in view
        {{0, 0, -9.4}, false},  // the corners just past the limb
        {{0, 0, -1}, false},    // inside
        {{0, 0, -3.55}, false}, // nearer the surface than the near plane allows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eye.x << ' ' << c.eye.y << ' ' << c.eye.z);
        cam->setPosition(c.eye);
        const auto depth = coveringDepth(item(earth), viewCorners(scene, W, H));
        ASSERT_EQ(depth.has_value(), c.covers);
        if (!depth)
            continue;
        for (double y = 0; y <= H; y += H / 8)
            for (double x = 0; x <= W; x += W / 8) {
                const auto hit = facetHit(facets, earth->shapeMatrix(), scene.rayAt(x, y, W, H));
                ASSERT_TRUE(hit) << x << ',' << y;
                EXPECT_LE(*hit, *depth) << x << ',' << y;
            }
    }
    // A corner that misses the facets is never reported as covered.
    cam->setPosition({0, 0, -9.4});
    EXPECT_FALSE(facetHit(facets, earth->shapeMatrix(), scene.rayAt(0, 0, W, H)));
}

TEST_F(Culling, OnlySolidUnstretchedSpheresCoverTheView) {
    cam->setPosition({0, 0, -6});
    ASSERT_TRUE(coveringDepth(item(earth), viewCorners(scene, W, H)));
    earth->setScale({7, 7, 6.9});
    EXPECT_FALSE(coveringDepth(item(earth), viewCorners(scene, W, H)));
    earth->setScale(7);
    auto* mesh = scene.root()->create<Object3D>("frame");
    EXPECT_FALSE(coveringDepth(item(mesh), viewCorners(scene, W, H)));
}

// The nearest point of a drawn sphere is never nearer than the bound, seen
// from outside or from within (the star sphere around the eye).
TEST_F(Culling, NearestSurfaceDistanceIsALowerBoundOfTheFacets) {
    const std::tuple<int, int, double, Vec3> spheres[] = {
        {48, 36, 500, {0, 0, 0}}, // the star sphere
        {16, 12, 3, {10, 4, 0}},  // a planet
        {48, 36, 7, {0, 0, 0}},   // the Earth
    };
    const Vec3 eyes[] = {{0, 0, -20}, {5, -3, -2}, {0, 0, -240}};
    for (const auto& [axes, height, scale, at] : spheres) {
        auto* s = scene.root()->create<Sphere3D>("s", axes, height);
        s->setScale(scale);
        s->setPosition(at);
        const MeshData facets = MeshData::sphere(axes, height);
        const Mat4 shape = s->shapeMatrix();
        for (const Vec3& eye : eyes) {
            const double bound = nearestSurfaceDistance(item(s), eye);
            double nearest = 1e300;
            for (size_t i = 0; i + 2 < facets.indices.size(); i += 3) {
                const Vec3 a = shape.mapPoint(vertexAt(facets, facets.indices[i]));
                const Vec3 b = shape.mapPoint(vertexAt(facets, facets.indices[i + 1]));
                const Vec3 c = shape.mapPoint(vertexAt(facets, facets.indices[i + 2]));
                // Corners and the centre of each facet: the centre is its
                // deepest point inside the sphere.
                for (const Vec3& p : {a, b, c, (a + b + c) / 3.0})
                    nearest = std::min(nearest, (p - eye).length());
            }
            EXPECT_LE(bound, nearest) << axes << 'x' << height << " at " << eye.z;
        }
        s->setVisible(false);
    }
}

// Every triangle left out of the dark-side layer is one where the shader,
// normalising the interpolated normal and light direction at each fragment,
// finds the layer fully faded; the layer is not drawn whole when half the
// globe is day.
TEST_F(Culling, DarkSideLayerLeavesOutOnlyTrianglesTheShaderWouldDiscard) {
    const MeshData m = MeshData::sphere(48, 36);
    const Vec3 lights[] = {{-300, 0, 0}, {120, 210, -150}, {-3, 280, 90}};
    const Vec3 turns[] = {{0, 0, 0}, {23, 140, 5}};
    for (const Vec3& light : lights)
        for (const Vec3& turn : turns) {
            earth->setRotation(turn);
            const Mat4 shape = earth->shapeMatrix();
            const Mat4 inv = shape.inverted();
            const auto kept = darkSideTriangles(m, shape, light);
            ASSERT_TRUE(kept);
            const size_t total = m.indices.size() / 3, left = kept->size() / 3;
            EXPECT_GT(left, total / 3);
            EXPECT_LT(left, total * 3 / 4);
            std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> keptSet;
            for (size_t i = 0; i + 2 < kept->size(); i += 3)
                keptSet.insert({(*kept)[i], (*kept)[i + 1], (*kept)[i + 2]});
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                const std::uint32_t t[3] = {m.indices[i], m.indices[i + 1], m.indices[i + 2]};
                if (keptSet.count({t[0], t[1], t[2]}))
                    continue;
                for (int a = 0; a <= 8; ++a)
                    for (int b = 0; a + b <= 8; ++b) {
                        const double w[3] = {a / 8.0, b / 8.0, (8 - a - b) / 8.0};
                        Vec3 p, n;
                        for (int k = 0; k < 3; ++k) {
                            const float* nv = &m.normals[3 * t[k]];
                            p += vertexAt(m, t[k]) * w[k];
                            n += Vec3{nv[0], nv[1], nv[2]} * w[k];
                        }
                        const Vec3 world = shape.mapPoint(p);
                        // The normal matrix: the transpose of the inverse.
                        const Vec3 wn{inv(0, 0) * n.x + inv(1, 0) * n.y + inv(2, 0) * n.z,
                                      inv(0, 1) * n.x + inv(1, 1) * n.y + inv(2, 1) * n.z,
                                      inv(0, 2) * n.x + inv(1, 2) * n.y + inv(2, 2) * n.z};
                        const double ndl = wn.normalized().dot((light - world).normalized());
                        ASSERT_GE(ndl, kDarkSideEnd) << "triangle " << i / 3;
                    }
            }
        }
}

TEST_F(Culling, DarkSideLayerIsDrawnWholeWhenTheBoundDoesNotHold) {
    const MeshData m = MeshData::sphere(48, 36);
    EXPECT_FALSE(darkSideTriangles(m, earth->shapeMatrix(), {-6, 0, 0})); // a light close by
    earth->setScale({7, 7, 5});
    EXPECT_FALSE(darkSideTriangles(m, earth->shapeMatrix(), {-300, 0, 0})); // stretched
}
