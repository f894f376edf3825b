#pragma once
// The addresses of the outside services. Their defaults are the public
// services; a file "Services.ini" in the data folder may override any of them
// (tests point every one at 127.0.0.1). key=value lines, under a
// [Services] heading or without one:
//   ForecastService   the space-weather text products (HEAD of its root, GET of
//                     "/text/3-day-forecast.txt")
//   TLEProvider       the element-set provider (GET of "/NORAD/elements/gp.php")
// The web pages (app/Links.h) take the host, with a path prefix where a
// service lives below the site root, and add their own path once:
//   Encyclopedia      the encyclopedia pages ("/wiki/<page>")
//   WeatherMap        the weather map of a position ("/en/map/weather/<lat>,<lon>")
//   ReverseGeocoding  the reverse-geocoding page of a position ("/ui/reverse.html?...")
//   SatelliteInfo     the information page of a catalogue number ("/satellite/?s=<n>")
//   SpaceWeatherHome  the space-weather centre's home page (the site root)
//   DemoVideo         the demonstration video, its whole address
//   UserAgent         the User-Agent text of every request

#include <QString>

struct ServiceAddresses {
    QString ForecastService = "https://services.swpc.noaa.gov";
    QString TLEProvider = "https://celestrak.org";
    QString Encyclopedia = "https://en.m.wikipedia.org";
    QString WeatherMap = "https://www.windy.com";
    QString ReverseGeocoding = "https://nominatim.openstreetmap.org";
    QString SatelliteInfo = "https://www.n2yo.com";
    QString SpaceWeatherHome = "https://www.swpc.noaa.gov";
    QString DemoVideo = "https://www.youtube.com";
    QString UserAgent = "Kvelary3D";
};

// The addresses in use: the defaults, overridden by "Services.ini" of the data
// folder when it exists (read once, at the first call, or again after Reload).
const ServiceAddresses& Services();
void ReloadServices();

// The TLE query of a satellite name (percent-encoded: "NOAA 19" as NOAA%2019).
QString DefaultTLEQuery(const QString& name);
