#include "kit/2D/AnimationClock.h"
#include "kit/2D/Animator.h"
#include "kit/2D/FloatAnimation.h"
#include "kit/2D/Node.h"

#include "tests/support/TestEnv.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using kit::AnimationClock;
using kit::FloatAnimation;
using Ease = kit::FloatAnimation::Interpolation;

namespace {

// A manual clock installed as the default for the length of a test.
class ManualAnimationTest : public ::testing::Test {
protected:
    AnimationClock clock{AnimationClock::Mode::Manual};
    void SetUp() override { AnimationClock::SetDefault(&clock); }
    void TearDown() override { AnimationClock::SetDefault(nullptr); }
};

} // namespace

TEST(FloatAnimationEase, InterpolationsAtFractionsOfTheDuration) {
    struct Case {
        Ease ease;
        double t, want;
    } cases[] = {
        {Ease::Linear, 0.25, 0.25},       {Ease::Linear, 1, 1},
        {Ease::QuadraticInOut, 0, 0},     {Ease::QuadraticInOut, 0.25, 0.125},
        {Ease::QuadraticInOut, 0.5, 0.5}, {Ease::QuadraticInOut, 0.75, 0.875},
        {Ease::QuadraticInOut, 1, 1},     {Ease::QuadraticIn, 0.5, 0.25},
        {Ease::QuadraticOut, 0.5, 0.75},  {Ease::Linear, 1.5, 1}, // never overshoots
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ease) << " at " << c.t);
        EXPECT_DOUBLE_EQ(FloatAnimation::Ease(c.ease, c.t), c.want);
    }
}

TEST_F(ManualAnimationTest, ThePropertyRunsFromStartToStopAndFinishesOnce) {
    struct Case {
        Ease ease;
        double at, want;
    } cases[] = {
        {Ease::Linear, 0.25, 12.5},
        {Ease::QuadraticInOut, 0.25, 11.25},
        {Ease::QuadraticInOut, 0.75, 18.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ease) << " at " << c.at);
        double value = -1;
        int processed = 0, finished = 0;
        FloatAnimation a;
        a.Setter = [&](double v) { value = v; };
        a.OnProcess = [&](QObject* s) {
            EXPECT_EQ(s, &a);
            ++processed;
        };
        a.OnFinish = [&](QObject*) { ++finished; };
        a.SetStartValue(10);
        a.SetStopValue(20);
        a.SetDuration(1);
        a.SetInterpolation(c.ease);
        a.Start();
        EXPECT_EQ(value, 10); // no delay: the start value at once
        EXPECT_TRUE(a.Enabled());
        clock.Advance(c.at, c.at);
        EXPECT_NEAR(value, c.want, 1e-12);
        EXPECT_EQ(finished, 0);
        clock.Advance(2);
        EXPECT_EQ(value, 20);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(a.Enabled());
        EXPECT_FALSE(a.Running());
        EXPECT_GT(processed, 1);
        EXPECT_EQ(clock.RunningCount(), 0);
    }
}

TEST_F(ManualAnimationTest, ADelayLeavesThePropertyAloneUntilItHasPassed) {
    double value = 7;
    int processed = 0;
    FloatAnimation a;
    a.Setter = [&](double v) { value = v; };
    a.OnProcess = [&](QObject*) { ++processed; };
    a.SetStartValue(0);
    a.SetStopValue(100);
    a.SetDuration(10);
    a.SetDelay(3);
    a.Start();
    clock.Advance(2.9);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(processed, 0);
    EXPECT_TRUE(a.Enabled());
    clock.Advance(0.1 + 5, 0.5); // 5 s past the delay
    EXPECT_NEAR(value, 50, 1e-9);
}

