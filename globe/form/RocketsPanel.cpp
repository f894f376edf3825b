#include "globe/form/RocketsPanel.h"

#include "globe/RocketTrack.h"
#include "globe/RocketTrajectory.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/TextFile.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace kvl {

namespace {

constexpr const char* kReleaseFlight = "CREX2A_NOM";

} // namespace

RocketsPanel::RocketsPanel(const RocketsControls& controls, const RocketsState& state,
                           RocketsHooks hooks)
    : c(controls), s(state), h(std::move(hooks)) {}

RocketsPanel::~RocketsPanel() {
    s.rocketLoaded = false;
    KillRockets();
}

void RocketsPanel::KillRockets() {
    FreeRocketNodes(::RocketTrack);
    FreeRocketNodes(::RocketReleasePoints);
}

bool RocketsPanel::readFlightFile(const QString& name, bool releasePoints) {
    const QString folder = h.dataFolder();
    if (!QDir().mkpath(folder)) {
        kit::ReportFailure("ComboBoxRocketsChange", "cannot make the data folder " + folder);
        return false;
    }
    const QString path = folder + "/" + name + ".txt";
    // Only a missing file is installed: a file the user edited, or one that
    // is there but cannot be read, is never written over.
    if (!QFileInfo::exists(path)) {
        QFile res(":/" + name);
        if (!res.open(QIODevice::ReadOnly)) {
            kit::ReportFailure("ComboBoxRocketsChange", "no built-in flight " + name);
            return false;
        }
        FileError error;
        if (!WriteAnsiLines(path, SplitLines(DecodeAnsi(res.readAll())), &error)) {
            kit::ReportFailure("ComboBoxRocketsChange", path + ": " + error.text());
            return false;
        }
    }
    QStringList lines;
    FileError error;
    if (ReadAnsiFile(path, lines, &error) != ReadOutcome::Read) {
        kit::ReportFailure("ComboBoxRocketsChange", path + " cannot be read: " + error.text());
        return false;
    }
    const RocketFileContents contents = ParseRocketLines(lines);
    if (releasePoints) {
        AppendRocketNodes(::RocketReleasePoints, contents.points, 1, true, 0);
    } else {
        ::RocketMaxAltitude = 0;
        ::RocketMaxAltitude = AppendRocketNodes(::RocketTrack, contents.points, 0, false, 0);
    }
    if (!contents.complete) {
        kit::ReportFailure("ComboBoxRocketsChange",
                           QStringLiteral("%1: line %2 does not read as a point")
                               .arg(path)
                               .arg(contents.points.size() + 1));
        return false;
    }
    return true;
}

void RocketsPanel::ComboBoxRocketsChange() {
    // Setting the box from the settings before the first showing changes the
    // selection only; the first tick reads the flight.
    if (s.appState < asShown)
        return;
    KillRockets();
    s.rocketLoaded = false;
    const QString name = RocketResourceName(c.ComboBoxRockets->ItemIndex());
    if (!name.isEmpty())
        s.rocketName = name;
    if (s.rocketName.isEmpty())
        return;
    if (readFlightFile(s.rocketName, false)) {
        s.rocketLoaded = true;
        c.ComboBoxRockets->setEnabled(true);
        c.CheckRockets->setEnabled(true);
        if (s.rocketName == kReleaseFlight && !readFlightFile(RocketReleasePointsName, true))
            s.rocketLoaded = false;
    }
    if (s.rocketLoaded)
        kit::ReportSuccess("ComboBoxRocketsChange");
    if (h.repaintGlobe)
        h.repaintGlobe();
}

} // namespace kvl
