#pragma once
// Which satellites are loaded and followed, and where their elements come from.

#include "kit/rtl/DateTimeSerial.h"

#include <QString>

struct SatelliteState {
    QString TLEURL;
    kvl::TDateTime LastTLEDownloadUTC = 0;
    bool SatellitesLoaded = false;
    int SelectedSatellite = -1;

    bool operator==(const SatelliteState&) const = default;
};
