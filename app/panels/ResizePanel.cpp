#include "app/panels/ResizePanel.h"

#include "kit/rtl/NumberFormat.h"

#include <QFont>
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

int px(double v) {
    return int(kvl::RoundHalfEven(v));
}

// A widget over a painted panel, at a point of the panel's own frame.
void placeOn(QWidget& w, const kit::Node& panel, QPointF at, double width, double height) {
    const QPointF p = panel.LocalToAbsolute(at);
    w.setGeometry(px(p.x()), px(p.y()), px(width), px(height));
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
    // GLOBE
    c.Viewport3D1.setUpdatesEnabled(false);
    scale(c.amenu, fit);
    c.amenu.SetPosition(width - c.amenu.AbsoluteWidth(), 0);
    for (kit::Node* n : {&c.Image10, &c.Text1, &c.Text2, &c.Text3})
        scale(*n, min);
    c.Text9.SetPosition(c.Image10.X(), c.Image10.Y() + c.Image10.AbsoluteHeight());
    scale(c.Text9, min);
    placeVertical(c.Text10, sc.LayoutScaleY, page);
    scale(c.Rectangle5, min);
    c.Rectangle5.SetPosition(0, page - c.Rectangle5.AbsoluteHeight());
    c.Text1.SetPosition(28, c.Rectangle5.Y() - c.Text1.AbsoluteHeight() - 4);
    c.Image45.SetPosition(width - 48 * min, c.Rectangle5.Y() - 42 * min);
    scale(c.Image45, min);
    scale(c.HintText, min);
    c.Rectangle3.SetScale(sc.LayoutScaleY, sc.LayoutScaleY);
    c.Rectangle3.SetHeight(page / sc.LayoutScaleY);
    c.Rectangle3.SetY(0);
    placeOn(c.TimeOfDay1, c.Rectangle5, QPointF(136, 48), 210 * min, 30 * min);
    c.Viewport3D1.setUpdatesEnabled(true);

    // SKY
    c.SkyHost.setUpdatesEnabled(false);
    scale(c.Menu2, fit);
    c.Menu2.SetPosition(width - c.Menu2.AbsoluteWidth(), 0);
    for (kit::Node* n : {&c.Image13a, &c.Image62, &c.Image63, &c.Image64, &c.RecText1, &c.RecText2,
                         &c.RecText4, &c.RecText5})
        scale(*n, min);
    placeVertical(c.Rectext6, sc.LayoutScaleY, c.Rectangle2.AbsoluteHeight());
    for (kit::Node* n : {&c.Rectangle6, &c.Rectangle1, &c.Rectangle4})
        scale(*n, min);
    c.Rectangle6.SetPosition(0, page - c.Rectangle6.AbsoluteHeight());
    c.RecText5.SetPosition(28, c.Rectangle6.Y() - c.RecText5.AbsoluteHeight() - 4);
    scale(c.Image12, min);
    c.Image12.SetPosition(width - 48 * min, c.Rectangle6.Y() - 42 * min);
    c.Rectangle2.SetSize(width, c.Rectangle6.Y());
    placeOn(c.ArcDial1, c.Image62, QPointF(0, 0), c.Image62.AbsoluteWidth(),
            c.Image62.AbsoluteHeight());
    placeOn(c.TimeOfDay2, c.Rectangle6, QPointF(136, 48), 210 * min, 30 * min);
    c.SkyHost.setUpdatesEnabled(true);

    // FCST
    scale(c.Rectangle10, fit);
    c.Rectangle10.SetPosition(width - c.Rectangle10.AbsoluteWidth(), 0);
    c.Rectangle8.SetSize(c.Rectangle10.X(), page);

    // SUN: the strip sits in the plot's sky area.
    c.Rectangle7.SetSize(width, page);
    const double pw = c.Image59.Width(), ph = c.Image59.Height();
    c.Image66.SetPosition(c.Image59.X() + 70.0 / 450 * pw, c.Image59.Y() + 70.0 / 675 * ph);
    c.Image66.SetSize(320.0 / 450 * pw, 240.0 / 675 * ph);
    scale(c.Rectangle9, fit);
    c.Rectangle9.SetPosition(width - c.Rectangle9.AbsoluteWidth(), 0);

    // "?"
    QFont hf = c.WebInfo.font();
    hf.setPixelSize(px(14 * min));
    c.WebInfo.setFont(hf);
    c.Label56.setFont(hf);

    h.ResetSkyView();
}
