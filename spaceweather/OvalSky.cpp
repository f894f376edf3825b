#include "spaceweather/OvalSky.h"

#include "astro/Kvelary3Du.h"
#include "kit/rtl/NumberFormat.h"
#include "skyviews/SkyProjection.h"

#include <cmath>
#include <numbers>

namespace kvl {

namespace {

constexpr double Deg = std::numbers::pi / 180;

struct Vec3 {
    double x, y, z;
};

// A point on the ellipsoid of equatorial radius `radius` (km, Earth-fixed).
Vec3 OnEllipsoid(double latitude, double longitude, double radius) {
    constexpr double f = Wgs84Flattening;
    const double sinLat = std::sin(latitude * Deg), cosLat = std::cos(latitude * Deg);
    const double g = 1 / std::sqrt(1 + f * (f - 2) * sinLat * sinLat);
    const double k = (1 - f) * (1 - f) * g;
    return {radius * g * cosLat * std::cos(longitude * Deg),
            radius * g * cosLat * std::sin(longitude * Deg), radius * k * sinLat};
}

// Indices into the 482 points of the three pieces, before each is closed.
constexpr int PoleStart = OvalSampleCount; // 241
constexpr int CuspEnd = 19;                // the sample 1.9 h from noon
constexpr int LastSample = OvalSampleCount - 1;

void Append(std::vector<QPointF>& to, const std::vector<QPointF>& p, int from, int until) {
    const int step = from <= until ? 1 : -1;
    for (int i = from;; i += step) {
        to.push_back(p[size_t(i)]);
        if (i == until)
            break;
    }
}

// The equatorward boundary from `a` to `b`, then the poleward one back from
// `b` to `a`, closed.
std::vector<QPointF> Piece(const std::vector<QPointF>& p, int a, int b) {
    std::vector<QPointF> piece;
    piece.reserve(size_t(2 * (b - a + 1) + 1));
    Append(piece, p, a, b);
    Append(piece, p, PoleStart + b, PoleStart + a);
    piece.push_back(piece.front());
    return piece;
}

} // namespace

TSkyDirection OvalPointDirection(double pointLatitude, double pointLongitude,
                                 double observerLatitude, double observerLongitude) {
    const Vec3 p = OnEllipsoid(pointLatitude, pointLongitude, AuroraEarthRadius);
    const Vec3 o = OnEllipsoid(observerLatitude, observerLongitude, ObserverEarthRadius);
    const Vec3 d{p.x - o.x, p.y - o.y, p.z - o.z};
    const double sinLat = std::sin(observerLatitude * Deg),
                 cosLat = std::cos(observerLatitude * Deg);
    const double sinLon = std::sin(observerLongitude * Deg),
                 cosLon = std::cos(observerLongitude * Deg);
    const double south = sinLat * cosLon * d.x + sinLat * sinLon * d.y - cosLat * d.z;
    const double east = -sinLon * d.x + cosLon * d.y;
    const double up = cosLat * cosLon * d.x + cosLat * sinLon * d.y + sinLat * d.z;
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    TSkyDirection dir;
    dir.elevation = ArcSinSafe(up / length) / Deg;
    // The two-argument form keeps due east and due west right when the point
    // lies exactly level with the observer's east-west line (south = 0).
    dir.azimuth = std::atan2(east, -south) / Deg;
    if (dir.azimuth < 0)
        dir.azimuth += 360;
    return dir;
}

const std::vector<TOvalPoint>& OvalOfHemisphere(double observerLatitude,
                                                const std::vector<TOvalPoint>& north,
                                                const std::vector<TOvalPoint>& south) {
    return observerLatitude > 0 ? north : south;
}

TOvalSkyPolygons OvalSkyPolygons(const std::vector<TOvalPoint>& oval, double observerLatitude,
                                 double observerLongitude, QPointF centre, double horizonRadius) {
    TOvalSkyPolygons out;
    if (oval.size() != size_t(OvalPointCount))
        return out;
    std::vector<QPointF> p;
    p.reserve(oval.size());
    for (const TOvalPoint& point : oval) {
        const TSkyDirection dir = OvalPointDirection(point.latitude, point.Longitude,
                                                     observerLatitude, observerLongitude);
        if (dir.elevation > 0)
            out.aboveHorizon = true;
        const QPointF at =
            SkyImagePosition(dir.azimuth, std::max(dir.elevation, 0.0), centre, horizonRadius);
        p.emplace_back(float(at.x()), float(at.y()));
    }
    if (!out.aboveHorizon)
        return out;
    out.band = Piece(p, CuspEnd, LastSample - CuspEnd);
    out.firstCusp = Piece(p, 0, CuspEnd);
    out.secondCusp = Piece(p, LastSample - CuspEnd, LastSample);
    return out;
}

double OvalCoverPercent(int ovalPixels) {
    return ovalPixels / (std::numbers::pi * OvalIconHorizonRadius * OvalIconHorizonRadius) * 100;
}

int OvalVisibilityPercent(double coverPercent, double sunElevation) {
    return sunElevation <= -6 ? int(RoundHalfEven(0.75 * coverPercent)) : 0;
}

double OverlayOpacityFromSun(double sunElevation) {
    if (sunElevation > 0)
        return 0.1;
    if (sunElevation < -6)
        return 0.4;
    return 0.1 - 0.05 * sunElevation;
}

} // namespace kvl
