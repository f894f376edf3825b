// The SUN tab's scan and picture run on the main thread when the tab is
// chosen and at each pick, and so does the strip's drawing at its hand-over:
// each should stay at a few milliseconds.

#include "skyviews/SunPlot.h"
#include "skyviews/SunStrip.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace kvl;

static void BM_FillSunDayTable(benchmark::State& state) {
    SunDayTable d;
    TDateTime t = EncodeDateTime(2026, 3, 20, 12, 0, 0);
    for (auto _ : state) {
        FillSunDayTable(d, t, 69.65, 18.96);
        benchmark::DoNotOptimize(d.SunPlotMin);
        t += 1;
    }
}
BENCHMARK(BM_FillSunDayTable)->Unit(benchmark::kMillisecond);

static void BM_DrawSunMoonPlot(benchmark::State& state) {
    SunPlotInput in;
    FillSunDayTable(in.day, EncodeDateTime(2026, 3, 20, 12, 0, 0), 69.65, 18.96);
    in.marked = SunMoonAt(in.day.SunDayTimes[12], 69.65, 18.96);
    in.observerText = "Tromsø";
    for (auto _ : state) {
        const SunPlotResult r = DrawSunMoonPlot(in);
        benchmark::DoNotOptimize(r.picture.constBits());
    }
}
BENCHMARK(BM_DrawSunMoonPlot)->Unit(benchmark::kMillisecond);

// The strip's worker: 2,700 sky colours and 90 Sun positions.
static void BM_SunStripColours(benchmark::State& state) {
    TDateTime day = EncodeDate(2026, 3, 20);
    for (auto _ : state) {
        const SunStripColormap c = SunStripColours(69.65, 18.96, day);
        benchmark::DoNotOptimize(c[45][15]);
        day += 1;
    }
}
BENCHMARK(BM_SunStripColours)->Unit(benchmark::kMillisecond);

// Its drawing on the main thread at the hand-over.
static void BM_MakeSunStripPicture(benchmark::State& state) {
    const SunStripColormap c = SunStripColours(69.65, 18.96, EncodeDate(2026, 3, 20));
    for (auto _ : state) {
        const QImage img = MakeSunStripPicture(c, -40);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_MakeSunStripPicture)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The texts are measured with the GUI's fonts.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
