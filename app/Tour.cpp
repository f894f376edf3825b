#include "app/Tour.h"

#include "app/SiteRules.h"
#include "kit/rtl/FailureLog.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

TourMove NextTourMove(TourState& tour, int siteCount, int shownTab) {
    TourMove m;
    int tab = shownTab;
    if (tour.SiteCounter >= siteCount) {
        tour.TabCounter = tour.TabCounter + 1 > 3 ? 0 : tour.TabCounter + 1;
        m.changeTab = true;
        m.tab = tour.TabCounter + 1;
        tab = m.tab;
        m.startTransfer = tab == tabFcst;
        tour.SiteCounter = 0;
    }
    m.site = tour.SiteCounter;
    // The tab change leaves the SUN tab alone while the tour runs.
    m.calcSunDay = tab == tabSun;
    // One forecast picture a cycle: the next step ends the FCST round.
    if (tab == tabFcst)
        tour.SiteCounter = siteCount + 1;
    ++tour.SiteCounter;
    return m;
}

QString SnapshotStem(const QString& siteName) {
    QString stem;
    for (QChar c : siteName)
        if (SiteNameCharAllowed(c))
            stem += c;
    qsizetype start = 0;
    while (start < stem.size() && (stem[start] == '.' || stem[start] == ' '))
        ++start;
    stem = stem.mid(start).left(SnapshotStemMaxLength);
    while (!stem.isEmpty() && stem.back() == ' ')
        stem.chop(1);
    return stem.isEmpty() ? QStringLiteral("Site") : stem;
}

QString TourPictureName(int tab, const QString& siteName) {
    switch (tab) {
    case tabGlobe:
        return SnapshotStem(siteName) + ".jpg";
    case tabSky:
        return SnapshotStem(siteName) + "asc.jpg";
    case tabSun:
        return SnapshotStem(siteName) + "sun.jpg";
    case tabFcst:
        return QStringLiteral("NOAAfcst.jpg");
    default:
        return QString();
    }
}

QString ScreenshotName(int counter) {
    return QStringLiteral("Screenshot_%1.jpg").arg(counter);
}

namespace {
QString scriptPath(const QString& snapshotDir) {
    return QDir(snapshotDir).filePath(QLatin1String(TransferScriptName));
}
} // namespace

bool TransferScriptReady(const QString& snapshotDir) {
    const QFileInfo script(scriptPath(snapshotDir));
    return script.isFile() && script.isExecutable();
}

bool StartTransferScript(const QString& snapshotDir) {
    if (!TransferScriptReady(snapshotDir))
        return false;
    // The script is the station's own program: it runs as it is, with nothing
    // taken from the program's input on its command line.
    if (!QProcess::startDetached(scriptPath(snapshotDir), {}, snapshotDir)) {
        kit::ReportFailure("StartTransferScript",
                           QStringLiteral("%1 did not start").arg(scriptPath(snapshotDir)));
        return false;
    }
    kit::ReportSuccess("StartTransferScript");
    return true;
}
