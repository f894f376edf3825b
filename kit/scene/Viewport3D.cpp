#include "kit/scene/Viewport3D.h"

#include "kit/scene/OffscreenRender3D.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPaintEvent>
#include <QPainter>
#include <QPanGesture>
#include <QPinchGesture>
#include <QTapGesture>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace kit {

Viewport3D::Viewport3D(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Every frame covers the whole view, so the widgets beneath it need not be
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    grabGesture(Qt::PinchGesture);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::TapGesture);
    m_scene.setChangeHandler([this] { update(); });
}

Viewport3D::~Viewport3D() {
    m_scene.setChangeHandler(nullptr);
}

QOpenGLContext* Viewport3D::context() const {
    return renderer().context();
}

OffscreenRender3D& Viewport3D::renderer() const {
    if (!m_renderer)
        m_renderer = std::make_unique<OffscreenRender3D>();
    return *m_renderer;
}

QImage Viewport3D::grabFramebuffer() {
    // A picture of the view is asked for now: its 3D pass is not put off.
    m_firstPassPending = false;
    return grab().toImage();
}

QSize Viewport3D::frameSize() const {
    const double dpr = devicePixelRatioF();
    return {int(std::lround(width() * dpr)), int(std::lround(height() * dpr))};
}

void Viewport3D::renderPass() {
    const QSize size = frameSize();
    if (size.isEmpty() || (m_frame.size() == size && m_frameRevision == m_scene.revision()))
        return;
    OffscreenRender3D& gl = renderer();
    if (!gl.isValid())
        return;
    gl.renderInto(m_scene, size.width(), size.height(), m_frame);
    m_frame.setDevicePixelRatio(devicePixelRatioF());
    m_frameRevision = m_scene.revision();
    ++m_framesRendered;
}

void Viewport3D::paintEvent(QPaintEvent* e) {
    // The window's first frame goes on screen without the 3D pass: making the
    // OpenGL context and uploading the pictures take longer than the whole
    // window, and the pass follows from the event loop at once. A picture of
    // a window not yet on screen (a grab, a render) always has the pass.
    const QWindow* shown = window()->windowHandle();
    if (m_firstPassPending && m_frame.isNull() && shown && shown->isExposed()) {
        m_firstPassPending = false;
        QTimer::singleShot(0, this, [this] {
            renderPass();
            update();
        });
    } else {
        m_firstPassPending = false;
        // The 3D pass runs off screen, and only when the scene changed; the
        // window is then composed in plain raster, so a repaint for the painted
        // controls alone (the clock's once a second) never starts OpenGL.
        renderPass();
    }
    QPainter p(this);
    // A painted control's change repaints its own area only: the kept pass
    // is copied there and the controls outside it are not painted.
    p.setClipRegion(e->region());
    if (!m_frame.isNull())
        p.drawImage(0, 0, m_frame);
    else
        p.fillRect(rect(), QColor::fromRgb(m_scene.background()));
    if (onOverlayPaint)
        onOverlayPaint(p);
}

Object3D* Viewport3D::objectAt(double x, double y) const {
    const auto hit = m_scene.hitTest(x, y, width(), height());
    return hit ? hit->object : nullptr;
}

ScreenPoint Viewport3D::worldToScreen(const Vec3& p) const {
    return m_scene.worldToScreen(p, width(), height());
}

ScreenProjection Viewport3D::screenProjection() const {
    return m_scene.screenProjection(width(), height());
}

MouseEvent3D Viewport3D::eventAt(const QMouseEvent* e, const Hit3D* hit) const {
    MouseEvent3D m;
    m.button = e->button();
    m.modifiers = e->modifiers();
    m.x = e->position().x();
    m.y = e->position().y();
    if (hit)
        m.worldPoint = hit->point;
    return m;
}

void Viewport3D::hover(Object3D* o) {
    if (o == m_hovered)
        return;
    Object3D* old = m_hovered;
    m_hovered = o;
    if (old && old->onMouseLeave)
        old->onMouseLeave(old);
    if (o && o->onMouseEnter)
        o->onMouseEnter(o);
    setCursor(o ? o->cursor() : Qt::ArrowCursor);
}

