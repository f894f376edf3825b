#pragma once
// The oval builders of the globe: from the two boundaries of a model (CGM
// colatitudes at the 241 MLT samples) to the shared boundary point arrays and
// the vertex and index buffers of the oval, cusp and proton meshes. Pure data:
// the scene only copies the buffers into its meshes.

#include "astro/SceneRadii.h"
#include "spaceweather/MagneticFrame.h"
#include "spaceweather/OvalSamples.h"
#include "spaceweather/StarkovOvals.h"

#include <cstdint>
#include <vector>

namespace kvl {

// One geographic point of an oval boundary, degrees; southern latitudes negative.
struct TOvalPoint {
    float latitude = 0;
    float Longitude = 0;

    bool operator==(const TOvalPoint&) const = default;
};

// 482 points: 0..240 the equatorward boundary, 241..481 the poleward one, both
// at the MLT samples (noon, dawn, midnight, dusk, noon).
inline constexpr int OvalPointCount = 2 * OvalSampleCount;

struct TMeshVertex {
    float x = 0, y = 0, z = 0;

    bool operator==(const TMeshVertex&) const = default;
};

// A triangle mesh in the Earth sphere's own frame (surface at radius 0.5):
// positions only, no normals or texture coordinates.
struct TOvalMesh {
    std::vector<TMeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    bool operator==(const TOvalMesh&) const = default;
};

// Buffer sizes: one quad (4 vertices, 6 indices) per pair of neighbouring
// samples; the cusp takes the 40 quads within two hours of magnetic noon.
inline constexpr int OvalQuadCount = OvalSampleCount - 1;
inline constexpr int CuspQuadCount = 40;
inline constexpr int BandQuadCount = OvalQuadCount - CuspQuadCount;

// Radius of every oval vertex: a little above the Earth's surface.
inline constexpr double DefaultOvalRadius = kMarkLineRadius;

// Mesh colours (ARGB) and the oval band's opacity; the cusp and proton meshes
// are children of the band and inherit its opacity and visibility.
inline constexpr std::uint32_t OvalColor = 0xFF00FF00;       // lime
inline constexpr std::uint32_t CuspColor = 0xFFFF0000;       // red
inline constexpr std::uint32_t ProtonOvalColor = 0xFF1E90FF; // dodger blue
inline constexpr double OvalOpacity = 0.3;

// Everything a run of either model reads back or hands on: the working arrays
// (whichever model ran last filled them), the boundary points the oval icon and
// sky overlay read, and the six meshes.
struct TOvalState {
    TStarkovTable StarkovTable{};
    TStarkovTerms StarkovTerms{};
    TOvalSamples OvalColatPoleward{};
    TOvalSamples OvalColatEquatorward{};
    TOvalSamples OvalMagLonN{};
    TOvalSamples OvalMagLonS{};
    double MltOffsetN = 0;
    double MltOffsetS = 0;
    std::vector<TOvalPoint> OvalPointsN; // empty until the first build
    std::vector<TOvalPoint> OvalPointsS;
    TOvalMesh OvalN, CuspN, OvalS, CuspS;
    TOvalMesh ProtonOvalN, ProtonOvalS;
    bool ProtonVisible = false; // the Starkov model hides the proton meshes

    bool operator==(const TOvalState&) const = default;
};

// What a rebuild needs besides the state: the frame, Kp and the tick's Sun
// right ascension and Greenwich sidereal time (degrees).
struct TOvalInputs {
    double Kp = 3;
    double SunRA = 0;
    double SiderealTime = 0;
    double Radius = DefaultOvalRadius;
};

// The scene convention: north is -y, longitude 0 on -x, 90 E on -z.
TMeshVertex LatLonToVertex(double latitude, double longitude, double radius);

// Fills both magnetic longitude arrays and offsets for the inputs' time.
void ComputeOvalMagLongitudes(const TMagPoles& poles, const TOvalInputs& in, TOvalState& s);

// Builds one hemisphere's point array and band and cusp meshes from the state's
// colatitude and longitude arrays. `south` uses the mirrored frame and negates
// every latitude.
void BuildOvalHemisphere(const TMagFrame& frame, bool south, double radius, TOvalState& s);

// The proton mesh of one hemisphere (240 quads all the way round) from the
// state's colatitude arrays; the point arrays are left alone.
void BuildProtonHemisphere(const TMagFrame& frame, bool south, double radius, TOvalState& s);

// A full rebuild of the Starkov (1994) model; s.StarkovTable must hold the
// coefficients (InitStarkovCoefficients).
void MakeStarkovOvals(const TMagPoles& poles, const TMagFrame& frame, const TOvalInputs& in,
                      TOvalState& s);

// A full rebuild of the Soraas (2020) model: electron ovals into the band, cusp
// and point arrays, proton ovals into their own meshes.
void MakePrecipitationOvals(const TMagPoles& poles, const TMagFrame& frame, const TOvalInputs& in,
                            TOvalState& s);

} // namespace kvl
