#pragma once
// A main window in a fresh home with a clock that stands still, and a record
// of the guarded steps the form runs.

#include "app/form/TForm1.h"
#include "app/panels/LinksPanel.h"
#include "kit/2D/AnimationClock.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/Clock.h"
#include "kit/thread/WorkerRegistry.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

// Runs the event loop for a while: the window system and the 3D view catch up.
inline void ProcessEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Shows the window at the screen's corner and waits until it is on screen;
// false when the window system never shows it.
inline bool ShowOnScreen(QWidget& w) {
    w.move(0, 0);
    w.show();
    for (int i = 0; i < 100 && !(w.windowHandle() && w.windowHandle()->isExposed()); ++i)
        ProcessEventsFor(20);
    return w.windowHandle() && w.windowHandle()->isExposed();
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kvl::test::haveGui())
            GTEST_SKIP() << "needs an X server (run the suite with ./test)";
        kvl::test::resetHome();
        // A window an earlier test closed shut the workers down for the whole
        // process (the program has one window): each test starts with them
        // allowed again.
        kvl::WorkerRegistry::instance().resetForTests();
        // No test of the window reaches a service unless it allows requests
        // (and then to its own server on 127.0.0.1).
        kvl::HttpClient::cancelAll();
        kvl::test::PointServicesAtLoopback();
        // Nor does any test hand a page to the desktop's browser.
        LinksPanel::UrlOpener = [](const QUrl&) { return true; };
        clock =
            std::make_shared<kvl::ManualClock>(kvl::EncodeDateTime(2026, 12, 31, 10, 0, 0), 3600);
        kvl::Clock::install(clock);
        TForm1::StepHook = [this](const char* name) {
            steps << name;
            if (failing.contains(name))
                throw std::runtime_error(name);
        };
    }
    void TearDown() override {
        form.reset();
        TForm1::StepHook = nullptr;
        kvl::Clock::install(nullptr);
    }
    TForm1& make() {
        form = std::make_unique<TForm1>();
        return *form;
    }
    // The first showing without a window on screen, as the shown event does.
    void activate() {
        form->FormActivate();
        form->Timer1->stop(); // tests drive the ticks themselves
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            form->Timer1Timer();
            form->Timer1->stop();
            clock->advanceSeconds(1);
        }
    }
    // How often a guarded step ran.
    int count(const char* name) const { return int(steps.count(name)); }

    std::shared_ptr<kvl::ManualClock> clock;
    std::unique_ptr<TForm1> form;
    QStringList steps;   // guarded steps, in order
    QStringList failing; // steps that throw
};

// The same with the window's animations on a manual clock, installed before
// the window is made (animations take the default clock when they are made).
class AnimatedFormTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (!IsSkipped())
            kit::AnimationClock::SetDefault(&animations);
    }
    void TearDown() override {
        FormTest::TearDown();
        kit::AnimationClock::SetDefault(nullptr);
    }
    kit::AnimationClock animations{kit::AnimationClock::Mode::Manual};
};
