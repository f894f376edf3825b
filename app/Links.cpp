#include "app/Links.h"

#include "kit/rtl/NumberFormat.h"

#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

namespace {
QString withoutTrailingSlashes(QString s) {
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QMutex& openedLinksLock() {
    static QMutex m;
    return m;
}
} // namespace

QString ServiceAddress(const QString& base, const QString& path) {
    const QString b = base.trimmed();
    if (path.isEmpty())
        return b;
    const QString p = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    if (b.endsWith(p))
        return b;
    return withoutTrailingSlashes(b) + p;
}

QString EncyclopediaSite(const QString& key) {
    QString s = withoutTrailingSlashes(key);
    if (s.endsWith(QLatin1String("/wiki")))
        s.chop(5);
    return s;
}

QString EncyclopediaLink(const QString& key, const QString& page) {
    return EncyclopediaSite(key) + QLatin1String("/wiki/") + page;
}

QString SatelliteInfoLink(const QString& key, int noradId) {
    return ServiceAddress(key, QStringLiteral("/satellite/?s=")) + QString::number(noradId);
}

QString WeatherMapLink(const QString& key, double latitude, double longitude) {
    return ServiceAddress(key, QStringLiteral("/en/map/weather/")) +
           kvl::FormatFixed(latitude, 4, 3) + QLatin1Char(',') + kvl::FormatFixed(longitude, 4, 3);
}

QString SpaceWeatherHomeLink(const QString& key) {
    const QString s = key.trimmed();
    // A bare host gets the root's "/"; a key with a path is that page.
    const QUrl u(s);
    return u.path().isEmpty() ? s + QLatin1Char('/') : s;
}

QString DemoVideoLink(const QString& key) {
    return key.trimmed();
}

bool IsWebAddress(const QString& address) {
    const QUrl u(address.trimmed());
    if (!u.isValid())
        return false;
    const QString scheme = u.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !u.host().isEmpty();
}

bool ClaimLinkOnce(QStringList& opened, const QString& address) {
    QMutexLocker lock(&openedLinksLock());
    if (opened.contains(address))
        return false;
    opened.append(address);
    return true;
}
