// The SUN tab's day table: the 4-minute scan on curves whose crossings are
// known, the polar days, and the Sun's and Moon's rise and set against a full
// ephemeris.

#include "skyviews/SunDay.h"

#include "tests/support/TestEnv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <numbers>

using namespace kvl;

namespace {

const TDateTime Day0 = EncodeDate(2026, 12, 31);

// A body whose elevation is a function of the fraction of the day since Day0.
ElevationAt curve(std::function<double(double f)> e) {
    return [e = std::move(e)](TDateTime t) { return e(t - Day0); };
}

double cosine(double f, double amplitude, double periodsPerDay) {
    return -amplitude * std::cos(2 * std::numbers::pi * periodsPerDay * f);
}

} // namespace

TEST(SunDayScan, RiseAndSetTextsOfKnownCurves) {
    struct Case {
        const char* name;
        std::function<double(double)> moon;
        const char *rise, *set;
    };
    const Case cases[] = {
        // A Moon that rises and is still up at the day's end.
        {"rises without setting", [](double f) { return -10 + 20 * f; }, "12:00 UT", "-"},
        {"sets without rising", [](double f) { return 10 - 20 * f; }, "-", "12:00 UT"},
        // Two rises and two sets: the last of each is kept.
        {"twice a day", [](double f) { return cosine(f, 10, 2); }, "15:00 UT", "21:00 UT"},
        // Touching the horizon at noon counts as a rise and a set there.
        {"touches at noon", [](double f) { return -100 * (f - 0.5) * (f - 0.5); }, "12:00 UT",
         "12:00 UT"},
        {"always up", [](double) { return 5.0; }, "-", "No set"},
        {"never up", [](double) { return -5.0; }, "No rise", "-"},
        // Up at midnight, down by day: neither text is "No ...".
        {"down at noon", [](double f) { return -cosine(f, 10, 1); }, "18:00 UT", "06:00 UT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SunDayTable d;
        FillSunDayTable(d, Day0 + 0.3, curve([](double f) { return cosine(f, 30, 1); }),
                        curve(c.moon));
        EXPECT_EQ(d.MoonRiseText.toStdString(), c.rise);
        EXPECT_EQ(d.MoonSetText.toStdString(), c.set);
    }
}

TEST(SunDayScan, SunRisesAtMinus0833AndTwilightAtMinus8) {
    SunDayTable d;
    // A Sun swinging from -20 at midnight to +20 at noon.
    const auto sun = [](double f) { return cosine(f, 20, 1); };
    FillSunDayTable(d, Day0 + 0.5, curve(sun), curve([](double) { return -30.0; }));
    // cos(2 pi f) = level / -20, in hours from midnight.
    const auto hours = [](double level) {
        return std::acos(-level / 20) / (2 * std::numbers::pi) * 24;
    };
    const double rise = hours(SunRiseLevel), t1 = hours(TwilightLevel);
    const auto hm = [](double h) { return FormatDateTime("hh:mm", h / 24).toStdString() + " UT"; };
    EXPECT_EQ(d.SunRiseText.toStdString(), hm(rise));
    EXPECT_EQ(d.SunSetText.toStdString(), hm(24 - rise));
    EXPECT_TRUE(d.TwilightCrossed);
    EXPECT_TRUE(d.TwilightT1Found && d.TwilightT2Found);
    // The chord between samples 4 minutes apart lies within seconds of the curve.
    EXPECT_NEAR(d.TwilightT1 * 24, t1, 10.0 / 3600);
    EXPECT_NEAR(d.TwilightT2 * 24, 24 - t1, 10.0 / 3600);
    EXPECT_EQ(d.MoonRiseText, "No rise");

    // A later day that only sinks through -8° keeps the earlier T1 but says
    // it did not find one.
    FillSunDayTable(d, Day0 + 0.5, curve([](double f) { return 10 - 30 * f; }),
                    curve([](double) { return -30.0; }));
    EXPECT_TRUE(d.TwilightCrossed);
    EXPECT_FALSE(d.TwilightT1Found);
    EXPECT_TRUE(d.TwilightT2Found);
    EXPECT_NEAR(d.TwilightT1 * 24, t1, 10.0 / 3600);
    EXPECT_NEAR(d.TwilightT2, 0.6, 1.0 / 86400);
}

TEST(SunDayScan, HourlySamplesExtremesAndTheMarkedHour) {
    SunDayTable d;
    FillSunDayTable(d, Day0 + 0.75, curve([](double f) { return cosine(f, 20, 1); }),
                    curve([](double f) { return 60 * f - 25; }));
    EXPECT_DOUBLE_EQ(d.SunDayTimes[0], Day0);
    EXPECT_NEAR(d.SunDayTimes[25], Day0 + 25.0 / 24, 1e-12);
    EXPECT_NEAR(d.SunDayElevation[12], 20, 1e-9);
    // Both bodies' 52 samples: the Moon's at 01:00 of the next day is highest.
    EXPECT_NEAR(d.SunPlotMax, 60 * 25.0 / 24 - 25, 1e-9);
    EXPECT_NEAR(d.SunPlotMin, -25, 1e-9);
    EXPECT_EQ(d.SunPlotHour, 18);

    struct Case {
        int h, m, s;
        int hour;
    };
    // Halves go to the even hour; from 23:30 on the next midnight is marked.
    const Case cases[] = {{0, 29, 59, 0},  {0, 30, 0, 0},   {1, 30, 0, 2},    {22, 30, 0, 22},
                          {23, 29, 0, 23}, {23, 30, 0, 24}, {23, 59, 59, 24}, {12, 0, 0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h * 100 + c.m);
        EXPECT_EQ(MarkedHour(Day0 + EncodeTime(c.h, c.m, c.s)), c.hour);
    }
}

TEST(SunDayScan, FailureKeepsWhatWasWrittenBefore) {
    SunDayTable d;
    const auto sun = curve([](double f) { return cosine(f, 20, 1); });
    const auto moon = curve([](double) { return 10.0; });
    FillSunDayTable(d, Day0 + 0.5, sun, moon);
    const QString rise = d.SunRiseText;
    // A body that has no elevation after noon of the next day.
    const auto broken = [](TDateTime t) { return t < Day0 + 1.5 ? 10.0 : std::nan(""); };
    EXPECT_THROW(FillSunDayTable(d, Day0 + 1.5, sun, broken), std::exception);
    EXPECT_DOUBLE_EQ(d.SunDayTimes[12], Day0 + 1.5);
    EXPECT_EQ(d.SunRiseText, rise); // the scan never reached the texts
    EXPECT_THROW(FillSunDayTable(d, std::nan(""), sun, moon), std::exception);
    EXPECT_DOUBLE_EQ(d.SunDayTimes[0], Day0 + 1);
}

TEST(SunDayScan, PolarNightAndMidnightSun) {
    struct Case {
        const char* name;
        TDateTime t;
        const char *rise, *set;
    };
    const Case cases[] = {{"polar night", EncodeDateTime(2026, 12, 21, 12, 0, 0), "No rise", "-"},
                          {"midnight sun", EncodeDateTime(2026, 6, 21, 12, 0, 0), "-", "No set"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SunDayTable d;
        FillSunDayTable(d, c.t, 78.22, 15.65); // Longyearbyen
        EXPECT_EQ(d.SunRiseText.toStdString(), c.rise);
        EXPECT_EQ(d.SunSetText.toStdString(), c.set);
        // At 78° N the Sun keeps within 8° of the horizon on neither day.
        EXPECT_FALSE(d.TwilightCrossed);
    }
}

namespace {

struct RiseSet {
    QString site;
    double latitude, longitude;
    TDateTime day;
    int body;
    QString rise, set;
};

QList<RiseSet> ReadRiseSets() {
    QList<RiseSet> out;
    for (const QStringList& v : test::RepoCsvRows("tests/skyviews/data/ephem_riseset.csv", 9))
        out.push_back({v[0], v[1].toDouble(), v[2].toDouble(),
                       EncodeDate(v[3].toInt(), v[4].toInt(), v[5].toInt()), v[6].toInt(), v[7],
                       v[8]});
    return out;
}

// Minutes of the day of "hh:mm UT" or "hh:mm:ss"; -1 for "-", "No rise", "No set".
double minutes(const QString& text) {
    if (text.size() < 5 || text[2] != ':')
        return -1;
    const double s = text.size() >= 8 && text[5] == ':' ? text.mid(6, 2).toDouble() : 0;
    return text.left(2).toDouble() * 60 + text.mid(3, 2).toDouble() + s / 60;
}

} // namespace

TEST(SunDayScan, RiseAndSetAgainstAFullEphemeris) {
    const QList<RiseSet> rows = ReadRiseSets();
    ASSERT_GT(rows.size(), 150) << "tests/skyviews/data/ephem_riseset.csv";
    struct Worst {
        double minutes = 0;
        QString where;
        int mismatches = 0; // one says there is an event in the day, the other not
    };
    Worst sunLow, sunHigh, moonLow, moonHigh;
    for (const RiseSet& r : rows) {
        SunDayTable d;
        FillSunDayTable(d, r.day + 0.5, r.latitude, r.longitude);
        const bool low = std::fabs(r.latitude) < 60;
        Worst& w = r.body == 1 ? (low ? moonLow : moonHigh) : low ? sunLow : sunHigh;
        const QString mine[] = {r.body == 1 ? d.MoonRiseText : d.SunRiseText,
                                r.body == 1 ? d.MoonSetText : d.SunSetText};
        const QString theirs[] = {r.rise, r.set};
        for (int k = 0; k < 2; ++k) {
            const QString where = r.site + " " + DateToStr(r.day) + (k ? " set" : " rise");
            const double a = minutes(mine[k]), b = minutes(theirs[k]);
            if ((a < 0) != (b < 0)) {
                ++w.mismatches;
                if (r.body == 0 && low)
                    ADD_FAILURE() << where.toStdString() << ": " << mine[k].toStdString()
                                  << " against " << theirs[k].toStdString();
                continue;
            }
            if (a < 0)
                continue;
            double diff = std::fabs(a - b);
            diff = std::min(diff, 1440 - diff);
            if (diff > w.minutes)
                w = {diff, where + " " + mine[k] + " against " + theirs[k], w.mismatches};
            // The text drops the seconds: up to a minute on top of the 4-minute
            // chords and the method's own error.
            if (r.body == 0 && low)
                EXPECT_LE(diff, 6) << where.toStdString();
        }
    }
    const auto report = [](const char* what, const Worst& w) {
        std::cout << what << ": largest difference " << w.minutes << " min ("
                  << w.where.toStdString() << "), days with an event on one side only "
                  << w.mismatches << "\n";
    };
    report("Sun below 60 deg", sunLow);
    report("Sun at 60 deg and above", sunHigh);
    // The program's Moon is geocentric, the reference's as seen from the site.
    report("Moon below 60 deg", moonLow);
    report("Moon at 60 deg and above", moonHigh);
}
