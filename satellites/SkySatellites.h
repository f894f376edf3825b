#pragma once
// The tracked satellites as the SKY view reads them, and what the view writes
// back into their records: the picture position and the heading across it.

#include "satellites/Satelliteu.h"
#include "skyviews/SkyView.h"

#include <vector>

// Every satellite, with the distance of its mark from the scene origin (a
// mark never placed stays at the origin).
std::vector<kvl::SkyViewSatellite> SkyViewSatellitesOf(TSatellites list);
// The picture positions and headings of a drawing, back into the records of
// the same indices.
void StoreSkyViewPositions(const std::vector<kvl::SkyViewSatellite>& drawn, TSatellites list);
