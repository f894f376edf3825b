// The shared state's defaults are written once, in each subsystem's struct:
// the form's reset brings every value back to them, whatever ran before.

#include "app/SharedState.h"
#include "spaceweather/StarkovOvals.h"

#include <gtest/gtest.h>

TEST(SharedState, ResetBringsEveryValueBackToItsDeclaredDefault) {
    // A run that has touched a value in every part, and holds sites.
    AppendStation({"My Location", 1, 2, 3, -10, 1});
    AppendStation({"North Pole", 4, 5, 6, -8, 2});
    Observer.latitude = 69.65;
    SiteName = "Tromsø";
    MarkerLongitude = 18.9;
    AppState = asRunning;
    RefreshCounter = 0;
    OpenedLinks << "https://example.org";
    DeviceToken.clear();
    TourRunning = true;
    SettingsMessageTicks = 4;
    HintTicks = 6;
    UniversalTime = 46000.5;
    TimeMode = tmPickedTime;
    UTText = "31.12.26 10:00:00 UT";
    TimeChosenSinceSunStrip = true;
    ForecastKp[7] = 6.67;
    ForecastIssueTime = 46000;
    CurrentKp = 8;
    ForecastRationale = "G3";
    MagNorthLatitude = 80.65;
    OvalRadius = 3.5;
    MagFrame = kvl::ComputeMagMatrices({80, -70, -75, 120});
    OvalState.StarkovTable = kvl::InitStarkovCoefficients();
    OvalState.OvalColatPoleward[120] = 18;
    OvalState.OvalPointsN.assign(kvl::OvalPointCount, {65, 20});
    OvalState.OvalN.Vertices.resize(4);
    OvalState.ProtonVisible = true;
    PickedKind = pkBody;
    Terminator[180] = 12;
    ZoomStep = 4;
    StarSphere = ssConstellations;
    PaxtonFadedIn = true;
    TLEURL = "https://example.org/tle";
    SelectedSatellite = 2;
    StarsLoaded = true;
    TiltRoll = 0.3;
    SkyFigureLines = flShown;
    SatelliteHintDrawings = 2;

    ResetSharedState();

    EXPECT_EQ(StationList, nullptr);
    EXPECT_EQ(StationCount(), 0);
    const SharedStateRecord fresh;
    EXPECT_TRUE(Shared.Shell == fresh.Shell);
    EXPECT_TRUE(Shared.Sites == fresh.Sites);
    EXPECT_TRUE(Shared.Time == fresh.Time);
    EXPECT_TRUE(Shared.Forecast == fresh.Forecast);
    EXPECT_TRUE(Shared.Geomag == fresh.Geomag);
    EXPECT_TRUE(Shared.Paxton == fresh.Paxton);
    EXPECT_TRUE(Shared.Globe == fresh.Globe);
    EXPECT_TRUE(Shared.Satellites == fresh.Satellites);
    EXPECT_TRUE(Shared.Stars == fresh.Stars);
    EXPECT_TRUE(Shared.Sky == fresh.Sky);
}

// Where the header and the reset once disagreed, the value of the form's
// creation is the one declared.
TEST(SharedState, DefaultsOfTheFormsCreation) {
    const SharedStateRecord fresh;
    EXPECT_EQ(fresh.Shell.OpenedLinks, QStringList{"START"});
    EXPECT_EQ(fresh.Forecast.ForecastIssueTime, kvl::EncodeDate(1966, 12, 10));
    EXPECT_EQ(fresh.Shell.AppState, -1);
    EXPECT_EQ(fresh.Shell.RefreshCounter, 13);
    EXPECT_EQ(fresh.Shell.ForecastCheckCounter, 3595);
    EXPECT_EQ(fresh.Forecast.CurrentKp, 3);
    EXPECT_EQ(fresh.Globe.PickedKind, -1);
    EXPECT_EQ(fresh.Geomag.OvalRadius, 0.515);
    EXPECT_EQ(fresh.Globe.ObserverMarkRadius, 0.53);
    EXPECT_EQ(fresh.Globe.ObserverPointerRadius, 0.61);
}
