#pragma once
// The 3-day forecast in the window: the hourly check, the two ways of
// downloading, the publish step and the slot lookups on the held table. What
// a new forecast changes elsewhere (the chart, the gauges, the ticker, the
// files, the return to real time) is asked of the window through the hooks.

#include "astro/TimeState.h"
#include "kit/2D/TextNode.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "spaceweather/ForecastState.h"
#include "spaceweather/form/ForecastDownload.h"

#include <QObject>
#include <QWidget>
#include <functional>

struct ForecastControls {
    QWidget* TabItem6 = nullptr;     // the FCST tab, enabled by a current forecast
    kit::TextNode* Text18 = nullptr; // FCST status line
    kit::DateBox* DateEdit1 = nullptr;
};

struct ForecastHooks {
    // The data folder, the service and the user agent of this run.
    std::function<ForecastDownloadInput()> downloadInput;
    std::function<void()> kpIndexChange;
    std::function<void()> make3DayKpPlot;
    std::function<void()> showRationaleTicker;
    std::function<void()> writeForecastFiles;
    // Back to real time (the "now" button).
    std::function<void()> backToRealTime;
    std::function<void()> repaintWindow;
};

// A QObject so that a download's late hand-over finds a closed window gone.
class ForecastPanel : public QObject {
public:
    // While tourRunning, a due forecast is fetched before the tick goes on, so
    // the tour's next pictures show it.
    ForecastPanel(const ForecastControls& controls, ForecastState& forecast, TimeState& time,
                  const bool& tourRunning, ForecastHooks hooks);

    void GetKp3DayButtonClick();
    void Download3DayAnonymeousNOAA();
    void Download3DayNOAA();
    bool ForecastDownloadRunning() const;
    bool GetCurrentKp3Day();
    int Find3DKpIndex(kvl::TDateTime t) const;
    double Find3DKp(kvl::TDateTime t) const;
    int Find3DKpIndexNow();
    void ForecastChange();

private:
    void publish(const ForecastDownloadResult& r);

    ForecastControls m_c;
    ForecastState& m_forecast;
    TimeState& m_time;
    const bool& m_tourRunning;
    ForecastHooks m_hooks;
};
