#include "spaceweather/PaxtonOverlay.h"

#include "astro/Planets.h"
#include "spaceweather/ZhangPaxton.h"

#include <cmath>

namespace kvl {

double OverlayKp(double kp) {
    if (!(kp > 0))
        return 0; // also NaN
    return kp < 9 ? kp : 9;
}

double PaxtonMLT(double magLon, double sunMagLon) {
    return Rev(magLon + 180 - sunMagLon, 360) / 15;
}

namespace {

using GeoToMag = void (*)(const TMagFrame&, double, double, double&, double&);

// One hemisphere: the pixel of latitude index j (0 at the pole) goes to row(j).
template <class RowOf>
void drawHemisphere(const TPaxtonInputs& in, const TMagFrame& frame, GeoToMag toMag, double kp,
                    double latOfJ0, double latStep, RowOf row, TPaxtonImage& image) {
    const double maxFlux = MaxEnergyFlux(kp);
    const double lowest = 65.7555 - 1.94619 * kp - 2;
    double sunMagLat = 0, sunMagLon = 0;
    toMag(frame, in.SunDec, in.SunRA - in.SiderealTime, sunMagLat, sunMagLon);
    for (int c = 0; c < PaxtonWidth; ++c) {
        const double lon = PaxtonColumnLongitude(c);
        for (int j = 0; j < 90; ++j) {
            double magLat = 0, magLon = 0;
            toMag(frame, latOfJ0 + latStep * j, lon, magLat, magLon);
            if (!(magLat > lowest && magLat < 85))
                continue;
            const double mlt = PaxtonMLT(magLon, sunMagLon);
            const double flux = ZPEnergyFlux(kp, float(magLat), float(mlt));
            const double a = std::nearbyint(flux / maxFlux * 255);
            const int alpha = a >= 255 ? 255 : a > 0 ? int(a) : 0;
            image.Pixels[std::size_t(row(j)) * PaxtonWidth + std::size_t(c)] =
                FluxColor(mlt, alpha);
        }
    }
}

} // namespace

TPaxtonImage MakePaxtonImage(const TPaxtonInputs& in) {
    const TMagFrame frame = ComputeMagMatrices(in.Poles);
    const double kp = OverlayKp(in.Kp);
    TPaxtonImage image;
    image.Pixels.assign(std::size_t(PaxtonWidth) * PaxtonHeight, 0);
    drawHemisphere(
        in, frame, GeoToMagNorth, kp, 90, -1, [](int j) { return j; }, image);
    drawHemisphere(
        in, frame, GeoToMagSouth, kp, -90, 1, [](int j) { return 179 - j; }, image);
    return image;
}

} // namespace kvl
