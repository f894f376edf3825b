#include "spaceweather/form/KpPanel.h"

#include "kit/rtl/DateTimeSerial.h"
#include "spaceweather/KpChart.h"
#include "spaceweather/KpGauges.h"
#include "spaceweather/KpScales.h"
#include "spaceweather/KpTexts.h"

KpPanel::KpPanel(const KpControls& controls, ForecastState& forecast, TimeState& time,
                 KpHooks hooks)
    : m_c(controls), m_forecast(forecast), m_time(time), m_hooks(std::move(hooks)) {}

void KpPanel::CreateKpControls() {
    if (m_created)
        return;
    m_created = true;
    // The needles turn about the gauges' middles, so they cover the gauges.
    for (auto [gauge, needle] :
         {std::pair{m_c.Image7, m_c.Image8}, std::pair{m_c.Image9, m_c.Image11}}) {
        gauge->SetBitmap(MakeKpGaugeFace(gauge->Width(), gauge->Height()));
        needle->SetPosition(0, 0);
        needle->SetSize(gauge->Width(), gauge->Height());
        needle->SetBitmap(MakeKpGaugeNeedle(gauge->Width(), gauge->Height()));
        needle->SetHitTest(false);
    }
    m_c.Image7->OnMouseMove = [this](QObject*, Qt::MouseButtons b, Qt::KeyboardModifiers, double x,
                                     double y) { Image7MouseMove(b, x, y); };
    m_c.Image7->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                                   double y) { Image7MouseUp(x, y); };
    m_c.Image9->OnMouseMove = [this](QObject*, Qt::MouseButtons b, Qt::KeyboardModifiers, double x,
                                     double y) { Image9MouseMove(b, x, y); };
    m_c.Image9->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                                   double y) { Image9MouseUp(x, y); };
    m_c.Image58->SetWrapMode(kit::ImageNode::Wrap::Stretch);
    m_c.Image58->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                                      double y) { Image58MouseDown(x, y); };
    m_c.Image45->OnClick = [this](QObject*) { Image45Click(); };

    // The ticker: white upward-reading text sized to itself, in a strip that
    // hides what has run out of it.
    m_c.Text11->SetColor(0xFFFFFFFF);
    m_c.Text11->SetAutoSize(true);
    m_c.Text11->SetRotationAngle(-90);
    m_c.Text11->SetHitTest(false);
    m_c.Rectangle3->SetClipChildren(true);
    kit::FloatAnimation& x = *m_c.FloatAnimationTextX;
    kit::FloatAnimation& y = *m_c.FloatAnimationTextY;
    x.SetDuration(ticker::SlideInSeconds);
    y.SetDelay(ticker::ScrollDelaySeconds);
    y.SetDuration(ticker::ScrollSeconds);
    x.Setter = [this](double v) {
        m_tickerTextPosition.setX(v);
        placeTickerText();
    };
    y.Setter = [this](double v) {
        m_tickerTextPosition.setY(v);
        placeTickerText();
    };
    x.OnProcess = [this](QObject*) { FloatAnimationTextXProcess(); };
    x.OnFinish = [this](QObject*) { FloatAnimationTextXFinish(); };
    y.OnProcess = [this](QObject*) { FloatAnimationTextYProcess(); };
    y.OnFinish = [this](QObject*) { FloatAnimationTextYFinish(); };
}

void KpPanel::placeTickerText() {
    m_c.Text11->SetPosition(
        ticker::NodePosition(m_tickerTextPosition, m_c.Text11->Width(), m_c.Text11->Height()));
}

// ---- chart and gauges ----

bool KpPanel::setKpFromGauge(const kit::Node* gauge, double x, double y) {
    // Only a point that counts sets Kp by hand and turns the needles.
    const auto kp = GaugePointKp(x, y, gauge->Width(), gauge->Height());
    if (!kp)
        return false;
    m_time.ManualMode = true;
    m_forecast.CurrentKp = *kp;
    KpIndexChange();
    return true;
}

void KpPanel::KpIndexChange() {
    const double angle = KpNeedleAngle(m_forecast.CurrentKp);
    m_c.Image8->SetRotationAngle(angle);
    m_c.Image11->SetRotationAngle(angle);
    m_c.Text10->SetText(KpStormText(m_forecast.CurrentKp));
}

void KpPanel::Make3DayKpPlot() {
    const ForecastState& f = m_forecast;
    KpChartInput in;
    in.times = f.ForecastTimes;
    in.kp = f.ForecastKp;
    in.issueTime = f.ForecastIssueTime;
    in.selectedSlot = f.SelectedSlot;
    in.presentSlot = m_hooks.presentSlot();
    in.kpNow = f.KpForecastNow;
    in.kp3h = f.KpForecast3h;
    in.kp6h = f.KpForecast6h;
    in.kpMax = f.KpForecastMax;
    in.kpMin = f.KpForecastMin;
    in.storms = f.StormCount;
    const QImage chart = DrawKpChart(in);
    // A chart that could not even begin keeps the last one on the page.
    if (!chart.isNull())
        m_c.Image58->SetBitmap(chart);
}

