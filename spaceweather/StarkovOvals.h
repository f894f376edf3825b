#pragma once
// The Starkov (1994) auroral oval: poleward and equatorward boundaries in CGM
// colatitude as a three-harmonic series in magnetic local time, each term a
// cubic in log10 |AL|, with AL estimated from Kp.

#include "spaceweather/OvalSamples.h"

#include <array>

namespace kvl {

// The seven terms of one boundary, in the model's order.
enum StarkovTerm { A0, A1, Alpha1, A2, Alpha2, A3, Alpha3, StarkovTermCount };

// Coefficients b0..b3 of each term's cubic, poleward boundary first.
struct TStarkovTable {
    std::array<std::array<double, 4>, StarkovTermCount> Poleward{};
    std::array<std::array<double, 4>, StarkovTermCount> Equatorward{};

    bool operator==(const TStarkovTable&) const = default;
};

// The terms at one Kp: A in degrees of colatitude, alpha in hours.
struct TStarkovTerms {
    std::array<double, StarkovTermCount> Poleward{};
    std::array<double, StarkovTermCount> Equatorward{};

    bool operator==(const TStarkovTerms&) const = default;
};

// The published coefficients.
TStarkovTable InitStarkovCoefficients();

// AL (nT) estimated from Kp; positive over 0..9, 18 at Kp 0.
double KpToAL(double kp);

TStarkovTerms StarkovCoefficients(const TStarkovTable& table, double kp);

// Colatitude (degrees) of a boundary with the given terms at t hours from
// magnetic midnight.
double StarkovColatitude(const std::array<double, StarkovTermCount>& terms, double t);

// Fills both boundaries at every MLT sample for the given Kp; returns the terms used.
TStarkovTerms StarkovBoundaries(const TStarkovTable& table, double kp, TOvalSamples& poleward,
                                TOvalSamples& equatorward);

} // namespace kvl
