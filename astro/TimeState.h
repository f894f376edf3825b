#pragma once
// The time every computation runs at, how it was chosen, and the angles of
// the sky that follow from it at each tick.

#include "kit/rtl/DateTimeSerial.h"

#include <QString>

// Where the time of the views comes from. The scheduler treats real time and
// typed time alike while the date box is unticked.
enum TTimeMode : int {
    tmRealTime = 0,
    tmTypedTime = 1, // the date and time boxes
    tmGaugeKp = 2,   // Kp set by hand on the GLOBE gauge
    tmPickedTime = 3 // a slider or a forecast slot
};

struct TimeState {
    kvl::TDateTime UniversalTime = 0;
    kvl::TDateTime ChosenTime = 0;
    bool ManualMode = false;
    TTimeMode TimeMode = tmRealTime;
    int UTCOffsetHours = 0;
    double JulianDayUT = 0;
    double SiderealTime = 0; // degrees
    double SunRA = 0, SunDec = 0;
    double LocalSolarTime = 0; // degrees, 0..360
    QString UTText;
    // A time was chosen (a forecast slot, the date boxes) since the SUN tab's
    // sky-colour strip was drawn: the tab draws a new strip even for the same day.
    bool TimeChosenSinceSunStrip = false;

    bool operator==(const TimeState&) const = default;
};
