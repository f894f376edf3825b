// The window's tabs and controls, placed for the design size of 400 x 649
// (a 49-pixel tab strip over a 400 x 600 page); FormResize scales them.

#include "app/SiteRules.h"
#include "app/form/ButtonIcons.h"
#include "app/form/TForm1.h"

#include <QFormLayout>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>
#include <array>

namespace {
constexpr kit::AlphaColor White = 0xFFFFFFFF;
constexpr kit::AlphaColor Grey = 0xFFB0B0B0;
constexpr kit::AlphaColor Black = 0xFF000000;
constexpr kit::AlphaColor Panel = 0xC0101010;

template <class T>
T* place(kit::Node* parent, const char* name, double x, double y, double w, double h) {
    auto* n = new T(parent);
    n->setObjectName(name);
    n->SetPosition(x, y);
    n->SetSize(w, h);
    return n;
}

kit::TextNode* text(kit::Node* parent, const char* name, double x, double y, double w, double h,
                    double size = 14, kit::TextAlign horz = kit::TextAlign::Leading) {
    auto* t = place<kit::TextNode>(parent, name, x, y, w, h);
    t->SetFontSize(size);
    t->SetColor(White);
    t->SetAlign(horz, kit::TextAlign::Center);
    t->SetWordWrap(true);
    t->SetHitTest(false);
    return t;
}

// A 40-pixel button, dimmed until the pointer is over it.
kit::ImageNode* button(kit::Node* parent, const char* name, double x, double y, ButtonIcon icon) {
    auto* b = place<kit::ImageNode>(parent, name, x, y, 40, 40);
    b->SetBitmap(MakeButtonIcon(icon));
    b->SetOpacity(0.5);
    return b;
}

kit::ImageNode* picture(kit::Node* parent, const char* name, double x, double y, double w,
                        double h) {
    auto* p = place<kit::ImageNode>(parent, name, x, y, w, h);
    p->SetWrapMode(kit::ImageNode::Wrap::Stretch);
    return p;
}

kit::RectangleNode* box(kit::Node* parent, const char* name, double x, double y, double w, double h,
                        kit::AlphaColor fill) {
    auto* r = place<kit::RectangleNode>(parent, name, x, y, w, h);
    r->SetFillColor(fill);
    r->SetStrokeThickness(0);
    r->SetHitTest(false);
    return r;
}

kit::NodeHost* host(QWidget* page, const char* name) {
    auto* h = new kit::NodeHost(page);
    h->setObjectName(name);
    h->SetBackground(Black);
    return h;
}

QLabel* header(const QString& t) {
    auto* l = new QLabel(t);
    l->setStyleSheet("color: #9a9a9a; font-weight: bold; padding-top: 8px;");
    return l;
}
// The GLOBE and SKY tabs share the shape of their button column and of their
// bottom panel; only the controls' names differ.
struct ButtonColumn {
    kit::RectangleNode* column;
    kit::ImageNode* info;
    kit::RectangleNode* tourGroup;
    kit::ImageNode* tour;
    kit::TextNode* tourText;
    kit::ImageNode *stars, *goTo, *zoomIn, *zoomOut;
};

ButtonColumn buttonColumn(kit::Node* r, const std::array<const char*, 9>& n) {
    ButtonColumn c;
    c.column = box(r, n[0], 350, 0, 50, 330, 0x00000000);
    c.info = button(c.column, n[1], 5, 10, ButtonIcon::Info);
    c.tourGroup = box(c.column, n[2], 0, 60, 50, 60, 0x00000000);
    c.tour = button(c.tourGroup, n[3], 5, 0, ButtonIcon::Tour);
    c.tourText = text(c.tourGroup, n[4], 0, 40, 50, 18, 10, kit::TextAlign::Center);
    c.tourText->SetText("Tour");
    c.stars = button(c.column, n[5], 5, 125, ButtonIcon::StarMap);
    c.goTo = button(c.column, n[6], 5, 175, ButtonIcon::GoTo);
    c.zoomIn = button(c.column, n[7], 5, 225, ButtonIcon::ZoomIn);
    c.zoomOut = button(c.column, n[8], 5, 275, ButtonIcon::ZoomOut);
    return c;
}

struct BottomPanel {
    kit::RectangleNode* panel;
    kit::ImageNode *gauge, *needle, *warning;
    kit::TextNode* kp;
    kit::ImageNode* now;
    kit::TextNode* time;
    kit::TrackBar* slider;
};

BottomPanel bottomPanel(kit::Node* r, QWidget* surface, const std::array<const char*, 8>& n) {
    BottomPanel b;
    b.panel = box(r, n[0], 0, 500, 400, 100, Panel);
    b.gauge = picture(b.panel, n[1], 2, 10, 100, 80);
    b.gauge->SetOpacity(0.6);
    b.needle = picture(b.gauge, n[2], 0, 0, 100, 80);
    b.needle->SetHitTest(false);
    b.warning = picture(b.panel, n[3], 106, 8, 28, 28);
    b.warning->SetBitmap(MakeButtonIcon(ButtonIcon::Warning, 28));
    b.warning->SetVisible(false);
    b.kp = text(b.panel, n[4], 140, 6, 106, 30, 16);
    b.now = button(b.panel, n[5], 354, 50, ButtonIcon::Now);
    b.time = text(b.panel, n[6], 250, 6, 96, 30, 16, kit::TextAlign::Trailing);
    // A widget over the painted layer; FormResize places it on the panel.
    b.slider = new kit::TrackBar(surface);
    b.slider->setObjectName(n[7]);
    b.slider->SetRange(0, 86399);
    return b;
}
// A settings page: its title bar of painted buttons over the page's rows.
QVBoxLayout* settingsPage(QWidget*& page, const char* name, kit::NodeHost*& bar,
                          const char* barName) {
    page = new QWidget;
    page->setObjectName(name);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    bar = host(page, barName);
    bar->setFixedHeight(48);
    v->addWidget(bar);
    return v;
}

// The bottom line of a settings page.
kit::Label* statusLine(const char* name) {
    auto* l = new kit::Label;
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setMinimumHeight(36);
    return l;
}
} // namespace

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
                  "QCheckBox:disabled { color: #666; }");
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

    CreateSettingsPages();
    CreateGlobePage();
    CreateSkyPage();
    CreateOtherPages();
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

    ComboBoxSite->OnChange = [this](QObject* sender) { ComboSiteBoxChange(sender); };
    BindSiteRenameClicks();
    connect(Edit10, &QLineEdit::returnPressed, this,
            [this] { Edit10KeyDown(Edit10, Qt::Key_Return); });
    NumberBox1->OnKeyDown = [this](QObject* sender, int key) { NumberBox1KeyDown(sender, key); };
    NumberBox2->OnKeyDown = [this](QObject* sender, int key) { NumberBox2KeyDown(sender, key); };
    NumberBox3->OnKeyDown = [this](QObject* sender, int key) { NumberBox3KeyDown(sender, key); };
    Image38->OnClick = [this](QObject* sender) { AddSiteClick(sender); };
    Image37->OnClick = [this](QObject* sender) { DeleteSiteClick(sender); };
    DateEdit1->OnChange = [this](QObject* sender) { DateEdit1Change(sender); };
    TimeEdit1->OnChange = [this](QObject* sender) { DateEdit1Change(sender); };
    DateEdit1->OnCheckChanged = [this](QObject* sender) { DateEdit1CheckChanged(sender); };
    TimeOfDay1->OnRelease = [this](QObject* sender) { TimeOfDay1Click(sender); };
    TimeOfDay2->OnRelease = [this](QObject* sender) { TimeOfDay2Click(sender); };
    Image29->OnClick = [this](QObject* sender) { Image29Click(sender); };
    Image30->OnClick = [this](QObject* sender) { Image30Click(sender); };
    ComboBoxRockets->OnChange = [this](QObject* sender) { ComboBoxRocketsChange(sender); };
    MagEpoch->OnChange = [this](QObject* sender) { MagEpochChange(sender); };
    GetKpButton->OnClick = [this](QObject* sender) { ForceGetKp3DayButtonClick(sender); };
    CreateKeysPanel();
    CreateResizePanel();
    CreateKpControls();
    CreatePaxtonPanel();
    CreateSunPanel();
    CreateRocketsPanel();
    ShowTerminator->OnChange = [this](QObject*) { RepaintGlobe(); };
}

