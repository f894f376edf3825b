// The scene tree's bookkeeping: what is drawn in which order, opacity,
// repaint requests, mesh updates, render-event drawing and sphere geometry.

#include "kit/scene/Camera3D.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/MeshData.h"
#include "kit/scene/RenderContext3D.h"
#include "kit/scene/Scene3D.h"
#include "kit/scene/Sphere3D.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace kit;

namespace {
Material3D* colour(Scene3D& s, QRgb c) {
    auto* m = s.createMaterial(int(Material3D::Kind::Color), "c");
    m->setColor(c);
    return m;
}
} // namespace

TEST(SceneTree, OpaqueFirstThenTranslucentEachInTreeOrder) {
    Scene3D s;
    auto* solid = colour(s, 0xFFFF0000);
    auto* a = s.root()->create<Sphere3D>("a");
    a->setMaterial(solid);
    a->setOpacity(0.5);
    auto* b = a->create<Sphere3D>("b"); // inherits 0.5
    b->setMaterial(solid);
    auto* c = s.root()->create<Sphere3D>("c");
    c->setMaterial(solid);
    auto* d = s.root()->create<Sphere3D>("d");
    d->setMaterial(solid);
    d->setDepthWrite(false);
    auto* e = s.root()->create<Sphere3D>("e");
    e->setMaterial(colour(s, 0x80FFFFFF)); // translucent colour
    auto* hidden = s.root()->create<Object3D>("hidden");
    hidden->setVisible(false);
    hidden->create<Sphere3D>("f")->setMaterial(solid);
    s.root()->create<Sphere3D>("no material");

    const auto list = s.drawList();
    std::vector<QString> names;
    for (const auto& i : list)
        names.push_back(i.object->name());
    EXPECT_EQ(names, (std::vector<QString>{"c", "a", "b", "d", "e"}));
    EXPECT_DOUBLE_EQ(list[2].opacity, 0.5);
    b->setOpacity(0.4);
    EXPECT_DOUBLE_EQ(b->absoluteOpacity(), 0.2);
    b->setOpacity(5); // limited to 1 overall
    EXPECT_DOUBLE_EQ(b->absoluteOpacity(), 1.0);
}

TEST(SceneTree, ChangesAskForARepaintExceptWhileDrawing) {
    Scene3D s;
    int repaints = 0;
    s.setChangeHandler([&] { ++repaints; });
    auto* ball = s.root()->create<Sphere3D>("ball");
    repaints = 0;
    ball->setPosition({1, 0, 0});
    ball->setPosition({1, 0, 0}); // no change, no repaint
    EXPECT_EQ(repaints, 1);
    auto* m = s.createMaterial(int(Material3D::Kind::Light), "m");
    EXPECT_FALSE(m->setTexture(QImage())); // refused, nothing changes
    EXPECT_EQ(repaints, 1);
    m->setEmissive(0xFFFFFFFF);
    EXPECT_EQ(repaints, 2);

    ball->onRender = [](Object3D* o, RenderContext3D&) { o->setPosition({2, 0, 0}); };
    RenderContext3D ctx;
    s.setRendering(true);
    s.runRenderEvents(ctx);
    s.setRendering(false);
    EXPECT_EQ(ball->position().x, 2);
    EXPECT_EQ(repaints, 2);
}

