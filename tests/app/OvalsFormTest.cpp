// The geomagnetic epoch box and the auroral ovals on the window's globe.

#include "globe/GlobeMath.h"
#include "kit/scene/OffscreenRender3D.h"
#include "tests/app/FormFixture.h"

#include <cmath>

namespace {

class OvalsForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        make();
    }
    void firstTick() {
        activate();
        tick();
        ASSERT_EQ(AppState, 1);
    }
    kvl::GlobeScene& g() { return *form->Globe; }
};

TEST_F(OvalsForm, EpochChosenBeforeTheFirstTickMovesNothing) {
    ASSERT_GE(StationCount(), 4);
    const kvl::TMagFrame frame = MagFrame;
    RefreshCounter = 3;
    form->MagEpoch->SetItemIndex(3);
    EXPECT_DOUBLE_EQ(StationAt(2)->latitude, 83.9858);
    EXPECT_DOUBLE_EQ(StationAt(3)->Longitude, 125.2976);
    EXPECT_EQ(MagFrame.MagToGeoNorth, frame.MagToGeoNorth);
    EXPECT_EQ(RefreshCounter, 3);
}

TEST_F(OvalsForm, EpochChangeMovesThePoleSitesWhateverSiteIsShown) {
    firstTick();
    TForm1& f = *form;
    struct Case {
        int shownSite; // box index
        int epoch;
        double northLat, northLon, southLat, southLon;
    } cases[] = {
        {3, 3, 80.2925, -80.8632, -74.1872, 126.4015},
        {1, 2, 82.7058, -84.294, -74.2806, 126.0043},
        {2, 1, 83.5996, -84.6887, -74.4319, 125.5783},
        {0, 0, 83.9858, -84.5341, -74.4459, 125.2976},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.epoch);
        f.ComboBoxSite->SetItemIndex(c.shownSite);
        RefreshCounter = 0;
        f.MagEpoch->SetItemIndex(c.epoch);
        EXPECT_DOUBLE_EQ(StationAt(2)->latitude, c.northLat);
        EXPECT_DOUBLE_EQ(StationAt(2)->Longitude, c.northLon);
        EXPECT_DOUBLE_EQ(StationAt(3)->latitude, c.southLat);
        EXPECT_DOUBLE_EQ(StationAt(3)->Longitude, c.southLon);
        EXPECT_EQ(RefreshCounter, 15);
        // The frame follows: colatitude 0 is the new pole.
        double lat, lon;
        kvl::CGMToGeoNorth(MagFrame, 0, 123, lat, lon);
        EXPECT_NEAR(lat, c.northLat, 1e-9);
        EXPECT_NEAR(lon, c.northLon, 1e-9);
        // A pole site on show has its boxes set to the pole.
        const auto shown = [](const kit::NumberBox* box) {
            double v = NAN;
            box->TryValue(v);
            return v;
        };
        if (c.shownSite == 1)
            EXPECT_NEAR(shown(f.NumberBox1), c.northLat, 0.01);
        if (c.shownSite == 2)
            EXPECT_NEAR(shown(f.NumberBox2), c.southLon, 0.01);
    }
}

TEST_F(OvalsForm, EpochChangeWithAShortSiteList) {
    firstTick();
    for (int sites : {0, 1, 2}) {
        SCOPED_TRACE(sites);
        FreeStations();
        for (int i = 1; i <= sites; ++i) {
            Station_rec s;
            s.Name = QString("Site %1").arg(i);
            s.Index = i;
            AppendStation(s);
        }
        form->MagEpoch->SetItemIndex(sites % 2 == 0 ? 3 : 2);
        if (sites == 2)
            EXPECT_DOUBLE_EQ(StationAt(2)->latitude, MagNorthLatitude);
        EXPECT_EQ(StationCount(), sites);
    }
}

TEST_F(OvalsForm, TheChosenModelFillsTheGlobesMeshesAndOnlySoraasShowsProtons) {
    firstTick();
    TForm1& f = *form;
    ASSERT_EQ(f.ComboBoxOvals->ItemIndex(), 0);
    struct Sizes {
        kit::Mesh3D* mesh;
        int vertices, indices;
    };
    const Sizes electron[] = {{g().OvalN, 800, 1200},
                              {g().OvalS, 800, 1200},
                              {g().CuspN, 160, 240},
                              {g().CuspS, 160, 240}};
    const auto check = [&](bool protons) {
        for (const Sizes& s : electron) {
            SCOPED_TRACE(s.mesh->name().toStdString());
            EXPECT_EQ(s.mesh->vertexCount(), s.vertices);
            EXPECT_EQ(s.mesh->indexCount(), s.indices);
        }
        EXPECT_EQ(g().ProtonOvalN->isVisible(), protons);
        EXPECT_EQ(g().ProtonOvalS->isVisible(), protons);
        EXPECT_EQ(OvalState.OvalPointsN.size(), 482u);
        // The scene holds the buffers the model built, vertex for vertex.
        const kvl::TMeshVertex v = OvalState.OvalN.Vertices[123];
        const kit::Vec3 w = g().OvalN->vertices()[123];
        EXPECT_EQ(float(w.x), v.x);
        EXPECT_EQ(float(w.z), v.z);
        EXPECT_EQ(g().OvalN->indices(), std::vector<std::uint32_t>(OvalState.OvalN.Indices.begin(),
                                                                   OvalState.OvalN.Indices.end()));
    };
    check(false);

    // The choice shows at the next build: here the GLOBE tab's.
    f.ComboBoxOvals->SetItemIndex(1);
    f.TabControl1Change();
    check(true);
    EXPECT_EQ(g().ProtonOvalN->vertexCount(), 960);
    EXPECT_EQ(g().ProtonOvalS->indexCount(), 1440);

    f.ComboBoxOvals->SetItemIndex(0);
    RefreshCounter = 15;
    tick();
    check(false);
}

