// The Earth sphere's render event in the main window: what one frame draws
// and which scene objects it changes, from the form's own state.

#include "astro/Planets.h"
#include "globe/FrameDrawing.h"
#include "kit/scene/RenderContext3D.h"
#include "tests/app/FormFixture.h"

#include <cmath>
#include <numbers>

namespace {

// The place with the Moon straight overhead at t.
kvl::GeoPoint SubLunarPoint(kvl::TDateTime t) {
    kvl::TBodies bodies;
    double obliquity = 0;
    kvl::ComputePlanets(bodies, obliquity, t);
    const double gmst = kvl::GMST(kvl::JulianDate(t)) * 180.0 / std::numbers::pi;
    return {bodies[kvl::MoonIndex].DEC, kvl::ModPositive(bodies[kvl::MoonIndex].RA - gmst, 360.0)};
}

class SphereEarthRenderTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        make();
        AppState = asRunning;
        UniversalTime = kvl::EncodeDateTime(2026, 12, 31, 10, 0, 0);
        SiteLatitude = 69.65;
        SiteLongitude = 18.96;
        Observer.latitude = 60;
        Observer.Longitude = 10;
        form->ShowTerminator->setChecked(true);
        form->CheckRockets->setChecked(false);
        form->CheckSatellites->setChecked(false);
        form->SetCameraDistance(-20);
    }
    // One frame, in the Earth's own frame as the scene hands it over.
    kit::RenderContext3D& frame() {
        context.clear();
        form->SphereEarthRender(form->Globe->SphereEarth, context);
        return context;
    }
    kit::RenderContext3D context;
};

} // namespace

TEST_F(SphereEarthRenderTest, DrawsTheLinesAndMovesTheMarkersFromTheFormsState) {
    frame();
    EXPECT_FALSE(context.inScene());
    // Site, two poles, subsolar point and the terminator; the camera is too
    // far for the second marker.
    EXPECT_EQ(context.lineVertices().size(), 2u * (4 + 360));
    EXPECT_FALSE(form->Globe->Ball5->isVisible());
    const kit::Vec3 site = kvl::EarthPoint({69.65, 18.96}, 0.515);
    const kit::Vec3 ball = form->Globe->Ball->position();
    EXPECT_NEAR((ball - site).length(), 0, 1e-12);
    const kit::Vec3 observer = kvl::EarthPoint({60, 10}, 0.53);
    EXPECT_NEAR((form->Globe->Ball2->position() - observer).length(), 0, 1e-12);

    form->SetCameraDistance(-6);
    frame();
    EXPECT_TRUE(form->Globe->Ball5->isVisible());
    EXPECT_EQ(context.lineVertices().size(), 2u * (5 + 360));
}

TEST_F(SphereEarthRenderTest, NothingBeforeTheFirstTick) {
    AppState = asShown;
    const kit::Vec3 before = form->Globe->Ball->position();
    frame();
    EXPECT_TRUE(context.lineVertices().empty());
    EXPECT_EQ(form->Globe->Ball->position(), before);
}

TEST_F(SphereEarthRenderTest, MoonOverheadTakesTheViewCentreAndItsClicks) {
    const kvl::GeoPoint under = SubLunarPoint(UniversalTime);
    Observer.latitude = under.latitude;
    Observer.Longitude = under.longitude;
    form->Globe->Moon->setPosition({-10, 0, 0});

    form->SetCameraDistance(-20);
    frame();
    EXPECT_FALSE(form->Globe->Moon->hitTest());
    EXPECT_EQ(form->Text2->Text(), "Dark side of the Moon");

    form->SetCameraDistance(-8);
    frame();
    EXPECT_FALSE(form->Globe->Moon->hitTest());
    const kvl::TLatLonString t = kvl::Convert2DegMinSec(under.latitude, under.longitude);
    EXPECT_EQ(form->Text2->Text(), t.latitude + " " + t.Longitude);

    // Half a world away the Moon is below the horizon and clickable again.
    Observer.latitude = -under.latitude;
    Observer.Longitude = under.longitude + 180;
    frame();
    EXPECT_TRUE(form->Globe->Moon->hitTest());
}