TEST_F(ManualAnimationTest, StoppingJumpsToTheEndOrStaysWhereItIs) {
    double value = 0;
    int finished = 0;
    FloatAnimation a;
    a.Setter = [&](double v) { value = v; };
    a.OnFinish = [&](QObject*) { ++finished; };
    a.SetStopValue(1);
    a.SetDuration(1);

    a.Start();
    clock.Advance(0.5, 0.5);
    a.SetEnabled(false);
    EXPECT_EQ(value, 0.5);
    EXPECT_EQ(finished, 0);
    clock.Advance(1);
    EXPECT_EQ(value, 0.5);

    a.SetEnabled(true); // starts again from the start value
    EXPECT_EQ(value, 0);
    a.Stop();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(finished, 1);
    a.Stop(); // not running: nothing
    EXPECT_EQ(finished, 1);

    a.Start();
    a.StopAtCurrent();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(a.Running());
}

TEST_F(ManualAnimationTest, AStartFromTheFinishHandlerRunsAgain) {
    int rounds = 0;
    FloatAnimation a;
    a.SetDuration(0.5);
    a.OnFinish = [&](QObject* s) {
        if (++rounds < 3)
            static_cast<FloatAnimation*>(s)->Start();
    };
    a.Start();
    clock.Advance(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(a.Running());
}

TEST_F(ManualAnimationTest, AnAnimationEndsWithItsOwner) {
    auto* node = new kit::Node;
    QPointer<FloatAnimation> a = new FloatAnimation(node);
    a->Setter = [node](double v) { node->SetX(v); };
    a->SetStopValue(10);
    a->SetDuration(1);
    a->Start();
    clock.Advance(0.5);
    delete node;
    EXPECT_TRUE(a.isNull());
    clock.Advance(1); // nothing left to call into
    EXPECT_EQ(clock.RunningCount(), 0);
}

// The rationale ticker: a 0.5 s slide-in whose finish starts a scroll with a
// 3 s pause and 20 s of motion; the whole play takes milliseconds here.
TEST_F(ManualAnimationTest, ATwentyThreeSecondTickerPlaysOnAManualClock) {
    kit::Node text;
    FloatAnimation slideIn(&text), scroll(&text);
    slideIn.Setter = [&](double v) { text.SetX(v); };
    slideIn.SetStartValue(-32);
    slideIn.SetStopValue(0);
    slideIn.SetDuration(0.5);
    scroll.Setter = [&](double v) { text.SetY(v); };
    scroll.SetStartValue(416);
    scroll.SetStopValue(1416);
    scroll.SetDelay(3);
    scroll.SetDuration(20);
    int scrollFinished = 0;
    slideIn.OnFinish = [&](QObject*) {
        slideIn.SetEnabled(false);
        scroll.Start();
    };
    scroll.OnFinish = [&](QObject*) { ++scrollFinished; };
    text.SetY(416);

    slideIn.Start();
    clock.Advance(0.25);
    EXPECT_NEAR(text.X(), -16, 0.6); // within a frame
    EXPECT_TRUE(slideIn.Enabled());
    clock.Advance(0.25 + 1.0 / 60); // the slide-in ends within this frame
    EXPECT_EQ(text.X(), 0);
    EXPECT_FALSE(slideIn.Enabled());
    EXPECT_TRUE(scroll.Enabled());
    EXPECT_EQ(text.Y(), 416); // the pause
    clock.Advance(3 + 10);
    EXPECT_NEAR(text.Y(), 916, 1000.0 / 20 / 60); // half way, within a frame
    clock.Advance(10.5);
    EXPECT_EQ(text.Y(), 1416);
    EXPECT_EQ(scrollFinished, 1);
    EXPECT_EQ(clock.RunningCount(), 0);
}

TEST_F(ManualAnimationTest, AHoverAnimationTakesOverFromTheRunningOne) {
    kit::Node button;
    button.SetOpacity(0.5);
    kit::Animator::AnimateOpacity(&button, 1, 0.2); // enter
    clock.Advance(0.1, 0.1);
    EXPECT_NEAR(button.Opacity(), 0.75, 1e-12);
    kit::Animator::AnimateOpacity(&button, 0.5, 0.2); // leave half way
    EXPECT_EQ(clock.RunningCount(), 1);
    clock.Advance(0.1, 0.1);
    EXPECT_NEAR(button.Opacity(), 0.625, 1e-12);
    clock.Advance(0.1, 0.1);
    EXPECT_EQ(button.Opacity(), 0.5);
    EXPECT_EQ(kit::Animator::Running(&button, "Opacity"), nullptr);
    EXPECT_EQ(button.findChildren<FloatAnimation*>().size(), 1);
}

TEST(AnimationClockDefault, InstallingAClockAndReturningToRealTime) {
    AnimationClock manual(AnimationClock::Mode::Manual);
    AnimationClock::SetDefault(&manual);
    EXPECT_EQ(FloatAnimation().Clock(), &manual);
    AnimationClock::SetDefault(nullptr);
    AnimationClock* real = AnimationClock::Default();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->ClockMode(), AnimationClock::Mode::RealTime);
    // A real-time clock ignores Advance.
    const double before = real->Now();
    real->Advance(100);
    EXPECT_LT(real->Now() - before, 50);
}

