// The period of the day, the twilight class and the data panel's rows.

#include "skyviews/SunTexts.h"
#include "skyviews/SunDay.h"
#include "skyviews/SunPlot.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

namespace {

// A day whose Sun climbs until 05:00, then sinks; the rest flat at -30.
SunDayTable climbThenSink() {
    SunDayTable d;
    const TDateTime day0 = EncodeDate(2026, 12, 31);
    for (int i = 0; i < 26; ++i) {
        d.SunDayTimes[size_t(i)] = day0 + i / 24.0;
        d.SunDayElevation[size_t(i)] = i <= 5 ? -20 + i : i <= 10 ? -15 - (i - 5) : -30;
    }
    return d;
}

} // namespace

TEST(SunTexts, PeriodOfTheDay) {
    const SunDayTable d = climbThenSink();
    const TDateTime at3 = d.SunDayTimes[3] + 0.01, at7 = d.SunDayTimes[7] + 0.01;
    struct Case {
        double e;
        TDateTime t;
        const char* text;
    };
    const Case cases[] = {
        {6.01, at3, "Daytime"},
        {6, at3, "Golden hour"},
        {-3.99, at3, "Golden hour"},
        {-4, at3, "Blue hour"},
        {-6, at3, "Blue hour"},
        {-6.01, at3, "Dawn"},
        {-18, at7, "Dusk"},
        // On a sample the hour before it decides: 04:00-05:00 climbs.
        {-10, d.SunDayTimes[5], "Dawn"},
        {-10, d.SunDayTimes[6], "Dusk"},
        // A flat hour is neither.
        {-10, d.SunDayTimes[12] + 0.01, ""},
        // A moment outside the table.
        {-10, d.SunDayTimes[25] + 1, ""},
        {-18.01, at3, "Nighttime"},
        {std::nan(""), at3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        EXPECT_EQ(SunPhaseText(d, c.e, c.t).toStdString(), c.text);
    }
}

TEST(SunTexts, TwilightClass) {
    const std::pair<double, const char*> cases[] = {
        {0, "Day"},
        {-0.01, "Civil Twilight"},
        {-6, "Civil Twilight"},
        {-6.01, "Nautical Twilight"},
        {-12, "Nautical Twilight"},
        {-12.01, "Astronomical Twilight"},
        {-18, "Astronomical Twilight"},
        {-18.01, "Night"},
        {std::nan(""), "NA"},
    };
    for (const auto& [e, text] : cases)
        EXPECT_EQ(TwilightText(e).toStdString(), text) << e;
}

TEST(SunTexts, DataPanelRows) {
    struct Case {
        double es;
        const char* shadow; // the value of row 2, empty when the row is left out
        const char* irradiance;
    };
    const Case cases[] = {
        {90, "", "1042 W/m²"}, {30, "", "842 W/m²"}, {10, "", "474 W/m²"},   {0, "", "-"},
        {-0.5, "11 km", "-"},  {-10, "111 km", "-"}, {-17.9, "331 km", "-"}, {-18, "", "-"},
    };
    SunPlotInput in;
    in.day = climbThenSink();
    in.day.SunPlotHour = 3;
    in.day.SunRiseText = "07:12 UT";
    in.day.MoonSetText = "No set";
    in.marked.sunAzimuth = 181.26;
    in.marked.moonElevation = -3.04;
    in.marked.moonAzimuth = 7.5;
    in.marked.moonPhase = 49.6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.es);
        in.marked.sunElevation = c.es;
        const auto rows = SunDataRows(in);
        ASSERT_EQ(rows.size(), 9u);
        EXPECT_EQ(rows[0].first, "Period");
        EXPECT_EQ(rows[0].second, SunPhaseText(in.day, c.es, in.day.SunDayTimes[3]));
        EXPECT_EQ(rows[1].first.isEmpty(), *c.shadow == 0);
        EXPECT_EQ(rows[1].second.toStdString(), c.shadow);
        EXPECT_EQ(rows[2].second.toStdString(), c.irradiance);
    }
    const auto rows = SunDataRows(in);
    EXPECT_EQ(rows[3].second, "EL -18.0° AZ 181.3°");
    EXPECT_EQ(rows[4].second, "07:12 UT");
    EXPECT_EQ(rows[6].first, "Moon (50%)");
    EXPECT_EQ(rows[6].second, "EL -3.0° AZ 7.5°");
    EXPECT_EQ(rows[8].second, "No set");
}
