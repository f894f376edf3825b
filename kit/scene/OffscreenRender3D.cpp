#include "kit/scene/OffscreenRender3D.h"

#include "kit/scene/GlRenderer3D.h"
#include "kit/scene/Scene3D.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace kit {

struct OffscreenRender3D::Impl {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    GlRenderer3D renderer;
    bool valid = false;

    bool prepare(int w, int h) {
        if (!valid || !context.makeCurrent(&surface))
            return false;
        if (!fbo || fbo->width() != w || fbo->height() != h) {
            fbo.reset();
            fbo = std::make_unique<QOpenGLFramebufferObject>(
                w, h, QOpenGLFramebufferObject::CombinedDepthStencil);
        }
        fbo->bind();
        return true;
    }
};

OffscreenRender3D::OffscreenRender3D() : d(std::make_unique<Impl>()) {
    QSurfaceFormat f;
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setDepthBufferSize(24);
    d->surface.setFormat(f);
    d->surface.create();
    d->context.setFormat(f);
    if (!d->context.create() || !d->context.makeCurrent(&d->surface))
        return;
    const auto got = d->context.format();
    if (got.majorVersion() * 10 + got.minorVersion() < 33)
        return;
    d->valid = d->renderer.initialize();
    d->context.doneCurrent();
}

OffscreenRender3D::~OffscreenRender3D() {
    if (d->context.makeCurrent(&d->surface)) {
        d->renderer.release();
        d->fbo.reset();
        d->context.doneCurrent();
    }
}

bool OffscreenRender3D::isValid() const {
    return d->valid;
}

QOpenGLContext* OffscreenRender3D::context() const {
    return &d->context;
}

QImage OffscreenRender3D::render(Scene3D& scene, int width, int height) {
    QImage img;
    renderInto(scene, width, height, img);
    return img;
}

bool OffscreenRender3D::renderInto(Scene3D& scene, int width, int height, QImage& frame) {
    if (!d->prepare(width, height))
        return false;
    d->renderer.render(scene, width, height);
    if (frame.size() != QSize(width, height) || frame.format() != QImage::Format_RGB32)
        frame = QImage(width, height, QImage::Format_RGB32);
    // Read straight into the picture as RGB32 words: the renderer keeps the
    // frame's alpha at 1, so no conversion is needed, only the rows turned
    // top down.
    QOpenGLFunctions& gl = *d->context.functions();
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, frame.bits());
    frame.mirror();
    d->fbo->release();
    d->context.doneCurrent();
    return true;
}

void OffscreenRender3D::renderOnly(Scene3D& scene, int width, int height) {
    if (!d->prepare(width, height))
        return;
    d->renderer.render(scene, width, height);
    d->context.functions()->glFinish();
    d->fbo->release();
    d->context.doneCurrent();
}

} // namespace kit
