#pragma once
// Renders a scene into a picture without a window: its own OpenGL 3.3 core
// context on an offscreen surface. For tests, benchmarks and snapshots; needs
// a GUI application object (an X server under Xvfb).

#include <QImage>
#include <memory>

class QOpenGLContext;

namespace kit {

class Scene3D;

class OffscreenRender3D {
public:
    OffscreenRender3D();
    ~OffscreenRender3D();

    // False when no OpenGL 3.3 core context can be had.
    bool isValid() const;
    // Its context (valid or not).
    QOpenGLContext* context() const;
    // The frame, or a null picture when invalid.
    QImage render(Scene3D& scene, int width, int height);
    // The frame into `frame` (RGB32), reusing its pixels when it already has
    // that size and nobody else holds them, so a view redrawn at every move of
    // a drag allocates nothing; false, `frame` untouched, when invalid.
    bool renderInto(Scene3D& scene, int width, int height, QImage& frame);
    // Draws without reading back (for timing the frame alone); glFinish'ed.
    void renderOnly(Scene3D& scene, int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace kit
