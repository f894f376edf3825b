#include "satellites/SGP4DeepSpace.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kvl {

namespace {
constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double X2o3 = 2.0 / 3.0;

// Solar and lunar eccentricities and mean motions (rad/min).
constexpr double Zes = 0.01675;
constexpr double Zel = 0.05490;
constexpr double Zns = 1.19459e-5;
constexpr double Znl = 1.5835218e-4;
// Earth rotation rate, rad/min.
constexpr double Rptim = 4.37526908801129966e-3;
// 200 years: the satellite list places nothing farther from its epoch.
constexpr double MaxResonanceMinutes = 200 * 365.25 * 1440;
// The long-period coefficients of one body; ecc is that body's orbital
// eccentricity.
void periodicCoefficients(const DsBodyTerms& b, double emsq, double ecc, double& e2, double& e3,
                          double& i2, double& i3, double& l2, double& l3, double& l4, double& gh2,
                          double& gh3, double& gh4, double& h2, double& h3) {
    e2 = 2.0 * b.s1 * b.s6;
    e3 = 2.0 * b.s1 * b.s7;
    i2 = 2.0 * b.s2 * b.z12;
    i3 = 2.0 * b.s2 * (b.z13 - b.z11);
    l2 = -2.0 * b.s3 * b.z2;
    l3 = -2.0 * b.s3 * (b.z3 - b.z1);
    l4 = -2.0 * b.s3 * (-21.0 - 9.0 * emsq) * ecc;
    gh2 = 2.0 * b.s4 * b.z32;
    gh3 = 2.0 * b.s4 * (b.z33 - b.z31);
    gh4 = -18.0 * b.s4 * ecc;
    h2 = -2.0 * b.s2 * b.z22;
    h3 = -2.0 * b.s2 * (b.z23 - b.z21);
}
// The lunar-solar secular change of the elements over t minutes; returns the
// Greenwich sidereal angle at tc.
double secularChange(const ElSetRec& rec, double t, double tc, double& em, double& argpm,
                     double& inclm, double& mm, double& nodem) {
    em = em + rec.Dedt * t;
    inclm = inclm + rec.Didt * t;
    argpm = argpm + rec.Domdt * t;
    nodem = nodem + rec.Dnodt * t;
    mm = mm + rec.Dmdt * t;
    return FloatMod(rec.GSTo + tc * Rptim, TwoPi);
}
} // namespace

