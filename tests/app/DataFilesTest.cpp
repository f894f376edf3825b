#include "app/DataFiles.h"
#include "app/SiteRules.h"
#include "kit/rtl/NumberFormat.h"
#include "tests/app/SettingsFixtures.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

namespace {
QStringList builtin(const char* name) {
    QFile f(QString(":/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return SplitLines(DecodeAnsi(f.readAll()));
}
} // namespace

TEST(SettingsFile, BuiltInCopyReadsAsShipped) {
    const SettingsRecord s = ParseSettings(builtin("KVLRINIF"));
    EXPECT_EQ(s.siteIndex, 4);
    EXPECT_DOUBLE_EQ(s.currentKp, 3.0);
    EXPECT_DOUBLE_EQ(s.forecastIssueTime, 44131.77801);
    EXPECT_DOUBLE_EQ(s.lastTLEDownloadUTC, 44131.45245);
    EXPECT_EQ(s.pickedStar, 12533);
    EXPECT_EQ(s.pickedKind, 3);
    EXPECT_EQ(s.forecastCounter, 639);
    EXPECT_EQ(s.formTop, 7);
    EXPECT_EQ(s.formLeft, 11);
    EXPECT_EQ(s.formClientWidth, 320);
    EXPECT_EQ(s.formClientHeight, 542);
    EXPECT_EQ(s.editTLE, QString("ISS"));
    EXPECT_EQ(s.image34Tag, 1);
    EXPECT_EQ(s.image52Tag, 1);
    EXPECT_EQ(s.ovalsIndex, 0);
    EXPECT_EQ(s.deviceToken, QString("DeviceToken"));
}

TEST(SettingsFile, WriteThenReadKeepsEveryFieldToItsPrecision) {
    SettingsRecord s = AUsersSettings();
    s.currentKp = 5.666;
    s.lastTLEDownloadUTC = 46020.123456789;
    s.formLeft = -3;
    const QStringList lines = FormatSettings(s);
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[2], QString("5.67"));
    EXPECT_EQ(lines[4].size(), 23);
    EXPECT_EQ(lines[5], QString("46020.123460")); // ten significant digits, six decimals
    const SettingsRecord r = ParseSettings(lines);
    EXPECT_EQ(r.siteIndex, 7);
    EXPECT_DOUBLE_EQ(r.currentKp, 5.67);
    EXPECT_NEAR(r.forecastIssueTime, s.forecastIssueTime, 1e-9);
    EXPECT_NEAR(r.lastTLEDownloadUTC, 46020.12346, 1e-9);
    EXPECT_TRUE(r.showTerminator && r.showPaxton && r.checkSatellites && r.checkRockets);
    EXPECT_FALSE(r.showAllSatellites);
    EXPECT_EQ(r.formLeft, -3);
    EXPECT_EQ(r.editTLE, QString("NOAA 19"));
    EXPECT_EQ(r.rocketIndex, 18);
    EXPECT_EQ(r.magEpochIndex, 3);
    EXPECT_EQ(r.ovalsIndex, 1);
    EXPECT_EQ(r.deviceToken, QString("abc"));
}

TEST(SettingsFile, ShortFileReadsMissingLinesAsZeroOrEmpty) {
    const SettingsRecord r = ParseSettings({"2", "0", "4.5", "1"});
    EXPECT_EQ(r.siteIndex, 2);
    EXPECT_DOUBLE_EQ(r.currentKp, 4.5);
    EXPECT_TRUE(r.showTerminator);
    EXPECT_DOUBLE_EQ(r.forecastIssueTime, 0.0);
    EXPECT_EQ(r.editTLE, QString());
    EXPECT_EQ(r.formClientWidth, 0);
    EXPECT_EQ(r.deviceToken, QString());
}

// A hand-edited Kp line takes the nearest end of the scale; NaN stands for no
// number at all and reads as 0. The other three Kp lines stay as they were.
TEST(SettingsFile, KpLinesAreHeldToTheScale) {
    const struct {
        const char* text;
        double kp;
    } cases[] = {{"nan", 0},  {"-nan", 0},   {"1e999", 9}, {"-1e999", 0}, {"INF", 9},    {"-5", 0},
                 {"9.01", 9}, {"1E+308", 9}, {"0.00", 0},  {"9.00", 9},   {"4.33", 4.33}};
    SettingsRecord base;
    base.currentKp = base.kpForecastNow = base.kpForecast3h = base.kpForecast6h = 2.5;
    const auto kpOf = [](const SettingsRecord& r) {
        return std::array<double, 4>{r.currentKp, r.kpForecastNow, r.kpForecast3h, r.kpForecast6h};
    };
    const int kpLines[] = {2, 6, 7, 8}; // 0-based
    for (int k = 0; k < 4; ++k) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "line " << kpLines[k] + 1 << " = " << c.text);
            QStringList lines = FormatSettings(base);
            lines[kpLines[k]] = c.text;
            const std::array<double, 4> kp = kpOf(ParseSettings(lines));
            for (int j = 0; j < 4; ++j)
                EXPECT_DOUBLE_EQ(kp[size_t(j)], j == k ? c.kp : 2.5) << "Kp line " << j;
        }
    }
}

