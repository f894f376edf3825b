#include "astro/UTMLaLo.h"

#include "astro/Kvelary3Du.h"

#include <cmath>
#include <numbers>

namespace kvl {

const std::array<TEllipsoid, 23> Ellipsoids = {{
    {"Airy", 6377563, 6356257},
    {"Australian National", 6378160, 6356775},
    {"Bessel 1841", 6377397, 6356079},
    {"Bessel 1841 (Nambia) ", 6377484, 6356166},
    {"Clarke 1866", 6378206, 6356583},
    {"Clarke 1880", 6378249, 6356515},
    {"Everest", 6377276, 6356075},
    {"Fischer 1960(Mercury)", 6378166, 6356784},
    {"Fischer 1968", 6378150, 6356768},
    {"GRS 1967", 6378160, 6356775},
    {"GRS 1980", 6378137, 6356752},
    {"Helmert 1906", 6378200, 6356818},
    {"Hough", 6378270, 6356794},
    {"International", 6378388, 6356912},
    {"Krassovsky", 6378245, 6356863},
    {"Modified Airy", 6377340, 6356034},
    {"Modified Everest", 6377304, 6356103},
    {"Modified Fischer 1960", 6378155, 6356773},
    {"South American 1969", 6378160, 6356775},
    {"WGS 60", 6378165, 6356783},
    {"WGS 66", 6378145, 6356760},
    {"WGS 72", 6378135, 6356751},
    {"WGS 84", 6378137, 6356752},
}};

int UTMEllipsoid = WGS84Ellipsoid;

TDMS DecimalToDMS(double x) {
    TDMS r;
    r.Deg = static_cast<std::int32_t>(TruncToInt(x));
    const double f = x - std::trunc(x);
    r.Min = static_cast<std::uint8_t>(TruncToInt(3600.0 * f / 60.0));
    r.Sec = 3600.0 * f - 60.0 * r.Min;
    return r;
}

double Tan(double x) {
    return std::sin(x) / std::cos(x);
}

QChar UTMLetterDesignator(double latitude) {
    // Each band includes its upper bound; compared one by one so the bounds are exact.
    static const char bands[] = "CDEFGHJKLMNPQRSTUVW";
    if (!(latitude > -80.0 && latitude <= 84.0))
        return u'Z';
    for (int i = 0; i < 19; ++i)
        if (latitude <= -72.0 + 8.0 * i)
            return QLatin1Char(bands[i]);
    return u'X';
}

void LatLonToUTM(int ellipsoid, double latitude, double longitude, double& northing,
                 double& easting, std::uint8_t& zone, QChar& letter) {
    const TEllipsoid& row =
        Ellipsoids[ellipsoid >= 0 && ellipsoid < int(Ellipsoids.size()) ? ellipsoid
                                                                        : WGS84Ellipsoid];
    const double a = row.EquatorialRadius, b = row.PolarRadius;
    const double e2 = (a * a - b * b) / (a * a);
    const double ep2 = e2 / (1 - e2);
    constexpr double k0 = 0.9996;
    constexpr double rad = std::numbers::pi / 180.0;

    letter = UTMLetterDesignator(latitude);
    // A position off the globe (a corrupt site, NaN) has no grid reference; the
    // series below would only turn it into plausible-looking metres.
    if (!(std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0)) {
        northing = easting = std::nan("");
        zone = 0;
        return;
    }
    // Longitude 180 closes zone 60 rather than opening a 61st.
    std::int64_t z = TruncToInt((longitude + 180.0) / 6.0) + 1;
    if (z > 60)
        z = 60;
    if (z < 1)
        z = 1;
    if (latitude > 56 && latitude <= 64 && longitude > 3 && longitude <= 12)
        z = 32;
    else if (latitude > 72 && latitude < 84 && longitude > 0 && longitude < 42) {
        if (longitude < 9)
            z = 31;
        else if (longitude < 21)
            z = 33;
        else if (longitude < 33)
            z = 35;
        else
            z = 37;
    }
    zone = static_cast<std::uint8_t>(z);

    const double lon0 = 6.0 * double(z) - 183.0;
    const double phi = latitude * rad;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double tanPhi = Tan(phi);
    const double N = a / std::sqrt(1 - e2 * sinPhi * sinPhi);
    const double T = tanPhi * tanPhi;
    const double C = ep2 * cosPhi * cosPhi;
    const double A = cosPhi * (longitude - lon0) * rad;
    const double e4 = e2 * e2, e6 = e4 * e2;
    const double M = a * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * phi -
                          (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * phi) +
                          (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * phi) -
                          (35 * e6 / 3072) * std::sin(6 * phi));
    const double A2 = A * A, A3 = A2 * A, A4 = A3 * A, A5 = A4 * A, A6 = A5 * A;

    easting =
        k0 * N * (A + (1 - T + C) * A3 / 6 + (5 - 18 * T + T * T + 72 * C - 58 * ep2) * A5 / 120) +
        500000.0;
    northing = k0 * (M + N * tanPhi *
                             (A2 / 2 + (5 - T + 9 * C + 4 * C * C) * A4 / 24 +
                              (61 - 58 * T + T * T + 600 * C - 330 * ep2) * A6 / 720));
    if (latitude < 0)
        northing += 10000000.0;
}

} // namespace kvl
