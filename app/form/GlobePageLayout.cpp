// The GLOBE page: the painted nodes over the 3D view.

#include "app/form/FormControls.h"
#include "app/form/LayoutParts.h"

#include <QPainter>

using namespace layout;

void FormControls::BuildGlobePage() {
    QVBoxLayout* l = tabPage(TabItem1, "TabItem1");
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
    // The cover figure sits on the icon's middle; the layout keeps it there.
    Text9 = text(r, "Text9", 28, 132.5, 125, 20, 12, kit::TextAlign::Center);
    Text10 = verticalText(r, "Text10");
    // Light blue at 0.4 in the fill alone, so the ticker's text stays white.
    Rectangle3 = box(r, "Rectangle3", 0, 0, 32, 416, 0x66ADD8E6);
    Text11 = text(Rectangle3, "Text11", 0, 0, 32, 416, 12);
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

    // The ticker's button opens the status line; the line's text follows it.
    Image45 = button(r, "Image45", 28, 463, ButtonIcon::Ticker, 32);
    Text1 = text(r, "Text1", 64, 462, 284, 34, 13);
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
