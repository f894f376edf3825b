// Scaling the layout to the window: lists and button columns by the fitting
// scale, texts and panels by the damped one, columns kept at the right edge.

#include "app/form/TForm1.h"
#include "kit/rtl/NumberFormat.h"

#include <QResizeEvent>
#include <QScreen>
#include <cmath>

namespace {
void scale(kit::Node* n, double s) {
    if (n)
        n->SetScale(s, s);
}

// A vertical text along the left edge, centred on the height it runs along.
// Nodes turn about their middle, so the box is placed where its turned shape
// touches the edge.
void placeVertical(kit::TextNode* t, double scaleY, double height) {
    t->SetFontSize(12 * scaleY);
    t->SetX((t->Height() - t->Width()) / 2);
    t->SetY((height - t->Height()) / 2);
}

int px(double v) {
    return int(kvl::RoundHalfEven(v));
}

// A widget over a painted panel, at a point of the panel's own frame.
void placeOn(QWidget* w, const kit::Node* panel, QPointF at, double width, double height) {
    const QPointF p = panel->LocalToAbsolute(at);
    w->setGeometry(px(p.x()), px(p.y()), px(width), px(height));
}

void scaleWidgetFonts(QWidget* list, double s) {
    QFont f = list->font();
    f.setPixelSize(px(14 * s));
    list->setFont(f);
    for (QWidget* w : list->findChildren<QWidget*>())
        w->setFont(f);
}
} // namespace

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_inResize)
        FormResize();
}

void TForm1::FormResize() {
    Scales = TLayoutScales();
    if (AppState < asShown)
        return;
    const QSize wanted = MinimumClientSize(size(), TabStripHeight);
    if (wanted != size()) {
        // The window's answer to raising it is this very layout: no second pass.
        const bool outer = m_inResize;
        m_inResize = true;
        resize(wanted);
        m_inResize = outer;
    }
    // A shown window may take its new size only when the window system
    // answers: the layout follows the size asked for.
    Scales = ComputeLayoutScales(wanted);
    const double fit = Scales.LayoutScaleFit;
    const double min = Scales.LayoutScaleMin;
    const double page = wanted.height() - TabStripHeight;

    // Settings pages: Qt widgets, their scale goes into fonts and row heights.
    TabitemSetting1->setUpdatesEnabled(false);
    scaleWidgetFonts(ListBox1, fit);
    scale(Label22, min);
    QFont lf = Label11->font();
    lf.setPixelSize(px(13 * min));
    Label11->setFont(lf);
    TabitemSetting1->setUpdatesEnabled(true);
    TabitemSetting2->setUpdatesEnabled(false);
    scaleWidgetFonts(ListBox2, fit);
    scale(Label1, min);
    Label16->setFont(lf);
    TabitemSetting2->setUpdatesEnabled(true);

    const double width = wanted.width(); // the tab control fills the form
    // GLOBE
    Viewport3D1->setUpdatesEnabled(false);
    scale(amenu, fit);
    amenu->SetPosition(width - amenu->AbsoluteWidth(), 0);
    for (kit::Node* n : std::initializer_list<kit::Node*>{Image10, Text1, Text2, Text3})
        scale(n, min);
    Text9->SetPosition(Image10->X(), Image10->Y() + Image10->AbsoluteHeight());
    scale(Text9, min);
    placeVertical(Text10, Scales.LayoutScaleY, page);
    scale(Rectangle5, min);
    Rectangle5->SetPosition(0, page - Rectangle5->AbsoluteHeight());
    Text1->SetPosition(28, Rectangle5->Y() - Text1->AbsoluteHeight() - 4);
    Image45->SetPosition(width - 48 * min, Rectangle5->Y() - 42 * min);
    scale(Image45, min);
    scale(HintText, min);
    Rectangle3->SetScale(Scales.LayoutScaleY, Scales.LayoutScaleY);
    Rectangle3->SetHeight(page / Scales.LayoutScaleY);
    Rectangle3->SetY(0);
    placeOn(TimeOfDay1, Rectangle5, QPointF(136, 48), 210 * min, 30 * min);
    Viewport3D1->setUpdatesEnabled(true);

    // SKY
    SkyHost->setUpdatesEnabled(false);
    scale(Menu2, fit);
    Menu2->SetPosition(width - Menu2->AbsoluteWidth(), 0);
    for (kit::Node* n : std::initializer_list<kit::Node*>{Image13a, Image62, Image63, Image64,
                                                          RecText1, RecText2, RecText4, RecText5})
        scale(n, min);
    placeVertical(Rectext6, Scales.LayoutScaleY, Rectangle2->AbsoluteHeight());
    for (kit::Node* n : std::initializer_list<kit::Node*>{Rectangle6, Rectangle1, Rectangle4})
        scale(n, min);
    Rectangle6->SetPosition(0, page - Rectangle6->AbsoluteHeight());
    RecText5->SetPosition(28, Rectangle6->Y() - RecText5->AbsoluteHeight() - 4);
    scale(Image12, min);
    Image12->SetPosition(width - 48 * min, Rectangle6->Y() - 42 * min);
    Rectangle2->SetSize(width, Rectangle6->Y());
    placeOn(ArcDial1, Image62, QPointF(0, 0), Image62->AbsoluteWidth(), Image62->AbsoluteHeight());
    placeOn(TimeOfDay2, Rectangle6, QPointF(136, 48), 210 * min, 30 * min);
    SkyHost->setUpdatesEnabled(true);

    // FCST
    scale(Rectangle10, fit);
    Rectangle10->SetPosition(width - Rectangle10->AbsoluteWidth(), 0);
    Rectangle8->SetSize(Rectangle10->X(), page);

    // SUN: the strip sits in the plot's sky area.
    Rectangle7->SetSize(width, page);
    const double pw = Image59->Width(), ph = Image59->Height();
    Image66->SetPosition(Image59->X() + 70.0 / 450 * pw, Image59->Y() + 70.0 / 675 * ph);
    Image66->SetSize(320.0 / 450 * pw, 240.0 / 675 * ph);
    scale(Rectangle9, fit);
    Rectangle9->SetPosition(width - Rectangle9->AbsoluteWidth(), 0);

    // "?"
    QFont hf = WebInfo->font();
    hf.setPixelSize(px(14 * min));
    WebInfo->setFont(hf);
    Label56->setFont(hf);

    Image12Click(nullptr);
}
