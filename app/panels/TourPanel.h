#pragma once
// Pictures of the window as JPEG files in the Snapshots folder: PrintScreen
// (with or without the overlay controls) and the unattended tour, which steps
// through every site on GLOBE, SKY and SUN and once through FCST, saving a
// picture per site and view, so that a station can publish them.
//
// A picture is painted from the window itself, the 3D view with its painted
// controls included, never read from the screen (where another window may lie
// over this one).

#include "app/Tour.h"
#include "kit/2D/Node.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/ComboBox.h"

#include <QImage>
#include <QString>
#include <QTabWidget>
#include <functional>
#include <vector>

// Controls hidden together for a picture: painted nodes and widgets.
struct ControlList {
    std::vector<kit::Node*> nodes;
    std::vector<QWidget*> widgets;
    void SetVisible(bool visible) const;
};

struct TourControls {
    QWidget& Window; // the client area, painted whole
    QTabWidget& TabControl1;
    kit::TextNode& Text7; // under it
    kit::TextNode& Text1; // GLOBE status line
    kit::ComboBox& ComboBoxSite;
    QWidget& TabItem6; // FCST, pictured only while enabled
    QWidget& ArcDial1;
    // Hidden for a tour picture: the button columns, the link buttons.
    ControlList Buttons;
    // Hidden for a clean screenshot: buttons, gauges, icons and texts.
    ControlList Overlay;
    // Also hidden for a clean screenshot in manual mode: the warning icons.
    ControlList WarningIcons;
};

struct TourRefs {
    TourState& Tour;
    bool& TourRunning;
    const QString& SnapshotDir;
    int& ScreenshotCounter;
    bool& UserInteracting;
    const bool& ManualMode;
    const QString& SiteName; // the current site
};

struct TourHooks {
    // ComboSiteBoxChange with the timer as sender: the site taken without a flight.
    std::function<void()> SiteChosenByTour;
    std::function<void()> CalcSunMoonDay;
    std::function<void()> RepaintGlobe;
    std::function<void()> RepaintSky;
};

class TourPanel {
public:
    TourPanel(const TourControls& controls, const TourRefs& refs, TourHooks hooks);

    void Image24DblClick(); // switches the tour on or off
    void Image24Click();    // the tour buttons end a gesture left open
    void Image26Click();
    // One step of the tour: the picture of the tab as the last step left it,
    // then on to the next site or tab.
    void TourStep();
    void TourSnapshot();
    void Screenshot();
    void ScreenshotClean();
    void HideButtons();
    void ShowButtons();
    void HideOverlay();
    void ShowOverlay();

    // The client area below the tab strip as it is now painted.
    QImage PaintClientArea() const;

private:
    // Paints, saves under name and counts nothing; false (with "Failed to
    // Snapshot" in the status line) on any failure. hide and show run around
    // the painting, show on every path.
    bool capture(const QString& name, const std::function<void()>& hide,
                 const std::function<void()>& show);
    void repaintShownPage();

    TourControls c;
    TourRefs s;
    TourHooks h;
};
