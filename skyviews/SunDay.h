#pragma once
// The SUN tab's day table: how high the Sun and the Moon stand over the UT day
// that holds a moment, when they rise and set, and when the Sun passes 8°
// below the horizon (the darkness at which aurora photography begins).
// Elevations are geocentric (astro/Planets), so the Moon's rise and set are
// a few minutes off what an observer sees; its parallax is about 1°.

#include "kit/rtl/DateTimeSerial.h"

#include <QString>
#include <array>
#include <functional>

namespace kvl {

// The Sun's centre 50' below the horizon is sunrise (refraction and the
// Sun's radius); the Moon rises at 0°.
inline constexpr double SunRiseLevel = -0.833;
inline constexpr double MoonRiseLevel = 0;
inline constexpr double TwilightLevel = -8;

// Samples of the 4-minute scan: 00:00 to 00:04 of the next day, so a
// crossing in the day's last minutes is still seen.
inline constexpr int FineSamples = 362;
using FineScan = std::array<double, FineSamples>;

struct SunDayTable {
    // Hourly samples, 00:00 of the day to 01:00 of the next.
    std::array<TDateTime, 26> SunDayTimes{};
    std::array<double, 26> SunDayElevation{};
    std::array<double, 26> MoonDayElevation{};
    // The extremes of all 52 hourly elevations.
    double SunPlotMax = -90, SunPlotMin = 90;
    QString SunRiseText, SunSetText, MoonRiseText, MoonSetText;
    bool TwilightCrossed = false;
    // Times of day (fractions of a day) of the rise through and the sinking
    // through -8°. A day with one crossing keeps the other from an earlier day.
    double TwilightT1 = 0, TwilightT2 = 0;
    // Which of the two this day's scan found; the plot leaves out the other.
    bool TwilightT1Found = false, TwilightT2Found = false;
    // The hour marked on the plot, 0..24.
    int SunPlotHour = 0;
};

// Elevation in degrees of a body at a moment.
using ElevationAt = std::function<double(TDateTime)>;

// The last crossing of a level in each direction within a fine scan of the
// day starting at day0, as times of day. A sample exactly on the level counts.
struct LevelCrossings {
    bool any = false;
    bool rises = false, sets = false;
    double riseTime = 0, setTime = 0;
};
FineScan ScanDay(const ElevationAt& elevation, TDateTime day0);
LevelCrossings FindCrossings(const FineScan& scan, TDateTime day0, double level);

// "hh:mm UT" of a time of day.
QString CrossingText(double timeOfDay);

// The day's table for the body elevations given: samples, extremes, rise and
// set texts, the -8° crossings and the marked hour for `universalTime`. Each
// field is written as it is computed, so a failure part-way leaves the
// fields before it filled and the later ones as they were.
void FillSunDayTable(SunDayTable& table, TDateTime universalTime, const ElevationAt& sun,
                     const ElevationAt& moon);
// The same for an observer (degrees, east positive), on a bodies array of
// its own: the shared one keeps the moment the tick computed.
void FillSunDayTable(SunDayTable& table, TDateTime universalTime, double latitude,
                     double longitude);

// The hour to mark for a moment: its minute of the day over 60, rounded half
// to even, so 23:30 and later mark the next midnight (24).
int MarkedHour(TDateTime universalTime);

// The Sun's and the Moon's place for an observer at a moment (degrees), and
// the Moon's lit percentage then.
struct SunMoonPlace {
    double sunElevation = 0, sunAzimuth = 0;
    double moonElevation = 0, moonAzimuth = 0;
    double moonPhase = 0;
};
SunMoonPlace SunMoonAt(TDateTime t, double latitude, double longitude);

} // namespace kvl
