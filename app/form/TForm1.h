#pragma once
// The main window. It owns the controls (made by the layout code) and one
// panel per subsystem, which holds that subsystem's window logic in its own
// form/ folder; each method of a subsystem's section below forwards to its
// panel (app/form/<Subsystem>Form.cpp), and the window wires the panels to
// each other through their hooks.

#include "app/DataFiles.h"
#include "app/LayoutScales.h"
#include "app/SharedState.h"
#include "app/form/FormControls.h"
#include "app/form/SitesPanel.h"
#include "app/form/TimeChoicePanel.h"
#include "app/panels/LifeCyclePanel.h"
#include "app/panels/SchedulerPanel.h"
#include "app/panels/ShellRunState.h"
#include "astro/Kvelary3Du.h"
#include "globe/GlobeInteraction.h"
#include "globe/GlobeScene.h"
#include "globe/PointerTargets.h"
#include "globe/form/BodiesPanel.h"
#include "globe/form/GlobePanel.h"
#include "globe/form/RocketsPanel.h"
#include "kit/2D/Canvas.h"
#include "kit/2D/FloatAnimation.h"
#include "satellites/form/SatellitesPanel.h"
#include "skyviews/form/SkyColourPanel.h"
#include "skyviews/form/SkyInteractionPanel.h"
#include "skyviews/form/SkyViewPanel.h"
#include "skyviews/form/SunPanel.h"
#include "spaceweather/form/ForecastPanel.h"
#include "spaceweather/form/KpPanel.h"
#include "spaceweather/form/OvalSkyPanel.h"
#include "spaceweather/form/OvalsPanel.h"
#include "spaceweather/form/PaxtonPanel.h"
#include "stars/form/StarsPanel.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class LinksPanel;
class SettingsPanel;
class ResizePanel;
class KeysPanel;
class HelpPanel;
class TourPanel;

// The named controls live in FormControls, which the window is made of.
class TForm1 : public QWidget, public FormControls {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ==== app: life cycle, scheduler, settings and data files ====
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery(); // always allows the close
    void Timer1Timer();
    void TabControl1Change();
    void ShowStatus(const QString& text);
    void Tick();       // processes pending messages once
    void Initialize(); // the first tick's set-up
    bool AppEventHandler(int event);
    void StopLocationSensor() {}
    // Waits until that many whole seconds have passed, processing messages.
    static void Delay(int seconds);

    void InstallAndReadSettings();
    void ReadLocations(const QString& path);
    void ReadSettings(const QString& path);
    void ReadForecastFile(const QString& path);
    void ReadMessageFile(const QString& path);
    void SaveButtonClick(QObject* sender = nullptr);
    void WriteSettings();
    void WriteLocations();
    void WriteForecastFiles();
    void WriteKpFile();
    // The data folder's files (app/panels/SettingsPanel.h).
    std::unique_ptr<SettingsPanel> Settings;

    // Application events as the handler receives them.
    using AppEvent = LifeCyclePanel::AppEvent;
    using enum LifeCyclePanel::AppEvent;
    // The creation, the first showing, the set-up and the shut-down
    // (app/panels/LifeCyclePanel.h).
    std::unique_ptr<LifeCyclePanel> LifeCycle;

    // Test seam: runs at the start of every guarded step of the start-up, the
    // tick and the tab change, with the step's name (the routine it runs).
    static inline std::function<void(const char* step)>& StepHook = SchedulerPanel::StepHook;

    // The tick's steps in their order and the tab change (app/panels/SchedulerPanel.h).
    std::unique_ptr<SchedulerPanel> Scheduler;

    // The layout scales of the last resize.
    TLayoutScales Scales;

