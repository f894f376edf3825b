// The chosen date and time: the date and time boxes, the time sliders and the
// "now" buttons, on a running window (the first tick done).

#include "kit/2D/AnimationClock.h"
#include "kit/2D/FloatAnimation.h"
#include "tests/app/FormFixture.h"

using namespace kvl;

// Drives the date box, the time box, the two time sliders and the two now buttons of a real window
// and checks the shared globals they change. SetUp must run first: it fixes the clock, makes and
// activates the window and runs one tick, since the boxes are ignored before that. The tests then
// act on a control, check the globals at once, and tick to see which instant the program computes
// with. A chosen instant moves UniversalTime only while the date box is ticked; otherwise the
// clock drives it.
class TimeChoiceTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        clock->set(EncodeDateTime(2025, 5, 3, 9, 10, 0));
        make();
        if (!form->FloatAnimationPaxton)
            form->FloatAnimationPaxton = new kit::FloatAnimation(form.get());
        activate();
        tick();
    }
    TForm1& f() { return *form; }
    // A forecast of 2, 3 and 4 May 2025, slot i from i x 3 hours, Kp i / 3.
    static void holdForecast() {
        for (int i = 0; i < 24; ++i) {
            // The slots count on across midnight: slot 12 starts 36 hours after 2 May 00:00, at 3
            // May 12:00, and holds Kp 4.0.
            ForecastTimes[size_t(i)] = EncodeDateTime(2025, 5, 2, 0, 0, 0) + i * 3 / 24.0;
            ForecastKp[size_t(i)] = i / 3.0;
        }
        ForecastValid = true;
    }
    void release(kit::TrackBar* slider, double second) {
        // The value goes in before the handler is called by hand, so that the handler finds the
        // new position.
        slider->SetValue(second);
        slider->OnRelease(slider);
    }
    TDateTime boxes() { return f().DateEdit1->Date() + f().TimeEdit1->Time(); }
};

TEST_F(TimeChoiceTest, APickOnEitherSliderKeepsTheDayAndTakesTheForecastKp) {
    struct Case {
        const char* what;
        bool forecast;
        bool skySlider;
    };
    const Case cases[] = {{"GLOBE, forecast held", true, false},
                          {"SKY, forecast held", true, true},
                          {"GLOBE, no forecast", false, false}};
    const TDateTime want = EncodeDateTime(2025, 5, 3, 14, 30, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset(); // one window at a time: they share the site list
        // The framework has already run SetUp once for this test; running it again gives each case
        // a fresh window and sets the clock back to 9:10.
        SetUp();
        if (c.forecast)
            holdForecast();
        // These starting values differ from what a pick with a forecast must leave, so a handler
        // that did nothing would fail; without a forecast the slot and Kp must stay as set here.
        SelectedSlot = -1;
        CurrentKp = 3;
        PaxtonFadedIn = true;
        kit::TrackBar* picked = c.skySlider ? f().TimeOfDay2 : f().TimeOfDay1;
        kit::TrackBar* other = c.skySlider ? f().TimeOfDay1 : f().TimeOfDay2;
        release(picked, 14 * 3600 + 30 * 60);
        EXPECT_EQ(other->Value(), 52200);
        EXPECT_EQ(f().Text15->Text(), "14:30");
        EXPECT_EQ(f().Text16->Text(), "14:30");
        // Times are in days, so 1e-9 allows about 0.09 ms.
        EXPECT_NEAR(ChosenTime, want, 1e-9);
        EXPECT_NEAR(boxes(), want, 1e-9);
        EXPECT_TRUE(f().DateEdit1->IsChecked());
        EXPECT_EQ(SelectedSlot, c.forecast ? 12 : -1); // 3 May 12-15 UT
        EXPECT_DOUBLE_EQ(CurrentKp, c.forecast ? 4.0 : 3.0);
        EXPECT_EQ(TimeMode, 3);
        EXPECT_EQ(RefreshCounter, 15);
        EXPECT_FALSE(PaxtonFadedIn);

        // The next ticks compute at the picked instant, without the warning.
        tick(2);
        EXPECT_NEAR(UniversalTime, want, 1e-9);
        EXPECT_TRUE(ManualMode);
        EXPECT_FALSE(f().Image43->Visible());
        EXPECT_EQ(f().TimeOfDay1->Value(), 52200);
    }
}

