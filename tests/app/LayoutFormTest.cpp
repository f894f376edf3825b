// The window's layout as the user sees it at the design size and at the
// sizes of common screens: what is drawn where, whole, and clear of the rest.

#include "FormFixture.h"

#include "kit/2D/PixelFont.h"
#include "skyviews/SkyProjection.h"
#include "spaceweather/ForecastParser.h"
#include "spaceweather/KpTexts.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// Client sizes: the design, a square window, a small laptop screen filled,
// a full HD screen filled.
const QSize Sizes[] = {{400, 649}, {1000, 1000}, {1024, 700}, {1920, 1080}};

class LayoutTest : public AnimatedFormTest {
protected:
    TForm1& sized(QSize s) {
        if (!form) {
            make();
            activate();
        }
        form->resize(s);
        form->FormResize();
        return *form;
    }
    double page() const { return form->height() - TabStripHeight; }
    // A tab's page (a hidden window does not lay its pages out).
    QSize surface() const { return {form->width(), int(page())}; }
};

// Where a node and its subtree draw on their page: the node painted alone
// over black, the box of the pixels that are not black.
QRect inkOf(const kit::Node& n, QSize page, QImage* out = nullptr) {
    QImage img(page, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        n.PaintTree(p, 1);
    }
    QRect ink;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(row[x]) > 60)
                ink |= QRect(x, y, 1, 1);
    }
    if (out)
        *out = img;
    return ink;
}

QRectF boxOf(const kit::Node& n) {
    return n.AbsoluteTransform().mapRect(n.LocalRect());
}

// A vertical text reads upward along the left edge in one whole line: its ink
// runs the length of the whole line, one line thick, centred on the height.
void expectOneWholeVerticalLine(const kit::TextNode& t, QSize page, double alongHeight) {
    const QRect ink = inkOf(t, page);
    ASSERT_FALSE(ink.isEmpty());
    const QSizeF line = kit::PixelFont::TextSize(t.Font(), t.Text().trimmed());
    EXPECT_NEAR(ink.height(), line.width(), 0.06 * line.width() + 2) << "cut or wrapped";
    EXPECT_LE(ink.width(), line.height()) << "more than one line";
    EXPECT_GT(ink.left(), 0) << "cut at the left edge";
    EXPECT_LT(ink.right(), 40 * t.FontSize() / 12);
    EXPECT_NEAR(ink.center().y(), alongHeight / 2, 0.06 * line.width() + 2);
}

} // namespace

TEST_F(LayoutTest, StormTextsLieWholeOnOneLineAtEverySize) {
    for (QSize s : Sizes) {
        TForm1& f = sized(s);
        for (int g = 1; g <= 5; ++g) {
            SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height() << ", G" << g);
            CurrentKp = 4 + g;
            f.KpIndexChange(nullptr);
            ASSERT_EQ(f.Text10->Text(), KpConditionText(CurrentKp));
            EXPECT_NEAR(f.Text10->FontSize(), 12 * f.Scales.LayoutScaleY, 1e-4);
            expectOneWholeVerticalLine(*f.Text10, surface(), page());
        }
    }
}

TEST_F(LayoutTest, SkyConditionsLieWholeOnOneLineAtEverySize) {
    for (QSize s : Sizes) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        TForm1& f = sized(s);
        f.Rectext6->SetText("Sun down - Astronomical Twilight - Moon down - Waning Crescent");
        EXPECT_NEAR(f.Rectext6->FontSize(), 12 * f.Scales.LayoutScaleY, 1e-4);
        expectOneWholeVerticalLine(*f.Rectext6, surface(), f.Rectangle2->AbsoluteHeight());
    }
}

TEST_F(LayoutTest, CoverFigureIsDrawnOnTheIconsMiddle) {
    for (QSize s : Sizes) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        TForm1& f = sized(s);
        f.Text9->SetText("100%");
        const QPointF ink = QRectF(inkOf(*f.Text9, surface())).center();
        const QPointF icon = boxOf(*f.Image10).center();
        EXPECT_NEAR(ink.x(), icon.x(), 2);
        EXPECT_NEAR(ink.y(), icon.y(), 2);
    }
}

