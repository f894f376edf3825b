// Creation, first showing, application events and shut-down of the main
// window: the window wires its panel to the subsystems' steps and forwards to it.

#include "app/form/TForm1.h"
#include "app/panels/LifeCyclePanel.h"
#include "stars/Stars.h"

#include <QCloseEvent>
#include <QCoreApplication>

void TForm1::CreateLifeCyclePanel() {
    const LifeCycleControls controls{*this,     *Timer1,    *Timer2,    *TabControl1, *TabItem6,
                                     *TabItem4, *DateEdit1, *TimeEdit1, *TimeOfDay1,  *TimeOfDay2,
                                     *Text1,    *RecText5,  *amenu,     *Image7,      *Image9,
                                     *Image10,  *Image13};
    const LifeCycleRefs refs{Shared.Shell, Shared.Time,  Shared.Forecast,     Shared.Satellites,
                             Shared.Stars, Shared.Globe, EncyclopediaBaseURL, Run};
    LifeCycleHooks h;
    h.HidePaxton = [this] { HidePaxton(); };
    h.ComputeTickEphemerides = [this] { ComputeTickEphemerides(); };
    h.InstallAndReadSettings = [this] { InstallAndReadSettings(); };
    h.InitSkyCoefficients = [this] { InitSkyCoefficients(); };
    h.LoadTextures = [this] { LoadTextures(); };
    h.ActivateGlobeScene = [this] { ActivateGlobeScene(); };
    h.PlaceSolarSystem = [this] { PlaceSolarSystem(); };
    h.MakeCompass = [this] { MakeCompass(); };
    h.MakeCompassHorizon = [this] { MakeCompassHorizon(); };
    h.FormResize = [this] { FormResize(); };
    h.MakeSkyView = [this] { MakeSkyView(); };
    h.InitStarkovCoefficients = [this] { InitStarkovCoefficients(); };
    h.ComputeMagMatrices = [this] { ComputeMagMatrices(); };
    h.InstallDefaultSatellites = [this] { InstallDefaultSatellites(); };
    h.ShowStarmap = [this](bool starmap) { ShowStarmap(starmap); };
    h.LoadStarsAndConstellations = [this] { LoadStarsAndConstellations(); };
    h.BuildChosenOvals = [this] { BuildChosenOvals(); };
    h.StopLocationSensor = [this] { StopLocationSensor(); };
    h.MakeOvalIcon = [this] { MakeOvalIcon(); };
    h.MakeOvalSkyImage = [this] { MakeOvalSkyImage(); };
    h.MakePerezAllskyImage = [this] { MakePerezAllskyImage(); };
    h.ForecastChange = [this] { ForecastChange(); };
    h.SaveButtonClick = [this] { SaveButtonClick(nullptr); };
    h.FreeGroundTrack = [this] { FreeGroundTrack(); };
    h.FreeSatellites = [this] { FreeSatellites(); };
    h.FreeStars = [this] { FreeStars(); };
    h.FreeConstellations = [this] { FreeConstellations(); };
    h.KillRockets = [this] { KillRockets(); };
    LifeCycle = std::make_unique<LifeCyclePanel>(controls, refs, std::move(h));
}

void TForm1::FormCreate() {
    LifeCycle->FormCreate();
}
void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormActivate();
}
void TForm1::FormActivate() {
    LifeCycle->FormActivate();
}
bool TForm1::AppEventHandler(int event) {
    return LifeCycle->AppEventHandler(event);
}
void TForm1::ShowStatus(const QString& text) {
    LifeCycle->ShowStatus(text);
}
void TForm1::Tick() {
    QCoreApplication::processEvents();
}
void TForm1::Delay(int seconds) {
    LifeCyclePanel::Delay(seconds);
}
void TForm1::Initialize() {
    LifeCycle->Initialize();
}
void TForm1::EndLongLoad() {
    LifeCycle->EndLongLoad();
}
void TForm1::closeEvent(QCloseEvent* e) {
    e->setAccepted(LifeCycle->CloseRequested());
}
bool TForm1::FormCloseQuery() {
    return LifeCycle->FormCloseQuery();
}
