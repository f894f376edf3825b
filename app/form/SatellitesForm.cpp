// The window's methods of the satellites: builds the panel of satellites/form/
// on the scene and the Advanced page's controls, binds their handlers, and
// forwards to it.

#include "app/DataFiles.h"
#include "app/Links.h"
#include "app/Services.h"
#include "app/form/TForm1.h"
#include "satellites/form/SatellitesPanel.h"

using namespace kvl;

void TForm1::CreateSatellitesPanel() {
    SatelliteControls controls{
        *Globe,     *CheckSatellites, *ShowAllSatellites, *ComboBoxSatellites,
        *TLEButton, *EditTLE,         *GotoSat,           *Text1,
        *Label16,   *Label11,         *HintText,          *Text2,
        *RecText1,  *Image2,          *TabControl1};
    SatelliteStateRefs state{Shared.Satellites,
                             PickedKind,
                             FlyAlong,
                             Observer.latitude,
                             Observer.Longitude,
                             ZoomStep,
                             UniversalTime,
                             InfoLink,
                             SettingsMessageTicks,
                             HintTicks,
                             [] { return AppState >= asRunning; }};
    SatelliteHooks hooks;
    hooks.tick = [this] { Tick(); };
    hooks.beginLongLoad = [this] { BeginLongLoad(); };
    hooks.endLongLoad = [this] { EndLongLoad(); };
    hooks.closeAsked = [this] { return Run.ClosePending || Run.Closing; };
    hooks.makeOvalIcon = [this] { RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); }); };
    hooks.repaintGlobe = [this] { RepaintGlobe(); };
    hooks.repaintForm = [this] { update(); };
    hooks.dataFolder = [] { return DataFolderPath(); };
    hooks.providerRoot = [] { return Services().TLEProvider; };
    hooks.userAgent = [] { return Services().UserAgent; };
    hooks.tleQuery = [](const QString& name) { return DefaultTLEQuery(name); };
    hooks.satelliteInfoLink = [](int id) {
        return SatelliteInfoLink(Services().SatelliteInfo, id);
    };
    SatellitePanel = std::make_unique<SatellitesPanel>(controls, state, std::move(hooks));

    CheckSatellites->OnChange = [this](QObject* s) { CheckSatellitesChange(s); };
    ShowAllSatellites->OnChange = [this](QObject* s) { ShowAllSatellitesChange(s); };
    ComboBoxSatellites->OnChange = [this](QObject* s) { ComboBoxSatellitesChange(s); };
    TLEButton->OnClick = [this](QObject* s) { TLEButtonClick(s); };
    GotoSat->OnClick = [this](QObject* s) { GotoSatClick(s); };
    connect(EditTLE, &QLineEdit::returnPressed, this,
            [this] { EditTLEKeyDown(EditTLE, Qt::Key_Return); });
}

void TForm1::InstallDefaultSatellites() {
    SatellitePanel->InstallDefaultSatellites();
}
void TForm1::GetSatelliteData() {
    SatellitePanel->GetSatelliteData();
}
void TForm1::GetSatelliteDataNow(QObject*) {
    SatellitePanel->GetSatelliteDataNow();
}
void TForm1::DownloadSatelliteData() {
    SatellitePanel->DownloadSatelliteData();
}
void TForm1::LoadSatellites(bool updated, const QString& fileName) {
    SatellitePanel->LoadSatellites(updated, fileName);
}
void TForm1::UpdateSatellites(TDateTime ut, double lat, double lon) {
    SatellitePanel->UpdateSatellites(ut, lat, lon, 0);
}
bool TForm1::MakeGroundTrack(TDateTime ut) {
    return SatellitePanel->MakeGroundTrack(ut);
}
bool TForm1::GroundTrackExists() {
    return GroundTrack != nullptr;
}
TDateTime TForm1::GroundTrackEnd() {
    return GroundTrack ? GroundTrack->EndTime : 0;
}
void TForm1::FreeGroundTrack() {
    SatellitePanel->FreeGroundTrack();
}
void TForm1::FreeSatellites() {
    SatellitePanel->FreeSatellites();
}
void TForm1::HideSatellites() {
    SatellitePanel->HideSatellites();
}
void TForm1::ShowSatellites() {
    SatellitePanel->ShowSatellites();
}
void TForm1::SetSatelliteHitTest(bool on) {
    SatellitePanel->SetSatelliteHitTest(on);
}
void TForm1::FillSatelliteCombo() {
    SatellitePanel->FillSatelliteCombo();
}
int TForm1::CountTrackedSatellites() {
    return ::CountTrackedSatellites();
}
void TForm1::TLEButtonClick(QObject* sender) {
    SatellitePanel->TLEButtonClick(sender);
}
void TForm1::EditTLEKeyDown(QObject*, int key) {
    SatellitePanel->EditTLEKeyDown(key);
}
void TForm1::CheckSatellitesChange(QObject*) {
    SatellitePanel->CheckSatellitesChange();
}
void TForm1::ShowAllSatellitesChange(QObject*) {
    SatellitePanel->ShowAllSatellitesChange();
}
void TForm1::ComboBoxSatellitesChange(QObject*) {
    SatellitePanel->ComboBoxSatellitesChange();
}
void TForm1::GotoSatClick(QObject*) {
    SatellitePanel->GotoSatClick();
}
void TForm1::GoToSatellite() {
    SatellitePanel->GoToSatellite();
}
void TForm1::Flywithme(double latitude, double longitude) {
    SatellitePanel->Flywithme(latitude, longitude);
}
void TForm1::SatelliteMouseDown(kit::Object3D* sender, double x, double y) {
    SatellitePanel->SatelliteMouseDown(sender, x, y);
}