void dscom(double epoch, double ep, double argpp, double tc, double inclp, double nodep, double np,
           ElSetRec& rec, DsCom& c) {
    constexpr double c1ss = 2.9864797e-6;
    constexpr double c1l = 4.7968065e-7;
    constexpr double zsinis = 0.39785416;
    constexpr double zcosis = 0.91744867;
    constexpr double zcosgs = 0.1945905;
    constexpr double zsings = -0.98088458;

    c.nm = np;
    c.em = ep;
    c.snodm = std::sin(nodep);
    c.cnodm = std::cos(nodep);
    c.sinomm = std::sin(argpp);
    c.cosomm = std::cos(argpp);
    c.sinim = std::sin(inclp);
    c.cosim = std::cos(inclp);
    c.emsq = c.em * c.em;
    const double betasq = 1.0 - c.emsq;
    c.rtemsq = std::sqrt(betasq);

    rec.Peo = 0.0;
    rec.Pinco = 0.0;
    rec.Plo = 0.0;
    rec.Pgho = 0.0;
    rec.Pho = 0.0;
    c.day = epoch + 18261.5 + tc / 1440.0;
    // The Moon's orbit: node, inclination to the equator and perigee angle.
    const double xnodce = FloatMod(4.5236020 - 9.2422029e-4 * c.day, TwoPi);
    const double stem = std::sin(xnodce);
    const double ctem = std::cos(xnodce);
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1.0 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    const double zcoshl = std::sqrt(1.0 - zsinhl * zsinhl);
    c.gam = 5.8351514 + 0.0019443680 * c.day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    zx = ATan2Positive(zx, zy);
    zx = c.gam + zx - xnodce;
    const double zcosgl = std::cos(zx);
    const double zsingl = std::sin(zx);

    // First pass the Sun, second the Moon.
    double zcosg = zcosgs, zsing = zsings, zcosi = zcosis, zsini = zsinis;
    double zcosh = c.cnodm, zsinh = c.snodm;
    double cc = c1ss;
    const double xnoi = 1.0 / c.nm;
    const double emsq = c.emsq;
    for (int lsflg = 1; lsflg <= 2; ++lsflg) {
        DsBodyTerms& b = lsflg == 1 ? c.sun : c.moon;
        const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
        const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
        const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
        const double a8 = zsing * zsini;
        const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
        const double a10 = zcosg * zsini;
        const double a2 = c.cosim * a7 + c.sinim * a8;
        const double a4 = c.cosim * a9 + c.sinim * a10;
        const double a5 = -c.sinim * a7 + c.cosim * a8;
        const double a6 = -c.sinim * a9 + c.cosim * a10;

        const double x1 = a1 * c.cosomm + a2 * c.sinomm;
        const double x2 = a3 * c.cosomm + a4 * c.sinomm;
        const double x3 = -a1 * c.sinomm + a2 * c.cosomm;
        const double x4 = -a3 * c.sinomm + a4 * c.cosomm;
        const double x5 = a5 * c.sinomm;
        const double x6 = a6 * c.sinomm;
        const double x7 = a5 * c.cosomm;
        const double x8 = a6 * c.cosomm;

        b.z31 = 12.0 * x1 * x1 - 3.0 * x3 * x3;
        b.z32 = 24.0 * x1 * x2 - 6.0 * x3 * x4;
        b.z33 = 12.0 * x2 * x2 - 3.0 * x4 * x4;
        b.z1 = 3.0 * (a1 * a1 + a2 * a2) + b.z31 * emsq;
        b.z2 = 6.0 * (a1 * a3 + a2 * a4) + b.z32 * emsq;
        b.z3 = 3.0 * (a3 * a3 + a4 * a4) + b.z33 * emsq;
        b.z11 = -6.0 * a1 * a5 + emsq * (-24.0 * x1 * x7 - 6.0 * x3 * x5);
        b.z12 = -6.0 * (a1 * a6 + a3 * a5) +
                emsq * (-24.0 * (x2 * x7 + x1 * x8) - 6.0 * (x3 * x6 + x4 * x5));
        b.z13 = -6.0 * a3 * a6 + emsq * (-24.0 * x2 * x8 - 6.0 * x4 * x6);
        b.z21 = 6.0 * a2 * a5 + emsq * (24.0 * x1 * x5 - 6.0 * x3 * x7);
        b.z22 = 6.0 * (a4 * a5 + a2 * a6) +
                emsq * (24.0 * (x2 * x5 + x1 * x6) - 6.0 * (x4 * x7 + x3 * x8));
        b.z23 = 6.0 * a4 * a6 + emsq * (24.0 * x2 * x6 - 6.0 * x4 * x8);
        b.z1 = b.z1 + b.z1 + betasq * b.z31;
        b.z2 = b.z2 + b.z2 + betasq * b.z32;
        b.z3 = b.z3 + b.z3 + betasq * b.z33;
        b.s3 = cc * xnoi;
        b.s2 = -0.5 * b.s3 / c.rtemsq;
        b.s4 = b.s3 * c.rtemsq;
        b.s1 = -15.0 * c.em * b.s4;
        b.s5 = x1 * x3 + x2 * x4;
        b.s6 = x2 * x3 + x1 * x4;
        b.s7 = x2 * x4 - x1 * x3;

        if (lsflg == 1) {
            zcosg = zcosgl;
            zsing = zsingl;
            zcosi = zcosil;
            zsini = zsinil;
            zcosh = zcoshl * c.cnodm + zsinhl * c.snodm;
            zsinh = c.snodm * zcoshl - c.cnodm * zsinhl;
            cc = c1l;
        }
    }

    rec.Zmol = FloatMod(4.7199672 + 0.22997150 * c.day - c.gam, TwoPi);
    rec.Zmos = FloatMod(6.2565837 + 0.017201977 * c.day, TwoPi);

    periodicCoefficients(c.sun, emsq, Zes, rec.Se2, rec.Se3, rec.Si2, rec.Si3, rec.Sl2, rec.Sl3,
                         rec.Sl4, rec.Sgh2, rec.Sgh3, rec.Sgh4, rec.Sh2, rec.Sh3);
    periodicCoefficients(c.moon, emsq, Zel, rec.Ee2, rec.E3, rec.Xi2, rec.Xi3, rec.Xl2, rec.Xl3,
                         rec.Xl4, rec.Xgh2, rec.Xgh3, rec.Xgh4, rec.Xh2, rec.Xh3);
}

