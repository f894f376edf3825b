#pragma once
// The chosen date and time: the date and time boxes of the settings page, the
// time sliders of GLOBE and SKY, and the "now" buttons back to real time.
// The Kp of the chosen time, the return to the forecast and the repaints are
// asked of the window through the hooks.

#include "app/ShellState.h"
#include "astro/TimeState.h"
#include "globe/GlobeState.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/TrackBar.h"
#include "spaceweather/ForecastState.h"

#include <QObject>
#include <functional>

struct TimeChoiceControls {
    kit::DateBox* DateEdit1 = nullptr; // ticked while a chosen time holds
    kit::TimeBox* TimeEdit1 = nullptr;
    kit::TrackBar* TimeOfDay1 = nullptr; // GLOBE slider, second of the day
    kit::TrackBar* TimeOfDay2 = nullptr; // SKY slider
    kit::TextNode* Text15 = nullptr;     // slider times
    kit::TextNode* Text16 = nullptr;
    kit::TextNode* HintText = nullptr;
};

struct TimeChoiceHooks {
    std::function<void()> kpIndexChange;
    std::function<void()> forecastChange; // automatic mode, Kp from the forecast
    std::function<int(kvl::TDateTime)> find3DKpIndex;
    std::function<void()> restartPaxtonFadeIn;
    std::function<void()> repaintGlobeView;
};

class TimeChoicePanel {
public:
    TimeChoicePanel(const TimeChoiceControls& controls, TimeState& time, ForecastState& forecast,
                    ShellState& shell, GlobeState& globe, TimeChoiceHooks hooks);

    void DateEdit1Change(QObject* sender);
    void DateEdit1CheckChanged(QObject* sender);
    void TimeOfDay1Click(QObject* sender);
    void TimeOfDay2Click(QObject* sender);
    void Image29Click(QObject* sender);
    void Image30Click(QObject* sender);

private:
    TimeChoiceControls m_c;
    TimeState& m_time;
    ForecastState& m_forecast;
    ShellState& m_shell;
    GlobeState& m_globe;
    TimeChoiceHooks m_hooks;
};
