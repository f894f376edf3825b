// The window's methods of the SKY and SUN views: forwards to the sky-colour
// model and the panels of skyviews/form/.

#include "app/form/TForm1.h"
#include "globe/MoonPhase.h"
#include "globe/RocketTrack.h"
#include "satellites/SkySatellites.h"
#include "skyviews/RocketSkyLayer.h"
#include "skyviews/SkyColoru.h"

// Connects the window with the sky-colour model and with two panels, SkyColour and SkyViewer, that
// draw into the layers of the SKY page. The Create methods hand over controls and inputs and must
// run before the forwards, which do not test for a missing panel. What the sky view needs from
// elsewhere, such as the Moon's look, the satellites or the rocket layer, it fetches through hooks
// when it needs it.
void TForm1::InitSkyCoefficients() {
    kvl::InitSkyCoefficients();
}

void TForm1::CreateSkyColourPanel() {
    SkyColour = std::make_unique<SkyColourPanel>(
        SkyColourControls{Image14, Image6, Rectangle2},
        SkyColourInputs{Observer.latitude, Observer.Longitude, UniversalTime});
}

void TForm1::MakePerezAllskyImage() {
    SkyColour->MakePerezAllskyImage();
}

void TForm1::CreateSkyViewPanel() {
    SkyViewControls controls;
    controls.Image6 = Image6;
    controls.Image13 = Image13;
    controls.Rectangle1 = Rectangle1;
    controls.Text6 = Text6;
    controls.Rectangle4 = Rectangle4;
    controls.Text12 = Text12;
    controls.Rectangle2 = Rectangle2;
    controls.Text1 = Text1;
    controls.RecText5 = RecText5;
    controls.Rectext6 = Rectext6;
    controls.ComboBoxAsterism = ComboBoxAsterism;
    controls.CheckSatellites = CheckSatellites;
    controls.ShowAllSatellites = ShowAllSatellites;
    controls.CheckRockets = CheckRockets;
    // Filled by position, so the order must match the fields of SkyViewShared.
    const SkyViewShared shared{Observer,   Shared.Time,       CurrentKp, Shared.Globe,
                               Shared.Sky, Shared.Satellites, LIDAR,     LIDAR2};
    SkyViewHooks hooks;
    hooks.makeCompassHorizon = [this] { MakeCompassHorizon(); };
    hooks.moon = [this] {
        // The phase and the icon are renewed for UniversalTime before the bitmap and the name are
        // read; read earlier, they would belong to the previous call.
        ComputeMoonPhase(UniversalTime, kvl::MoonWaxing, kvl::MoonPhaseName);
        MakeMoonIcon();
        return kvl::SkyMoonLook{Image5->Bitmap(), kvl::MoonPhaseName};
    };
    // Half the scale, so a scale of 3 gives 1.5; 0 while there is no globe.
    hooks.asterRadius = [this] { return Globe ? Globe->Aster->scale().x / 2.0 : 0.0; };
    hooks.readSatellites = [] { return SkyViewSatellitesOf(SatelliteList); };
    // Writes the positions back to the same list that readSatellites reads.
    hooks.writeSatellites = [](const std::vector<kvl::SkyViewSatellite>& list) {
        StoreSkyViewPositions(list, SatelliteList);
    };
    // The angle of Image65 is read at each drawing, so the layer gets the turn of that moment.
    hooks.rocketLayer = [this](kit::Canvas& c) {
        kvl::DrawRocketSkyLayer(c, {Observer.latitude, Observer.Longitude, RocketTrack,
                                    RocketReleasePoints, RocketName, Image65->RotationAngle()});
    };
    SkyViewer = std::make_unique<SkyViewPanel>(controls, shared, std::move(hooks));
}

void TForm1::MakeSkyView() {
    SkyViewer->MakeSkyView();
}

void TForm1::ShowInfo(double x, double y, const QString& text) {
    SkyViewer->ShowInfo(x, y, text);
}

void TForm1::ShowInfoSatelliteHint(double x, double y, const QString& text) {
    SkyViewer->ShowInfoSatelliteHint(x, y, text);
}
