#pragma once
// Geomagnetic (CGM) frame of one epoch: the pole positions and the rotations
// from the CGM frame of each hemisphere to geographic coordinates. The southern
// hemisphere is handled as a mirrored northern one: its frame's axis points at
// the south pole reflected in the equator, and callers negate the latitudes it
// gives.

#include <array>

namespace kvl {

// CGM poles, degrees, east longitude positive; the south latitude is negative.
struct TMagPoles {
    double NorthLatitude = 0;
    double NorthLongitude = 0;
    double SouthLatitude = 0;
    double SouthLongitude = 0;
};

// The epochs of the epoch box, in its item order.
inline constexpr int MagEpochCount = 4;
inline constexpr std::array<const char*, MagEpochCount> MagEpochNames = {"2025", "2020", "2010",
                                                                         "1965"};
inline constexpr std::array<TMagPoles, MagEpochCount> MagPoleTable = {{
    {83.9858, -84.5341, -74.4459, 125.2976},
    {83.5996, -84.6887, -74.4319, 125.5783},
    {82.7058, -84.294, -74.2806, 126.0043},
    {80.2925, -80.8632, -74.1872, 126.4015},
}};

// Sets `poles` to the epoch of the epoch box's item index. An index outside the
// table leaves them as they are and returns false.
bool SetMagneticPoles(int epochIndex, TMagPoles& poles);

// 3 x 3 rotation, row by row. Geographic axes: x to (0°, 0°), y to (0°, 90° E),
// z to the north pole.
using TMagMatrix = std::array<double, 9>;

struct TMagFrame {
    TMagMatrix MagToGeoNorth{1, 0, 0, 0, 1, 0, 0, 0, 1};
    TMagMatrix MagToGeoSouth{1, 0, 0, 0, 1, 0, 0, 0, 1};

    bool operator==(const TMagFrame&) const = default;
};

// Rz(lambda) * Ry(theta): turns the frame's z axis to the point theta degrees
// from the north pole at longitude lambda.
TMagMatrix MagRotation(double thetaDeg, double lambdaDeg);

// Both rotations for the given poles.
TMagFrame ComputeMagMatrices(const TMagPoles& poles);

// Geographic latitude and longitude (degrees, longitude in [-180, 180)) of the
// point at CGM colatitude `colat` and magnetic longitude `magLon` (degrees).
void CGMToGeoNorth(const TMagFrame& frame, double colat, double magLon, double& lat, double& lon);
// The same in the mirrored southern frame: `lat` comes out northern (positive
// near the pole) and the caller negates it.
void CGMToGeoSouth(const TMagFrame& frame, double colat, double magLon, double& lat, double& lon);

// The inverse turn: CGM latitude and magnetic longitude (degrees, longitude in
// (-180, 180]) of the geographic point (lat, lon).
void GeoToMagNorth(const TMagFrame& frame, double lat, double lon, double& magLat, double& magLon);
// The same for a southern point, taken mirrored into the north as the southern
// frame is: `magLat` comes out positive near the south CGM pole.
void GeoToMagSouth(const TMagFrame& frame, double lat, double lon, double& magLat, double& magLon);

} // namespace kvl
