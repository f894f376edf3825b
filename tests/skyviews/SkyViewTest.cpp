// The SKY view's picture: the conversion to the observer's sky, the star
// sizes, and the pixels and texts of the figures, the stars, the Sun, the
// Moon and the picks, drawn from small fixtures and from the real catalogue.

#include "skyviews/SkyView.h"

#include "astro/JulianDate.h"
#include "kit/rtl/NumberFormat.h"
#include "skyviews/SkyProjection.h"
#include "skyviews/SunGlyph.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnv.h"

#include <QColor>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

using namespace kvl;

namespace {

constexpr double Rad = std::numbers::pi / 180;

double siderealAt(TDateTime t) {
    return GreenwichSiderealTime(JulianDate(t)) / Rad;
}

// A moment within the day after `from` when the Sun sinks through that
// elevation at the site, to a millisecond.
TDateTime whenSunSinksTo(double target, double lat, double lon, TDateTime from) {
    TBodies b;
    double ob = 0;
    auto elevation = [&](TDateTime t) {
        double a = 0, e = 0;
        AltAz(b, ob, SunIndex, lat, lon, t, a, e);
        return e;
    };
    const double minute = 1.0 / 1440;
    for (TDateTime t = from; t < from + 1; t += minute) {
        if (elevation(t) >= target && elevation(t + minute) < target) {
            TDateTime lo = t, hi = t + minute;
            for (int i = 0; i < 40; ++i) {
                const TDateTime mid = (lo + hi) / 2;
                (elevation(mid) >= target ? lo : hi) = mid;
            }
            return lo;
        }
    }
    ADD_FAILURE() << "the Sun never sinks to " << target;
    return from;
}

QRgb at(const QImage& image, QPointF p) {
    return image.pixel(int(std::lround(p.x())), int(std::lround(p.y())));
}
bool isOrange(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 230 && qGreen(c) > 130 && qGreen(c) < 190 && qBlue(c) < 60;
}

// A figure of star nodes given by their RA and declination; a declination
// of NaN stands for a pen lift.
struct FigureFixture {
    std::vector<std::unique_ptr<AST_DATA>> nodes;
    AST_REC figure;
    FigureFixture(const QString& name, std::initializer_list<std::pair<double, double>> points,
                  int firstHd) {
        figure.Name = name;
        figure.Name_EN = name + " en";
        AST_DATA* last = nullptr;
        int hd = firstHd;
        for (const auto& [ra, dec] : points) {
            auto n = std::make_unique<AST_DATA>();
            if (!std::isnan(dec)) {
                n->HD = hd++;
                n->RA = std::int32_t(std::lround(ra * 100000));
                n->DEC = std::int32_t(std::lround(dec * 100000));
                n->Found = true;
            }
            (last ? last->Next : figure.Data) = n.get();
            last = n.get();
            nodes.push_back(std::move(n));
        }
    }
};
constexpr double PenUp = std::numeric_limits<double>::quiet_NaN();

class SkyViewPicture : public ::testing::Test {
protected:
    void SetUp() override { KVL_REQUIRE_GUI(); }
    // The observer at the North Pole at sidereal angle 0: a node's elevation
    // is its declination and its azimuth 180 - RA, so fixtures are placed by hand.
    SkyViewInput pole() {
        SkyViewInput in;
        in.latitude = 90;
        in.longitude = 0;
        in.universalTime = EncodeDateTime(2025, 6, 1, 0, 0, 0);
        in.siderealTime = 0;
        in.bodies = &bodies;
        in.obliquity = &obliquity;
        return in;
    }
    static QPointF place(double ra, double dec) {
        double a = 0, e = 0;
        EquatorialToHorizontal(ra, dec, 0, 90, a, e);
        return SkyImagePosition(a, e);
    }
    TBodies bodies;
    double obliquity = 0;
};

} // namespace

