// The oval in the local sky: the direction of a boundary point against an
// independent computation, the hemisphere rule, the three pieces and the
// horizon rule, the cover, visibility and overlay-opacity rules, and a real
// night at three sites with the program's own oval model.

#include "spaceweather/OvalSky.h"

#include "astro/JulianDate.h"
#include "astro/Planets.h"
#include "kit/rtl/DateTimeSerial.h"
#include "skyviews/SkyProjection.h"
#include "spaceweather/MagneticFrame.h"
#include "spaceweather/OvalSkyPictures.h"
#include "tests/spaceweather/SyntheticOval.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kvl;
using kvl::test::SyntheticOval;
using kvl::test::TromsoLatitude;
using kvl::test::TromsoLongitude;

namespace {

double AngleApart(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

} // namespace

// The fixture is written by tools/oval_sky_directions.py in the textbook
// east-north-up way; the cases cover the four quarters of the sky, points
// across the pole and the antimeridian, both hemispheres and the equator.
TEST(OvalSkyDirection, MatchesIndependentGeodesy) {
    const auto rows = kvl::test::RepoCsvRows("tests/spaceweather/data/oval_sky_directions.csv", 7);
    ASSERT_EQ(rows.size(), 13); // the header and twelve cases
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        SCOPED_TRACE(r[6].toStdString());
        const TSkyDirection d =
            OvalPointDirection(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
        EXPECT_NEAR(d.elevation, r[5].toDouble(), 1e-7);
        // Straight overhead the azimuth means nothing.
        if (r[5].toDouble() < 89.99) {
            EXPECT_LT(AngleApart(d.azimuth, r[4].toDouble()), 1e-7);
        }
        EXPECT_GE(d.azimuth, 0);
        EXPECT_LT(d.azimuth, 360);
    }
}

TEST(OvalSkyDirection, HemisphereOfTheObserverWithTheEquatorSouth) {
    const std::vector<TOvalPoint> north(1), south(2);
    const struct {
        double latitude;
        const std::vector<TOvalPoint>* expected;
    } cases[] = {{69.65, &north}, {1e-9, &north}, {0.0, &south}, {-0.0, &south}, {-45, &south}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitude);
        EXPECT_EQ(&OvalOfHemisphere(c.latitude, north, south), c.expected);
    }
}

// Sample 0 (noon) due north of Tromsø: the pieces start where the picture's
// projection puts each boundary point, and neighbouring pieces share edges.
TEST(OvalSkyPolygons, PiecesRunAlongBothBoundariesAndShareTheirEdges) {
    const auto oval = SyntheticOval(67, 72, 0, TromsoLongitude);
    const QPointF centre(SkyImageCentre, SkyImageCentre);
    const TOvalSkyPolygons s =
        OvalSkyPolygons(oval, TromsoLatitude, TromsoLongitude, centre, SkyHorizonRadius);
    ASSERT_TRUE(s.aboveHorizon);
    ASSERT_EQ(s.band.size(), 407u);
    ASSERT_EQ(s.firstCusp.size(), 41u);
    ASSERT_EQ(s.secondCusp.size(), 41u);
    auto at = [&](int i) {
        const TSkyDirection d = OvalPointDirection(
            oval[size_t(i)].latitude, oval[size_t(i)].Longitude, TromsoLatitude, TromsoLongitude);
        const QPointF p =
            SkyImagePosition(d.azimuth, std::max(d.elevation, 0.0), centre, SkyHorizonRadius);
        return QPointF(float(p.x()), float(p.y()));
    };
    const struct {
        const std::vector<QPointF>& piece;
        size_t index;
        int point;
    } cases[] = {
        {s.band, 0, 19},         {s.band, 202, 221},      {s.band, 203, 462},
        {s.band, 405, 260},      {s.band, 406, 19},       {s.firstCusp, 0, 0},
        {s.firstCusp, 19, 19},   {s.firstCusp, 20, 260},  {s.firstCusp, 39, 241},
        {s.firstCusp, 40, 0},    {s.secondCusp, 0, 221},  {s.secondCusp, 19, 240},
        {s.secondCusp, 20, 481}, {s.secondCusp, 39, 462}, {s.secondCusp, 40, 221},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "piece point " << c.index << " = oval point " << c.point);
        EXPECT_EQ(c.piece[c.index], at(c.point));
    }
}

