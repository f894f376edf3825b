#include "app/form/TForm1.h"
#include "app/panels/HelpPanel.h"
#include "app/panels/KeysPanel.h"
#include "app/panels/LinksPanel.h"
#include "app/panels/ResizePanel.h"
#include "app/panels/SettingsPanel.h"
#include "app/panels/TourPanel.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Kvelary 3D");
    // A system menu and a minimise button, no maximise: the layout is portrait.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(DesignClientWidth, TabStripHeight + DesignPageHeight);
    CreateControls();
    CreateLinkPanels();
    CreateTourPanel();
    CreateSettingsPanel();
    CreateSchedulerPanel();
    CreateLifeCyclePanel();
    FormCreate();
}

TForm1::~TForm1() {
    // A form destroyed without a close (a test, an aborted start) still lets go
    // of its lists before the controls go.
    if (!Run.Closing) {
        if (Timer1)
            Timer1->stop();
        FreeStations();
    }
}
