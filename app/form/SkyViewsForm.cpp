// The window's methods of the SKY and SUN views: forwards to the sky-colour
// model and the panels of skyviews/form/.

#include "app/form/TForm1.h"
#include "skyviews/SkyColoru.h"

void TForm1::InitSkyCoefficients() {
    kvl::InitSkyCoefficients();
}
