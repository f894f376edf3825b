#pragma once
// Geographic position to UTM (transverse Mercator, scale 0.9996, false easting
// 500 km, false northing 10000 km south of the equator) on one of 23 reference
// ellipsoids, with the Norway and Svalbard zone exceptions, and the
// degree-minute-second split of an angle.

#include <QString>
#include <array>
#include <cstdint>

namespace kvl {

struct TDMS {
    std::int32_t Deg = 0;
    std::uint8_t Min = 0; // 0..59
    double Sec = 0;       // 0 up to (not including) 60
};

struct TEllipsoid {
    const char* EllipsoidName; // for reference only
    double EquatorialRadius;   // metres
    double PolarRadius;        // metres
};

extern const std::array<TEllipsoid, 23> Ellipsoids;

// The ellipsoid the program converts on: WGS 84.
inline constexpr int WGS84Ellipsoid = 22;
// Row of Ellipsoids used by the program, set at the form's creation.
extern int UTMEllipsoid;

// Whole degrees, whole minutes and seconds of a non-negative angle.
TDMS DecimalToDMS(double x);

// sin/cos of an angle in radians.
double Tan(double x);

// Band letter of a latitude: 8-degree bands from "C" (-80 < lat <= -72) to "W",
// "X" for 72 < lat <= 84, "Z" outside; "I" and "O" are not used.
QChar UTMLetterDesignator(double latitude);

// Northing and easting in metres, zone and band of a position (degrees, east
// positive), on row `ellipsoid` of Ellipsoids (WGS 84 for a row not in the table).
// A latitude beyond +-90 or a longitude beyond +-180 (or NaN) gives NaN northing
// and easting and zone 0.
void LatLonToUTM(int ellipsoid, double latitude, double longitude, double& northing,
                 double& easting, std::uint8_t& zone, QChar& letter);

} // namespace kvl
