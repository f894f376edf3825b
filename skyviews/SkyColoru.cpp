#include "skyviews/SkyColoru.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kvl {

// Preetham's turbidity formulas evaluated at T = 3.
const TPerezCoefficients LuminanceCoefficients{-0.9269, -0.6387, 5.257, -2.2153, 0.1693};
const TPerezCoefficients ChromaXCoefficients{-0.3171, -0.1987, 0.2113, -1.0912, 0.0353};
const TPerezCoefficients ChromaYCoefficients{-0.3109, -0.2758, 0.1865, -1.786, 0.0202};

void InitSkyCoefficients() {}

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The Sun is never taken lower than this: the sky of a deeper night would be
// black, and the model is not meant for it.
constexpr double kSunElevationFloor = -11;
// Angle factor of the zenith luminance at T = 3 (4/9 - T/120).
constexpr double kChiFactor = 4.0 / 9.0 - 3.0 / 120.0;

double ZenithLuminance(double thetaSun) {
    return 7.1649 * std::tan(kChiFactor * (kPi - 2 * thetaSun)) - 0.6465 + 2.4192;
}
// The same expression as for any Sun, so the Sun at the zenith gives exactly 1.
const double kZenithLuminanceAtSunZenith = ZenithLuminance(0);

// Zenith chromaticities at T = 3 (T² = 9), t the Sun's zenith angle in radians.
double ZenithX(double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 9 * (0.00166 * t3 - 0.00375 * t2 + 0.00209 * t) +
           3 * (-0.02903 * t3 + 0.06377 * t2 - 0.03202 * t + 0.00394) +
           (0.11693 * t3 - 0.21196 * t2 + 0.06052 * t + 0.25886);
}
double ZenithY(double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 9 * (0.00275 * t3 - 0.00610 * t2 + 0.00317 * t) +
           3 * (-0.04214 * t3 + 0.08970 * t2 - 0.04153 * t + 0.00516) +
           (0.15346 * t3 - 0.26756 * t2 + 0.06670 * t + 0.26688);
}

double SrgbTransfer(double c) {
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}
double Clip01(double c) {
    return c < 0 ? 0 : (c > 1 ? 1 : c);
}
unsigned ChannelByte(double c) {
    return unsigned(std::nearbyint(255 * c)); // c in [0, 1]; halves to even
}

// A model value divided by its value at the zenith; NaN when either failed.
double Relative(double value, double atZenith) {
    if (!std::isfinite(value) || !std::isfinite(atZenith) || atZenith == 0)
        return kNaN;
    return value / atZenith;
}
} // namespace

double SkyArcCos(double x) {
    if (!(x >= -1 && x <= 1))
        return kNaN;
    if (x == 0)
        return kPi / 2;
    if (x == 1)
        return 0;
    if (x == -1)
        return kPi;
    const double a = std::atan(std::sqrt(1 - x * x) / x);
    return x < 0 ? a + kPi : a;
}

double Perez(double theta, double gamma, const TPerezCoefficients& K) {
    const double cosGamma = std::cos(gamma);
    return (1 + K.A * std::exp(K.B / (std::cos(theta) + 0.01))) *
           (1 + K.C * std::exp(K.D * gamma) + K.E * cosGamma * cosGamma);
}

