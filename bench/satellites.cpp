// The satellites' costs on the main thread, for a file of 150 objects (the size
// of a visual-satellites list): reading it with the marks made, and the
// once-a-tick update of every mark. The 150 sets are the 13 built-in ones
// turned by their mean anomaly and node, so each propagates like a real one.

#include "FreshHome.h"
#include "app/DataFiles.h"
#include "app/form/TForm1.h"
#include "kit/rtl/TextFile.h"
#include "satellites/Satelliteu.h"

#include <QFile>

namespace {

QString g_file;

// The built-in sets, each copied with another mean anomaly and node (the
// checksum column is not read, so it is left as it was).
void writeFile150() {
    QFile resource(":/SAT1");
    resource.open(QIODevice::ReadOnly);
    const QStringList base = kvl::SplitLines(kvl::DecodeAnsi(resource.readAll()));
    QStringList lines;
    for (int i = 0; i < 150; ++i) {
        const int r = (i % 13) * 3;
        QString line2 = base[r + 2];
        line2.replace(43, 8, QString::asprintf("%8.4f", (i * 23) % 360 + 0.5));
        line2.replace(17, 8, QString::asprintf("%8.4f", (i * 41) % 360 + 0.25));
        lines << QString("SAT %1").arg(i).leftJustified(24) << base[r + 1] << line2;
    }
    g_file = DataFolderPath() + "/bench-150.txt";
    kvl::WriteAnsiLines(g_file, lines);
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

static void LoadSatellites150(benchmark::State& state) {
    Window w;
    for (auto _ : state)
        w.form.LoadSatellites(false, g_file);
    state.counters["satellites"] = CountTrackedSatellites();
}
BENCHMARK(LoadSatellites150)->Unit(benchmark::kMillisecond);

static void UpdateSatellites150(benchmark::State& state) {
    Window w;
    w.form.LoadSatellites(false, g_file);
    kvl::TDateTime t = kvl::EncodeDateTime(2025, 5, 20, 12, 0, 0);
    for (auto _ : state) {
        w.form.UpdateSatellites(t, 69.65, 18.96);
        t += 1 / 86400.0;
    }
}
BENCHMARK(UpdateSatellites150)->Unit(benchmark::kMicrosecond);

static void GroundTrackIss(benchmark::State& state) {
    Window w;
    w.form.LoadSatellites(false, g_file);
    SelectedSatellite = 0;
    const kvl::TDateTime t = kvl::EncodeDateTime(2025, 5, 20, 12, 0, 0);
    for (auto _ : state)
        w.form.MakeGroundTrack(t);
}
BENCHMARK(GroundTrackIss)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunInFreshHome(argc, argv, [] { writeFile150(); });
}
