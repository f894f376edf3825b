// One redraw of the SKY view, as the tab does every second: all 764 stars,
// the 89 figures with their lines and the ten bodies, with a picked star and
// the Moon's glyph; and the same without stars or figures, to show what the
// time goes to.

#include "astro/JulianDate.h"
#include "bench/ProcessTime.h"
#include "globe/MoonGlyph.h"
#include "skyviews/SkyView.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

enum Content { Everything, StarsOnly, FiguresOnly, GridAndBodies };

void redraw(benchmark::State& st, Content content) {
    BuildStarCatalogue();
    BuildConstellations();
    kvl::TBodies bodies;
    double obliquity = 0;
    const kvl::TDateTime t = kvl::EncodeDateTime(2025, 1, 15, 22, 0, 0);
    kvl::SkyViewInput in;
    in.latitude = 69.65;
    in.longitude = 18.96;
    in.universalTime = t;
    in.siderealTime = kvl::GreenwichSiderealTime(kvl::JulianDate(t)) * 180 / std::numbers::pi;
    in.bodies = &bodies;
    in.obliquity = &obliquity;
    in.stars = content == Everything || content == StarsOnly ? StarList : nullptr;
    in.figures = content == Everything || content == FiguresOnly ? ConstellationList : nullptr;
    in.pickedKind = pkStar;
    in.pickedStar = 8890;
    in.kp = 3;
    in.asterRadius = 50;
    in.moon = [&] {
        return kvl::SkyMoonLook{kvl::DrawMoonGlyph(bodies[kvl::MoonIndex].Phase, 1, 69.65),
                                QStringLiteral("Waxing Gibbous")};
    };
    for (auto _ : st) {
        const double cpu0 = ProcessCpuSeconds();
        const kvl::SkyViewResult r = kvl::DrawSkyView(in);
        benchmark::DoNotOptimize(r.picture.constBits());
        st.SetIterationTime(ProcessCpuSeconds() - cpu0);
    }
    FreeConstellations();
    FreeStars();
}

void BM_SkyViewRedraw(benchmark::State& st) {
    redraw(st, Everything);
}
void BM_SkyViewStarsOnly(benchmark::State& st) {
    redraw(st, StarsOnly);
}
void BM_SkyViewFiguresOnly(benchmark::State& st) {
    redraw(st, FiguresOnly);
}
void BM_SkyViewGridAndBodies(benchmark::State& st) {
    redraw(st, GridAndBodies);
}
// The time is the CPU of the whole process, whichever threads the drawing used.
BENCHMARK(BM_SkyViewRedraw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyViewStarsOnly)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyViewFiguresOnly)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyViewGridAndBodies)->UseManualTime()->Unit(benchmark::kMillisecond);

// The conversions alone: every star and figure node to the observer's sky.
void BM_SkyViewConversions(benchmark::State& st) {
    BuildStarCatalogue();
    BuildConstellations();
    double sum = 0;
    for (auto _ : st) {
        for (TStars s = StarList; s; s = s->Next) {
            double a = 0, e = 0;
            kvl::EquatorialToHorizontal(s->Info.ar / 1e5, s->Info.de / 1e5, 120, 69.65, a, e);
            sum += e;
        }
        for (TAsterisms f = ConstellationList; f; f = f->Next)
            for (TAsterismData n = f->Data; n; n = n->Next) {
                double a = 0, e = 0;
                kvl::EquatorialToHorizontal(n->RA / 1e5, n->DEC / 1e5, 120, 69.65, a, e);
                sum += a;
            }
        benchmark::DoNotOptimize(sum);
    }
    FreeConstellations();
    FreeStars();
}
BENCHMARK(BM_SkyViewConversions)->Unit(benchmark::kMicrosecond);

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
