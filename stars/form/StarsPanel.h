#pragma once
// The star catalogue in the window: the one load that builds both lists and
// fills the constellation picker, and their release at shut-down.

#include "kit/widgets/ComboBox.h"
#include "stars/StarsState.h"

#include <QString>
#include <functional>

struct StarsControls {
    kit::ComboBox* ComboBoxAsterism = nullptr; // the constellation picker
};

struct StarsHooks {
    std::function<void(const QString&)> showStatus; // both status lines
};

class StarsPanel {
public:
    StarsPanel(const StarsControls& controls, StarsState& state, StarsHooks hooks);

    void LoadStarsAndConstellations();
    void FreeStars();
    void FreeConstellations();

private:
    StarsControls m_c;
    StarsState& m_state;
    StarsHooks m_hooks;
};
