#pragma once
// Scaling the layout to the window: lists and button columns by the fitting
// scale, texts and panels by the damped one, columns kept at the right edge.
// The bottom panels run the width of the window, the SUN plot and the FCST
// chart fill their page beside the column in their own shape, and the SKY
// compass stays beside the view. The window is never smaller than its minimum
// client size.

#include "app/LayoutScales.h"
#include "app/ShellState.h"
#include "kit/2D/Node.h"
#include "kit/2D/TextNode.h"

#include <QSize>
#include <QWidget>
#include <functional>

struct ResizeControls {
    // Settings pages: Qt widgets, their scale goes into fonts and row heights.
    QWidget& TabitemSetting1;
    QWidget& ListBox1;
    kit::Node& Label22;
    QWidget& Label11;
    QWidget& TabitemSetting2;
    QWidget& ListBox2;
    kit::Node& Label1;
    QWidget& Label16;
    // GLOBE
    QWidget& Viewport3D1;
    kit::Node& amenu;
    kit::Node& Image10;
    kit::Node& Text1;
    kit::Node& Text2;
    kit::Node& Text3;
    kit::Node& Text9;
    kit::TextNode& Text10; // vertical, along the left edge
    kit::Node& Rectangle5;
    kit::Node& Image29; // the bottom panel's "now" button and time, at its right end
    kit::Node& Text15;
    kit::Node& Image45;
    kit::Node& HintText;
    kit::Node& Rectangle3;
    QWidget& TimeOfDay1;
    // SKY
    QWidget& SkyHost;
    kit::Node& Menu2;
    kit::Node& Image13a;
    kit::Node& Image62;
    kit::Node& Image63;
    kit::Node& Image64;
    kit::Node& Image51;
    kit::Node& RecText1;
    kit::Node& RecText2;
    kit::Node& RecText4;
    kit::Node& RecText5;
    kit::TextNode& Rectext6; // vertical, along the left edge
    kit::Node& Rectangle1;
    kit::Node& Rectangle2;
    kit::Node& Rectangle4;
    kit::Node& Rectangle6;
    kit::Node& Image30;
    kit::Node& Text16;
    kit::Node& Image12;
    QWidget& ArcDial1;
    QWidget& TimeOfDay2;
    // FCST
    kit::Node& Rectangle8;
    kit::Node& Image58;
    kit::Node& Text18;
    kit::Node& Rectangle10;
    // SUN
    kit::Node& Rectangle7;
    kit::Node& Image59;
    kit::Node& Image66;
    kit::Node& Rectangle9;
    // "?"
    QWidget& WebInfo;
    QWidget& Label56;
};

struct ResizeHooks {
    std::function<QSize()> WindowSize;
    std::function<void(const QSize&)> ResizeWindow;
    // The SKY view's reset, which fits the view to the new size.
    std::function<void()> ResetSkyView;
};

class ResizePanel {
public:
    // scales: the window's layout scales of the last resize, read by other panels.
    ResizePanel(const ResizeControls& controls, TLayoutScales& scales, const TAppState& appState,
                ResizeHooks hooks);

    // The window's resize event; a resize the layout itself asked for lays out nothing again.
    void WindowResized();
    void FormResize();

private:
    ResizeControls c;
    TLayoutScales& m_scales;
    const TAppState& m_appState;
    ResizeHooks h;
    bool m_inResize = false;
};
