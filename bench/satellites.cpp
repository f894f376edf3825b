// The satellites' costs on the main thread: reading an element-set file with
// the marks made (150 objects, a visual-satellites list, and 24,000, about
// the 4 MiB a large group query returns), the once-a-tick update of every
// mark for 150 and 10,000 objects, and one ground track. The sets are real
// orbits (ElementSets.h). The per-tick goal for 10,000 objects is 1.5 times
// 10,000 near-earth propagations of bench_sgp4; loading 24,000 sets, 200 ms.

#include "ElementSets.h"
#include "FreshHome.h"
#include "app/DataFiles.h"
#include "app/form/TForm1.h"
#include "satellites/Satelliteu.h"

#include <map>

namespace {

// The file of that many sets, written once.
QString fileOf(int count) {
    static std::map<int, QString> files;
    QString& f = files[count];
    if (f.isEmpty()) {
        f = DataFolderPath() + QString("/bench-%1.txt").arg(count);
        WriteManyElementSets(f, count);
    }
    return f;
}

struct Window {
    TForm1 form;
    Window() {
        form.FormActivate();
        form.Timer1->stop();
        AppState = asRunning;
        form.CheckSatellites->SetChecked(true);
        form.ShowAllSatellites->SetChecked(true);
    }
};

} // namespace

static void LoadSatellites(benchmark::State& state) {
    Window w;
    const QString file = fileOf(int(state.range(0)));
    for (auto _ : state)
        w.form.LoadSatellites(false, file);
    state.counters["satellites"] = CountTrackedSatellites();
}
BENCHMARK(LoadSatellites)->Arg(150)->Arg(24000)->Unit(benchmark::kMillisecond);

static void UpdateSatellites(benchmark::State& state) {
    Window w;
    w.form.LoadSatellites(false, fileOf(int(state.range(0))));
    kvl::TDateTime t = kvl::EncodeDateTime(2025, 5, 20, 12, 0, 0);
    for (auto _ : state) {
        w.form.UpdateSatellites(t, 69.65, 18.96);
        t += 1 / 86400.0;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UpdateSatellites)->Arg(150)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void GroundTrackIss(benchmark::State& state) {
    Window w;
    w.form.LoadSatellites(false, fileOf(150));
    SelectedSatellite = 0;
    const kvl::TDateTime t = kvl::EncodeDateTime(2025, 5, 20, 12, 0, 0);
    for (auto _ : state)
        w.form.MakeGroundTrack(t);
}
BENCHMARK(GroundTrackIss)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv);
}
