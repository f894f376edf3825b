// Where the bodies stand around the globe and how large they are drawn, the
// turn of the sky spheres, and the clicked body's info line.

#include "globe/SolarSystem.h"
#include "globe/FrameDrawing.h"
#include "globe/GlobeMath.h"
#include "globe/StarPicking.h"
#include "kit/scene/Mat4.h"
#include "kit/scene/MeshData.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

namespace {

constexpr double kEarthScale = 7;
constexpr double k = kEarthScale / 12742.0; // scene units per km

// The bodies of a real moment, so diameters and names are the catalogue's.
TBodies BodiesAt(TDateTime t) {
    TBodies b;
    double obliquity = 0;
    ComputePlanets(b, obliquity, t);
    return b;
}

// Angle in degrees between two directions.
double Separation(const kit::Vec3& a, const kit::Vec3& b) {
    return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0, 1.0)) * 180.0 / M_PI;
}

} // namespace

TEST(SolarSystem, DistancesAndSizesOfTheTable) {
    TBodies b = BodiesAt(EncodeDateTime(2026, 3, 20, 12, 0, 0));
    b[4].DISTANCE = 0.5; // Mars at opposition-like distance
    b[5].DISTANCE = 4.2;
    const SolarSystemPlaces p = PlaceSolarSystem(b, b[0].RA, b[0].DEC, 100, 0, kEarthScale);

    // A thousandth of the true distance: the Sun about 82 units, Mars at 0.5 AU about 41.
    EXPECT_NEAR(p.bodies[SunIndex].distance, 82.19, 0.01);
    EXPECT_NEAR(p.bodies[4].distance, 41.09, 0.01);
    EXPECT_NEAR(p.bodies[MoonIndex].distance, 10, 1e-12);
    EXPECT_FALSE(p.bodies[SunIndex].scale); // the Sun keeps the form's scale

    const double mars = 6779 * k; // Mars' scene diameter, the outer planets' yardstick
    const struct {
        int body;
        double distance; // 0: a thousandth of the true distance
        double scale, touch;
    } cases[] = {
        {MoonIndex, 10, 3474.2 * k, 0},
        {2, 0, 4879.4 * k * 0.8, 4879.4 * k * 1.2},
        {3, 0, 12103.6 * k * 0.5, 12103.6 * k * 0.4},
        {4, 0, mars * 1.3, mars * 1.2},
        {5, 240, mars * 3, mars * 1.1},
        {6, 240, mars * 2, mars * 1.1},
        {7, 240, mars * 2, mars * 1.1},
        {8, 240, mars * 2, mars * 1.1},
        {9, 240, mars * 1.5, mars * 1.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(b[size_t(c.body)].Name));
        const BodyPlace& place = p.bodies[size_t(c.body)];
        const double distance =
            c.distance ? c.distance : b[size_t(c.body)].DISTANCE * 149597870.7 * k / 1000;
        EXPECT_NEAR(place.distance, distance, 1e-9);
        EXPECT_NEAR(place.position.length(), distance, 1e-9);
        ASSERT_TRUE(place.scale);
        EXPECT_NEAR(*place.scale, c.scale, 1e-9);
        if (c.touch) {
            ASSERT_TRUE(place.touchScale);
            EXPECT_NEAR(*place.touchScale, c.touch, 1e-9);
        }
    }
    // Jupiter three times Mars' drawn size stretched by 3/1.3.
    EXPECT_NEAR(*p.bodies[5].scale / *p.bodies[4].scale, 3 / 1.3, 1e-12);
}

// Each body over the place where it is overhead: the Sun over the same
// subsolar point the frame drawing marks, the others over their own.
TEST(SolarSystem, EveryBodyStandsInItsRealDirection) {
    for (const TDateTime t :
         {EncodeDateTime(2026, 6, 21, 8, 24, 0), EncodeDateTime(2026, 12, 21, 20, 50, 0),
          EncodeDateTime(2026, 3, 20, 14, 46, 0)}) {
        SCOPED_TRACE(t);
        const TBodies b = BodiesAt(t);
        const double st = GreenwichSiderealTime(JulianDate(t)) * 180.0 / M_PI;
        // The Sun follows the tick's copies, not the array's own record.
        const SolarSystemPlaces p = PlaceSolarSystem(b, b[0].RA, b[0].DEC, st, 0, kEarthScale);
        const GeoPoint subsolar = SubsolarPoint(b[0].RA, b[0].DEC, st);
        EXPECT_LT(Separation(p.bodies[SunIndex].position, EarthPoint(subsolar, 1)), 1e-9);
        for (int i = 1; i < BodyCount; ++i) {
            SCOPED_TRACE(qPrintable(b[size_t(i)].Name));
            double lat = 0, lon = 0;
            const kit::Vec3& q = p.bodies[size_t(i)].position;
            XYZToLatLon(q.x, q.y, q.z, lat, lon);
            EXPECT_NEAR(lat, b[size_t(i)].DEC, 1e-9);
            EXPECT_NEAR(ModPositive(lon - (b[size_t(i)].RA - st) + 180, 360.0) - 180, 0, 1e-9);
        }
    }
    TBodies b = BodiesAt(EncodeDateTime(2026, 6, 21, 8, 24, 0));
    const SolarSystemPlaces p = PlaceSolarSystem(b, 123, 4, 0, 0, kEarthScale);
    EXPECT_LT(Separation(p.bodies[SunIndex].position, SkyDirectionPoint(123, 4, 0, 1)), 1e-9);
}

