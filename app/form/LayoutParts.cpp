// The pieces every page of the window is built from.

#include "app/form/LayoutParts.h"

#include <QVBoxLayout>

namespace layout {

kit::TextNode* text(kit::Node* parent, const char* name, double x, double y, double w, double h,
                    double size, kit::TextAlign horz) {
    auto* t = place<kit::TextNode>(parent, name, x, y, w, h);
    t->SetFontSize(size);
    t->SetColor(White);
    t->SetAlign(horz, kit::TextAlign::Center);
    t->SetWordWrap(true);
    t->SetHitTest(false);
    return t;
}

kit::TextNode* verticalText(kit::Node* parent, const char* name) {
    kit::TextNode* t = text(parent, name, 0, 0, 1200, 32, 12, kit::TextAlign::Center);
    t->SetWordWrap(false);
    t->SetRotationAngle(-90);
    return t;
}

kit::ImageNode* button(kit::Node* parent, const char* name, double x, double y, ButtonIcon icon,
                       int side) {
    auto* b = place<kit::ImageNode>(parent, name, x, y, side, side);
    b->SetBitmap(MakeButtonIcon(icon, side));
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

QVBoxLayout* tabPage(QWidget*& page, const char* name) {
    page = new QWidget;
    page->setObjectName(name);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

kit::NodeHost* paintedPage(QWidget*& page, const char* name, const char* hostName) {
    QVBoxLayout* l = tabPage(page, name);
    kit::NodeHost* h = host(page, hostName);
    l->addWidget(h);
    return h;
}

QLabel* header(const QString& t) {
    auto* l = new QLabel(t);
    l->setStyleSheet("color: #9a9a9a; font-weight: bold; padding-top: 8px;");
    return l;
}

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
QVBoxLayout* settingsPage(QWidget*& page, const char* name, kit::NodeHost*& bar,
                          const char* barName) {
    QVBoxLayout* v = tabPage(page, name);
    bar = host(page, barName);
    bar->setFixedHeight(48);
    v->addWidget(bar);
    return v;
}

kit::Label* statusLine(const char* name) {
    auto* l = new kit::Label;
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setMinimumHeight(36);
    return l;
}

} // namespace layout
