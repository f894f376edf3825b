#include "app/panels/SettingsPanel.h"

#include "app/Services.h"
#include "app/SiteRules.h"
#include "app/WindowPlacement.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

using namespace kvl;

namespace {
// A value that cannot be applied abandons the settings file for the defaults.
struct SettingsApplyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void selectOrFail(kit::ComboBox& box, int index) {
    if (index < 0 || index >= box.Count())
        throw SettingsApplyError("index out of range");
    box.SetItemIndex(index);
}
} // namespace

SettingsPanel::SettingsPanel(const SettingsControls& controls, const SettingsState& state,
                             SettingsHooks hooks)
    : c(controls), s(state), h(std::move(hooks)) {}

void SettingsPanel::InstallAndReadSettings() {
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

void SettingsPanel::ReadLocations(const QString& path) {
    // The site list is the program's one list, which FreeStations and
    // AppendStations keep.
    ::FreeStations();
    c.ComboBoxSite.ClearItems();
    QStringList lines;
    ReadDataFile(path, lines);
    c.ComboBoxSite.setUpdatesEnabled(false);
    c.ComboBoxSite.AddItems(AppendStations(ParseLocations(lines)));
    c.ComboBoxSite.setUpdatesEnabled(true);
}

void SettingsPanel::ApplySettings(const SettingsRecord& r) {
    // A run without sites saves no selection (-1); the other lines are as good
    // as ever, so an index that names no site falls back to the first one and
    // never costs the rest of the file.
    const bool noSuchSite = r.siteIndex < 0 || r.siteIndex >= c.ComboBoxSite.Count();
    if (c.ComboBoxSite.Count() > 0)
        c.ComboBoxSite.SetItemIndex(noSuchSite ? 0 : r.siteIndex);
    s.Shell.TourAtStart = r.tourAtStart;
    s.Forecast.CurrentKp = r.currentKp;
    c.ShowTerminator.SetChecked(r.showTerminator);
    s.Forecast.ForecastIssueTime = r.forecastIssueTime;
    s.Satellites.LastTLEDownloadUTC = r.lastTLEDownloadUTC;
    s.Forecast.KpForecastNow = r.kpForecastNow;
    s.Forecast.KpForecast3h = r.kpForecast3h;
    s.Forecast.KpForecast6h = r.kpForecast6h;
    s.Sky.SkyPickedBody = r.skyPickedBody;
    s.Globe.PickedStar = r.pickedStar;
    s.Satellites.SelectedSatellite = r.selectedSatellite;
    s.Globe.PickedKind = TPickedKind(r.pickedKind);
    s.Globe.PickedBody = r.pickedBody;
    s.Forecast.ForecastCounter = r.forecastCounter;
    c.ShowPaxton.SetChecked(r.showPaxton);
    c.CheckSatellites.SetChecked(r.checkSatellites);
    c.ShowAllSatellites.SetChecked(r.showAllSatellites);
    c.CheckRockets.SetChecked(r.checkRockets);
    c.EditTLE.setText(r.editTLE);
    selectOrFail(c.ComboBoxRockets, r.rocketIndex);
    selectOrFail(c.MagEpoch, r.magEpochIndex);
    h.SetMagneticPoles(c.MagEpoch.ItemIndex());
    s.Globe.StarSphere = TStarSphere(r.image34Tag);
    s.Sky.SkyFigureLines = TFigureLines(r.image52Tag);
    selectOrFail(c.ComboBoxOvals, r.ovalsIndex);
    s.Shell.DeviceToken = r.deviceToken;
}

void SettingsPanel::ApplySettingsDefaults() {
    const TDateTime oldDate = kOldForecastIssueTime;
    auto guarded = [this](const std::function<void()>& f) { h.Guarded("defaults", f); };
    guarded([this] { c.ComboBoxSite.SetItemIndex(c.ComboBoxSite.Count() > 1 ? 1 : -1); });
    for (kit::CheckBox* b : {&c.ShowPaxton, &c.ShowTerminator, &c.CheckSatellites,
                             &c.ShowAllSatellites, &c.CheckRockets})
        guarded([b] { b->SetChecked(false); });
    s.Forecast.ForecastIssueTime = oldDate;
    s.Satellites.LastTLEDownloadUTC = oldDate;
    s.Forecast.CurrentKp = s.Forecast.KpForecastNow = s.Forecast.KpForecast3h =
        s.Forecast.KpForecast6h = 3;
    s.Sky.SkyPickedBody = 0;
    s.Globe.PickedStar = 8890;
    s.Satellites.SelectedSatellite = 0;
    s.Globe.PickedKind = pkStar;
    s.Globe.PickedBody = 0;
    s.Forecast.ForecastCounter = -1;
    h.SetCameraDistance(-10);
    s.Shell.DeviceToken = "DeviceToken";
    s.Shell.TourAtStart = 0;
    c.EditTLE.setText("ISS");
    for (kit::ComboBox* b : {&c.ComboBoxRockets, &c.MagEpoch, &c.ComboBoxOvals})
        guarded([b] { b->SetItemIndex(0); });
    s.Globe.StarSphere = ssStarMap;
    s.Sky.SkyFigureLines = flHidden;
    s.Satellites.TLEURL = DefaultTLEQuery("ISS");
}

namespace {
QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    return screens;
}
} // namespace

void SettingsPanel::ApplyFormGeometry(int top, int left, int width, int height) {
    const QMargins frame = h.FrameMargins();
    const QRect placed = PlaceOnScreen(QRect(left, top, width, height), availableScreens(), frame);
    m_frameCorner = frame.isNull() ? std::optional<QPoint>(placed.topLeft()) : std::nullopt;
    h.SetWindowGeometry(placed);
}

