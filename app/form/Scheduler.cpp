// The one-second scheduler and the per-tab dispatch: the window wires its
// panel to the subsystems' steps and forwards to it.

#include "app/form/TForm1.h"
#include "app/panels/SchedulerPanel.h"

void TForm1::CreateSchedulerPanel() {
    const SchedulerControls controls{
        *Timer1,          *Timer2,     *TabControl1, *TabControl2, *TabItem6, *WebInfo,
        *DateEdit1,       *TimeOfDay1, *TimeOfDay2,  *Image43,     *Image44,  *ShowTerminator,
        *CheckSatellites, *ShowPaxton, *Text1,       *Text3,       *RecText2, *Text15,
        *Text16,          *Text5,      *Text4,       *HintText,    *Label11,  *Label16,
        *Image2,          *Image22,    *Image67,     *Image68};
    const SchedulerRefs refs{
        Shared.Shell, Shared.Time, Shared.Forecast, Shared.Globe, Shared.Satellites,
        Shared.Stars, Observer,    LIDAR,           Run};
    SchedulerHooks h;
    h.Initialize = [this] { Initialize(); };
    h.GotoButtonClick = [this] { GotoButtonClick(nullptr); };
    h.ComboBoxRocketsChange = [this] { ComboBoxRocketsChange(nullptr); };
    h.Find3DKpIndex = [this](TDateTime t) { return Find3DKpIndex(t); };
    h.KpIndexChange = [this] { KpIndexChange(nullptr); };
    h.ComputeTickEphemerides = [this] { ComputeTickEphemerides(); };
    h.PlaceSolarSystem = [this] { PlaceSolarSystem(); };
    h.StarInfo = [this](int hd, double& x, double& y, double& z, QString& label) {
        StarInfo(hd, x, y, z, label);
    };
    h.BodyInfo = [this](int body) { BodyInfo(body); };
    h.GetKp3DayButtonClick = [this] { GetKp3DayButtonClick(nullptr); };
    h.GetCurrentKp3Day = [this] { return GetCurrentKp3Day(); };
    h.ForecastChange = [this] { ForecastChange(); };
    h.WriteKpFile = [this] { WriteKpFile(); };
    h.BuildChosenOvals = [this] { BuildChosenOvals(); };
    h.ShootPaxton = [this] { ShootPaxton(); };
    h.HidePaxton = [this] { HidePaxton(); };
    h.MakeOvalIcon = [this] { MakeOvalIcon(); };
    h.MakeOvalSkyImage = [this] { MakeOvalSkyImage(); };
    h.MakePerezAllskyImage = [this] { MakePerezAllskyImage(); };
    h.GetSatelliteData = [this] { GetSatelliteData(); };
    h.UpdateSatellites = [this](TDateTime ut, double lat, double lon) {
        UpdateSatellites(ut, lat, lon);
    };
    h.GroundTrackExists = [this] { return GroundTrackExists(); };
    h.GroundTrackEnd = [this] { return GroundTrackEnd(); };
    h.MakeGroundTrack = [this](TDateTime ut) { MakeGroundTrack(ut); };
    h.RepaintGlobe = [this] { RepaintGlobe(); };
    h.MakeSkyView = [this] { MakeSkyView(); };
    h.LoadStarsAndConstellations = [this] { LoadStarsAndConstellations(); };
    h.StartTour = [this] { Image24DblClick(nullptr); };
    h.TourStep = [this] { TourStep(); };
    h.ShowStatus = [this](const QString& text) { ShowStatus(text); };
    h.LoadHELP = [this] { LoadHELP(); };
    h.CalcSunMoonDay = [this] { CalcSunMoonDay(); };
    h.Make3DayKpPlot = [this] { Make3DayKpPlot(); };
    Scheduler = std::make_unique<SchedulerPanel>(controls, refs, std::move(h));
}

void TForm1::RunGuarded(const char* step, const std::function<void()>& f) {
    SchedulerPanel::RunGuarded(step, f);
}
void TForm1::TickTime() {
    Scheduler->TickTime();
}
void TForm1::Timer1Timer() {
    Scheduler->Timer1Timer();
}
void TForm1::TickRefreshFirstHalf() {
    Scheduler->TickRefreshFirstHalf();
}
void TForm1::TickTexts() {
    Scheduler->TickTexts();
}
void TForm1::TickRefreshSecondHalf() {
    Scheduler->TickRefreshSecondHalf();
}
void TForm1::TickMessageTimeouts() {
    Scheduler->TickMessageTimeouts();
}
void TForm1::TabControl1Change() {
    Scheduler->TabControl1Change();
}
