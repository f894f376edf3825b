// Keys of the whole window and the hover feedback: the window's forwards to
// their panel.

#include "app/form/TForm1.h"
#include "app/panels/KeysPanel.h"

#include <QApplication>

void TForm1::CreateKeysPanel() {
    KeysControls controls{*this,
                          *TabControl1,
                          *Image61,
                          {Image1,  Image2,  Image3,  Image4,      Image20, Image21,
                           Image22, Image24, Image26, Image27,     Image28, Image29,
                           Image30, Image32, Image34, Image37,     Image38, Image45,
                           Image52, Image67, Image68, GetKpButton, GotoSat, TLEButton},
                          *Image10,
                          *Image7,
                          *Image9,
                          *Image12,
                          *Image65};
    KeysHooks hooks;
    hooks.CloseWindow = [this] { close(); };
    hooks.Screenshot = [this] { Screenshot(); };
    hooks.ScreenshotClean = [this] { ScreenshotClean(); };
    hooks.LightAllBodies = [this] { LightAllBodies(); };
    hooks.NormalLighting = [this] { NormalLighting(); };
    hooks.LoadCustomEarthTexture = [this] { LoadCustomEarthTexture(); };
    Keys = std::make_unique<KeysPanel>(controls, SkyOverlayOpacity, std::move(hooks));
    BindHoverFeedback();
    // Keys reach the form whatever child has the focus.
    qApp->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The filter stays installed while the window's members are destroyed.
    return (Keys && Keys->FilterEvent(watched, event)) || QWidget::eventFilter(watched, event);
}
bool TForm1::FormKeyUp(int key, Qt::KeyboardModifiers mods) {
    return Keys->FormKeyUp(key, mods);
}
void TForm1::AnimateWidgetOpacity(QWidget* w, double stop) {
    Keys->AnimateWidgetOpacity(*w, stop);
}
void TForm1::BindHoverFeedback() {
    Keys->BindHoverFeedback();
}