TEST(SkyViewGeometry, HorizontalCoordinatesOfKnownDirections) {
    struct Case {
        double ra, dec, lst, lat;
        double azimuth, elevation;
    } cases[] = {
        {0, 90, 123, 69.65, 0, 69.65},    // the celestial pole stands at the latitude, due north
        {40, 10, 40, 50, 180, 50},        // on the meridian south of the zenith
        {40, 70, 40, 50, 0, 70},          // upper culmination north of the zenith
        {0, 0, 90, 0, -90, 0},            // the equator's west point as it sets
        {0, 0, -90, 0, 90, 0},            // and its east point as it rises
        {0, -90, 0, -33.9, 180, 33.9},    // the south pole from the south
        {100, 20, 100 + 180, 60, 0, -10}, // lower culmination under the horizon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ra << " " << c.dec << " " << c.lst << " " << c.lat);
        double a = 0, e = 0;
        EquatorialToHorizontal(c.ra, c.dec, c.lst, c.lat, a, e);
        EXPECT_NEAR(e, c.elevation, 1e-9);
        EXPECT_NEAR(std::remainder(a - c.azimuth, 360), 0, 1e-7);
    }
}

TEST(SkyViewGeometry, AgreesWithTheEphemerisForEveryBody) {
    const TDateTime t = EncodeDateTime(2025, 11, 3, 17, 25, 0);
    TBodies b;
    double ob = 0;
    for (int i = 0; i < BodyCount; ++i) {
        SCOPED_TRACE(i);
        double az = 0, el = 0;
        AltAz(b, ob, i, 69.65, 18.96, t, az, el);
        double a = 0, e = 0;
        EquatorialToHorizontal(b[size_t(i)].RA, b[size_t(i)].DEC, siderealAt(t) + 18.96, 69.65, a,
                               e);
        EXPECT_NEAR(e, el, 0.01);
        EXPECT_NEAR(std::remainder(a - az, 360), 0, 0.01);
    }
}

TEST(SkyViewGeometry, StarRadiiByMagnitude) {
    struct Case {
        double magnitude, radius, tolerance;
    } cases[] = {{-1.46, 9, 0},     {1.06, 9, 0.02}, {2.0, 3.79, 0.01},
                 {3.0, 1.51, 0.01}, {3.45, 1, 0.01}, {4.0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        EXPECT_NEAR(SkyStarRadius(c.magnitude), c.radius, c.tolerance);
    }
}

// Two parts of one figure; the lines of a part show only while the running
// sum of the figure's elevations is above 0 at its end.
TEST_F(SkyViewPicture, FigureLinesFollowTheRunningElevationSum) {
    struct Case {
        const char* what;
        double firstDec, secondDec; // of the first part's two nodes
        bool firstDrawn, secondDrawn;
    } cases[] = {
        {"all above", 30, 30, true, true},
        {"first part mostly set", 10, -30, false, true},               // -20, then -20 + 60
        {"the set part drags the second down", 10, -80, false, false}, // -70 + 60
    };
    const SkyViewResult empty = DrawSkyView(pole());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FigureFixture f(
            "Fig",
            {{0, PenUp}, {0, c.firstDec}, {90, c.secondDec}, {0, PenUp}, {200, 30}, {240, 30}},
            1000);
        SkyViewInput in = pole();
        in.figures = &f.figure;
        const SkyViewResult r = DrawSkyView(in);
        ASSERT_FALSE(r.failed);
        // A line changes the pixel under it from the sky without figures.
        auto drawn = [&](QPointF p) { return at(r.picture, p) != at(empty.picture, p); };
        const QPointF mid1 = (place(0, c.firstDec) + place(90, c.secondDec)) / 2;
        const QPointF mid2 = (place(200, 30) + place(240, 30)) / 2;
        EXPECT_EQ(drawn(mid1), c.firstDrawn);
        EXPECT_EQ(drawn(mid2), c.secondDrawn);
    }
}

