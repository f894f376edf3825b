// The SUN tab's scan and picture run on the main thread when the tab is
// chosen and at each pick: together they should stay well under a frame's
// worth of a user's patience (a few milliseconds).

#include "skyviews/SunPlot.h"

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

int main(int argc, char** argv) {
    // The texts are measured with the GUI's fonts.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
