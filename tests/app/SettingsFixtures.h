#pragma once
// A settings file a user could have saved: every field off its default, every
// index one the window's boxes hold, the window on the screen.

#include "app/DataFiles.h"

inline SettingsRecord AUsersSettings() {
    SettingsRecord s;
    s.siteIndex = 7;
    s.tourAtStart = 1;
    s.currentKp = 5.67;
    s.showTerminator = true;
    s.forecastIssueTime = 46021.5208333333;
    s.lastTLEDownloadUTC = 46020.5;
    s.kpForecastNow = 4.33;
    s.kpForecast3h = 5.67;
    s.kpForecast6h = 2.0;
    s.skyPickedBody = 3;
    s.pickedStar = 8890;
    s.selectedSatellite = 2;
    s.pickedKind = 2;
    s.pickedBody = 5;
    s.forecastCounter = 12;
    s.showPaxton = true;
    s.checkSatellites = true;
    s.checkRockets = true;
    s.formTop = 40;
    s.formLeft = 30;
    s.formClientWidth = 400;
    s.formClientHeight = 649;
    s.editTLE = "NOAA 19";
    s.rocketIndex = 18;
    s.magEpochIndex = 3;
    s.image34Tag = 0;
    s.image52Tag = 1;
    s.ovalsIndex = 1;
    s.deviceToken = "abc";
    return s;
}
