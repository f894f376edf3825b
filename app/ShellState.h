#pragma once
// The window's life cycle, the scheduler's counters and the shell's own
// values (links, screenshots, the tour at start, the device token).

#include <QString>
#include <QStringList>

enum TAppState : int {
    asCreated = -1, // the form exists
    asShown = 0,    // the first showing has run
    asRunning = 1   // the first tick's set-up is done
};

// The tabs of TabControl1 by their index.
enum TTab : int {
    tabSettings = 0,
    tabGlobe = 1,
    tabSky = 2,
    tabSun = 3,
    tabFcst = 4,
    tabHelp = 5,
    tabHidden = 6
};

// Where the unattended tour stands. SiteCounter: the site box index to select
// at the next step; a value at or past the number of sites ends the round of
// the present tab. TabCounter: 0..3 for GLOBE, SKY, SUN, FCST (the tab
// control's index is one more).
struct TourState {
    int SiteCounter = 0;
    int TabCounter = 0;

    bool operator==(const TourState&) const = default;
};

struct ShellState {
    TAppState AppState = asCreated;
    // Ticks since the last scene refresh; 15 or more refreshes at the next tick.
    int RefreshCounter = 13;
    int ForecastCheckCounter = 3595; // ticks since the last hourly block
    int TickCount = 0;
    double ScreenScale = 1;
    QString SnapshotDir;
    QStringList OpenedLinks{QStringLiteral("START")};
    int ScreenshotCounter = 0;
    QString DeviceToken = QStringLiteral("DeviceToken");
    int TourAtStart = 0;
    TourState Tour;
    bool TourRunning = false; // switched by a double click on the GLOBE tour button
    QString InfoLink;
    bool HelpLoaded = false;
    // Ticks a message line has stood: the settings pages' lines are cleared at
    // the fifth, the GLOBE hint after the seventh. A new message on the
    // settings line or the hint starts the count again.
    int SettingsMessageTicks = 0; // the settings page's bottom line
    int AdvancedMessageTicks = 0; // the Advanced page's bottom line
    int HintTicks = 0;

    bool operator==(const ShellState&) const = default;
};
