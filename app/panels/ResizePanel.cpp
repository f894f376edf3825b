#include "app/panels/ResizePanel.h"

#include "kit/rtl/NumberFormat.h"
#include "skyviews/SkyTabLayout.h"

#include <QFont>
#include <algorithm>
#include <initializer_list>

namespace {
void scale(kit::Node& n, double s) {
    n.SetScale(s, s);
}

// A vertical text along the left edge, centred on the height it runs along.
// Nodes turn about their middle, so the box is placed where its turned shape
// touches the edge.
void placeVertical(kit::TextNode& t, double scaleY, double height) {
    t.SetFontSize(12 * scaleY);
    t.SetX((t.Height() - t.Width()) / 2);
    t.SetY((height - t.Height()) / 2);
}

// The texts, the oval icon and the status lines start clear of the band along
// the left edge where the vertical texts run and the ticker strip, as wide as
// the band and scaled with the height, passes.
constexpr double DesignLeftMargin = 28;
constexpr double LeftBand = 32;

int px(double v) {
    return int(kvl::RoundHalfEven(v));
}

// A widget over a painted panel, at a point of the panel's own frame.
void placeOn(QWidget& w, const kit::Node& panel, QPointF at, double width, double height) {
    const QPointF p = panel.LocalToAbsolute(at);
    w.setGeometry(px(p.x()), px(p.y()), px(width), px(height));
}

// The bottom panel runs the window's width: the "now" button and the time keep
// their distance to its right end, the slider takes the room between.
void spanBottomPanel(kit::Node& panel, kit::Node& now, kit::Node& time, QWidget& slider,
                     double width, double page, double scale) {
    panel.SetScale(scale, scale);
    const double w = width / scale;
    panel.SetWidth(w);
    panel.SetPosition(0, page - panel.AbsoluteHeight());
    const double right = w - DesignClientWidth;
    now.SetX(354 + right);
    time.SetX(250 + right);
    placeOn(slider, panel, QPointF(136, 48), (210 + right) * scale, 30 * scale);
}

// The SUN plot and the FCST chart lie in the top 525 of a design page of
// 350 x 600; that page grows evenly into the room beside the button column,
// centred, so the pictures keep their shape of 2 : 3.
struct DesignPage {
    QPointF origin;
    double scale;
    QPointF at(double x, double y) const { return origin + QPointF(x, y) * scale; }
};

DesignPage fitDesignPage(double width, double height) {
    const double s = std::min(width / 350, height / 600);
    return {QPointF((width - 350 * s) / 2, (height - 600 * s) / 2), s};
}

void placePagePicture(kit::Node& picture, const DesignPage& page) {
    picture.SetPosition(page.at(0, 0));
    picture.SetSize(350 * page.scale, 525 * page.scale);
}

// The top texts and the oval icon grow downward without running into each other.
void stackBelow(kit::Node& n, const kit::Node& above, double gap) {
    n.SetPosition(above.X(), above.Y() + above.AbsoluteHeight() + gap);
}

// Centres a node on another of the same parent.
void centreOn(kit::Node& n, const kit::Node& on) {
    const QPointF middle = on.LocalToAbsolute(QPointF(on.Width() / 2, on.Height() / 2));
    n.SetPosition(middle - QPointF(n.AbsoluteWidth() / 2, n.AbsoluteHeight() / 2));
}

void scaleWidgetFonts(QWidget& list, double s) {
    QFont f = list.font();
    f.setPixelSize(px(14 * s));
    list.setFont(f);
    for (QWidget* w : list.findChildren<QWidget*>())
        w->setFont(f);
}
} // namespace

ResizePanel::ResizePanel(const ResizeControls& controls, TLayoutScales& scales,
                         const TAppState& appState, ResizeHooks hooks)
    : c(controls), m_scales(scales), m_appState(appState), h(std::move(hooks)) {}

void ResizePanel::WindowResized() {
    if (!m_inResize)
        FormResize();
}

