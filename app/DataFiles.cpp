#include "app/DataFiles.h"

#include "app/SiteRules.h"
#include "astro/Kvelary3Du.h"
#include "kit/rtl/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <cstring>

using namespace kvl;

QString DataFolderPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Kvelary3D";
}

QString DataFilePath(const QString& name) {
    return DataFolderPath() + "/" + name;
}

void BeginDataFolderRun() {
    DataFolder = DataFolderState();
    QDir().mkpath(DataFolderPath());
    // A small file through the same writer as the data files tells whether
    // they can be saved at all, before the user makes changes to lose.
    const QString probe = DataFilePath(".write-test");
    FileError error;
    if (WriteFileAtomic(probe, QByteArray(4096, ' '), &error)) {
        QFile::remove(probe);
        return;
    }
    switch (error.code) {
    case EROFS:
    case EACCES:
    case EPERM:
        DataFolder.startProblem =
            QStringLiteral("Data folder is read-only: changes will not be saved");
        break;
    case ENOSPC:
    case EDQUOT:
        DataFolder.startProblem = QStringLiteral("Disk full: changes will not be saved");
        break;
    default:
        DataFolder.startProblem =
            QStringLiteral("Data folder cannot be written (%1): changes will not be saved")
                .arg(error.text());
        break;
    }
}

void KeepUnreadableFiles(const QStringList& paths) {
    for (const QString& path : paths)
        if (!DataFolder.unreadable.contains(path))
            DataFolder.unreadable << path;
}

ReadOutcome ReadDataFile(const QString& path, QStringList& lines) {
    const ReadOutcome r = ReadAnsiFile(path, lines);
    if (r == ReadOutcome::Unreadable)
        KeepUnreadableFiles({path});
    return r;
}

bool SaveDataFile(const QString& name, const QStringList& lines) {
    QString why;
    if (DataFolder.unreadable.contains(DataFilePath(name))) {
        why = QStringLiteral("unreadable at start, kept as it is");
    } else {
        FileError error;
        if (WriteAnsiLines(DataFilePath(name), lines, &error))
            return true;
        why = error.text();
    }
    DataFolder.failedSaves << name + " (" + why + ")";
    return false;
}

void ClearSaveFailures() {
    DataFolder.failedSaves.clear();
}

QString SaveOutcomeText(int siteIndex) {
    if (DataFolder.failedSaves.isEmpty())
        return "Settings saved (#" + QString::number(siteIndex) + ")";
    return "Not saved: " + DataFolder.failedSaves.join(", ");
}

QString DataFolderNotice() {
    QStringList parts;
    QStringList names;
    for (const QString& path : DataFolder.unreadable)
        names << QFileInfo(path).fileName();
    if (!names.isEmpty())
        parts << "Cannot read " + names.join(", ") + ": kept as it is";
    if (!DataFolder.startProblem.isEmpty())
        parts << DataFolder.startProblem;
    return parts.join("; ");
}

namespace {
QString flag(bool b) {
    return b ? "1" : "0";
}
QString num(qint64 v) {
    return QString::number(v);
}
} // namespace

SettingsRecord ParseSettings(const QStringList& lines) {
    TokenReader r(lines);
    SettingsRecord s;
    s.siteIndex = int(r.readInteger());
    s.tourAtStart = int(r.readInteger());
    s.currentKp = KpOntoScale(r.readReal());
    s.showTerminator = r.readInteger() == 1;
    s.forecastIssueTime = r.readReal();
    s.lastTLEDownloadUTC = r.readTrimmedReal();
    s.kpForecastNow = KpOntoScale(r.readTrimmedReal());
    s.kpForecast3h = KpOntoScale(r.readTrimmedReal());
    s.kpForecast6h = KpOntoScale(r.readTrimmedReal());
    s.skyPickedBody = int(r.readInteger());
    s.pickedStar = int(r.readInteger());
    s.selectedSatellite = int(r.readInteger());
    s.pickedKind = int(r.readInteger());
    s.pickedBody = int(r.readInteger());
    s.forecastCounter = int(r.readInteger());
    s.showPaxton = r.readInteger() == 1;
    s.checkSatellites = r.readInteger() == 1;
    s.showAllSatellites = r.readInteger() == 1;
    s.checkRockets = r.readInteger() == 1;
    s.formTop = int(r.readInteger());
    s.formLeft = int(r.readInteger());
    s.formClientWidth = int(r.readInteger());
    s.formClientHeight = int(r.readInteger());
    s.editTLE = r.readLine();
    s.rocketIndex = int(r.readInteger());
    s.magEpochIndex = int(r.readInteger());
    s.image34Tag = int(r.readInteger());
    s.image52Tag = int(r.readInteger());
    s.ovalsIndex = int(r.readInteger());
    s.deviceToken = r.readLine();
    return s;
}