// In real time the frame timer runs only while something animates.
TEST(AnimationClockRealTime, TheTimerRunsOnlyWhileAnAnimationRuns) {
    AnimationClock clock(AnimationClock::Mode::RealTime);
    FloatAnimation a(nullptr, &clock);
    double value = 0;
    a.Setter = [&](double v) { value = v; };
    a.SetStopValue(1);
    a.SetDuration(0.05);
    EXPECT_FALSE(clock.TimerActive());
    QEventLoop loop;
    a.OnFinish = [&](QObject*) { loop.quit(); };
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // guard only
    a.Start();
    EXPECT_TRUE(clock.TimerActive());
    loop.exec();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(a.Running());
    EXPECT_FALSE(clock.TimerActive());
}

// The clock wakes for a frame at most 30 times a second while something
// moves, sleeps through a delay, and wakes exactly at a run's end, so the
// ticker's scroll still ends 23.5 s after the slide-in began.
TEST_F(ManualAnimationTest, TheNextStepComesAFrameOnADelaysEndOrARunsEnd) {
    constexpr double frame = AnimationClock::FrameInterval;
    FloatAnimation scroll, fade;
    scroll.SetDelay(3);
    scroll.SetDuration(20);
    fade.SetDuration(0.2);
    scroll.Start();
    struct Case {
        double now, due;
    } cases[] = {
        {0, 3},                 // waiting: nothing to step before the delay ends
        {2.999, 3},             //
        {3, 3 + frame},         // moving: one frame on
        {12.5, 12.5 + frame},   //
        {23 - 1.4 * frame, 23}, // the last frame falls on the end itself
        {23 - 1.6 * frame, 23 - 0.6 * frame},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(clock.NextStepDue(c.now), c.due, 1e-9) << c.now;
    clock.Advance(1);
    fade.Start(); // at 1 s; the earliest of the two decides
    EXPECT_NEAR(clock.NextStepDue(1), 1 + frame, 1e-9);
    EXPECT_NEAR(clock.NextStepDue(1.19), 1.2, 1e-9);
    clock.Advance(23);
    EXPECT_EQ(clock.RunningCount(), 0);
    EXPECT_EQ(clock.NextStepDue(24), std::numeric_limits<double>::infinity());
}

TEST(AnimationClockRealTime, TheTimerSleepsThroughADelayAndStepsAtTheFrameRate) {
    AnimationClock clock(AnimationClock::Mode::RealTime);
    FloatAnimation waiting(nullptr, &clock), moving(nullptr, &clock);
    waiting.SetDelay(3);
    waiting.SetDuration(1);
    waiting.Start();
    ASSERT_TRUE(clock.TimerActive());
    EXPECT_GT(clock.TimerRemaining(), 2000); // not a frame's wake-up
    moving.SetDuration(1);
    moving.Start();
    EXPECT_LE(clock.TimerRemaining(), int(std::ceil(1000 * AnimationClock::FrameInterval)));
}
