// Creation, first showing, application events and shut-down of the main window.

#include "app/DataFiles.h"
#include "app/Links.h"
#include "app/Services.h"
#include "app/form/TForm1.h"
#include "astro/Planets.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/Clock.h"
#include "kit/thread/WorkerRegistry.h"
#include "stars/Stars.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

using namespace kvl;

void TForm1::FormCreate() {
    ResetSharedState();
    // 1.-3. Portrait only (a desktop window has no orientation to fix); the
    // application-event service is Qt's application state; the screen scale.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState s) {
                    switch (s) {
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
        connect(app, &QCoreApplication::aboutToQuit, this,
                [this] { AppEventHandler(WillTerminate); });
    } else {
        ShowStatus("No Application Event Service.");
    }
    ScreenScale = 1;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        ScreenScale = app->devicePixelRatio();

    // 4. The values of creation (the rest of the shared state is at them already).
    // Qt's own number and date texts (spin boxes, the date box) follow en-US too.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InfoLink = EncyclopediaLink(Services().Encyclopedia, "Aurora");
    kvl::HttpClient::setDefaultUserAgent(Services().UserAgent);
    TLEURL = DefaultTLEQuery("ISS");
    HidePaxton();
    SnapshotDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                  "/Kvelary3D/Snapshots";

    // 5. The time.
    const Clock& clock = Clock::instance();
    UTCOffsetHours = clock.utcOffsetSeconds() / 3600; // truncates toward zero
    UniversalTime = clock.nowUT();

    // 6. The ephemerides once.
    // The bodies and the constellations link to the encyclopedia of the services file.
    SetPlanetLinks(Bodies, EncyclopediaSite(Services().Encyclopedia));
    EncyclopediaBaseURL = EncyclopediaSite(Services().Encyclopedia);
    TimeOfDay1->SetValue(SecondOfTheDay(UniversalTime));
    TimeOfDay2->SetValue(SecondOfTheDay(UniversalTime));
    ComputeTickEphemerides();

    // 7. The data folder.
    Text1->SetText("Read settings ...");
    InstallAndReadSettings();

    // 8. A counter read from the folder is not kept.
    ForecastCounter = -1;
    DateEdit1->SetDate(ForecastIssueTime);
    TimeEdit1->SetTime(ForecastIssueTime);
    ScreenshotCounter = 0;
    InitSkyCoefficients();

    // 9. The tab strip at the top.
    TabControl1->setTabPosition(QTabWidget::North);
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormActivate();
}

void TForm1::FormActivate() {
    if (AppState != asCreated)
        return;
    AppState = asShown;
    LoadTextures();
    ActivateGlobeScene();
    PlaceSolarSystem();
    TabControl1->setTabEnabled(TabControl1->indexOf(TabItem6), false);
    TabControl1->setTabVisible(TabControl1->indexOf(TabItem4), true);
    TourSiteCounter = 0;
    TourTabCounter = 0;
    amenu->SetVisible(true);
    Image7->SetVisible(true);
    Image9->SetVisible(true);
    Image10->SetVisible(true);
    Image13->SetVisible(true);
    MakeCompass();
    MakeCompassHorizon();
    FormResize();
    Timer1->start();
}

bool TForm1::AppEventHandler(int event) {
    switch (event) {
    case FinishedLaunching:
        ShowStatus("Launched");
        break;
    case BecameActive:
        ShowStatus("Application active");
        if (StarsLoaded && TabControl1->currentIndex() == tabSky)
            RunGuarded("MakeSkyView", [this] { MakeSkyView(); });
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

void TForm1::ShowStatus(const QString& text) {
    Text1->SetText(text);
    RecText5->SetText(text);
}

void TForm1::Tick() {
    QCoreApplication::processEvents();
}

void TForm1::Delay(int seconds) {
    // A monotonic clock, so midnight or a clock change cannot stretch the wait.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < qint64(seconds) * 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(250);
    }
}

void TForm1::Initialize() {
    Text1->SetText("Initializes");
    RunGuarded("InitStarkovCoefficients", [this] { InitStarkovCoefficients(); });
    RunGuarded("ComputeMagMatrices", [this] { ComputeMagMatrices(); });
    RunGuarded("InstallDefaultSatellites", [this] { InstallDefaultSatellites(); });
    RefreshCounter = 13;
    ForecastCheckCounter = 3595;
    TickCount = 0;
    ForecastDownloads = 0;
    if (StarSphere != ssConstellations) {
        ShowStarmap(true);
    } else {
        ShowStarmap(false);
        if (!StarsLoaded)
            RunGuarded("LoadStarsAndConstellations", [this] { LoadStarsAndConstellations(); });
    }
    RunGuarded("ovals", [this] { BuildChosenOvals(); });
    StopLocationSensor();
    RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); });
    RunGuarded("MakeOvalSkyImage", [this] { MakeOvalSkyImage(); });
    RunGuarded("MakePerezAllskyImage", [this] { MakePerezAllskyImage(); });
    RunGuarded("ForecastChange", [this] { ForecastChange(); });
    // Said once, where it stays until the next status: data the program will
    // not be able to save.
    if (const QString notice = DataFolderNotice(); !notice.isEmpty())
        ShowStatus(notice);
}

void TForm1::BuildChosenOvals() {
    if (ComboBoxOvals->ItemIndex() == 0)
        MakeStarkovOvals();
    else if (ComboBoxOvals->ItemIndex() == 1)
        MakePrecipitationOvals();
}

void TForm1::EndLongLoad() {
    if (Run.LongLoads > 0)
        --Run.LongLoads;
    if (Run.LongLoads == 0 && Run.ClosePending) {
        Run.ClosePending = false;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (Run.Closing) {
        // A second request while the first shut-down waits: that one decides.
        e->ignore();
        return;
    }
    if (Run.LongLoads > 0) {
        // A load that processes messages is still using the lists; close after it.
        Run.ClosePending = true;
        e->ignore();
        return;
    }
    FormCloseQuery();
    e->accept();
}

bool TForm1::FormCloseQuery() {
    Run.Closing = true;
    Text1->SetText("Save settings");
    SaveButtonClick(nullptr);
    // Nothing may run over the lists once they are freed: the scheduler stops
    // and the loaded flags fall before the lists go.
    Timer1->stop();
    Timer2->stop();
    SatellitesLoaded = false;
    StarsLoaded = false;
    RocketLoaded = false;
    RunGuarded("FreeGroundTrack", [this] { FreeGroundTrack(); });
    RunGuarded("FreeSatellites", [this] { FreeSatellites(); });
    RunGuarded("FreeStars", [this] { FreeStars(); });
    RunGuarded("FreeConstellations", [this] { FreeConstellations(); });
    ::FreeStations();
    RunGuarded("KillRockets", [this] { KillRockets(); });
    Text1->SetText("Shutdown");
    // Late hand-overs of workers are dropped from here on and their requests
    // cancelled; the wait for them is bounded.
    kvl::WorkerRegistry::instance().beginShutdown();
    Delay(1);
    kvl::WorkerRegistry::instance().waitForWorkers(3000);
    return true;
}