// The strip is light blue at 0.4 over whatever lies beneath, its text white;
// its button opens the status line, which starts right of it.
TEST_F(LayoutTest, TickerStripAndItsButton) {
    for (QSize s : Sizes) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        TForm1& f = sized(s);
        ForecastRationale = "Quiet to unsettled levels are expected on all three days.";
        const double min = f.Scales.LayoutScaleMin, y = f.Scales.LayoutScaleY;

        const QRectF button = boxOf(*f.Image45), line = boxOf(*f.Text1);
        EXPECT_NEAR(button.width(), 32 * min, 1e-6);
        EXPECT_NEAR(button.height(), 32 * min, 1e-6);
        EXPECT_LT(button.left(), line.left());
        EXPECT_LE(button.right(), line.left());
        EXPECT_NEAR(button.center().y(), line.center().y(), 1e-6);
        EXPECT_LT(button.right(), f.width() / 2.0) << "at the line's left end";

        // A click on the drawn button starts the strip.
        ASSERT_FALSE(f.Rectangle3->Visible());
        f.GlobeLayer->MouseDown(button.center(), Qt::LeftButton, Qt::LeftButton);
        f.GlobeLayer->MouseUp(button.center(), Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(f.Rectangle3->Visible());
        EXPECT_FALSE(f.Image45->Visible());
        animations.Advance(1); // slid in

        const QRectF strip = boxOf(*f.Rectangle3);
        EXPECT_NEAR(strip.width(), 32 * y, 1e-6);
        EXPECT_NEAR(strip.height(), page(), 1e-6);
        for (kit::Node* n : std::initializer_list<kit::Node*>{f.Text2, f.Text3, f.Image10, f.Text1})
            EXPECT_LE(strip.right(), boxOf(*n).left()) << n->objectName().toStdString();
        QImage img;
        const QRect ink = inkOf(*f.Rectangle3, surface(), &img);
        EXPECT_FALSE(ink.isEmpty()) << "the text shows";
        // Below the text's start, the strip alone over black.
        const QRgb bare = img.pixel(int(strip.center().x()), int(strip.bottom()) - 2);
        EXPECT_NEAR(qRed(bare), 0.4 * 0xAD, 2);
        EXPECT_NEAR(qGreen(bare), 0.4 * 0xD8, 2);
        EXPECT_NEAR(qBlue(bare), 0.4 * 0xE6, 2);
        EXPECT_EQ(f.Text11->Color(), 0xFFFFFFFFu);

        animations.Advance(30); // scrolled out
        ASSERT_FALSE(f.Rectangle3->Visible());
    }
}

namespace {

bool inside(const QRectF& inner, const QRectF& outer) {
    return outer.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(inner);
}

// Boxes that meet by less than a rounding do not cover each other.
bool apart(const QRectF& a, const QRectF& b) {
    return !a.adjusted(0.01, 0.01, -0.01, -0.01).intersects(b);
}

// The nearest distance from a point to a box (0 inside it).
double distanceTo(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

struct Named {
    const char* name;
    QRectF box;
};

void expectApart(std::initializer_list<Named> boxes) {
    for (auto a = boxes.begin(); a != boxes.end(); ++a)
        for (auto b = a + 1; b != boxes.end(); ++b)
            EXPECT_TRUE(apart(a->box, b->box)) << a->name << " and " << b->name;
}

} // namespace

TEST_F(LayoutTest, GlobeControlsStayClearOfEachOtherAndThePanelRunsTheWidth) {
    for (QSize s : Sizes) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        TForm1& f = sized(s);
        const QRectF view(0, 0, s.width(), page());
        const QRectF panel = boxOf(*f.Rectangle5);
        EXPECT_NEAR(panel.left(), 0, 1e-6);
        EXPECT_NEAR(panel.width(), s.width(), 1e-6);
        EXPECT_NEAR(panel.bottom(), page(), 1e-6);
        const QRectF now = boxOf(*f.Image29), time = boxOf(*f.Text15);
        EXPECT_TRUE(inside(now, panel));
        EXPECT_GT(now.left(), s.width() * 0.8) << "the now button keeps to the right end";
        EXPECT_TRUE(inside(time, panel));
        const QRectF slider = f.TimeOfDay1->geometry();
        EXPECT_TRUE(inside(slider, panel));
        for (const Named& n : {Named{"column", boxOf(*f.amenu)}, Named{"icon", boxOf(*f.Image10)},
                               Named{"status", boxOf(*f.Text1)}, Named{"top", boxOf(*f.Text2)}})
            EXPECT_TRUE(inside(n.box, view)) << n.name;
        expectApart({{"position", boxOf(*f.Text2)},
                     {"time", boxOf(*f.Text3)},
                     {"icon", boxOf(*f.Image10)},
                     {"column", boxOf(*f.amenu)},
                     {"ticker button", boxOf(*f.Image45)},
                     {"status", boxOf(*f.Text1)},
                     {"panel", panel}});
        expectApart({{"slider", slider},
                     {"now", now},
                     {"time", time},
                     {"gauge", boxOf(*f.Image7)},
                     {"Kp", boxOf(*f.Text5)}});
    }
}

