// The scheduler on its own, with its own state and recording hooks: the order
// of a tick's steps, and the ticks that must not run.

#include "app/panels/SchedulerPanel.h"
#include "kit/rtl/Clock.h"
#include "tests/support/TestEnv.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives a bare SchedulerPanel without the window. The fixture owns the widgets and the state the
// panel works on, so a test sets counters in shell, calls Timer1Timer itself and reads two
// records: steps, the names the panel reports through StepHook, and whatever the stubbed hooks do.
class SchedulerPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kvl::test::haveGui())
            GTEST_SKIP() << "needs an X server (run the suite with ./test)";
        // A fixed time keeps the steps that depend on the date the same from run to run.
        kvl::Clock::install(
            std::make_shared<kvl::ManualClock>(kvl::EncodeDateTime(2026, 12, 31, 10, 0, 0), 0));
        // The pages must exist before makePanel runs, since it dereferences tabs.widget(tabFcst).
        // The tab widget takes ownership of them.
        for (int i = 0; i < 7; ++i)
            tabs.addTab(new QWidget, QString::number(i));
        tabs.setCurrentIndex(tabGlobe);
        // StepHook is static, so it also serves a panel that a test builds later in place of this
        // one.
        SchedulerPanel::StepHook = [this](const char* name) { steps << name; };
        panel = makePanel(recordingHooks());
    }
    // May be called again within a test: the new panel gets the same widgets and state, and
    // differs in its hooks alone.
    std::unique_ptr<SchedulerPanel> makePanel(SchedulerHooks hooks) {
        return std::make_unique<SchedulerPanel>(
            SchedulerControls{
                timer1,  timer2,        tabs,          pages,     *tabs.widget(tabFcst),
                webInfo, dateEdit,      slider1,       slider2,   warn1,
                warn2,   terminatorBox, satellitesBox, paxtonBox, text1,
                text3,   recText2,      text15,        text16,    text5,
                text4,   hint,          label11,       label16,   image2,
                image22, image67,       image68},
            SchedulerRefs{shell, time, forecast, globe, satellites, stars, observer, lidar, run},
            std::move(hooks));
    }
    // Runs after a skipped SetUp too. The step hook captures this fixture and would dangle if it
    // were left set, and the manual clock would hold later tests at its fixed time.
    void TearDown() override {
        SchedulerPanel::StepHook = nullptr;
        kvl::Clock::install(nullptr);
    }

    // Every hook does nothing but what a test adds through onHook.
    SchedulerHooks recordingHooks() {
        // Looks onHook up at the call, not when the panel is built, so a test can set or change it
        // afterwards. The check is needed because calling an empty std::function throws.
        auto act = [this] {
            if (onHook)
                onHook();
        };
        SchedulerHooks h;
        for (std::function<void()>* f : {&h.Initialize,
                                         &h.GotoButtonClick,
                                         &h.ComboBoxRocketsChange,
                                         &h.KpIndexChange,
                                         &h.ComputeTickEphemerides,
                                         &h.PlaceSolarSystem,
                                         &h.GetKp3DayButtonClick,
                                         &h.ForecastChange,
                                         &h.WriteKpFile,
                                         &h.BuildChosenOvals,
                                         &h.ShootPaxton,
                                         &h.HidePaxton,
                                         &h.MakeOvalIcon,
                                         &h.MakeOvalSkyImage,
                                         &h.MakePerezAllskyImage,
                                         &h.GetSatelliteData,
                                         &h.RepaintGlobe,
                                         &h.MakeSkyView,
                                         &h.LoadStarsAndConstellations,
                                         &h.StartTour,
                                         &h.TourStep,
                                         &h.LoadHELP,
                                         &h.CalcSunMoonDay,
                                         &h.Make3DayKpPlot})
            *f = act;
        // The hooks from here on take arguments or return a value, so they cannot share act. They
        // give fixed answers and do not run onHook.
        h.Find3DKpIndex = [](kvl::TDateTime) { return -1; };
        h.StarInfo = [](int, double&, double&, double&, QString&) {};
        h.BodyInfo = [](int) {};
        h.GetCurrentKp3Day = [] { return true; };
        h.UpdateSatellites = [](kvl::TDateTime, double, double) {};
        // A track that exists but ends at time zero, long before the clock's 2026. With these
        // answers the refresh lists below include MakeGroundTrack.
        h.GroundTrackExists = [] { return true; };
        h.GroundTrackEnd = [] { return kvl::TDateTime(0); };
        h.MakeGroundTrack = [](kvl::TDateTime) {};
        h.ShowStatus = [](const QString&) {};
        return h;
    }

    QTimer timer1, timer2;
    QTabWidget tabs;
    QStackedWidget pages;
    QWidget webInfo;
    kit::DateBox dateEdit;
    kit::TrackBar slider1, slider2;
    kit::ImageNode warn1, warn2, image2, image22, image67, image68;
    kit::CheckBox terminatorBox, satellitesBox, paxtonBox;
    kit::TextNode text1, text3, recText2, text15, text16, text5, text4, hint;
    kit::Label label11, label16;

    ShellState shell;
    TimeState time;
    ForecastState forecast;
    GlobeState globe;
    SatelliteState satellites;
    StarsState stars;
    Station_rec observer;
    TLidar lidar;
    ShellRunState run;

    // Declared after the widgets and state it refers to, so it is destroyed before them.
    std::unique_ptr<SchedulerPanel> panel;
    std::function<void()> onHook;
    QStringList steps;
};

