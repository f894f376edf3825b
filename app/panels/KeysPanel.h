#pragma once
// Keys of the whole window, and the buttons' feedback to the pointer: a
// button is dimmed until the pointer is over it.

#include "kit/2D/Node.h"

#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <vector>

struct KeysControls {
    QWidget& Window; // keys count only when they reach this window
    QTabWidget& TabControl1;
    QPushButton& Image61; // the video button of the "?" tab, a widget
    // Half-dimmed until pointed at.
    std::vector<kit::Node*> Buttons;
    kit::Node& Image10; // the oval icon, dimmed to 0.7
    kit::Node& Image7;  // the Kp gauges, dimmed to 0.6
    kit::Node& Image9;
    kit::Node& Image12; // the SKY reset button
    kit::Node& Image65; // the sky oval overlay it dims while pointed at
};

struct KeysHooks {
    std::function<void()> CloseWindow;
    std::function<void()> Screenshot;
    std::function<void()> ScreenshotClean;
    std::function<void()> LightAllBodies;
    std::function<void()> NormalLighting;
    std::function<void()> LoadCustomEarthTexture;
};

class KeysPanel {
public:
    // skyOverlayOpacity: what the sky oval overlay returns to after the reset
    // button's hover.
    KeysPanel(const KeysControls& controls, const double& skyOverlayOpacity, KeysHooks hooks);

    // The application's event filter: true when the event is consumed.
    bool FilterEvent(QObject* watched, QEvent* event);
    // True when the key is consumed (the Back key), so the platform does not act on it too.
    bool FormKeyUp(int key, Qt::KeyboardModifiers mods);
    void AnimateWidgetOpacity(QWidget& w, double stop);
    void BindHoverFeedback();

private:
    KeysControls c;
    const double& m_skyOverlayOpacity;
    KeysHooks h;
};
