#include "app/form/TimeChoicePanel.h"
#include "app/SiteRules.h"
#include "kit/2D/AnimationClock.h"
#include "kit/2D/FloatAnimation.h"
#include "kit/rtl/DateTimeSerial.h"

TimeChoicePanel::TimeChoicePanel(const TimeChoiceControls& controls, TimeState& time,
                                 ForecastState& forecast, ShellState& shell, GlobeState& globe,
                                 TimeChoiceHooks hooks)
    : m_c(controls), m_time(time), m_forecast(forecast), m_shell(shell), m_globe(globe),
      m_hooks(std::move(hooks)) {}

namespace {
TDateTime boxesTime(const kit::DateBox* date, const kit::TimeBox* time) {
    return date->Date() + time->Time();
}
} // namespace

void TimeChoicePanel::DateEdit1Change(QObject*) {
    if (m_shell.AppState <= asShown)
        return;
    m_time.TimeMode = tmTypedTime;
    m_time.ChosenTime = boxesTime(m_c.DateEdit1, m_c.TimeEdit1);
    const int second = kvl::SecondOfTheDay(m_time.ChosenTime);
    m_c.TimeOfDay1->SetValue(second);
    m_c.TimeOfDay2->SetValue(second);
    m_hooks.kpIndexChange();
    m_shell.RefreshCounter = 15;
    // The SUN tab's sky-colour strip is of another day now.
    m_time.TimeChosenSinceSunStrip = true;
    m_hooks.repaintGlobeView();
}

void TimeChoicePanel::DateEdit1CheckChanged(QObject*) {
    if (m_shell.AppState <= asShown)
        return;
    if (m_c.DateEdit1->IsChecked()) {
        // Ticking alone must not leave every computation at whatever instant
        // was chosen last (30.12.1899 in a fresh run) while the boxes show
        // another: the time shown is the time chosen.
        m_time.ChosenTime = boxesTime(m_c.DateEdit1, m_c.TimeEdit1);
        return;
    }
    m_time.TimeMode = tmRealTime;
    m_time.ManualMode = false;
    // Their change handler runs and leaves the time mode at 1, which the scheduler
    // treats as real time while the box is unticked.
    m_c.DateEdit1->SetDate(m_forecast.ForecastIssueTime);
    m_c.TimeEdit1->SetTime(m_forecast.ForecastIssueTime);
}

void TimeChoicePanel::TimeOfDay1Click(QObject* sender) {
    if (sender == m_c.TimeOfDay1)
        m_c.TimeOfDay2->SetValue(m_c.TimeOfDay1->Value());
    const TDateTime chosen = SliderInstant(m_time.UniversalTime, m_c.TimeOfDay1->Value());
    const QString hm = HourMinuteText(chosen);
    m_c.Text15->SetText(hm);
    m_c.Text16->SetText(hm);
    if (m_forecast.ForecastValid) {
        m_forecast.SelectedSlot = m_hooks.find3DKpIndex(chosen);
        if (m_forecast.SelectedSlot >= 0)
            m_forecast.CurrentKp = m_forecast.ForecastKp[size_t(m_forecast.SelectedSlot)];
    }
    m_c.DateEdit1->SetDate(chosen);
    m_c.TimeEdit1->SetTime(chosen);
    // Ticked before the instant is taken, so that the slider's own instant
    // stands rather than the boxes' copy of it.
    m_c.DateEdit1->SetChecked(true);
    m_time.ChosenTime = chosen;
    m_hooks.kpIndexChange();
    m_shell.RefreshCounter = 15;
    m_hooks.restartPaxtonFadeIn();
    m_hooks.repaintGlobeView();
    m_time.TimeMode = tmPickedTime;
}

void TimeChoicePanel::TimeOfDay2Click(QObject* sender) {
    if (sender == m_c.TimeOfDay2)
        m_c.TimeOfDay1->SetValue(m_c.TimeOfDay2->Value());
    TimeOfDay1Click(sender);
}

void TimeChoicePanel::Image29Click(QObject*) {
    m_globe.UserInteracting = false;
    m_time.TimeMode = tmRealTime;
    m_c.DateEdit1->SetChecked(false);
    m_hooks.forecastChange();
    m_c.HintText->SetVisible(false);
    m_shell.RefreshCounter = 15;
    m_hooks.restartPaxtonFadeIn();
    m_hooks.repaintGlobeView();
}

void TimeChoicePanel::Image30Click(QObject* sender) {
    Image29Click(sender);
}