// A tick with neither the refresh nor the hourly block due. The tests insert by position: index 0
// is "time", 5 is "texts" and 6 is "satellites", so adding or moving a name here shifts the
// indexes used below.
const QStringList Plain = {
    "time",       "Kp of the slot", "warning icons",     "ephemerides", "terminator", "texts",
    "satellites", "MakeSkyView",    "message time-outs", "TourStep",    "messages"};

// Plain with the named steps put in before the step at index `at`.
QStringList with(QStringList list, int at, const QStringList& more) {
    // The list is a copy, so Plain stays as it is. Counting up from `at` keeps the order of
    // `more`; inserting each at the same index would reverse it.
    for (int i = 0; i < more.size(); ++i)
        list.insert(at + i, more[i]);
    return list;
}

} // namespace

// The order is what makes a tick right: the ephemerides before the texts that
// show them, the hourly download before the refresh that draws it, the first
// tick's set-up before anything reads what it sets up.
TEST_F(SchedulerPanelTest, TheStepsOfATickRunInTheirFixedOrder) {
    // The refresh reports itself twice. Its first half goes in at 5, before "texts"; that moves
    // "satellites" from 6 to 8, where this second half goes in.
    const QStringList secondHalf = {"refresh",
                                    "ForecastChange",
                                    "ovals",
                                    "ShootPaxton",
                                    "MakeOvalIcon",
                                    "MakeOvalSkyImage",
                                    "MakePerezAllskyImage",
                                    "MakeGroundTrack",
                                    "RepaintGlobe"};
    // The sky pictures are named here although the globe tab is current: a step is reported even
    // when its hook is not called, as the next test shows.
    const QStringList hourly = {"GetKp3DayButtonClick", "current slot", "MakeOvalIcon",
                                "MakeOvalSkyImage", "MakePerezAllskyImage"};
    // Counters are given as they stand before the tick. A refresh is due at 15 and leaves 1, so
    // the next comes 15 ticks later; the hourly block does the same at 3600. A count of 10 makes
    // this the eleventh tick. Manual mode drops "ForecastChange", the second name of secondHalf.
    struct Case {
        const char* name;
        TAppState state;
        int refresh, forecastCheck, ticks, tourAtStart;
        bool manual;
        QStringList expected;
        int refreshAfter, forecastCheckAfter;
    } cases[] = {
        {"the first tick", asShown, 13, 3595, 0, 0, false,
         with(Plain, 0, {"Initialize", "GotoButtonClick", "ComboBoxRocketsChange"}), 14, 3596},
        {"a plain tick", asRunning, 3, 7, 4, 0, false, Plain, 4, 8},
        {"the refresh", asRunning, 15, 7, 4, 0, false,
         with(with(Plain, 5, {"refresh", "PlaceSolarSystem"}), 8, secondHalf), 1, 8},
        {"the refresh in manual mode", asRunning, 15, 7, 4, 0, true,
         with(with(Plain, 5, {"refresh", "PlaceSolarSystem"}), 8,
              QStringList(secondHalf).mid(0, 1) + secondHalf.mid(2)),
         1, 8},
        {"the hour, the satellites and the tour at the eleventh", asRunning, 15, 3600, 10, 1, false,
         with(with(Plain, 5, {"refresh", "PlaceSolarSystem"}), 8,
              hourly + QStringList{"GetSatelliteData", "Image24DblClick"} + secondHalf),
         1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one panel and one state, so each sets all the inputs it depends on and
        // inherits nothing from the case before.
        shell.AppState = k.state;
        shell.RefreshCounter = k.refresh;
        shell.ForecastCheckCounter = k.forecastCheck;
        shell.TickCount = k.ticks;
        shell.TourAtStart = k.tourAtStart;
        dateEdit.SetChecked(k.manual);
        time.ManualMode = k.manual;
        steps.clear();
        panel->Timer1Timer();
        EXPECT_EQ(steps, k.expected) << steps.join(", ").toStdString();
        EXPECT_EQ(shell.AppState, asRunning);
        EXPECT_EQ(shell.RefreshCounter, k.refreshAfter);
        EXPECT_EQ(shell.ForecastCheckCounter, k.forecastCheckAfter);
        EXPECT_EQ(shell.TickCount, k.ticks + 1);
        EXPECT_TRUE(timer1.isActive());
    }
}

// The SKY tab's pictures are drawn at a refresh and in the hourly block only
// where they can be seen; the tab change draws them when their tab comes up.
TEST_F(SchedulerPanelTest, TheTickDrawsTheSkyPicturesOnlyOnTheTabsThatShowThem) {
    QStringList drawn;
    // These three record the calls themselves, because steps cannot tell a drawn picture from a
    // skipped one.
    SchedulerHooks hooks = recordingHooks();
    hooks.MakeOvalSkyImage = [&] { drawn << "oval overlay"; };
    hooks.MakePerezAllskyImage = [&] { drawn << "sky colours"; };
    hooks.MakeOvalIcon = [&] { drawn << "oval icon"; };
    panel = makePanel(std::move(hooks));
    const struct {
        int tab;
        QStringList expected;
    } cases[] = {
        {tabGlobe, {"oval icon"}},
        {tabSun, {"oval icon"}},
        {tabFcst, {"oval icon"}},
        {tabSky, {"oval icon", "oval overlay", "sky colours"}},
        {tabSettings, {"oval icon", "oval overlay", "sky colours"}},
    };
    shell.AppState = asRunning;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tab);
        tabs.setCurrentIndex(k.tab);
        for (const bool hourly : {false, true}) {
            // Makes just one of the two blocks due: 15 with 7 gives the refresh, 3 with 3600 the
            // hourly block. With both due, the drawings would be listed twice.
            shell.RefreshCounter = hourly ? 3 : 15;
            shell.ForecastCheckCounter = hourly ? 3600 : 7;
            // Cleared after the tab change, so that what is compared comes from the tick alone.
            drawn.clear();
            panel->Timer1Timer();
            EXPECT_EQ(drawn, k.expected)
                << (hourly ? "hourly: " : "refresh: ") << drawn.join(", ").toStdString();
        }
    }
}

