#pragma once
// Draws a Scene3D with OpenGL 3.3 core into the current context's bound
// framebuffer. Keeps the GPU copies of shapes, meshes and pictures and uploads
// a mesh or a picture again only when its revision changed. Create and use it
// only while its context is current; release() before the context goes.

#include "kit/scene/Mat4.h"
#include "kit/scene/MeshData.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <cstdint>
#include <map>
#include <memory>

namespace kit {

class Scene3D;
class Object3D;
class Material3D;
class RenderContext3D;
struct DrawItem;

class GlRenderer3D : protected QOpenGLFunctions_3_3_Core {
public:
    GlRenderer3D();
    ~GlRenderer3D();

    // False when the context offers no OpenGL 3.3 core.
    bool initialize();
    // width and height in framebuffer pixels; the scene's arithmetic uses the
    // same numbers, so pass logical size times device pixel ratio.
    void render(Scene3D& scene, int width, int height);
    void release();

private:
    struct Geometry {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
        std::uint64_t revision = 0;
        bool seen = false;
        // A sphere keeps its triangles for choosing the dark side's share.
        MeshData data;
    };
    struct Texture {
        GLuint id = 0;
        std::uint64_t revision = 0;
        bool opaque = false; // every texel's alpha is full
    };

    Geometry& shapeFor(const Object3D& o);
    GLuint textureFor(const Material3D& m);
    QOpenGLShaderProgram* surfaceProgram(int mode, bool hasTex, bool darkSide);
    void useSurface(QOpenGLShaderProgram* p);
    // True when the item was drawn solid (no blending, depth written).
    bool drawItem(const DrawItem& item, const Mat4& viewProj);
    // A mesh of coloured triangles, with the primitives' program; never solid.
    bool drawColouredMesh(const DrawItem& item, const Mat4& viewProj);
    // The indices a dark-side sphere draws this frame: its whole list, a
    // part of it in the dark-side buffer, or none (count 0).
    GLsizei darkSideCount(const DrawItem& item, Geometry& g);
    void drawPrimitives(const RenderContext3D& ctx, const float* viewProj);
    void freeGeometry(Geometry& g);

    bool m_ready = false;
    // One surface program per kind of material, made when first drawn; each
    // takes the frame's light when first used in that frame.
    struct SurfaceProgram {
        std::unique_ptr<QOpenGLShaderProgram> program;
        std::uint64_t frame = 0;
    };
    std::map<int, SurfaceProgram> m_surfaces;
    QOpenGLShaderProgram* m_current = nullptr;
    std::uint64_t m_frame = 0;
    std::unique_ptr<QOpenGLShaderProgram> m_lines;
    std::map<std::uint64_t, Geometry> m_shapes;   // spheres and disks by subdivisions
    std::map<const Object3D*, Geometry> m_meshes; // code-filled meshes
    std::map<const Material3D*, Texture> m_textures;
    GLuint m_primVao = 0, m_primVbo = 0;
    GLuint m_darkEbo = 0; // the dark-side triangles of the sphere being drawn
    // Light of the frame being drawn.
    float m_lightPos[3] = {0, 0, 0};
    float m_lightColor[3] = {1, 1, 1};
    bool m_hasLight = false;
};

} // namespace kit
