// The SUN tab's picture: its elevation scale, the hour a pointer picks, and
// the pixels where the curves, the ring and the horizon fill must be.

#include "skyviews/SunPlot.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TestEnv.h"

#include <QColor>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kvl;
using namespace kvl::sunplot;

TEST(SunPlotScale, BottomRangeAndGridStep) {
    struct Case {
        double lowest;
        int bottom, range, step;
    };
    const Case cases[] = {
        {-50, -80, 170, 40}, {5, -10, 100, 20},   {-3, -10, 100, 20},
        {-70, -90, 180, 40}, {-17, -30, 120, 20}, // -25.5 rounds to -26 (half to even)
        {-22, -40, 130, 40},                      // the first range with 40° steps
        {40, -10, 100, 20},  {-90, -90, 180, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowest);
        const ElevationScale s = SunPlotScale(c.lowest);
        EXPECT_EQ(s.bottom, c.bottom);
        EXPECT_EQ(s.range, c.range);
        EXPECT_EQ(s.gridStep, c.step);
        EXPECT_DOUBLE_EQ(s.PlotY(90), PlotTop);
        EXPECT_DOUBLE_EQ(s.PlotY(c.bottom), PlotBottom);
    }
}

TEST(SunPlotPick, HourUnderThePointer) {
    struct Case {
        double px, py;
        bool inside;
        int hour;
    };
    const Case cases[] = {
        {70, 200, true, -1},                         // on the first gridline
        {71, 200, true, 0},    {110, 200, true, -1}, // the edge between hours 2 and 3
        {111, 200, true, 3},   {389, 200, true, 23},  {393, 200, true, 24}, {395, 200, true, 24},
        {396, 200, false, -1}, {69, 200, false, -1},  {200, 69, false, -1}, {200, 70, true, 9},
        {200, 310, true, 9},   {200, 311, false, -1},
    };
    // The picture shown stretched on a control of another size.
    const double w = 350, h = 525;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px * 1000 + c.py);
        const SunPlotPick p = PickSunPlot(c.px / 449 * (w - 1), c.py / 674 * (h - 1), w, h);
        EXPECT_EQ(p.row, int(c.py));
        EXPECT_EQ(p.inside, c.inside);
        EXPECT_EQ(p.hour, c.hour);
    }
    EXPECT_FALSE(PickSunPlot(10, 10, 1, 1).inside);
}

namespace {

// Madrid at the March equinox: the Sun rises near 06:13 UT and sets near
// 18:27, far from the 6-hour gridlines.
SunPlotInput madrid() {
    SunPlotInput in;
    FillSunDayTable(in.day, EncodeDateTime(2026, 3, 20, 12, 0, 0), 40.42, -3.70);
    in.day.SunPlotHour = 12;
    in.marked = SunMoonAt(in.day.SunDayTimes[12], 40.42, -3.70);
    // The Moon's curve high up, out of the way of the Sun's at the horizon.
    in.day.MoonDayElevation.fill(80);
    in.observerText = "Madrid";
    return in;
}

bool isOrange(QColor c) {
    // Also where it crosses the horizon line's translucent white.
    return c.alpha() > 80 && c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 80;
}

// The middle of the orange run nearest to x in row y.
double orangeMiddle(const QImage& img, int y, double x) {
    double best = -1;
    for (int x0 = int(PlotLeft); x0 <= int(PlotRight); ++x0) {
        if (!isOrange(img.pixelColor(x0, y)))
            continue;
        int x1 = x0;
        while (x1 + 1 <= PlotRight && isOrange(img.pixelColor(x1 + 1, y)))
            ++x1;
        const double mid = (x0 + x1) / 2.0;
        if (best < 0 || std::fabs(mid - x) < std::fabs(best - x))
            best = mid;
        x0 = x1;
    }
    return best;
}

double textHours(const QString& hhmm) {
    return hhmm.left(2).toDouble() + hhmm.mid(3, 2).toDouble() / 60;
}

} // namespace

TEST(SunPlotPicture, SunCurveCrossesTheHorizonAtRiseAndSet) {
    if (!test::haveGui())
        GTEST_SKIP() << "needs a GUI application for the texts";
    const SunPlotInput in = madrid();
    const SunPlotResult r = DrawSunMoonPlot(in);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(r.picture.size(), QSize(Width, Height));
    const ElevationScale s = SunPlotScale(in.day.SunPlotMin);
    const double y0 = s.PlotY(0);
    for (const QString& text : {in.day.SunRiseText, in.day.SunSetText}) {
        SCOPED_TRACE(text.toStdString());
        const double x = HourX(textHours(text));
        // The curve's middle in two rows of the horizon line above the brown
        // fill, carried down to the horizon along the line through them.
        const int ya = int(y0) - 1, yb = int(y0) - 3;
        const double a = orangeMiddle(r.picture, ya, x);
        const double b = orangeMiddle(r.picture, yb, x);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        const double atHorizon = a + (a - b) * (y0 - ya) / (ya - yb);
        EXPECT_NEAR(atHorizon, x, 2);
    }
}