TEST(OvalSkyPolygons, HorizonRule) {
    const QPointF centre(125, 125);
    // Far to the north of the equator: every point is under the horizon.
    const auto far = SyntheticOval(67, 72, 0, 0);
    const TOvalSkyPolygons under = OvalSkyPolygons(far, 0, 0, centre, 62.5);
    EXPECT_FALSE(under.aboveHorizon);
    EXPECT_TRUE(under.empty());

    // Over Tromsø with noon on its meridian the night side lies beyond the
    // pole, under the horizon: drawn, but laid on the rim.
    const auto near = SyntheticOval(67, 72, 0, TromsoLongitude);
    const TOvalSkyPolygons over =
        OvalSkyPolygons(near, TromsoLatitude, TromsoLongitude, centre, 62.5);
    ASSERT_TRUE(over.aboveHorizon);
    const QPointF midnight = over.band[120 - 19];
    EXPECT_NEAR(std::hypot(midnight.x() - 125, midnight.y() - 125), 62.5, 1e-4);
    for (const QPointF& p : over.band)
        EXPECT_LE(std::hypot(p.x() - 125, p.y() - 125), 62.5 + 1e-4);
}

TEST(OvalSkyPolygons, NothingWithoutTheFullPointArray) {
    for (size_t n : {size_t(0), size_t(481), size_t(483)}) {
        SCOPED_TRACE(n);
        std::vector<TOvalPoint> oval = SyntheticOval(67, 72, 0, TromsoLongitude);
        oval.resize(n, oval.empty() ? TOvalPoint{70, 19} : oval.back());
        EXPECT_TRUE(
            OvalSkyPolygons(oval, TromsoLatitude, TromsoLongitude, {125, 125}, 62.5).empty());
    }
}

TEST(OvalSkyFigures, CoverVisibilityAndOverlayOpacity) {
    EXPECT_DOUBLE_EQ(OvalCoverPercent(0), 0);
    EXPECT_NEAR(OvalCoverPercent(int(std::round(std::numbers::pi * 62.5 * 62.5))), 100, 0.01);

    const struct {
        double cover, sun;
        int visibility;
    } seen[] = {
        {80, -6, 60}, {80, -5.9, 0}, {80, 10, 0}, {80, -30, 60},
        {50, -6, 38}, {70, -6, 52}, // three quarters ending in a half: to the even neighbour
        {0, -6, 0},
    };
    for (const auto& c : seen) {
        SCOPED_TRACE(testing::Message() << c.cover << "% with the Sun at " << c.sun);
        EXPECT_EQ(OvalVisibilityPercent(c.cover, c.sun), c.visibility);
    }

    const struct {
        double sun, opacity;
    } faint[] = {{-90, 0.4}, {-6.01, 0.4}, {-6, 0.4}, {-3, 0.25}, {0, 0.1}, {0.01, 0.1}, {45, 0.1}};
    for (const auto& c : faint) {
        SCOPED_TRACE(c.sun);
        EXPECT_NEAR(OverlayOpacityFromSun(c.sun), c.opacity, 1e-12);
    }
}

// 15 January 2025, 22 UT, the program's Starkov oval for the epoch-2025 poles:
// the oval stands over Tromsø, north of Berlin's horizon at a quiet Kp, and
// far under the horizon of a site on the equator.
TEST(OvalSkyNight, TromsoUnderTheOvalBerlinAndTheEquatorNot) {
    ASSERT_TRUE(kvl::test::haveGui());
    const TDateTime ut = EncodeDateTime(2025, 1, 15, 22, 0, 0);
    TBodies bodies;
    double obliquity = 0;
    ComputePlanets(bodies, obliquity, ut);
    const TMagPoles poles = MagPoleTable[0];
    const TMagFrame frame = ComputeMagMatrices(poles);

    const struct {
        const char* site;
        double latitude, longitude, kp;
        bool above;
    } cases[] = {
        {"Tromsø", TromsoLatitude, TromsoLongitude, 5, true},
        {"Berlin", 52.52, 13.40, 3, false},
        {"equator", 0, 18.96, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        TOvalState state;
        state.StarkovTable = InitStarkovCoefficients();
        TOvalInputs in;
        in.Kp = c.kp;
        in.SunRA = bodies[SunIndex].RA;
        in.SiderealTime = GreenwichSiderealTime(JulianDate(ut)) * 180 / std::numbers::pi;
        MakeStarkovOvals(poles, frame, in, state);
        const auto& oval = OvalOfHemisphere(c.latitude, state.OvalPointsN, state.OvalPointsS);

        EXPECT_EQ(OvalSkyPolygons(oval, c.latitude, c.longitude, {125, 125}, 62.5).aboveHorizon,
                  c.above);
        OvalIconInput icon;
        icon.oval = &oval;
        icon.observerLatitude = c.latitude;
        icon.observerLongitude = c.longitude;
        icon.sunElevation = -40; // the Sun well down, out of the picture
        icon.zenithSkyColor = 0xFF000010;
        const double cover =
            OvalCoverPercent(CountOvalPixels(DrawOvalIcon(icon), OvalBandGreen, OvalCuspRed));
        if (c.above) {
            EXPECT_GT(cover, 50);
        } else {
            EXPECT_EQ(cover, 0);
        }
    }
}
