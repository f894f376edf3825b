// The site file of a user with many sites, 10,000 of them.
//   ReadSites:  the file's bytes to the site list and the names for the site box.
//   WriteSites: the site list to the file, replaced on disk.

#include "app/DataFiles.h"
#include "app/SharedState.h"
#include "kit/rtl/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int kSites = 10000;

QStringList siteLines() {
    std::vector<Station_rec> sites;
    for (int i = 0; i < kSites; ++i) {
        Station_rec s;
        s.Name = QString("Site %1 Tromsø Nord").arg(i);
        s.latitude = -89.0 + (i % 17800) * 0.01;
        s.Longitude = -179.0 + (i % 35800) * 0.01;
        s.Altitude = i % 3000;
        s.ViewAltitude = -6;
        sites.push_back(s);
    }
    return FormatLocations(sites);
}
} // namespace

static void ReadSites(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("KVLRLOCC.txt");
    kvl::WriteAnsiLines(path, siteLines());
    for (auto _ : state) {
        QStringList lines;
        kvl::ReadAnsiLines(path, lines);
        const QStringList names = AppendStations(ParseLocations(lines));
        benchmark::DoNotOptimize(names.size());
        state.PauseTiming();
        FreeStations();
        state.ResumeTiming();
    }
}
BENCHMARK(ReadSites)->Unit(benchmark::kMillisecond);

static void WriteSites(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("KVLRLOCC.txt");
    const std::vector<Station_rec> sites = ParseLocations(siteLines());
    for (auto _ : state)
        benchmark::DoNotOptimize(kvl::WriteAnsiLines(path, FormatLocations(sites)));
}
BENCHMARK(WriteSites)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