void dpper(const ElSetRec& rec, double t, char16_t init, double& ep, double& inclp, double& nodep,
           double& argpp, double& mp) {
    // At initialisation the Sun and Moon stand where they were at epoch.
    const bool atInit = init == u'y';

    double zm = atInit ? rec.Zmos : rec.Zmos + Zns * t;
    double zf = zm + 2.0 * Zes * std::sin(zm);
    double sinzf = std::sin(zf);
    double f2 = 0.5 * sinzf * sinzf - 0.25;
    double f3 = -0.5 * sinzf * std::cos(zf);
    const double ses = rec.Se2 * f2 + rec.Se3 * f3;
    const double sis = rec.Si2 * f2 + rec.Si3 * f3;
    const double sls = rec.Sl2 * f2 + rec.Sl3 * f3 + rec.Sl4 * sinzf;
    const double sghs = rec.Sgh2 * f2 + rec.Sgh3 * f3 + rec.Sgh4 * sinzf;
    const double shs = rec.Sh2 * f2 + rec.Sh3 * f3;

    zm = atInit ? rec.Zmol : rec.Zmol + Znl * t;
    zf = zm + 2.0 * Zel * std::sin(zm);
    sinzf = std::sin(zf);
    f2 = 0.5 * sinzf * sinzf - 0.25;
    f3 = -0.5 * sinzf * std::cos(zf);
    const double sel = rec.Ee2 * f2 + rec.E3 * f3;
    const double sil = rec.Xi2 * f2 + rec.Xi3 * f3;
    const double sll = rec.Xl2 * f2 + rec.Xl3 * f3 + rec.Xl4 * sinzf;
    const double sghl = rec.Xgh2 * f2 + rec.Xgh3 * f3 + rec.Xgh4 * sinzf;
    const double shll = rec.Xh2 * f2 + rec.Xh3 * f3;

    if (atInit)
        return;

    const double pe = ses + sel - rec.Peo;
    const double pinc = sis + sil - rec.Pinco;
    const double pl = sls + sll - rec.Plo;
    double pgh = sghs + sghl - rec.Pgho;
    double ph = shs + shll - rec.Pho;
    inclp = inclp + pinc;
    ep = ep + pe;
    const double sinip = std::sin(inclp);
    const double cosip = std::cos(inclp);

    if (inclp >= 0.2) {
        ph = ph / sinip;
        pgh = pgh - cosip * ph;
        argpp = argpp + pgh;
        nodep = nodep + ph;
        mp = mp + pl;
        return;
    }

    // Lyddane form: work on the node vector, since dividing by sin i blows up
    // near zero inclination.
    const double sinop = std::sin(nodep);
    const double cosop = std::cos(nodep);
    double alfdp = sinip * sinop;
    double betdp = sinip * cosop;
    const double dalf = ph * cosop + pinc * cosip * sinop;
    const double dbet = -ph * sinop + pinc * cosip * cosop;
    alfdp = alfdp + dalf;
    betdp = betdp + dbet;
    nodep = FloatMod(nodep, TwoPi);
    // The longitude sums below use the node itself, not its sine and cosine, so
    // its range matters.
    if (nodep < 0.0)
        nodep = nodep + TwoPi;
    double xls = mp + argpp + cosip * nodep;
    const double dls = pl + pgh - pinc * nodep * sinip;
    xls = xls + dls;
    const double xnoh = nodep;
    nodep = ATan2Positive(alfdp, betdp);
    if (std::fabs(xnoh - nodep) > Pi) {
        if (nodep < xnoh)
            nodep = nodep + TwoPi;
        else
            nodep = nodep - TwoPi;
    }
    mp = mp + pl;
    argpp = xls - mp - cosip * nodep;
}

