// The window's methods of the space weather: forwards to the forecast, Kp and
// ovals panels of spaceweather/form/, and their making and wiring.

#include "app/DataFiles.h"
#include "app/Services.h"
#include "app/form/TForm1.h"
#include "spaceweather/KpChart.h"
#include "spaceweather/KpScales.h"
#include "spaceweather/KpTexts.h"
#include "spaceweather/StarkovOvals.h"

void TForm1::CreateSpaceweatherPanels() {
    FloatAnimationTextX = new kit::FloatAnimation(this);
    FloatAnimationTextY = new kit::FloatAnimation(this);
    // A Kp or time chosen by hand: the next tick rebuilds the ovals for it, and
    // the view, which keeps its last 3D pass until the scene says it changed,
    // is drawn again with the render event's lines for the new Kp and time.
    auto refreshGlobe = [this] {
        RefreshCounter = 15;
        RepaintGlobe();
        Viewport3D1->update();
    };
    Kp = std::make_unique<KpPanel>(
        KpControls{Image7, Image8, Image9, Image11, Text10, Image58, Image68, Image45, Rectangle3,
                   Text11, FloatAnimationTextX, FloatAnimationTextY, DateEdit1, TimeEdit1,
                   TimeOfDay1, TimeOfDay2},
        Shared.Forecast, Shared.Time,
        KpHooks{refreshGlobe, [] { PaxtonFadedIn = false; }, [this] { return Find3DKpIndexNow(); },
                [this] { return Scales.LayoutScaleY; }});

    Forecast = std::make_unique<ForecastPanel>(
        ForecastControls{TabItem6, Text18, DateEdit1}, Shared.Forecast, Shared.Time, TourRunning,
        ForecastHooks{[] {
                          ForecastDownloadInput in;
                          in.dataFolder = DataFolderPath();
                          in.serviceRoot = Services().ForecastService;
                          in.userAgent = Services().UserAgent;
                          for (int i = 0; i < 12; ++i)
                              in.monthNames[size_t(i)] = MonthNames[size_t(i)];
                          return in;
                      },
                      [this] { KpIndexChange(nullptr); }, [this] { Make3DayKpPlot(); },
                      [this] { ShowRationaleTicker(); }, [this] { WriteForecastFiles(); },
                      [this] { Image29Click(nullptr); }, [this] { update(); }});

    Ovals = std::make_unique<OvalsPanel>(
        OvalsControls{MagEpoch, ComboBoxSite, NumberBox1, NumberBox2},
        OvalMeshes3D{Globe->OvalN, Globe->CuspN, Globe->OvalS, Globe->CuspS, Globe->ProtonOvalN,
                     Globe->ProtonOvalS},
        OvalsStateRefs{Shared.Geomag, Shared.Forecast, Shared.Time, Shared.Sites},
        OvalsHooks{[] { return AppState > asShown; },
                   [this](QObject* sender) { ComboSiteBoxChange(sender); },
                   [this] {
                       RefreshCounter = 15;
                       RepaintGlobe();
                   }});
    MagEpoch->OnChange = [this](QObject* sender) { MagEpochChange(sender); };
    GetKpButton->OnClick = [this](QObject* sender) { ForceGetKp3DayButtonClick(sender); };
}

// ---- forecast ----
void TForm1::GetKp3DayButtonClick(QObject*) {
    Forecast->GetKp3DayButtonClick();
}
void TForm1::ForceGetKp3DayButtonClick(QObject*) {
    Forecast->Download3DayAnonymeousNOAA();
}
bool TForm1::ForecastDownloadRunning() const {
    return Forecast->ForecastDownloadRunning();
}
void TForm1::Download3DayAnonymeousNOAA() {
    Forecast->Download3DayAnonymeousNOAA();
}
void TForm1::Download3DayNOAA() {
    Forecast->Download3DayNOAA();
}
int TForm1::Find3DKpIndex(TDateTime t) {
    return Forecast->Find3DKpIndex(t);
}
double TForm1::Find3DKp(TDateTime t) {
    return Forecast->Find3DKp(t);
}
int TForm1::Find3DKpIndexNow() {
    return Forecast->Find3DKpIndexNow();
}
bool TForm1::GetCurrentKp3Day() {
    return Forecast->GetCurrentKp3Day();
}
void TForm1::ForecastChange() {
    Forecast->ForecastChange();
}

