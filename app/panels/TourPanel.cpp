#include "app/panels/TourPanel.h"

#include "kit/2D/ImageFiles.h"
#include "kit/rtl/FailureLog.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTabBar>
#include <cmath>
#include <stdexcept>

namespace {
const QString FailedText = QStringLiteral("Failed to Snapshot");

// Runs its action when the scope ends, however it ends.
class Finally {
public:
    explicit Finally(const std::function<void()>& f) : m_f(f) {}
    ~Finally() {
        if (!m_f)
            return;
        try {
            m_f();
        } catch (...) {
            kit::ReportFailure("Snapshot", kit::CurrentExceptionText());
        }
    }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    const std::function<void()>& m_f;
};

} // namespace

void ControlList::SetVisible(bool visible) const {
    for (kit::Node* n : nodes)
        n->SetVisible(visible);
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

TourPanel::TourPanel(const TourControls& controls, const TourRefs& refs, TourHooks hooks)
    : c(controls), s(refs), h(std::move(hooks)) {}

void TourPanel::Image24DblClick() {
    s.TourRunning = !s.TourRunning;
    if (!s.TourRunning) {
        c.Text7.SetText(".");
        return;
    }
    c.Text7.SetText("...");
    s.Tour = TourState();
    s.UserInteracting = false;
}

void TourPanel::Image24Click() {
    s.UserInteracting = false;
}

void TourPanel::Image26Click() {
    s.UserInteracting = false;
}

void TourPanel::TourStep() {
    TourSnapshot();
    const TourMove m = NextTourMove(s.Tour, c.ComboBoxSite.Count(), c.TabControl1.currentIndex());
    if (m.changeTab) {
        c.TabControl1.setCurrentIndex(m.tab);
        if (m.startTransfer && QFileInfo(s.SnapshotDir).isDir() &&
            c.TabControl1.currentIndex() == tabFcst)
            StartTransferScript(s.SnapshotDir);
    }
    // The box's own handler flies the globe to a newly chosen site.
    c.ComboBoxSite.SetItemIndex(m.site);
    if (h.SiteChosenByTour)
        h.SiteChosenByTour();
    if (m.calcSunDay && h.CalcSunMoonDay)
        h.CalcSunMoonDay();
}

void TourPanel::TourSnapshot() {
    const int tab = c.TabControl1.currentIndex();
    // The chart of a forecast that is no longer current is not published.
    if (tab == tabFcst && !c.TabItem6.isEnabled())
        return;
    capture(
        TourPictureName(tab, s.SiteName), [this] { HideButtons(); }, [this] { ShowButtons(); });
}

void TourPanel::Screenshot() {
    if (capture(ScreenshotName(s.ScreenshotCounter), nullptr, nullptr))
        ++s.ScreenshotCounter;
}

void TourPanel::ScreenshotClean() {
    if (capture(
            ScreenshotName(s.ScreenshotCounter), [this] { HideOverlay(); },
            [this] { ShowOverlay(); }))
        ++s.ScreenshotCounter;
}

void TourPanel::HideButtons() {
    c.Buttons.SetVisible(false);
}

void TourPanel::ShowButtons() {
    c.Buttons.SetVisible(true);
}

void TourPanel::HideOverlay() {
    c.Overlay.SetVisible(false);
    if (s.ManualMode)
        c.WarningIcons.SetVisible(false);
}

void TourPanel::ShowOverlay() {
    c.Overlay.SetVisible(true);
    if (s.ManualMode)
        c.WarningIcons.SetVisible(true);
    c.ArcDial1.setVisible(true);
}

bool TourPanel::capture(const QString& name, const std::function<void()>& hide,
                        const std::function<void()>& show) {
    bool saved = false;
    try {
        if (!QDir().mkpath(s.SnapshotDir))
            throw std::runtime_error("the Snapshots folder cannot be made");
        // The settings and help tabs have no picture of their own.
        if (name.isEmpty())
            throw std::runtime_error("the shown tab has no picture");
        QImage picture;
        {
            // What was hidden for the picture comes back whatever happens to it.
            const Finally showAgain(show);
            if (hide)
                hide();
            picture = PaintClientArea();
        }
        if (picture.isNull())
            throw std::runtime_error("the window could not be painted");
        const QString path = QDir(s.SnapshotDir).filePath(name);
        if (!kit::SaveImageFile(picture, path))
            throw std::runtime_error(("cannot write " + path).toStdString());
        kit::ReportSuccess("Snapshot");
        saved = true;
    } catch (...) {
        kit::ReportFailure("Snapshot", kit::CurrentExceptionText());
        c.Text1.SetText(FailedText);
    }
    repaintShownPage();
    return saved;
}

void TourPanel::repaintShownPage() {
    const auto& repaint = c.TabControl1.currentIndex() == tabGlobe ? h.RepaintGlobe : h.RepaintSky;
    if (repaint)
        repaint();
}

QImage TourPanel::PaintClientArea() const {
    QWidget& w = c.Window;
    const qreal dpr = w.devicePixelRatioF();
    QImage full(int(std::lround(w.width() * dpr)), int(std::lround(w.height() * dpr)),
                QImage::Format_ARGB32_Premultiplied);
    if (full.isNull())
        return QImage();
    full.setDevicePixelRatio(dpr);
    full.fill(Qt::transparent);
    {
        // The 3D view paints its last pass and the controls over it as any
        // widget paints, so the window's own painting holds the whole view.
        QPainter p(&full);
        w.render(&p);
    }
    const QTabBar* strip = c.TabControl1.tabBar();
    const int top = int(std::lround(strip->mapTo(&w, QPoint(0, strip->height())).y() * dpr));
    if (top >= full.height())
        return QImage();
    return full.copy(0, top, full.width(), full.height() - top);
}
