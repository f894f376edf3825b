#pragma once
// The web pages the program offers about what the user looks at, and the list
// of pages already opened in this run.
//
// Every address is built from a service key of "Services.ini": the key holds
// the host, and a path prefix where the service lives below the site root; the
// page's own path and query are added here, once. A key that already ends in
// that path (an older file, a hand-edited one) is not given it twice.

#include <QString>
#include <QStringList>

// base joined with path: one "/" between them, and path not added again when
// base already ends with it.
QString ServiceAddress(const QString& base, const QString& path);

// The encyclopedia's site for the key, without a trailing "/" or "/wiki", so
// that the callers' "/wiki/" + page comes out once.
QString EncyclopediaSite(const QString& key);
// The encyclopedia page of a page name ("Aurora", "First_Point_of_Aries").
QString EncyclopediaLink(const QString& key, const QString& page);
// The information page of a satellite by its catalogue number.
QString SatelliteInfoLink(const QString& key, int noradId);
// The weather map centred on a place (degrees, north and east positive).
QString WeatherMapLink(const QString& key, double latitude, double longitude);
// The space-weather centre's home page (its site root, or the key's path).
QString SpaceWeatherHomeLink(const QString& key);
// The demonstration video: the key is the video's whole address.
QString DemoVideoLink(const QString& key);

// Only http and https addresses with a host are ever checked or opened: an
// edited services file must not make the program hand a local file, a script
// or another program's scheme to the desktop.
bool IsWebAddress(const QString& address);

// Adds address to opened unless it is there already; true when it was added
// (the caller then opens it). Link workers call this on their own threads:
// the lookup and the addition are one step under a lock that all of them share.
bool ClaimLinkOnce(QStringList& opened, const QString& address);
