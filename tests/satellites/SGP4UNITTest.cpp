// The propagator's interface, error codes and state handling on small
// element sets of its own. Agreement with published states is checked in
// SGP4VerificationTest.cpp (which includes every satellite's state at t = 0).

#include "satellites/SGP4UNIT.h"
#include "satellites/SGP4DeepSpace.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace kvl;

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double Deg = Pi / 180.0;
constexpr double WGS84RadiusKm = 6378.137;

// Mean elements in the units of a TLE (degrees, revolutions a day).
struct Elements {
    const char* name;
    double inclDeg, nodeDeg, ecc, argpDeg, meanAnomDeg, revPerDay, bstar;
};

constexpr Elements Iss{"ISS",    51.6416,  247.4627,    0.0006703,
                       130.5360, 325.0288, 15.72125391, -0.11606e-4};
constexpr Elements Geo{"geosynchronous", 0.0500, 80.0, 0.0002, 120.0, 200.0, 1.00270, 1e-4};
constexpr Elements Molniya{"Molniya", 63.40, 280.0, 0.70, 270.0, 20.0, 2.00600, 1e-4};

// 2008 day 264.51782528, as JD - 2433281.5.
const double Epoch = 2454728.01782528 - 2433281.5;

ElSetRec initialised(const Elements& e, int whichconst = 2) {
    ElSetRec rec;
    rec.JDSatEpoch = Epoch + 2433281.5;
    sgp4init(whichconst, 1, Epoch, e.bstar, e.ecc, e.argpDeg * Deg, e.inclDeg * Deg,
             e.meanAnomDeg * Deg, e.revPerDay * TwoPi / 1440.0, e.nodeDeg * Deg, rec);
    return rec;
}

bool finite(const SgpVector& x) {
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

// Sentinels show whether sgp4 wrote a vector.
constexpr SgpVector Untouched{-1.0, -2.0, -3.0, -4.0};
} // namespace

