#pragma once
// The satellites on the window: the list read from "Satellites.txt" with a
// mark and a touch sphere for each satellite under the Earth sphere, the
// update of every mark once a tick, the ground track of the selected one, the
// following camera, and the satellite controls of the Advanced page with the
// element-set download behind them.
//
// One download works on "Satellites.txt" at a time: a download asked for while
// one runs is not started (the running one loads its result; the button or the
// next start asks again). A load that is asked for while another pumps
// messages (a download's result arriving in the middle of one) is not nested:
// it runs as soon as the running one ends, with the newest request's file.
// While a load runs the window's close waits for it.

#include "globe/GlobeScene.h"
#include "globe/GlobeState.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/TextNode.h"
#include "kit/rtl/DateTimeSerial.h"
#include "kit/scene/Vec3.h"
#include "kit/scene/Viewport3D.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "kit/widgets/Label.h"
#include "satellites/SatelliteState.h"
#include "satellites/Satelliteu.h"

#include <QLineEdit>
#include <QRgb>
#include <QString>
#include <QTabWidget>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kvl {

struct SatelliteControls {
    GlobeScene& globe;
    kit::CheckBox& CheckSatellites;
    kit::CheckBox& ShowAllSatellites;
    kit::ComboBox& ComboBoxSatellites;
    kit::ImageNode& TLEButton;
    QLineEdit& EditTLE;
    kit::ImageNode& GotoSat;
    kit::TextNode& Text1; // GLOBE status line
    kit::Label& Label16;  // Advanced page's bottom line
    kit::Label& Label11;  // Settings page's bottom line
    kit::TextNode& HintText;
    kit::TextNode& Text2;    // observer position on the GLOBE
    kit::TextNode& RecText1; // and on the SKY
    kit::ImageNode& Image2;  // GLOBE info button
    QTabWidget& TabControl1;
};

struct SatelliteStateRefs {
    SatelliteState& satellites;
    TPickedKind& pickedKind;
    bool& flyAlong;
    double& observerLatitude;
    double& observerLongitude;
    const double& zoomStep;
    const TDateTime& universalTime;
    QString& infoLink;
    // Ticks the settings page's line and the hint have stood: a new message
    // starts its count again, and the picked satellite's updates age the hint.
    int& settingsMessageTicks;
    int& hintTicks;
    // The first tick has run (the track box does nothing before).
    std::function<bool()> started;
};

struct SatelliteHooks {
    std::function<void()> tick; // processes pending messages once
    std::function<void()> beginLongLoad;
    std::function<void()> endLongLoad;
    std::function<void()> makeOvalIcon;
    std::function<void()> repaintGlobe;
    std::function<void()> repaintForm;
    std::function<QString()> dataFolder;   // without a trailing separator
    std::function<QString()> providerRoot; // the element-set provider's base address
    std::function<QString()> userAgent;
    std::function<QString(const QString& name)> tleQuery;  // the query address of a name
    std::function<QString(int noradId)> satelliteInfoLink; // the information page of a number
    // A close of the window waits for the load: the load then stops early.
    std::function<bool()> closeAsked;
};

class SatellitesPanel {
public:
    SatellitesPanel(const SatelliteControls& controls, const SatelliteStateRefs& state,
                    SatelliteHooks hooks);
    ~SatellitesPanel();
    SatellitesPanel(const SatellitesPanel&) = delete;
    SatellitesPanel& operator=(const SatellitesPanel&) = delete;

    // ---- list, marks and track (SatellitesPanel.cpp) ----
    void LoadSatellites(bool updated, const QString& fileName);
    void UpdateSatellites(TDateTime ut, double latitude, double longitude, double altitudeMetres);
    bool MakeGroundTrack(TDateTime ut);
    void FreeSatellites();
    void FreeGroundTrack();
    void HideSatellites();
    void ShowSatellites();
    void SetSatelliteHitTest(bool on);
    void FillSatelliteCombo();
    void GoToSatellite();
    void Flywithme(double latitude, double longitude);
    // A press on a touch sphere at viewport point (x, y).
    void SatelliteMouseDown(kit::Object3D* sender, double x, double y);
    bool Loading() const { return m_loading; }
    // What the pointer over a mark shows: the name and where the last update
    // put the satellite.
    static QString HoverText(const Satellites_rec& s);

    // ---- file, download and controls (SatellitesDownload.cpp) ----
    QString SatellitesFile() const;
    void InstallDefaultSatellites();
    void GetSatelliteData();
    void GetSatelliteDataNow();
    void DownloadSatelliteData();
    bool DownloadRunning() const { return *m_downloadRunning; }
    void TLEButtonClick(QObject* sender);
    void EditTLEKeyDown(int key);
    void CheckSatellitesChange();
    void ShowAllSatellitesChange();
    void ComboBoxSatellitesChange();
    void GotoSatClick();

    // Test seam: runs on the download worker just before its hand-over.
    static std::function<void()> BeforeHandOver;

private:
    void loadOnce(bool updated, const QString& fileName);
    bool closeAsked() const;
    void createMark(Satellites_rec& s);
    void deleteMarks();
    double sceneRadiusFactor() const;
    void placeMark(Satellites_rec& s);
    void fillMarkBatch();
    void downloadFinished(int outcome, const QString& fileName);

    SatelliteControls c;
    SatelliteStateRefs s;
    SatelliteHooks h;
    bool m_loading = false;
    struct PendingLoad {
        bool updated;
        QString fileName;
    };
    std::optional<PendingLoad> m_pendingLoad;
    // Shared with a running download's worker, which lowers it itself when its
    // hand-over is dropped at shut-down.
    std::shared_ptr<std::atomic<bool>> m_downloadRunning;
    // A worker outliving the panel finds its weak copy of this empty.
    std::shared_ptr<SatellitesPanel*> m_self;
    // Every shown mark as one mesh, filled before each frame: thousands of
    // marks drawn one by one would cost the software rasterizer a call, a
    // state change and an upload each, every frame.
    kit::Mesh3D* m_markBatch = nullptr;
    // What the batch was last filled from, mark by mark, and what the frame
    // about to be drawn would fill it from.
    struct DrawnMark {
        const kit::Mesh3D* body = nullptr;
        kit::Vec3 position, rotation, scale;
        QRgb colour = 0;
        std::uint64_t revision = 0;
        bool operator==(const DrawnMark&) const = default;
    };
    std::vector<DrawnMark> m_drawnMarks, m_batchedMarks;
    // The marked records of the running update and where each was put, kept
    // from one update to the next so a long list costs no allocation a tick.
    std::vector<Satellites_rec*> m_ticked;
    std::vector<SubPoint> m_tickedWhere;
};

} // namespace kvl
