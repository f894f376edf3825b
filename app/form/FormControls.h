#pragma once
// The main window's controls by their names, with the page they sit on.
// The Build functions create and place them, a page each (in the files named
// for their pages); the handlers of every subsystem read and write them
// through the window, which derives from this.

#include "kit/2D/ImageNode.h"
#include "kit/2D/NodeHost.h"
#include "kit/2D/NodeLayer.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/scene/Viewport3D.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/NumberBox.h"
#include "kit/widgets/TrackBar.h"

#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

struct FormControls {
    QTabWidget* TabControl1 = nullptr;
    QStackedWidget* TabControl2 = nullptr; // settings pages: 0 "Settings", 1 "Advanced"
    QWidget* TabItem3 = nullptr;           // settings
    QWidget* TabItem1 = nullptr;           // GLOBE
    QWidget* TabItem5 = nullptr;           // SKY
    QWidget* TabItem7 = nullptr;           // SUN
    QWidget* TabItem6 = nullptr;           // FCST
    QWidget* TabItem4 = nullptr;           // "?"
    QWidget* TabItem2 = nullptr;           // "x", hidden, unused
    QWidget* TabitemSetting1 = nullptr;
    QWidget* TabitemSetting2 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // settings page 0
    kit::NodeHost* SettingsBar1 = nullptr; // title bar
    kit::TextNode* Label22 = nullptr;
    kit::ImageNode* Image27 = nullptr; // save
    kit::ImageNode* Image37 = nullptr; // delete site
    kit::ImageNode* Image38 = nullptr; // add site
    kit::ImageNode* GetKpButton = nullptr;
    QWidget* ListBox1 = nullptr;
    kit::ComboBox* ComboBoxSite = nullptr;
    QLineEdit* Edit10 = nullptr;          // rename edit, hidden
    kit::NumberBox* NumberBox1 = nullptr; // latitude
    kit::NumberBox* NumberBox2 = nullptr; // longitude
    kit::NumberBox* NumberBox3 = nullptr; // altitude
    kit::DateBox* DateEdit1 = nullptr;
    kit::TimeBox* TimeEdit1 = nullptr;
    QPushButton* ListBoxItem16 = nullptr; // the "Advanced" row
    QLabel* StationHeader = nullptr;      // the "Station" header
    QLabel* NameRow = nullptr;            // the "Name" row's label
    kit::Label* Label11 = nullptr;

    // settings page 1
    kit::NodeHost* SettingsBar2 = nullptr;
    kit::TextNode* Label1 = nullptr;
    kit::ImageNode* Image32 = nullptr; // back
    kit::ImageNode* GotoSat = nullptr;
    kit::ImageNode* TLEButton = nullptr;
    QWidget* ListBox2 = nullptr;
    kit::CheckBox* CheckSatellites = nullptr;
    QLineEdit* EditTLE = nullptr;
    kit::CheckBox* ShowAllSatellites = nullptr;
    kit::ComboBox* ComboBoxSatellites = nullptr;
    kit::CheckBox* CheckRockets = nullptr;
    kit::ComboBox* ComboBoxRockets = nullptr;
    kit::CheckBox* ShowTerminator = nullptr;
    kit::ComboBox* ComboBoxAsterism = nullptr;
    kit::ComboBox* MagEpoch = nullptr;
    kit::ComboBox* ComboBoxOvals = nullptr;
    kit::CheckBox* ShowPaxton = nullptr;
    kit::Label* Label16 = nullptr;

    // GLOBE: the 3D view with the painted nodes over it
    kit::Viewport3D* Viewport3D1 = nullptr;
    kit::NodeLayer* GlobeLayer = nullptr;
    kit::TextNode* Text2 = nullptr;    // observer position
    kit::TextNode* Text3 = nullptr;    // time
    kit::ImageNode* Image10 = nullptr; // oval icon
    kit::TextNode* Text9 = nullptr;
    kit::RectangleNode* amenu = nullptr;   // button column
    kit::ImageNode* Image2 = nullptr;      // info link
    kit::RectangleNode* Image23 = nullptr; // tour group
    kit::ImageNode* Image24 = nullptr;     // tour toggle (TourRunning)
    kit::TextNode* Text7 = nullptr;
    kit::ImageNode* Image34 = nullptr;        // star map or constellation sphere (StarSphere)
    kit::ImageNode* Image1 = nullptr;         // fly to the site
    kit::ImageNode* Image3 = nullptr;         // zoom in
    kit::ImageNode* Image4 = nullptr;         // zoom out
    kit::TextNode* Text10 = nullptr;          // vertical ticker
    kit::RectangleNode* Rectangle3 = nullptr; // rationale ticker
    kit::TextNode* Text11 = nullptr;
    kit::TextNode* Text1 = nullptr;           // status line
    kit::ImageNode* Image45 = nullptr;        // ticker button
    kit::RectangleNode* Rectangle5 = nullptr; // bottom panel
    kit::ImageNode* Image7 = nullptr;         // Kp gauge
    kit::ImageNode* Image8 = nullptr;         // its needle
    kit::ImageNode* Image43 = nullptr;        // warning icon
    kit::TextNode* Text5 = nullptr;           // Kp
    kit::TrackBar* TimeOfDay1 = nullptr;      // time slider, second of the day
    kit::ImageNode* Image29 = nullptr;        // "now"
    kit::TextNode* Text15 = nullptr;          // slider time
    kit::TextNode* HintText = nullptr;

