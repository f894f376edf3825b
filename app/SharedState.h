#pragma once
// The state several subsystems read and write, owned by the main thread. Each
// value starts at the default its subsystem's struct declares, and the form's
// creation resets the whole record to them (so a second form in the same
// process starts from the same values). Workers never touch it: they get
// copies of what they need when they start.

#include "app/ShellState.h"
#include "astro/Site.h"
#include "astro/TimeState.h"
#include "globe/GlobeState.h"
#include "kit/rtl/DateTimeSerial.h"
#include "satellites/SatelliteState.h"
#include "skyviews/SkyPickState.h"
#include "spaceweather/ForecastState.h"
#include "spaceweather/GeomagState.h"
#include "spaceweather/PaxtonState.h"
#include "stars/StarsState.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

using kvl::TDateTime;

// Each subsystem's part of the state, with its defaults, in the subsystem's own
// folder; here they are gathered into the one record the program has.
struct SharedStateRecord {
    ShellState Shell;
    SiteState Sites;
    TimeState Time;
    ForecastState Forecast;
    GeomagState Geomag;
    PaxtonState Paxton;
    GlobeState Globe;
    SatelliteState Satellites;
    StarsState Stars;
    SkyPickState Sky;

    bool operator==(const SharedStateRecord&) const = default;
};
inline SharedStateRecord Shared;

// The names every part of the program knows the state by.
inline TStation& StationList = Shared.Sites.StationList;
inline Station_rec& Observer = Shared.Sites.Observer;
inline QString& SiteName = Shared.Sites.SiteName;
inline double& SiteLatitude = Shared.Sites.SiteLatitude;
inline double& SiteLongitude = Shared.Sites.SiteLongitude;
inline double& SiteAltitude = Shared.Sites.SiteAltitude;
inline double& SiteViewAltitude = Shared.Sites.SiteViewAltitude;
inline double& MarkerLatitude = Shared.Sites.MarkerLatitude;
inline double& MarkerLongitude = Shared.Sites.MarkerLongitude;

// Appends a site at the tail; returns it.
TStation AppendStation(const Station_rec& site);
// Appends the sites in order; returns their names, in the same order.
QStringList AppendStations(const std::vector<Station_rec>& sites);
// Number of sites in the list.
int StationCount();
// The site of a 1-based index, or nullptr.
TStation StationAt(int index);
// Frees the whole site list.
void FreeStations();

inline TAppState& AppState = Shared.Shell.AppState;
inline int& RefreshCounter = Shared.Shell.RefreshCounter;
inline int& ForecastCheckCounter = Shared.Shell.ForecastCheckCounter;
inline int& TickCount = Shared.Shell.TickCount;
inline double& ScreenScale = Shared.Shell.ScreenScale;
inline QString& SnapshotDir = Shared.Shell.SnapshotDir;
inline QStringList& OpenedLinks = Shared.Shell.OpenedLinks;
inline int& ScreenshotCounter = Shared.Shell.ScreenshotCounter;
inline QString& DeviceToken = Shared.Shell.DeviceToken;
inline int& TourAtStart = Shared.Shell.TourAtStart;
inline int& TourSiteCounter = Shared.Shell.Tour.SiteCounter;
inline int& TourTabCounter = Shared.Shell.Tour.TabCounter;
inline QString& InfoLink = Shared.Shell.InfoLink;
inline bool& HelpLoaded = Shared.Shell.HelpLoaded;
inline bool& TourRunning = Shared.Shell.TourRunning;
inline int& SettingsMessageTicks = Shared.Shell.SettingsMessageTicks;
inline int& AdvancedMessageTicks = Shared.Shell.AdvancedMessageTicks;
inline int& HintTicks = Shared.Shell.HintTicks;

inline TDateTime& UniversalTime = Shared.Time.UniversalTime;
inline TDateTime& ChosenTime = Shared.Time.ChosenTime;
inline bool& ManualMode = Shared.Time.ManualMode;
inline TTimeMode& TimeMode = Shared.Time.TimeMode;
inline int& UTCOffsetHours = Shared.Time.UTCOffsetHours;
inline double& JulianDayUT = Shared.Time.JulianDayUT;
inline double& SiderealTime = Shared.Time.SiderealTime;
inline double& SunRA = Shared.Time.SunRA;
inline double& SunDec = Shared.Time.SunDec;
inline double& LocalSolarTime = Shared.Time.LocalSolarTime;
inline QString& UTText = Shared.Time.UTText;
inline bool& TimeChosenSinceSunStrip = Shared.Time.TimeChosenSinceSunStrip;

extern const std::array<QString, 12> MonthNames;

