#include "app/panels/LifeCyclePanel.h"

#include "app/DataFiles.h"
#include "app/Links.h"
#include "app/Services.h"
#include "app/SharedState.h"
#include "app/panels/SchedulerPanel.h"
#include "astro/Planets.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/Clock.h"
#include "kit/thread/WorkerRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

using namespace kvl;

LifeCyclePanel::LifeCyclePanel(const LifeCycleControls& controls, const LifeCycleRefs& refs,
                               LifeCycleHooks hooks)
    : c(controls), s(refs), h(std::move(hooks)) {}

void LifeCyclePanel::FormCreate() {
    ResetSharedState();
    ShellState& shell = s.Shell;
    TimeState& t = s.Time;
    // 1.-3. Portrait only (a desktop window has no orientation to fix); the
    // application-event service is Qt's application state; the screen scale.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, &c.Window,
                         [this](Qt::ApplicationState state) {
                             switch (state) {
                             case Qt::ApplicationActive:
                                 AppEventHandler(BecameActive);
                                 break;
                             case Qt::ApplicationInactive:
                                 AppEventHandler(WillBecomeInactive);
                                 break;
                             case Qt::ApplicationHidden:
                             case Qt::ApplicationSuspended:
                                 AppEventHandler(EnteredBackground);
                                 break;
                             }
                         });
        QObject::connect(app, &QCoreApplication::aboutToQuit, &c.Window,
                         [this] { AppEventHandler(WillTerminate); });
    } else {
        ShowStatus("No Application Event Service.");
    }
    shell.ScreenScale = 1;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        shell.ScreenScale = app->devicePixelRatio();

    // 4. The values of creation (the rest of the shared state is at them already).
    // Qt's own number and date texts (spin boxes, the date box) follow en-US too.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    shell.InfoLink = EncyclopediaLink(Services().Encyclopedia, "Aurora");
    kvl::HttpClient::setDefaultUserAgent(Services().UserAgent);
    s.Satellites.TLEURL = DefaultTLEQuery("ISS");
    h.HidePaxton();
    shell.SnapshotDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                        "/Kvelary3D/Snapshots";

    // 5. The time.
    const Clock& clock = Clock::instance();
    t.UTCOffsetHours = clock.utcOffsetSeconds() / 3600; // truncates toward zero
    t.UniversalTime = clock.nowUT();

    // 6. The ephemerides once.
    // The bodies and the constellations link to the encyclopedia of the services file.
    SetPlanetLinks(Bodies, EncyclopediaSite(Services().Encyclopedia));
    s.EncyclopediaBaseURL = EncyclopediaSite(Services().Encyclopedia);
    c.TimeOfDay1.SetValue(SecondOfTheDay(t.UniversalTime));
    c.TimeOfDay2.SetValue(SecondOfTheDay(t.UniversalTime));
    h.ComputeTickEphemerides();

    // 7. The data folder.
    c.Text1.SetText("Read settings ...");
    h.InstallAndReadSettings();

    // 8. A counter read from the folder is not kept.
    s.Forecast.ForecastCounter = -1;
    c.DateEdit1.SetDate(s.Forecast.ForecastIssueTime);
    c.TimeEdit1.SetTime(s.Forecast.ForecastIssueTime);
    shell.ScreenshotCounter = 0;
    h.InitSkyCoefficients();

    // 9. The tab strip at the top.
    c.TabControl1.setTabPosition(QTabWidget::North);
}

void LifeCyclePanel::FormActivate() {
    ShellState& shell = s.Shell;
    if (shell.AppState != asCreated)
        return;
    shell.AppState = asShown;
    h.LoadTextures();
    h.ActivateGlobeScene();
    h.PlaceSolarSystem();
    c.TabControl1.setTabEnabled(c.TabControl1.indexOf(&c.TabItem6), false);
    c.TabControl1.setTabVisible(c.TabControl1.indexOf(&c.TabItem4), true);
    shell.Tour.SiteCounter = 0;
    shell.Tour.TabCounter = 0;
    c.amenu.SetVisible(true);
    c.Image7.SetVisible(true);
    c.Image9.SetVisible(true);
    c.Image10.SetVisible(true);
    c.Image13.SetVisible(true);
    h.MakeCompass();
    h.MakeCompassHorizon();
    h.FormResize();
    c.Timer1.start();
}

