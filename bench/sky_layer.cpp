// The clear-sky layer of the SKY tab, started at every scene refresh: its
// 3,751 colours on the worker (one core) and the drawing of its cells on the
// main thread.

#include "bench/ProcessTime.h"
#include "skyviews/SkyLayer.h"
#include "skyviews/SkyLayerPicture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_SkyLayerColours(benchmark::State& st) {
    kvl::TDateTime t = kvl::EncodeDateTime(2025, 3, 20, 6, 0, 0);
    auto colours = std::make_unique<kvl::SkyLayerColormap>();
    for (auto _ : st) {
        *colours = kvl::SkyLayerColoursAt(69.65, 18.96, t);
        benchmark::DoNotOptimize(colours->data());
        t += 1.0 / 96; // the Sun moves on: twilight, day and night all come in
    }
}
BENCHMARK(BM_SkyLayerColours)->Unit(benchmark::kMillisecond);

void BM_SkyLayerPicture(benchmark::State& st) {
    const auto colours = std::make_unique<kvl::SkyLayerColormap>(kvl::SkyLayerColours(20, 160));
    for (auto _ : st) {
        const double cpu0 = ProcessCpuSeconds();
        const QImage picture = kvl::MakeSkyLayerPicture(*colours);
        benchmark::DoNotOptimize(picture.constBits());
        st.SetIterationTime(ProcessCpuSeconds() - cpu0);
    }
}
// The time is the CPU of the whole process, whichever threads the drawing used.
BENCHMARK(BM_SkyLayerPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