// An update of many objects held as one asks for one frame when it ends,
// none when only hidden objects changed, and a scene changed meanwhile still
// reads as changed.
TEST(SceneTree, HeldChangesAskForOneRepaintAtTheRelease) {
    Scene3D s;
    int repaints = 0;
    s.setChangeHandler([&] { ++repaints; });
    std::vector<Sphere3D*> balls;
    for (int i = 0; i < 3; ++i)
        balls.push_back(s.root()->create<Sphere3D>("ball"));
    auto* hidden = s.root()->create<Sphere3D>("hidden");
    hidden->setVisible(false);
    repaints = 0;
    {
        const SceneChangeHold hold(&s);
        hidden->setPosition({5, 0, 0});
        EXPECT_FALSE(s.changeOwed());
        const auto before = s.revision();
        {
            const SceneChangeHold inner(&s);
            for (Sphere3D* b : balls)
                b->setPosition(b->position() + Vec3{1, 0, 0});
            balls[0]->setVisible(false);
        }
        EXPECT_EQ(repaints, 0);
        EXPECT_NE(s.revision(), before);
    }
    EXPECT_EQ(repaints, 1);
    // Released, every change asks again.
    balls[1]->setPosition({9, 0, 0});
    EXPECT_EQ(repaints, 2);
    {
        const SceneChangeHold hold(&s);
        hidden->setPosition({6, 0, 0});
    }
    EXPECT_EQ(repaints, 2);
}

TEST(SceneTree, MeshChangesShowOnceAtTheOutermostEndUpdate) {
    Scene3D s;
    int repaints = 0;
    auto* mesh = s.root()->create<Mesh3D>("oval");
    s.setChangeHandler([&] { ++repaints; });
    const auto before = mesh->revision();
    mesh->beginUpdate();
    mesh->beginUpdate();
    mesh->clear();
    mesh->setVertexCount(4);
    mesh->setVertex(4, {1, 1, 1}); // outside: ignored
    mesh->endUpdate();
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(mesh->revision(), before);
    mesh->endUpdate();
    EXPECT_EQ(repaints, 1);
    EXPECT_NE(mesh->revision(), before);
    mesh->endUpdate(); // unbalanced: harmless
    EXPECT_EQ(repaints, 1);
}