void ResizePanel::FormResize() {
    m_scales = TLayoutScales();
    if (m_appState < asShown)
        return;
    const QSize wanted = MinimumClientSize(h.WindowSize(), TabStripHeight);
    if (wanted != h.WindowSize()) {
        // The window's answer to raising it is this very layout: no second pass.
        const bool outer = m_inResize;
        m_inResize = true;
        h.ResizeWindow(wanted);
        m_inResize = outer;
    }
    // A shown window may take its new size only when the window system
    // answers: the layout follows the size asked for.
    m_scales = ComputeLayoutScales(wanted);
    const TLayoutScales& sc = m_scales;
    const double fit = sc.LayoutScaleFit;
    const double min = sc.LayoutScaleMin;
    const double page = wanted.height() - TabStripHeight;

    c.TabitemSetting1.setUpdatesEnabled(false);
    scaleWidgetFonts(c.ListBox1, fit);
    scale(c.Label22, min);
    QFont lf = c.Label11.font();
    lf.setPixelSize(px(13 * min));
    c.Label11.setFont(lf);
    c.TabitemSetting1.setUpdatesEnabled(true);
    c.TabitemSetting2.setUpdatesEnabled(false);
    scaleWidgetFonts(c.ListBox2, fit);
    scale(c.Label1, min);
    c.Label16.setFont(lf);
    c.TabitemSetting2.setUpdatesEnabled(true);

    const double width = wanted.width(); // the tab control fills the form
    const double left = std::max(DesignLeftMargin, LeftBand * sc.LayoutScaleY + 2 * min);
    // GLOBE
    c.Viewport3D1.setUpdatesEnabled(false);
    scale(c.amenu, fit);
    c.amenu.SetPosition(width - c.amenu.AbsoluteWidth(), 0);
    for (kit::Node* n : {&c.Image10, &c.Text1, &c.Text2, &c.Text3, &c.Text9, &c.Image45})
        scale(*n, min);
    c.Text2.SetX(left);
    stackBelow(c.Text3, c.Text2, 0);
    stackBelow(c.Image10, c.Text3, 8 * min);
    centreOn(c.Text9, c.Image10);
    placeVertical(c.Text10, sc.LayoutScaleY, page);
    spanBottomPanel(c.Rectangle5, c.Image29, c.Text15, c.TimeOfDay1, width, page, min);
    // The ticker's button opens the status line; the line's text follows it.
    const double line = c.Rectangle5.Y() - c.Text1.AbsoluteHeight() - 4;
    c.Image45.SetPosition(left, line + (c.Text1.AbsoluteHeight() - c.Image45.AbsoluteHeight()) / 2);
    c.Text1.SetPosition(left + c.Image45.AbsoluteWidth() + 4 * min, line);
    scale(c.HintText, min);
    c.Rectangle3.SetScale(sc.LayoutScaleY, sc.LayoutScaleY);
    c.Rectangle3.SetHeight(page / sc.LayoutScaleY);
    c.Rectangle3.SetY(0);
    c.Viewport3D1.setUpdatesEnabled(true);

    // SKY
    c.SkyHost.setUpdatesEnabled(false);
    scale(c.Menu2, fit);
    c.Menu2.SetPosition(width - c.Menu2.AbsoluteWidth(), 0);
    for (kit::Node* n : {&c.Image13a, &c.Image62, &c.Image63, &c.Image64, &c.RecText1, &c.RecText2,
                         &c.RecText4, &c.RecText5})
        scale(*n, min);
    c.RecText1.SetX(left);
    stackBelow(c.RecText2, c.RecText1, 0);
    for (kit::Node* n : {&c.Rectangle1, &c.Rectangle4})
        scale(*n, min);
    spanBottomPanel(c.Rectangle6, c.Image30, c.Text16, c.TimeOfDay2, width, page, min);
    c.RecText5.SetPosition(left, c.Rectangle6.Y() - c.RecText5.AbsoluteHeight() - 4);
    scale(c.Image12, min);
    c.Image12.SetPosition(width - 48 * min, c.Rectangle6.Y() - 42 * min);
    c.Rectangle2.SetSize(width, c.Rectangle6.Y());
    placeVertical(c.Rectext6, sc.LayoutScaleY, c.Rectangle2.AbsoluteHeight());
    // The compass beside the view the reset gives this background.
    const QSizeF sky(c.Rectangle2.Width(), c.Rectangle2.Height());
    const QPointF compass =
        c.Rectangle2.LocalToAbsolute(kvl::SkyCompassCentre(kvl::SkyResetBox(sky)));
    for (kit::Node* n : {&c.Image62, &c.Image13a, &c.Image63, &c.Image51, &c.Image64})
        n->SetPosition(compass - QPointF(n->AbsoluteWidth() / 2, n->AbsoluteHeight() / 2));
    placeOn(c.ArcDial1, c.Image62, QPointF(0, 0), c.Image62.AbsoluteWidth(),
            c.Image62.AbsoluteHeight());
    c.SkyHost.setUpdatesEnabled(true);

    // FCST
    scale(c.Rectangle10, fit);
    c.Rectangle10.SetPosition(width - c.Rectangle10.AbsoluteWidth(), 0);
    c.Rectangle8.SetSize(c.Rectangle10.X(), page);
    const DesignPage chart = fitDesignPage(c.Rectangle8.Width(), page);
    placePagePicture(c.Image58, chart);
    c.Text18.SetPosition(chart.at(8, 540));
    c.Text18.SetWidth(340 * chart.scale);

    // SUN: the strip sits in the plot's sky area.
    scale(c.Rectangle9, fit);
    c.Rectangle9.SetPosition(width - c.Rectangle9.AbsoluteWidth(), 0);
    c.Rectangle7.SetSize(width, page);
    placePagePicture(c.Image59, fitDesignPage(c.Rectangle9.X(), page));
    const double pw = c.Image59.Width(), ph = c.Image59.Height();
    c.Image66.SetPosition(c.Image59.X() + 70.0 / 450 * pw, c.Image59.Y() + 70.0 / 675 * ph);
    c.Image66.SetSize(320.0 / 450 * pw, 240.0 / 675 * ph);

    // "?"
    QFont hf = c.WebInfo.font();
    hf.setPixelSize(px(14 * min));
    c.WebInfo.setFont(hf);
    c.Label56.setFont(hf);

    h.ResetSkyView();
}
