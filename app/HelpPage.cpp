#include "app/HelpPage.h"

#include "kit/rtl/FailureLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Copies a built-in file byte for byte: the page is UTF-8 already and the
// figures are PNG already, so the copy is the file the program means.
bool copyResource(const QString& resource, const QString& target) {
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly)) {
        kit::ReportFailure("LoadHELP", QStringLiteral("no built-in %1").arg(resource));
        return false;
    }
    const QByteArray bytes = in.readAll();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        kit::ReportFailure("LoadHELP", QStringLiteral("%1: %2").arg(target, out.errorString()));
        return false;
    }
    return true;
}
} // namespace

QString HelpFigureFile(int i) {
    return QStringLiteral("Figure%1i.png").arg(i);
}

bool InstallHelpPage(const QString& folder) {
    const QString page = folder + QLatin1Char('/') + QLatin1String(HelpPageFile);
    if (QFileInfo::exists(page))
        return false;
    QDir().mkpath(folder);
    bool all = true;
    for (int i = 1; i <= HelpFigureCount; ++i)
        all = copyResource(QStringLiteral(":/PngImage_%1").arg(i),
                           folder + QLatin1Char('/') + HelpFigureFile(i)) &&
              all;
    // Without every figure the page stays unwritten, so the next run tries again.
    if (!all || !copyResource(QStringLiteral(":/WEB"), page))
        return false;
    kit::ReportSuccess("LoadHELP");
    return true;
}

QString HelpPageAddress(const QString& folder) {
    return QStringLiteral("file://") + QDir::fromNativeSeparators(folder) + QLatin1Char('/') +
           QLatin1String(HelpPageFile);
}
