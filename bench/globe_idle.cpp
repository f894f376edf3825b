// CPU of the program sitting on the GLOBE tab: the window shown, every
// service pointed at 127.0.0.1, measured over 30 s of its own event loop after
// the first refresh (one tick a second). The goal is under 0.5 % of one core.
// Run under Xvfb; the X server's own work is not counted.

#include "app/form/TForm1.h"
#include "bench/FreshHome.h"
#include "bench/ProcessTime.h"

#include <benchmark/benchmark.h>

namespace {

void GlobeIdle(benchmark::State& state) {
    const int seconds = int(state.range(0));
    for (auto _ : state) {
        TForm1 form;
        form.show();
        // The first tick, the flight and the refresh at the third tick.
        RunEventLoopFor(4500);
        const double cpu0 = ProcessCpuSeconds();
        const int passes0 = form.Viewport3D1->framesRendered();
        RunEventLoopFor(seconds * 1000);
        const double cpu = ProcessCpuSeconds() - cpu0;
        state.counters["3d_passes"] = form.Viewport3D1->framesRendered() - passes0;
        state.SetIterationTime(seconds);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / seconds;
        form.close();
    }
}
BENCHMARK(GlobeIdle)->Arg(30)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv, PointServicesAtLoopback);
}
