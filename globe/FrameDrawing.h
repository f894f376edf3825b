#pragma once
// The lines and cubes the globe draws on every frame of the Earth sphere, and
// where its small marker spheres go: site and pole lines, the subsolar point,
// the observer marks, the second marker, the Moon over the view centre, the
// pointers with the picked star's figure, the rocket flight, the satellite's
// ground track and the day-night terminator.
//
// Everything is in the Earth sphere's own frame (surface at 0.5). Targets the
// rest of the program keeps in scene coordinates (pointer targets, figure
// stars) are divided by the sphere's scale: it sits unrotated at the origin.
// Each step takes plain values; DrawGlobeFrame runs them all in order and
// reports the marker changes for the caller to apply to its scene objects.

#include "astro/SceneRadii.h"
#include "globe/FrameCanvas.h"
#include "globe/RocketTrack.h"
#include "kit/rtl/DateTimeSerial.h"
#include "kit/scene/Vec3.h"
#include "satellites/GroundTrack.h"
#include "stars/Stars.h"

#include <QRgb>
#include <QString>
#include <functional>
#include <optional>

namespace kvl {

inline constexpr QRgb kSiteLineColor = 0xFFFF0000; // also pole lines and star pointer
inline constexpr QRgb kSubsolarLineColor = 0xFFFFFF00;
inline constexpr QRgb kMarkerLineColor = 0xFF87CEEB;
inline constexpr QRgb kBodyPointerColor = 0xFF00FF00;
inline constexpr QRgb kFigureColor = 0xFFFFFF00;
inline constexpr double kFigureOpacity = 0.7;
inline constexpr double kRocketOpacity = 0.6;
inline constexpr double kRocketCubeEdge = 0.0016; // about 20 km
inline constexpr QRgb kGroundTrackColor = 0xFFFFA500;
inline constexpr QRgb kTerminatorColor = 0xFFC0C0C0;
inline constexpr double kTerminatorOpacity = 0.8;
// Just above the surface, below the marks and ovals.
inline constexpr double kTerminatorRadius = 0.501;
// Above this the Moon hides the view centre from clicks.
inline constexpr double kMoonOverheadElevation = 80.0;

struct GeoPoint {
    double latitude = 0, longitude = 0; // degrees
};

kit::Vec3 EarthPoint(const GeoPoint& p, double radius);

// A line from the Earth's centre to the point at the marks' radius; returns
// the end point, where the point's marker sphere goes.
kit::Vec3 DrawRadialLine(FrameCanvas& canvas, const GeoPoint& p, QRgb argb);

// The place with the Sun in the zenith: longitude in 0..360.
GeoPoint SubsolarPoint(double sunRA, double sunDec, double siderealTime);

// The second marker shows only with the camera close to the Earth.
bool SecondMarkerShown(double cameraZ, double zoomStep);

struct MoonOverCentre {
    bool hitTest = true;
    std::optional<QString> centreText; // the view-centre text while the Moon is overhead
};
// With the Moon overhead a click at the view centre must reach the Earth, and
// from beyond the Moon the camera looks at its far side.
MoonOverCentre MoonAtViewCentre(double moonElevation, double cameraZ, double moonDistance,
                                const GeoPoint& observer);

// The Moon's elevation over the observer, remembered for the last moment and
// place asked: the frame asks every time, the answer changes once a tick. It
// computes on bodies of its own, so the frame never writes the shared ones.
class MoonElevation {
public:
    using Compute = std::function<double(TDateTime, double latitude, double longitude)>;
    MoonElevation(); // from the ephemeris
    explicit MoonElevation(Compute compute) : m_compute(std::move(compute)) {}
    double operator()(TDateTime ut, double latitude, double longitude);

private:
    Compute m_compute;
    bool m_valid = false;
    TDateTime m_ut = 0;
    double m_latitude = 0, m_longitude = 0, m_elevation = 0;
};

// The picked star's figure as polylines one scene unit inside the
// constellation sphere (radius asterScale / 2), converted into the Earth frame.
void DrawFigure(FrameCanvas& canvas, const AST_DATA* figure, double siderealTime, double asterScale,
                double earthScale);

struct PointerInputs {
    bool asterVisible = false; // the constellation view
    int pickedKind = -1;
    kit::Vec3 star, body; // LIDAR and LIDAR2, scene coordinates
    const AST_DATA* figure = nullptr;
    double siderealTime = 0;
    double asterScale = 501;
    double earthScale = 7;
};
void DrawPointers(FrameCanvas& canvas, const PointerInputs& in);

// Solid cubes coloured by the point's share of the flight's highest altitude,
// then the release points as wire cubes of their group's size and colour.
using RainbowColorFunction = std::function<QRgb(double value)>;
void DrawRockets(FrameCanvas& canvas, const RocketNode* track, const RocketNode* releasePoints,
                 double maxAltitude, const RainbowColorFunction& rainbowColor);

// Each node's line to its successor, faded by the node.
void DrawGroundTrack(FrameCanvas& canvas, const GroundTrackNode* track);

// The great circle 90 degrees from the subsolar point, in 360 one-degree
// segments. Sampling one latitude per longitude instead breaks down near the
// equinoxes, when the circle runs almost through the poles.
void DrawTerminator(FrameCanvas& canvas, double sunRA, double sunDec, double siderealTime);

struct GlobeFrameInputs {
    GeoPoint site, magNorth, magSouth, observer, marker;
    double sunRA = 0, sunDec = 0, siderealTime = 0;
    double cameraZ = -10, zoomStep = 1;
    // Called once per frame; the frame's one costly computation.
    std::function<double()> moonElevation;
    double moonDistance = 10; // of the Moon's scene position from the origin
    PointerInputs pointers;
    bool checkRockets = false, rocketLoaded = false;
    const RocketNode* rocketTrack = nullptr;
    const RocketNode* rocketReleasePoints = nullptr;
    double rocketMaxAltitude = 0;
    RainbowColorFunction rainbowColor;
    bool checkSatellites = false;
    const GroundTrackNode* groundTrack = nullptr;
    bool showTerminator = false;
};

// What a frame changes on the scene's objects; a step that did not run leaves
// its fields empty.
struct GlobeFrameMarks {
    std::optional<kit::Vec3> Ball, MNP, MSP, Ball3, Ball2, Ball4, Ball5;
    std::optional<bool> Ball5Visible, MoonHitTest;
    std::optional<QString> Text2;
};

// The eleven steps in order. Throws what a step throws, with the marks of the
// steps before it filled in.
void DrawGlobeFrame(FrameCanvas& canvas, const GlobeFrameInputs& in, GlobeFrameMarks& marks);

// Runs `draw` between the canvas's beginScene and endScene, and nothing at all
// before the first tick (appState <= 0). A failure ends the drawing silently:
// what was drawn stays, the scene is still ended, the next frame starts over.
void DrawGuardedFrame(int appState, FrameCanvas& canvas, const std::function<void()>& draw);

} // namespace kvl