void Viewport3D::mousePressEvent(QMouseEvent* e) {
    if (!m_viewHitTest)
        return;
    const auto hit = m_scene.hitTest(e->position().x(), e->position().y(), width(), height());
    if (hit) {
        m_pressed = hit->object;
        if (m_pressed->onMouseDown)
            m_pressed->onMouseDown(m_pressed, eventAt(e, &*hit));
        return;
    }
    m_pressed = nullptr;
    if (onMouseDown)
        onMouseDown(eventAt(e, nullptr));
}

void Viewport3D::mouseMoveEvent(QMouseEvent* e) {
    if (!m_viewHitTest)
        return;
    const double x = e->position().x(), y = e->position().y();
    if (e->buttons() == Qt::NoButton) {
        Object3D* o = objectAt(x, y);
        hover(o);
        if (o)
            return;
    } else if (m_pressed) {
        return; // the press went to an object; the drag stays with it
    }
    if (onMouseMove)
        onMouseMove(e->buttons(), x, y);
}

void Viewport3D::mouseReleaseEvent(QMouseEvent* e) {
    if (!m_viewHitTest)
        return;
    if (Object3D* pressed = m_pressed) {
        m_pressed = nullptr;
        const auto hit = m_scene.hitTest(e->position().x(), e->position().y(), width(), height());
        if (hit && hit->object == pressed && pressed->onClick)
            pressed->onClick(pressed, eventAt(e, &*hit));
        return;
    }
    if (onMouseUp)
        onMouseUp(eventAt(e, nullptr));
}

void Viewport3D::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!m_viewHitTest)
        return;
    const auto hit = m_scene.hitTest(e->position().x(), e->position().y(), width(), height());
    if (hit && hit->object->onDoubleClick) {
        hit->object->onDoubleClick(hit->object, eventAt(e, &*hit));
        return;
    }
    // A double click on the view is two presses for the view's own handlers.
    mousePressEvent(e);
}

void Viewport3D::wheelEvent(QWheelEvent* e) {
    if (!m_viewHitTest)
        return;
    if (onMouseWheel)
        onMouseWheel(e->angleDelta().y());
    e->accept();
}

void Viewport3D::leaveEvent(QEvent* e) {
    hover(nullptr);
    QWidget::leaveEvent(e);
}

void Viewport3D::gesture(Gesture3D& g) {
    if (onGesture)
        onGesture(g);
}

bool Viewport3D::event(QEvent* e) {
    if (e->type() != QEvent::Gesture)
        return QWidget::event(e);
    auto* ge = static_cast<QGestureEvent*>(e);
    const auto flags = [](QGesture* q, Gesture3D& g) {
        g.begin = q->state() == Qt::GestureStarted;
        g.end = q->state() == Qt::GestureFinished || q->state() == Qt::GestureCanceled;
    };
    if (auto* pinch = static_cast<QPinchGesture*>(ge->gesture(Qt::PinchGesture))) {
        Gesture3D g;
        g.kind = Gesture3D::Kind::Zoom;
        const QPointF c = mapFromGlobal(pinch->centerPoint());
        g.x = c.x();
        g.y = c.y();
        g.distance = int(std::nearbyint(100.0 * pinch->totalScaleFactor()));
        flags(pinch, g);
        gesture(g);
        if (g.handled)
            ge->accept(pinch);
    }
    if (auto* pan = static_cast<QPanGesture*>(ge->gesture(Qt::PanGesture))) {
        Gesture3D g;
        g.kind = Gesture3D::Kind::Pan;
        const QPointF c = pan->hasHotSpot() ? mapFromGlobal(pan->hotSpot()) : QPointF();
        g.x = c.x() + pan->offset().x();
        g.y = c.y() + pan->offset().y();
        flags(pan, g);
        gesture(g);
        if (g.handled)
            ge->accept(pan);
    }
    if (auto* tap = static_cast<QTapGesture*>(ge->gesture(Qt::TapGesture))) {
        if (tap->state() == Qt::GestureFinished && m_viewHitTest && onTap) {
            const QPointF p = tap->position();
            onTap(p.x(), p.y());
        }
    }
    return true;
}

} // namespace kit
