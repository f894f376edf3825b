#pragma once
// The Kp views of the window: the FCST chart with its slot pick, the two Kp
// gauges with their needles and the storm text, and the GLOBE tab's rationale
// ticker. Kp set on a gauge or a slot picked on the chart puts the program in
// manual time; what that changes elsewhere (the ovals, the globe, the Paxton
// overlay) is asked of the window through the hooks.

#include "astro/TimeState.h"
#include "kit/2D/FloatAnimation.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/TrackBar.h"
#include "spaceweather/ForecastState.h"

#include <QPointF>
#include <functional>

struct KpControls {
    kit::ImageNode* Image7 = nullptr;                   // GLOBE gauge
    kit::ImageNode* Image8 = nullptr;                   // its needle
    kit::ImageNode* Image9 = nullptr;                   // SKY gauge
    kit::ImageNode* Image11 = nullptr;                  // its needle
    kit::TextNode* Text10 = nullptr;                    // storm text
    kit::ImageNode* Image58 = nullptr;                  // the chart
    kit::ImageNode* Image68 = nullptr;                  // the FCST tab's web button
    kit::ImageNode* Image45 = nullptr;                  // ticker button
    kit::RectangleNode* Rectangle3 = nullptr;           // ticker strip
    kit::TextNode* Text11 = nullptr;                    // ticker text
    kit::FloatAnimation* FloatAnimationTextX = nullptr; // ticker, sideways
    kit::FloatAnimation* FloatAnimationTextY = nullptr; // ticker, lengthwise
    kit::DateBox* DateEdit1 = nullptr;
    kit::TimeBox* TimeEdit1 = nullptr;
    kit::TrackBar* TimeOfDay1 = nullptr;
    kit::TrackBar* TimeOfDay2 = nullptr;
};

struct KpHooks {
    // The next tick rebuilds the ovals; the globe is drawn again now.
    std::function<void()> refreshGlobe;
    // The next Paxton overlay fades in.
    std::function<void()> restartPaxtonFadeIn;
    // The forecast slot of the present moment, -1 when none.
    std::function<int()> presentSlot;
    // The page's vertical layout scale, which the ticker's run follows.
    std::function<double()> layoutScaleY;
};

class KpPanel {
public:
    KpPanel(const KpControls& controls, ForecastState& forecast, TimeState& time, KpHooks hooks);

    // Draws the gauge pictures, binds the controls' events and makes the
    // ticker's animations move the text; once (running it again changes nothing).
    void CreateKpControls();

    void KpIndexChange();
    void Make3DayKpPlot();
    void Image58MouseDown(double x, double y);
    void Image7MouseMove(Qt::MouseButtons held, double x, double y);
    void Image7MouseUp(double x, double y);
    void Image9MouseMove(Qt::MouseButtons held, double x, double y);
    void Image9MouseUp(double x, double y);

    void ShowRationaleTicker();
    void Image45Click();
    void FloatAnimationTextXProcess();
    void FloatAnimationTextXFinish();
    void FloatAnimationTextYProcess();
    void FloatAnimationTextYFinish();

private:
    bool setKpFromGauge(const kit::Node* gauge, double x, double y);
    void showStrip(bool strip);
    void placeTickerText();

    KpControls m_c;
    ForecastState& m_forecast;
    TimeState& m_time;
    KpHooks m_hooks;
    bool m_created = false;
    // Where the ticker's turned text has its bottom-left corner in the strip.
    QPointF m_tickerTextPosition;
};
