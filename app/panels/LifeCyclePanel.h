#pragma once
// The window's life: its creation values, the first showing, the application
// events, the first tick's set-up and the shut-down, which saves, stops
// everything that could run over the lists, frees them and waits a bounded
// time for the workers. The steps other subsystems perform are hooks the
// window wires.

#include "app/ShellState.h"
#include "app/panels/ShellRunState.h"
#include "astro/TimeState.h"
#include "globe/GlobeState.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/TrackBar.h"
#include "satellites/SatelliteState.h"
#include "spaceweather/ForecastState.h"
#include "stars/StarsState.h"

#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>

struct LifeCycleControls {
    QWidget& Window; // the window itself: the application events' receiver, closed again
    QTimer& Timer1;
    QTimer& Timer2;
    QTabWidget& TabControl1;
    QWidget& TabItem6; // FCST, off until a forecast
    QWidget& TabItem4; // "?"
    kit::DateBox& DateEdit1;
    kit::TimeBox& TimeEdit1;
    kit::TrackBar& TimeOfDay1;
    kit::TrackBar& TimeOfDay2;
    kit::TextNode& Text1;      // GLOBE status line
    kit::TextNode& RecText5;   // SKY status line
    kit::RectangleNode& amenu; // shown at the first showing, with the gauges and icons
    kit::ImageNode& Image7;
    kit::ImageNode& Image9;
    kit::ImageNode& Image10;
    kit::ImageNode& Image13;
};

struct LifeCycleRefs {
    ShellState& Shell;
    TimeState& Time;
    ForecastState& Forecast;
    SatelliteState& Satellites;
    StarsState& Stars;
    GlobeState& Globe; // the star sphere shown, the rocket's loaded flag
    QString& EncyclopediaBaseURL;
    ShellRunState& Run;
};

// What other subsystems do while the window is made, shown, set up and closed.
struct LifeCycleHooks {
    std::function<void()> HidePaxton;
    std::function<void()> ComputeTickEphemerides;
    std::function<void()> InstallAndReadSettings;
    std::function<void()> InitSkyCoefficients;
    std::function<void()> LoadTextures;
    std::function<void()> ActivateGlobeScene;
    std::function<void()> PlaceSolarSystem;
    std::function<void()> MakeCompass;
    std::function<void()> MakeCompassHorizon;
    std::function<void()> FormResize;
    std::function<void()> MakeSkyView;
    std::function<void()> InitStarkovCoefficients;
    std::function<void()> ComputeMagMatrices;
    std::function<void()> InstallDefaultSatellites;
    std::function<void(bool starmap)> ShowStarmap;
    std::function<void()> LoadStarsAndConstellations;
    std::function<void()> BuildChosenOvals;
    std::function<void()> StopLocationSensor;
    std::function<void()> MakeOvalIcon;
    std::function<void()> MakeOvalSkyImage;
    std::function<void()> MakePerezAllskyImage;
    std::function<void()> ForecastChange;
    std::function<void()> SaveButtonClick;
    std::function<void()> FreeGroundTrack;
    std::function<void()> FreeSatellites;
    std::function<void()> FreeStars;
    std::function<void()> FreeConstellations;
    std::function<void()> KillRockets;
};

class LifeCyclePanel {
public:
    // Application events as the handler receives them.
    enum AppEvent : int {
        FinishedLaunching,
        BecameActive,
        WillBecomeInactive,
        EnteredBackground,
        WillBecomeForeground,
        WillTerminate,
        LowMemory,
        OtherEvent
    };

    LifeCyclePanel(const LifeCycleControls& controls, const LifeCycleRefs& refs,
                   LifeCycleHooks hooks);

    void FormCreate();
    void FormActivate();
    bool AppEventHandler(int event);
    void ShowStatus(const QString& text);
    void Initialize();
    // A load that processes messages ends; a close asked for meanwhile follows.
    void BeginLongLoad() { ++s.Run.LongLoads; }
    void EndLongLoad();
    // A close request: false while a load or the shut-down itself is still
    // running (the former's close follows it); otherwise shuts down and allows it.
    bool CloseRequested();
    bool FormCloseQuery(); // always allows the close
    // Waits until that many whole seconds have passed, processing messages.
    static void Delay(int seconds);

private:
    LifeCycleControls c;
    LifeCycleRefs s;
    LifeCycleHooks h;
};
