// Routines the shell calls that their subsystems have not built yet. Each does
// nothing but report its name to the test seam. A subsystem that builds one
// deletes its line here and defines it in its own form/ folder.

#include "app/form/TForm1.h"

#define KVL_WAITING(name)                                                                          \
    if (TForm1::WaitingHook)                                                                       \
    TForm1::WaitingHook(name)

// tour, links, help, layout
void TForm1::Screenshot() {
    KVL_WAITING("Screenshot");
}
void TForm1::ScreenshotClean() {
    KVL_WAITING("ScreenshotClean");
}
void TForm1::Image24DblClick(QObject*) {
    KVL_WAITING("Image24DblClick");
}
void TForm1::TourStep() {
    KVL_WAITING("TourStep");
}

// ovals
void TForm1::MakeOvalIcon() {
    KVL_WAITING("MakeOvalIcon");
}
void TForm1::MakeOvalSkyImage() {
    KVL_WAITING("MakeOvalSkyImage");
}

// globe
// called by the globe's pointer handling: the satellites' touch spheres
void TForm1::SetSatelliteHitTest(bool) {
    KVL_WAITING("SetSatelliteHitTest");
}
void TForm1::ComboBoxRocketsChange(QObject*) {
    KVL_WAITING("ComboBoxRocketsChange");
}
void TForm1::KillRockets() {
    KVL_WAITING("KillRockets");
}

// satellites
void TForm1::InstallDefaultSatellites() {
    KVL_WAITING("InstallDefaultSatellites");
}
void TForm1::GetSatelliteData() {
    KVL_WAITING("GetSatelliteData");
}
void TForm1::UpdateSatellites(TDateTime, double, double) {
    KVL_WAITING("UpdateSatellites");
}
void TForm1::MakeGroundTrack(TDateTime) {
    KVL_WAITING("MakeGroundTrack");
}
bool TForm1::GroundTrackExists() {
    return false;
}
TDateTime TForm1::GroundTrackEnd() {
    return 0;
}
void TForm1::FreeGroundTrack() {
    KVL_WAITING("FreeGroundTrack");
}
void TForm1::FreeSatellites() {
    KVL_WAITING("FreeSatellites");
}

// sky and Sun views
void TForm1::Image12Click(QObject*) {
    KVL_WAITING("Image12Click");
}
void TForm1::MakeSkyView() {
    KVL_WAITING("MakeSkyView");
}
void TForm1::MakeCompass() {
    KVL_WAITING("MakeCompass");
}
void TForm1::MakeCompassHorizon() {
    KVL_WAITING("MakeCompassHorizon");
}
