// The chosen date and time: the date and time boxes of the settings page, the
// time sliders of GLOBE and SKY, and the "now" buttons back to real time.

#include "app/SiteRules.h"
#include "app/form/TForm1.h"
#include "kit/2D/AnimationClock.h"
#include "kit/2D/FloatAnimation.h"
#include "kit/rtl/DateTimeSerial.h"

namespace {
TDateTime boxesTime(const kit::DateBox* date, const kit::TimeBox* time) {
    return date->Date() + time->Time();
}
} // namespace

void TForm1::DateEdit1Change(QObject*) {
    if (AppState <= asShown)
        return;
    TimeMode = tmTypedTime;
    ChosenTime = boxesTime(DateEdit1, TimeEdit1);
    const int second = kvl::SecondOfTheDay(ChosenTime);
    TimeOfDay1->SetValue(second);
    TimeOfDay2->SetValue(second);
    KpIndexChange(DateEdit1);
    RefreshCounter = 15;
    // The SUN tab's sky-colour strip is of another day now.
    Image58->Tag = 1;
    Viewport3D1->update();
}

void TForm1::DateEdit1CheckChanged(QObject*) {
    if (AppState <= asShown)
        return;
    if (DateEdit1->IsChecked()) {
        // Ticking alone must not leave every computation at whatever instant
        // was chosen last (30.12.1899 in a fresh run) while the boxes show
        // another: the time shown is the time chosen.
        ChosenTime = boxesTime(DateEdit1, TimeEdit1);
        return;
    }
    TimeMode = tmRealTime;
    ManualMode = false;
    // Their change handler runs and leaves TimeMode at 1, which the scheduler
    // treats as real time while the box is unticked.
    DateEdit1->SetDate(ForecastIssueTime);
    TimeEdit1->SetTime(ForecastIssueTime);
}

void TForm1::TimeOfDay1Click(QObject* sender) {
    if (sender == TimeOfDay1)
        TimeOfDay2->SetValue(TimeOfDay1->Value());
    const TDateTime chosen = SliderInstant(UniversalTime, TimeOfDay1->Value());
    const QString hm = HourMinuteText(chosen);
    Text15->SetText(hm);
    Text16->SetText(hm);
    if (ForecastValid) {
        SelectedSlot = Find3DKpIndex(chosen);
        if (SelectedSlot >= 0)
            CurrentKp = ForecastKp[size_t(SelectedSlot)];
    }
    DateEdit1->SetDate(chosen);
    TimeEdit1->SetTime(chosen);
    // Ticked before the instant is taken, so that the slider's own instant
    // stands rather than the boxes' copy of it.
    DateEdit1->SetChecked(true);
    ChosenTime = chosen;
    KpIndexChange(sender);
    RefreshCounter = 15;
    if (FloatAnimationPaxton)
        FloatAnimationPaxton->Tag = 0;
    Viewport3D1->update();
    TimeMode = tmPickedTime;
}

void TForm1::TimeOfDay2Click(QObject* sender) {
    if (sender == TimeOfDay2)
        TimeOfDay1->SetValue(TimeOfDay2->Value());
    TimeOfDay1Click(sender);
}

void TForm1::Image29Click(QObject*) {
    UserInteracting = false;
    TimeMode = tmRealTime;
    DateEdit1->SetChecked(false);
    ForecastChange();
    HintText->SetVisible(false);
    RefreshCounter = 15;
    if (FloatAnimationPaxton)
        FloatAnimationPaxton->Tag = 0;
    Viewport3D1->update();
}

void TForm1::Image30Click(QObject* sender) {
    Image29Click(sender);
}
