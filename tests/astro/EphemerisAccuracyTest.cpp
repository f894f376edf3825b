// How far the mean-element method strays from a full ephemeris: apparent
// geocentric places of date from python3-ephem (tools/ephem_fixture.py) at ten
// moments from 1950 to 2090. The bounds are the method's known accuracy with
// some room, not tuned to the figures: they catch a wrong term or sign, which
// moves a body by degrees.

#include "astro/Planets.h"
#include "tests/support/TestEnv.h"

#include <cmath>
#include <numbers>

using namespace kvl;

namespace {

struct Place {
    TDateTime t;
    int body;
    double ra, dec, distance, phase;
};

QList<Place> ReadFixture() {
    QList<Place> out;
    for (const QStringList& v : test::RepoCsvRows("tests/astro/data/ephem_places.csv", 11))
        out.push_back({EncodeDateTime(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt(),
                                      v[4].toInt(), v[5].toInt()),
                       v[6].toInt(), v[7].toDouble(), v[8].toDouble(), v[9].toDouble(),
                       v[10].toDouble()});
    return out;
}

// Great-circle separation in arcminutes.
double Separation(double ra1, double dec1, double ra2, double dec2) {
    constexpr double r = std::numbers::pi / 180;
    const double c = std::sin(dec1 * r) * std::sin(dec2 * r) +
                     std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((ra1 - ra2) * r);
    return std::acos(std::clamp(c, -1.0, 1.0)) / r * 60;
}

} // namespace

TEST(EphemerisAccuracy, AgainstAFullEphemeris) {
    const QList<Place> places = ReadFixture();
    ASSERT_EQ(places.size(), 100) << "tests/astro/data/ephem_places.csv";
    // Arcminutes per body: Sun, Moon, Mercury .. Neptune, Pluto.
    const double bound[BodyCount] = {1.5, 5, 3, 3, 3, 3, 3, 3, 3, 5};
    double worst[BodyCount] = {};
    double worstDistance[BodyCount] = {};
    double worstPhase = 0;
    for (const Place& p : places) {
        TBodies b;
        double eps;
        ComputePlanets(b, eps, p.t);
        const TOrbital_Elements& x = b[p.body];
        const double sep = Separation(x.RA, x.DEC, p.ra, p.dec);
        worst[p.body] = std::max(worst[p.body], sep);
        if (p.body != 0)
            worstDistance[p.body] =
                std::max(worstDistance[p.body], std::fabs(x.DISTANCE / p.distance - 1));
        if (p.body == 1)
            worstPhase = std::max(worstPhase, std::fabs(x.Phase - p.phase));
        EXPECT_LT(sep, bound[p.body])
            << x.Name.toStdString() << " at " << DateToStr(p.t).toStdString();
    }
    // The Sun's DISTANCE is its semi-major axis by design; the others' distances
    // within a few per cent (Pluto's series is the loosest).
    for (int k = 1; k < BodyCount; ++k)
        EXPECT_LT(worstDistance[k], k == 9 ? 0.05 : 0.02) << k;
    EXPECT_LT(worstPhase, 2.0);
    for (int k = 0; k < BodyCount; ++k)
        RecordProperty(QStringLiteral("worst_arcmin_%1").arg(k).toStdString(),
                       QString::number(worst[k], 'f', 2).toStdString());
    std::printf("largest separation (arcmin):");
    for (int k = 0; k < BodyCount; ++k)
        std::printf(" %d:%.2f", k, worst[k]);
    std::printf("\nlargest distance ratio error:");
    for (int k = 1; k < BodyCount; ++k)
        std::printf(" %d:%.4f", k, worstDistance[k]);
    std::printf("\nlargest Moon phase difference (percent): %.3f\n", worstPhase);
}
