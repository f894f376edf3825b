// Snapshots and the unattended tour: the window's forwards to their panel.

#include "app/form/TForm1.h"
#include "app/panels/TourPanel.h"

// Builds the tour panel from the window's own controls, state and callbacks, then passes the
// window's tour, snapshot and overlay calls on to it. CreateTourPanel has to run before the other
// methods here, since they use TourView without testing it. Clicks on Image24 and Image26 take the
// same path as direct calls: through the form's method into the panel.
void TForm1::CreateTourPanel() {
    // The initialiser goes by position, so its order must match TourControls. In the three lists
    // at the end, the first braces hold painted nodes and the second hold widgets: Image61 is a
    // widget, and the last list has none.
    TourControls controls{
        *this,
        *TabControl1,
        *Text7,
        *Text1,
        *ComboBoxSite,
        *TabItem6,
        *ArcDial1,
        {{Image1, Image2, Image3, Image4, Image34, Image45, Image12, Image20, Image21, Image22,
          Image28, Image52, Image67, Image68},
         {Image61}},
        {{Image1,  Image2,  Image3,  Image4,  Image7,  Image9,  Image10,  Image13a, Image23,
          Image25, Image34, Image45, Image12, Image20, Image21, Image22,  Image28,  Image52,
          Image67, Image68, Text1,   Text4,   Text5,   Text10,  RecText4, RecText5, Rectext6},
         {Image61}},
        {{Image43, Image44}, {}}};
    TourHooks hooks;
    // Timer1 goes in as the sender, so the handler sees a change made by the timer and not by the
    // combo box.
    hooks.SiteChosenByTour = [this] { ComboSiteBoxChange(Timer1); };
    hooks.CalcSunMoonDay = [this] { CalcSunMoonDay(); };
    hooks.RepaintGlobe = [this] { RepaintGlobe(); };
    hooks.RepaintSky = [this] { SkyHost->update(); };
    TourView = std::make_unique<TourPanel>(controls,
                                           TourRefs{Shared.Shell.Tour, TourRunning, SnapshotDir,
                                                    ScreenshotCounter, UserInteracting, ManualMode,
                                                    SiteName},
                                           std::move(hooks));
    Image24->OnDblClick = [this](QObject* sender) { Image24DblClick(sender); };
    Image24->OnClick = [this](QObject* sender) { Image24Click(sender); };
    Image26->OnClick = [this](QObject* sender) { Image26Click(sender); };
}

void TForm1::Image24DblClick(QObject*) {
    TourView->Image24DblClick();
}
void TForm1::Image24Click(QObject*) {
    TourView->Image24Click();
}
void TForm1::Image26Click(QObject*) {
    TourView->Image26Click();
}
void TForm1::TourStep() {
    TourView->TourStep();
}
void TForm1::TourSnapshot() {
    TourView->TourSnapshot();
}
void TForm1::Screenshot() {
    TourView->Screenshot();
}
void TForm1::ScreenshotClean() {
    TourView->ScreenshotClean();
}
void TForm1::HideButtons() {
    TourView->HideButtons();
}
void TForm1::ShowButtons() {
    TourView->ShowButtons();
}
void TForm1::HideOverlay() {
    TourView->HideOverlay();
}
void TForm1::ShowOverlay() {
    TourView->ShowOverlay();
}