inline double& ZoomStep = Shared.Globe.ZoomStep;
inline bool& FlyAlong = Shared.Globe.FlyAlong;
inline bool& GlobeGestureActive = Shared.Globe.GlobeGestureActive;
inline bool& UserInteracting = Shared.Globe.UserInteracting;
inline TPickedKind& PickedKind = Shared.Globe.PickedKind;
inline int& PickedStar = Shared.Globe.PickedStar;
inline int& PickedBody = Shared.Globe.PickedBody;
inline bool& RocketLoaded = Shared.Globe.RocketLoaded;
inline QString& RocketName = Shared.Globe.RocketName;
inline double& SiteMarkRadius = Shared.Globe.SiteMarkRadius;
inline double& ObserverMarkRadius = Shared.Globe.ObserverMarkRadius;
inline double& ObserverPointerRadius = Shared.Globe.ObserverPointerRadius;
inline std::array<double, 361>& Terminator = Shared.Globe.Terminator;
inline TStarSphere& StarSphere = Shared.Globe.StarSphere;

inline QString& TLEURL = Shared.Satellites.TLEURL;
inline TDateTime& LastTLEDownloadUTC = Shared.Satellites.LastTLEDownloadUTC;
inline bool& SatellitesLoaded = Shared.Satellites.SatellitesLoaded;
inline int& SelectedSatellite = Shared.Satellites.SelectedSatellite;

inline bool& StarsLoaded = Shared.Stars.StarsLoaded;

inline int& SkyPickedBody = Shared.Sky.SkyPickedBody;
inline double& TiltPitch = Shared.Sky.TiltPitch;
inline double& TiltRoll = Shared.Sky.TiltRoll;
inline double& CompassHeading = Shared.Sky.CompassHeading;
inline double& TiltRefPitch = Shared.Sky.TiltRefPitch;
inline double& TiltRefRoll = Shared.Sky.TiltRefRoll;
inline double& SunElevation = Shared.Sky.SunElevation;
inline double& SunAzimuth = Shared.Sky.SunAzimuth;
inline std::uint32_t& ZenithSkyColor = Shared.Sky.ZenithSkyColor;
inline TFigureLines& SkyFigureLines = Shared.Sky.SkyFigureLines;
inline int& SatelliteHintDrawings = Shared.Sky.SatelliteHintDrawings;

inline double& MagNorthLatitude = Shared.Geomag.MagNorthLatitude;
inline double& MagNorthLongitude = Shared.Geomag.MagNorthLongitude;
inline double& MagSouthLatitude = Shared.Geomag.MagSouthLatitude;
inline double& MagSouthLongitude = Shared.Geomag.MagSouthLongitude;
inline double& OvalRadius = Shared.Geomag.OvalRadius;
inline kvl::TMagFrame& MagFrame = Shared.Geomag.MagFrame;
inline kvl::TOvalState& OvalState = Shared.Geomag.Ovals;
inline bool& PaxtonFadedIn = Shared.Paxton.FadedIn;
// The pole values above as one record.
inline kvl::TMagPoles CurrentMagPoles() {
    return Shared.Geomag.Poles();
}

inline std::array<TDateTime, 24>& ForecastTimes = Shared.Forecast.ForecastTimes;
inline std::array<double, 24>& ForecastKp = Shared.Forecast.ForecastKp;
inline TDateTime& ForecastIssueTime = Shared.Forecast.ForecastIssueTime;
inline bool& ForecastValid = Shared.Forecast.ForecastValid;
inline int& ForecastDownloads = Shared.Forecast.ForecastDownloads;
inline double& CurrentKp = Shared.Forecast.CurrentKp;
inline double& KpForecastNow = Shared.Forecast.KpForecastNow;
inline double& KpForecast3h = Shared.Forecast.KpForecast3h;
inline double& KpForecast6h = Shared.Forecast.KpForecast6h;
inline double& KpForecastMax = Shared.Forecast.KpForecastMax;
inline double& KpForecastMin = Shared.Forecast.KpForecastMin;
inline int& StormCount = Shared.Forecast.StormCount;
inline int& SelectedSlot = Shared.Forecast.SelectedSlot;
inline int& ForecastCounter = Shared.Forecast.ForecastCounter;
inline QString& ForecastStatus = Shared.Forecast.ForecastStatus;
inline QString& ForecastRationale = Shared.Forecast.ForecastRationale;
inline QString& MessageNote = Shared.Forecast.MessageNote;

// Frees the site list and sets the whole record to its defaults (the form's
// creation step).
void ResetSharedState();

// The one set of number and date formats of every file and text, whatever the
// machine's locale: "." as decimal and date separator, short date "dd.mm.yy".
// kvl::FormatFixed, kvl::DateToStr and kvl::TimeToStr write in these formats.
struct TFormatSettings {
    QChar DecimalSeparator = '.';
    QChar DateSeparator = '.';
    QChar TimeSeparator = ':';
    QString ShortDateFormat = "dd.mm.yy";
    QString LongDateFormat = "dd.mm.yyyy";
    QString ShortTimeFormat = "hh:nn:ss";
    QString LongTimeFormat = "hh:nn:ss";
};
inline const TFormatSettings AppFormatSettings;