TEST_F(SkyViewPicture, PickedStarsFigureIsHighlightedEvenWithTheLinesOff) {
    FigureFixture a("Alpha", {{0, PenUp}, {200, 30}, {240, 30}}, 1000);
    FigureFixture b("Beta", {{0, PenUp}, {20, 40}, {60, 40}}, 2000);
    FigureFixture c("Gamma", {{0, PenUp}, {100, 50}, {140, 50}}, 2000); // holds 2000 too
    a.figure.Next = &b.figure;
    b.figure.Next = &c.figure;
    for (bool lines : {true, false}) {
        SCOPED_TRACE(lines);
        SkyViewInput in = pole();
        in.figures = &a.figure;
        in.pickedStar = 2000;
        in.figureLines = lines;
        const SkyViewResult r = DrawSkyView(in);
        // The last figure holding the star wins.
        EXPECT_EQ(r.selectedFigure, c.figure.Data);
        EXPECT_EQ(r.asterismIndex, 2);
        const QRgb picked = at(r.picture, (place(100, 50) + place(140, 50)) / 2);
        const QRgb other = at(r.picture, (place(200, 30) + place(240, 30)) / 2);
        if (lines) {
            EXPECT_EQ(qAlpha(picked), 255);
            EXPECT_GT(qRed(picked), 240);
            EXPECT_LT(qBlue(picked), 40); // yellow
            EXPECT_GT(qAlpha(other), 60);
            EXPECT_LT(qAlpha(other), 140); // white at 0.4
        } else {
            EXPECT_EQ(qAlpha(picked), 0);
            EXPECT_EQ(qAlpha(other), 0);
        }
    }
}

