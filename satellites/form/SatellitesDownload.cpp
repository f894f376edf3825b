// The element-set file: the built-in set on a first run, the weekly decision
// between loading and downloading, the download worker and its hand-over, and
// the satellite controls of the Advanced page.

#include "kit/rtl/Clock.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/TextFile.h"
#include "kit/thread/WorkerRegistry.h"
#include "satellites/form/SatellitesPanel.h"
#include "satellites/form/TleDownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvl {

namespace {

// The built-in set's date, local time: old enough that the first start
// downloads fresh sets.
const TDateTime kBuiltInSetDate = EncodeDate(2025, 5, 19);

// TDateTime counts in days: adding this to a UTC moment gives local time, subtracting it from a
// local one gives UTC.
double utcOffsetDays() {
    return Clock::instance().utcOffsetSeconds() / SecsPerDay;
}

} // namespace

// When set, it runs on the worker's thread, after the download has ended and before its result is
// handed over.
std::function<void()> SatellitesPanel::BeforeHandOver;

QString SatellitesPanel::SatellitesFile() const {
    return h.dataFolder() + QStringLiteral("/Satellites.txt");
}

void SatellitesPanel::InstallDefaultSatellites() {
    QDir().mkpath(h.dataFolder());
    const QString file = SatellitesFile();
    if (QFile::exists(file))
        return;
    QFile resource(QStringLiteral(":/SAT1"));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("the built-in element sets are missing");
    if (!WriteAnsiLines(file, SplitLines(DecodeAnsi(resource.readAll()))))
        throw std::runtime_error("cannot write " + file.toStdString());
    QFile written(file);
    // The file time can only be set on an open file, and ReadWrite, unlike WriteOnly alone, does
    // not empty what was just written.
    written.open(QIODevice::ReadWrite);
    written.setFileTime(ToQDateTimeUtc(kBuiltInSetDate - utcOffsetDays()),
                        QFileDevice::FileModificationTime);
}

void SatellitesPanel::GetSatelliteData() {
    c.Label16.SetText("Load Satellites...");
    const TDateTime now = Clock::instance().nowUT();
    const QString file = SatellitesFile();
    const QFileInfo info(file);
    if (!info.exists())
        return;
    // The file's date as the platform shows it, in local time, against UTC:
    // the offset enters the age as it always has.
    const TDateTime fileLocal = FromQDateTime(info.lastModified().toUTC()) + utcOffsetDays();
    // Either age is enough: a file 2 days old still leads to a download when the last saved one
    // was 8 days ago.
    if (now - fileLocal >= 7 || now - s.satellites.LastTLEDownloadUTC >= 7)
        DownloadSatelliteData();
    else
        LoadSatellites(false, file);
}

void SatellitesPanel::GetSatelliteDataNow() {
    c.Label16.SetText("Load Satellites...");
    if (QFile::exists(SatellitesFile()))
        DownloadSatelliteData();
}

void SatellitesPanel::DownloadSatelliteData() {
    // One download at a time on the file; the running one loads its result.
    if (m_downloadRunning->exchange(true))
        return;
    // Everything the worker needs is copied here, so it reads no panel state while it runs; a
    // later change of TLEURL counts for the next download only.
    TleDownloadInput in;
    in.fileName = SatellitesFile();
    in.providerRoot = h.providerRoot();
    in.queryUrl = s.satellites.TLEURL;
    in.userAgent = h.userAgent();
    // The worker may outlast the panel: it holds the panel weakly, and shares ownership of the
    // flag so that lowering it stays valid.
    const std::weak_ptr<SatellitesPanel*> panel = m_self;
    const std::shared_ptr<std::atomic<bool>> running = m_downloadRunning;
    const bool started = WorkerRegistry::instance().start(
        [in, panel, running] {
            // Stands when RunTleDownload throws, so an exception ends like a failed query and the
            // file on disk is loaded.
            int outcome = int(TleDownloadOutcome::QueryFailed);
            try {
                outcome = int(RunTleDownload(in));
                kit::ReportSuccess("RunTleDownload");
            } catch (...) {
                kit::ReportFailure("RunTleDownload", kit::CurrentExceptionText());
            }
            if (BeforeHandOver)
                BeforeHandOver();
            // The callback borrows the worker's locals by reference, so handOver must not return
            // while it can still run.
            const bool handed = WorkerRegistry::instance().handOver(
                [&] {
                    // Lowered before the load, which pumps messages: a download asked for
                    // meanwhile can then start.
                    running->store(false);
                    if (const auto self = panel.lock())
                        (*self)->downloadFinished(outcome, in.fileName);
                },
                QStringLiteral("LoadDownloadedSatellites"));
            // The callback that lowers the flag did not run; left up, it would block every later
            // download of this panel.
            if (!handed)
                running->store(false);
        },
        QStringLiteral("DownloadSatelliteData"));
    if (!started)
        m_downloadRunning->store(false);
}

void SatellitesPanel::downloadFinished(int outcome, const QString& fileName) {
    // The old file stands and nothing is loaded; "Load Satellites..." stays.
    if (outcome == int(TleDownloadOutcome::WriteFailed))
        return;
    const bool exists = QFile::exists(fileName);
    if (outcome == int(TleDownloadOutcome::Saved) && exists) {
        // Only a saved download moves this date, so after a failed one the seven days are not
        // counted afresh.
        s.satellites.LastTLEDownloadUTC = Clock::instance().nowUT();
        LoadSatellites(true, fileName);
        return;
    }
    c.Text1.SetText("Failed loading Satellites!");
    // If the old file then loads, its satellite count replaces this message in Label16, while
    // Text1 keeps it.
    c.Label16.SetText(c.Text1.Text());
    if (exists)
        LoadSatellites(false, fileName);
}

void SatellitesPanel::TLEButtonClick(QObject* sender) {
    if (sender != &c.TLEButton || !c.TLEButton.Enabled())
        return;
    s.satellites.TLEURL = h.tleQuery(c.EditTLE.text());
    GetSatelliteDataNow();
}

void SatellitesPanel::EditTLEKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    s.satellites.TLEURL = h.tleQuery(c.EditTLE.text());
    GetSatelliteDataNow();
}

void SatellitesPanel::CheckSatellitesChange() {
    if (!s.started())
        return;
    if (c.CheckSatellites.IsChecked()) {
        c.GotoSat.SetEnabled(true);
        c.ShowAllSatellites.setEnabled(true);
        if (c.ShowAllSatellites.IsChecked())
            ShowSatellites();
        else
            HideSatellites();
    } else {
        c.GotoSat.SetEnabled(false);
        c.ShowAllSatellites.setEnabled(false);
        // The tick of ShowAllSatellites is left alone, so ticking CheckSatellites again brings
        // back the earlier choice.
        HideSatellites();
    }
}

void SatellitesPanel::ShowAllSatellitesChange() {
    if (c.ShowAllSatellites.IsChecked())
        ShowSatellites();
    else
        HideSatellites();
}

void SatellitesPanel::ComboBoxSatellitesChange() {
    // The item's position serves as the record's index because FillSatelliteCombo adds one item
    // per record in file order, unusable ones included.
    s.satellites.SelectedSatellite = c.ComboBoxSatellites.ItemIndex();
}

void SatellitesPanel::GotoSatClick() {
    if (!c.GotoSat.Enabled())
        return;
    // UpdateSatellites treats the selected satellite as picked only with this kind set; without it
    // the camera would not follow after the flight.
    s.pickedKind = pkSatellite;
    GoToSatellite();
}

} // namespace kvl
