#pragma once
// The tracked satellites: the records read from a TLE file, their propagation
// to a sub-point and look angles for an observer, the ground track of one of
// them, and the geometry of their marks. The scene objects a record points to
// belong to the satellite panel, which creates and frees them; nothing here
// touches them.

#include "satellites/GroundTrack.h"
#include "satellites/SGP4UNIT.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kit {
class Mesh3D;
class Sphere3D;
} // namespace kit

// WGS-84 equatorial radius (km): altitudes and the scene radius are taken from it.
inline constexpr double kEarthRadiusKm = 6378.137;

// Where an object's resonance integration stood after its last propagation.
// Handed back with a later time on the same side of the epoch it lets the
// integrator carry on instead of walking again from epoch; all zero is the
// epoch. Three numbers, not a second record, so a large list stays small.
struct ResonanceStep {
    double Atime = 0, Xli = 0, Xni = 0;
};

struct Satellites_rec {
    QString Name; // the name line as read, trailing blanks included
    std::int32_t NORADID = 0;
    QString INTCODE;        // "1998-067A"
    std::int32_t index = 0; // file order from 0; the settings refer to satellites by it
    bool IsTracked = true;
    kvl::ElSetRec SatRec;               // as sgp4init left it; see PropagateCarried
    ResonanceStep Carried;              // the per-tick update's integrator
    double Latitude = 0, Longitude = 0; // sub-point of the last update, degrees
    double Altitude = 0;                // km above kEarthRadiusKm
    double Velocity = 0;                // km/s, inertial
    double Period = 0;                  // minutes
    double Azimuth = 0, Elevation = 0;  // look angles, degrees
    double Bearing = 0;                 // direction of motion over the ground, degrees
    double Heading = 0;                 // direction across the SKY picture (the SKY view's)
    kit::Mesh3D* Body = nullptr;
    kit::Sphere3D* Touch = nullptr;
    double X = 0, Y = 0; // SKY picture position (the SKY view's)
    Satellites_rec* Next = nullptr;
    // Why the element set cannot be propagated; empty when it can. Such a
    // satellite keeps its place (and index) in the list but is never placed.
    QString Unusable;
};
using TSatellites = Satellites_rec*;

// Head of the list; built only by the loader, freed only by FreeSatelliteRecords.
inline TSatellites SatelliteList = nullptr;
// Its last record, so a long file appends in constant time.
inline TSatellites SatelliteTail = nullptr;

// Element lines are read up to this column; the checksum after it is not read.
inline constexpr int kTleLineColumns = 68;

// "98067A   " -> "1998-067A", "21035A" -> "2021-035A": years below 57 are 20yy.
QString FormatIntlDesignator(const QString& s);

// Fills a record from its three lines: the identity, the epoch and the
// propagator state. An element set whose fields are not numbers, or whose
// eccentricity is not below 1 or mean motion not above 0, never reaches the
// propagator: its reason goes into rec.Unusable and its state stays zero.
void ReadTleRecord(const QString& name, const QString& line1, const QString& line2,
                   Satellites_rec& rec);

// True when the lines hold at least one well-formed element set: a line 1 and
// the line 2 after it, each of at least 69 characters with a right mod-10
// checksum, for the same catalogue number. A downloaded body without one is not
// a TLE file.
bool HoldsElementSet(const QStringList& lines);
// The mod-10 checksum of the first 68 columns (a minus sign counts 1).
int TleChecksum(const QString& line);

// Appends at the tail; returns the record.
TSatellites AppendSatellite(TSatellites rec);
// Frees every record (not their scene objects) and empties the list.
void FreeSatelliteRecords();
int CountTrackedSatellites();
// The first record with that index, or nullptr.
TSatellites SatelliteByIndex(int index);

// Julian date of a UT moment with its milliseconds dropped, as the propagation
// takes time.
double JulianDateWholeSeconds(kvl::TDateTime ut);

