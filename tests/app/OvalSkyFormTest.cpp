// The oval on the local sky as the window shows it: the GLOBE tab's icon with
// its cover and visibility texts, and the SKY overlay over the sky view, for a
// real winter night at Tromsø and by day, and before any oval exists.

#include "astro/Planets.h"
#include "kit/rtl/NumberFormat.h"
#include "skyviews/SkyColoru.h"
#include "spaceweather/OvalSky.h"
#include "tests/app/FormFixture.h"

namespace {

class OvalSkyFormTest : public FormTest {
protected:
    // Tromsø at the time, with the program's own oval for that Kp.
    TForm1& at(kvl::TDateTime t, double kp) {
        TForm1& f = make();
        activate();
        tick();
        Observer.latitude = 69.65;
        Observer.Longitude = 18.96;
        UniversalTime = t;
        CurrentKp = kp;
        f.ComputeTickEphemerides();
        f.MakeStarkovOvals();
        return f;
    }
    static double percent(const kit::TextNode* t) {
        EXPECT_TRUE(t->Text().endsWith('%')) << t->Text().toStdString();
        return t->Text().chopped(1).toDouble();
    }
    const kvl::TDateTime night = kvl::EncodeDateTime(2025, 1, 15, 22, 0, 0);
    const kvl::TDateTime noon = kvl::EncodeDateTime(2025, 6, 15, 11, 0, 0);
};

} // namespace

TEST_F(OvalSkyFormTest, WinterNightAtTromsoUnderAStormOval) {
    TForm1& f = at(night, 5);
    f.MakeOvalIcon();

    double sunAzimuth = 0, sunElevation = 0;
    kvl::TBodies bodies;
    double obliquity = 0;
    kvl::AltAz(bodies, obliquity, kvl::SunIndex, 69.65, 18.96, night, sunAzimuth, sunElevation);
    EXPECT_NEAR(SunElevation, sunElevation, 1e-9);
    EXPECT_NEAR(SunAzimuth, sunAzimuth, 1e-9);
    EXPECT_EQ(ZenithSkyColor, kvl::SkyColor(sunElevation, sunAzimuth, 90, 0));

    ASSERT_EQ(f.Image10->Bitmap().size(), QSize(250, 250));
    const double cover = percent(f.Text9);
    EXPECT_GT(cover, 50);
    EXPECT_EQ(cover, kvl::RoundHalfEven(f.OvalSky->Cover()));
    // The Sun is far down: three quarters of the cover, in both side menus.
    EXPECT_EQ(percent(f.Text7), f.OvalSky->Visibility());
    EXPECT_EQ(f.Text8->Text(), f.Text7->Text());
    EXPECT_EQ(f.OvalSky->Visibility(), kvl::RoundHalfEven(0.75 * f.OvalSky->Cover()));

    // The user has zoomed and turned the sky; the overlay lies over the view.
    f.Image6->SetSize(525, 525);
    f.Image6->SetPosition(-62.5, 20);
    f.Image6->SetRotationAngle(75);
    f.MakeOvalSkyImage();
    const QImage& overlay = f.Image65->Bitmap();
    ASSERT_EQ(overlay.size(), QSize(640, 640));
    EXPECT_EQ(overlay.pixel(320, 320), kvl::OvalBandGreen) << "the oval overhead";
    EXPECT_EQ(f.SkyOverlayOpacity, 0.4);
    EXPECT_DOUBLE_EQ(f.Image65->Opacity(), 0.4);
    EXPECT_EQ(f.Image65->Width(), 525);
    EXPECT_EQ(f.Image65->Height(), 525);
    EXPECT_EQ(f.Image65->Position(), QPointF(-62.5, 20));
    EXPECT_EQ(f.Image65->RotationAngle(), 75);
}

TEST_F(OvalSkyFormTest, ByDayNoVisibilityAndAFaintOverlay) {
    TForm1& f = at(noon, 9);
    f.MakeOvalIcon();
    ASSERT_GT(SunElevation, 0);
    EXPECT_EQ(f.Text7->Text(), "0%");
    EXPECT_EQ(f.Text8->Text(), "0%");
    f.MakeOvalSkyImage();
    EXPECT_EQ(f.SkyOverlayOpacity, 0.1);
    EXPECT_DOUBLE_EQ(f.Image65->Opacity(), 0.1);
}

TEST_F(OvalSkyFormTest, BeforeTheFirstOvalNothingCovers) {
    TForm1& f = make();
    // As at the start, before the first tick builds the ovals.
    OvalState.OvalPointsN.clear();
    OvalState.OvalPointsS.clear();
    Observer.latitude = 69.65;
    Observer.Longitude = 18.96;
    UniversalTime = night;
    f.MakeOvalIcon();
    EXPECT_EQ(f.Text9->Text(), "0%");
    EXPECT_EQ(f.Text7->Text(), "0%");
    ASSERT_EQ(f.Image10->Bitmap().size(), QSize(250, 250));
    f.MakeOvalSkyImage();
    const QImage overlay = f.Image65->Bitmap().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(overlay.size(), QSize(640, 640));
    for (int y = 0; y < 640; y += 8)
        for (int x = 0; x < 640; x += 8)
            ASSERT_EQ(qAlpha(overlay.pixel(x, y)), 0) << x << "," << y;
}

// The first tick builds the ovals and then both pictures, so the GLOBE tab
// shows its icon and figures from the start and the SKY overlay waits in its
// layer with the opacity of the Sun of the moment.
TEST_F(OvalSkyFormTest, FirstTickShowsIconFiguresAndOverlay) {
    TForm1& f = make();
    activate();
    tick();
    ASSERT_FALSE(OvalState.OvalPointsN.empty());
    EXPECT_EQ(f.Image10->Bitmap().size(), QSize(250, 250));
    for (const kit::TextNode* t : {f.Text9, f.Text7, f.Text8})
        EXPECT_GE(percent(t), 0);
    EXPECT_EQ(f.Image65->Bitmap().size(), QSize(640, 640));
    EXPECT_EQ(f.SkyOverlayOpacity, TForm1::OverlayOpacityFromSun(SunElevation));
    EXPECT_DOUBLE_EQ(f.Image65->Opacity(), f.SkyOverlayOpacity);
}
