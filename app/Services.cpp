#include "app/Services.h"

#include "app/DataFiles.h"
#include "kit/rtl/BoundedRead.h"

#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

namespace {
ServiceAddresses load() {
    ServiceAddresses s;
    // The INI reader opens its file as it likes, which for a pipe or a device
    // in the file's place never ends; it gets a private copy of the bytes read
    // within the bound instead, and anything else leaves the defaults.
    QByteArray bytes;
    if (kit::ReadRegularFile(DataFilePath("Services.ini"), kit::DataFileBound, bytes) !=
        kit::BoundedRead::Read)
        return s;
    // Without a place for the copy, the file that was just found regular is read.
    QTemporaryFile copy;
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    QSettings ini(copied ? copy.fileName() : DataFilePath("Services.ini"), QSettings::IniFormat);
    auto take = [&](const char* key, QString& field) {
        // A plain key=value file without the group header is read the same.
        const QString grouped = QStringLiteral("Services/") + QLatin1String(key);
        // The INI reader splits an unquoted value at its commas; an address
        // with a comma in its query is still one address.
        const QVariant raw = ini.contains(grouped) ? ini.value(grouped) : ini.value(key);
        const QString v =
            (raw.typeId() == QMetaType::QStringList ? raw.toStringList().join(QLatin1Char(','))
                                                    : raw.toString())
                .trimmed();
        if (!v.isEmpty())
            field = v;
    };
    take("ForecastService", s.ForecastService);
    take("TLEProvider", s.TLEProvider);
    take("Encyclopedia", s.Encyclopedia);
    take("WeatherMap", s.WeatherMap);
    take("ReverseGeocoding", s.ReverseGeocoding);
    take("SatelliteInfo", s.SatelliteInfo);
    take("SpaceWeatherHome", s.SpaceWeatherHome);
    take("DemoVideo", s.DemoVideo);
    take("UserAgent", s.UserAgent);
    return s;
}

ServiceAddresses& store() {
    static ServiceAddresses s = load();
    return s;
}
} // namespace

const ServiceAddresses& Services() {
    return store();
}

void ReloadServices() {
    store() = load();
}

QString DefaultTLEQuery(const QString& name) {
    // The name is a query value: a blank or an ampersand in it must not end it.
    const QString value = QString::fromLatin1(QUrl::toPercentEncoding(name.trimmed()));
    return (Services().TLEProvider + "/NORAD/elements/gp.php?NAME=" + value + "&FORMAT=TLE")
        .trimmed();
}
