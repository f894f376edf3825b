// One energy-flux overlay, as a worker computes it at each scene refresh, and
// its hand-over on the main thread (the PNG round trip into the texture).

#include "kit/2D/FloatAnimation.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Sphere3D.h"
#include "kit/widgets/CheckBox.h"
#include "spaceweather/PaxtonOverlay.h"
#include "spaceweather/form/PaxtonPanel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

kvl::TPaxtonInputs inputs(double kp) {
    kvl::TPaxtonInputs in;
    in.SunDec = -23;
    in.SunRA = 280;
    in.SiderealTime = 100;
    in.Kp = kp;
    in.Poles = kvl::MagPoleTable[0];
    return in;
}

} // namespace

static void BM_PaxtonOverlay(benchmark::State& state) {
    const kvl::TPaxtonInputs in = inputs(double(state.range(0)));
    for (auto _ : state) {
        kvl::TPaxtonImage image = kvl::MakePaxtonImage(in);
        benchmark::DoNotOptimize(image.Pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kvl::PaxtonWidth * kvl::PaxtonHeight);
}
BENCHMARK(BM_PaxtonOverlay)->Arg(0)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

static void BM_PaxtonHandOver(benchmark::State& state) {
    kit::CheckBox box;
    kit::Sphere3D sphere;
    kit::Material3D texture(kit::Material3D::Kind::Texture, "overlay");
    kit::FloatAnimation* fade = nullptr;
    PaxtonState fadeState;
    PaxtonPanel panel({box, sphere, texture, fade}, fadeState);
    const kvl::TPaxtonImage image = kvl::MakePaxtonImage(inputs(3));
    for (auto _ : state)
        panel.SyncBody(image);
    if (!texture.hasTexture())
        state.SkipWithError("the texture was not set");
}
BENCHMARK(BM_PaxtonHandOver)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
