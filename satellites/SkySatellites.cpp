/*
 * Copies the satellite list into plain values for the SKY view, and later carries the picture
 * position and heading of each drawn entry back into its record. Index ties the two directions
 * together, so the copies hold no pointer into the list.
 */
#include "satellites/SkySatellites.h"

#include "kit/scene/Mesh3D.h"

#include <cmath>

std::vector<kvl::SkyViewSatellite> SkyViewSatellitesOf(TSatellites list) {
    std::vector<kvl::SkyViewSatellite> out;
    for (TSatellites p = list; p; p = p->Next) {
        // Those on the ground are not drawn, but a picked one is still named.
        kvl::SkyViewSatellite s;
        s.index = p->index;
        s.Name = p->Name;
        s.Altitude = p->Altitude;
        s.Azimuth = p->Azimuth;
        s.Elevation = p->Elevation;
        if (p->Body) {
            const kit::Vec3 at = p->Body->absolutePosition();
            s.markDistance = std::sqrt(at.x * at.x + at.y * at.y + at.z * at.z);
        }
        s.X = p->X;
        s.Y = p->Y;
        s.Heading = p->Heading;
        out.push_back(s);
    }
    return out;
}

void StoreSkyViewPositions(const std::vector<kvl::SkyViewSatellite>& drawn, TSatellites list) {
    TSatellites p = list;
    for (const kvl::SkyViewSatellite& s : drawn) {
        // Both lists are in index order.
        while (p && p->index != s.index)
            p = p->Next;
        // An index with no record from p onward runs p off the end, and the entries after it are
        // not stored either.
        if (!p)
            return;
        p->X = s.X;
        p->Y = s.Y;
        p->Heading = s.Heading;
    }
}
