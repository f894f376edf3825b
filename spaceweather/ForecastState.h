#pragma once
// The 3-day Kp forecast the program holds, the Kp shown, and the texts that
// go with the forecast.

#include "kit/rtl/DateTimeSerial.h"

#include <QString>
#include <array>
#include <cmath>

// An issue time old enough that the first check downloads.
inline constexpr kvl::TDateTime kOldForecastIssueTime = 24451; // 10.12.1966

// The Kp scale runs from 0 to 9; the gauges, the ovals and the chart are drawn
// for nothing else, so a value from outside (a file, the service) is held to it.
inline constexpr double kKpScaleMax = 9;
inline bool KpOnScale(double kp) {
    return kp >= 0 && kp <= kKpScaleMax; // false for NaN
}
// The nearest value on the scale; NaN, which stands for no number at all, is 0.
inline double KpOntoScale(double kp) {
    if (std::isnan(kp))
        return 0;
    return std::fmin(std::fmax(kp, 0.0), kKpScaleMax);
}

struct ForecastState {
    std::array<kvl::TDateTime, 24> ForecastTimes{};
    std::array<double, 24> ForecastKp{};
    kvl::TDateTime ForecastIssueTime = kOldForecastIssueTime;
    bool ForecastValid = false;
    int ForecastDownloads = 0; // downloads finished in this run
    double CurrentKp = 3, KpForecastNow = 3, KpForecast3h = 3, KpForecast6h = 3;
    double KpForecastMax = 0, KpForecastMin = 0;
    int StormCount = 0;
    int SelectedSlot = -1;
    int ForecastCounter = -1;
    QString ForecastStatus;
    QString ForecastRationale;
    QString MessageNote;

    bool operator==(const ForecastState&) const = default;
};