QStringList FormatSettings(const SettingsRecord& s) {
    return {num(s.siteIndex),
            num(s.tourAtStart),
            FormatFixed(s.currentKp, 4, 2),
            flag(s.showTerminator),
            FormatExponent(s.forecastIssueTime),
            FormatFixed(s.lastTLEDownloadUTC, 10, 6),
            FormatFixed(s.kpForecastNow, 4, 2),
            FormatFixed(s.kpForecast3h, 4, 2),
            FormatFixed(s.kpForecast6h, 4, 2),
            num(s.skyPickedBody),
            num(s.pickedStar),
            num(s.selectedSatellite),
            num(s.pickedKind),
            num(s.pickedBody),
            num(s.forecastCounter),
            flag(s.showPaxton),
            flag(s.checkSatellites),
            flag(s.showAllSatellites),
            flag(s.checkRockets),
            num(s.formTop),
            num(s.formLeft),
            num(s.formClientWidth),
            num(s.formClientHeight),
            s.editTLE,
            num(s.rocketIndex),
            num(s.magEpochIndex),
            num(s.image34Tag),
            num(s.image52Tag),
            num(s.ovalsIndex),
            s.deviceToken};
}

std::vector<Station_rec> ParseLocations(const QStringList& lines) {
    TokenReader r(lines);
    std::vector<Station_rec> sites;
    sites.reserve(size_t(lines.size() / 5 + 1));
    while (!r.atEnd()) {
        Station_rec s;
        s.Name = r.readLine();
        const QString text[4] = {r.readLine(), r.readLine(), r.readLine(), r.readLine()};
        s.latitude = StrToFloatLenient(text[0].trimmed());
        s.Longitude = StrToFloatLenient(text[1].trimmed());
        s.Altitude = StrToFloatLenient(text[2].trimmed());
        s.ViewAltitude = StrToFloatLenient(text[3].trimmed());
        if (CheckSiteValues(s) != 0)
            s.ReadText = {text[0], text[1], text[2], text[3]};
        s.Index = int(sites.size()) + 1;
        sites.push_back(std::move(s));
    }
    return sites;
}

namespace {
// A number line of a site: as it was read while the value is still the one
// read from it (the same bits, so an infinity or NaN counts too), else in the
// file's format.
QString numberLine(const Station_rec& s, int field, double value, int digits, int decimals) {
    if (field < s.ReadText.size()) {
        const double read = StrToFloatLenient(s.ReadText[field].trimmed());
        if (std::memcmp(&read, &value, sizeof value) == 0)
            return s.ReadText[field];
    }
    return FormatFixed(value, digits, decimals) + " ";
}
} // namespace

QStringList FormatLocations(const std::vector<Station_rec>& sites) {
    QStringList out;
    out.reserve(qsizetype(sites.size()) * 5);
    for (const Station_rec& s : sites) {
        out << s.Name << numberLine(s, 0, s.latitude, 10, 6) << numberLine(s, 1, s.Longitude, 10, 6)
            << numberLine(s, 2, s.Altitude, 4, 1) << numberLine(s, 3, s.ViewAltitude, 4, 1);
    }
    return out;
}

int ParseForecastFile(const QStringList& lines, std::array<TDateTime, 24>& times,
                      std::array<double, 24>& kp) {
    TokenReader r(lines);
    for (int i = 0; i < 24; ++i) {
        const QString t = r.readToken();
        const QString k = r.readToken();
        const double value = StrToFloatLenient(k);
        // A Kp off the scale was never a forecast: the file ends there, as at
        // its end, and the slots it did not reach keep what they held.
        if (k.isEmpty() || !KpOnScale(value))
            return i;
        times[i] = StrToFloatLenient(t);
        kp[i] = value;
    }
    return 24;
}

QStringList FormatForecastFile(const std::array<TDateTime, 24>& times,
                               const std::array<double, 24>& kp) {
    QStringList out;
    for (int i = 0; i < 24; ++i)
        out << FormatFixed(times[i], 10, 6) << FormatExponent(kp[i]);
    return out;
}

QStringList FormatKp3DsDecimal(const std::array<TDateTime, 24>& times,
                               const std::array<double, 24>& kp) {
    QStringList out;
    for (int i = 0; i < 24; ++i)
        out << FormatDateTime("dd.mm.yyyy hh:nn:ss", times[i]) << FormatFixed(kp[i], 4, 2);
    return out;
}

MessageRecord ParseMessageFile(const QStringList& lines) {
    TokenReader r(lines);
    MessageRecord m;
    m.forecastCounter = int(r.readInteger());
    m.rationale = r.readLine();
    m.note = r.readLine();
    return m;
}

QStringList FormatMessageFile(const MessageRecord& m) {
    return {QString::number(m.forecastCounter), m.rationale, m.note};
}

QStringList FormatKpFile(TDateTime issueTime, double now, double in3h, double in6h) {
    return {DateTimeToStr(issueTime), FormatExponent(now), FormatExponent(in3h),
            FormatExponent(in6h)};
}

std::array<double, 361> ComputeTerminator(double sunRA, double sunDec, double siderealTime) {
    constexpr double rad = M_PI / 180.0;
    const double e = ModPositive(sunRA - siderealTime, 360.0);
    std::array<double, 361> t{};
    const double tanDec = std::tan(sunDec * rad);
    for (int i = 0; i <= 360; ++i)
        t[i] = std::atan2(-std::cos((i - 180 - e) * rad), tanDec) / rad;
    return t;
}