TEST(LocationsFile, BuiltInSitesAndRoundTrip) {
    const std::vector<Station_rec> sites = ParseLocations(builtin("KVLRLOCC"));
    ASSERT_EQ(sites.size(), 21u);
    EXPECT_EQ(sites[0].Name, QString("My Location"));
    EXPECT_EQ(sites[4].Name, QString("Longyearbyen"));
    EXPECT_DOUBLE_EQ(sites[4].latitude, 78.15);
    EXPECT_DOUBLE_EQ(sites[4].Altitude, 520.0);
    EXPECT_DOUBLE_EQ(sites[1].ViewAltitude, -10.0);
    EXPECT_DOUBLE_EQ(sites[20].latitude, -90.0);
    EXPECT_EQ(sites[20].Index, 21);

    const QStringList lines = FormatLocations(sites);
    ASSERT_EQ(lines.size(), 105);
    EXPECT_EQ(lines[20], QString("Longyearbyen"));
    EXPECT_EQ(lines[21], QString("78.150000 "));
    EXPECT_EQ(lines[22], QString("16.040000 "));
    EXPECT_EQ(lines[23], QString("520.0 "));
    EXPECT_EQ(lines[24], QString("-6.0 "));
    const std::vector<Station_rec> again = ParseLocations(lines);
    ASSERT_EQ(again.size(), 21u);
    for (size_t i = 0; i < sites.size(); ++i) {
        SCOPED_TRACE(sites[i].Name.toStdString());
        EXPECT_EQ(again[i].Name, sites[i].Name);
        EXPECT_NEAR(again[i].latitude, sites[i].latitude, 5e-7);
        EXPECT_NEAR(again[i].Longitude, sites[i].Longitude, 5e-7);
        EXPECT_NEAR(again[i].Altitude, sites[i].Altitude, 0.05);
    }
}

TEST(LocationsFile, ASiteWithImpossibleNumbersIsRefusedAndWrittenBackAsRead) {
    const struct {
        const char* what;
        QStringList numbers; // latitude, longitude, altitude, view altitude
        int code;
    } cases[] = {
        {"latitude beyond the pole", {"9999", "10", "0", "-6"}, 6},
        {"latitude beyond a double", {"  1e999 ", "10.0", "0", "-6"}, 1},
        {"longitude below minus a double", {"60", "-1e999", "0", "-6"}, 2},
        {"longitude beyond the date line", {"60", "180.5", "0", "-6"}, 7},
        {"altitude below the sea", {"60", "10", "-5", "-6"}, 8},
        {"altitude and latitude: the later check decides", {"91", "10", "10001", "-6"}, 8},
        {"view altitude beyond a double", {"60", "10", "0", "-1e999"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList good = {"Tromso", "69.662200 ", "18.941900 ", "100.0 ", "-6.0 "};
        const QStringList bad = QStringList{"Odd  place"} + c.numbers;
        const auto sites = ParseLocations(good + bad);
        ASSERT_EQ(sites.size(), 2u);
        EXPECT_EQ(CheckSiteValues(sites[0]), 0);
        EXPECT_EQ(CheckSiteValues(sites[1]), c.code);
        EXPECT_EQ(FormatLocations(sites), good + bad);
    }
    // A field changed since the read is written in the file's format; the
    // rest of the site stays as it was read.
    auto sites = ParseLocations({"Odd", "9999", " 10", "0", "-6"});
    sites[0].latitude = 60;
    EXPECT_EQ(FormatLocations(sites), QStringList({"Odd", "60.000000 ", " 10", "0", "-6"}));
}

TEST(LocationsFile, EmptyFileAndEmptyNames) {
    EXPECT_TRUE(ParseLocations({}).empty());
    const auto sites = ParseLocations({"", "1", "2", "3", "-6", "B", "4", "5", "6", "-6"});
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].Name, QString());
    EXPECT_EQ(sites[1].Name, QString("B"));
    EXPECT_EQ(sites[1].Index, 2);
}

TEST(ForecastFiles, BuiltInForecastAndExports) {
    std::array<TDateTime, 24> t{};
    std::array<double, 24> kp{};
    ASSERT_EQ(ParseForecastFile(builtin("KVLRFCST"), t, kp), 24);
    EXPECT_DOUBLE_EQ(t[0], 44131.0);
    EXPECT_DOUBLE_EQ(t[23], 44131.0 + 23 * 0.125);
    EXPECT_DOUBLE_EQ(kp[2], 4.0);
    EXPECT_DOUBLE_EQ(kp[23], 2.0);

    const QStringList stored = FormatForecastFile(t, kp);
    ASSERT_EQ(stored.size(), 48);
    EXPECT_EQ(stored[0], QString("44131.000000"));
    EXPECT_EQ(stored[1], QString(" 2.00000000000000E+0000"));

    const QStringList dec = FormatKp3DsDecimal(t, kp);
    ASSERT_EQ(dec.size(), 48);
    EXPECT_EQ(dec[2], QString("27.10.2020 03:00:00"));
    EXPECT_EQ(dec[3], QString("2.00"));
    EXPECT_EQ(dec[46], QString("29.10.2020 21:00:00"));
}

