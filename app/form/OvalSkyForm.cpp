// The window's methods of the oval on the local sky: forwards to the panel of
// spaceweather/form/ and its making.

#include "app/form/TForm1.h"
#include "spaceweather/OvalSky.h"
#include "spaceweather/OvalSkyPictures.h"

void TForm1::CreateOvalSkyPanel() {
    OvalSky = std::make_unique<OvalSkyPanel>(
        OvalSkyControls{Image10, Text9, Text7, Text8, Image65, Image6, Rectangle2},
        OvalSkyStateRefs{OvalState, Observer.latitude, Observer.Longitude, UniversalTime, CurrentKp,
                         Shared.Sky, SkyOverlayOpacity},
        OvalSkyHooks{[this] { return MakeMoonIcon(); }});
}

void TForm1::MakeOvalIcon() {
    OvalSky->MakeOvalIcon();
}
void TForm1::MakeOvalSkyImage() {
    OvalSky->MakeOvalSkyImage();
}
int TForm1::CountOvalPixels(const QImage& bitmap, std::uint32_t a, std::uint32_t b) {
    return kvl::CountOvalPixels(bitmap, a, b);
}
double TForm1::OverlayOpacityFromSun(double elevation) {
    return kvl::OverlayOpacityFromSun(elevation);
}