void TForm1::CreateSettingsPages() {
    TabItem3 = new QWidget;
    TabItem3->setObjectName("TabItem3");
    auto* outer = new QVBoxLayout(TabItem3);
    outer->setContentsMargins(0, 0, 0, 0);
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

void TForm1::CreateGlobePage() {
    TabItem1 = new QWidget;
    TabItem1->setObjectName("TabItem1");
    auto* l = new QVBoxLayout(TabItem1);
    l->setContentsMargins(0, 0, 0, 0);
    // The nodes are painted over the 3D view after its own pass, and take the
    // mouse before the scene's objects and the view do.
    Viewport3D1 = new kit::Viewport3D(TabItem1);
    Viewport3D1->setObjectName("Viewport3D1");
    GlobeLayer = new kit::NodeLayer(Viewport3D1);
    GlobeLayer->Attach(Viewport3D1);
    Viewport3D1->onOverlayPaint = [layer = GlobeLayer](QPainter& p) { layer->Paint(p); };
    l->addWidget(Viewport3D1);
    kit::Node* r = GlobeLayer->Root();

    Text2 = text(r, "Text2", 28, 4, 300, 34);
    Text3 = text(r, "Text3", 28, 38, 300, 34);
    Image10 = picture(r, "Image10", 28, 80, 125, 125);
    Image10->SetOpacity(0.7);
    Text9 = text(r, "Text9", 28, 205, 200, 20, 12);
    Text10 = text(r, "Text10", 0, 0, 200, 20, 12, kit::TextAlign::Center);
    Text10->SetRotationAngle(-90);
    Rectangle3 = box(r, "Rectangle3", 0, 0, 24, 470, 0x80000000);
    Text11 = text(Rectangle3, "Text11", 0, 0, 24, 470, 12);
    Rectangle3->SetVisible(false);

    const ButtonColumn gc = buttonColumn(r, {"amenu", "Image2", "Image23", "Image24", "Text7",
                                             "Image34", "Image1", "Image3", "Image4"});
    amenu = gc.column;
    Image2 = gc.info;
    Image23 = gc.tourGroup;
    Image24 = gc.tour;
    Text7 = gc.tourText;
    Image34 = gc.stars;
    Image1 = gc.goTo;
    Image3 = gc.zoomIn;
    Image4 = gc.zoomOut;

    Text1 = text(r, "Text1", 28, 462, 320, 34, 13);
    Image45 = button(r, "Image45", 352, 458, ButtonIcon::Ticker);
    const BottomPanel gp = bottomPanel(
        r, Viewport3D1,
        {"Rectangle5", "Image7", "Image8", "Image43", "Text5", "Image29", "Text15", "TimeOfDay1"});
    Rectangle5 = gp.panel;
    Image7 = gp.gauge;
    Image8 = gp.needle;
    Image43 = gp.warning;
    Text5 = gp.kp;
    Image29 = gp.now;
    Text15 = gp.time;
    TimeOfDay1 = gp.slider;
    HintText = text(r, "HintText", 60, 240, 260, 60, 14, kit::TextAlign::Center);
    HintText->SetAutoSize(true);
    HintText->SetOpacity(0.8);
    HintText->SetVisible(false);
    Image5 = picture(r, "Image5", 0, 0, 49, 49);
    Image5->SetVisible(false);
}

void TForm1::CreateSkyPage() {
    TabItem5 = new QWidget;
    TabItem5->setObjectName("TabItem5");
    auto* l = new QVBoxLayout(TabItem5);
    l->setContentsMargins(0, 0, 0, 0);
    SkyHost = host(TabItem5, "SkyHost");
    l->addWidget(SkyHost);
    kit::Node* r = SkyHost->Root();

    Rectangle2 = box(r, "Rectangle2", 0, 0, 400, 500, Black);
    // The four layers of the sky share one size, place and turn.
    Image13 = picture(Rectangle2, "Image13", 0, 50, 400, 400);
    Image13->SetOpacity(0.4);
    RecText4 = text(Rectangle2, "RecText4", 8, 420, 200, 20, 12);
    Image14 = picture(Rectangle2, "Image14", 0, 50, 400, 400);
    Image14->SetHitTest(false);
    Image6 = picture(Rectangle2, "Image6", 0, 50, 400, 400);
    Image65 = picture(Rectangle2, "Image65", 0, 50, 400, 400);
    Image65->SetHitTest(false);
    // The info boxes move, scale and turn with the picture they describe.
    auto infoBox = [](kit::Node* view, const char* name, const char* textName,
                      kit::TextNode*& label) {
        kit::RectangleNode* b = box(view, name, 0, 0, 160, 64, 0x00000000);
        b->SetVisible(false);
        label = text(b, textName, 0, 0, 160, 64, 14);
        label->SetOpacity(0.9);
        label->SetAlign(kit::TextAlign::Leading, kit::TextAlign::Leading);
        label->SetWordWrap(false);
        label->SetAutoSize(true);
        return b;
    };
    Rectangle1 = infoBox(Image6, "Rectangle1", "Text6", Text6);
    Rectangle4 = infoBox(Image6, "Rectangle4", "Text12", Text12);
    RecText1 = text(r, "RecText1", 28, 4, 300, 34);
    RecText2 = text(r, "RecText2", 28, 38, 300, 34);
    Rectext6 = text(r, "Rectext6", 0, 0, 200, 20, 12, kit::TextAlign::Center);
    Rectext6->SetText("-Sky conditions -");
    Rectext6->SetRotationAngle(-90);

    const ButtonColumn sc = buttonColumn(r, {"Menu2", "Image22", "Image25", "Image26", "Text8",
                                             "Image52", "Image28", "Image21", "Image20"});
    Menu2 = sc.column;
    Image22 = sc.info;
    Image25 = sc.tourGroup;
    Image26 = sc.tour;
    Text8 = sc.tourText;
    Image52 = sc.stars;
    Image28 = sc.goTo;
    Image21 = sc.zoomIn;
    Image20 = sc.zoomOut;

    // The compass: a 125-unit square of the dial over the ring and the level
    // disc, the turn of the sky read out in the gap between the needles.
    const double cx = 267, cy = 325, cs = 125;
    ArcDial1 = new QDial(SkyHost);
    ArcDial1->setObjectName("ArcDial1");
    ArcDial1->setRange(0, 360); // a whole turn, so a unit of value is a degree
    ArcDial1->setWrapping(true);
    ArcDial1->setGeometry(int(cx), int(cy), int(cs), int(cs));
    // Invisible but live: the dial turns the view under the compass pictures.
    auto* clear = new QGraphicsOpacityEffect(ArcDial1);
    clear->setOpacity(0);
    ArcDial1->setGraphicsEffect(clear);
    Image62 = picture(r, "Image62", cx, cy, cs, cs);
    Image13a = picture(r, "Image13a", cx, cy, cs, cs);
    Image13a->SetOpacity(0.7);
    Text13 = text(Image13a, "Text13", 0, (cs - 32) / 2, cs, 32, 12, kit::TextAlign::Center);
    Image63 = picture(r, "Image63", cx, cy, cs, cs);
    Image51 = picture(r, "Image51", cx, cy, cs, cs);
    Image64 = picture(r, "Image64", cx, cy, cs, cs);
    Image63->SetVisible(false);
    Image51->SetVisible(false);
    Image64->SetVisible(false);

    RecText5 = text(r, "RecText5", 28, 462, 320, 34, 13);
    Image12 = button(r, "Image12", 352, 458, ButtonIcon::Reset);
    const BottomPanel sp = bottomPanel(
        r, SkyHost,
        {"Rectangle6", "Image9", "Image11", "Image44", "Text4", "Image30", "Text16", "TimeOfDay2"});
    Rectangle6 = sp.panel;
    Image9 = sp.gauge;
    Image11 = sp.needle;
    Image44 = sp.warning;
    Text4 = sp.kp;
    Image30 = sp.now;
    Text16 = sp.time;
    TimeOfDay2 = sp.slider;
}

void TForm1::CreateOtherPages() {
    TabItem7 = new QWidget;
    TabItem7->setObjectName("TabItem7");
    auto* sl = new QVBoxLayout(TabItem7);
    sl->setContentsMargins(0, 0, 0, 0);
    SunHost = host(TabItem7, "SunHost");
    sl->addWidget(SunHost);
    Rectangle7 = box(SunHost->Root(), "Rectangle7", 0, 0, 350, 600, Black);
    Image59 = picture(Rectangle7, "Image59", 0, 0, 350, 525);
    Image66 = picture(Rectangle7, "Image66", 0, 0, 10, 10);
    Image66->SetOpacity(0);
    Rectangle9 = box(SunHost->Root(), "Rectangle9", 350, 0, 50, 60, 0x00000000);
    Image67 = button(Rectangle9, "Image67", 5, 10, ButtonIcon::Link);

    TabItem6 = new QWidget;
    TabItem6->setObjectName("TabItem6");
    auto* fl = new QVBoxLayout(TabItem6);
    fl->setContentsMargins(0, 0, 0, 0);
    FcstHost = host(TabItem6, "FcstHost");
    fl->addWidget(FcstHost);
    Rectangle8 = box(FcstHost->Root(), "Rectangle8", 0, 0, 350, 600, Black);
    Image58 = picture(Rectangle8, "Image58", 0, 0, 350, 525);
    Text18 = text(Rectangle8, "Text18", 8, 540, 340, 40, 13);
    Rectangle10 = box(FcstHost->Root(), "Rectangle10", 350, 0, 50, 60, 0x00000000);
    Image68 = button(Rectangle10, "Image68", 5, 10, ButtonIcon::Link);

    TabItem4 = new QWidget;
    TabItem4->setObjectName("TabItem4");
    auto* hl = new QVBoxLayout(TabItem4);
    Label56 = new QLabel("Loads information ...");
    Label56->setObjectName("Label56");
    hl->addWidget(Label56);
    WebBrowser1 = new QTextBrowser;
    WebBrowser1->setObjectName("WebBrowser1");
    // The page's own anchors are followed; it holds no outside links.
    WebBrowser1->setOpenExternalLinks(false);
    WebBrowser1->setVisible(false);
    // Hidden until the page is loaded, it keeps its room so the bar stays at the bottom.
    QSizePolicy room = WebBrowser1->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    WebBrowser1->setSizePolicy(room);
    hl->addWidget(WebBrowser1, 1);
    WebInfo = new QWidget;
    WebInfo->setObjectName("WebInfo");
    auto* wl = new QHBoxLayout(WebInfo);
    Text14 = new QLabel("Youtube demonstration  (20 minutes)");
    Text14->setObjectName("Text14");
    Image61 = new QPushButton;
    Image61->setObjectName("Image61");
    Image61->setIcon(QIcon(QPixmap::fromImage(MakeButtonIcon(ButtonIcon::Tour))));
    Image61->setIconSize(QSize(40, 40));
    wl->addWidget(Text14, 1);
    wl->addWidget(Image61);
    hl->addWidget(WebInfo);

    TabItem2 = new QWidget;
    TabItem2->setObjectName("TabItem2");
    Memo1 = new QWidget(TabItem2);
    Memo1->setObjectName("Memo1");
}
