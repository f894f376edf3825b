// One energy-flux overlay, as a worker computes it at each scene refresh.

#include "spaceweather/PaxtonOverlay.h"

#include <benchmark/benchmark.h>

static void BM_PaxtonOverlay(benchmark::State& state) {
    kvl::TPaxtonInputs in;
    in.SunDec = -23;
    in.SunRA = 280;
    in.SiderealTime = 100;
    in.Kp = double(state.range(0));
    in.Poles = kvl::MagPoleTable[0];
    for (auto _ : state) {
        kvl::TPaxtonImage image = kvl::MakePaxtonImage(in);
        benchmark::DoNotOptimize(image.Pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kvl::PaxtonWidth * kvl::PaxtonHeight);
}
BENCHMARK(BM_PaxtonOverlay)->Arg(0)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
