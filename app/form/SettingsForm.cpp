// The files of the data folder: the window's forwards to their panel.

#include "app/form/TForm1.h"
#include "app/panels/SettingsPanel.h"

#include <QWindow>

void TForm1::CreateSettingsPanel() {
    SettingsControls controls{*ComboBoxSite,      *ShowTerminator, *ShowPaxton, *CheckSatellites,
                              *ShowAllSatellites, *CheckRockets,   *EditTLE,    *ComboBoxRockets,
                              *MagEpoch,          *ComboBoxOvals,  *Label11,    *TabControl2};
    SettingsHooks hooks;
    hooks.Guarded = [this](const char* step, const std::function<void()>& f) {
        RunGuarded(step, f);
    };
    hooks.SetMagneticPoles = [this](int epochIndex) { SetMagneticPoles(epochIndex); };
    hooks.CameraDistance = [this] { return CameraDistance(); };
    hooks.SetCameraDistance = [this](double z) { SetCameraDistance(z); };
    hooks.WindowGeometry = [this] { return QRect(frameGeometry().topLeft(), size()); };
    hooks.SetWindowGeometry = [this](const QRect& g) { ResizeKeepingFrame(g.size(), g.topLeft()); };
    hooks.FrameMargins = [this] {
        const QRect frame = frameGeometry(), client = geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    };
    Settings =
        std::make_unique<SettingsPanel>(controls,
                                        SettingsState{Shared.Sites, Shared.Shell, Shared.Forecast,
                                                      Shared.Globe, Shared.Satellites, Shared.Sky},
                                        std::move(hooks));
    Image27->OnClick = [this](QObject* sender) { SaveButtonClick(sender); };
    Image32->OnClick = [this](QObject* sender) { Image32Click(sender); };
    connect(ListBoxItem16, &QPushButton::clicked, this,
            [this] { ListBoxItem16Click(ListBoxItem16); });
}

void TForm1::InstallAndReadSettings() {
    Settings->InstallAndReadSettings();
}
void TForm1::ReadLocations(const QString& path) {
    Settings->ReadLocations(path);
}
void TForm1::ApplySettings(const SettingsRecord& s) {
    Settings->ApplySettings(s);
}
void TForm1::ApplySettingsDefaults() {
    Settings->ApplySettingsDefaults();
}
void TForm1::ApplyFormGeometry(int top, int left, int width, int height) {
    Settings->ApplyFormGeometry(top, left, width, height);
}
void TForm1::ResizeKeepingFrame(const QSize& client, QPoint frameCorner) {
    resize(client);
    // A resize of a window the system already has places its client at the
    // old corner, and a title bar drawn later would go above it; the frame's
    // position makes the window manager put the frame's corner there.
    if (QWindow* w = windowHandle())
        w->setFramePosition(frameCorner);
    else
        move(frameCorner);
}
void TForm1::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (Settings)
        Settings->FormMoved();
}
void TForm1::ReadSettings(const QString& path) {
    Settings->ReadSettings(path);
}
void TForm1::ReadForecastFile(const QString& path) {
    Settings->ReadForecastFile(path);
}
void TForm1::ReadMessageFile(const QString& path) {
    Settings->ReadMessageFile(path);
}
void TForm1::SaveButtonClick(QObject*) {
    Settings->SaveButtonClick();
}
void TForm1::WriteSettings() {
    Settings->WriteSettings();
}
void TForm1::WriteLocations() {
    Settings->WriteLocations();
}
void TForm1::WriteForecastFiles() {
    Settings->WriteForecastFiles();
}
void TForm1::WriteKpFile() {
    Settings->WriteKpFile();
}
void TForm1::ListBoxItem16Click(QObject*) {
    Settings->ListBoxItem16Click();
}
void TForm1::Image32Click(QObject*) {
    Settings->Image32Click();
}