bool LifeCyclePanel::AppEventHandler(int event) {
    switch (event) {
    case FinishedLaunching:
        ShowStatus("Launched");
        break;
    case BecameActive:
        ShowStatus("Application active");
        if (s.Stars.StarsLoaded && c.TabControl1.currentIndex() == tabSky)
            SchedulerPanel::RunGuarded("MakeSkyView", h.MakeSkyView);
        break;
    case WillBecomeInactive:
        ShowStatus("Lost focus");
        break;
    case EnteredBackground:
        ShowStatus("Application in background");
        break;
    case WillBecomeForeground:
        ShowStatus("Restoring application");
        break;
    case WillTerminate:
        ShowStatus("Quit the application");
        break;
    case LowMemory:
        ShowStatus("Device running out of memory");
        break;
    default:
        break;
    }
    return true;
}

void LifeCyclePanel::ShowStatus(const QString& text) {
    c.Text1.SetText(text);
    c.RecText5.SetText(text);
}

void LifeCyclePanel::Delay(int seconds) {
    // A monotonic clock, so midnight or a clock change cannot stretch the wait.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < qint64(seconds) * 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(250);
    }
}

void LifeCyclePanel::Initialize() {
    const auto guarded = SchedulerPanel::RunGuarded;
    ShellState& shell = s.Shell;
    c.Text1.SetText("Initializes");
    guarded("InitStarkovCoefficients", h.InitStarkovCoefficients);
    guarded("ComputeMagMatrices", h.ComputeMagMatrices);
    guarded("InstallDefaultSatellites", h.InstallDefaultSatellites);
    shell.RefreshCounter = 13;
    shell.ForecastCheckCounter = 3595;
    shell.TickCount = 0;
    s.Forecast.ForecastDownloads = 0;
    if (s.Globe.StarSphere != ssConstellations) {
        h.ShowStarmap(true);
    } else {
        h.ShowStarmap(false);
        if (!s.Stars.StarsLoaded)
            guarded("LoadStarsAndConstellations", h.LoadStarsAndConstellations);
    }
    guarded("ovals", h.BuildChosenOvals);
    h.StopLocationSensor();
    guarded("MakeOvalIcon", h.MakeOvalIcon);
    guarded("MakeOvalSkyImage", h.MakeOvalSkyImage);
    guarded("MakePerezAllskyImage", h.MakePerezAllskyImage);
    guarded("ForecastChange", h.ForecastChange);
    // Said once, where it stays until the next status: data the program will
    // not be able to save.
    if (const QString notice = DataFolderNotice(); !notice.isEmpty())
        ShowStatus(notice);
}

void LifeCyclePanel::EndLongLoad() {
    ShellRunState& run = s.Run;
    if (run.LongLoads > 0)
        --run.LongLoads;
    if (run.LongLoads == 0 && run.ClosePending) {
        run.ClosePending = false;
        QTimer::singleShot(0, &c.Window, [w = &c.Window] { w->close(); });
    }
}

bool LifeCyclePanel::CloseRequested() {
    ShellRunState& run = s.Run;
    // A second request while the first shut-down waits: that one decides.
    if (run.Closing)
        return false;
    if (run.LongLoads > 0) {
        // A load that processes messages is still using the lists; close after it.
        run.ClosePending = true;
        return false;
    }
    FormCloseQuery();
    return true;
}

bool LifeCyclePanel::FormCloseQuery() {
    const auto guarded = SchedulerPanel::RunGuarded;
    s.Run.Closing = true;
    c.Text1.SetText("Save settings");
    h.SaveButtonClick();
    // Nothing may run over the lists once they are freed: the scheduler stops
    // and the loaded flags fall before the lists go.
    c.Timer1.stop();
    c.Timer2.stop();
    s.Satellites.SatellitesLoaded = false;
    s.Stars.StarsLoaded = false;
    s.Globe.RocketLoaded = false;
    guarded("FreeGroundTrack", h.FreeGroundTrack);
    guarded("FreeSatellites", h.FreeSatellites);
    guarded("FreeStars", h.FreeStars);
    guarded("FreeConstellations", h.FreeConstellations);
    ::FreeStations();
    guarded("KillRockets", h.KillRockets);
    c.Text1.SetText("Shutdown");
    // Late hand-overs of workers are dropped from here on and their requests
    // cancelled; the wait for them is bounded.
    kvl::WorkerRegistry::instance().beginShutdown();
    Delay(1);
    kvl::WorkerRegistry::instance().waitForWorkers(3000);
    return true;
}