// ---- chart, gauges and ticker ----
kit::AlphaColor TForm1::KPColor(double kpIndex, std::uint8_t alpha) {
    return ::KPColor(kpIndex, alpha);
}
double TForm1::KpToHemisphericPower(double kp) {
    return ::KpToHemisphericPower(kp);
}
QString TForm1::KpConditionText(double kp) {
    return ::KpConditionText(kp);
}
void TForm1::DrawRotatedText(kit::Canvas& canvas, QPointF point, double angle, const QString& text,
                             int horzAnchor, int vertAnchor) {
    ::DrawRotatedText(canvas, point, angle, text, horzAnchor, vertAnchor);
}
void TForm1::CreateKpControls() {
    Kp->CreateKpControls();
}
void TForm1::KpIndexChange(QObject*) {
    Kp->KpIndexChange();
}
void TForm1::Make3DayKpPlot() {
    Kp->Make3DayKpPlot();
}
void TForm1::Image58MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                              double y) {
    Kp->Image58MouseDown(x, y);
}
void TForm1::Image7MouseMove(QObject*, Qt::MouseButtons held, Qt::KeyboardModifiers, double x,
                             double y) {
    Kp->Image7MouseMove(held, x, y);
}
void TForm1::Image7MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    Kp->Image7MouseUp(x, y);
}
void TForm1::Image9MouseMove(QObject*, Qt::MouseButtons held, Qt::KeyboardModifiers, double x,
                             double y) {
    Kp->Image9MouseMove(held, x, y);
}
void TForm1::Image9MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    Kp->Image9MouseUp(x, y);
}
void TForm1::ShowRationaleTicker() {
    Kp->ShowRationaleTicker();
}
void TForm1::Image45Click(QObject*) {
    Kp->Image45Click();
}
void TForm1::FloatAnimationTextXProcess(QObject*) {
    Kp->FloatAnimationTextXProcess();
}
void TForm1::FloatAnimationTextXFinish(QObject*) {
    Kp->FloatAnimationTextXFinish();
}
void TForm1::FloatAnimationTextYProcess(QObject*) {
    Kp->FloatAnimationTextYProcess();
}
void TForm1::FloatAnimationTextYFinish(QObject*) {
    Kp->FloatAnimationTextYFinish();
}

// ---- ovals ----
void TForm1::InitStarkovCoefficients() {
    Ovals->InitStarkovCoefficients();
}
void TForm1::ComputeMagMatrices() {
    Ovals->ComputeMagMatrices();
}
void TForm1::SetMagneticPoles(int epochIndex) {
    Ovals->SetMagneticPoles(epochIndex);
}
void TForm1::CopyOvalMeshes() {
    Ovals->CopyOvalMeshes();
}
void TForm1::MakeStarkovOvals() {
    Ovals->MakeStarkovOvals();
}
void TForm1::MakePrecipitationOvals() {
    Ovals->MakePrecipitationOvals();
}
// The model the ovals box chooses.
void TForm1::BuildChosenOvals() {
    Ovals->BuildChosenOvals(ComboBoxOvals->ItemIndex());
}
void TForm1::MagEpochChange(QObject* sender) {
    Ovals->MagEpochChange(sender);
}
void TForm1::CGMToGeoNorth(double colat, double magLon, double& lat, double& lon) {
    Ovals->CGMToGeoNorth(colat, magLon, lat, lon);
}
void TForm1::CGMToGeoSouth(double colat, double magLon, double& lat, double& lon) {
    Ovals->CGMToGeoSouth(colat, magLon, lat, lon);
}
double TForm1::KpToAL(double kp) {
    return kvl::KpToAL(kp);
}
void TForm1::StarkovCoefficients(double kp) {
    Ovals->StarkovCoefficients(kp);
}
void TForm1::StarkovBoundaries(double kp) {
    Ovals->StarkovBoundaries(kp);
}