void KpPanel::Image58MouseDown(double x, double y) {
    const KpChartPick pick = PickKpChart(x, y, m_c.Image58->Width(), m_c.Image58->Height());
    if (!pick.insidePlot)
        return;
    if (pick.slot >= 0) {
        const size_t i = size_t(pick.slot);
        m_forecast.SelectedSlot = pick.slot;
        // The time box's handler rebuilds the chosen time from both boxes, with
        // the date box still on the old day; the slot's start is set again
        // before the date box follows.
        m_time.ChosenTime = m_forecast.ForecastTimes[i];
        m_c.TimeEdit1->SetTime(m_time.ChosenTime);
        m_time.ChosenTime = m_forecast.ForecastTimes[i];
        m_c.DateEdit1->SetDate(m_time.ChosenTime);
        m_c.DateEdit1->SetChecked(true);

        m_forecast.CurrentKp = m_forecast.ForecastKp[i];
        m_time.TimeMode = tmPickedTime;
        KpIndexChange();

        m_time.TimeChosenSinceSunStrip = true; // the SUN tab rebuilds its sky-colour strip
        m_hooks.refreshGlobe();
        m_c.Image68->SetOpacity(1);

        m_c.TimeOfDay1->SetValue(kvl::SecondOfTheDay(m_time.ChosenTime));
        m_c.TimeOfDay2->SetValue(m_c.TimeOfDay1->Value());
    }
    Make3DayKpPlot();
}

void KpPanel::Image7MouseMove(Qt::MouseButtons held, double x, double y) {
    if ((held & Qt::LeftButton) && setKpFromGauge(m_c.Image7, x, y))
        m_time.TimeMode = tmGaugeKp;
}

void KpPanel::Image7MouseUp(double x, double y) {
    if (!setKpFromGauge(m_c.Image7, x, y))
        return;
    m_time.TimeMode = tmGaugeKp;
    m_hooks.restartPaxtonFadeIn();
    m_hooks.refreshGlobe();
}

// The SKY gauge leaves the time mode and the overlay's fade-in alone.
void KpPanel::Image9MouseMove(Qt::MouseButtons held, double x, double y) {
    if (held & Qt::LeftButton)
        setKpFromGauge(m_c.Image9, x, y);
}

void KpPanel::Image9MouseUp(double x, double y) {
    if (setKpFromGauge(m_c.Image9, x, y))
        m_hooks.refreshGlobe();
}

// ---- the rationale ticker: the strip slides in, waits, and the forecast's
// rationale runs down through it; the storm text and the ticker button give
// way while it runs ----

void KpPanel::showStrip(bool strip) {
    m_c.Rectangle3->SetVisible(strip);
    m_c.Text10->SetVisible(!strip);
    m_c.Image45->SetVisible(!strip);
}

void KpPanel::ShowRationaleTicker() {
    const QString text = ticker::Text(m_forecast.ForecastRationale);
    if (text.isEmpty())
        return;
    CreateKpControls();
    showStrip(true);
    // A new forecast restarts the ticker from the slide-in whatever it was doing.
    m_c.FloatAnimationTextY->SetEnabled(false);
    m_c.Text11->SetText(text);
    m_tickerTextPosition.setY(ticker::StartY(m_c.Rectangle3->Height(), m_hooks.layoutScaleY()));
    const auto in = ticker::SlideIn(m_c.Rectangle3->Width(), m_c.Text11->Height());
    m_c.FloatAnimationTextX->SetStartValue(in.from);
    m_c.FloatAnimationTextX->SetStopValue(in.to);
    m_c.FloatAnimationTextX->Start();
}

void KpPanel::Image45Click() {
    if (m_c.FloatAnimationTextX->Enabled())
        return;
    ShowRationaleTicker();
}

void KpPanel::FloatAnimationTextXProcess() {
    showStrip(true);
}

void KpPanel::FloatAnimationTextXFinish() {
    m_c.FloatAnimationTextX->SetEnabled(false);
    const auto run =
        ticker::Scroll(m_c.Rectangle3->Height(), m_hooks.layoutScaleY(), m_c.Text11->Width());
    m_c.FloatAnimationTextY->SetStartValue(run.from);
    m_c.FloatAnimationTextY->SetStopValue(run.to);
    m_c.FloatAnimationTextY->Start();
}

void KpPanel::FloatAnimationTextYProcess() {
    showStrip(true);
}

void KpPanel::FloatAnimationTextYFinish() {
    m_c.FloatAnimationTextY->SetEnabled(false);
    showStrip(false);
}
