#include "satellites/form/TleDownload.h"

#include "kit/net/HttpClient.h"
#include "kit/rtl/TextFile.h"
#include "satellites/Satelliteu.h"

#include <QUrl>

TleDownloadOutcome RunTleDownload(const TleDownloadInput& in) {
    QString root = in.providerRoot;
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    kvl::HttpClient client;
    client.setConnectTimeout(in.connectTimeoutMs);
    client.setResponseTimeout(in.responseTimeoutMs);
    client.setUserAgent(in.userAgent);
    client.setMaxBodyBytes(kTleMaxBodyBytes);
    if (!client.head(QUrl(root + QLatin1Char('/'))).ok())
        return TleDownloadOutcome::Unreachable;
    const kvl::HttpResponse get = client.get(QUrl(in.queryUrl));
    if (!get.ok())
        return TleDownloadOutcome::QueryFailed;
    const QStringList lines = kvl::SplitLines(get.body);
    if (!HoldsElementSet(lines))
        return TleDownloadOutcome::QueryFailed;
    if (!kvl::WriteAnsiLines(in.fileName, lines))
        return TleDownloadOutcome::WriteFailed;
    return TleDownloadOutcome::Saved;
}
