/*
 * Keeps a table of one day's Sun and Moon data, draws it as a plot, and lays a strip of sky
 * colours under it. A recalculation fills the table first, because both the plot and the strip
 * read it, then starts a strip if one is due, then redraws. The colours are worked out on a worker
 * thread and the picture is made and faded in on the main thread. A click on the plot moves the
 * shared chosen time to the picked hour and redraws from the same table.
 */
#include "skyviews/form/SunPanel.h"

#include "kit/2D/FloatAnimation.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/TextNode.h"
#include "kit/rtl/FailureLog.h"
#include "kit/thread/WorkerRegistry.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/TrackBar.h"
#include "skyviews/SunPlot.h"
#include "skyviews/SunTexts.h"
#include "spaceweather/ForecastSlots.h"

std::function<void()> SunPanel::BeforeStripHandOver;

// m_self holds a pointer to this panel and is its only strong owner, so a worker's weak copy
// expires when the panel is destroyed.
SunPanel::SunPanel(const SunControls& controls, const SunShared& shared, SunHooks h)
    : c(controls), s(shared), hooks(std::move(h)), m_self(std::make_shared<SunPanel*>(this)) {
    c.Image59->SetWrapMode(kit::ImageNode::Wrap::Stretch);
    c.Image59->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                                    double y) { Image59MouseDown(x, y); };
    // The strip lies under the plot, and clicks on the plot are the plot's.
    c.Image66->SendToBack();
    c.Image66->SetHitTest(false);
    FloatAnimationPerez = new kit::FloatAnimation(c.Image66);
    FloatAnimationPerez->SetStartValue(0);
    FloatAnimationPerez->SetStopValue(1);
    FloatAnimationPerez->SetDuration(0.5);
    FloatAnimationPerez->Setter = [this](double v) { c.Image66->SetOpacity(v); };
    FloatAnimationPerez->OnFinish = [this](QObject*) { FloatAnimationPerezFinish(); };
}

SunPanel::~SunPanel() = default;

void SunPanel::CalcSunMoonDay() {
    try {
        kvl::FillSunDayTable(Day, s.UniversalTime, s.Observer.latitude, s.Observer.Longitude);
        // PlotKey is updated by the plot drawing further down, and the time flag is cleared only
        // when a strip is shown. Until then, further calls start further strips.
        if (c.Text2->Text() != PlotKey || s.TimeChosenSinceSunStrip) {
            // The old strip belongs to another place or time, so it goes at once instead of
            // staying up while the worker runs.
            c.Image66->ClearBitmap();
            MakePerezAllsky();
        }
        MakeSunMoonElevationplot();
        kit::ReportSuccess("CalcSunMoonDay");
    } catch (...) {
        kit::ReportFailure("CalcSunMoonDay", kit::CurrentExceptionText());
        c.Text1->SetText("Failed to Calculate Moon Sun Elevation");
    }
}

void SunPanel::MakeSunMoonElevationplot() {
    kvl::SunPlotInput in;
    in.day = Day;
    // The clamp keeps the index within 0 to 24 whatever SunPlotHour holds, so an hour of 30 would
    // mark entry 24.
    in.marked = kvl::SunMoonAt(Day.SunDayTimes[size_t(std::clamp(Day.SunPlotHour, 0, 24))],
                               s.Observer.latitude, s.Observer.Longitude);
    in.kp = s.CurrentKp;
    in.pickHeight = PendingPickRow;
    in.moonGlyph = c.Image5->Bitmap();
    in.observerText = c.Text2->Text();
    const kvl::SunPlotResult r = kvl::DrawSunMoonPlot(in, PlotStep);
    // The clicked row stays pending until a drawing reports it shown, so a drawing that stops
    // earlier leaves it for the next one.
    if (r.pickShown) {
        c.Image67->SetOpacity(1);
        PendingPickRow = 0;
    }
    if (r.observerShown)
        PlotKey = in.observerText;
    // A picture that could not even begin leaves the last one on the tab.
    if (!r.picture.isNull())
        c.Image59->SetBitmap(r.picture);
    if (r.failed) {
        kit::ReportFailure("MakeSunMoonElevationplot", "drawing failed");
        c.Text1->SetText("Failed to make Moon Sun Elevation - Perez");
    } else {
        kit::ReportSuccess("MakeSunMoonElevationplot");
    }
}

