#pragma once
// The main of a benchmark that makes the window: a fresh temporary home (the
// data folder inside it), a widget application, then the benchmarks.

#include "app/DataFiles.h"
#include "app/Services.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

// Every service at a closed loopback port, so nothing a benchmark measures
// waits for or is woken by the network.
inline void PointServicesAtLoopback() {
    QDir().mkpath(DataFolderPath());
    QSettings ini(DataFilePath("Services.ini"), QSettings::IniFormat);
    ini.beginGroup("Services");
    for (const char* key : {"ForecastService", "TLEProvider", "Encyclopedia", "WeatherMap",
                            "ReverseGeocoding", "SatelliteInfo", "SpaceWeatherHome", "DemoVideo"})
        ini.setValue(key, "http://127.0.0.1:9");
    ini.endGroup();
    ini.sync();
    ReloadServices();
}

inline int RunInFreshHome(int argc, char** argv, const std::function<void()>& prepare = {}) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QDir().mkpath(home.path() + "/Documents");
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
