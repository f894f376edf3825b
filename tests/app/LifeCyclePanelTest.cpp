// The window's life cycle on its own, with its own state and recording hooks:
// the shut-down order, the close requests that must wait or be refused, and
// the application events' status texts.

#include "app/panels/LifeCyclePanel.h"
#include "app/panels/SchedulerPanel.h"
#include "kit/thread/WorkerRegistry.h"
#include "tests/support/TestEnv.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window whose close asks the panel, as the main window's does.
class ClosingWindow : public QWidget {
public:
    std::function<bool()> closeRequested;

protected:
    void closeEvent(QCloseEvent* e) override { e->setAccepted(closeRequested()); }
};

class LifeCyclePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kvl::test::haveGui())
            GTEST_SKIP() << "needs an X server (run the suite with ./test)";
        for (int i = 0; i < 7; ++i)
            tabs.addTab(new QWidget, QString::number(i));
        SchedulerPanel::StepHook = [this](const char* name) { calls << name; };
        LifeCycleHooks h;
        auto record = [this](const char* name) {
            return [this, name] {
                calls << QString("hook ") + name;
                if (onHook)
                    onHook(name);
            };
        };
        h.SaveButtonClick = record("save");
        h.FreeGroundTrack = record("FreeGroundTrack");
        h.FreeSatellites = record("FreeSatellites");
        h.FreeStars = record("FreeStars");
        h.FreeConstellations = record("FreeConstellations");
        h.KillRockets = record("KillRockets");
        h.MakeSkyView = record("MakeSkyView");
        panel = std::make_unique<LifeCyclePanel>(
            LifeCycleControls{window, timer1, timer2, tabs, *tabs.widget(4), *tabs.widget(5),
                              dateEdit, timeEdit, slider1, slider2, text1, recText5, amenu, image7,
                              image9, image10, image13},
            LifeCycleRefs{shell, time, forecast, satellites, stars, globe, encyclopedia, run},
            std::move(h));
        window.closeRequested = [this] { return panel->CloseRequested(); };
    }
    void TearDown() override {
        SchedulerPanel::StepHook = nullptr;
        kvl::WorkerRegistry::instance().resetForTests();
    }

    ClosingWindow window;
    QTimer timer1, timer2;
    QTabWidget tabs;
    kit::DateBox dateEdit;
    kit::TimeBox timeEdit;
    kit::TrackBar slider1, slider2;
    kit::TextNode text1, recText5;
    kit::RectangleNode amenu;
    kit::ImageNode image7, image9, image10, image13;

    ShellState shell;
    TimeState time;
    ForecastState forecast;
    SatelliteState satellites;
    StarsState stars;
    GlobeState globe;
    QString encyclopedia;
    ShellRunState run;

    std::unique_ptr<LifeCyclePanel> panel;
    std::function<void(const char* hook)> onHook;
    QStringList calls; // guarded steps and hooks, in order
};

} // namespace

// A tick or a worker's hand-over that still ran over a freed list would crash
// at the close: the save comes first, and by the time the first list goes
// the scheduler is stopped and nothing says a list is loaded.
TEST_F(LifeCyclePanelTest, TheShutDownSavesFirstAndFreesNothingAStepCouldStillReach) {
    satellites.SatellitesLoaded = stars.StarsLoaded = globe.RocketLoaded = true;
    timer1.start(1000);
    timer2.start(1000);
    QStringList seen;
    onHook = [&](const char* name) {
        const bool anyLoaded =
            satellites.SatellitesLoaded || stars.StarsLoaded || globe.RocketLoaded;
        const bool ticking = timer1.isActive() || timer2.isActive();
        seen << QString("%1 closing=%2 loaded=%3 ticking=%4")
                    .arg(name)
                    .arg(run.Closing)
                    .arg(anyLoaded)
                    .arg(ticking);
    };
    EXPECT_TRUE(panel->FormCloseQuery());
    EXPECT_EQ(seen, QStringList({"save closing=1 loaded=1 ticking=1",
                                 "FreeGroundTrack closing=1 loaded=0 ticking=0",
                                 "FreeSatellites closing=1 loaded=0 ticking=0",
                                 "FreeStars closing=1 loaded=0 ticking=0",
                                 "FreeConstellations closing=1 loaded=0 ticking=0",
                                 "KillRockets closing=1 loaded=0 ticking=0"}));
    EXPECT_EQ(text1.Text(), QString("Shutdown"));
    EXPECT_TRUE(kvl::WorkerRegistry::instance().shuttingDown());
}

// A close asked for while a load processes messages waits for its end and
// then happens once; one asked for during the shut-down's own wait changes
// nothing (the first decides).
TEST_F(LifeCyclePanelTest, ACloseWaitsForALoadAndOneDuringTheShutDownIsRefused) {
    window.show();
    panel->BeginLongLoad();
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(run.ClosePending);
    EXPECT_FALSE(calls.contains("hook save"));
    EXPECT_TRUE(window.isVisible());

    bool refusedInside = false;
    onHook = [&](const char* name) {
        if (QString(name) == "save")
            refusedInside = !panel->CloseRequested();
    };
    panel->EndLongLoad();
    for (int i = 0; i < 50 && window.isVisible(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(refusedInside);
    EXPECT_EQ(calls.count("hook save"), 1);
    EXPECT_FALSE(run.ClosePending);
    EXPECT_EQ(run.LongLoads, 0);
    // Nor does a request after it shut anything down a second time.
    EXPECT_FALSE(panel->CloseRequested());
    EXPECT_EQ(calls.count("hook save"), 1);
}

TEST_F(LifeCyclePanelTest, ApplicationEventsShowTheirTextsAndAReturnRedrawsTheSky) {
    const struct {
        int event;
        const char* text;
    } cases[] = {
        {LifeCyclePanel::FinishedLaunching, "Launched"},
        {LifeCyclePanel::BecameActive, "Application active"},
        {LifeCyclePanel::WillBecomeInactive, "Lost focus"},
        {LifeCyclePanel::EnteredBackground, "Application in background"},
        {LifeCyclePanel::WillBecomeForeground, "Restoring application"},
        {LifeCyclePanel::WillTerminate, "Quit the application"},
        {LifeCyclePanel::LowMemory, "Device running out of memory"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_TRUE(panel->AppEventHandler(k.event));
        EXPECT_EQ(text1.Text(), QString(k.text));
        EXPECT_EQ(recText5.Text(), QString(k.text));
    }
    text1.SetText("kept");
    EXPECT_TRUE(panel->AppEventHandler(LifeCyclePanel::OtherEvent));
    EXPECT_EQ(text1.Text(), QString("kept"));

    // Back in front, the sky view is drawn again only where it is shown and
    // its stars are there.
    for (const auto& [tab, loaded, redraws] :
         {std::tuple{tabSky, true, 1}, {tabSky, false, 0}, {tabGlobe, true, 0}}) {
        calls.clear();
        tabs.setCurrentIndex(tab);
        stars.StarsLoaded = loaded;
        panel->AppEventHandler(LifeCyclePanel::BecameActive);
        EXPECT_EQ(calls.count("hook MakeSkyView"), redraws) << tab << " " << loaded;
    }
}
