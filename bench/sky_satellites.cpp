// A SKY picture with 150 satellites above the horizon (a visual-satellites
// list) and with 10,000 (a large group), the whole catalogue and the bodies,
// as the SKY tab redraws it every second. Goals: 10 ms of CPU with 150, 100 ms
// with 10,000.

#include "FreshHome.h"
#include "ProcessTime.h"
#include "satellites/SkySatellites.h"
#include "skyviews/SkyView.h"
#include "stars/Stars.h"

using namespace kvl;

static void SkyViewWithSatellites(benchmark::State& state) {
    BuildStarCatalogue();
    BuildConstellations();
    const int count = int(state.range(0));
    std::vector<SkyViewSatellite> satellites(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SkyViewSatellite& s = satellites[size_t(i)];
        s.index = i;
        s.Name = QString("SAT %1").arg(i);
        s.Altitude = 500 + i;
        s.Azimuth = (i * 37) % 360;
        s.Elevation = 5 + (i * 13) % 80;
        s.markDistance = 3.8;
    }
    SkyViewInput in;
    in.latitude = 69.65;
    in.longitude = 18.96;
    in.universalTime = EncodeDateTime(2025, 12, 15, 18, 0, 0);
    in.stars = StarList;
    in.figures = ConstellationList;
    in.satellites = &satellites;
    in.showAllSatellites = true;
    in.selectedSatellite = 3;
    in.pickedKind = pkSatellite;
    for (auto _ : state) {
        for (SkyViewSatellite& s : satellites)
            s.Azimuth += 0.01; // a second later
        const double cpu0 = ProcessCpuSeconds();
        benchmark::DoNotOptimize(DrawSkyView(in));
        state.SetIterationTime(ProcessCpuSeconds() - cpu0);
    }
    FreeConstellations();
    FreeStars();
}
// 0 satellites gives the rest of the picture's cost to compare with. The time
// is the CPU of the whole process, whichever threads the drawing used.
BENCHMARK(SkyViewWithSatellites)
    ->Arg(0)
    ->Arg(150)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv);
}