std::uint32_t xyYToColor(double Y, double x, double y) {
    const double X = (x / y) * Y;
    const double Z = ((1 - x - y) / y) * Y;
    double rgb[3] = {3.2406 * X - 1.5372 * Y - 0.4986 * Z, -0.9689 * X + 1.8758 * Y + 0.0415 * Z,
                     0.0557 * X - 0.2040 * Y + 1.0570 * Z};
    for (double& c : rgb) {
        // Checked before anything becomes an integer: a NaN has no byte.
        if (!std::isfinite(c))
            return 0;
        c = Clip01(SrgbTransfer(c));
    }
    // Red squared and green to the power 1.4 deepen the blue of the day sky
    // and the twilight; blue is left as the transfer gives it.
    const unsigned red = ChannelByte(rgb[0] * rgb[0]);
    const unsigned green = ChannelByte(std::pow(rgb[1], 1.4));
    const unsigned blue = ChannelByte(rgb[2]);
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

TSunSky PrepareSunSky(double sunElevation, double sunAzimuth) {
    if (sunElevation < kSunElevationFloor)
        sunElevation = kSunElevationFloor;
    TSunSky sun;
    sun.thetaSun = (90 - sunElevation) * kRad;
    sun.phiSun = (sunAzimuth - 180) * kRad;
    sun.sinThetaSun = std::sin(sun.thetaSun);
    sun.cosThetaSun = std::cos(sun.thetaSun);

    double Yrel = ZenithLuminance(sun.thetaSun) / kZenithLuminanceAtSunZenith;
    if (Yrel >= 1)
        Yrel = 1;
    else if (Yrel <= 0)
        Yrel = 0;
    sun.Yrel = Yrel;
    sun.xz = ZenithX(sun.thetaSun);
    sun.yz = ZenithY(sun.thetaSun);
    sun.zenithPerezY = Perez(0, sun.thetaSun, LuminanceCoefficients);
    sun.zenithPerezX = Perez(0, sun.thetaSun, ChromaXCoefficients);
    sun.zenithPerezYc = Perez(0, sun.thetaSun, ChromaYCoefficients);
    return sun;
}

std::uint32_t SkyColor(const TSunSky& sun, double viewElevation, double viewAzimuth) {
    const double theta = (90 - viewElevation) * kRad;
    const double phi = (viewAzimuth - 180) * kRad;

    double cosGamma = sun.sinThetaSun * std::sin(theta) * std::cos(std::fabs(phi - sun.phiSun)) +
                      sun.cosThetaSun * std::cos(theta);
    // Mathematically within [-1, 1]; rounding may push a view straight at the
    // Sun (or away from it) a few units past, which must not leave a hole in
    // the sky where it is brightest. NaN stays NaN.
    if (cosGamma > 1)
        cosGamma = 1;
    else if (cosGamma < -1)
        cosGamma = -1;
    const double gamma = SkyArcCos(cosGamma);

    const double Y =
        sun.Yrel * Relative(Perez(theta, gamma, LuminanceCoefficients), sun.zenithPerezY);
    const double x = sun.xz * Relative(Perez(theta, gamma, ChromaXCoefficients), sun.zenithPerezX);
    const double y = sun.yz * Relative(Perez(theta, gamma, ChromaYCoefficients), sun.zenithPerezYc);
    if (!std::isfinite(Y) || !std::isfinite(x) || !std::isfinite(y))
        return 0;
    return xyYToColor(Y, x, y);
}

std::uint32_t SkyColor(double sunElevation, double sunAzimuth, double viewElevation,
                       double viewAzimuth) {
    return SkyColor(PrepareSunSky(sunElevation, sunAzimuth), viewElevation, viewAzimuth);
}

namespace {
struct Band {
    int last; // the band holds the integers up to and including this one
    unsigned r, g, b;
};
// The first band spans 0..40, every other one 40 integers.
constexpr Band kBands[] = {
    {40, 105, 0, 255},  {80, 60, 0, 255},   {120, 0, 2, 255},   {160, 0, 70, 255},
    {200, 0, 123, 255}, {240, 0, 169, 255}, {280, 0, 214, 255}, {320, 0, 255, 253},
    {360, 0, 255, 145}, {400, 0, 255, 0},   {440, 54, 255, 0},  {480, 94, 255, 0},
    {520, 129, 255, 0}, {560, 163, 255, 0}, {600, 195, 255, 0}, {640, 225, 255, 0},
    {680, 255, 255, 0}, {720, 255, 223, 0}, {760, 255, 190, 0}, {800, 255, 155, 0},
    {840, 255, 119, 0}, {880, 255, 79, 0},  {920, 255, 32, 0},  {960, 255, 0, 0},
};

constexpr std::uint32_t argb(unsigned r, unsigned g, unsigned b) {
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}
} // namespace

std::uint32_t RainbowColor(double value) {
    if (value > 960)
        return argb(255, 0, 0);
    // Below the scale (or not a number) there is no band: opaque black.
    if (!(value >= -0.5))
        return argb(0, 0, 0);
    const double n = std::nearbyint(value); // halves to the even neighbour
    for (const Band& band : kBands)
        if (n <= band.last)
            return argb(band.r, band.g, band.b);
    return argb(255, 0, 0);
}

} // namespace kvl