// Two stars, one up and one set, each in turn the pick.
TEST_F(SkyViewPicture, StarsArePlacedAndThePickMarkedOnlyAboveTheHorizon) {
    Stars_rec up, down;
    up.Info.hd = 10;
    up.Info.bayer = "Alp ";
    up.Info.cons = "Tst";
    up.Info.ar = 3000000;
    up.Info.de = 4000000;
    up.Info.mv = 106;
    up.Color = 0xFFFFFFFF;
    down = up;
    down.Info.hd = 11;
    down.Info.de = -100;  // just under the horizon
    down.X = down.Y = 77; // a position left from an earlier drawing
    up.Next = &down;
    FigureFixture fig("Tst ", {{0, PenUp}, {30, 40}, {60, 40}}, 10);

    struct Case {
        int picked;
        bool shown;
    } cases[] = {{10, true}, {11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        SkyViewInput in = pole();
        in.stars = &up;
        in.figures = &fig.figure;
        in.pickedKind = pkStar;
        in.pickedStar = c.picked;
        in.asterRadius = 50;
        const SkyViewResult r = DrawSkyView(in);
        ASSERT_FALSE(r.failed);
        const QPointF p = place(30, 40);
        EXPECT_EQ(QPointF(up.X, up.Y), QPointF(std::round(p.x()), std::round(p.y())));
        EXPECT_EQ(QPoint(down.X, down.Y), QPoint(0, 0));
        // A magnitude-1.06 star is a disc of radius 9.
        EXPECT_GT(qAlpha(at(r.picture, p + QPointF(0, 5))), 150);

        EXPECT_EQ(r.pickShown, c.shown);
        EXPECT_EQ(r.infoSet, c.shown);
        EXPECT_EQ(r.recText5.has_value(), c.shown);
        const QRgb ring = at(r.picture, QPointF(up.X + 10, up.Y));
        EXPECT_EQ(qRed(ring) > 200 && qGreen(ring) < 80 && qAlpha(ring) > 150, c.shown);
        // The globe's pointer follows the pick whether or not it is up.
        ASSERT_TRUE(r.lidar.has_value());
        EXPECT_TRUE(r.lidar->target.startsWith("Alp Tst  m+1.1 RA "));
        EXPECT_NEAR(std::hypot(r.lidar->X, r.lidar->Y, r.lidar->Z), 50, 1e-4);
        if (c.shown) {
            double a = 0, e = 0;
            EquatorialToHorizontal(30, 40, 0, 90, a, e);
            EXPECT_EQ(*r.recText5, "Alp Tst  m+1.1 AZ " + FormatFixed(ModPositive(a, 360), 15, 1) +
                                       "° EL 40.0°");
            EXPECT_EQ(r.infoText, "Tst \rTst  en"); // the figure's names
            EXPECT_EQ(r.infoAt, QPointF(up.X, up.Y));
            // The yellow pointer just outside the ring at the star's azimuth.
            const double rr = SkyHorizonRadius + 20; // h / 1.5 with the font's h of about 30
            const QRgb pointer =
                at(r.picture, QPointF(320 + rr * std::sin(a * Rad), 320 - rr * std::cos(a * Rad)));
            EXPECT_GT(qRed(pointer), 200);
            EXPECT_GT(qGreen(pointer), 200);
            EXPECT_LT(qBlue(pointer), 80);
        }
    }
}

TEST(SkyViewRealSky, PolarisDueNorthAtTheLatitudeAndTheSunWhereTheEphemerisSays) {
    KVL_REQUIRE_GUI();
    BuildStarCatalogue();
    BuildConstellations();
    const double lat = 69.65, lon = 18.96;
    const TDateTime t = EncodeDateTime(2025, 3, 20, 12, 0, 0);
    TBodies b;
    double ob = 0;
    SkyViewInput in;
    in.latitude = lat;
    in.longitude = lon;
    in.universalTime = t;
    in.siderealTime = siderealAt(t);
    in.bodies = &b;
    in.obliquity = &ob;
    in.stars = StarList;
    in.figures = ConstellationList;
    in.kp = 3;
    const SkyViewResult r = DrawSkyView(in);
    ASSERT_FALSE(r.failed);

    const TStars polaris = FindStar(8890);
    ASSERT_NE(polaris, nullptr);
    const double e = SkyHorizonRadius * (1 - lat / 90);
    // Polaris is 0.7° from the pole, which is 4.2 pixels here at most.
    EXPECT_NEAR(polaris->X, 320, 4.5);
    EXPECT_NEAR(320 - polaris->Y, e, 4.5);
    EXPECT_GT(qAlpha(r.picture.pixel(polaris->X, polaris->Y)), 150);

    double az = 0, el = 0;
    AltAz(b, ob, SunIndex, lat, lon, t, az, el);
    EXPECT_DOUBLE_EQ(r.sunElevation, el);
    EXPECT_DOUBLE_EQ(r.sunAzimuth, az);
    ASSERT_GT(el, 5);
    EXPECT_TRUE(isOrange(at(r.picture, SkyImagePosition(az, el) + QPointF(0, 10))));
    EXPECT_EQ(QPoint(b[SunIndex].X, b[SunIndex].Y),
              SkyImagePosition(az, el).toPoint()); // within the rounding
    EXPECT_EQ(r.rectext6.value_or("").left(8), "Sun up -");
    FreeConstellations();
    FreeStars();
}

TEST_F(SkyViewPicture, SunDrawnJustUnderTheHorizonNotBelowMinusOne) {
    const double lat = 50, lon = 0;
    auto input = [&](TDateTime t, double kp) {
        SkyViewInput in = pole();
        in.latitude = lat;
        in.longitude = lon;
        in.universalTime = t;
        in.siderealTime = siderealAt(t);
        in.kp = kp;
        return in;
    };
    const TDateTime evening = EncodeDateTime(2025, 3, 20, 12, 0, 0);
    struct Case {
        double elevation;
        bool drawn;
    } cases[] = {{-0.5, true}, {-1.01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elevation);
        const SkyViewResult r =
            DrawSkyView(input(whenSunSinksTo(c.elevation, lat, lon, evening), 3));
        const QPointF p = SkyImagePosition(r.sunAzimuth, r.sunElevation);
        EXPECT_GT(std::hypot(p.x() - 320, p.y() - 320), SkyHorizonRadius); // outside the ring
        EXPECT_EQ(isOrange(at(r.picture, p + QPointF(0, 10))), c.drawn);
        EXPECT_TRUE(r.rectext6.value_or("").startsWith("Sun down - Civil Twilight - Moon "));
    }
}

// Alone on a canvas: the ray every 30° from 15° reaches Kp + 19 pixels, the
// ones between Kp + 14.
TEST(SkySunGlyph, RaysGrowWithKp) {
    KVL_REQUIRE_GUI();
    auto draw = [](double kp) {
        kit::Canvas c(100, 100);
        DrawSunGlyph(c, QPointF(50, 50), kp);
        c.EndScene();
        return c.Bitmap();
    };
    const QImage kp0 = draw(0), kp9 = draw(9);
    auto along = [](double a, double r) {
        return QPointF(50 + r * std::sin(a * Rad), 50 - r * std::cos(a * Rad));
    };
    struct Ray {
        double angle, radius;
        bool kp0, kp9;
    } rays[] = {
        {15, 17, true, true}, {15, 24, false, true}, {15, 32, false, false},
        {0, 12, true, true},  {0, 18, false, true},  {0, 26.5, false, false},
    };
    for (const Ray& ray : rays) {
        SCOPED_TRACE(testing::Message() << ray.angle << " at " << ray.radius);
        EXPECT_EQ(qAlpha(at(kp0, along(ray.angle, ray.radius))) > 100, ray.kp0);
        EXPECT_EQ(qAlpha(at(kp9, along(ray.angle, ray.radius))) > 100, ray.kp9);
    }
    EXPECT_TRUE(isOrange(at(kp0, along(180, 11))));
}

TEST_F(SkyViewPicture, ZenithPickGivesTheEarthShadowOnlyInTwilight) {
    const double lat = 50, lon = 0;
    const TDateTime noon = EncodeDateTime(2025, 3, 20, 12, 0, 0);
    struct Case {
        double elevation;
        bool shown;
    } cases[] = {{-17.9, true}, {-5, true}, {0.3, false}, {-18.1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elevation);
        SkyViewInput in = pole();
        in.latitude = lat;
        in.longitude = lon;
        in.universalTime = whenSunSinksTo(c.elevation, lat, lon, noon);
        in.siderealTime = siderealAt(in.universalTime);
        in.pickedKind = pkZenith;
        const SkyViewResult r = DrawSkyView(in);
        EXPECT_EQ(r.pickShown, c.shown);
        EXPECT_EQ(r.recText5.has_value(), c.shown);
        if (c.elevation == -17.9) {
            EXPECT_EQ(r.infoText, "Earth shadow\naltitude 331 km");
            EXPECT_EQ(r.infoAt, QPointF(320, 320));
            EXPECT_EQ(*r.recText5, "Solar depression angle 17.9°");
        }
    }
}

TEST_F(SkyViewPicture, PickedBodyTextsTheMoonWithItsPhase) {
    const TDateTime t = EncodeDateTime(2025, 11, 3, 17, 25, 0);
    for (int body : {int(MoonIndex), 4}) {
        SCOPED_TRACE(body);
        SkyViewInput in = pole();
        in.latitude = 69.65;
        in.longitude = 18.96;
        in.universalTime = t;
        in.siderealTime = siderealAt(t);
        in.pickedKind = pkBody;
        in.skyPickedBody = body;
        bodies[size_t(body)].X1 = 1.5;
        const SkyViewResult r = DrawSkyView(in);
        ASSERT_TRUE(r.recText5.has_value());
        ASSERT_TRUE(r.pickedBody.has_value());
        EXPECT_EQ(r.pickedBody->body, body);
        const TOrbital_Elements& b = bodies[size_t(body)];
        EXPECT_EQ(r.pickedBody->x, b.X1);
        EXPECT_TRUE(r.recText5->startsWith(b.Name + " m"));
        const bool up = b.X != 0 || b.Y != 0;
        EXPECT_EQ(r.pickShown, up);
        if (body == MoonIndex)
            EXPECT_TRUE(r.recText5->endsWith(" " + FormatFixed(b.Phase, 15, 1) + "%"));
        else
            EXPECT_FALSE(r.recText5->endsWith("%"));
    }
}

TEST_F(SkyViewPicture, MoonGlyphAndPhaseNameFromTheHook) {
    // The Moon is high over Tromsø then.
    const TDateTime t = EncodeDateTime(2025, 11, 3, 21, 0, 0);
    SkyViewInput in = pole();
    in.latitude = 69.65;
    in.longitude = 18.96;
    in.universalTime = t;
    in.siderealTime = siderealAt(t);
    QImage glyph(49, 49, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(QColor(0, 0, 255));
    // The hook makes the window's moon icon: it runs on the caller's thread,
    // whichever thread draws the picture.
    QThread* hookThread = nullptr;
    in.moon = [&] {
        hookThread = QThread::currentThread();
        return SkyMoonLook{glyph, "Waxing Gibbous"};
    };
    const SkyViewResult r = DrawSkyView(in);
    EXPECT_EQ(hookThread, QThread::currentThread());
    double az = 0, el = 0;
    AltAz(bodies, obliquity, MoonIndex, 69.65, 18.96, t, az, el);
    ASSERT_GT(el, 5);
    const QPointF p = SkyImagePosition(az, el);
    for (QPointF d : {QPointF(0, 0), QPointF(-22, -22), QPointF(22, 22)})
        EXPECT_EQ(at(r.picture, p + d), qRgb(0, 0, 255));
    EXPECT_NE(qBlue(at(r.picture, p + QPointF(27, 0))), 255);
    EXPECT_TRUE(r.rectext6.value_or("").endsWith(" - Moon up - Waxing Gibbous"));
}

TEST_F(SkyViewPicture, FailedStepLeavesWhatWasDrawnBeforeIt) {
    SkyViewInput in = pole();
    in.pickedKind = pkZenith;
    in.step = [](const char* step) {
        if (std::string(step) == "stars")
            throw std::runtime_error("no stars");
    };
    const SkyViewResult r = DrawSkyView(in);
    EXPECT_TRUE(r.failed);
    ASSERT_FALSE(r.picture.isNull());
    EXPECT_GT(qAlpha(r.picture.pixel(320, int(320 - SkyHorizonRadius))), 0); // the ring
    EXPECT_FALSE(r.rectext6.has_value());                                    // never reached
}

// A sky that fails every second must not fill the developer's log, yet a
// failure after a good drawing is news again.
TEST_F(SkyViewPicture, AFailingDrawingIsLoggedOnceUntilADrawingSucceeds) {
    test::LogCapture log(QStringLiteral("kvelary.debug=true"));
    SkyViewInput in = pole();
    bool fail = true;
    in.step = [&](const char* step) {
        if (fail && std::string(step) == "stars")
            throw std::runtime_error("no stars");
    };
    const QString line = QStringLiteral("DrawSkyView failed");
    EXPECT_TRUE(DrawSkyView(in).failed);
    EXPECT_TRUE(DrawSkyView(in).failed);
    EXPECT_EQ(log.count(line), 1);
    fail = false;
    EXPECT_FALSE(DrawSkyView(in).failed);
    fail = true;
    EXPECT_TRUE(DrawSkyView(in).failed);
    EXPECT_EQ(log.count(line), 2) << log.lines().join('\n').toStdString();
}

TEST_F(SkyViewPicture, TopLayerDrawsLastOnTheSameCanvasFromTheCallersThread) {
    SkyViewInput in = pole();
    QThread* layerThread = nullptr;
    in.topLayer = [&](kit::Canvas& c) {
        layerThread = QThread::currentThread(); // it reads the window's controls
        c.SetFill(0xFF00FF00);
        c.FillRect(QRectF(316, 316, 8, 8));
    };
    const SkyViewResult r = DrawSkyView(in);
    EXPECT_EQ(r.picture.pixel(320, 320), qRgb(0, 255, 0));
    EXPECT_EQ(layerThread, QThread::currentThread());
}

TEST(SkyBezel, MarksEverySixDegreesJustOutsideTheRing) {
    const QImage b = MakeSkyBezel(320);
    ASSERT_EQ(b.size(), QSize(320, 320));
    auto alpha = [&](double azimuth, double fraction) {
        const double r = 160 * fraction;
        return qAlpha(b.pixel(int(std::floor(160 + r * std::sin(azimuth * Rad))),
                              int(std::floor(160 - r * std::cos(azimuth * Rad)))));
    };
    EXPECT_EQ(qAlpha(b.pixel(160, 160)), 0);
    for (double a : {6.0, 12.0, 42.0, 354.0})
        EXPECT_GT(alpha(a, 0.8), 100) << a;
    for (double a : {3.0, 9.0, 45.0})
        EXPECT_EQ(alpha(a, 0.8), 0) << a;
    // Every 30° reaches further in; only the cardinal marks are wide.
    EXPECT_GT(alpha(30, 0.76), 100);
    EXPECT_EQ(alpha(36, 0.76), 0);
    EXPECT_GT(alpha(0.6, 0.8), 100);
    EXPECT_EQ(alpha(30.9, 0.8), 0);
}

// The mark's heading comes from its move across the picture since the last
// drawing; a move along one axis alone, or none, keeps the last heading.
TEST_F(SkyViewPicture, SatelliteHeadingAndWhichMarksAreDrawn) {
    const QPointF p = SkyImagePosition(100, 50); // clear of the grid
    struct Case {
        const char* what;
        double fromX, fromY, distance;
        double heading; // after the drawing
        bool drawn;
    } cases[] = {
        {"first drawing after loading: from the corner", 0, 0, 7, std::atan2(p.x(), p.y()) / Rad,
         true},
        {"up and to the right", p.x() - 3, p.y() + 3, 7, 135, true}, // y grows downward
        {"no move", p.x(), p.y(), 7, 123, true},
        {"sideways only", p.x() - 5, p.y(), 7, 123, true},
        {"mark at the origin", 0, 0, 1, std::atan2(p.x(), p.y()) / Rad, false},
        {"mark far out", 0, 0, 1000, std::atan2(p.x(), p.y()) / Rad, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SkyViewSatellite> list(1);
        SkyViewSatellite& s = list[0];
        s.Altitude = 400;
        s.Azimuth = 100;
        s.Elevation = 50;
        s.markDistance = c.distance;
        s.X = c.fromX;
        s.Y = c.fromY;
        s.Heading = 123;
        SkyViewInput in = pole();
        in.satellites = &list;
        in.showAllSatellites = true;
        const SkyViewResult r = DrawSkyView(in);
        EXPECT_TRUE(r.satellitesDrawn);
        EXPECT_NEAR(s.Heading, c.heading, 1e-9);
        EXPECT_EQ(QPointF(s.X, s.Y), p);
        // The cross's body covers its place, grey inside a white outline.
        EXPECT_EQ(qAlpha(at(r.picture, p)) > 0, c.drawn);
    }
}

// Every mark is the kept picture of its heading to the whole degree: the
// spike trails the motion whichever way it goes, 359.6 degrees turning it as
// 0 does.
TEST_F(SkyViewPicture, SatelliteMarkTurnsWithItsHeading) {
    const QPointF p = SkyImagePosition(100, 50);
    const QImage empty = DrawSkyView(pole()).picture;
    for (double heading : {0.0, 90.0, 180.0, 270.0, 359.6}) {
        SCOPED_TRACE(heading);
        std::vector<SkyViewSatellite> list(1);
        SkyViewSatellite& s = list[0];
        s.Altitude = 400;
        s.Azimuth = 100;
        s.Elevation = 50;
        s.markDistance = 7;
        s.X = p.x(); // no move: the heading stands
        s.Y = p.y();
        s.Heading = heading;
        SkyViewInput in = pole();
        in.satellites = &list;
        in.showAllSatellites = true;
        const QImage picture = DrawSkyView(in).picture;
        const double h = std::round(heading) * Rad;
        const QPointF spike = p + 18 * QPointF(-std::sin(h), -std::cos(h));
        const QPointF behind = p - 18 * QPointF(-std::sin(h), -std::cos(h));
        EXPECT_NE(at(picture, spike), at(empty, spike));
        EXPECT_EQ(at(picture, behind), at(empty, behind));
    }
}
