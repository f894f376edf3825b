/*
 * Fills the azimuth and elevation colour grid for one Sun, prepared once and shared by all 3751
 * cells; a place and time are first turned into that Sun's direction.
 */
#include "skyviews/SkyLayer.h"

#include "astro/Planets.h"
#include "skyviews/SkyColoru.h"

namespace kvl {

SkyLayerColormap SkyLayerColours(double sunElevation, double sunAzimuth) {
    const TSunSky sun = PrepareSunSky(sunElevation, sunAzimuth);
    SkyLayerColormap colours;
    for (int j = 0; j < SkyLayerSectors; ++j)
        for (int i = 0; i < SkyLayerRings; ++i)
            colours[j][i] = SkyColor(sun, SkyLayerStep * i, SkyLayerStep * j);
    return colours;
}

SkyLayerColormap SkyLayerColoursAt(double latitude, double longitude, TDateTime ut) {
    TBodies bodies;
    double obliquity = 0, azimuth = 0, elevation = 0;
    // AltAz fills azimuth before elevation, SkyLayerColours takes elevation first.
    AltAz(bodies, obliquity, SunIndex, latitude, longitude, ut, azimuth, elevation);
    return SkyLayerColours(elevation, azimuth);
}

} // namespace kvl
