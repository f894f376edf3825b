// The cursor the pointer shows over the window's painted pictures: a cross
// where a click picks a point of the picture, the arrow over the buttons.

#include "FormFixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Moves the pointer, as the window system reports it, over a point of a node
// and returns the cursor shown there.
Qt::CursorShape cursorOver(QWidget* host, const kit::Node* node, QPointF local) {
    const QPointF at = node->LocalToAbsolute(local);
    const QPoint global = host->mapToGlobal(at.toPoint());
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(host, &move);
    // The window's own widget there: other tests' windows may lie over it.
    QWidget* under = host->window()->childAt(host->window()->mapFromGlobal(global));
    EXPECT_EQ(under, host) << "another widget lies over the page there";
    return under ? under->cursor().shape() : Qt::BlankCursor;
}

QPointF middle(const kit::Node* n) {
    return {n->Width() / 2, n->Height() / 2};
}

} // namespace

TEST_F(FormTest, TheSkyViewAndTheSunPlotShowACrossAndTheirButtonsAnArrow) {
    TForm1& f = make();
    ASSERT_TRUE(ShowOnScreen(f));
    f.FormResize();
    const struct {
        const char* tab;
        int index;
        QWidget* host;
        const kit::Node* picture;
        const kit::Node* button;
    } pages[] = {
        {"SKY", 2, f.SkyHost, f.Image6, f.Image21},
        {"SUN", 3, f.SunHost, f.Image59, f.Image67},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.tab);
        f.TabControl1->setCurrentIndex(p.index);
        ProcessEventsFor(50);
        // Off the middle too, so a picture smaller than its box would show.
        const QPointF inside(p.picture->Width() * 0.3, p.picture->Height() * 0.7);
        EXPECT_EQ(cursorOver(p.host, p.picture, middle(p.picture)), Qt::CrossCursor);
        EXPECT_EQ(cursorOver(p.host, p.button, middle(p.button)), Qt::ArrowCursor);
        EXPECT_EQ(cursorOver(p.host, p.picture, inside), Qt::CrossCursor);
    }
}
