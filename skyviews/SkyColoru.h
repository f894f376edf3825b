#pragma once
// The clear-sky colour model and the rainbow scale of the rocket flights.
//
// The sky colour is the Perez luminance distribution with Preetham's daylight
// coefficients for a fixed turbidity of 3, turned into sRGB with two extra
// channel exponents that give the program its own, deeper blue. Nothing here
// keeps state: workers and the main thread call every routine at the same
// time without locks.

#include <cstdint>

namespace kvl {

// Coefficients of the Perez function, in the order the function uses them.
struct TPerezCoefficients {
    double A = 0, B = 0, C = 0, D = 0, E = 0;
};

// The sets of the luminance Y and of the chromaticities x and y at turbidity 3.
// They are constants, so a caller never sees them unfilled, whichever thread
// asks first.
extern const TPerezCoefficients LuminanceCoefficients;
extern const TPerezCoefficients ChromaXCoefficients;
extern const TPerezCoefficients ChromaYCoefficients;

// The form's creation calls this; the sets above are already in place before
// the first caller, so nothing is left for it to do.
void InitSkyCoefficients();

// The arccosine in radians, 0..pi, exact at -1, 0 and 1. Outside [-1, 1] (or
// for NaN) it gives NaN, which makes the sky colour that needed it fail.
double SkyArcCos(double x);

// Relative Perez value for a view at zenith angle theta and angle gamma from
// the Sun, both radians.
double Perez(double theta, double gamma, const TPerezCoefficients& K);

// Opaque ARGB colour of a CIE xyY value; 0 (transparent) when any step gives a
// value that is not finite.
std::uint32_t xyYToColor(double Y, double x, double y);

// ARGB colour of the cloudless sky in a view direction for a Sun position
// (degrees, azimuths from north through east; only their difference counts).
// Below -11 degrees the Sun counts as at -11: the night sky keeps that colour.
// 0 (transparent) when the arithmetic fails.
std::uint32_t SkyColor(double sunElevation, double sunAzimuth, double viewElevation,
                       double viewAzimuth);

// What the sky colour needs of the Sun alone, worked out once for the many
// directions of a picture under one Sun. Angles in radians.
struct TSunSky {
    double thetaSun = 0, phiSun = 0; // zenith angle; azimuth from south
    double sinThetaSun = 0, cosThetaSun = 0;
    double Yrel = 0, xz = 0, yz = 0; // zenith luminance (0..1) and chromaticities
    double zenithPerezY = 0, zenithPerezX = 0, zenithPerezYc = 0; // the model at the zenith
};
TSunSky PrepareSunSky(double sunElevation, double sunAzimuth);
// The same colour as SkyColor with that Sun's elevation and azimuth.
std::uint32_t SkyColor(const TSunSky& sun, double viewElevation, double viewAzimuth);

// ARGB colour of a value on the 0..1000 scale of 40-unit bands (rounded half
// to even first); above 960 always red, alpha always 255.
std::uint32_t RainbowColor(double value);

} // namespace kvl