void dsinit(int whichconst, const DsCom& c, double t, double tc, double xpidot, double eccsq,
            double& em, double& argpm, double& inclm, double& mm, double& nm, double& nodem,
            double& dndt, ElSetRec& rec) {
    constexpr double q22 = 1.7891679e-6;
    constexpr double q31 = 2.1460748e-6;
    constexpr double q33 = 2.2123015e-7;
    constexpr double root22 = 1.7891679e-6;
    constexpr double root44 = 7.3636953e-9;
    constexpr double root54 = 2.1765803e-9;
    constexpr double root32 = 3.7393792e-7;
    constexpr double root52 = 1.1428639e-7;

    double tumin = 0, mu = 0, radiusearthkm = 0, xke = 0, j2 = 0, j3 = 0, j4 = 0, j3oj2 = 0;
    getgravconst(whichconst, tumin, mu, radiusearthkm, xke, j2, j3, j4, j3oj2);

    const double cosim = c.cosim;
    const double sinim = c.sinim;
    double emsq = c.emsq;

    // Resonance class from the mean motion: about one revolution a day, or
    // about two with a high eccentricity.
    rec.IRez = 0;
    if (nm < 0.0052359877 && nm > 0.0034906585)
        rec.IRez = 1;
    if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5)
        rec.IRez = 2;

    // Nearly equatorial orbits have no defined node rate from the Sun and Moon.
    const bool equatorial = inclm < 5.2359877e-2 || inclm > Pi - 5.2359877e-2;

    const double ses = c.sun.s1 * Zns * c.sun.s5;
    const double sis = c.sun.s2 * Zns * (c.sun.z11 + c.sun.z13);
    const double sls = -Zns * c.sun.s3 * (c.sun.z1 + c.sun.z3 - 14.0 - 6.0 * emsq);
    const double sghs = c.sun.s4 * Zns * (c.sun.z31 + c.sun.z33 - 6.0);
    double shs = -Zns * c.sun.s2 * (c.sun.z21 + c.sun.z23);
    if (equatorial)
        shs = 0.0;
    if (sinim != 0.0)
        shs = shs / sinim;
    const double sgs = sghs - cosim * shs;

    rec.Dedt = ses + c.moon.s1 * Znl * c.moon.s5;
    rec.Didt = sis + c.moon.s2 * Znl * (c.moon.z11 + c.moon.z13);
    rec.Dmdt = sls - Znl * c.moon.s3 * (c.moon.z1 + c.moon.z3 - 14.0 - 6.0 * emsq);
    const double sghl = c.moon.s4 * Znl * (c.moon.z31 + c.moon.z33 - 6.0);
    double shll = -Znl * c.moon.s2 * (c.moon.z21 + c.moon.z23);
    if (equatorial)
        shll = 0.0;
    rec.Domdt = sgs + sghl;
    rec.Dnodt = shs;
    if (sinim != 0.0) {
        rec.Domdt = rec.Domdt - cosim / sinim * shll;
        rec.Dnodt = rec.Dnodt + shll / sinim;
    }

    dndt = 0.0;
    const double theta = secularChange(rec, t, tc, em, argpm, inclm, mm, nodem);

    if (rec.IRez == 0)
        return;

    const double aonv = power(nm / xke, X2o3);

    if (rec.IRez == 2) {
        // Half-day resonance: the eccentricity functions are fitted in the epoch
        // eccentricity.
        const double cosisq = cosim * cosim;
        const double emo = em;
        em = rec.Ecco;
        const double emsqo = emsq;
        emsq = eccsq;
        const double eoc = em * emsq;
        const double g201 = -0.306 - (em - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520, g521, g532, g533;
        if (em <= 0.65) {
            g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
            g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
            g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
            g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
            g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
            g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
        } else {
            g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
            g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
            if (em > 0.715)
                g520 = -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc;
            else
                g520 = 1464.74 - 4664.75 * em + 3763.64 * emsq;
        }
        if (em < 0.7) {
            g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
            g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
        } else {
            g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
            g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
        }

        const double sini2 = sinim * sinim;
        const double f220 = 0.75 * (1.0 + 2.0 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1.0 - 2.0 * cosim - 3.0 * cosisq);
        const double f322 = -1.875 * sinim * (1.0 + 2.0 * cosim - 3.0 * cosisq);
        const double f441 = 35.0 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 = 9.84375 * sinim *
                            (sini2 * (1.0 - 2.0 * cosim - 5.0 * cosisq) +
                             0.33333333 * (-2.0 + 4.0 * cosim + 6.0 * cosisq));
        const double f523 = sinim * (4.92187512 * sini2 * (-2.0 - 4.0 * cosim + 10.0 * cosisq) +
                                     6.56250012 * (1.0 + 2.0 * cosim - 3.0 * cosisq));
        const double f542 =
            29.53125 * sinim * (2.0 - 8.0 * cosim + cosisq * (-12.0 + 8.0 * cosim + 10.0 * cosisq));
        const double f543 =
            29.53125 * sinim * (-2.0 - 8.0 * cosim + cosisq * (12.0 + 8.0 * cosim - 10.0 * cosisq));
        const double xno2 = nm * nm;
        const double ainv2 = aonv * aonv;
        double temp1 = 3.0 * xno2 * ainv2;
        double temp = temp1 * root22;
        rec.D2201 = temp * f220 * g201;
        rec.D2211 = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        rec.D3210 = temp * f321 * g310;
        rec.D3222 = temp * f322 * g322;
        temp1 = temp1 * aonv;
        temp = 2.0 * temp1 * root44;
        rec.D4410 = temp * f441 * g410;
        rec.D4422 = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        rec.D5220 = temp * f522 * g520;
        rec.D5232 = temp * f523 * g532;
        temp = 2.0 * temp1 * root54;
        rec.D5421 = temp * f542 * g521;
        rec.D5433 = temp * f543 * g533;
        rec.Xlamo = FloatMod(rec.Mo + rec.nodeo + rec.nodeo - theta - theta, TwoPi);
        rec.Xfact = rec.MDot + rec.Dmdt + 2.0 * (rec.nodeDot + rec.Dnodt - Rptim) - rec.No;
        em = emo;
        emsq = emsqo;
    }

    if (rec.IRez == 1) {
        // One-day (synchronous) resonance.
        const double g200 = 1.0 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1.0 + 2.0 * emsq;
        const double g300 = 1.0 + emsq * (-6.0 + 6.60937 * emsq);
        const double f220 = 0.75 * (1.0 + cosim) * (1.0 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1.0 + 3.0 * cosim) - 0.75 * (1.0 + cosim);
        double f330 = 1.0 + cosim;
        f330 = 1.875 * f330 * f330 * f330;
        rec.Del1 = 3.0 * nm * nm * aonv * aonv;
        rec.Del2 = 2.0 * rec.Del1 * f220 * g200 * q22;
        rec.Del3 = 3.0 * rec.Del1 * f330 * g300 * q33 * aonv;
        rec.Del1 = rec.Del1 * f311 * g310 * q31 * aonv;
        rec.Xlamo = FloatMod(rec.Mo + rec.nodeo + rec.Argpo - theta, TwoPi);
        rec.Xfact = rec.MDot + xpidot - Rptim + rec.Dmdt + rec.Domdt + rec.Dnodt - rec.No;
    }

    rec.Xli = rec.Xlamo;
    rec.Xni = rec.No;
    rec.Atime = 0.0;
    nm = rec.No + dndt;
}