// The sky view is whole on its background with its compass letters and
// bearings, the compass beside it off the horizon ring, at every size.
TEST_F(LayoutTest, SkyViewIsWholeAndTheCompassStaysOffTheHorizonRing) {
    for (QSize s : Sizes) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        TForm1& f = sized(s);
        const QRectF sky = boxOf(*f.Rectangle2), view = boxOf(*f.Image6);
        EXPECT_NEAR(view.width(), view.height(), 1e-6);
        EXPECT_TRUE(inside(view, sky)) << "the letters and bearings lie on the picture's edge";
        for (kit::Node* n : {f.Image13, f.Image14, f.Image65})
            EXPECT_EQ(boxOf(*n), view) << n->objectName().toStdString();
        const QPointF zenith = view.center();
        const double ring = view.width() * kvl::SkyHorizonRadius / kvl::SkyImageSize;
        // The compass ring is a quarter of its picture's side across the middle,
        // its letters beyond it up to three eighths.
        const QRectF compass = boxOf(*f.Image13a);
        EXPECT_GE(std::hypot(compass.center().x() - zenith.x(), compass.center().y() - zenith.y()),
                  ring + 0.375 * compass.width());
        EXPECT_TRUE(inside(compass, sky));
        EXPECT_EQ(boxOf(*f.Image62), compass);
        const QRect dial = f.ArcDial1->geometry();
        EXPECT_LE((dial.center() - compass.center()).manhattanLength(), 2) << "the dial lies on it";
        // The texts by what they draw: their boxes run wider than their words.
        f.RecText1->SetText("Longyearbyen");
        f.RecText2->SetText("31.12.26 10:00:00 UT\n13:00:00 AST");
        f.RecText5->SetText("Application active");
        // The column's box runs below its last button; the buttons are what is drawn.
        QRectF buttons;
        for (kit::Node* b : {f.Image22, f.Image26, f.Image52, f.Image28, f.Image21, f.Image20})
            buttons |= boxOf(*b);
        const Named clear[] = {{"buttons", buttons},
                               {"panel", boxOf(*f.Rectangle6)},
                               {"status", inkOf(*f.RecText5, surface())},
                               {"reset", boxOf(*f.Image12)},
                               {"position", inkOf(*f.RecText1, surface())},
                               {"time", inkOf(*f.RecText2, surface())}};
        for (const auto& c : clear) {
            EXPECT_GE(distanceTo(zenith, c.box), ring) << c.name << " on the horizon ring";
            EXPECT_TRUE(apart(compass, c.box)) << "compass and " << c.name;
        }
        expectApart({{"position", boxOf(*f.RecText1)},
                     {"time", boxOf(*f.RecText2)},
                     {"column", boxOf(*f.Menu2)},
                     {"status", boxOf(*f.RecText5)},
                     {"reset", boxOf(*f.Image12)},
                     {"panel", boxOf(*f.Rectangle6)}});
        EXPECT_NEAR(boxOf(*f.Rectangle6).width(), s.width(), 1e-6);
    }
}

// The SUN plot and the FCST chart fill their page beside the button column in
// their shape of 2 : 3, centred; a click on the drawn chart picks the slot
// under the pointer as it does at the design size.
TEST_F(LayoutTest, ChartsFillTheirPageAndPickWhereTheyAreDrawn) {
    for (QSize s : Sizes) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        TForm1& f = sized(s);
        ForecastTimes = ForecastSlotStarts(kvl::EncodeDateTime(2026, 12, 31, 0, 30, 0));
        for (int i = 0; i < 24; ++i)
            ForecastKp[size_t(i)] = 1 + (i % 7) * 0.75; // a wrong slot shows in the Kp
        struct Page {
            const char* name;
            kit::Node* picture;
            kit::Node* column;
        } pages[] = {{"SUN", f.Image59, f.Rectangle9}, {"FCST", f.Image58, f.Rectangle10}};
        for (const Page& p : pages) {
            SCOPED_TRACE(p.name);
            const QRectF pic = boxOf(*p.picture), column = boxOf(*p.column);
            const double room = column.left();
            EXPECT_NEAR(pic.width() / pic.height(), 2.0 / 3, 1e-9);
            EXPECT_NEAR(pic.center().x(), room / 2, 1e-6);
            EXPECT_GE(pic.top(), 0);
            // It grows until the room's width or the page's height stops it
            // (with the chart's status line beneath it).
            EXPECT_NEAR(std::max(pic.width() / room, pic.height() / 525 * 600 / page()), 1, 1e-9);
        }
        const QRectF status = boxOf(*f.Text18), chart = boxOf(*f.Image58);
        EXPECT_GE(status.top(), chart.bottom());
        EXPECT_LE(status.bottom(), page());
        EXPECT_GE(status.left(), chart.left());
        EXPECT_LE(status.right(), chart.right());

        // The pointer over picture pixel (116, 200): inside slot 3.
        SelectedSlot = 20;
        const QPointF local(116.0 / 449 * (f.Image58->Width() - 1),
                            200.0 / 674 * (f.Image58->Height() - 1));
        const QPointF at = f.Image58->LocalToAbsolute(local);
        f.FcstHost->Layer().MouseDown(at, Qt::LeftButton, Qt::LeftButton);
        f.FcstHost->Layer().MouseUp(at, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(SelectedSlot, 3);
        EXPECT_EQ(CurrentKp, ForecastKp[3]);
    }
}
