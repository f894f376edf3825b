#pragma once
// The rocket box of the Advanced settings page: the chosen flight's file is
// installed in the data folder when missing, then read into the node lists
// that the globe's frame and the sky view draw.

#include "app/ShellState.h"
#include "globe/RocketTrajectory.h"

#include <QString>
#include <functional>

namespace kit {
class CheckBox;
class ComboBox;
} // namespace kit

namespace kvl {

struct RocketsControls {
    kit::ComboBox* ComboBoxRockets = nullptr;
    kit::CheckBox* CheckRockets = nullptr;
};

struct RocketsState {
    const TAppState& appState;
    bool& rocketLoaded;
    QString& rocketName;
};

struct RocketsHooks {
    std::function<QString()> dataFolder; // without a trailing separator
    std::function<void()> repaintGlobe;
};

class RocketsPanel {
public:
    RocketsPanel(const RocketsControls& controls, const RocketsState& state, RocketsHooks hooks);
    // The lists go with the window that filled them.
    ~RocketsPanel();
    RocketsPanel(const RocketsPanel&) = delete;
    RocketsPanel& operator=(const RocketsPanel&) = delete;

    void ComboBoxRocketsChange();
    void KillRockets();

private:
    // Installs the file from its resource when missing and reads it into the
    // list; false when it could not be read completely.
    bool readFlightFile(const QString& name, bool releasePoints);

    RocketsControls c;
    RocketsState s;
    RocketsHooks h;
};

} // namespace kvl
