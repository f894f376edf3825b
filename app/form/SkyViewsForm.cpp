// The window's methods of the SKY and SUN views: forwards to the sky-colour
// model and the panels of skyviews/form/.

#include "app/form/TForm1.h"
#include "skyviews/SkyColoru.h"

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