TEST(SceneTree, OnlyChangesThatCanShowMoveTheRevision) {
    // Each case builds on a fresh scene, then makes one change; the kept 3D
    // pass is drawn again exactly when the revision moved.
    struct Case {
        const char* name;
        std::function<std::function<void()>(Scene3D&)> arrange;
        bool shows;
    };
    const auto hiddenBranch = [](Scene3D& s) {
        auto* branch = s.root()->create<Object3D>("branch");
        branch->setVisible(false);
        return branch;
    };
    const auto filled = [](Mesh3D& m, double x) {
        m.beginUpdate();
        m.clear();
        m.setVertexCount(3);
        m.setVertex(0, {x, 0, 0});
        m.setVertex(1, {0, 1, 0});
        m.setVertex(2, {0, 0, 1});
        m.setIndexCount(3);
        for (int i = 0; i < 3; ++i)
            m.setIndex(i, std::uint32_t(i));
        m.endUpdate();
    };
    const std::vector<Case> cases = {
        {"a ball moves",
         [](Scene3D& s) {
             auto* b = s.root()->create<Sphere3D>("b");
             return std::function<void()>([b] { b->setPosition({1, 0, 0}); });
         },
         true},
        {"a ball in a hidden branch moves",
         [&](Scene3D& s) {
             auto* b = hiddenBranch(s)->create<Sphere3D>("b");
             return std::function<void()>([b] { b->setPosition({1, 0, 0}); });
         },
         false},
        {"a ball is hidden",
         [](Scene3D& s) {
             auto* b = s.root()->create<Sphere3D>("b");
             return std::function<void()>([b] { b->setVisible(false); });
         },
         true},
        {"a hidden branch is shown",
         [&](Scene3D& s) {
             auto* branch = hiddenBranch(s);
             return std::function<void()>([branch] { branch->setVisible(true); });
         },
         true},
        {"a ball under a hidden branch is hidden",
         [&](Scene3D& s) {
             auto* b = hiddenBranch(s)->create<Sphere3D>("b");
             return std::function<void()>([b] { b->setVisible(false); });
         },
         false},
        {"a hidden ball joins the tree",
         [](Scene3D& s) {
             return std::function<void()>([&s] {
                 auto b = std::make_unique<Sphere3D>("b");
                 b->setVisible(false);
                 s.root()->addChild(std::move(b));
             });
         },
         false},
        {"a shown ball joins the tree",
         [](Scene3D& s) {
             return std::function<void()>([&s] { s.root()->create<Sphere3D>("b"); });
         },
         true},
        {"a hidden ball is freed",
         [](Scene3D& s) {
             auto* b = s.root()->create<Sphere3D>("b");
             b->setVisible(false);
             return std::function<void()>([&s, b] { s.root()->deleteChild(b); });
         },
         false},
        {"a shown ball is freed",
         [](Scene3D& s) {
             auto* b = s.root()->create<Sphere3D>("b");
             return std::function<void()>([&s, b] { s.root()->deleteChild(b); });
         },
         true},
        {"the camera moves inside a hidden branch",
         [&](Scene3D& s) {
             auto* cam = hiddenBranch(s)->create<Camera3D>("cam");
             s.setCamera(cam);
             return std::function<void()>([cam] { cam->setPosition({0, 0, -5}); });
         },
         true},
        {"the camera's hidden target moves",
         [&](Scene3D& s) {
             auto* target = hiddenBranch(s)->create<Object3D>("target");
             auto* cam = s.root()->create<Camera3D>("cam");
             cam->setTarget(target);
             s.setCamera(cam);
             return std::function<void()>([target] { target->setPosition({1, 0, 0}); });
         },
         true},
        {"a material is given the colour it has",
         [](Scene3D& s) {
             auto* m = colour(s, 0xFF112233);
             return std::function<void()>([m] { m->setColor(0xFF112233); });
         },
         false},
        {"a material changes its colour",
         [](Scene3D& s) {
             auto* m = colour(s, 0xFF112233);
             return std::function<void()>([m] { m->setColor(0xFF112234); });
         },
         true},
        {"the background is set again",
         [](Scene3D& s) {
             s.setBackground(0xFF000010);
             return std::function<void()>([&s] { s.setBackground(0xFF000010); });
         },
         false},
        {"a mesh is filled again with the same triangle",
         [&](Scene3D& s) {
             auto* m = s.root()->create<Mesh3D>("m");
             filled(*m, 1);
             return std::function<void()>([&filled, m] { filled(*m, 1); });
         },
         false},
        {"a mesh is filled again with one corner moved",
         [&](Scene3D& s) {
             auto* m = s.root()->create<Mesh3D>("m");
             filled(*m, 1);
             return std::function<void()>([&filled, m] { filled(*m, 1.5); });
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene3D s;
        const std::function<void()> act = c.arrange(s);
        int repaints = 0;
        s.setChangeHandler([&] { ++repaints; });
        const auto before = s.revision();
        act();
        EXPECT_EQ(s.revision() != before, c.shows);
        EXPECT_EQ(repaints > 0, c.shows);
    }
}

TEST(SceneTree, AMeshFilledAgainUnchangedKeepsItsUploadRevision) {
    Scene3D s;
    auto* m = s.root()->create<Mesh3D>("m");
    m->beginUpdate();
    m->setVertexCount(2);
    m->setVertex(1, {1, 2, 3});
    m->endUpdate();
    const auto uploaded = m->revision();
    m->beginUpdate();
    m->clear(); // emptied and refilled: the renderer need not upload again
    m->setVertexCount(2);
    m->setVertex(1, {1, 2, 3});
    m->endUpdate();
    EXPECT_EQ(m->revision(), uploaded);
    m->setVertex(1, {1, 2, 4}); // outside an update: at once
    EXPECT_NE(m->revision(), uploaded);
}

TEST(SceneTree, FreeingTheCamerasBranchLeavesTheSceneWithoutACamera) {
    Scene3D s;
    auto* rig = s.root()->create<Object3D>("rig");
    s.setCamera(rig->create<Camera3D>("cam"));
    s.root()->deleteChild(rig);
    EXPECT_EQ(s.camera(), nullptr);
    EXPECT_EQ(s.root()->find("cam"), nullptr);
    EXPECT_NEAR(s.worldToScreen({0, 0, 0}, 100, 100).depth, -20, 1e-12);
}

TEST(SceneTree, RenderEventsDrawInTheirObjectsFrameOnlyInsideAScene) {
    Scene3D s;
    auto* earth = s.root()->create<Sphere3D>("earth");
    earth->setScale(7);
    earth->onRender = [](Object3D*, RenderContext3D& c) {
        c.drawLine({0, 0, 0}, {0.5, 0, 0}, 1, 0xFFFF0000); // ignored: no scene begun
        c.beginScene();
        c.drawLine({0, 0, 0}, {0.5, 0, 0}, 0.5, 0x80FF0000);
        c.drawCube({0, 0, 0}, {0.1, 0.1, 0.1}, 1, 0xFFFFFFFF);
        c.fillCube({0, 0.5, 0}, {0.1, 0.1, 0.1}, 1, 0xFFFFFFFF);
        c.endScene();
    };
    earth->create<Sphere3D>("hidden child")->setVisible(false);
    s.root()->find("hidden child")->onRender = [](Object3D*, RenderContext3D&) { FAIL(); };
    RenderContext3D ctx;
    s.runRenderEvents(ctx);
    const auto& l = ctx.lineVertices();
    ASSERT_EQ(l.size(), 2u + 24u); // one line, twelve cube edges
    EXPECT_FLOAT_EQ(l[1].x, 3.5f);
    EXPECT_NEAR(l[0].a, 0.5 * 128 / 255.0, 1e-6);
    EXPECT_EQ(ctx.triangleVertices().size(), 36u);
    EXPECT_FLOAT_EQ(ctx.triangleVertices()[0].y, 7 * 0.45f);
}

TEST(SceneTree, SphereGeometryFacesOutwardAndCarriesTheGeographicTextureRule) {
    const MeshData m = MeshData::sphere(48, 36);
    EXPECT_EQ(m.vertexCount(), 49 * 37);
    auto vtx = [&](std::uint32_t i) {
        return Vec3{m.positions[i * 3], m.positions[i * 3 + 1], m.positions[i * 3 + 2]};
    };
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = vtx(m.indices[t]), b = vtx(m.indices[t + 1]), c = vtx(m.indices[t + 2]);
        ASSERT_GE((b - a).cross(c - a).dot(a + b + c), -1e-12) << "triangle " << t / 3;
    }
    // Away from the poles and the seam, each vertex's stored coordinate is the
    // one the rule gives for its direction.
    for (int i = 0; i < m.vertexCount(); ++i) {
        const double u = m.texCoords[size_t(i) * 2], v = m.texCoords[size_t(i) * 2 + 1];
        if (v < 1e-6 || v > 1 - 1e-6 || u < 1e-6 || u > 1 - 1e-6)
            continue;
        const auto [ru, rv] = MeshData::sphereTexCoord(vtx(std::uint32_t(i)));
        ASSERT_NEAR(ru, u, 1e-6);
        ASSERT_NEAR(rv, v, 1e-6);
    }
    // Known places: pixel column (lon + 180)/360 and row (90 - lat)/180.
    struct Place {
        double lat, lon;
    } places[] = {{69.6492, 18.9553}, {-33.8688, 151.2093}, {64.1466, -21.9426}, {0, -179.5}};
    for (const auto& p : places) {
        const double la = p.lat * M_PI / 180, lo = p.lon * M_PI / 180;
        const Vec3 d{-std::cos(la) * std::cos(lo), -std::sin(la), -std::cos(la) * std::sin(lo)};
        const auto [u, v] = MeshData::sphereTexCoord(d);
        EXPECT_NEAR(u, (p.lon + 180) / 360, 1e-12);
        EXPECT_NEAR(v, (90 - p.lat) / 180, 1e-12);
    }
}
