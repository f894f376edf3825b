// Installing, reading and writing the files of the data folder.

#include "app/DataFiles.h"
#include "app/Services.h"
#include "app/SiteRules.h"
#include "app/WindowPlacement.h"
#include "app/form/TForm1.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <stdexcept>

using namespace kvl;

namespace {
// A value that cannot be applied abandons the settings file for the defaults.
struct SettingsApplyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void selectOrFail(kit::ComboBox* box, int index) {
    if (index < 0 || index >= box->Count())
        throw SettingsApplyError("index out of range");
    box->SetItemIndex(index);
}
} // namespace

void TForm1::InstallAndReadSettings() {
    BeginDataFolderRun();
    for (const char* name : {"KVLRINIF", "KVLRLOCC", "KVLRFCST"}) {
        const QString path = DataFilePath(QString(name) + ".txt");
        if (QFileInfo::exists(path))
            continue;
        QFile res(QString(":/") + name);
        if (!res.open(QIODevice::ReadOnly))
            continue;
        WriteAnsiLines(path, SplitLines(DecodeAnsi(res.readAll())));
    }
    ReadLocations(DataFilePath("KVLRLOCC.txt"));
    ReadSettings(DataFilePath("KVLRINIF.txt"));
    ReadForecastFile(DataFilePath("KVLRFCST.txt"));
    ReadMessageFile(DataFilePath("Message.txt"));
}

void TForm1::ReadLocations(const QString& path) {
    ::FreeStations();
    ComboBoxSite->ClearItems();
    QStringList lines;
    ReadDataFile(path, lines);
    ComboBoxSite->setUpdatesEnabled(false);
    ComboBoxSite->AddItems(AppendStations(ParseLocations(lines)));
    ComboBoxSite->setUpdatesEnabled(true);
}

void TForm1::ApplySettings(const SettingsRecord& s) {
    const int site = s.siteIndex >= ComboBoxSite->Count() ? 0 : s.siteIndex;
    if (site < 0)
        throw SettingsApplyError("no such site");
    if (ComboBoxSite->Count() > 0)
        ComboBoxSite->SetItemIndex(site);
    TourAtStart = s.tourAtStart;
    CurrentKp = s.currentKp;
    ShowTerminator->SetChecked(s.showTerminator);
    ForecastIssueTime = s.forecastIssueTime;
    LastTLEDownloadUTC = s.lastTLEDownloadUTC;
    KpForecastNow = s.kpForecastNow;
    KpForecast3h = s.kpForecast3h;
    KpForecast6h = s.kpForecast6h;
    SkyPickedBody = s.skyPickedBody;
    PickedStar = s.pickedStar;
    SelectedSatellite = s.selectedSatellite;
    PickedKind = TPickedKind(s.pickedKind);
    PickedBody = s.pickedBody;
    ForecastCounter = s.forecastCounter;
    ShowPaxton->SetChecked(s.showPaxton);
    CheckSatellites->SetChecked(s.checkSatellites);
    ShowAllSatellites->SetChecked(s.showAllSatellites);
    CheckRockets->SetChecked(s.checkRockets);
    EditTLE->setText(s.editTLE);
    selectOrFail(ComboBoxRockets, s.rocketIndex);
    selectOrFail(MagEpoch, s.magEpochIndex);
    SetMagneticPoles(MagEpoch->ItemIndex());
    Image34->Tag = s.image34Tag;
    Image52->Tag = s.image52Tag;
    selectOrFail(ComboBoxOvals, s.ovalsIndex);
    DeviceToken = s.deviceToken;
}

void TForm1::ApplySettingsDefaults() {
    const TDateTime oldDate = kOldForecastIssueTime;
    auto guarded = [this](const std::function<void()>& f) { RunGuarded("defaults", f); };
    guarded([this] { ComboBoxSite->SetItemIndex(ComboBoxSite->Count() > 1 ? 1 : -1); });
    for (kit::CheckBox* b :
         {ShowPaxton, ShowTerminator, CheckSatellites, ShowAllSatellites, CheckRockets})
        guarded([b] { b->SetChecked(false); });
    ForecastIssueTime = oldDate;
    LastTLEDownloadUTC = oldDate;
    CurrentKp = KpForecastNow = KpForecast3h = KpForecast6h = 3;
    SkyPickedBody = 0;
    PickedStar = 8890;
    SelectedSatellite = 0;
    PickedKind = pkStar;
    PickedBody = 0;
    ForecastCounter = -1;
    SetCameraDistance(-10);
    DeviceToken = "DeviceToken";
    TourAtStart = 0;
    EditTLE->setText("ISS");
    for (kit::ComboBox* b : {ComboBoxRockets, MagEpoch, ComboBoxOvals})
        guarded([b] { b->SetItemIndex(0); });
    Image34->Tag = 1;
    Image52->Tag = 1;
    TLEURL = DefaultTLEQuery("ISS");
}

