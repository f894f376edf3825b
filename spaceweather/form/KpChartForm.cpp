// The main window's Kp chart, the two Kp gauges and the storm text.

#include "app/form/TForm1.h"
#include "spaceweather/KpChart.h"
#include "spaceweather/KpGauges.h"
#include "spaceweather/KpScales.h"
#include "spaceweather/KpTexts.h"

namespace {

// A gauge point that counts sets Kp by hand and turns the needles.
bool setKpFromGauge(TForm1& f, const kit::Node* gauge, double x, double y) {
    const auto kp = GaugePointKp(x, y, gauge->Width(), gauge->Height());
    if (!kp)
        return false;
    ManualMode = true;
    CurrentKp = *kp;
    f.KpIndexChange(nullptr);
    return true;
}

// The next tick rebuilds the ovals for the new Kp or time. The globe is
// repainted through its scene: the view keeps its last 3D pass until the scene
// says it changed, and the render event's lines follow the new Kp and time.
void refreshGlobe(TForm1& f) {
    RefreshCounter = 15;
    f.RepaintGlobe();
    if (f.Viewport3D1)
        f.Viewport3D1->update();
}

} // namespace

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
    if (FloatAnimationTextX)
        return;
    // The needles turn about the gauges' middles, so they cover the gauges.
    for (auto [gauge, needle] : {std::pair{Image7, Image8}, std::pair{Image9, Image11}}) {
        gauge->SetBitmap(MakeKpGaugeFace(gauge->Width(), gauge->Height()));
        needle->SetPosition(0, 0);
        needle->SetSize(gauge->Width(), gauge->Height());
        needle->SetBitmap(MakeKpGaugeNeedle(gauge->Width(), gauge->Height()));
        needle->SetHitTest(false);
    }
    Image7->OnMouseMove = [this](QObject* s, Qt::MouseButtons b, Qt::KeyboardModifiers m, double x,
                                 double y) { Image7MouseMove(s, b, m, x, y); };
    Image7->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, double x,
                               double y) { Image7MouseUp(s, b, m, x, y); };
    Image9->OnMouseMove = [this](QObject* s, Qt::MouseButtons b, Qt::KeyboardModifiers m, double x,
                                 double y) { Image9MouseMove(s, b, m, x, y); };
    Image9->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, double x,
                               double y) { Image9MouseUp(s, b, m, x, y); };
    Image58->SetWrapMode(kit::ImageNode::Wrap::Stretch);
    Image58->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, double x,
                                  double y) { Image58MouseDown(s, b, m, x, y); };
    Image45->OnClick = [this](QObject* s) { Image45Click(s); };

    // The ticker: white upward-reading text sized to itself, in a strip that
    // hides what has run out of it.
    Text11->SetColor(0xFFFFFFFF);
    Text11->SetAutoSize(true);
    Text11->SetRotationAngle(-90);
    Text11->SetHitTest(false);
    Rectangle3->SetClipChildren(true);
    FloatAnimationTextX = new kit::FloatAnimation(this);
    FloatAnimationTextX->SetDuration(ticker::SlideInSeconds);
    FloatAnimationTextY = new kit::FloatAnimation(this);
    FloatAnimationTextY->SetDelay(ticker::ScrollDelaySeconds);
    FloatAnimationTextY->SetDuration(ticker::ScrollSeconds);
    auto place = [this] {
        Text11->SetPosition(
            ticker::NodePosition(TickerTextPosition, Text11->Width(), Text11->Height()));
    };
    FloatAnimationTextX->Setter = [this, place](double v) {
        TickerTextPosition.setX(v);
        place();
    };
    FloatAnimationTextY->Setter = [this, place](double v) {
        TickerTextPosition.setY(v);
        place();
    };
    FloatAnimationTextX->OnProcess = [this](QObject* s) { FloatAnimationTextXProcess(s); };
    FloatAnimationTextX->OnFinish = [this](QObject* s) { FloatAnimationTextXFinish(s); };
    FloatAnimationTextY->OnProcess = [this](QObject* s) { FloatAnimationTextYProcess(s); };
    FloatAnimationTextY->OnFinish = [this](QObject* s) { FloatAnimationTextYFinish(s); };
}

void TForm1::KpIndexChange(QObject*) {
    const double angle = KpNeedleAngle(CurrentKp);
    Image8->SetRotationAngle(angle);
    Image11->SetRotationAngle(angle);
    Text10->SetText(KpStormText(CurrentKp));
}

void TForm1::Make3DayKpPlot() {
    KpChartInput in;
    in.times = ForecastTimes;
    in.kp = ForecastKp;
    in.issueTime = ForecastIssueTime;
    in.selectedSlot = SelectedSlot;
    in.presentSlot = Find3DKpIndexNow();
    in.kpNow = KpForecastNow;
    in.kp3h = KpForecast3h;
    in.kp6h = KpForecast6h;
    in.kpMax = KpForecastMax;
    in.kpMin = KpForecastMin;
    in.storms = StormCount;
    const QImage chart = DrawKpChart(in);
    // A chart that could not even begin keeps the last one on the page.
    if (!chart.isNull())
        Image58->SetBitmap(chart);
}

void TForm1::Image58MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                              double y) {
    const KpChartPick pick = PickKpChart(x, y, Image58->Width(), Image58->Height());
    if (!pick.insidePlot)
        return;
    if (pick.slot >= 0) {
        const int i = pick.slot;
        SelectedSlot = i;
        // The time box's handler rebuilds the chosen time from both boxes, with
        // the date box still on the old day; the slot's start is set again
        // before the date box follows.
        ChosenTime = ForecastTimes[size_t(i)];
        TimeEdit1->SetTime(ChosenTime);
        ChosenTime = ForecastTimes[size_t(i)];
        DateEdit1->SetDate(ChosenTime);
        DateEdit1->SetChecked(true);

        CurrentKp = ForecastKp[size_t(i)];
        TimeMode = tmPickedTime;
        KpIndexChange(nullptr);

        Image58->Tag = 1; // the SUN tab rebuilds its sky-colour strip
        refreshGlobe(*this);
        Image68->SetOpacity(1);

        TimeOfDay1->SetValue(kvl::SecondOfTheDay(ChosenTime));
        TimeOfDay2->SetValue(TimeOfDay1->Value());
    }
    Make3DayKpPlot();
}

void TForm1::Image7MouseMove(QObject*, Qt::MouseButtons held, Qt::KeyboardModifiers, double x,
                             double y) {
    if ((held & Qt::LeftButton) && setKpFromGauge(*this, Image7, x, y))
        TimeMode = tmGaugeKp;
}

void TForm1::Image7MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    if (!setKpFromGauge(*this, Image7, x, y))
        return;
    TimeMode = tmGaugeKp;
    if (FloatAnimationPaxton)
        FloatAnimationPaxton->Tag = 0;
    refreshGlobe(*this);
}

// The SKY gauge leaves the time mode and the overlay's fade-in alone.
void TForm1::Image9MouseMove(QObject*, Qt::MouseButtons held, Qt::KeyboardModifiers, double x,
                             double y) {
    if (held & Qt::LeftButton)
        setKpFromGauge(*this, Image9, x, y);
}

void TForm1::Image9MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    if (setKpFromGauge(*this, Image9, x, y))
        refreshGlobe(*this);
}
