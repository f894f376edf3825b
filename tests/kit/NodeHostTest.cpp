#include "kit/2D/NodeHost.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/PixelFont.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"

#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

RectangleNode* redBox(Node* parent, double x, double y, double w, double h) {
    auto* r = new RectangleNode(parent);
    r->SetPosition(x, y);
    r->SetSize(w, h);
    r->SetFillColor(0xFFFF0000);
    r->SetStrokeColor(0);
    return r;
}

void send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton b, Qt::MouseButtons held) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A 3D view stand-in: clears to blue, then paints its node layer on top.
class GlView : public QOpenGLWidget {
public:
    NodeLayer layer;
    int viewPresses = 0;
    GlView() { layer.Attach(this); }

protected:
    void paintGL() override {
        auto* f = context()->functions();
        f->glClearColor(0, 0, 1, 1);
        f->glClear(GL_COLOR_BUFFER_BIT);
        QPainter p(this);
        layer.Paint(p);
    }
    void mousePressEvent(QMouseEvent*) override { ++viewPresses; }
};

} // namespace

TEST(ImageNode, WrapModesPlaceThePicture) {
    ImageNode n;
    n.SetSize(40, 40);
    EXPECT_TRUE(n.PictureRect().isEmpty()); // no picture yet
    n.SetBitmap(QImage(20, 10, QImage::Format_ARGB32));
    struct Case {
        ImageNode::Wrap wrap;
        QRectF want;
    } cases[] = {
        {ImageNode::Wrap::Fit, QRectF(0, 10, 40, 20)},
        {ImageNode::Wrap::Stretch, QRectF(0, 0, 40, 40)},
        {ImageNode::Wrap::Original, QRectF(0, 0, 20, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.wrap));
        n.SetWrapMode(c.wrap);
        EXPECT_EQ(n.PictureRect(), c.want);
    }
}

TEST(NodeHost, PaintsTurnedNodesWithInheritedOpacity) {
    KVL_REQUIRE_GUI();
    NodeHost host;
    host.resize(100, 100);
    auto* group = new Node(host.Root());
    group->SetSize(100, 100);
    group->SetOpacity(0.5);
    redBox(group, 10, 10, 20, 20);
    // A 40 x 10 bar about (50, 75), turned upright.
    redBox(host.Root(), 30, 70, 40, 10)->SetRotationAngle(90);
    const QImage img = host.grab().toImage();
    const QRgb faded = img.pixel(20, 20);
    EXPECT_NEAR(qRed(faded), 128, 2);
    EXPECT_EQ(qGreen(faded), 0);
    EXPECT_EQ(img.pixel(50, 60), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(35, 75), qRgb(0, 0, 0));
}

TEST(NodeHost, WidgetMouseEventsReachTheNodes) {
    KVL_REQUIRE_GUI();
    NodeHost host;
    host.resize(100, 100);
    auto* button = redBox(host.Root(), 60, 0, 40, 40);
    int clicks = 0;
    button->OnClick = [&](QObject* s) {
        EXPECT_EQ(s, button);
        ++clicks;
    };
    send(&host, QEvent::MouseButtonPress, {70, 10}, Qt::LeftButton, Qt::LeftButton);
    send(&host, QEvent::MouseButtonRelease, {70, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    // The root follows the widget's size.
    host.resize(300, 200);
    QResizeEvent re(QSize(300, 200), QSize(100, 100));
    QApplication::sendEvent(&host, &re);
    EXPECT_EQ(host.Root()->Width(), 300);
}

// The pointer shows the cursor of the node it is over; off the nodes the
// widget's own cursor (a 3D view's, set for what its scene hovers) is back.
TEST(NodeHost, ThePointerTakesTheCursorOfTheNodeUnderIt) {
    KVL_REQUIRE_GUI();
    NodeHost host;
    host.resize(200, 100);
    host.setCursor(Qt::OpenHandCursor);
    auto* picture = redBox(host.Root(), 0, 0, 100, 100);
    picture->SetCursor(Qt::CrossCursor);
    redBox(picture, 10, 10, 20, 20); // a badge on the picture, with no cursor of its own
    auto* glass = redBox(host.Root(), 150, 0, 50, 100);
    glass->SetCursor(Qt::PointingHandCursor);
    glass->SetHitTest(false); // the mouse passes through it, and so does its cursor
    const struct {
        QPointF at;
        Qt::CursorShape shown;
    } moves[] = {
        {{50, 50}, Qt::CrossCursor},     {{20, 20}, Qt::ArrowCursor},
        {{50, 50}, Qt::CrossCursor},     {{120, 50}, Qt::OpenHandCursor},
        {{170, 50}, Qt::OpenHandCursor}, {{50, 50}, Qt::CrossCursor},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.at.x());
        send(&host, QEvent::MouseMove, m.at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(host.cursor().shape(), m.shown);
    }
    // A drag begun on the picture keeps its cursor beyond it.
    send(&host, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    send(&host, QEvent::MouseMove, {120, 50}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(host.cursor().shape(), Qt::CrossCursor);
    send(&host, QEvent::MouseButtonRelease, {120, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(host.cursor().shape(), Qt::OpenHandCursor);
    // A cursor changed under a resting pointer shows at its next move.
    send(&host, QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
    picture->SetCursor(Qt::SizeAllCursor);
    send(&host, QEvent::MouseMove, {51, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(host.cursor().shape(), Qt::SizeAllCursor);
    // Leaving the widget gives it back its own.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&host, &leave);
    EXPECT_EQ(host.cursor().shape(), Qt::OpenHandCursor);
}

TEST(TextNode, AutoSizeFollowsTheText) {
    KVL_REQUIRE_GUI();
    TextNode t;
    t.SetAutoSize(true);
    t.SetText("Quiet to low geomagnetic conditions");
    const QSizeF s = PixelFont::TextSize(t.Font(), t.Text());
    EXPECT_DOUBLE_EQ(t.Width(), s.width());
    EXPECT_DOUBLE_EQ(t.Height(), s.height());
    const double w12 = t.Width();
    t.SetFontSize(24);
    EXPECT_NEAR(t.Width() / w12, 2, 0.1);
}

// Over a 3D view: the nodes are painted after the 3D pass, and a press goes to
// a node, else to the scene's hit test, else to the view's own handler.
TEST(NodeLayerOverGl, PaintedAfterTheSceneAndRoutedBeforeTheView) {
    KVL_REQUIRE_GUI();
    GlView view;
    view.resize(100, 100);
    redBox(view.layer.Root(), 10, 10, 20, 20);
    bool sceneTakes = false;
    int sceneDowns = 0;
    view.layer.Fallback = [&](const PointerEvent& e) {
        sceneDowns += e.kind == PointerEvent::Kind::Down;
        return sceneTakes;
    };
    view.show();
    const QImage frame = view.grabFramebuffer();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(70, 70), qRgb(0, 0, 255));

    send(&view, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    send(&view, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(sceneDowns, 0);
    EXPECT_EQ(view.viewPresses, 0);

    send(&view, QEvent::MouseButtonPress, {70, 70}, Qt::LeftButton, Qt::LeftButton);
    send(&view, QEvent::MouseButtonRelease, {70, 70}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(sceneDowns, 1);
    EXPECT_EQ(view.viewPresses, 1);

    sceneTakes = true;
    send(&view, QEvent::MouseButtonPress, {70, 70}, Qt::LeftButton, Qt::LeftButton);
    send(&view, QEvent::MouseButtonRelease, {70, 70}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(sceneDowns, 2);
    EXPECT_EQ(view.viewPresses, 1);
}
