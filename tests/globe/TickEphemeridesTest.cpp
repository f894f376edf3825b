#include "globe/TickEphemerides.h"

#include "kit/rtl/DateTimeSerial.h"

#include <gtest/gtest.h>

using namespace kvl;

namespace {
TimeState AtTime(int year, int month, int day, int hour) {
    TimeState t;
    t.UniversalTime = EncodeDateTime(year, month, day, hour, 0, 0, 0);
    ComputePlanetsAndMoon(t.UniversalTime, t);
    return t;
}
} // namespace

// At local mean noon the Sun's hour angle is the equation of time: about 16.4
// minutes early in early November, 14.2 minutes late in mid February, so the
// local solar time reads 180 plus or minus a few degrees, east and west alike.
TEST(TickEphemerides, LocalSolarTimeIsTheSunsHourAnglePlusHalfATurn) {
    struct Case {
        int month, day, hourUT;
        double longitude, expected;
    } cases[] = {
        {11, 3, 12, 0.0, 184.1},   {11, 3, 17, -75.0, 184.1}, {2, 11, 12, 0.0, 176.45},
        {2, 11, 3, 135.0, 176.45}, {2, 11, 0, 0.0, 356.45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.month << "/" << c.day << " " << c.hourUT << "h at " << c.longitude);
        TimeState t = AtTime(2026, c.month, c.day, c.hourUT);
        ComputeSkyTimes(t, c.longitude);
        EXPECT_NEAR(t.LocalSolarTime, c.expected, 0.2);
        EXPECT_GE(t.LocalSolarTime, 0.0);
        EXPECT_LT(t.LocalSolarTime, 360.0);
    }
}

TEST(TickEphemerides, SiderealTimeAtTheStandardEpoch) {
    TimeState t;
    t.UniversalTime = EncodeDateTime(2000, 1, 1, 12, 0, 0, 0);
    ComputeSkyTimes(t, 0);
    EXPECT_NEAR(t.JulianDayUT, 2451545.0, 1e-6);
    EXPECT_NEAR(t.SiderealTime, 280.46, 0.01);
}
