// The services file (Services.ini of the data folder), read through the same
// call the program makes, from a data folder of the target's own.

#include "app/DataFiles.h"
#include "app/Services.h"
#include "fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    QDir().mkpath(DataFolderPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        QFile f(DataFilePath("Services.ini"));
        kvl::fuzz::Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ReloadServices();
    // Every address is the default or what the file gave, never blank: a blank
    // one would send requests to a relative path.
    const ServiceAddresses& s = Services();
    for (const QString* v :
         {&s.ForecastService, &s.TLEProvider, &s.Encyclopedia, &s.WeatherMap, &s.ReverseGeocoding,
          &s.SatelliteInfo, &s.SpaceWeatherHome, &s.DemoVideo, &s.UserAgent})
        kvl::fuzz::Check(!v->isEmpty() && *v == v->trimmed(), "blank or untrimmed address");
    return 0;
}