    // ==== app: sites and time choice ====
    std::unique_ptr<SitesPanel> Sites;
    std::unique_ptr<TimeChoicePanel> TimeChoice;
    void CreateSitesPanels();
    // Refills the site box from the list (no selection) and renumbers the sites.
    void FillSiteCombo();
    // Selects the site of the box's index; flies there only when the sender is
    // the site box itself.
    void ComboSiteBoxChange(QObject* sender);
    void ComboBoxSiteDblClick(QObject* sender);   // starts renaming
    void Edit10KeyDown(QObject* sender, int key); // Enter ends renaming
    void UpdateSiteNames();
    // Stores the field of the sender (a number box or Edit10) into the selected site.
    void ModifySiteClick(QObject* sender);
    void NumberBox1KeyDown(QObject* sender, int key);
    void NumberBox2KeyDown(QObject* sender, int key);
    void NumberBox3KeyDown(QObject* sender, int key);
    void AddSiteClick(QObject* sender);
    void DeleteSiteClick(QObject* sender);
    int ValidateSite(); // 0 valid, else the code of SiteErrorText
    QString SiteErrorText(int code);
    void Ball2Click(QObject* sender);    // the second marker at the view centre
    void Ball2DblClick(QObject* sender); // site 1 to the view centre
    void DateEdit1Change(QObject* sender);
    void DateEdit1CheckChanged(QObject* sender);
    void TimeOfDay1Click(QObject* sender);
    void TimeOfDay2Click(QObject* sender);
    // Back to real time; also called by the forecast's publish step.
    void Image29Click(QObject* sender);
    void Image30Click(QObject* sender);
    // Called here, built with the globe: the flight to the current site, the
    // scene convention, and the second marker put at a scene point and shown.
    void GoHome1(QObject* sender);
    void LatLonToXYZ(double latitude, double longitude, double radius, double& x, double& y,
                     double& z);
    void PlaceBall5(double x, double y, double z);
    // A click on the "Station" header or the "Name" row starts renaming.
    void BindSiteRenameClicks();

    // ==== app: tour, links, help, layout ====
    // The tour and the snapshots (app/panels/TourPanel.h).
    void Image24DblClick(QObject* sender);
    void Image24Click(QObject* sender);
    void Image26Click(QObject* sender);
    void TourStep(); // the tick's step while the tour runs
    void TourSnapshot();
    void HideButtons();
    void ShowButtons();
    void HideOverlay();
    void ShowOverlay();
    std::unique_ptr<TourPanel> TourView;
    // The link buttons (app/panels/LinksPanel.h).
    void Image2Click(QObject* sender);
    void Image22Click(QObject* sender);
    void Image61Click(QObject* sender);
    void Image67Click(QObject* sender);
    void Image68Click(QObject* sender);
    // Makes address InfoLink and opens it as the info button does; for the
    // panels that pick something and open its page at once.
    void OpenLink(const QString& address, QObject* sender);
    void LoadHELP();
    void WebBrowser1DidFinishLoad();
    std::unique_ptr<LinksPanel> Links;
    std::unique_ptr<HelpPanel> Help;
    // The layout scaled to the window (app/panels/ResizePanel.h).
    void FormResize();
    std::unique_ptr<ResizePanel> Resize;
    // The window's keys and the hover feedback (app/panels/KeysPanel.h).
    // True when the key is consumed (the Back key), so the platform does not act on it too.
    bool FormKeyUp(int key, Qt::KeyboardModifiers mods);
    std::unique_ptr<KeysPanel> Keys;
    void ListBoxItem16Click(QObject* sender);
    void Image32Click(QObject* sender);
    // Keys F1, F11, F12 and PrintScreen lead to these.
    void LoadCustomEarthTexture();
    void LightAllBodies();
    void NormalLighting();
    void Screenshot();
    void ScreenshotClean();
    void Image12Click(QObject* sender);
    // The opacity the sky oval overlay returns to after the reset button's hover.
    double SkyOverlayOpacity = 1;

    // ==== astro ====
    double JulianDate(TDateTime ut);
    double GreenwichSiderealTime(double julianDate); // radians, 0..2pi
    kvl::TLatLonString Convert2DegMinSec(double latitude, double longitude);
    void ComputeMoonPhase(TDateTime ut, int& code, QString& name);
    // The 49 x 49 moon glyph of Bodies[1].Phase, MoonWaxing and Observer.latitude.
    QImage MakeMoonIcon();
    void ComputeTickEphemerides(); // the ephemerides of a tick and of the creation
    // ComputePlanets and ComputeMoonPhase at a time; SunRA, SunDec from the Sun.
    void ComputePlanetsAndMoon(TDateTime ut);

