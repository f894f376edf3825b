#include "spaceweather/form/ForecastPanel.h"

#include "kit/rtl/Clock.h"
#include "kit/rtl/FailureLog.h"
#include "kit/thread/WorkerRegistry.h"
#include "spaceweather/ForecastParser.h"
#include "spaceweather/ForecastSlots.h"

#include <QPointer>
#include <QTabWidget>
#include <atomic>

namespace {
// "3-day-forecast.txt" belongs to one download at a time: a download asked for
// while one runs is not started (the running one publishes, and the next
// hourly check or press of the button asks again).
std::atomic<bool> g_downloadRunning{false};

// The tab itself, not only its page: the page of a grey tab cannot be opened.
void enableTab(QWidget* page) {
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabs->setTabEnabled(tabs->indexOf(page), true);
            return;
        }
    page->setEnabled(true);
}
} // namespace

ForecastPanel::ForecastPanel(const ForecastControls& controls, ForecastState& forecast,
                             TimeState& time, const bool& tourRunning, ForecastHooks hooks)
    : m_c(controls), m_forecast(forecast), m_time(time), m_tourRunning(tourRunning),
      m_hooks(std::move(hooks)) {}

void ForecastPanel::publish(const ForecastDownloadResult& r) {
    ForecastState& f = m_forecast;
    ++f.ForecastDownloads;
    // A table whose issue time did not parse is not taken: it would be dated
    // 30.12.1899 and overwrite the good stored forecast.
    const bool usable = ForecastResultUsable(r);
    if (usable) {
        f.ForecastTimes = r.Tidx;
        f.ForecastKp = r.Kp3dx;
        if (GetCurrentKp3Day()) {
            enableTab(m_c.TabItem6);
            f.ForecastIssueTime = r.fDatetime;
            m_hooks.make3DayKpPlot();
            ForecastChange();
            f.ForecastStatus =
                QStringLiteral("Forecast data valid #") + QString::number(f.ForecastDownloads);
        }
    } else {
        f.ForecastStatus = QStringLiteral("No valid forcast");
    }
    if (m_c.Text18)
        m_c.Text18->SetText(f.ForecastStatus);
    m_hooks.repaintWindow();
    if (usable) {
        f.ForecastCounter = NextForecastCounter(f.ForecastCounter);
        f.ForecastRationale = r.Rationale;
        f.ForecastValid = true;
        m_hooks.writeForecastFiles();
        m_hooks.backToRealTime();
        m_hooks.showRationaleTicker();
    } else {
        f.ForecastValid = false;
    }
}

void ForecastPanel::GetKp3DayButtonClick() {
    m_forecast.ForecastValid = false;
    const kvl::TDateTime now = kvl::Clock::instance().nowUT();
    switch (DecideForecastCheck(now, m_forecast.ForecastIssueTime)) {
    case ForecastCheck::Skip:
        return;
    case ForecastCheck::Download:
        if (m_tourRunning)
            Download3DayNOAA();
        else
            Download3DayAnonymeousNOAA();
        return;
    case ForecastCheck::UpToDate:
        if (m_c.Text18)
            m_c.Text18->SetText(QStringLiteral("3-day forecast is up to date"));
        enableTab(m_c.TabItem6);
        m_hooks.make3DayKpPlot();
        m_forecast.ForecastValid = true;
        m_hooks.backToRealTime();
        return;
    }
}

bool ForecastPanel::ForecastDownloadRunning() const {
    return g_downloadRunning;
}

void ForecastPanel::Download3DayAnonymeousNOAA() {
    if (g_downloadRunning.exchange(true))
        return;
    const ForecastDownloadInput in = m_hooks.downloadInput();
    QPointer<ForecastPanel> self(this);
    const bool started = kvl::WorkerRegistry::instance().start(
        [in, self] {
            // A download that fails in any way still publishes (as no forecast) and
            // lowers the flag; otherwise no later download could start in this run.
            ForecastDownloadResult r;
            try {
                r = RunForecastDownload(in);
                kit::ReportSuccess("RunForecastDownload");
            } catch (...) {
                kit::ReportFailure("RunForecastDownload", kit::CurrentExceptionText());
                r = ForecastDownloadResult();
            }
            // The flag falls on the main thread with the publish, so a download
            // started right after it is not marked finished by this thread's end.
            const bool handed = kvl::WorkerRegistry::instance().handOver(
                [&r, self] {
                    g_downloadRunning = false;
                    if (self)
                        self->publish(r);
                },
                QStringLiteral("publish forecast"));
            if (!handed)
                g_downloadRunning = false;
        },
        QStringLiteral("Download3DayAnonymeousNOAA"));
    if (!started)
        g_downloadRunning = false;
}

void ForecastPanel::Download3DayNOAA() {
    if (g_downloadRunning.exchange(true))
        return;
    const ForecastDownloadInput in = m_hooks.downloadInput();
    ForecastDownloadResult r;
    // The requests run on a worker while this thread waits without running any
    // handler: a local event loop here would run a close or a click in the
    // middle of the tick. The wait is bounded by the client's time-outs.
    kvl::WorkerRegistry::runOnWorkerAndWait([&] { r = RunForecastDownload(in); },
                                            QStringLiteral("RunForecastDownload"));
    g_downloadRunning = false;
    publish(r);
}

int ForecastPanel::Find3DKpIndex(kvl::TDateTime t) const {
    return ::Find3DKpIndex(m_forecast.ForecastTimes, t);
}

double ForecastPanel::Find3DKp(kvl::TDateTime t) const {
    return ::Find3DKp(m_forecast.ForecastTimes, m_forecast.ForecastKp, t);
}

int ForecastPanel::Find3DKpIndexNow() {
    const kvl::Clock& clock = kvl::Clock::instance();
    m_time.UTCOffsetHours = clock.utcOffsetSeconds() / 3600;
    return Find3DKpIndexNowAt(m_forecast.ForecastTimes, clock.nowUT());
}

bool ForecastPanel::GetCurrentKp3Day() {
    const kvl::Clock& clock = kvl::Clock::instance();
    m_time.UTCOffsetHours = clock.utcOffsetSeconds() / 3600;
    ForecastState& f = m_forecast;
    const CurrentKp3Day c = EvaluateCurrentKp3Day(f.ForecastTimes, f.ForecastKp, clock.nowUT());
    f.KpForecastMax = c.kpMax;
    f.KpForecastMin = c.kpMin;
    if (!c.found)
        return false;
    f.KpForecastNow = c.kpNow;
    f.KpForecast3h = c.kp3h;
    f.KpForecast6h = c.kp6h;
    f.SelectedSlot = c.slot;
    f.StormCount = c.storms;
    f.CurrentKp = f.KpForecastNow;
    return true;
}

void ForecastPanel::ForecastChange() {
    m_time.ManualMode = false;
    // Unchecking runs the box's check handler only when the state changes.
    if (m_c.DateEdit1)
        m_c.DateEdit1->SetChecked(false);
    m_hooks.kpIndexChange();
}