struct SubPoint {
    double latitude = 0, longitude = 0; // geocentric latitude, east longitude, degrees
    double distance = 0;                // km from the Earth's centre
    double x = 0, y = 0, z = 0;         // the point itself, Earth-fixed, km
};
// The point under an inertial position r (km) at Greenwich sidereal angle g (radians).
SubPoint EarthFixedSubPoint(const kvl::SgpVector& r, double g);
// The same with the angle's cosine and sine, for many positions at one moment.
SubPoint EarthFixedSubPoint(const kvl::SgpVector& r, double cosG, double sinG);

// What one update of every record shares: the moment's Julian date (whole
// seconds) and sidereal angle, and the observer (degrees, metres above the
// ellipsoid) in the rotating frame of the propagator's positions.
struct UpdateMoment {
    double jd = 0;
    double g = 0; // Greenwich sidereal angle, radians
    double cosG = 1, sinG = 0;
    double R[3] = {0, 0, 0};
    double sinPhi = 0, cosPhi = 0, sinTheta = 0, cosTheta = 0;
};
UpdateMoment UpdateMomentOf(kvl::TDateTime ut, double latitude, double longitude,
                            double altitudeMetres);

// Beyond this distance from its epoch an element set says nothing useful and
// a resonant one would cost seconds to integrate: the object gets no position.
inline constexpr double kMaxMinutesFromEpoch = 200 * 365.25 * 1440;

// sgp4 (WGS-84) of the stored record, its integrator taken from and left in
// carried; the record is lent to the propagator and given back member for
// member as it was. Outside kMaxMinutesFromEpoch, or at a time that is no
// number, r and v are NaN and false is returned without propagating.
bool PropagateCarried(kvl::ElSetRec& stored, ResonanceStep& carried, double tsince,
                      kvl::SgpVector& r, kvl::SgpVector& v);

// One update of a record at a UT moment for an observer (degrees, metres above
// the ellipsoid): velocity, look angles, bearing from the previous sub-point,
// altitude and the new sub-point. A record with Unusable set is left as it is.
// Too far from its epoch the record keeps its sub-point and bearing but its
// altitude, velocity and elevation are NaN, so it is neither placed nor seen.
void PropagateSatellite(Satellites_rec& s, kvl::TDateTime ut, double latitude, double longitude,
                        double altitudeMetres);
// The same at a moment worked out once for many; where the update put the
// satellite goes to *where when given.
void PropagateSatellite(Satellites_rec& s, const UpdateMoment& m, SubPoint* where = nullptr);

// The ground track of a record around t: 2n + 1 nodes a minute apart, n half
// the period in minutes rounded to even, with fades from 0.2 to 1.0 and scene
// points at radius (altitude + Earth radius) * k. An orbit longer than four
// days shows the two days on either side of t (a mean motion near 0 would
// otherwise ask for millions of nodes every rebuild). The caller owns the list
// (free it with FreeGroundTrackNodes); none for a record without a period or
// with a node too far from its epoch. The nodes are propagated outward from
// the epoch, one integrator per side, so neither ever walks back.
inline constexpr int kGroundTrackMaxHalfMinutes = 2 * 1440;
GroundTrackNode* BuildGroundTrack(const Satellites_rec& s, kvl::TDateTime t, double k);
void FreeGroundTrackNodes(GroundTrackNode*& head);

// The globe's convention: colatitude c = 90 - latitude, l = longitude + 180,
// x = r sin c cos l, y = -r cos c, z = r sin c sin l.
void SphericalToScene(double latitude, double longitude, double radius, double& x, double& y,
                      double& z);

// Single-precision 2D points of the mark's outline.
struct TPoint2F {
    float X = 0, Y = 0;
};
TPoint2F ScalePoint(TPoint2F p, double factor);
template <std::size_t N> void ScalePolygon(std::array<TPoint2F, N>& polygon, double factor) {
    for (TPoint2F& p : polygon)
        p = ScalePoint(p, factor);
}
// The mark: a flat body with an antenna and two panels, already scaled.
std::array<TPoint2F, 15> SatelliteMarkOutline();
extern const std::array<std::uint32_t, 21> kSatelliteMarkIndices;

// Angle helpers of the look-angle formulas (radians).
double WrapToPi(double a);               // one correction into [-pi, pi]
double ATan2Swapped(double x, double y); // atan2(y, x)
double ASin(double x);                   // exact at 0 and +-1
double ACos(double x);                   // exact at 0 and +-1