    // ==== spaceweather: forecast ====
    std::unique_ptr<ForecastPanel> Forecast;
    std::unique_ptr<KpPanel> Kp;
    std::unique_ptr<OvalsPanel> Ovals;
    // The three panels, once the controls and the globe scene exist.
    void CreateSpaceweatherPanels();
    void GetKp3DayButtonClick(QObject* sender);
    void ForceGetKp3DayButtonClick(QObject* sender); // OnClick of GetKpButton
    // On a worker; the result is published on this thread by a blocking hand-over.
    void Download3DayAnonymeousNOAA();
    // The tour's twin: this thread waits for the requests without running any
    // handler, then parses and publishes.
    void Download3DayNOAA();
    // A download is working on "3-day-forecast.txt"; another one is not started.
    bool ForecastDownloadRunning() const;
    bool GetCurrentKp3Day();
    int Find3DKpIndex(TDateTime t);
    double Find3DKp(TDateTime t);
    int Find3DKpIndexNow();
    void ForecastChange();
    // Called by the publish step, built by the chart: the rationale ticker.
    void ShowRationaleTicker();

    // ==== spaceweather: chart and gauges ====
    void KpIndexChange(QObject* sender);
    void Make3DayKpPlot();
    void Image58MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                          double x, double y);
    void Image7MouseMove(QObject* sender, Qt::MouseButtons held, Qt::KeyboardModifiers mods,
                         double x, double y);
    void Image7MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                       double x, double y);
    void Image9MouseMove(QObject* sender, Qt::MouseButtons held, Qt::KeyboardModifiers mods,
                         double x, double y);
    void Image9MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                       double x, double y);
    void Image45Click(QObject* sender);
    void FloatAnimationTextXProcess(QObject* sender);
    void FloatAnimationTextXFinish(QObject* sender);
    void FloatAnimationTextYProcess(QObject* sender);
    void FloatAnimationTextYFinish(QObject* sender);
    static kit::AlphaColor KPColor(double kpIndex, std::uint8_t alpha);
    static double KpToHemisphericPower(double kp);
    static QString KpConditionText(double kp);
    static void DrawRotatedText(kit::Canvas& canvas, QPointF point, double angle,
                                const QString& text, int horzAnchor, int vertAnchor);
    // Hooks the chart, the gauges and the ticker to their controls, draws the
    // gauge pictures and sets the ticker's animations going; once, after the
    // controls exist (running it again changes nothing).
    void CreateKpControls();
    kit::FloatAnimation* FloatAnimationTextX = nullptr; // ticker, sideways
    kit::FloatAnimation* FloatAnimationTextY = nullptr; // ticker, lengthwise
    // The overlay's fade-in; while PaxtonFadedIn is false the next overlay fades in.
    kit::FloatAnimation* FloatAnimationPaxton = nullptr;

    // ==== spaceweather: ovals ====
    void InitStarkovCoefficients();
    void ComputeMagMatrices();
    void MakeStarkovOvals();
    void MakePrecipitationOvals();
    void MagEpochChange(QObject* sender);
    void SetMagneticPoles(int epochIndex);
    // The built buffers of the last model run into the six scene meshes.
    void CopyOvalMeshes();
    // The form's face of the geomagnetic frame and the Starkov model, on the
    // frame of the chosen epoch and the module's coefficient table.
    void CGMToGeoNorth(double colat, double magLon, double& lat, double& lon);
    void CGMToGeoSouth(double colat, double magLon, double& lat, double& lon);
    double KpToAL(double kp);
    void StarkovCoefficients(double kp);
    void StarkovBoundaries(double kp);
    void ShootPaxton();
    void ShowPaxtonChange(QObject* sender);
    void FloatAnimationPaxtonFinish(QObject* sender);
    // The energy-flux overlay on the globe.
    std::unique_ptr<PaxtonPanel> PaxtonOverlay;
    // The oval on the local sky: the GLOBE tab's icon and the SKY overlay.
    std::unique_ptr<OvalSkyPanel> OvalSky;
    void CreateOvalSkyPanel(); // once the controls exist
    void MakeOvalIcon();
    void MakeOvalSkyImage();
    static int CountOvalPixels(const QImage& bitmap, std::uint32_t a, std::uint32_t b);
    static double OverlayOpacityFromSun(double elevation);

    // ==== globe ====
    void LoadTextures();
    void GotoButtonClick(QObject* sender);
    void PlaceSolarSystem();
    // Outputs untouched when no catalogue star has that HD number.
    void StarInfo(int hd, double& x, double& y, double& z, QString& label);
    // The clicks on the Sun, the Moon, the planets' touch spheres and Aries.
    void SunMouseDown(kit::Object3D* sender);
    void MoonMouseDown(kit::Object3D* sender);
    void MercuryMouseDown(kit::Object3D* sender);
    void VenusMouseDown(kit::Object3D* sender);
    void MarsMouseDown(kit::Object3D* sender);
    void JupiterMouseDown(kit::Object3D* sender);
    void SaturnMouseDown(kit::Object3D* sender);
    void UranusMouseDown(kit::Object3D* sender);
    void NeptuneMouseDown(kit::Object3D* sender);
    void PlutoMouseDown(kit::Object3D* sender);
    void atmAriesMouseDown(kit::Object3D* sender);
    void ComboBoxAsterismChange(QObject* sender);
    void Image34Click(QObject* sender); // star map or constellation sphere
    std::unique_ptr<kvl::BodiesPanel> GlobeBodies;
    // The view, its flight, textures, frame and moon glyph.
    std::unique_ptr<GlobePanel> GlobeView;
    // The camera distance, read into the selected site when the sites are saved.
    double CameraDistance() const;
    void SetCameraDistance(double z);
    void CreateBodiesPanel(); // with the scene, after the controls
    // The pointer target and the info line of a picked Sun, Moon or planet.
    void BodyInfo(int body);
    void ComboBoxRocketsChange(QObject* sender);
    void KillRockets();
    std::unique_ptr<kvl::RocketsPanel> Rockets;
    void CreateRocketsPanel();      // after the settings page's controls
    void ShowStarmap(bool starmap); // Starmap shown and Aster hidden, or the reverse
    void HidePaxton();
    // The render event of SphereEarth: the frame's lines, cubes and marker spheres.
    void SphereEarthRender(kit::Object3D* sender, kit::RenderContext3D& context);
    // Draws the globe's frame again: what the render event draws has changed.
    void RepaintGlobe();
    TLidar LIDAR;  // the picked star
    TLidar LIDAR2; // the picked Sun, Moon or planet
    // The scene built on Viewport3D1's scene, and the pointer and gesture
    // handling of its camera rig (over the shared flags).
    std::unique_ptr<kvl::GlobeScene> Globe;
    std::unique_ptr<kvl::GlobeInteraction> GlobeInput;
    void CreateGlobeScene();   // once, with the GLOBE page
    void ActivateGlobeScene(); // the first showing: planet colours, hit tests, Ball4
    void GlobeZoomStep(bool closer);
    void Viewport3DMouseWheel(int delta);
    void Image3Click(QObject* sender);
    void Image4Click(QObject* sender);
    void Viewport3DMouseDown(double x, double y);
    void Viewport3DMouseMove(Qt::MouseButtons held, double x, double y);
    void Viewport3D1MouseUp(double x, double y);
    void Viewport3D1Tap();
    void ViewPortGesture(kit::Gesture3D& gesture);
    void FloatAnimationXFinish(QObject* sender);
    void FloatAnimationYFinish(QObject* sender);
    void FloatAnimationZFinish(QObject* sender);
    // Picking at a viewport point (built with the bodies and stars).
    void ShootWithLaser(double x, double y);
    // F1's file dialog; tests replace it. Returns the chosen file or empty.
    std::function<QString(const QString& filter)> OpenDialog1;

    // ==== satellites ====
    // The list, its marks and the controls, built once the scene and the
    // controls exist.
    std::unique_ptr<kvl::SatellitesPanel> SatellitePanel;
    void CreateSatellitesPanel();
    // The touch spheres' hit test (on only for satellites above the ground).
    void SetSatelliteHitTest(bool on);
    void InstallDefaultSatellites();
    void GetSatelliteData();
    void GetSatelliteDataNow(QObject* sender);
    void DownloadSatelliteData();
    void LoadSatellites(bool updated, const QString& fileName);
    void UpdateSatellites(TDateTime ut, double lat, double lon);
    bool MakeGroundTrack(TDateTime ut);
    bool GroundTrackExists();
    TDateTime GroundTrackEnd();
    void FreeGroundTrack();
    void FreeSatellites();
    void HideSatellites();
    void ShowSatellites();
    void FillSatelliteCombo();
    int CountTrackedSatellites();
    void TLEButtonClick(QObject* sender);
    void EditTLEKeyDown(QObject* sender, int key);
    void CheckSatellitesChange(QObject* sender);
    void ShowAllSatellitesChange(QObject* sender);
    void ComboBoxSatellitesChange(QObject* sender);
    void GotoSatClick(QObject* sender);
    void GoToSatellite();
    void Flywithme(double latitude, double longitude);
    // A press on a satellite's touch sphere at viewport point (x, y).
    void SatelliteMouseDown(kit::Object3D* sender, double x, double y);

    // ==== stars ====
    std::unique_ptr<StarsPanel> Stars;
    void CreateStarsPanel();
    void LoadStarsAndConstellations();
    void FreeStars();
    void FreeConstellations();

    // ==== skyviews ====
    void InitSkyCoefficients();
    void MakePerezAllskyImage();
    // The clear-sky layer under the sky view, built once the controls exist.
    std::unique_ptr<SkyColourPanel> SkyColour;
    void CreateSkyColourPanel();
    void MakeSkyView();
    // The info box beside the pick and the satellite hint, at a point of Image6.
    void ShowInfo(double x, double y, const QString& text);
    void ShowInfoSatelliteHint(double x, double y, const QString& text);
    // The sky view, made once the controls and the globe scene exist.
    std::unique_ptr<SkyViewPanel> SkyViewer;
    void CreateSkyViewPanel();
    void MakeCompass();
    void MakeCompassHorizon();
    // The SKY tab's pointer, zoom, reset, figure switch and dial, made once
    // the controls exist.
    std::unique_ptr<SkyInteractionPanel> SkyInteraction;
    void CreateSkyInteractionPanel();
    void Image6MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                         double x, double y);
    void Image6MouseMove(QObject* sender, Qt::MouseButtons held, Qt::KeyboardModifiers mods,
                         double x, double y);
    void Image6MouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                       double x, double y);
    void Image6MouseWheel(QObject* sender, Qt::KeyboardModifiers mods, int delta, bool& handled);
    void Image20Click(QObject* sender); // zoom out
    void Image21Click(QObject* sender); // zoom in
    void SkyZoomStep(bool zoomIn);
    void SkyZoomGesture(const kit::Gesture3D& gesture);
    void Image52Click(QObject* sender); // figure lines on or off
    void Image10Click(QObject* sender); // the GLOBE tab's oval icon opens the SKY tab
    void ArcDial1MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                           double x, double y);
    void ArcDial1Change(QObject* sender);
    void ArcDial1Click(QObject* sender);
    void ArcDial1MouseEnter(QObject* sender);
    void ArcDial1MouseLeave(QObject* sender);
    void CalcSunMoonDay();
    void MakeSunMoonElevationplot();
    void Image59MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                          double x, double y);
    QString SunPhaseText(double elevation, TDateTime t);
    static QString TwilightText(double elevation);
    void MakePerezAllsky();
    void FloatAnimationPerezFinish(QObject* sender);
    // The SUN tab, made once its controls exist.
    std::unique_ptr<SunPanel> Sun;
    void CreateSunPanel();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // A new client size, the frame's top-left corner where it is asked for.
    void ResizeKeepingFrame(const QSize& client, QPoint frameCorner);

private:
    void CreateControls();
    void CreateLinkPanels();
    void CreateTourPanel();
    void CreateSettingsPanel();
    void CreateResizePanel();
    void CreateKeysPanel();
    void BindHoverFeedback();
    void AnimateWidgetOpacity(QWidget* w, double stop);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplySettings(const SettingsRecord& s);
    void ApplySettingsDefaults();
    void ApplyFormGeometry(int top, int left, int width, int height);
    void RunGuarded(const char* step, const std::function<void()>& f);
    void TickTime();
    void TickTexts();
    void TickRefreshFirstHalf();
    void TickRefreshSecondHalf();
    void TickMessageTimeouts();
    void BuildChosenOvals();
    void CreatePaxtonPanel();

    void CreateSchedulerPanel();
    void CreateLifeCyclePanel();

    ShellRunState Run;

public:
    // A load that processes messages while it runs (the satellite loader) brackets
    // itself with these; a close requested meanwhile waits for its end.
    void BeginLongLoad() { LifeCycle->BeginLongLoad(); }
    void EndLongLoad();
    bool IsClosing() const { return Run.Closing; }
};
