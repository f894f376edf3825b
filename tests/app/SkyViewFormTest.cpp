// The SKY view in the main window: the picture on the tab, the info box
// beside a picked star in view and hidden when the star is set, the globe's
// pointer following the pick either way, the figure switch, the bezel under
// the view, the rocket layer's hook, and a failing drawing.

#include "astro/Planets.h"
#include "skyviews/SkyProjection.h"
#include "tests/app/FormFixture.h"

#include <QColor>
#include <stdexcept>

using namespace kvl;

namespace {

class SkyViewForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        make();
        activate();
        tick(); // the first tick's set-up: tab changes act from then on
        form->LoadStarsAndConstellations();
        Observer.latitude = 69.65;
        Observer.Longitude = 18.96;
        // A winter night over Tromsø: Ursa Minor high in the north.
        UniversalTime = EncodeDateTime(2025, 1, 15, 22, 0, 0);
        form->ComputeTickEphemerides();
    }
    void pickStar(int hd) {
        PickedKind = pkStar;
        PickedStar = hd;
        // As a click that found it would.
        form->Rectangle1->SetVisible(true);
    }
    // The first star of a figure by its Latin name.
    static int firstStarOf(const char* name) {
        for (TAsterisms f = ConstellationList; f; f = f->Next)
            if (f->Name.trimmed() == name)
                return f->Data->Next->HD;
        ADD_FAILURE() << name;
        return 0;
    }
};

} // namespace

TEST_F(SkyViewForm, PickedStarInViewGetsItsBoxAndTexts) {
    TForm1& f = *form;
    f.Image6->SetSize(500, 500);
    pickStar(8890);                         // Polaris
    f.TabControl1->setCurrentIndex(tabSky); // the tab change draws the view
    ASSERT_EQ(f.Image6->Bitmap().size(), QSize(640, 640));

    const TStars polaris = FindStar(8890);
    ASSERT_NE(polaris->X, 0);
    EXPECT_TRUE(f.Rectangle1->Visible());
    EXPECT_EQ(f.Rectangle1->ParentNode(), f.Image6); // moves and turns with the view
    EXPECT_NEAR(f.Rectangle1->X(), polaris->X / 639.0 * 499, 1e-9);
    EXPECT_NEAR(f.Rectangle1->Y(), polaris->Y / 639.0 * 499 + 8, 1e-9);
    EXPECT_TRUE(f.Text6->Text().startsWith("Ursa Minor")) << f.Text6->Text().toStdString();
    EXPECT_TRUE(f.RecText5->Text().startsWith("Alp UMi  m+2.0 AZ "))
        << f.RecText5->Text().toStdString();
    EXPECT_EQ(f.Text1->Text(), f.LIDAR.target);
    EXPECT_TRUE(f.LIDAR.target.startsWith("Alp UMi  m+2.0 RA "));
    EXPECT_EQ(ConstellationAt(f.ComboBoxAsterism->ItemIndex())->Data, SelectedFigure);
    EXPECT_TRUE(IsStarInFigure(8890, SelectedFigure));
    EXPECT_TRUE(f.Rectext6->Text().startsWith("Sun down - Night - Moon "));
    // The Sun of the moment, for the compass horizon.
    double az = 0, el = 0;
    AltAz(SunIndex, Observer.latitude, Observer.Longitude, UniversalTime, az, el);
    EXPECT_DOUBLE_EQ(SunElevation, el);
    EXPECT_DOUBLE_EQ(SunAzimuth, az);
    EXPECT_NE(ZenithSkyColor, 0u);
    // The compass horizon was drawn again with it: its sky half is that colour.
    const QColor sky = f.Image62->Bitmap().pixelColor(125, 95);
    EXPECT_NEAR(sky.red(), qRed(ZenithSkyColor), 3);
    EXPECT_NEAR(sky.green(), qGreen(ZenithSkyColor), 3);
    EXPECT_NEAR(sky.blue(), qBlue(ZenithSkyColor), 3);
}

TEST_F(SkyViewForm, PickedStarBelowTheHorizonHidesTheBoxButAimsThePointer) {
    TForm1& f = *form;
    const int acrux = firstStarOf("Crux");
    pickStar(acrux);
    f.RecText5->SetText("earlier");
    f.MakeSkyView();
    EXPECT_FALSE(f.Rectangle1->Visible());
    EXPECT_EQ(f.RecText5->Text(), "earlier");
    EXPECT_EQ(QPoint(FindStar(acrux)->X, FindStar(acrux)->Y), QPoint(0, 0));
    EXPECT_TRUE(f.LIDAR.target.contains(" Cru  m"));
    EXPECT_EQ(f.Text1->Text(), f.LIDAR.target);
}

TEST_F(SkyViewForm, FigureSwitchOffStillSelectsThePickedStarsFigure) {
    TForm1& f = *form;
    pickStar(8890);
    SkyFigureLines = flHidden;
    f.MakeSkyView();
    const QImage off = f.Image6->Bitmap();
    SkyFigureLines = flShown;
    f.MakeSkyView();
    const QImage on = f.Image6->Bitmap();
    EXPECT_TRUE(IsStarInFigure(8890, SelectedFigure));
    // Ursa Minor's yellow lines show only with the switch on.
    auto yellow = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                n += qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60;
            }
        return n;
    };
    EXPECT_GT(yellow(on), yellow(off) + 50);
}

TEST_F(SkyViewForm, BezelUnderTheView) {
    const QImage& b = form->Image13->Bitmap();
    ASSERT_EQ(b.size(), QSize(320, 320));
    EXPECT_EQ(qAlpha(b.pixel(160, 160)), 0);
    EXPECT_GT(qAlpha(b.pixel(160, 160 - 128)), 100); // the north mark
}

TEST_F(SkyViewForm, RocketLayerDrawsOnlyWhileTickedAndLoaded) {
    TForm1& f = *form;
    int layers = 0;
    f.SkyViewer->Hooks().rocketLayer = [&](kit::Canvas&) { ++layers; };
    struct Case {
        bool ticked, loaded;
        int layers;
    } cases[] = {{false, true, 0}, {true, false, 0}, {true, true, 1}};
    for (const Case& c : cases) {
        layers = 0;
        f.CheckRockets->SetChecked(c.ticked);
        RocketLoaded = c.loaded;
        f.MakeSkyView();
        EXPECT_EQ(layers, c.layers) << c.ticked << c.loaded;
    }
}

TEST_F(SkyViewForm, FailedDrawingShowsWhatItDrewAndSaysSo) {
    TForm1& f = *form;
    pickStar(8890);
    f.SkyViewer->DrawStep = [](const char* step) {
        if (std::string(step) == "figures")
            throw std::runtime_error("broken list");
    };
    f.MakeSkyView();
    EXPECT_EQ(f.Text1->Text(), "Failed to update Skyview");
    const QImage& shown = f.Image6->Bitmap();
    ASSERT_EQ(shown.size(), QSize(640, 640));
    EXPECT_GT(qAlpha(shown.pixel(320, int(320 - SkyHorizonRadius))), 0); // the ring came first
    // The drawing stopped before the stars: the box is left as it was.
    EXPECT_TRUE(f.Rectangle1->Visible());
    f.SkyViewer->DrawStep = nullptr;
    f.MakeSkyView();
    EXPECT_NE(f.Text1->Text(), "Failed to update Skyview");
}
