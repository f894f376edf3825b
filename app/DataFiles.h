#pragma once
// The files of the data folder: their names, their line formats, and the
// conversion between lines and values. Applying values to the window (and the
// change handlers that follows) is the form's business; this is plain text.

#include "app/SharedState.h"
#include "kit/rtl/TextFile.h"

#include <QString>
#include <QStringList>
#include <vector>

// <documents>/Kvelary3D, without a trailing separator.
QString DataFolderPath();
// A file of the data folder.
QString DataFilePath(const QString& name);

// What the program knows about its data folder in this run. A file that is
// there but could not be read is kept exactly as it is until the program ends:
// saving over it would replace what the user has with what the program never
// saw. A folder that cannot be written, or a full disk, is found at start.
struct DataFolderState {
    QStringList unreadable;  // paths of the files kept as they are
    QString startProblem;    // the folder's trouble at start, empty when none
    QStringList failedSaves; // "name (reason)" of the saves that failed since ClearSaveFailures
};
inline DataFolderState DataFolder;

// A new run: nothing kept, nothing failed; then the folder is tried for writing.
void BeginDataFolderRun();
// Files found there but unreadable by another reader of the data folder (the
// pictures): kept and named in the notice like the text files.
void KeepUnreadableFiles(const QStringList& paths);
// Reads a file of the data folder; one that exists but cannot be read is kept.
kvl::ReadOutcome ReadDataFile(const QString& path, QStringList& lines);
// Writes a file of the data folder unless it is kept; a failure is recorded
// in DataFolder.failedSaves. False when the file was not written.
bool SaveDataFile(const QString& name, const QStringList& lines);
void ClearSaveFailures();
// The settings page's line after a save: the confirmation, or which files
// could not be saved and why.
QString SaveOutcomeText(int siteIndex);
// The status line's word on the folder at start, empty when all is well.
QString DataFolderNotice();

// The 30 lines of "KVLRINIF.txt", in file order.
struct SettingsRecord {
    int siteIndex = 0;
    int tourAtStart = 0;
    double currentKp = 0;
    bool showTerminator = false;
    TDateTime forecastIssueTime = 0;
    TDateTime lastTLEDownloadUTC = 0;
    double kpForecastNow = 0, kpForecast3h = 0, kpForecast6h = 0;
    int skyPickedBody = 0, pickedStar = 0, selectedSatellite = 0, pickedKind = 0, pickedBody = 0;
    int forecastCounter = 0;
    bool showPaxton = false, checkSatellites = false, showAllSatellites = false,
         checkRockets = false;
    int formTop = 0, formLeft = 0, formClientWidth = 0, formClientHeight = 0;
    QString editTLE;
    int rocketIndex = 0, magEpochIndex = 0;
    int image34Tag = 0, image52Tag = 0;
    int ovalsIndex = 0;
    QString deviceToken;
};

// Reads leniently: missing lines give 0 or the empty text. The four Kp lines
// are held to the Kp scale (NaN reads as 0).
SettingsRecord ParseSettings(const QStringList& lines);
QStringList FormatSettings(const SettingsRecord& s);

// Groups of five lines until the end: name, latitude, longitude, altitude, view.
std::vector<Station_rec> ParseLocations(const QStringList& lines);
QStringList FormatLocations(const std::vector<Station_rec>& sites);

// "KVLRFCST.txt": up to 24 pairs of slot start and Kp. Returns the number of
// complete pairs read; a Kp off the scale ends the reading like the end of the
// file, and the slots not reached keep their values.
int ParseForecastFile(const QStringList& lines, std::array<TDateTime, 24>& times,
                      std::array<double, 24>& kp);
QStringList FormatForecastFile(const std::array<TDateTime, 24>& times,
                               const std::array<double, 24>& kp);
// "Kp3DsDecimal.txt": "dd.mm.yyyy hh:nn:ss" and Kp fixed 4.2 per slot.
QStringList FormatKp3DsDecimal(const std::array<TDateTime, 24>& times,
                               const std::array<double, 24>& kp);

struct MessageRecord {
    int forecastCounter = 0;
    QString rationale;
    QString note;
};
MessageRecord ParseMessageFile(const QStringList& lines);
QStringList FormatMessageFile(const MessageRecord& m);

// "Kp.txt": issue time as date and time text, then the three Kp in exponent form.
QStringList FormatKpFile(TDateTime issueTime, double now, double in3h, double in6h);

// Terminator latitude for longitudes -180..180 (1-degree steps) from the Sun's
// right ascension and declination and the sidereal time, all degrees. For a
// southern Sun the values lie beyond +-90: latitude -100 at longitude L stands
// for the point at -80 and L + 180, which is how the globe places it.
std::array<double, 361> ComputeTerminator(double sunRA, double sunDec, double siderealTime);
