#pragma once
// The pieces every page of the window is built from: painted texts, buttons,
// pictures and boxes placed in the design frame of 400 x 600, the button
// column and the bottom panel that GLOBE and SKY share, and the settings
// pages' frame.

#include "app/form/ButtonIcons.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/NodeHost.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/TrackBar.h"

#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

namespace layout {

constexpr kit::AlphaColor White = 0xFFFFFFFF;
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
                    double size = 14, kit::TextAlign horz = kit::TextAlign::Leading);
// A line of text turned to read upward along the left edge, one line in a box
// long enough for the longest text at any window height (the layout places it).
kit::TextNode* verticalText(kit::Node* parent, const char* name);
// A button (40 pixels unless told), dimmed until the pointer is over it.
kit::ImageNode* button(kit::Node* parent, const char* name, double x, double y, ButtonIcon icon,
                       int side = 40);
kit::ImageNode* picture(kit::Node* parent, const char* name, double x, double y, double w,
                        double h);
kit::RectangleNode* box(kit::Node* parent, const char* name, double x, double y, double w, double h,
                        kit::AlphaColor fill);
kit::NodeHost* host(QWidget* page, const char* name);
// A tab's page, its content filling it edge to edge.
QVBoxLayout* tabPage(QWidget*& page, const char* name);
// A tab's page that is one painted surface.
kit::NodeHost* paintedPage(QWidget*& page, const char* name, const char* hostName);
QLabel* header(const QString& t);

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

struct BottomPanel {
    kit::RectangleNode* panel;
    kit::ImageNode *gauge, *needle, *warning;
    kit::TextNode* kp;
    kit::ImageNode* now;
    kit::TextNode* time;
    kit::TrackBar* slider;
};

ButtonColumn buttonColumn(kit::Node* r, const std::array<const char*, 9>& n);
BottomPanel bottomPanel(kit::Node* r, QWidget* surface, const std::array<const char*, 8>& n);
// A settings page: its title bar of painted buttons over the page's rows.
QVBoxLayout* settingsPage(QWidget*& page, const char* name, kit::NodeHost*& bar,
                          const char* barName);
// The bottom line of a settings page.
kit::Label* statusLine(const char* name);

} // namespace layout
