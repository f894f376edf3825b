// The two settings pages: the site, the time event and the options, then
// the advanced page of satellites, rockets and the globe's additions.

#include "app/SiteRules.h"
#include "app/form/FormControls.h"
#include "app/form/LayoutParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

using namespace layout;

void FormControls::BuildSettingsPages() {
    QVBoxLayout* outer = tabPage(TabItem3, "TabItem3");
    TabControl2 = new QStackedWidget(TabItem3);
    TabControl2->setObjectName("TabControl2");
    outer->addWidget(TabControl2);

    // Page 0 "Settings".
    QVBoxLayout* v0 =
        settingsPage(TabitemSetting1, "TabitemSetting1", SettingsBar1, "SettingsBar1");
    Label22 = text(SettingsBar1->Root(), "Label22", 10, 4, 160, 40, 20);
    Label22->SetText("Settings");
    Label22->SetBold(true);
    GetKpButton = button(SettingsBar1->Root(), "GetKpButton", 214, 4, ButtonIcon::Download);
    Image38 = button(SettingsBar1->Root(), "Image38", 260, 4, ButtonIcon::Add);
    Image37 = button(SettingsBar1->Root(), "Image37", 306, 4, ButtonIcon::Delete);
    Image27 = button(SettingsBar1->Root(), "Image27", 352, 4, ButtonIcon::Save);

    ListBox1 = new QWidget;
    ListBox1->setObjectName("ListBox1");
    auto* f0 = new QFormLayout(ListBox1);
    StationHeader = header("Station");
    f0->addRow(StationHeader);
    ComboBoxSite = new kit::ComboBox;
    ComboBoxSite->setObjectName("ComboBoxSite");
    // The box's width never follows its longest name (a site file may hold
    // names of any length, and thousands of them).
    ComboBoxSite->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxSite->setMinimumContentsLength(12);
    Edit10 = new QLineEdit;
    Edit10->setObjectName("Edit10");
    Edit10->setMaxLength(SiteNameMaxLength);
    Edit10->setVisible(false);
    auto* nameBox = new QWidget;
    auto* nameLayout = new QHBoxLayout(nameBox);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(ComboBoxSite, 1);
    nameLayout->addWidget(Edit10, 1);
    NameRow = new QLabel("Name");
    f0->addRow(NameRow, nameBox);
    NumberBox1 = new kit::NumberBox;
    NumberBox1->setObjectName("NumberBox1");
    NumberBox1->Decimals = 5;
    NumberBox1->Min = -90;
    NumberBox1->Max = 90;
    f0->addRow("Latitude", NumberBox1);
    NumberBox2 = new kit::NumberBox;
    NumberBox2->setObjectName("NumberBox2");
    NumberBox2->Decimals = 5;
    NumberBox2->Min = -180;
    NumberBox2->Max = 180;
    f0->addRow("Longitude", NumberBox2);
    NumberBox3 = new kit::NumberBox;
    NumberBox3->setObjectName("NumberBox3");
    NumberBox3->Decimals = 1;
    NumberBox3->Min = 0;
    NumberBox3->Max = 100000;
    f0->addRow("Altitude", NumberBox3);
    f0->addRow(header("Spesific time event"));
    DateEdit1 = new kit::DateBox;
    DateEdit1->setObjectName("DateEdit1");
    f0->addRow("Date", DateEdit1);
    TimeEdit1 = new kit::TimeBox;
    TimeEdit1->setObjectName("TimeEdit1");
    f0->addRow("Time", TimeEdit1);
    f0->addRow(header("Options"));
    ListBoxItem16 = new QPushButton(QString::fromUtf8("Advanced  \u203A"));
    ListBoxItem16->setObjectName("ListBoxItem16");
    f0->addRow(ListBoxItem16);
    v0->addWidget(ListBox1, 1);
    Label11 = statusLine("Label11");
    v0->addWidget(Label11);
    TabControl2->addWidget(TabitemSetting1);

    // Page 1 "Advanced".
    QVBoxLayout* v1 =
        settingsPage(TabitemSetting2, "TabitemSetting2", SettingsBar2, "SettingsBar2");
    Image32 = button(SettingsBar2->Root(), "Image32", 4, 4, ButtonIcon::Back);
    Label1 = text(SettingsBar2->Root(), "Label1", 50, 4, 160, 40, 20);
    Label1->SetText("Advanced");
    Label1->SetBold(true);
    GotoSat = button(SettingsBar2->Root(), "GotoSat", 306, 4, ButtonIcon::GoTo);
    TLEButton = button(SettingsBar2->Root(), "TLEButton", 352, 4, ButtonIcon::Download);
    GotoSat->SetEnabled(false);
    TLEButton->SetEnabled(false);

    ListBox2 = new QWidget;
    ListBox2->setObjectName("ListBox2");
    auto* f1 = new QFormLayout(ListBox2);
    f1->addRow(header("Satellite"));
    CheckSatellites = new kit::CheckBox("Track");
    CheckSatellites->setObjectName("CheckSatellites");
    CheckSatellites->setEnabled(false);
    EditTLE = new QLineEdit("ISS");
    EditTLE->setObjectName("EditTLE");
    f1->addRow(CheckSatellites, EditTLE);
    ShowAllSatellites = new kit::CheckBox("Show all");
    ShowAllSatellites->setObjectName("ShowAllSatellites");
    ShowAllSatellites->setEnabled(false);
    ComboBoxSatellites = new kit::ComboBox;
    ComboBoxSatellites->setObjectName("ComboBoxSatellites");
    ComboBoxSatellites->AddItem("None");
    ComboBoxSatellites->setEnabled(false);
    f1->addRow(ShowAllSatellites, ComboBoxSatellites);
    CheckRockets = new kit::CheckBox("Rocket");
    CheckRockets->setObjectName("CheckRockets");
    CheckRockets->setEnabled(false);
    ComboBoxRockets = new kit::ComboBox;
    ComboBoxRockets->setObjectName("ComboBoxRockets");
    ComboBoxRockets->setEnabled(false);
    for (const char* r : {"CAPER-2", "C-REX-1", "C-REX-2", "C-REX-2A", "C-REX-2A-NOM", "CHI",
                          "ICI-2", "ICI-3", "ICI-5", "RENU-2", "SCIFER-2", "SERSIO", "SS-520-2",
                          "SS-520-3", "TRICE-1", "TRICE-2", "VISIONS-1", "VISIONS-2", "RENU3"})
        ComboBoxRockets->AddItem(r);
    f1->addRow(CheckRockets, ComboBoxRockets);
    f1->addRow(header("Additional"));
    ShowTerminator = new kit::CheckBox("Line");
    ShowTerminator->setObjectName("ShowTerminator");
    f1->addRow("Terminator", ShowTerminator);
    ComboBoxAsterism = new kit::ComboBox;
    ComboBoxAsterism->setObjectName("ComboBoxAsterism");
    ComboBoxAsterism->setEnabled(false);
    f1->addRow("Asterism", ComboBoxAsterism);
    MagEpoch = new kit::ComboBox;
    MagEpoch->setObjectName("MagEpoch");
    for (const char* e : {"2025", "2020", "2010", "1965"})
        MagEpoch->AddItem(e);
    f1->addRow("CGM ", MagEpoch);
    ComboBoxOvals = new kit::ComboBox;
    ComboBoxOvals->setObjectName("ComboBoxOvals");
    ComboBoxOvals->AddItem("Starkov (1994)");
    ComboBoxOvals->AddItem(QString::fromUtf8("S\u00f8raas (2020)"));
    f1->addRow("Ovals", ComboBoxOvals);
    ShowPaxton = new kit::CheckBox("Zhang Paxton (2008)");
    ShowPaxton->setObjectName("ShowPaxton");
    f1->addRow(ShowPaxton);
    v1->addWidget(ListBox2, 1);
    Label16 = statusLine("Label16");
    v1->addWidget(Label16);
    TabControl2->addWidget(TabitemSetting2);
}
