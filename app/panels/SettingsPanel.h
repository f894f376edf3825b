#pragma once
// The files of the data folder as the window knows them: installed at the first
// start, read into the controls and the state at creation, and written back by
// the save button and at the close. The formats are app/DataFiles'; here the
// values meet the controls they are shown in.

#include "app/DataFiles.h"
#include "app/SharedState.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "kit/widgets/Label.h"

#include <QLineEdit>
#include <QMargins>
#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <functional>
#include <optional>

struct SettingsControls {
    kit::ComboBox& ComboBoxSite;
    kit::CheckBox& ShowTerminator;
    kit::CheckBox& ShowPaxton;
    kit::CheckBox& CheckSatellites;
    kit::CheckBox& ShowAllSatellites;
    kit::CheckBox& CheckRockets;
    QLineEdit& EditTLE;
    kit::ComboBox& ComboBoxRockets;
    kit::ComboBox& MagEpoch;
    kit::ComboBox& ComboBoxOvals;
    kit::Label& Label11; // the settings page's status line
    QStackedWidget& TabControl2;
};

// The parts of the shared state the files hold.
struct SettingsState {
    SiteState& Sites;
    ShellState& Shell;
    ForecastState& Forecast;
    GlobeState& Globe;
    SatelliteState& Satellites;
    SkyPickState& Sky;
};

struct SettingsHooks {
    // Runs a step that may fail without stopping the others (the window's RunGuarded).
    std::function<void(const char* step, const std::function<void()>&)> Guarded;
    std::function<void(int epochIndex)> SetMagneticPoles;
    std::function<double()> CameraDistance;
    std::function<void(double)> SetCameraDistance;
    // The window as the settings keep it: its frame's top-left corner and its
    // client size (app/WindowPlacement.h).
    std::function<QRect()> WindowGeometry;
    std::function<void(const QRect&)> SetWindowGeometry;
    // What the window manager puts round the client; none before it framed it.
    std::function<QMargins()> FrameMargins;
};

class SettingsPanel {
public:
    SettingsPanel(const SettingsControls& controls, const SettingsState& state,
                  SettingsHooks hooks);

    // Copies the built-in files that are missing, then reads all four.
    void InstallAndReadSettings();
    void ReadLocations(const QString& path);
    // A settings file whose values cannot be applied gives way to the defaults,
    // which are written at once, and the design size of the window.
    void ReadSettings(const QString& path);
    void ReadForecastFile(const QString& path);
    void ReadMessageFile(const QString& path);
    void SaveButtonClick();
    void WriteSettings();
    void WriteLocations();
    // Only a valid forecast is written.
    void WriteForecastFiles();
    void WriteKpFile();

    // Throws when a value of s has no place in its control; a site index that
    // names no site selects the first site instead (none when there are none).
    void ApplySettings(const SettingsRecord& s);
    void ApplySettingsDefaults();
    // The stored place (the frame's corner) and client size, moved onto a
    // screen the window can be seen on.
    void ApplyFormGeometry(int top, int left, int width, int height);
    // The window moved: the first time its frame is known, the restored place
    // is worked out again with the frame's size, so the title bar is on the
    // screen too.
    void FormMoved();

    // The two settings pages' buttons between them.
    void ListBoxItem16Click(); // to "Advanced"
    void Image32Click();       // back to "Settings"

private:
    SettingsControls c;
    SettingsState s;
    SettingsHooks h;
    // The frame's corner applied from the settings, until the window manager
    // has framed the window: with the frame's size known it may have to move.
    std::optional<QPoint> m_frameCorner;
};
