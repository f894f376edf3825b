// A click on the sky projects every catalogue star when none qualifies (the
// worst case); the placement of the bodies runs at every refresh.

#include "globe/GlobeScene.h"
#include "globe/SolarSystem.h"
#include "globe/StarPicking.h"

#include <benchmark/benchmark.h>

using namespace kvl;

namespace {

void StarPickingMiss(benchmark::State& state) {
    BuildStarCatalogue();
    kit::Scene3D scene;
    GlobeScene globe(scene);
    const kit::ScreenProjection projection = scene.screenProjection(400, 600);
    const auto project = [&](const kit::Vec3& p) { return projection.map(p); };
    const SightLine sight{globe.CameraZ->absolutePosition(), globe.SphereEarth->absolutePosition(),
                          globe.SphereEarth->scale().x / 2.0};
    for (auto _ : state) {
        // A corner of the view where no star of the built-in sky falls at time 0.
        benchmark::DoNotOptimize(
            PickStar(StarList, -100, -100, 400, 600, 0, 250.5, project, sight));
    }
    FreeStars();
}
BENCHMARK(StarPickingMiss);

void PlaceBodies(benchmark::State& state) {
    TBodies bodies;
    double obliquity = 0;
    ComputePlanets(bodies, obliquity, EncodeDateTime(2026, 12, 31, 10, 0, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlaceSolarSystem(bodies, bodies[0].RA, bodies[0].DEC, 120, 36000, 7));
}
BENCHMARK(PlaceBodies);

} // namespace

BENCHMARK_MAIN();
