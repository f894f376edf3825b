// The SKY page: the four layers of the sky, the compass, the button column
// and the bottom panel.

#include "app/form/FormControls.h"
#include "app/form/LayoutParts.h"

#include <QDial>
#include <QGraphicsOpacityEffect>

using namespace layout;

void FormControls::BuildSkyPage() {
    SkyHost = paintedPage(TabItem5, "TabItem5", "SkyHost");
    kit::Node* r = SkyHost->Root();

    Rectangle2 = box(r, "Rectangle2", 0, 0, 400, 500, Black);
    // The four layers of the sky share one size, place and turn.
    Image13 = picture(Rectangle2, "Image13", 0, 50, 400, 400);
    Image13->SetOpacity(0.4);
    RecText4 = text(Rectangle2, "RecText4", 8, 420, 200, 20, 12);
    Image14 = picture(Rectangle2, "Image14", 0, 50, 400, 400);
    Image14->SetHitTest(false);
    Image6 = picture(Rectangle2, "Image6", 0, 50, 400, 400);
    Image6->SetCursor(Qt::CrossCursor); // a click picks what lies there
    Image65 = picture(Rectangle2, "Image65", 0, 50, 400, 400);
    Image65->SetHitTest(false);
    // The info boxes move, scale and turn with the picture they describe.
    auto infoBox = [](kit::Node* view, const char* name, const char* textName,
                      kit::TextNode*& label) {
        kit::RectangleNode* b = box(view, name, 0, 0, 160, 64, 0x00000000);
        b->SetVisible(false);
        label = text(b, textName, 0, 0, 160, 64, 14);
        label->SetOpacity(0.9);
        label->SetAlign(kit::TextAlign::Leading, kit::TextAlign::Leading);
        label->SetWordWrap(false);
        label->SetAutoSize(true);
        return b;
    };
    Rectangle1 = infoBox(Image6, "Rectangle1", "Text6", Text6);
    Rectangle4 = infoBox(Image6, "Rectangle4", "Text12", Text12);
    RecText1 = text(r, "RecText1", 28, 4, 300, 34);
    RecText2 = text(r, "RecText2", 28, 38, 300, 34);
    Rectext6 = verticalText(r, "Rectext6");
    Rectext6->SetText("-Sky conditions -");

    const ButtonColumn sc = buttonColumn(r, {"Menu2", "Image22", "Image25", "Image26", "Text8",
                                             "Image52", "Image28", "Image21", "Image20"});
    Menu2 = sc.column;
    Image22 = sc.info;
    Image25 = sc.tourGroup;
    Image26 = sc.tour;
    Text8 = sc.tourText;
    Image52 = sc.stars;
    Image28 = sc.goTo;
    Image21 = sc.zoomIn;
    Image20 = sc.zoomOut;

    // The compass: a 125-unit square of the dial over the ring and the level
    // disc, the turn of the sky read out in the gap between the needles.
    const double cx = 267, cy = 325, cs = 125;
    ArcDial1 = new QDial(SkyHost);
    ArcDial1->setObjectName("ArcDial1");
    ArcDial1->setRange(0, 360); // a whole turn, so a unit of value is a degree
    ArcDial1->setWrapping(true);
    ArcDial1->setGeometry(int(cx), int(cy), int(cs), int(cs));
    // Invisible but live: the dial turns the view under the compass pictures.
    auto* clear = new QGraphicsOpacityEffect(ArcDial1);
    clear->setOpacity(0);
    ArcDial1->setGraphicsEffect(clear);
    Image62 = picture(r, "Image62", cx, cy, cs, cs);
    Image13a = picture(r, "Image13a", cx, cy, cs, cs);
    Image13a->SetOpacity(0.7);
    Text13 = text(Image13a, "Text13", 0, (cs - 32) / 2, cs, 32, 12, kit::TextAlign::Center);
    Image63 = picture(r, "Image63", cx, cy, cs, cs);
    Image51 = picture(r, "Image51", cx, cy, cs, cs);
    Image64 = picture(r, "Image64", cx, cy, cs, cs);
    Image63->SetVisible(false);
    Image51->SetVisible(false);
    Image64->SetVisible(false);

    RecText5 = text(r, "RecText5", 28, 462, 320, 34, 13);
    Image12 = button(r, "Image12", 352, 458, ButtonIcon::Reset);
    const BottomPanel sp = bottomPanel(
        r, SkyHost,
        {"Rectangle6", "Image9", "Image11", "Image44", "Text4", "Image30", "Text16", "TimeOfDay2"});
    Rectangle6 = sp.panel;
    Image9 = sp.gauge;
    Image11 = sp.needle;
    Image44 = sp.warning;
    Text4 = sp.kp;
    Image30 = sp.now;
    Text16 = sp.time;
    TimeOfDay2 = sp.slider;
}
