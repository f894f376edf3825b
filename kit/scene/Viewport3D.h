#pragma once
// The 3D view: a widget that draws its Scene3D with OpenGL 3.3 core into an
// off-screen picture and paints that picture, so the window around it is
// composed in plain raster; it repaints only when something changed (never in
// a loop).
//
// Where a mouse event goes: widgets laid over the view (the painted controls)
// take it first, as Qt delivers it to them; then the nearest hit-testable
// object under the pointer (its mouse-down, click when released over the same
// object, double click; enter and leave while hovering); only when no object
// is there does the view's own handler run. With the view's hit test off
// (setViewHitTest(false)) the view and its objects take no mouse events.
// The view's pointer handlers receive positions in logical pixels, floats.
// Pinch and pan arrive as Gesture3D records (zoom distance = 100 x the pinch
// scale); callers may feed records to gesture() themselves.
//
// Painted controls over the view: attach a NodeLayer to the view (it filters
// the view's mouse events, so its nodes take them first and what they leave
// reaches the scene's objects and then the view's handlers above) and paint
// it in onOverlayPaint, which runs at the end of every frame, after the 3D
// pass, with a raster painter in logical pixels.
//
// The first frame on screen shows the background under the painted controls;
// the first 3D pass follows at once from the event loop (see paintEvent).
// The 3D pass is kept between frames: a repaint asked for by anything but the
// scene (a painted control, for its own area only) copies it there, and only a
// change notified to the scene (Scene3D::revision grows) draws it again. Whatever a render event
// draws from state outside the scene must therefore notify the scene
// (Object3D::changed) when that state changes.

#include "kit/scene/Gesture3D.h"
#include "kit/scene/Object3D.h"
#include "kit/scene/Scene3D.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class QOpenGLContext;
class QPainter;

namespace kit {

class OffscreenRender3D;

class Viewport3D : public QWidget {
    Q_OBJECT
public:
    explicit Viewport3D(QWidget* parent = nullptr);
    ~Viewport3D() override;

    Scene3D& scene() { return m_scene; }
    const Scene3D& scene() const { return m_scene; }

    bool viewHitTest() const { return m_viewHitTest; }
    void setViewHitTest(bool on) { m_viewHitTest = on; }

    // The object under viewport pixel (x, y), or null for the view itself.
    Object3D* objectAt(double x, double y) const;
    // Projection of a scene point with this view's size (see Scene3D).
    ScreenPoint worldToScreen(const Vec3& p) const;
    ScreenProjection screenProjection() const;

    // How many times the 3D pass was drawn (the copies not counted).
    int framesRendered() const { return m_framesRendered; }

    // The OpenGL context of the 3D pass, made when first needed; not valid
    // when OpenGL 3.3 core is not available.
    QOpenGLContext* context() const;
    // The view as last painted: the 3D pass under the painted controls.
    QImage grabFramebuffer();

    // Runs the gesture handler with this record (as the platform would).
    void gesture(Gesture3D& g);

    std::function<void(const MouseEvent3D&)> onMouseDown;
    std::function<void(Qt::MouseButtons, double x, double y)> onMouseMove;
    std::function<void(const MouseEvent3D&)> onMouseUp;
    std::function<void(int delta)> onMouseWheel;
    std::function<void(double x, double y)> onTap;
    std::function<void(Gesture3D&)> onGesture;
    std::function<void(QPainter&)> onOverlayPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    OffscreenRender3D& renderer() const;
    QSize frameSize() const;
    // Draws the 3D pass again if the scene or the size changed.
    void renderPass();
    void hover(Object3D* o);
    MouseEvent3D eventAt(const QMouseEvent* e, const Hit3D* hit) const;

    Scene3D m_scene;
    mutable std::unique_ptr<OffscreenRender3D> m_renderer;
    QImage m_frame; // the last 3D pass
    bool m_firstPassPending = true;
    std::uint64_t m_frameRevision = 0;
    int m_framesRendered = 0;
    bool m_viewHitTest = true;
    Object3D* m_pressed = nullptr;
    Object3D* m_hovered = nullptr;
};

} // namespace kit
