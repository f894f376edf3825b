#include "app/LeftOverTemporaries.h"

#include "app/HelpPage.h"
#include "app/Tour.h"
#include "globe/RocketTrajectory.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {
const QString WriteProbe = QStringLiteral(".write-test");

const QSet<QString>& dataFolderNames() {
    static const QSet<QString> names = [] {
        QSet<QString> n = {"KVLRINIF.txt",
                           "KVLRLOCC.txt",
                           "KVLRFCST.txt",
                           "Message.txt",
                           "Kp3DsDecimal.txt",
                           "Kp.txt",
                           "Satellites.txt",
                           "Services.ini",
                           "3-day-forecast.txt",
                           "EarthMap_2048x1024.png",
                           "EarthMapNight_2048x1024.png",
                           "TychoII_2048x1024.png",
                           "Asterism_2048x1024.png",
                           "ICON64x64.png",
                           QLatin1String(HelpPageFile),
                           WriteProbe};
        for (int i = 1; i <= HelpFigureCount; ++i)
            n << HelpFigureFile(i);
        // Only the header's list: the shell's files do not link the globe.
        for (const char* flight : kvl::RocketFlightNames)
            n << QLatin1String(flight) + ".txt";
        n << QLatin1String(kvl::RocketReleasePointsName) + ".txt";
        return n;
    }();
    return names;
}

// A name the tour or a screenshot writes: a site's stem with its ending, the
// forecast picture, or a numbered screenshot.
bool isSnapshotName(const QString& name) {
    static const QRegularExpression screenshot(QStringLiteral("^Screenshot_[0-9]+\\.jpg$"));
    if (name == QLatin1String("NOAAfcst.jpg") || screenshot.match(name).hasMatch())
        return true;
    if (!name.endsWith(QLatin1String(".jpg")))
        return false;
    const QString stem = name.chopped(4);
    return !stem.isEmpty() && SnapshotStem(stem) == stem;
}
} // namespace

bool IsLeftOverTemporary(const QString& name, bool inSnapshots) {
    if (!inSnapshots && name == WriteProbe)
        return true;
    // The suffix is a 32-bit random number in base 36: at most 7 characters.
    static const QRegularExpression temporary(QStringLiteral("^\\.(.+)\\.[0-9a-z]{1,7}$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = temporary.match(name);
    if (!m.hasMatch())
        return false;
    const QString own = m.captured(1);
    return inSnapshots ? isSnapshotName(own) : dataFolderNames().contains(own);
}

int RemoveLeftOverTemporaries(const QString& dataFolder) {
    int removed = 0;
    for (const auto& [folder, inSnapshots] :
         {std::pair{dataFolder, false}, std::pair{dataFolder + "/Snapshots", true}}) {
        const QDir dir(folder);
        const QFileInfo where(folder);
        // A Snapshots link to somewhere else is not the data folder's own.
        if (!where.isDir() || where.isSymLink())
            continue;
        for (const QFileInfo& f :
             dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
            if (f.isFile() && !f.isSymLink() && IsLeftOverTemporary(f.fileName(), inSnapshots) &&
                QFile::remove(f.filePath()))
                ++removed;
        }
    }
    return removed;
}
