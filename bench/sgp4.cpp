// The propagator's hot paths, each call on a fresh copy of the stored record
// (NearEarth is the yardstick of the per-tick update's goal); resonant
// deep-space objects integrate from epoch on every such fresh copy; sgp4init runs once per
// satellite when the TLE file is read.

#include "satellites/SGP4UNIT.h"

#include <benchmark/benchmark.h>
#include <numbers>

using namespace kvl;

namespace {
constexpr double Deg = std::numbers::pi / 180.0;
constexpr double RevPerDay = 2.0 * std::numbers::pi / 1440.0; // to rad/min
// 2024 day 100.5, as JD - 2433281.5.
constexpr double Epoch = 2460410.0 - 2433281.5;

struct Elements {
    double incl, node, ecc, argp, m, n, bstar;
};
constexpr Elements Iss{51.64, 247.46, 0.00067, 130.54, 325.03, 15.50, 3.9e-5};
constexpr Elements Molniya{63.40, 280.0, 0.70, 270.0, 20.0, 2.006, 1e-4};
constexpr Elements Geo{0.05, 80.0, 0.0002, 120.0, 200.0, 1.0027, 1e-4};

ElSetRec init(const Elements& e) {
    ElSetRec rec;
    sgp4init(2, 1, Epoch, e.bstar, e.ecc, e.argp * Deg, e.incl * Deg, e.m * Deg, e.n * RevPerDay,
             e.node * Deg, rec);
    return rec;
}

void propagateCopies(benchmark::State& state, const Elements& e, double fromMinutes) {
    const ElSetRec stored = init(e);
    SgpVector r{}, v{};
    double t = fromMinutes;
    for (auto _ : state) {
        ElSetRec copy = stored;
        sgp4(2, copy, t, r, v);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(v);
        t += 1.0 / 60.0; // a second later
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

static void NearEarth(benchmark::State& state) {
    propagateCopies(state, Iss, 1000.0);
}
BENCHMARK(NearEarth);

// Propagation time in days after epoch: two integration steps per day.
static void MolniyaHalfDayResonance(benchmark::State& state) {
    propagateCopies(state, Molniya, state.range(0) * 1440.0);
}
BENCHMARK(MolniyaHalfDayResonance)->Arg(1)->Arg(10)->Arg(30);

static void GeosynchronousOneDayResonance(benchmark::State& state) {
    propagateCopies(state, Geo, state.range(0) * 1440.0);
}
BENCHMARK(GeosynchronousOneDayResonance)->Arg(1)->Arg(10)->Arg(30);

static void Sgp4initNearEarth(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(init(Iss));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Sgp4initNearEarth);

static void Sgp4initDeepSpace(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(init(Molniya));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Sgp4initDeepSpace);

BENCHMARK_MAIN();
