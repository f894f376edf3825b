#pragma once
// The one-second scheduler: the steps of a tick in their fixed order, the
// dispatch of a tab change, and the guarded runner every step of the window
// goes through. The steps other subsystems perform are hooks the window
// wires; the time, the warning icons, the texts of the tick and the message
// time-outs are the scheduler's own.

#include "app/ShellState.h"
#include "app/panels/ShellRunState.h"
#include "astro/Site.h"
#include "astro/TimeState.h"
#include "globe/GlobeState.h"
#include "globe/PointerTargets.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/TrackBar.h"
#include "satellites/SatelliteState.h"
#include "spaceweather/ForecastState.h"
#include "stars/StarsState.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <functional>

struct SchedulerControls {
    QTimer& Timer1; // the tick
    QTimer& Timer2; // the SKY tab's own timer, stopped on the other tabs
    QTabWidget& TabControl1;
    QStackedWidget& TabControl2; // the settings pages
    QWidget& TabItem6;           // FCST
    QWidget& WebInfo;            // the video bar of the "?" tab
    kit::DateBox& DateEdit1;     // ticked: manual mode at the chosen time
    kit::TrackBar& TimeOfDay1;
    kit::TrackBar& TimeOfDay2;
    kit::ImageNode& Image43; // warning icons of GLOBE and SKY
    kit::ImageNode& Image44;
    kit::CheckBox& ShowTerminator;
    kit::CheckBox& CheckSatellites;
    kit::CheckBox& ShowPaxton;
    kit::TextNode& Text1;    // GLOBE status line: the picked star's label
    kit::TextNode& Text3;    // GLOBE time
    kit::TextNode& RecText2; // SKY time
    kit::TextNode& Text15;   // slider times
    kit::TextNode& Text16;
    kit::TextNode& Text5; // Kp texts
    kit::TextNode& Text4;
    kit::TextNode& HintText;
    kit::Label& Label11; // settings messages
    kit::Label& Label16;
    kit::ImageNode& Image2; // link buttons, dimmed or lit again at a tab change
    kit::ImageNode& Image22;
    kit::ImageNode& Image67;
    kit::ImageNode& Image68;
};

struct SchedulerRefs {
    ShellState& Shell; // the counters and the application state
    TimeState& Time;
    ForecastState& Forecast; // the slot and Kp of the tick
    GlobeState& Globe;       // the terminator, the flight along, the gesture flag
    const SatelliteState& Satellites;
    const StarsState& Stars;
    const Station_rec& Observer;
    TLidar& LIDAR; // the picked star's pointer target
    ShellRunState& Run;
};

// What other subsystems do at a tick or a tab change.
struct SchedulerHooks {
    std::function<void()> Initialize; // the first tick's set-up
    std::function<void()> GotoButtonClick;
    std::function<void()> ComboBoxRocketsChange;
    std::function<int(kvl::TDateTime)> Find3DKpIndex;
    std::function<void()> KpIndexChange;
    std::function<void()> ComputeTickEphemerides;
    std::function<void()> PlaceSolarSystem;
    std::function<void(int hd, double& x, double& y, double& z, QString& label)> StarInfo;
    std::function<void(int body)> BodyInfo;
    std::function<void()> GetKp3DayButtonClick;
    std::function<bool()> GetCurrentKp3Day;
    std::function<void()> ForecastChange;
    std::function<void()> WriteKpFile;
    std::function<void()> BuildChosenOvals;
    std::function<void()> ShootPaxton;
    std::function<void()> HidePaxton;
    std::function<void()> MakeOvalIcon;
    std::function<void()> MakeOvalSkyImage;
    std::function<void()> MakePerezAllskyImage;
    std::function<void()> GetSatelliteData;
    std::function<void(kvl::TDateTime ut, double lat, double lon)> UpdateSatellites;
    std::function<bool()> GroundTrackExists;
    std::function<kvl::TDateTime()> GroundTrackEnd;
    std::function<void(kvl::TDateTime ut)> MakeGroundTrack;
    std::function<void()> RepaintGlobe;
    std::function<void()> MakeSkyView;
    std::function<void()> LoadStarsAndConstellations;
    std::function<void()> StartTour; // the tour button's double click
    std::function<void()> TourStep;
    std::function<void(const QString& text)> ShowStatus;
    std::function<void()> LoadHELP;
    std::function<void()> CalcSunMoonDay;
    std::function<void()> Make3DayKpPlot;
};

class SchedulerPanel {
public:
    SchedulerPanel(const SchedulerControls& controls, const SchedulerRefs& refs,
                   SchedulerHooks hooks);

    // Runs f as the named step: a step that throws is skipped this time and
    // runs again at its next turn; its failure goes to the developer's log
    // once until it succeeds again. Nothing stops the scheduler.
    static void RunGuarded(const char* step, const std::function<void()>& f);
    // Test seam: runs at the start of every guarded step with its name; a test
    // may record the order or throw to play a failing step.
    static std::function<void(const char* step)> StepHook;

    void Timer1Timer();       // one tick
    void TabControl1Change(); // the dispatch of the tab now shown
    void TickTime();
    void TickRefreshFirstHalf();
    void TickTexts();
    void TickRefreshSecondHalf();
    // The SKY tab's overlay and colour layer, drawn only where they are seen.
    void TickSkyPictures();
    void TickMessageTimeouts();

private:
    SchedulerControls c;
    SchedulerRefs s;
    SchedulerHooks h;
};
