#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/Services.h"

#include <zlib.h>

namespace kvl::test {

namespace {
QString& homeStore() {
    static QString h;
    return h;
}
} // namespace

QString homeDir() {
    return homeStore();
}

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Kvelary3D";
}

void resetHome() {
    QDir(homeStore()).removeRecursively();
    QDir().mkpath(homeStore() + "/Documents");
    QDir().mkpath(homeStore() + "/.config");
}

void setHome(const QString& h) {
    homeStore() = h;
    qputenv("HOME", h.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (h + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (h + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (h + "/.cache").toLocal8Bit());
    // No user-dirs file in the fresh home: Documents is <home>/Documents.
    qunsetenv("XDG_DOCUMENTS_DIR");
    resetHome();
}

QString repoPath(const QString& relative) {
    return QStringLiteral(KVL_SOURCE_DIR "/") + relative;
}

QList<QStringList> RepoCsvRows(const QString& relative, int columns) {
    QList<QStringList> out;
    QFile f(repoPath(relative));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromLatin1(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList v = line.split(',');
        if (v.size() == columns)
            out.push_back(std::move(v));
    }
    return out;
}

bool ReadRepoFile(const QString& relative, QByteArray& bytes) {
    bytes.clear();
    const QString path = repoPath(relative);
    if (!relative.endsWith(QLatin1String(".gz"))) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        bytes = f.readAll();
        return true;
    }
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!gz)
        return false;
    char chunk[1 << 16];
    int n = 0;
    while ((n = gzread(gz, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    const bool whole = n == 0;
    gzclose(gz);
    if (!whole)
        bytes.clear();
    return whole;
}

void PointServicesAtLoopback(const QString& base) {
    QDir().mkpath(dataFolder());
    QSettings ini(dataFolder() + "/Services.ini", QSettings::IniFormat);
    ini.beginGroup("Services");
    for (const char* key : {"ForecastService", "TLEProvider", "Encyclopedia", "WeatherMap",
                            "ReverseGeocoding", "SatelliteInfo", "SpaceWeatherHome", "DemoVideo"})
        ini.setValue(key, base);
    ini.endGroup();
    ini.sync();
    ReloadServices();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool putFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool haveGui() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace kvl::test
