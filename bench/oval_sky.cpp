// The oval icon with its 62,500-pixel cover count and the SKY overlay, as the
// main thread draws them at every scene refresh: Tromsø on a winter night
// under a Kp 5 oval, the Sun and Moon glyphs drawn.

#include "astro/JulianDate.h"
#include "astro/Planets.h"
#include "globe/MoonGlyph.h"
#include "spaceweather/OvalSkyPictures.h"
#include "spaceweather/StarkovOvals.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <numbers>

namespace {

struct Night {
    kvl::TOvalState state;
    kvl::OvalIconInput in;
    Night() {
        const kvl::TDateTime ut = kvl::EncodeDateTime(2025, 1, 15, 22, 0, 0);
        kvl::TBodies bodies;
        double obliquity = 0;
        kvl::ComputePlanets(bodies, obliquity, ut);
        const kvl::TMagPoles poles = kvl::MagPoleTable[0];
        state.StarkovTable = kvl::InitStarkovCoefficients();
        kvl::TOvalInputs ovals;
        ovals.Kp = 5;
        ovals.SunRA = bodies[kvl::SunIndex].RA;
        ovals.SiderealTime =
            kvl::GreenwichSiderealTime(kvl::JulianDate(ut)) * 180 / std::numbers::pi;
        kvl::MakeStarkovOvals(poles, kvl::ComputeMagMatrices(poles), ovals, state);
        in.oval = &state.OvalPointsN;
        in.observerLatitude = 69.65;
        in.observerLongitude = 18.96;
        in.kp = 5;
        in.zenithSkyColor = 0xFF000020;
        // Both glyphs inside the disc, so their drawing is measured too.
        in.sunAzimuth = 100;
        in.sunElevation = 20;
        in.moonAzimuth = 200;
        in.moonElevation = 30;
        in.moonGlyph = kvl::DrawMoonGlyph(90, 2, 69.65);
    }
};

void BM_MakeOvalIcon(benchmark::State& st) {
    const Night night;
    for (auto _ : st) {
        const QImage icon = kvl::DrawOvalIcon(night.in);
        benchmark::DoNotOptimize(kvl::CountOvalPixels(icon, kvl::OvalBandGreen, kvl::OvalCuspRed));
    }
}
BENCHMARK(BM_MakeOvalIcon)->Unit(benchmark::kMillisecond);

void BM_CountOvalPixels(benchmark::State& st) {
    const Night night;
    const QImage icon = kvl::DrawOvalIcon(night.in);
    for (auto _ : st)
        benchmark::DoNotOptimize(kvl::CountOvalPixels(icon, kvl::OvalBandGreen, kvl::OvalCuspRed));
}
BENCHMARK(BM_CountOvalPixels)->Unit(benchmark::kMicrosecond);

void BM_MakeOvalSkyImage(benchmark::State& st) {
    const Night night;
    for (auto _ : st)
        benchmark::DoNotOptimize(
            kvl::DrawOvalSkyOverlay(night.state.OvalPointsN, 69.65, 18.96).constBits());
}
BENCHMARK(BM_MakeOvalSkyImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The compass letters are measured with the GUI's fonts.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
