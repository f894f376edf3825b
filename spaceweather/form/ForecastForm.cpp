// The forecast's window methods: the hourly check, the two ways of downloading,
// the publish step and the slot lookups on the held table.

#include "app/Services.h"
#include "app/form/TForm1.h"
#include "kit/rtl/Clock.h"
#include "kit/rtl/FailureLog.h"
#include "kit/thread/WorkerRegistry.h"
#include "spaceweather/ForecastParser.h"
#include "spaceweather/ForecastSlots.h"
#include "spaceweather/form/ForecastDownload.h"

#include <QPointer>
#include <atomic>

namespace {

// "3-day-forecast.txt" belongs to one download at a time: a download asked for
// while one runs is not started (the running one publishes, and the next
// hourly check or press of the button asks again).
std::atomic<bool> g_downloadRunning{false};

ForecastDownloadInput downloadInput() {
    ForecastDownloadInput in;
    in.dataFolder = DataFolderPath();
    in.serviceRoot = Services().ForecastService;
    in.userAgent = Services().UserAgent;
    for (int i = 0; i < 12; ++i)
        in.monthNames[i] = MonthNames[i];
    return in;
}

void publish(TForm1& f, const ForecastDownloadResult& r) {
    ++ForecastDownloads;
    // A table whose issue time did not parse is not taken: it would be dated
    // 30.12.1899 and overwrite the good stored forecast.
    const bool usable = ForecastResultUsable(r);
    if (usable) {
        ForecastTimes = r.Tidx;
        ForecastKp = r.Kp3dx;
        if (f.GetCurrentKp3Day()) {
            f.TabItem6->setEnabled(true);
            ForecastIssueTime = r.fDatetime;
            f.Make3DayKpPlot();
            f.ForecastChange();
            ForecastStatus =
                QStringLiteral("Forecast data valid #") + QString::number(ForecastDownloads);
        }
    } else {
        ForecastStatus = QStringLiteral("No valid forcast");
    }
    if (f.Text18)
        f.Text18->SetText(ForecastStatus);
    f.update();
    if (usable) {
        ForecastCounter = NextForecastCounter(ForecastCounter);
        ForecastRationale = r.Rationale;
        ForecastValid = true;
        f.WriteForecastFiles();
        f.Image29Click(nullptr);
        f.ShowRationaleTicker();
    } else {
        ForecastValid = false;
    }
}

} // namespace

void TForm1::GetKp3DayButtonClick(QObject*) {
    ForecastValid = false;
    const TDateTime now = kvl::Clock::instance().nowUT();
    switch (DecideForecastCheck(now, ForecastIssueTime)) {
    case ForecastCheck::Skip:
        return;
    case ForecastCheck::Download:
        if (Image24 && Image24->Tag != 0)
            Download3DayNOAA();
        else
            Download3DayAnonymeousNOAA();
        return;
    case ForecastCheck::UpToDate:
        if (Text18)
            Text18->SetText(QStringLiteral("3-day forecast is up to date"));
        TabItem6->setEnabled(true);
        Make3DayKpPlot();
        ForecastValid = true;
        Image29Click(nullptr);
        return;
    }
}

void TForm1::ForceGetKp3DayButtonClick(QObject*) {
    Download3DayAnonymeousNOAA();
}

bool TForm1::ForecastDownloadRunning() const {
    return g_downloadRunning;
}

void TForm1::Download3DayAnonymeousNOAA() {
    if (g_downloadRunning.exchange(true))
        return;
    const ForecastDownloadInput in = downloadInput();
    QPointer<TForm1> self(this);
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
                        publish(*self, r);
                },
                QStringLiteral("publish forecast"));
            if (!handed)
                g_downloadRunning = false;
        },
        QStringLiteral("Download3DayAnonymeousNOAA"));
    if (!started)
        g_downloadRunning = false;
}

void TForm1::Download3DayNOAA() {
    if (g_downloadRunning.exchange(true))
        return;
    const ForecastDownloadInput in = downloadInput();
    ForecastDownloadResult r;
    // The requests run on a worker while this thread waits without running any
    // handler: a local event loop here would run a close or a click in the
    // middle of the tick. The wait is bounded by the client's time-outs.
    kvl::WorkerRegistry::runOnWorkerAndWait([&] { r = RunForecastDownload(in); },
                                            QStringLiteral("RunForecastDownload"));
    g_downloadRunning = false;
    publish(*this, r);
}

int TForm1::Find3DKpIndex(TDateTime t) {
    return ::Find3DKpIndex(ForecastTimes, t);
}

double TForm1::Find3DKp(TDateTime t) {
    return ::Find3DKp(ForecastTimes, ForecastKp, t);
}

int TForm1::Find3DKpIndexNow() {
    const kvl::Clock& clock = kvl::Clock::instance();
    UTCOffsetHours = clock.utcOffsetSeconds() / 3600;
    return Find3DKpIndexNowAt(ForecastTimes, clock.nowUT());
}

bool TForm1::GetCurrentKp3Day() {
    const kvl::Clock& clock = kvl::Clock::instance();
    UTCOffsetHours = clock.utcOffsetSeconds() / 3600;
    const CurrentKp3Day c = EvaluateCurrentKp3Day(ForecastTimes, ForecastKp, clock.nowUT());
    KpForecastMax = c.kpMax;
    KpForecastMin = c.kpMin;
    if (!c.found)
        return false;
    KpForecastNow = c.kpNow;
    KpForecast3h = c.kp3h;
    KpForecast6h = c.kp6h;
    SelectedSlot = c.slot;
    StormCount = c.storms;
    CurrentKp = KpForecastNow;
    return true;
}

void TForm1::ForecastChange() {
    ManualMode = false;
    // Unchecking runs the box's check handler only when the state changes.
    if (DateEdit1)
        DateEdit1->SetChecked(false);
    KpIndexChange(nullptr);
}
