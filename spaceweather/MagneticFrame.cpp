#include "spaceweather/MagneticFrame.h"

#include "astro/Kvelary3Du.h"

#include <cmath>
#include <numbers>

namespace kvl {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct TUnit {
    double x, y, z;
};

TUnit unitAt(double colatDeg, double lonDeg) {
    const double c = colatDeg * kDeg;
    const double p = lonDeg * kDeg;
    return {std::sin(c) * std::cos(p), std::sin(c) * std::sin(p), std::cos(c)};
}

// Latitude from the z component. Rounding can push z a hair past 1 at the pole
// itself; the safe arc cosine takes that as the end of its range instead of a
// NaN.
double latitudeOf(const TUnit& u) {
    return 90.0 - ArcCosSafe(u.z) / kDeg;
}

void cgmToGeo(const TMagMatrix& m, double colat, double magLon, double& lat, double& lon) {
    const TUnit v = unitAt(colat, magLon);
    const TUnit g = {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                     m[6] * v.x + m[7] * v.y + m[8] * v.z};
    lat = latitudeOf(g);
    lon = ArcTan2Swapped(g.x, g.y) / kDeg;
    if (lon >= 180.0)
        lon -= 360.0;
}

// The rotations are orthonormal, so their transpose turns back.
void geoToMag(const TMagMatrix& m, double colat, double lon, double& magLat, double& magLon) {
    const TUnit v = unitAt(colat, lon);
    const TUnit g = {m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
                     m[2] * v.x + m[5] * v.y + m[8] * v.z};
    magLat = latitudeOf(g);
    magLon = std::atan2(g.y, g.x) / kDeg;
}

} // namespace

bool SetMagneticPoles(int epochIndex, TMagPoles& poles) {
    if (epochIndex < 0 || epochIndex >= MagEpochCount)
        return false;
    poles = MagPoleTable[static_cast<std::size_t>(epochIndex)];
    return true;
}

TMagMatrix MagRotation(double thetaDeg, double lambdaDeg) {
    const double st = std::sin(thetaDeg * kDeg), ct = std::cos(thetaDeg * kDeg);
    const double sl = std::sin(lambdaDeg * kDeg), cl = std::cos(lambdaDeg * kDeg);
    return {cl * ct, -sl, cl * st, //
            sl * ct, cl,  sl * st, //
            -st,     0.0, ct};
}

TMagFrame ComputeMagMatrices(const TMagPoles& poles) {
    TMagFrame f;
    f.MagToGeoNorth = MagRotation(90.0 - poles.NorthLatitude, poles.NorthLongitude);
    f.MagToGeoSouth = MagRotation(90.0 + poles.SouthLatitude, poles.SouthLongitude);
    return f;
}

void CGMToGeoNorth(const TMagFrame& frame, double colat, double magLon, double& lat, double& lon) {
    cgmToGeo(frame.MagToGeoNorth, colat, magLon, lat, lon);
}

void CGMToGeoSouth(const TMagFrame& frame, double colat, double magLon, double& lat, double& lon) {
    cgmToGeo(frame.MagToGeoSouth, colat, magLon, lat, lon);
}

void GeoToMagNorth(const TMagFrame& frame, double lat, double lon, double& magLat, double& magLon) {
    geoToMag(frame.MagToGeoNorth, 90.0 - lat, lon, magLat, magLon);
}

void GeoToMagSouth(const TMagFrame& frame, double lat, double lon, double& magLat, double& magLon) {
    geoToMag(frame.MagToGeoSouth, lat + 90.0, lon, magLat, magLon);
}

} // namespace kvl