    // SKY
    kit::NodeHost* SkyHost = nullptr;
    kit::RectangleNode* Rectangle2 = nullptr;
    kit::ImageNode* Image13 = nullptr; // picture under the view
    kit::TextNode* RecText4 = nullptr;
    kit::ImageNode* Image14 = nullptr; // clear-sky layer
    kit::ImageNode* Image6 = nullptr;  // sky view
    kit::ImageNode* Image65 = nullptr; // oval overlay
    kit::RectangleNode* Menu2 = nullptr;
    kit::ImageNode* Image22 = nullptr;     // info link
    kit::RectangleNode* Image25 = nullptr; // tour group
    kit::ImageNode* Image26 = nullptr;
    kit::TextNode* Text8 = nullptr;
    kit::ImageNode* Image52 = nullptr; // the SKY figure switch (SkyFigureLines)
    kit::ImageNode* Image28 = nullptr; // fly to the site
    kit::ImageNode* Image21 = nullptr; // zoom in
    kit::ImageNode* Image20 = nullptr; // zoom out
    kit::TextNode* RecText1 = nullptr;
    kit::TextNode* RecText2 = nullptr;        // time
    kit::TextNode* Rectext6 = nullptr;        // "-Sky conditions -"
    kit::RectangleNode* Rectangle6 = nullptr; // bottom panel
    kit::ImageNode* Image9 = nullptr;         // Kp gauge
    kit::ImageNode* Image11 = nullptr;        // its needle
    kit::ImageNode* Image44 = nullptr;        // warning icon
    kit::TextNode* Text4 = nullptr;           // Kp
    kit::TrackBar* TimeOfDay2 = nullptr;
    kit::ImageNode* Image30 = nullptr; // "now"
    kit::TextNode* Text16 = nullptr;
    kit::TextNode* RecText5 = nullptr; // status line
    kit::ImageNode* Image12 = nullptr; // view reset
    QDial* ArcDial1 = nullptr;
    kit::ImageNode* Image62 = nullptr;
    kit::ImageNode* Image13a = nullptr;
    kit::TextNode* Text13 = nullptr;
    kit::ImageNode* Image63 = nullptr;
    kit::ImageNode* Image51 = nullptr;
    kit::ImageNode* Image64 = nullptr;
    kit::RectangleNode* Rectangle1 = nullptr; // info box of the pick, on Image6
    kit::TextNode* Text6 = nullptr;
    kit::RectangleNode* Rectangle4 = nullptr; // satellite hint, on Image6
    kit::TextNode* Text12 = nullptr;

    // SUN
    kit::NodeHost* SunHost = nullptr;
    kit::RectangleNode* Rectangle7 = nullptr;
    kit::ImageNode* Image66 = nullptr; // sky-colour strip
    kit::ImageNode* Image59 = nullptr; // Sun and Moon plot
    kit::RectangleNode* Rectangle9 = nullptr;
    kit::ImageNode* Image67 = nullptr; // weather-map link

    // FCST
    kit::NodeHost* FcstHost = nullptr;
    kit::RectangleNode* Rectangle8 = nullptr;
    kit::ImageNode* Image58 = nullptr; // forecast chart
    kit::TextNode* Text18 = nullptr;   // forecast status
    kit::RectangleNode* Rectangle10 = nullptr;
    kit::ImageNode* Image68 = nullptr; // space-weather link

    // "?"
    QLabel* Label56 = nullptr;
    QWidget* WebInfo = nullptr;
    QLabel* Text14 = nullptr;
    QPushButton* Image61 = nullptr;
    QTextBrowser* WebBrowser1 = nullptr; // the help page
    QWidget* Memo1 = nullptr;

    kit::ImageNode* Image5 = nullptr; // hidden 49 x 49 picture (the moon glyph)

    // Each makes its page's controls; the window adds the pages to its tabs.
    void BuildSettingsPages();    // TabItem3 with its two pages
    void BuildGlobePage();        // TabItem1
    void BuildSkyPage();          // TabItem5
    void BuildSunFcstHelpPages(); // TabItem7, TabItem6, TabItem4 and the hidden TabItem2
};
