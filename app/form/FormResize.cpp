// Scaling the layout to the window: the window's forwards to its panel.

#include "app/form/TForm1.h"
#include "app/panels/ResizePanel.h"

#include <QResizeEvent>

void TForm1::CreateResizePanel() {
    ResizeControls controls{
        *TabitemSetting1, *ListBox1,   *Label22,     *Label11,    *TabitemSetting2, *ListBox2,
        *Label1,          *Label16,    *Viewport3D1, *amenu,      *Image10,         *Text1,
        *Text2,           *Text3,      *Text9,       *Text10,     *Rectangle5,      *Image29,
        *Text15,          *Image45,    *HintText,    *Rectangle3, *TimeOfDay1,      *SkyHost,
        *Menu2,           *Image13a,   *Image62,     *Image63,    *Image64,         *Image51,
        *RecText1,        *RecText2,   *RecText4,    *RecText5,   *Rectext6,        *Rectangle1,
        *Rectangle2,      *Rectangle4, *Rectangle6,  *Image30,    *Text16,          *Image12,
        *ArcDial1,        *TimeOfDay2, *Rectangle8,  *Image58,    *Text18,          *Rectangle10,
        *Rectangle7,      *Image59,    *Image66,     *Rectangle9, *WebInfo,         *Label56};
    ResizeHooks hooks;
    hooks.WindowSize = [this] { return size(); };
    hooks.ResizeWindow = [this](const QSize& s) {
        ResizeKeepingFrame(s, frameGeometry().topLeft());
    };
    hooks.ResetSkyView = [this] { Image12Click(nullptr); };
    Resize = std::make_unique<ResizePanel>(controls, Scales, AppState, std::move(hooks));
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The window is sized once before its controls exist.
    if (Resize)
        Resize->WindowResized();
}

void TForm1::FormResize() {
    Resize->FormResize();
}
