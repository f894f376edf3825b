#pragma once
// The 3-day Kp forecast text of the space-weather service, read into one
// download's result: issue time, rationale paragraph and 24 three-hour values.
// The reading is positional on purpose: it takes the fixed columns of today's
// product (values in the six characters from columns 14, 27 and 40, counted
// from 1), so a product in another layout fails the conversion and is not used
// rather than being misread.

#include "kit/rtl/DateTimeSerial.h"

#include <QString>
#include <QStringList>
#include <array>

using kvl::TDateTime;

// What one download fills and hands to the publish step.
struct ForecastDownloadResult {
    QString Rationale;
    TDateTime fDatetime = 0; // the issue time; 0 until one passes its checks
    std::array<double, 24> Kp3dx{};
    std::array<TDateTime, 24> Tidx{};
    bool ThreeDayHappy = false; // all eight rows found and all 24 values Kp from 0 to 9
};

inline constexpr const char* ForecastSectionA =
    "A. NOAA Geomagnetic Activity Observation and Forecast";
inline constexpr const char* ForecastSectionB =
    "B. NOAA Solar Radiation Activity Observation and Forecast";
inline const std::array<const char*, 8> ForecastRowLabels = {
    "00-03UT", "03-06UT", "06-09UT", "09-12UT", "12-15UT", "15-18UT", "18-21UT", "21-00UT"};

// The issue time of the second line (":Issued: 2026 Sep 28 0030 UTC"), or 0 when
// it is missing or fails a check. monthNames[0] is January; a month is the last
// entry that contains the three letters as written ("Sep" is in "Sept").
TDateTime ParseForecastIssueTime(const QString& secondLine,
                                 const std::array<QString, 12>& monthNames);

// Parses the text's lines into r (which should be fresh) and builds its slots.
// A text whose section headings are missing, in the wrong order or on the first
// line leaves r untouched.
void ParseForecastText(const QStringList& lines, const std::array<QString, 12>& monthNames,
                       ForecastDownloadResult& r);

// Slot start times from the issue date: slot 8(d-1)+(r-1) of day d and row r
// starts at 00:00:00.010 UT of the issue date plus (d-1) days and (r-1)*3 hours.
// The 10 ms belong to every start time the program stores and compares, so
// the exact hour itself still falls in the slot before.
std::array<TDateTime, 24> ForecastSlotStarts(TDateTime issueTime);

// A result the program may take over: a table that converted and an issue time
// that parsed. A table without an issue time would be dated 30.12.1899, never
// hold the present, and overwrite a good stored forecast.
bool ForecastResultUsable(const ForecastDownloadResult& r);
