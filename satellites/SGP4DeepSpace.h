#pragma once
// The deep-space part of the propagator (periods of 225 minutes and more): the
// lunar-solar coefficients, their periodic effect on the elements, and the
// one-day and half-day geopotential resonances.

#include "satellites/SGP4UNIT.h"

namespace kvl {

// The terms of one perturbing body (Sun or Moon) that dscom works out for
// the epoch orbit.
struct DsBodyTerms {
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    double z1 = 0, z2 = 0, z3 = 0, z11 = 0, z12 = 0, z13 = 0, z21 = 0, z22 = 0, z23 = 0, z31 = 0,
           z32 = 0, z33 = 0;
};

// What dsinit needs of dscom besides the coefficients stored in the record.
struct DsCom {
    double snodm = 0, cnodm = 0, sinim = 0, cosim = 0, sinomm = 0, cosomm = 0;
    double day = 0, em = 0, emsq = 0, gam = 0, rtemsq = 0, nm = 0;
    DsBodyTerms sun, moon;
};

// Lunar-solar coefficients for the elements ep, argpp, inclp, nodep and mean
// motion np at tc minutes after epoch (days since 1949 December 31). Stores
// the periodic coefficients (E3 ... Xl4, Zmol, Zmos, and zero Peo ... Plo) in
// rec and the rest in c.
void dscom(double epoch, double ep, double argpp, double tc, double inclp, double nodep, double np,
           ElSetRec& rec, DsCom& c);

// Adds the lunar-solar periodics at t minutes to the elements. With init 'y'
// the Sun and Moon are taken at epoch and nothing is applied. Below 0.2 rad of
// perturbed inclination the node and perigee are changed in the Lyddane form,
// which stays regular at zero inclination.
void dpper(const ElSetRec& rec, double t, char16_t init, double& ep, double& inclp, double& nodep,
           double& argpp, double& mp);

// Deep-space secular rates and, for a resonant orbit, the resonance
// coefficients and the integrator's start, all into rec. The elements em ...
// nodem get the secular change over t; dndt receives the mean-motion rate.
void dsinit(int whichconst, const DsCom& c, double t, double tc, double xpidot, double eccsq,
            double& em, double& argpm, double& inclm, double& mm, double& nm, double& nodem,
            double& dndt, ElSetRec& rec);

// Secular lunar-solar change and the resonance integration from epoch to t
// (minutes; tc is the same time, as the published routines keep both). The
// integrator carries on from the record's last full step when that lies
// between the epoch and t, and starts again from epoch otherwise (a jump back,
// across the epoch, or a fresh record); either way the result is the one a
// walk from epoch gives, bit for bit.
void dspace(ElSetRec& rec, double t, double tc, double& em, double& argpm, double& inclm,
            double& mm, double& nodem, double& dndt, double& nm);

} // namespace kvl