TEST_F(SphereEarthRenderTest, PointersFollowThePickInTheConstellationView) {
    form->LIDAR = {7, 14, 21, "star"};
    form->LIDAR2 = {-70, 0, 0, "body"};
    AST_DATA second{2, 2000000, 1000000, true, nullptr};
    AST_DATA first{1, 1000000, 1000000, true, &second};
    AST_DATA penUp{0, 0, 0, false, &first};
    SelectedFigure = &penUp;
    form->ShowTerminator->setChecked(false);
    auto colourOf = [](const kit::RenderContext3D::Vertex& v) {
        return qRgba(int(std::lround(v.r * 255)), int(std::lround(v.g * 255)),
                     int(std::lround(v.b * 255)), 255);
    };
    struct Case {
        bool asterVisible;
        int pickedKind;
        size_t lines;     // beyond the four radial lines
        QRgb pointer;     // colour of the fifth line
        kit::Vec3 target; // its end, in the Earth's frame
    } cases[] = {
        {true, 1, 2, 0xFFFF0000, {1, 2, 3}}, // the star pointer and one figure line
        {true, 2, 1, 0xFF00FF00, {-10, 0, 0}},
        {true, 3, 0, 0, {}},
        {false, 1, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asterVisible << " kind " << c.pickedKind);
        form->Globe->Aster->setVisible(c.asterVisible);
        PickedKind = TPickedKind(c.pickedKind);
        const auto& v = frame().lineVertices();
        ASSERT_EQ(v.size(), 2 * (4 + c.lines));
        if (c.lines) {
            EXPECT_EQ(colourOf(v[8]), c.pointer);
            EXPECT_NEAR(v[9].x, c.target.x, 1e-5);
            EXPECT_NEAR(v[9].y, c.target.y, 1e-5);
            EXPECT_NEAR(v[9].z, c.target.z, 1e-5);
        }
    }
    SelectedFigure = nullptr;
}

TEST_F(SphereEarthRenderTest, RocketsAndGroundTrackFollowTheirSwitchesAndLists) {
    RocketNode point{0, 0, 18, 69, 100, 0, 0, 0.1, 0.2, 0.3, nullptr};
    GroundTrackNode last;
    last.Fade = 1;
    GroundTrackNode firstNode;
    firstNode.Fade = 0.2;
    firstNode.Next = &last;
    struct Case {
        bool checkRockets, loaded, checkSatellites;
        RocketNode* track;
        GroundTrackNode* ground;
        size_t triangles, extraLines;
    } cases[] = {
        {true, true, true, &point, &firstNode, 36, 1},
        {false, true, true, &point, &firstNode, 0, 1},
        {true, false, false, &point, &firstNode, 0, 0},
        {true, true, true, nullptr, &last, 0, 0}, // a one-node track draws nothing
    };
    form->ShowTerminator->setChecked(false);
    RocketLoaded = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checkRockets << c.loaded << c.checkSatellites);
        form->CheckRockets->setChecked(c.checkRockets);
        form->CheckSatellites->setChecked(c.checkSatellites);
        RocketLoaded = c.loaded;
        RocketTrack = c.track;
        GroundTrack = c.ground;
        frame();
        EXPECT_EQ(context.triangleVertices().size(), c.triangles);
        EXPECT_EQ(context.lineVertices().size(), 2 * (4 + c.extraLines));
    }
    RocketTrack = nullptr;
    GroundTrack = nullptr;
    RocketLoaded = false;
}

// The terminator the window draws from the tick's Sun, on real dates: the
// equinox (where one latitude per longitude collapses onto the poles), both
// solstices and a day with the Sun 2 degrees north. Every point lies a right
// angle from the subsolar mark, and the line runs unbroken above the ground.
TEST_F(SphereEarthRenderTest, TerminatorIsTheCircleARightAngleFromTheSubsolarMark) {
    struct Case {
        const char* name;
        kvl::TDateTime ut;
        double declination, tolerance; // the date's Sun, to check the date itself
    } cases[] = {
        {"March equinox", kvl::EncodeDateTime(2025, 3, 20, 9, 1, 0), 0, 0.05},
        {"June solstice", kvl::EncodeDateTime(2025, 6, 21, 2, 42, 0), 23.44, 0.05},
        {"December solstice", kvl::EncodeDateTime(2025, 12, 21, 15, 3, 0), -23.44, 0.05},
        {"declination 2", kvl::EncodeDateTime(2025, 3, 25, 12, 0, 0), 2, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UniversalTime = c.ut;
        form->ComputeTickEphemerides();
        ASSERT_NEAR(SunDec, c.declination, c.tolerance);
        const auto& v = frame().lineVertices();
        ASSERT_EQ(v.size(), 2u * (4 + 360));
        const kit::Vec3 sun = form->Globe->Ball3->position();
        ASSERT_NEAR(sun.length(), 0.515, 1e-6);
        for (size_t i = 0; i < 360; ++i) {
            SCOPED_TRACE(i);
            const auto& a = v[8 + 2 * i];
            const auto& b = v[8 + 2 * i + 1];
            const kit::Vec3 p{a.x, a.y, a.z}, q{b.x, b.y, b.z};
            EXPECT_NEAR(p.length(), 0.501, 1e-6);
            EXPECT_NEAR(p.dot(sun) / (p.length() * sun.length()), 0, 1e-6);
            EXPECT_GT(((p + q) * 0.5).length(), 0.5);
            const auto& next = v[8 + 2 * ((i + 1) % 360)];
            EXPECT_NEAR((q - kit::Vec3{next.x, next.y, next.z}).length(), 0, 1e-6);
            EXPECT_NEAR(a.a, 0.8f, 1e-6);
            EXPECT_NEAR(a.r, 192 / 255.0f, 1e-6);
        }
    }
}