TEST(SGP4UNIT, GravityConstantsByModel) {
    struct Case {
        int model;
        double mu, radius, j2;
    } cases[] = {{0, 398600.79964, 6378.135, 0.001082616},
                 {1, 398600.8, 6378.135, 0.001082616},
                 {2, 398600.5, 6378.137, 0.00108262998905}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        double tumin = 0, mu = 0, re = 0, xke = 0, j2 = 0, j3 = 0, j4 = 0, j3oj2 = 0;
        getgravconst(c.model, tumin, mu, re, xke, j2, j3, j4, j3oj2);
        EXPECT_EQ(mu, c.mu);
        EXPECT_EQ(re, c.radius);
        EXPECT_EQ(j2, c.j2);
        const double expectedXke =
            c.model == 0 ? 0.0743669161 : 60.0 / std::sqrt(re * re * re / mu);
        EXPECT_DOUBLE_EQ(xke, expectedXke);
        EXPECT_DOUBLE_EQ(tumin, 1.0 / xke);
        EXPECT_DOUBLE_EQ(j3oj2, j3 / j2);
    }
    for (int unknown : {-1, 3, 7}) {
        SCOPED_TRACE(unknown);
        double v[8] = {11, 12, 13, 14, 15, 16, 17, 18};
        getgravconst(unknown, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(v[k], 11 + k);
    }
}

TEST(SGP4UNIT, GstimeIsTheIau1982SiderealTime) {
    // 18h 41m 50.54841s at J2000.0.
    EXPECT_NEAR(gstime(2451545.0), 67310.54841 / 240.0 * Deg, 1e-12);
    for (double jd : {2433281.5, 2460707.5, 2469807.5, 2415020.0}) {
        SCOPED_TRACE(jd);
        const double g = gstime(jd);
        EXPECT_GE(g, 0.0);
        EXPECT_LT(g, TwoPi);
    }
    // A sidereal day later the angle is back.
    EXPECT_NEAR(gstime(2460707.5 + 0.99726957), gstime(2460707.5), 2e-6);
}

TEST(SGP4UNIT, EpochSiderealAngleAgreesWithGstime) {
    // initl's own epoch formula and the IAU 1982 expression differ by far less
    // than a satellite's position would notice.
    for (double epoch : {Epoch, 7305.0, 20454.25, 27759.9}) {
        SCOPED_TRACE(epoch);
        double no = 15.5 * TwoPi / 1440.0;
        InitlOut o;
        initl(2, 0.001, epoch, 0.9, no, o);
        EXPECT_GE(o.gsto, 0.0);
        EXPECT_LT(o.gsto, TwoPi);
        EXPECT_NEAR(std::remainder(o.gsto - gstime(epoch + 2433281.5), TwoPi), 0.0, 1e-7);
    }
}

TEST(SGP4UNIT, KeplerStepIsCutToOneRadianAndTheLoopToTenSteps) {
    // With u = 0 and axnl = 0 the root of E + aynl cos E = 0 lies at 1 rad when
    // aynl = -1/cos 1; Newton's first step from 0 would be 1.85 rad. Cut to 1 it
    // lands on the root and the second step ends the loop (a cut to 0.95 takes
    // five steps).
    const KeplerSolution cut = SolveKepler(0.0, 0.0, -1.0 / std::cos(1.0));
    EXPECT_EQ(cut.steps, 2);
    EXPECT_NEAR(cut.E, 1.0, 1e-15);
    EXPECT_NEAR(cut.sinE, std::sin(1.0), 1e-15);

    // Past e = 1 Newton's method can circle without converging: it stops after
    // ten steps while its next step is still large.
    const KeplerSolution circling = SolveKepler(1.0, 2.0, 0.0);
    EXPECT_EQ(circling.steps, 10);
    const double next =
        (1.0 - circling.E + 2.0 * std::sin(circling.E)) / (1.0 - 2.0 * std::cos(circling.E));
    EXPECT_GT(std::fabs(next), 0.1);

    // An ordinary orbit converges in a few steps to the root.
    const KeplerSolution ok = SolveKepler(2.0, 0.1, 0.05);
    EXPECT_LT(ok.steps, 6);
    EXPECT_NEAR(ok.E - 0.1 * std::sin(ok.E) + 0.05 * std::cos(ok.E), 2.0, 1e-13);
}

TEST(SGP4UNIT, Sgp4initChoosesTheModelFromPeriodAndPerigee) {
    constexpr Elements LowPerigee{"perigee 190 km", 70.0, 10.0, 0.055, 90.0, 180.0, 15.2, 1e-4};
    struct Case {
        Elements e;
        char16_t method;
        int isimp, irez;
    } cases[] = {
        {Iss, u'n', 0, 0}, {LowPerigee, u'n', 1, 0}, {Geo, u'd', 1, 1}, {Molniya, u'd', 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e.name);
        const ElSetRec rec = initialised(c.e);
        EXPECT_EQ(rec.Method, c.method);
        EXPECT_EQ(rec.Isimp, c.isimp);
        EXPECT_EQ(rec.IRez, c.irez);
        EXPECT_EQ(rec.Init, u'n');
        EXPECT_EQ(rec.Error, 0);
        EXPECT_EQ(rec.T, 0.0);
        // The stored mean motion is the un-Kozai'd one, a little below the TLE's.
        const double kozai = c.e.revPerDay * TwoPi / 1440.0;
        EXPECT_LT(std::fabs(rec.No / kozai - 1.0), 2e-3);
        EXPECT_NE(rec.No, kozai);
    }
}

TEST(SGP4UNIT, Sgp4initKeepsTheCallersFieldsAndClearsTheRest) {
    ElSetRec rec;
    rec.SatNum = 25544;
    rec.EpochYr = 8;
    rec.EpochDays = 264.51782528;
    rec.JDSatEpoch = Epoch + 2433281.5;
    rec.a = 1.06;
    rec.NDot = 1e-9;
    rec.NDDot = 2e-12;
    rec.RCSe = 3.5;
    rec.EpochTyNumRev = 56353;
    // Left-overs of another satellite that must not survive.
    rec.Xni = 9.0;
    rec.D5433 = 9.0;
    rec.IRez = 2;
    rec.Zmos = 9.0;
    rec.Atime = 7200.0;
    sgp4init(2, 25544, Epoch, Iss.bstar, Iss.ecc, Iss.argpDeg * Deg, Iss.inclDeg * Deg,
             Iss.meanAnomDeg * Deg, Iss.revPerDay * TwoPi / 1440.0, Iss.nodeDeg * Deg, rec);
    EXPECT_EQ(rec.SatNum, 25544);
    EXPECT_EQ(rec.EpochYr, 8);
    EXPECT_EQ(rec.EpochDays, 264.51782528);
    EXPECT_EQ(rec.a, 1.06);
    EXPECT_EQ(rec.NDot, 1e-9);
    EXPECT_EQ(rec.NDDot, 2e-12);
    EXPECT_EQ(rec.RCSe, 3.5);
    EXPECT_EQ(rec.EpochTyNumRev, 56353);
    EXPECT_EQ(rec.BStar, Iss.bstar);
    EXPECT_EQ(rec.Ecco, Iss.ecc);
    EXPECT_EQ(rec.Xni, 0.0);
    EXPECT_EQ(rec.D5433, 0.0);
    EXPECT_EQ(rec.IRez, 0);
    EXPECT_EQ(rec.Zmos, 0.0);
    EXPECT_EQ(rec.Atime, 0.0);
}

TEST(SGP4UNIT, OrbitsReachingIntoTheEarth) {
    // Perigee radius 0.94 Earth radii: sgp4init flags 5, its own call at t = 0
    // clears it, and only a position inside the Earth flags decay (6), which
    // still gives r and v.
    constexpr Elements AtApogee{"at apogee", 60.0, 0.0, 0.12, 0.0, 180.0, 15.0, 0.0};
    constexpr Elements AtPerigee{"at perigee", 60.0, 0.0, 0.12, 0.0, 0.0, 15.0, 0.0};
    struct Case {
        Elements e;
        int error;
    } cases[] = {{AtApogee, 0}, {AtPerigee, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e.name);
        ElSetRec rec = initialised(c.e);
        EXPECT_EQ(rec.Error, c.error);
        SgpVector r = Untouched, v = Untouched;
        sgp4(2, rec, 0.0, r, v);
        EXPECT_EQ(rec.Error, c.error);
        ASSERT_TRUE(finite(r) && finite(v));
        EXPECT_EQ(r[3] < WGS84RadiusKm, c.error == 6);
        EXPECT_GT(v[3], 5.0);
    }
}

TEST(SGP4UNIT, DecayReplacesAnEarlierCodeOfTheSameCall) {
    // A semi-major axis of 0.94 Earth radii flags 1; the position under the
    // surface then flags 6, which stands, and r and v are given.
    constexpr Elements Inside{"a = 0.94", 30.0, 0.0, 0.001, 0.0, 0.0, 18.8, 0.0};
    ElSetRec rec = initialised(Inside);
    SgpVector r = Untouched, v = Untouched;
    EXPECT_FALSE(sgp4(2, rec, 1.0, r, v));
    EXPECT_EQ(rec.Error, 6);
    EXPECT_TRUE(finite(r) && finite(v));
    EXPECT_LT(r[3], 0.95 * WGS84RadiusKm);
}

TEST(SGP4UNIT, NegativeSemiLatusRectumLeavesTheVectorsAlone) {
    // e = 0.99999 near earth: the long-period term pushes the orbit past a
    // parabola, so no state can be given.
    constexpr Elements Parabolic{"e = 0.99999", 50.0, 0.0, 0.99999, 90.0, 0.0, 15.0, 0.0};
    ElSetRec rec = initialised(Parabolic);
    EXPECT_EQ(rec.Error, 4);
    SgpVector r = Untouched, v = Untouched;
    EXPECT_FALSE(sgp4(2, rec, 10.0, r, v));
    EXPECT_EQ(rec.Error, 4);
    EXPECT_EQ(rec.T, 10.0);
    EXPECT_EQ(r, Untouched);
    EXPECT_EQ(v, Untouched);
}

TEST(SGP4UNIT, EachCallStartsWithACleanErrorCode) {
    ElSetRec rec = initialised(Iss);
    rec.Error = 4;
    SgpVector r{}, v{};
    EXPECT_TRUE(sgp4(2, rec, 90.0, r, v));
    EXPECT_EQ(rec.Error, 0);
}

TEST(SGP4UNIT, InclinationOf180DegreesGivesAFiniteOrbit) {
    // 1 + cos i is exactly 0 there; the long-period coefficient must not be
    // divided by it.
    constexpr Elements Retro{"near earth", 180.0, 30.0, 0.001, 40.0, 50.0, 15.0, 1e-4};
    constexpr Elements RetroDeep{"deep space", 180.0, 30.0, 0.001, 40.0, 50.0, 1.0027, 1e-4};
    for (const Elements& e : {Retro, RetroDeep}) {
        SCOPED_TRACE(e.name);
        ElSetRec rec = initialised(e);
        EXPECT_TRUE(std::isfinite(rec.Xlcof));
        for (double t : {0.0, 100.0, 1440.0}) {
            SCOPED_TRACE(t);
            ElSetRec copy = rec;
            SgpVector r{}, v{};
            sgp4(2, copy, t, r, v);
            ASSERT_TRUE(finite(r) && finite(v));
            const double n = e.revPerDay * TwoPi / 86400.0; // rad/s
            const double a = std::cbrt(398600.5 / (n * n)); // km
            EXPECT_NEAR(r[3], a, 0.01 * a);
            EXPECT_EQ(copy.Error, 0);
        }
    }
}

TEST(SGP4UNIT, ResonantOrbitsDoNotDependOnEarlierCalls) {
    // The integrator carries on only from a step on the way from epoch, so
    // propagating the stored record in any order gives what a fresh copy gives.
    for (const Elements& e : {Geo, Molniya}) {
        SCOPED_TRACE(e.name);
        ElSetRec stored = initialised(e);
        ASSERT_NE(stored.IRez, 0);
        for (double t : {10000.0, 720.5, -3000.0, 5000.0, 0.0, 86400.0, -1.0}) {
            SCOPED_TRACE(t);
            ElSetRec fresh = initialised(e);
            SgpVector r1{}, v1{}, r2{}, v2{};
            sgp4(2, stored, t, r1, v1);
            sgp4(2, fresh, t, r2, v2);
            EXPECT_EQ(r1, r2);
            EXPECT_EQ(v1, v2);
            EXPECT_EQ(stored.T, t);
            EXPECT_EQ(stored.Atime, fresh.Atime);
        }
    }
}

TEST(SGP4UNIT, BadInputShowsAsNonFiniteNumbersAndNeverHangs) {
    // A mean motion of 0 (an empty TLE field).
    ElSetRec empty;
    sgp4init(2, 0, Epoch, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, empty);
    SgpVector r{}, v{};
    sgp4(2, empty, 60.0, r, v);
    EXPECT_FALSE(finite(r) && finite(v));

    // Times no resonance integration can reach (a hang here ends in the test
    // runner's time-out).
    const ElSetRec geo = initialised(Geo);
    for (double t : {std::numeric_limits<double>::infinity(), -1e300,
                     std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(t);
        ElSetRec copy = geo;
        SgpVector rr = Untouched, vv = Untouched;
        sgp4(2, copy, t, rr, vv);
        EXPECT_FALSE(finite(rr) && finite(vv));
    }
}