TEST(SunPlotPicture, HorizonFillRingAndSunSymbol) {
    if (!test::haveGui())
        GTEST_SKIP() << "needs a GUI application for the texts";
    SunPlotInput in = madrid();
    const ElevationScale s = SunPlotScale(in.day.SunPlotMin);
    const double xH = HourX(12), yS = s.PlotY(in.day.SunDayElevation[12]), yM = s.PlotY(80);
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto ringAt = [&](const QImage& img, double y) {
        return red(img.pixelColor(int(xH), int(y - 24))) ||
               red(img.pixelColor(int(xH), int(y - 24) + 1));
    };

    // No pick pending: no ring.
    SunPlotResult r = DrawSunMoonPlot(in);
    EXPECT_FALSE(r.pickShown);
    EXPECT_TRUE(r.observerShown);
    EXPECT_FALSE(ringAt(r.picture, yS));
    // The brown below the horizon, down to the scale's bottom, and nothing
    // above it between the curves.
    const QColor below = r.picture.pixelColor(100, int(s.PlotY(s.bottom)) - 3);
    EXPECT_GT(below.alpha(), 100);
    EXPECT_NEAR(below.red(), 165, 3);
    EXPECT_NEAR(below.green(), 42, 3);
    EXPECT_EQ(r.picture.pixelColor(100, int(s.PlotY(0)) - 10).alpha(), 0);
    // The Sun symbol's orange disc at the marked hour.
    EXPECT_TRUE(isOrange(r.picture.pixelColor(int(xH) + 7, int(yS) + 3)) ||
                r.picture.pixelColor(int(xH) + 7, int(yS) + 3).red() > 240);

    // A pick nearer the Sun rings the Sun; nearer the Moon, the Moon.
    in.pickHeight = int(yS) + 10;
    r = DrawSunMoonPlot(in);
    EXPECT_TRUE(r.pickShown);
    EXPECT_TRUE(ringAt(r.picture, yS));
    EXPECT_FALSE(ringAt(r.picture, yM));
    in.pickHeight = int(yM) - 10;
    r = DrawSunMoonPlot(in);
    EXPECT_TRUE(ringAt(r.picture, yM));
    EXPECT_FALSE(ringAt(r.picture, yS));
}

TEST(SunPlotPicture, FailureGivesWhatWasDrawn) {
    if (!test::haveGui())
        GTEST_SKIP() << "needs a GUI application for the texts";
    SunPlotInput in = madrid();
    in.pickHeight = 200;
    const SunPlotResult r = DrawSunMoonPlot(in, [](const char* stage) {
        if (std::string(stage) == "hours")
            throw std::runtime_error("no more");
    });
    EXPECT_TRUE(r.failed);
    ASSERT_FALSE(r.picture.isNull());
    // The frame is there; the ring, the titles and the observer are not.
    EXPECT_EQ(r.picture.pixelColor(int(PlotLeft), 200), QColor(Qt::white));
    EXPECT_FALSE(r.pickShown);
    EXPECT_FALSE(r.observerShown);

    // A flat table draws nothing at all.
    in.day.SunPlotMax = in.day.SunPlotMin = 0;
    EXPECT_TRUE(DrawSunMoonPlot(in).picture.isNull());
}

TEST(SunPlotPicture, AFailingPlotIsLoggedOnceUntilAPlotSucceeds) {
    if (!test::haveGui())
        GTEST_SKIP() << "needs a GUI application for the texts";
    test::LogCapture log(QStringLiteral("kvelary.debug=true"));
    const SunPlotInput in = madrid();
    bool fail = true;
    const auto step = [&](const char* stage) {
        if (fail && std::string(stage) == "hours")
            throw std::runtime_error("no more");
    };
    const QString line = QStringLiteral("DrawSunPlot failed");
    EXPECT_TRUE(DrawSunMoonPlot(in, step).failed);
    EXPECT_TRUE(DrawSunMoonPlot(in, step).failed);
    EXPECT_EQ(log.count(line), 1);
    fail = false;
    EXPECT_FALSE(DrawSunMoonPlot(in, step).failed);
    fail = true;
    EXPECT_TRUE(DrawSunMoonPlot(in, step).failed);
    EXPECT_EQ(log.count(line), 2) << log.lines().join('\n').toStdString();
}
