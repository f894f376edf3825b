// The main window's chart pick, Kp gauges, storm text and rationale ticker.

#include "FormFixture.h"

#include "kit/2D/AnimationClock.h"
#include "spaceweather/ForecastParser.h"
#include "spaceweather/KpChart.h"
#include "spaceweather/KpScales.h"
#include "stars/Stars.h"

#include <QPaintEvent>
#include <cmath>

namespace {

const TDateTime Issue = kvl::EncodeDateTime(2026, 12, 31, 0, 30, 0);

class KpFormTest : public AnimatedFormTest {
protected:
    void SetUp() override {
        AnimatedFormTest::SetUp();
        if (IsSkipped())
            return;
        make();
        form->CreateKpControls();
        ForecastTimes = ForecastSlotStarts(Issue);
        for (int i = 0; i < 24; ++i)
            ForecastKp[size_t(i)] = 1 + (i % 7) * 0.75; // a wrong slot shows in the Kp
    }
    // The pointer in Image58's own frame over picture pixel (px, py).
    QPointF overPixel(double px, double py) const {
        return {px / 449 * (form->Image58->Width() - 1), py / 674 * (form->Image58->Height() - 1)};
    }
};

} // namespace

TEST_F(KpFormTest, ChartPickChoosesTheSlotOrOnlyRedraws) {
    struct Case {
        const char* name;
        double px, py;
        int slot;     // chosen, or -1
        bool redrawn; // the chart drawn again
    };
    const Case cases[] = {
        {"inside slot 3", 116, 200, 3, true},
        {"on the edge between slots 2 and 3", 110, 200, -1, true},
        {"on the plot's left edge", 70, 200, -1, true},
        {"left of the plot", 60, 200, -1, false},
        {"below the plot", 200, 330, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectedSlot = 20;
        TimeMode = tmRealTime;
        CurrentKp = 3;
        RefreshCounter = 0;
        TimeChosenSinceSunStrip = false;
        form->Image58->ClearBitmap();
        const QPointF at = overPixel(c.px, c.py);
        form->Image58MouseDown(form->Image58, Qt::RightButton, {}, at.x(), at.y());

        EXPECT_EQ(!form->Image58->Bitmap().isNull(), c.redrawn);
        if (c.slot < 0) {
            EXPECT_EQ(SelectedSlot, 20);
            EXPECT_EQ(TimeMode, 0);
            EXPECT_EQ(CurrentKp, 3);
            EXPECT_EQ(RefreshCounter, 0);
            EXPECT_FALSE(TimeChosenSinceSunStrip);
            continue;
        }
        const size_t s = size_t(c.slot);
        EXPECT_EQ(SelectedSlot, c.slot);
        EXPECT_NEAR(ChosenTime, ForecastTimes[s], 1.0 / kvl::SecsPerDay);
        EXPECT_TRUE(form->DateEdit1->IsChecked());
        EXPECT_EQ(CurrentKp, ForecastKp[s]);
        EXPECT_EQ(TimeMode, 3);
        EXPECT_DOUBLE_EQ(form->Image8->RotationAngle(), ForecastKp[s] * 20 - 90);
        EXPECT_TRUE(TimeChosenSinceSunStrip);
        EXPECT_EQ(RefreshCounter, 15);
        EXPECT_EQ(form->Image68->Opacity(), 1);
        EXPECT_EQ(form->TimeOfDay1->Value(), kvl::SecondOfTheDay(ForecastTimes[s]));
        EXPECT_EQ(form->TimeOfDay2->Value(), form->TimeOfDay1->Value());
    }
}

// The chart the user opens shows the slot of the clock's present and the two
// after it opaque; a chosen time does not move them.
TEST_F(KpFormTest, ThePresentSlotAndTheNextTwoStandOutOnTheChart) {
    clock->set(kvl::EncodeDateTime(2027, 1, 1, 6, 15, 0)); // slot 10: day 2, 06-09 UT
    const QPointF at = overPixel(kpchart::SlotLeft(3) + kpchart::SlotWidth / 2, 200);
    form->Image58MouseDown(form->Image58, Qt::LeftButton, {}, at.x(), at.y());
    ASSERT_EQ(SelectedSlot, 3);
    const QImage chart = form->Image58->Bitmap();
    ASSERT_EQ(chart.size(), QSize(kpchart::Width, kpchart::Height));
    const QColor night = QColor::fromRgba(TwilightColor(-12));
    for (int j : {0, 1, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(testing::Message() << "slot " << j);
        const bool opaque = j >= 10 && j <= 12;
        const QColor bar = QColor::fromRgba(KPColor(ForecastKp[size_t(j)], 255));
        const double a = opaque ? 1 : 128 / 255.0;
        const QColor got =
            chart.pixelColor(int(kpchart::SlotLeft(j) + kpchart::SlotWidth / 2), 300);
        EXPECT_NEAR(got.red(), bar.red() * a + night.red() * (1 - a), 3);
        EXPECT_NEAR(got.green(), bar.green() * a + night.green() * (1 - a), 3);
        EXPECT_NEAR(got.blue(), bar.blue() * a + night.blue() * (1 - a), 3);
    }
}

TEST_F(KpFormTest, GaugesSetKpFromTheUpperHalfRing) {
    form->FloatAnimationPaxton = new kit::FloatAnimation(form.get());
    enum Event { Move, Up };
    struct Case {
        const char* name;
        bool globe;
        Event event;
        Qt::MouseButtons held;
        double dx, dy; // from the gauge's middle, y down
        bool counts;
        double kp;
    };
    const Case cases[] = {
        {"globe, dragged straight up", true, Move, Qt::LeftButton, 0, -30, true, 4.5},
        {"globe, moved without the left button", true, Move, Qt::RightButton, 0, -30, false, 0},
        {"globe, released on the left horizontal", true, Up, Qt::NoButton, -50, 0, true, 0},
        {"globe, released below the middle", true, Up, Qt::NoButton, -20, 1, false, 0},
        {"sky, released 5 units right", false, Up, Qt::NoButton, 5, 0, true, 9},
        {"sky, dragged inside the hub", false, Move, Qt::LeftButton, 0, -4, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualMode = false;
        CurrentKp = 3;
        TimeMode = tmRealTime;
        RefreshCounter = 0;
        PaxtonFadedIn = true;
        kit::ImageNode* gauge = c.globe ? form->Image7 : form->Image9;
        const double x = gauge->Width() / 2 + c.dx, y = gauge->Height() / 2 + c.dy;
        if (c.globe && c.event == Move)
            form->Image7MouseMove(gauge, c.held, {}, x, y);
        else if (c.globe)
            form->Image7MouseUp(gauge, Qt::LeftButton, {}, x, y);
        else if (c.event == Move)
            form->Image9MouseMove(gauge, c.held, {}, x, y);
        else
            form->Image9MouseUp(gauge, Qt::LeftButton, {}, x, y);

        EXPECT_EQ(ManualMode, c.counts);
        EXPECT_NEAR(CurrentKp, c.counts ? c.kp : 3, 1e-5);
        EXPECT_EQ(TimeMode, c.counts && c.globe ? 2 : 0);
        const bool released = c.counts && c.event == Up;
        EXPECT_EQ(RefreshCounter, released ? 15 : 0);
        EXPECT_EQ(PaxtonFadedIn, !(released && c.globe));
        if (c.counts) {
            EXPECT_NEAR(form->Image8->RotationAngle(), c.kp * 20 - 90, 1e-4);
            EXPECT_NEAR(form->Image11->RotationAngle(), c.kp * 20 - 90, 1e-4);
        }
    }
}

// Through the GLOBE layer with the panel scaled up, as the layout does on a
// large window: the pointer counts in the gauge's own units, not in screen
// pixels, and the release repaints the globe through its scene.
TEST_F(KpFormTest, ScaledGaugeCountsInItsOwnUnits) {
    ASSERT_TRUE(form->GlobeLayer && form->Globe);
    form->FloatAnimationPaxton = new kit::FloatAnimation(form.get());
    form->Rectangle5->SetScale(2);
    kit::ImageNode* gauge = form->Image7;
    const QPointF middle(gauge->Width() / 2, gauge->Height() / 2);
    struct Case {
        const char* name;
        QPointF local; // from the gauge's middle, own units, y down
        bool counts;
        double kp;
    } cases[] = {
        // 60 screen pixels right is 30 units: inside the ring.
        {"30 units right", {30, 0}, true, 9},
        // 40 screen pixels up is 20 units.
        {"20 units up", {0, -20}, true, 4.5},
        // 104 screen pixels, but 52 units: outside.
        {"52 units left", {-52, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualMode = false;
        CurrentKp = 3;
        const QPointF at = gauge->LocalToAbsolute(middle + c.local);
        const auto revision = form->Viewport3D1->scene().revision();
        form->GlobeLayer->MouseDown(at, Qt::LeftButton, Qt::LeftButton);
        form->GlobeLayer->MouseUp(at, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(ManualMode, c.counts);
        EXPECT_NEAR(CurrentKp, c.counts ? c.kp : 3, 1e-5);
        if (c.counts)
            EXPECT_GT(form->Viewport3D1->scene().revision(), revision);
    }
}

TEST_F(KpFormTest, NeedlesAndStormText) {
    struct Case {
        double kp;
        const char* text;
    };
    const Case cases[] = {{6, "(G2) Moderate geomagetic storm "}, {4.9, ""}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kp);
        CurrentKp = c.kp;
        form->KpIndexChange(nullptr);
        EXPECT_DOUBLE_EQ(form->Image8->RotationAngle(), c.kp * 20 - 90);
        EXPECT_DOUBLE_EQ(form->Image11->RotationAngle(), c.kp * 20 - 90);
        EXPECT_EQ(form->Text10->Text(), c.text);
    }
}

TEST_F(KpFormTest, EmptyRationaleNeverShowsTheTicker) {
    ForecastRationale.clear();
    form->ShowRationaleTicker();
    form->Image45Click(form->Image45);
    animations.Advance(1);
    EXPECT_FALSE(form->Rectangle3->Visible());
    EXPECT_TRUE(form->Text10->Visible());
    EXPECT_TRUE(form->Image45->Visible());
    EXPECT_FALSE(form->FloatAnimationTextX->Enabled());
}

TEST_F(KpFormTest, TickerSlidesInWaitsScrollsOutAndGivesWay) {
    ForecastRationale = "Solar wind enhancements are likely on day two.";
    form->ShowRationaleTicker();
    EXPECT_EQ(form->Text11->Text(), "   " + ForecastRationale);
    EXPECT_TRUE(form->Rectangle3->Visible());
    EXPECT_FALSE(form->Text10->Visible());
    EXPECT_FALSE(form->Image45->Visible());

    const double stripW = form->Rectangle3->Width(), textH = form->Text11->Height();
    const double startY = form->Rectangle3->Height() / form->Scales.LayoutScaleY;
    // Where the turned text lies in the strip, through the node's own transform.
    auto box = [&] { return form->Text11->LocalTransform().mapRect(form->Text11->LocalRect()); };
    EXPECT_NEAR(box().left(), -textH, 1e-6); // just outside, sliding in sideways
    EXPECT_NEAR(box().bottom(), startY, 1e-6);

    animations.Advance(0.25);
    const double halfway = box().left();
    EXPECT_GT(halfway, -textH);
    form->Image45Click(form->Image45); // no restart during the slide-in
    EXPECT_NEAR(box().left(), halfway, 1e-9);

    animations.Advance(0.3);
    EXPECT_FALSE(form->FloatAnimationTextX->Enabled());
    EXPECT_NEAR(box().left(), (stripW - textH) / 2 - 2, 1e-6);
    animations.Advance(2.9); // the pause
    EXPECT_NEAR(box().bottom(), startY, 1e-6);
    EXPECT_TRUE(form->Rectangle3->Visible());

    animations.Advance(10.2); // half the scroll
    const double moved = (box().bottom() - startY) / form->Text11->Width();
    EXPECT_GT(moved, 0.45);
    EXPECT_LT(moved, 0.55);
    EXPECT_FALSE(form->Text10->Visible());

    animations.Advance(10.2);
    EXPECT_FALSE(form->FloatAnimationTextY->Enabled());
    EXPECT_NEAR(box().top(), startY, 1e-6); // wholly out through the bottom
    EXPECT_FALSE(form->Rectangle3->Visible());
    EXPECT_TRUE(form->Text10->Visible());
    EXPECT_TRUE(form->Image45->Visible());

    // Idle again: the button starts it afresh.
    form->Image45Click(form->Image45);
    EXPECT_TRUE(form->FloatAnimationTextX->Enabled());
    EXPECT_TRUE(form->Rectangle3->Visible());
}

namespace {
// What a widget was asked to paint.
class PaintedRegion : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
} // namespace

// The 3D view under the ticker and a fading button is kept: each step paints
// again only the strip and the button, never the rest of the view, and the
// 3D pass is not drawn again.
TEST_F(KpFormTest, TheTickerAndAFadeRepaintOnlyTheirOwnControls) {
    ForecastRationale = "Quiet to unsettled levels are expected on all three days.";
    ASSERT_TRUE(ShowOnScreen(*form));
    form->Timer1->stop();
    // The first showing's flight ends, its frames are painted.
    animations.Advance(2);
    ProcessEventsFor(300);
    PaintedRegion painted;
    form->Viewport3D1->installEventFilter(&painted);
    const int passes = form->Viewport3D1->framesRendered();
    // The storm text and the ticker button give way to the strip, once.
    const QRegion givingWay = QRegion(form->Image45->PaintedArea().toAlignedRect()) +
                              QRegion(form->Text10->PaintedArea().toAlignedRect());

    form->ShowRationaleTicker();
    form->Image2->OnMouseEnter(form->Image2);
    const QRect strip = form->Rectangle3->PaintedArea().toAlignedRect();
    const QRect button = form->Image2->PaintedArea().toAlignedRect();
    ASSERT_FALSE(strip.isEmpty());
    ASSERT_FALSE(button.isEmpty());
    // Up to the last frame before the strip gives way again.
    for (double t = 0; t < 23.4; t += 0.3) {
        animations.Advance(0.3);
        ProcessEventsFor(5);
    }
    EXPECT_TRUE(form->FloatAnimationTextY->Running());
    EXPECT_DOUBLE_EQ(form->Image2->Opacity(), 1);
    EXPECT_FALSE(painted.region.isEmpty());
    const QRect beyond = (painted.region - strip - button - givingWay).boundingRect();
    EXPECT_TRUE(beyond.isEmpty()) << beyond.x() << "," << beyond.y() << " " << beyond.width()
                                  << " x " << beyond.height();
    EXPECT_EQ(form->Viewport3D1->framesRendered(), passes);
    form->Viewport3D1->removeEventFilter(&painted);
}