// The cusp and proton meshes hang under their hemisphere's band, so they take
// its opacity and visibility; a mesh under the Earth instead would draw opaque.
TEST_F(OvalsForm, MeshesHaveTheirColoursParentsAndOpacity) {
    struct Row {
        kit::Mesh3D* mesh;
        kit::Object3D* parent;
        QRgb colour;
        double opacity;
    } rows[] = {
        {g().OvalN, g().SphereEarth, 0xFF00FF00, 0.3},
        {g().OvalS, g().SphereEarth, 0xFF00FF00, 0.3},
        {g().CuspN, g().OvalN, 0xFFFF0000, 1},
        {g().CuspS, g().OvalS, 0xFFFF0000, 1},
        {g().ProtonOvalN, g().OvalN, 0xFF1E90FF, 1},
        {g().ProtonOvalS, g().OvalS, 0xFF1E90FF, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mesh->name().toStdString());
        EXPECT_EQ(r.mesh->parent(), r.parent);
        ASSERT_NE(r.mesh->material(), nullptr);
        EXPECT_EQ(r.mesh->material()->color(), r.colour);
        EXPECT_DOUBLE_EQ(r.mesh->opacity(), r.opacity);
        EXPECT_FALSE(r.mesh->depthWrite());
    }
    firstTick();
    EXPECT_DOUBLE_EQ(OvalRadius, 0.515);
    // Every band vertex sits at the oval radius in the Earth's own frame.
    for (const kit::Vec3& v : g().OvalS->vertices())
        ASSERT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 0.515, 1e-6);
}

// The bands seen from above the CGM pole: translucent lime over the Earth
// where the model puts them at each Kp, nothing of them inside the polar cap.
TEST_F(OvalsForm, BandsShowOverTheEarthWhereTheModelPutsThem) {
    KVL_REQUIRE_GUI();
    firstTick();
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    QImage grey(256, 128, QImage::Format_RGB32);
    grey.fill(qRgb(90, 90, 90));
    g().LightMaterialSourceEarth->setTexture(grey);
    form->LightAllBodies();
    for (kit::Object3D* m :
         {(kit::Object3D*)g().Ball, (kit::Object3D*)g().Ball2, (kit::Object3D*)g().Ball3,
          (kit::Object3D*)g().Ball4, (kit::Object3D*)g().Ball5, (kit::Object3D*)g().MNP,
          (kit::Object3D*)g().MSP})
        m->setVisible(false);
    const kvl::GlobeFlightTarget t =
        kvl::GlobeFlightTargets(MagNorthLatitude, MagNorthLongitude, -14);
    g().DummyX->setRotationX(t.rotationX);
    g().DummyY->setRotationY(t.rotationY);
    g().CameraZ->setPosition({0, 0, t.cameraZ});
    kit::Scene3D& scene = form->Viewport3D1->scene();
    const int W = 400, H = 600;

    for (double kp : {1.0, 5.0, 9.0}) {
        SCOPED_TRACE(kp);
        CurrentKp = kp;
        form->MakeStarkovOvals();
        const QImage img = gl.render(scene, W, H);
        ASSERT_FALSE(img.isNull());
        // Mid-band at magnetic midnight, and the CGM pole itself.
        const kvl::TOvalPoint eq = OvalState.OvalPointsN[120], pol = OvalState.OvalPointsN[361];
        double x, y, z, x2, y2, z2;
        kvl::LatLonToXYZ(eq.latitude, eq.Longitude, 7 * OvalRadius, x, y, z);
        kvl::LatLonToXYZ(pol.latitude, pol.Longitude, 7 * OvalRadius, x2, y2, z2);
        const kit::ScreenPoint band =
            scene.worldToScreen({(x + x2) / 2, (y + y2) / 2, (z + z2) / 2}, W, H);
        kvl::LatLonToXYZ(MagNorthLatitude, MagNorthLongitude, 3.5, x, y, z);
        const kit::ScreenPoint pole = scene.worldToScreen({x, y, z}, W, H);
        const QRgb b = img.pixel(int(band.x), int(band.y));
        const QRgb p = img.pixel(int(pole.x), int(pole.y));
        // Lime at 0.3 over grey 90: green 90 + 0.3 * 165, red 0.7 * 90.
        EXPECT_NEAR(qGreen(b), 140, 10);
        EXPECT_NEAR(qRed(b), 63, 10);
        EXPECT_NEAR(qGreen(p), 90, 6);
        EXPECT_NEAR(qRed(p), 90, 6);
    }
}

} // namespace

TEST_F(FormTest, FormFaceOfTheFrameAndTheStarkovModel) {
    TForm1& f = make();
    f.SetMagneticPoles(0);
    f.ComputeMagMatrices();
    f.InitStarkovCoefficients();
    double lat = 0, lon = 0;
    f.CGMToGeoNorth(0, 123, lat, lon);
    EXPECT_NEAR(lat, 83.9858, 1e-6);
    EXPECT_NEAR(lon, -84.5341, 1e-6);
    f.CGMToGeoSouth(0, 0, lat, lon);
    EXPECT_NEAR(lat, 74.4459, 1e-6); // mirrored; the caller negates it
    EXPECT_NEAR(f.KpToAL(3), 171.9, 0.1);
    f.StarkovBoundaries(3);
    // Magnetic midnight (sample 120) of the Kp 3 oval.
    EXPECT_NEAR(OvalState.OvalColatEquatorward[120], 26.23, 0.01);
    EXPECT_NEAR(OvalState.OvalColatPoleward[120], 18.11, 0.01);
}