void SunPanel::Image59MouseDown(double x, double y) {
    const kvl::SunPlotPick pick = kvl::PickSunPlot(x, y, c.Image59->Width(), c.Image59->Height());
    PendingPickRow = pick.row;
    if (!pick.inside)
        return;
    // A click inside the plot that hits no hour leaves the time alone and only redraws with the
    // clicked row.
    if (pick.hour >= 0) {
        Day.SunPlotHour = pick.hour;
        const kvl::TDateTime picked = Day.SunDayTimes[size_t(pick.hour)];
        s.ChosenTime = picked;
        if (s.ForecastValid) {
            s.SelectedSlot = Find3DKpIndex(s.ForecastTimes, s.ChosenTime);
            // With a negative slot, CurrentKp keeps its earlier value.
            if (s.SelectedSlot >= 0)
                s.CurrentKp = s.ForecastKp[size_t(s.SelectedSlot)];
        }
        // The time box's handler rebuilds the chosen time from both boxes,
        // with the date box still on the old day; the picked hour is set
        // again before the date box follows.
        c.TimeEdit1->SetTime(picked);
        s.ChosenTime = picked;
        c.DateEdit1->SetDate(picked);
        c.DateEdit1->SetChecked(true);
        s.TimeMode = tmPickedTime;
        // Runs after CurrentKp is set, since the gauges read it.
        if (hooks.kpIndexChange)
            hooks.kpIndexChange();
        s.RefreshCounter = 15;
        if (hooks.repaintGlobe)
            hooks.repaintGlobe();
        c.TimeOfDay1->SetValue(kvl::SecondOfTheDay(picked));
        c.TimeOfDay2->SetValue(kvl::SecondOfTheDay(picked));
    }
    MakeSunMoonElevationplot();
}

QString SunPanel::SunPhaseText(double elevation, kvl::TDateTime t) const {
    return kvl::SunPhaseText(Day, elevation, t);
}

void SunPanel::MakePerezAllsky() {
    // The worker gets copies of these values, because the table may be refilled for another day
    // while it runs.
    const double latitude = s.Observer.latitude, longitude = s.Observer.Longitude;
    const kvl::TDateTime day0 = Day.SunDayTimes[0];
    const double plotMin = Day.SunPlotMin;
    const std::weak_ptr<SunPanel*> panel = m_self;
    kvl::WorkerRegistry::instance().start(
        [latitude, longitude, day0, plotMin, panel] {
            const kvl::SunStripColormap colours = kvl::SunStripColours(latitude, longitude, day0);
            if (BeforeStripHandOver)
                BeforeStripHandOver();
            // Blocks until the main thread has drawn it; dropped once the close began.
            kvl::WorkerRegistry::instance().handOver(
                [&colours, plotMin, panel] {
                    if (const auto self = panel.lock())
                        (*self)->ShowStrip(colours, plotMin);
                },
                QStringLiteral("ShowSunStrip"));
        },
        QStringLiteral("MakePerezAllsky"));
}

void SunPanel::ShowStrip(const kvl::SunStripColormap& colours, double plotMin) {
    c.Image66->SetBitmap(kvl::MakeSunStripPicture(colours, plotMin));
    s.TimeChosenSinceSunStrip = false; // the chosen time is shown now
    FloatAnimationPerez->Start();
}

void SunPanel::FloatAnimationPerezFinish() {
    FloatAnimationPerez->SetEnabled(false);
}