void SettingsPanel::FormMoved() {
    const QMargins frame = h.FrameMargins();
    if (!m_frameCorner || frame.isNull())
        return;
    // The window manager may report passing places while it frames the
    // window: the corner applied is the reference, not where it stands now.
    const QRect now = h.WindowGeometry();
    const QRect placed =
        PlaceOnScreen(QRect(*m_frameCorner, now.size()), availableScreens(), frame);
    m_frameCorner.reset();
    if (placed != now)
        h.SetWindowGeometry(placed);
}

void SettingsPanel::ReadSettings(const QString& path) {
    QStringList lines;
    ReadDataFile(path, lines);
    const SettingsRecord r = ParseSettings(lines);
    bool failed = false;
    try {
        ApplySettings(r);
        s.Satellites.TLEURL = DefaultTLEQuery(c.EditTLE.text());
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
        ApplyFormGeometry(r.formTop, r.formLeft, r.formClientWidth, r.formClientHeight);
    }
}

void SettingsPanel::ReadForecastFile(const QString& path) {
    QStringList lines;
    if (ReadDataFile(path, lines) != ReadOutcome::Read)
        return;
    ParseForecastFile(lines, s.Forecast.ForecastTimes, s.Forecast.ForecastKp);
}

void SettingsPanel::ReadMessageFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return;
    QStringList lines;
    if (ReadDataFile(path, lines) != ReadOutcome::Read)
        return;
    const MessageRecord m = ParseMessageFile(lines);
    s.Forecast.ForecastCounter = m.forecastCounter;
    s.Forecast.ForecastRationale = m.rationale;
    s.Forecast.MessageNote = m.note;
}

void SettingsPanel::SaveButtonClick() {
    ClearSaveFailures();
    WriteLocations();
    WriteSettings();
    c.Label11.SetText(SaveOutcomeText(c.ComboBoxSite.ItemIndex()));
    s.Shell.SettingsMessageTicks = 0;
    if (DataFolder.failedSaves.isEmpty())
        kit::ReportSuccess("SaveButtonClick");
    else
        kit::ReportFailure("SaveButtonClick", c.Label11.Text());
}

void SettingsPanel::WriteSettings() {
    SettingsRecord r;
    r.siteIndex = c.ComboBoxSite.ItemIndex();
    r.tourAtStart = s.Shell.TourAtStart;
    r.currentKp = s.Forecast.CurrentKp;
    r.showTerminator = c.ShowTerminator.IsChecked();
    r.forecastIssueTime = s.Forecast.ForecastIssueTime;
    r.lastTLEDownloadUTC = s.Satellites.LastTLEDownloadUTC;
    r.kpForecastNow = s.Forecast.KpForecastNow;
    r.kpForecast3h = s.Forecast.KpForecast3h;
    r.kpForecast6h = s.Forecast.KpForecast6h;
    r.skyPickedBody = s.Sky.SkyPickedBody;
    r.pickedStar = s.Globe.PickedStar;
    r.selectedSatellite = s.Satellites.SelectedSatellite;
    r.pickedKind = s.Globe.PickedKind;
    r.pickedBody = s.Globe.PickedBody;
    r.forecastCounter = s.Forecast.ForecastCounter;
    r.showPaxton = c.ShowPaxton.IsChecked();
    r.checkSatellites = c.CheckSatellites.IsChecked();
    r.showAllSatellites = c.ShowAllSatellites.IsChecked();
    r.checkRockets = c.CheckRockets.IsChecked();
    const QRect g = h.WindowGeometry();
    r.formTop = g.y();
    r.formLeft = g.x();
    r.formClientWidth = g.width();
    r.formClientHeight = g.height();
    r.editTLE = c.EditTLE.text();
    r.rocketIndex = c.ComboBoxRockets.ItemIndex();
    r.magEpochIndex = c.MagEpoch.ItemIndex();
    r.image34Tag = s.Globe.StarSphere;
    r.image52Tag = s.Sky.SkyFigureLines;
    r.ovalsIndex = c.ComboBoxOvals.ItemIndex();
    r.deviceToken = s.Shell.DeviceToken;
    SaveDataFile("KVLRINIF.txt", FormatSettings(r));
}

void SettingsPanel::WriteLocations() {
    const int selected = c.ComboBoxSite.ItemIndex() + 1;
    const double distance = h.CameraDistance();
    std::vector<Station_rec> sites;
    for (TStation p = s.Sites.StationList; p; p = p->Next) {
        // The camera never stood over a refused site.
        if (p->Index == selected && CheckSiteValues(*p) == 0)
            p->ViewAltitude = distance;
        sites.push_back(*p);
    }
    s.Sites.Observer.ViewAltitude = distance;
    SaveDataFile("KVLRLOCC.txt", FormatLocations(sites));
}

void SettingsPanel::WriteForecastFiles() {
    if (!s.Forecast.ForecastValid)
        return;
    const ForecastState& f = s.Forecast;
    SaveDataFile("KVLRFCST.txt", FormatForecastFile(f.ForecastTimes, f.ForecastKp));
    SaveDataFile("Kp3DsDecimal.txt", FormatKp3DsDecimal(f.ForecastTimes, f.ForecastKp));
    SaveDataFile("Message.txt",
                 FormatMessageFile({f.ForecastCounter, f.ForecastRationale, f.MessageNote}));
}

void SettingsPanel::WriteKpFile() {
    const ForecastState& f = s.Forecast;
    SaveDataFile("Kp.txt", FormatKpFile(f.ForecastIssueTime, f.KpForecastNow, f.KpForecast3h,
                                        f.KpForecast6h));
}

void SettingsPanel::ListBoxItem16Click() {
    c.TabControl2.setCurrentIndex(1);
}

void SettingsPanel::Image32Click() {
    c.TabControl2.setCurrentIndex(0);
}
