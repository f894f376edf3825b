#pragma once
// The Zhang & Paxton (2008) auroral energy-flux model: for six Kp bins, four
// parameters of a flux profile in magnetic colatitude, each a sixth-order
// Fourier series in magnetic local time, fitted to far-ultraviolet images. A
// Kp between two bins is interpolated in hemispheric power.

#include "kit/2D/AlphaColor.h"

namespace kvl {

inline constexpr int ZPBinCount = 6;
inline constexpr int ZPHarmonics = 6;
// Rows of a bin's table: the constant, cos 1..6, then sin 1..6.
inline constexpr int ZPTermCount = 1 + 2 * ZPHarmonics;

// One bin's coefficients as published: a row per term, the columns A, theta0,
// sigma1, sigma2.
using TZPBinTable = double[ZPTermCount][4];
extern const TZPBinTable ZPCoefficients[ZPBinCount];

// The Kp each bin was fitted at.
inline constexpr double ZPBinKp[ZPBinCount] = {0.75, 2.25, 3.75, 5.25, 7, 9};

// The flux profile of one bin at one MLT: amplitude, the colatitude (degrees)
// it is centred on, and the widths (degrees) of its poleward and equatorward
// flanks.
struct TZPParameters {
    double A = 0;
    double Theta0 = 0;
    double Sigma1 = 0;
    double Sigma2 = 0;
};

// The parameters of `bin` (0..5) at magnetic local time `mlt` hours.
TZPParameters ZPParameters(int bin, double mlt);

// The flux that maps to full opacity at this Kp.
double MaxEnergyFlux(double kp);

// The two bins a Kp is interpolated between, and the Kp they stand for.
struct TZPBinPair {
    int Lower = 0; // the upper bin is Lower + 1
    double KpLow = 0;
    double KpHigh = 0;
};
TZPBinPair ZPBinsOf(double kp);

// The two interpolation weights of ZPBinsOf(kp), lower bin first.
struct TZPWeights {
    double Lower = 0;
    double Upper = 0;
};
TZPWeights ZPWeights(double kp);

// Energy flux at magnetic latitude `magLat` (degrees, either sign) and MLT
// `mlt` (hours); never negative.
double ZPEnergyFlux(double kp, float magLat, float mlt);

// The overlay colour of a pixel at MLT `mlt` with opacity `alpha` (0..255):
// green at magnetic midnight shading to olive at noon.
kit::AlphaColor FluxColor(double mlt, int alpha);

} // namespace kvl