TEST(ForecastFiles, ShortForecastKeepsTheSlotsItDidNotReach) {
    std::array<TDateTime, 24> t;
    std::array<double, 24> kp;
    t.fill(1);
    kp.fill(9);
    EXPECT_EQ(ParseForecastFile({"44131.0", "2", "44131.125"}, t, kp), 1);
    EXPECT_DOUBLE_EQ(t[0], 44131.0);
    EXPECT_DOUBLE_EQ(kp[0], 2.0);
    EXPECT_DOUBLE_EQ(t[1], 1.0);
    EXPECT_DOUBLE_EQ(kp[1], 9.0);
}

// A stored Kp off the scale (or no number) ends the reading there, as the end
// of the file does; a Kp at either end of the scale is read.
TEST(ForecastFiles, AKpOffTheScaleEndsTheReading) {
    const struct {
        const char* kp;
        int read;
    } cases[] = {{" 1.00000000000000E+0308", 5}, {"1E+5", 5}, {"INF", 5}, {"NAN", 5},
                 {"-5.00000000000000E-0001", 5}, {"9.01", 5}, {"0", 24},  {"9", 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kp);
        std::array<TDateTime, 24> t;
        std::array<double, 24> kp;
        for (int i = 0; i < 24; ++i) {
            t[size_t(i)] = 1000 + i;
            kp[size_t(i)] = 2;
        }
        std::array<TDateTime, 24> storedT;
        std::array<double, 24> storedKp;
        storedKp.fill(4);
        for (int i = 0; i < 24; ++i)
            storedT[size_t(i)] = 44131 + i * 0.125;
        QStringList lines = FormatForecastFile(storedT, storedKp);
        lines[2 * 5 + 1] = c.kp;
        ASSERT_EQ(ParseForecastFile(lines, t, kp), c.read);
        for (int i = 0; i < 24; ++i) {
            SCOPED_TRACE(i);
            const bool reached = i < c.read;
            const double stored = i == 5 ? StrToFloatLenient(QString(c.kp)) : 4;
            EXPECT_NEAR(t[size_t(i)], reached ? storedT[size_t(i)] : 1000 + i, 1e-6);
            EXPECT_DOUBLE_EQ(kp[size_t(i)], reached ? stored : 2);
        }
    }
}

TEST(ForecastFiles, MessageAndKpFile) {
    const QStringList m = FormatMessageFile({7, "Rationale text", "note"});
    EXPECT_EQ(m, QStringList({"7", "Rationale text", "note"}));
    const MessageRecord r = ParseMessageFile(m);
    EXPECT_EQ(r.forecastCounter, 7);
    EXPECT_EQ(r.rationale, QString("Rationale text"));
    EXPECT_EQ(r.note, QString("note"));

    EXPECT_EQ(FormatKpFile(44131.0, 2, 3, 4)[0], QString("27.10.20"));
    const QStringList kp = FormatKpFile(44131.77801, 2.33, 3, 4);
    EXPECT_EQ(kp[0], QString("27.10.20 18:40:20"));
    EXPECT_EQ(kp[1], QString(" 2.33000000000000E+0000"));
    EXPECT_EQ(kp.size(), 4);
}

// The terminator is where the Sun stands on the horizon.
TEST(Terminator, LiesWhereTheSunsElevationIsZero) {
    struct Case {
        double ra, dec, gst;
    } cases[] = {{10, 20, 100}, {200, -23.4, 15}, {359, 5, 300}, {90, 23.44, 0}, {270, -10, 180}};
    const double rad = M_PI / 180;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dec " << c.dec);
        const auto t = ComputeTerminator(c.ra, c.dec, c.gst);
        for (int i = 0; i <= 360; i += 7) {
            double lat = t[i];
            double lon = i - 180.0;
            if (lat > 90) { // the encoded point across the pole
                lat = 180 - lat;
                lon += 180;
            } else if (lat < -90) {
                lat = -180 - lat;
                lon += 180;
            }
            // Hour angle of the Sun at that longitude.
            const double h = (c.gst + lon - c.ra) * rad;
            const double sinAlt = std::sin(lat * rad) * std::sin(c.dec * rad) +
                                  std::cos(lat * rad) * std::cos(c.dec * rad) * std::cos(h);
            EXPECT_NEAR(sinAlt, 0.0, 1e-12) << "longitude index " << i;
        }
        // Beyond +-90 only for a southern Sun.
        const bool beyond =
            std::any_of(t.begin(), t.end(), [](double v) { return std::fabs(v) > 90; });
        EXPECT_EQ(beyond, c.dec < 0);
    }
}