TEST_F(TimeChoiceTest, EditingTheBoxesChoosesThatInstantToTheMillisecond) {
    TimeChosenSinceSunStrip = false;
    RefreshCounter = 0;
    f().DateEdit1->SetDate(EncodeDate(2024, 2, 29));
    f().TimeEdit1->setTime(QTime(6, 55, 12, 345));
    EXPECT_EQ(TimeMode, 1);
    EXPECT_NEAR(ChosenTime, EncodeDateTime(2024, 2, 29, 6, 55, 12) + 0.345 / 86400, 1e-10);
    // The slider holds whole seconds, here 24912, while ChosenTime keeps the 345 ms.
    EXPECT_EQ(f().TimeOfDay1->Value(), 6 * 3600 + 55 * 60 + 12);
    EXPECT_EQ(f().TimeOfDay2->Value(), f().TimeOfDay1->Value());
    EXPECT_EQ(RefreshCounter, 15);
    EXPECT_TRUE(TimeChosenSinceSunStrip);
    // Not used while the box is unticked.
    EXPECT_FALSE(f().DateEdit1->IsChecked());
    tick();
    // The tick in SetUp took 9:10:00 and this one takes the next second, not the edited time.
    EXPECT_NEAR(UniversalTime, EncodeDateTime(2025, 5, 3, 9, 10, 1), 1e-9);
}

// Uses the plain fixture because TimeChoiceTest has already ticked. The two passes cover the
// window before and after activation.
TEST_F(FormTest, TheBoxesDoNothingBeforeTheFirstTick) {
    TForm1& f = make();
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown)
            activate(); // AppState 0
        f.DateEdit1->SetDate(EncodeDate(2024, 2, 29));
        f.TimeEdit1->setTime(QTime(6, 55));
        f.DateEdit1->SetChecked(!f.DateEdit1->IsChecked());
        EXPECT_EQ(TimeMode, 0);
        EXPECT_DOUBLE_EQ(ChosenTime, 0);
        EXPECT_FALSE(TimeChosenSinceSunStrip);
    }
}

TEST_F(TimeChoiceTest, TickingAloneTakesTheShownDateAndTime) {
    // The boxes show the stored forecast's issue time; nothing was chosen.
    const TDateTime shown = boxes();
    // The boxes may differ from the issue time by up to a second, so the later checks compare with
    // what the boxes show.
    ASSERT_NEAR(shown, ForecastIssueTime, 1.0 / 86400);
    ASSERT_DOUBLE_EQ(ChosenTime, 0);
    f().DateEdit1->SetChecked(true);
    EXPECT_DOUBLE_EQ(ChosenTime, shown);
    tick();
    EXPECT_DOUBLE_EQ(UniversalTime, shown);
    EXPECT_TRUE(ManualMode);
}

TEST_F(TimeChoiceTest, UntickingReturnsToRealTimeAndShowsTheIssueTime) {
    ForecastIssueTime = EncodeDateTime(2025, 5, 1, 20, 30, 0);
    release(f().TimeOfDay1, 3600);
    tick();
    ASSERT_TRUE(ManualMode);
    f().DateEdit1->SetChecked(false);
    EXPECT_FALSE(ManualMode);
    EXPECT_NEAR(boxes(), ForecastIssueTime, 1e-9);
    EXPECT_NE(TimeMode, 3); // the sliders follow the clock again
    tick();
    // A tick leaves the clock one second past the instant it computed.
    EXPECT_NEAR(UniversalTime, clock->nowUT() - 1.0 / 86400, 1e-9);
    EXPECT_EQ(f().TimeOfDay1->Value(), SecondOfTheDay(UniversalTime));
}

TEST_F(TimeChoiceTest, EitherNowButtonReturnsToRealTime) {
    for (kit::ImageNode* now : {f().Image29, f().Image30}) {
        SCOPED_TRACE(now->objectName().toStdString());
        // Choosing a time again in each pass ticks the box and gives the second button something
        // to undo.
        release(f().TimeOfDay2, 3600);
        tick();
        ASSERT_TRUE(ManualMode);
        UserInteracting = true;
        f().HintText->SetVisible(true);
        PaxtonFadedIn = true;
        RefreshCounter = 0;
        now->OnClick(now);
        EXPECT_FALSE(UserInteracting);
        EXPECT_FALSE(f().DateEdit1->IsChecked());
        EXPECT_FALSE(ManualMode);
        EXPECT_FALSE(f().HintText->Visible());
        EXPECT_EQ(RefreshCounter, 15);
        EXPECT_FALSE(PaxtonFadedIn);
        tick();
        EXPECT_NEAR(UniversalTime, clock->nowUT() - 1.0 / 86400, 1e-9);
    }
}
