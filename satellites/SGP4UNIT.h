#pragma once
// The SGP4/SDP4 propagator: mean elements of a two-line element set to
// position and velocity in the true-equator, mean-equinox frame. Near-earth
// orbits (period under 225 minutes) use SGP4 with drag; longer ones SDP4 with
// the lunar-solar terms and the one-day and half-day resonances.
//
// Bad elements never stop anything: they show in ElSetRec::Error and as
// infinities or NaN in the result. Every call the program makes passes
// gravity model 2 (WGS-84); the other models exist to check against data made
// with them.

#include "satellites/SGP4EXT.h"

#include <cstdint>

namespace kvl {

// One satellite's element set and propagator state. A zero-initialised record
// is what sgp4init expects besides the identity group, which the TLE reader
// fills.
struct ElSetRec {
    // Identity and epoch; the propagation reads none of these.
    std::int32_t SatNum = 0;
    std::uint8_t EpochYr = 0;
    double a = 0, Altp = 0, Alta = 0; // Earth radii (heights above the surface)
    double EpochDays = 0, JDSatEpoch = 0;
    // Drag and rates; NDDot, NDot and RCSe are carried, never read.
    double NDDot = 0, NDot = 0, BStar = 0, RCSe = 0;
    // Mean elements at epoch (radians; No in radians per minute, un-Kozai'd by
    // sgp4init).
    double Inclo = 0, nodeo = 0, Ecco = 0, Argpo = 0, Mo = 0, No = 0;
    // Control.
    std::int32_t EpochTyNumRev = 0;
    char16_t Init = u'n';   // 'y' while sgp4init runs
    std::int32_t Isimp = 0; // 1: simplified drag (perigee below 220 km, or deep space)
    std::int32_t Error = 0; // code of the last call, see sgp4
    char16_t Method = u'n'; // 'n' near earth, 'd' deep space
    // Near-earth constants. T is the minutes since epoch of the last call;
    // deep-space calls recompute Aycof, Xlcof, CON41, X1mth2 and X7thm1 from the
    // perturbed inclination.
    double Aycof = 0, CON41 = 0, Cc1 = 0, Cc4 = 0, Cc5 = 0, D2 = 0, D3 = 0, D4 = 0, Delmo = 0,
           Eta = 0, ArgpDot = 0, Omgcof = 0, Sinmao = 0, T = 0, T2cof = 0, T3cof = 0, T4cof = 0,
           T5cof = 0, X1mth2 = 0, X7thm1 = 0, MDot = 0, nodeDot = 0, Xlcof = 0, Xmcof = 0,
           nodeCF = 0;
    // Resonance: IRez 0 none, 1 one-day, 2 half-day; its coefficients and the
    // deep-space secular rates.
    std::int32_t IRez = 0;
    double D2201 = 0, D2211 = 0, D3210 = 0, D3222 = 0, D4410 = 0, D4422 = 0, D5220 = 0, D5232 = 0,
           D5421 = 0, D5433 = 0, Dedt = 0, Del1 = 0, Del2 = 0, Del3 = 0, Didt = 0, Dmdt = 0,
           Dnodt = 0, Domdt = 0;
    // Lunar-solar periodics; GSTo is the Greenwich sidereal angle at epoch (rad).
    double E3 = 0, Ee2 = 0, Peo = 0, Pgho = 0, Pho = 0, Pinco = 0, Plo = 0, Se2 = 0, Se3 = 0,
           Sgh2 = 0, Sgh3 = 0, Sgh4 = 0, Sh2 = 0, Sh3 = 0, Si2 = 0, Si3 = 0, Sl2 = 0, Sl3 = 0,
           Sl4 = 0, GSTo = 0, Xfact = 0, Xgh2 = 0, Xgh3 = 0, Xgh4 = 0, Xh2 = 0, Xh3 = 0, Xi2 = 0,
           Xi3 = 0, Xl2 = 0, Xl3 = 0, Xl4 = 0, Xlamo = 0, Zmol = 0, Zmos = 0;
    // Resonance integrator: time (min) and state.
    double Atime = 0, Xli = 0, Xni = 0;

    // Member by member: the padding between the members holds no value, so
    // two equal records need not be equal byte for byte.
    bool operator==(const ElSetRec&) const = default;
};

// Gravity model numbers: 0 WGS-72 with the old xke, 1 WGS-72, 2 WGS-84.
// Another number leaves every output untouched.
void getgravconst(int whichconst, double& tumin, double& mu, double& radiusearthkm, double& xke,
                  double& j2, double& j3, double& j4, double& j3oj2);

// Greenwich mean sidereal time (IAU 1982) of a UT1 Julian date, radians in
// [0, 2π).
double gstime(double jdut1);

// What initl works out from the epoch elements for sgp4init.
struct InitlOut {
    double ainv = 0, ao = 0, con41 = 0, con42 = 0, cosio = 0, cosio2 = 0, eccsq = 0, omeosq = 0,
           posq = 0, rp = 0, rteosq = 0, sinio = 0, gsto = 0;
    char16_t method = u'n';
};
// Un-Kozais the mean motion no (rad/min, in place) and derives the epoch
// quantities; epoch in days since 1949 December 31 00:00 UT.
void initl(int whichconst, double ecco, double epoch, double inclo, double& no, InitlOut& out);

// Initialises rec from the epoch elements and propagates it once to t = 0.
// epoch: Julian date - 2433281.5; angles in radians; xno in radians per minute.
// Returns true when Error is 0 afterwards.
bool sgp4init(int whichconst, std::int32_t satn, double epoch, double xbstar, double xecco,
              double xargpo, double xinclo, double xmo, double xno, double xnodeo, ElSetRec& rec);

// Position (km) and velocity (km/s), each with its magnitude, tsince minutes
// after epoch (negative allowed). Error is cleared first, then codes are
// flagged as they arise and the computation goes on, so a later code of the
// same call replaces an earlier one:
//   1 mean eccentricity >= 1 or < -0.001, or semi-major axis < 0.95 Earth radii
//     (an eccentricity below 1e-6 is then taken as 1e-6)
//   2 mean motion <= 0        3 perturbed eccentricity outside [0, 1] (deep space)
//   4 semi-latus rectum < 0: r and v are left as they were
//   6 decayed: |r| below the Earth's radius (r and v are given)
// Code 5 (perigee inside the Earth at epoch) is set by sgp4init only and
// cleared by its own closing call. Returns true when Error is 0.
bool sgp4(int whichconst, ElSetRec& rec, double tsince, SgpVector& r, SgpVector& v);

// Kepler's equation as the propagator solves it, open for checking: Newton's
// method on E - axnl sin E + aynl cos E = u from E = u, each step cut to ±1 rad,
// at most 10 steps, ending after the first step below 1e-12. sinE and cosE
// belong to the iterate before the last step, which is what the short-period
// terms use.
struct KeplerSolution {
    double E = 0, sinE = 0, cosE = 0;
    int steps = 0;
};
KeplerSolution SolveKepler(double u, double axnl, double aynl);

} // namespace kvl
