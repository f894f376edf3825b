// The window's tabs over their pages, for the design size of 400 x 649 (a
// 49-pixel tab strip over a 400 x 600 page; FormResize scales them), and the
// making of the panels in the order they need each other. The pages are built
// in their own files (FormControls' Build functions); each Create function
// binds its panel's controls.

#include "app/form/ButtonIcons.h"
#include "app/form/TForm1.h"

#include <QTabBar>
#include <QVBoxLayout>

void TForm1::CreateControls() {
    setStyleSheet("QWidget { background: #000; color: #e8e8e8; }"
                  "QTabBar::tab { min-height: 41px; padding: 0 10px; color: #bbb; }"
                  "QTabBar::tab:selected { color: #fff; border-bottom: 2px solid #ddd; }"
                  "QTabBar::tab:disabled { color: #555; }"
                  "QLineEdit, QComboBox, QDateEdit, QTimeEdit { background: #1a1a1a; "
                  "border: 1px solid #444; padding: 2px; }"
                  "QPushButton { background: #1a1a1a; border: 1px solid #444; padding: 6px; "
                  "text-align: left; }"
                  "QSlider { background: transparent; }"
                  // The black ground would swallow the tick boxes' own drawing.
                  "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid #999; "
                  "background: #1a1a1a; }"
                  "QCheckBox::indicator:checked { background: #e8e8e8; border-color: #e8e8e8; }"
                  "QCheckBox::indicator:disabled { border-color: #444; }"
                  "QCheckBox:disabled { color: #666; }"
                  // The calendar heads its weekdays on the views' alternate
                  // ground, which is light unless it is set.
                  "QCalendarWidget QAbstractItemView { alternate-background-color: #1a1a1a; }");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName("TabControl1");
    TabControl1->setTabPosition(QTabWidget::North);
    TabControl1->setDocumentMode(true);
    root->addWidget(TabControl1);

    // The panels made with the pages hold the scheduler's timer.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);

    BuildSettingsPages();
    BuildGlobePage();
    BuildSkyPage();
    BuildSunFcstHelpPages();
    CreateGlobeScene();
    CreateSkyColourPanel();
    CreateSkyViewPanel();
    CreateSpaceweatherPanels();
    CreateStarsPanel();
    CreateSatellitesPanel();
    CreateOvalSkyPanel();
    CreateSitesPanels();
    CreateSkyInteractionPanel();

    TabControl1->addTab(
        TabItem3, QIcon(QPixmap::fromImage(MakeButtonIcon(ButtonIcon::Settings, 32))), QString());
    TabControl1->setTabToolTip(tabSettings, "Settings");
    TabControl1->addTab(TabItem1, "GLOBE");
    TabControl1->addTab(TabItem5, "SKY");
    TabControl1->addTab(TabItem7, "SUN");
    TabControl1->addTab(TabItem6, "FCST");
    TabControl1->addTab(TabItem4, "?");
    TabControl1->addTab(TabItem2, "x");
    TabControl1->setTabVisible(tabHidden, false);
    TabControl1->tabBar()->setFixedHeight(TabStripHeight);
    TabControl1->setCurrentIndex(tabGlobe);
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int) { TabControl1Change(); });

    CreateKeysPanel();
    CreateResizePanel();
    CreateKpControls();
    CreatePaxtonPanel();
    CreateSunPanel();
    CreateRocketsPanel();
}