// A timeout can arrive while a step processes messages, and a close can begin
// there: a tick inside a tick would run every step twice over half-made
// state, and a timer re-armed after the close would tick over freed lists.
TEST_F(SchedulerPanelTest, NoTickRunsInsideATickOrAfterTheCloseBegan) {
    shell.AppState = asRunning;
    int nested = 0;
    // The count goes up before the inner call, so an inner tick that did run would not start
    // another from its own hooks and recurse without end.
    onHook = [&] { // the ephemerides hook, mid-tick, once
        if (nested++ == 0)
            panel->Timer1Timer();
    };
    panel->Timer1Timer();
    // One unbroken set of names shows that the inner call reported nothing.
    EXPECT_EQ(steps, Plain);
    EXPECT_TRUE(timer1.isActive());
    // If this stayed set, the next tick would be taken for a nested one.
    EXPECT_FALSE(run.InTick);

    onHook = [this] { run.Closing = true; };
    steps.clear();
    panel->Timer1Timer();
    EXPECT_EQ(steps, Plain); // the tick that saw the close begin ends its steps
    // The timer was active after the tick before, so this tick must itself have left it stopped.
    EXPECT_FALSE(timer1.isActive());
    steps.clear();
    // Closing is still set from the hook, so this late call must return before its first step and
    // must not re-arm the timer.
    panel->Timer1Timer();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_FALSE(timer1.isActive());
}