void dspace(ElSetRec& rec, double t, double tc, double& em, double& argpm, double& inclm,
            double& mm, double& nodem, double& dndt, double& nm) {
    constexpr double fasx2 = 0.13130908;
    constexpr double fasx4 = 2.8843198;
    constexpr double fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396;
    constexpr double g32 = 0.95240898;
    constexpr double g44 = 1.8014998;
    constexpr double g52 = 1.0508330;
    constexpr double g54 = 4.4108898;
    constexpr double stepp = 720.0;
    constexpr double stepn = -720.0;
    constexpr double step2 = 259200.0; // stepp² / 2

    dndt = 0.0;
    const double theta = secularChange(rec, t, tc, em, argpm, inclm, mm, nodem);

    if (rec.IRez == 0)
        return;

    // Two steps a day would never end for an infinite time and take seconds for
    // absurd ones; no element set is used centuries from its epoch.
    if (!(std::fabs(t) <= MaxResonanceMinutes)) {
        nm = std::numeric_limits<double>::quiet_NaN();
        mm = nm;
        dndt = nm;
        return;
    }

    // Euler-Maclaurin steps of 720 minutes from epoch, then Taylor terms for the
    // remainder. The state after k steps depends on k alone, so the last full
    // step of an earlier call is a point the walk from epoch would pass through
    // whenever it lies between the epoch and t: carrying on from there gives the
    // same numbers in far fewer steps. Anything else walks again from epoch.
    const bool onTheWay = rec.Atime > 0.0 ? t >= rec.Atime : rec.Atime < 0.0 && t <= rec.Atime;
    if (!onTheWay) {
        rec.Atime = 0.0;
        rec.Xni = rec.No;
        rec.Xli = rec.Xlamo;
    }
    const double delt = t > 0.0 ? stepp : stepn;

    double ft = 0.0;
    double xndt = 0.0, xldot = 0.0, xnddt = 0.0;
    for (;;) {
        const double xli = rec.Xli;
        if (rec.IRez != 2) {
            xndt = rec.Del1 * std::sin(xli - fasx2) + rec.Del2 * std::sin(2.0 * (xli - fasx4)) +
                   rec.Del3 * std::sin(3.0 * (xli - fasx6));
            xldot = rec.Xni + rec.Xfact;
            xnddt = rec.Del1 * std::cos(xli - fasx2) +
                    2.0 * rec.Del2 * std::cos(2.0 * (xli - fasx4)) +
                    3.0 * rec.Del3 * std::cos(3.0 * (xli - fasx6));
            xnddt = xnddt * xldot;
        } else {
            const double xomi = rec.Argpo + rec.ArgpDot * rec.Atime;
            const double x2omi = xomi + xomi;
            const double x2li = xli + xli;
            xndt =
                rec.D2201 * std::sin(x2omi + xli - g22) + rec.D2211 * std::sin(xli - g22) +
                rec.D3210 * std::sin(xomi + xli - g32) + rec.D3222 * std::sin(-xomi + xli - g32) +
                rec.D4410 * std::sin(x2omi + x2li - g44) + rec.D4422 * std::sin(x2li - g44) +
                rec.D5220 * std::sin(xomi + xli - g52) + rec.D5232 * std::sin(-xomi + xli - g52) +
                rec.D5421 * std::sin(xomi + x2li - g54) + rec.D5433 * std::sin(-xomi + x2li - g54);
            xldot = rec.Xni + rec.Xfact;
            xnddt =
                rec.D2201 * std::cos(x2omi + xli - g22) + rec.D2211 * std::cos(xli - g22) +
                rec.D3210 * std::cos(xomi + xli - g32) + rec.D3222 * std::cos(-xomi + xli - g32) +
                rec.D5220 * std::cos(xomi + xli - g52) + rec.D5232 * std::cos(-xomi + xli - g52) +
                2.0 * (rec.D4410 * std::cos(x2omi + x2li - g44) + rec.D4422 * std::cos(x2li - g44) +
                       rec.D5421 * std::cos(xomi + x2li - g54) +
                       rec.D5433 * std::cos(-xomi + x2li - g54));
            xnddt = xnddt * xldot;
        }

        if (std::fabs(t - rec.Atime) < stepp) {
            ft = t - rec.Atime;
            break;
        }
        rec.Xli = rec.Xli + xldot * delt + xndt * step2;
        rec.Xni = rec.Xni + xndt * delt + xnddt * step2;
        rec.Atime = rec.Atime + delt;
    }

    nm = rec.Xni + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = rec.Xli + xldot * ft + xndt * ft * ft * 0.5;
    if (rec.IRez != 1)
        mm = xl - 2.0 * nodem + 2.0 * theta;
    else
        mm = xl - nodem - argpm + theta;
    dndt = nm - rec.No;
    nm = rec.No + dndt;
}

} // namespace kvl
