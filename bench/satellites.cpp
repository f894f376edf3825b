// The satellites' costs on the main thread: reading an element-set file with
// the marks made (150 objects, a visual-satellites list, and 24,000, about
// the 4 MiB a large group query returns), the once-a-tick update of every
// mark for 150 and 10,000 objects, and one ground track. The sets are real
// orbits (ElementSets.h). The per-tick goal for 10,000 objects is 1.5 times
// 10,000 near-earth propagations of bench_sgp4; loading 24,000 sets, 200 ms.
// Far from their epoch: 43 real Molniya-type sets (the Molniya group of
// February 2022 and the resonant sets of the verification file) ticked in
// 2100, and the ground track of MOLNIYA 2-10 years from its epoch.

#include "ElementSets.h"
#include "FreshHome.h"
#include "app/DataFiles.h"
#include "app/form/TForm1.h"
#include "kit/rtl/LinkedList.h"
#include "kit/rtl/TextFile.h"
#include "satellites/Satelliteu.h"

#include <QFile>
#include <map>

namespace {

QString g_molniya;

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

QStringList repoLines(const QString& relative) {
    QFile f(QStringLiteral(KVL_SOURCE_DIR "/") + relative);
    f.open(QIODevice::ReadOnly);
    return kvl::SplitLines(QString::fromLatin1(f.readAll()));
}

// The 36 sets of the Molniya group and 7 resonant ones of the verification file.
void writeMolniya43() {
    QStringList lines = repoLines("tests/data/tle/molniya-2022-02.txt");
    const QStringList ver = repoLines("tests/data/sgp4/SGP4-VER.TLE");
    for (const char* n : {"21897", "22674", "26975", "14128", "24208", "25954", "26900"})
        for (int i = 1; i + 1 < ver.size(); ++i)
            if (ver[i].startsWith(QStringLiteral("1 ") + n))
                lines << QStringLiteral("VER %1").arg(n).leftJustified(24) << ver[i].left(69)
                      << ver[i + 1].left(69);
    g_molniya = DataFolderPath() + "/bench-molniya.txt";
    kvl::WriteAnsiLines(g_molniya, lines);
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

// The once-a-tick update of every satellite of a file, the clock moving by step
// (days) from start between ticks; the first update, at start, is not timed.
static void tickEvery(benchmark::State& state, const QString& file, kvl::TDateTime start,
                      double step) {
    Window w;
    w.form.LoadSatellites(false, file);
    kvl::TDateTime t = start;
    w.form.UpdateSatellites(t, 69.65, 18.96);
    for (auto _ : state) {
        t += step;
        w.form.UpdateSatellites(t, 69.65, 18.96);
    }
    state.counters["satellites"] = CountTrackedSatellites();
}

static void LoadSatellites(benchmark::State& state) {
    Window w;
    const QString file = fileOf(int(state.range(0)));
    for (auto _ : state)
        w.form.LoadSatellites(false, file);
    state.counters["satellites"] = CountTrackedSatellites();
}
BENCHMARK(LoadSatellites)->Arg(150)->Arg(24000)->Unit(benchmark::kMillisecond);

static void UpdateSatellites(benchmark::State& state) {
    tickEvery(state, fileOf(int(state.range(0))), kvl::EncodeDateTime(2025, 5, 20, 12, 0, 0),
              1 / 86400.0);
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

// Every iteration a second later, as the running clock asks.
static void UpdateMolniya43In2100(benchmark::State& state) {
    tickEvery(state, g_molniya, kvl::EncodeDateTime(2100, 1, 1, 0, 0, 0), 1 / 86400.0);
}
BENCHMARK(UpdateMolniya43In2100)->Unit(benchmark::kMicrosecond);

// Every iteration a day earlier: each is a jump back past the last full step
// of every integrator, the first tick after a date is chosen, which integrates
// from every epoch again.
static void FirstTickMolniya43In2100(benchmark::State& state) {
    tickEvery(state, g_molniya, kvl::EncodeDateTime(2100, 1, 1, 0, 0, 0), -1);
}
BENCHMARK(FirstTickMolniya43In2100)->Unit(benchmark::kMillisecond);

// MOLNIYA 2-10 (index 1) this many years after its epoch.
static void GroundTrackMolniya210(benchmark::State& state) {
    Window w;
    w.form.LoadSatellites(false, g_molniya);
    SelectedSatellite = 1;
    const kvl::TDateTime t =
        SatelliteByIndex(1)->SatRec.JDSatEpoch - 2415018.5 + double(state.range(0)) * 365.25;
    for (auto _ : state)
        w.form.MakeGroundTrack(t);
    state.counters["nodes"] = kvl::CountLinkedList(GroundTrack);
}
BENCHMARK(GroundTrackMolniya210)->Arg(10)->Arg(84)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv, [] { writeMolniya43(); });
}