TEST(SolarSystem, SpinsOfTheSunTheMoonAndTheSky) {
    TBodies b = BodiesAt(EncodeDateTime(2026, 6, 21, 0, 0, 0));
    // The Moon over longitude 0 on the equator: on -x.
    b[MoonIndex].RA = 30;
    b[MoonIndex].DEC = 0;
    const SolarSystemPlaces p = PlaceSolarSystem(b, 0, 0, 30, 43200, kEarthScale);
    EXPECT_NEAR(*p.bodies[SunIndex].rotationY, 13.7195 / 2, 1e-9);
    EXPECT_NEAR(*p.bodies[MoonIndex].rotationY, 180, 1e-9);
    EXPECT_FALSE(p.bodies[4].rotationY);
    EXPECT_NEAR(PlaceSolarSystem(b, 0, 0, -30, 0, kEarthScale).skyRotationY, 330, 1e-9);
    // Aries, right ascension 0 on the equator, 240 units out, twice the size.
    EXPECT_LT(Separation(p.aries, SkyDirectionPoint(0, 0, 30, 1)), 1e-9);
    EXPECT_NEAR(p.aries.length(), 240, 1e-9);
}

// The star map is painted so that, unturned, a star lies in the direction
// LatLonToXYZ(dec, ra). Turned by the sky rotation its picture must land
// where picking and the figure lines put the star.
TEST(SolarSystem, TurnedSkySphereCarriesEveryStarToItsPickingPoint) {
    const TBodies b = BodiesAt(EncodeDateTime(2026, 6, 21, 0, 0, 0));
    for (const double st : {0.0, 37.5, 200.0, 359.0}) {
        SCOPED_TRACE(st);
        const kit::Mat4 turn =
            kit::Mat4::rotationY(PlaceSolarSystem(b, 0, 0, st, 0, 7).skyRotationY);
        for (const auto& [ra, dec] : {std::pair{88.79, 7.41}, {279.23, 38.78}, {95.99, -52.7}}) {
            BSCrec star;
            star.ar = std::lround(ra * 100000);
            star.de = std::lround(dec * 100000);
            double x, y, z;
            LatLonToXYZ(star.de / 100000.0, star.ar / 100000.0, 250.5, x, y, z);
            const kit::Vec3 painted = turn.mapPoint({x, y, z});
            const kit::Vec3 picked = StarScenePoint(star, st, 250.5);
            EXPECT_LT((painted - picked).length(), 1e-6);
        }
    }
}

TEST(SolarSystem, BodyInfoLines) {
    TOrbital_Elements b;
    b.RA = 270;
    b.DEC = -23.44;
    b.DISTANCE = 0.98;
    b.Phase = 64.25;
    const struct {
        int index;
        double mv;
        const char* click;   // the click's prefix rule
        const char* refresh; // the refresh's sign rule
    } cases[] = {
        {0, -26.74, "m-26.7", "m-26.7"}, {1, -12.9, "m-12.9", "m-12.9"},
        {3, -4.92, "m-4.9", "m-4.9"},    {4, 1.2, "m1.2", "m+1.2"},
        {6, -0.55, "m-0.6", "m-0.6"},    {7, 5.38, "m+5.4", "m+5.4"},
        {9, 16.3, "m+16.3", "m+16.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        b.Name = "Body";
        b.Mv = c.mv;
        const QString tail = c.index == MoonIndex ? "64.3%" : "0.98AU";
        const QString rest = QString::fromUtf8(" RA 18h00'00\" DEC -23.4\xc2\xb0 ") + tail;
        EXPECT_EQ(BodyClickText(b, c.index), "Body " + QString(c.click) + rest);
        EXPECT_EQ(BodyRefreshText(b, c.index), "Body " + QString(c.refresh) + rest);
    }
}