void TForm1::ApplyFormGeometry(int top, int left, int width, int height) {
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens << s->availableGeometry();
    setGeometry(PlaceOnScreen(QRect(left, top, width, height), screens));
}

void TForm1::ReadSettings(const QString& path) {
    QStringList lines;
    ReadDataFile(path, lines);
    const SettingsRecord s = ParseSettings(lines);
    bool failed = false;
    try {
        ApplySettings(s);
        TLEURL = DefaultTLEQuery(EditTLE->text());
        kit::ReportSuccess("ReadSettings");
    } catch (...) {
        kit::ReportFailure("ReadSettings", kit::CurrentExceptionText());
        failed = true;
    }
    if (failed) {
        ApplySettingsDefaults();
        WriteSettings();
        ApplyFormGeometry(0, 0, 320, 480);
    } else {
        ApplyFormGeometry(s.formTop, s.formLeft, s.formClientWidth, s.formClientHeight);
    }
}

void TForm1::ReadForecastFile(const QString& path) {
    QStringList lines;
    if (ReadDataFile(path, lines) != ReadOutcome::Read)
        return;
    ParseForecastFile(lines, ForecastTimes, ForecastKp);
}

void TForm1::ReadMessageFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return;
    QStringList lines;
    if (ReadDataFile(path, lines) != ReadOutcome::Read)
        return;
    const MessageRecord m = ParseMessageFile(lines);
    ForecastCounter = m.forecastCounter;
    ForecastRationale = m.rationale;
    MessageNote = m.note;
}

void TForm1::SaveButtonClick(QObject*) {
    ClearSaveFailures();
    WriteLocations();
    WriteSettings();
    Label11->SetText(SaveOutcomeText(ComboBoxSite->ItemIndex()));
    Label11->Tag = 0;
    if (DataFolder.failedSaves.isEmpty())
        kit::ReportSuccess("SaveButtonClick");
    else
        kit::ReportFailure("SaveButtonClick", Label11->Text());
}

void TForm1::WriteSettings() {
    SettingsRecord s;
    s.siteIndex = ComboBoxSite->ItemIndex();
    s.tourAtStart = TourAtStart;
    s.currentKp = CurrentKp;
    s.showTerminator = ShowTerminator->IsChecked();
    s.forecastIssueTime = ForecastIssueTime;
    s.lastTLEDownloadUTC = LastTLEDownloadUTC;
    s.kpForecastNow = KpForecastNow;
    s.kpForecast3h = KpForecast3h;
    s.kpForecast6h = KpForecast6h;
    s.skyPickedBody = SkyPickedBody;
    s.pickedStar = PickedStar;
    s.selectedSatellite = SelectedSatellite;
    s.pickedKind = PickedKind;
    s.pickedBody = PickedBody;
    s.forecastCounter = ForecastCounter;
    s.showPaxton = ShowPaxton->IsChecked();
    s.checkSatellites = CheckSatellites->IsChecked();
    s.showAllSatellites = ShowAllSatellites->IsChecked();
    s.checkRockets = CheckRockets->IsChecked();
    const QRect g = geometry();
    s.formTop = g.y();
    s.formLeft = g.x();
    s.formClientWidth = g.width();
    s.formClientHeight = g.height();
    s.editTLE = EditTLE->text();
    s.rocketIndex = ComboBoxRockets->ItemIndex();
    s.magEpochIndex = MagEpoch->ItemIndex();
    s.image34Tag = Image34->Tag;
    s.image52Tag = Image52->Tag;
    s.ovalsIndex = ComboBoxOvals->ItemIndex();
    s.deviceToken = DeviceToken;
    SaveDataFile("KVLRINIF.txt", FormatSettings(s));
}

void TForm1::WriteLocations() {
    const int selected = ComboBoxSite->ItemIndex() + 1;
    std::vector<Station_rec> sites;
    for (TStation p = StationList; p; p = p->Next) {
        // The camera never stood over a refused site.
        if (p->Index == selected && CheckSiteValues(*p) == 0)
            p->ViewAltitude = CameraDistance();
        sites.push_back(*p);
    }
    Observer.ViewAltitude = CameraDistance();
    SaveDataFile("KVLRLOCC.txt", FormatLocations(sites));
}

void TForm1::WriteForecastFiles() {
    if (!ForecastValid)
        return;
    SaveDataFile("KVLRFCST.txt", FormatForecastFile(ForecastTimes, ForecastKp));
    SaveDataFile("Kp3DsDecimal.txt", FormatKp3DsDecimal(ForecastTimes, ForecastKp));
    SaveDataFile("Message.txt",
                 FormatMessageFile({ForecastCounter, ForecastRationale, MessageNote}));
}

void TForm1::WriteKpFile() {
    SaveDataFile("Kp.txt",
                 FormatKpFile(ForecastIssueTime, KpForecastNow, KpForecast3h, KpForecast6h));
}
