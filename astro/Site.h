#pragma once
// An observing site, and the sites with the observer's position. Every
// subsystem reads the observer; the site list is edited on the settings page.

#include <QString>
#include <QStringList>

// ---- one observing site; the sites form a singly linked list in file order ----
struct Station_rec;
using TStation = Station_rec*;
struct Station_rec {
    QString Name;
    double latitude = 0;     // degrees, north positive
    double Longitude = 0;    // degrees, east positive
    double Altitude = 0;     // metres
    double ViewAltitude = 0; // camera distance (negative) to fly to for this site
    int Index = 0;           // 1-based position in the list and the site box
    TStation Next = nullptr;
    // The four number lines as the site file held them, kept only for a site
    // whose numbers the site rules refuse: such a site is written back as it
    // was read, each line whose value nothing has changed since.
    QStringList ReadText;

    bool operator==(const Station_rec&) const = default;
};

struct SiteState {
    TStation StationList = nullptr;
    // The last site, so reading a long site file does not walk the list for
    // every site it appends; null when unknown (then the next append walks once).
    TStation StationTail = nullptr;
    // The observing position of every computation (chosen site, view centre
    // after a drag, or a followed satellite's sub-point).
    Station_rec Observer;
    // A copy of the selected site's fields.
    QString SiteName;
    double SiteLatitude = 0, SiteLongitude = 0, SiteAltitude = 0, SiteViewAltitude = 0;
    // The second marker, put at the view centre by a click on the observer's mark.
    double MarkerLatitude = 0, MarkerLongitude = 0;

    bool operator==(const SiteState&) const = default;
};
