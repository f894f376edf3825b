// The window's methods of the rocket box: forwards to the panel of
// globe/form/.

#include "app/DataFiles.h"
#include "app/form/TForm1.h"
#include "globe/form/RocketsPanel.h"

using namespace kvl;

void TForm1::CreateRocketsPanel() {
    RocketsState state{AppState, RocketLoaded, RocketName};
    RocketsHooks hooks;
    hooks.dataFolder = [] { return DataFolderPath(); };
    hooks.repaintGlobe = [this] { RepaintGlobe(); };
    Rockets = std::make_unique<RocketsPanel>(RocketsControls{ComboBoxRockets, CheckRockets}, state,
                                             std::move(hooks));
    CheckRockets->OnChange = [this](QObject*) { RepaintGlobe(); };
    ComboBoxRockets->OnChange = [this](QObject* sender) { ComboBoxRocketsChange(sender); };
}

void TForm1::ComboBoxRocketsChange(QObject*) {
    Rockets->ComboBoxRocketsChange();
}

void TForm1::KillRockets() {
    Rockets->KillRockets();
}
