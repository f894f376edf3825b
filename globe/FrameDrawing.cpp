#include "globe/FrameDrawing.h"

#include "astro/Kvelary3Du.h"
#include "astro/Planets.h"
#include "globe/GlobeMath.h"
#include "kit/rtl/FailureLog.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kvl {

using kit::Vec3;

kit::Vec3 EarthPoint(const GeoPoint& p, double radius) {
    Vec3 v;
    LatLonToXYZ(p.latitude, p.longitude, radius, v.x, v.y, v.z);
    return v;
}

kit::Vec3 DrawRadialLine(FrameCanvas& canvas, const GeoPoint& p, QRgb argb) {
    const Vec3 end = EarthPoint(p, kMarkLineRadius);
    canvas.drawLine({0, 0, 0}, end, 1.0, argb);
    return end;
}

GeoPoint SubsolarPoint(double sunRA, double sunDec, double siderealTime) {
    return {sunDec, ModPositive(sunRA - siderealTime, 360.0)};
}

bool SecondMarkerShown(double cameraZ, double zoomStep) {
    return cameraZ > -5.0 - 2.0 * zoomStep;
}

MoonOverCentre MoonAtViewCentre(double moonElevation, double cameraZ, double moonDistance,
                                const GeoPoint& observer) {
    MoonOverCentre r;
    if (!(moonElevation > kMoonOverheadElevation))
        return r;
    r.hitTest = false;
    if (std::fabs(cameraZ) > moonDistance) {
        r.centreText = QStringLiteral("Dark side of the Moon");
    } else {
        const TLatLonString t = Convert2DegMinSec(observer.latitude, observer.longitude);
        r.centreText = t.latitude + ' ' + t.Longitude;
    }
    return r;
}

MoonElevation::MoonElevation()
    : m_compute(
          [bodies = TBodies{}, obliquity = 0.0](TDateTime ut, double lat, double lon) mutable {
              double azimuth = 0, elevation = 0;
              AltAz(bodies, obliquity, MoonIndex, lat, lon, ut, azimuth, elevation);
              return elevation;
          }) {}

double MoonElevation::operator()(TDateTime ut, double latitude, double longitude) {
    if (!m_valid || ut != m_ut || latitude != m_latitude || longitude != m_longitude) {
        m_elevation = m_compute(ut, latitude, longitude);
        m_ut = ut;
        m_latitude = latitude;
        m_longitude = longitude;
        m_valid = true;
    }
    return m_elevation;
}

namespace {

void drawPolyline(FrameCanvas& canvas, const std::vector<Vec3>& points) {
    for (size_t i = 1; i < points.size(); ++i)
        canvas.drawLine(points[i - 1], points[i], kFigureOpacity, kFigureColor);
}

} // namespace

void DrawFigure(FrameCanvas& canvas, const AST_DATA* figure, double siderealTime, double asterScale,
                double earthScale) {
    std::vector<Vec3> points;
    // A pen-up is never followed by another: the node after one is a star
    // whatever its number says.
    bool afterPenUp = false;
    for (const AST_DATA* n = figure; n; n = n->Next) {
        if (n->HD == 0 && !afterPenUp) {
            drawPolyline(canvas, points);
            points.clear();
            afterPenUp = true;
            continue;
        }
        afterPenUp = false;
        if (!n->Found)
            continue;
        const GeoPoint star{n->DEC / 100000.0, ModPositive(n->RA / 100000.0 - siderealTime, 360.0)};
        points.push_back(EarthPoint(star, asterScale / 2.0 - 1.0) / earthScale);
    }
    drawPolyline(canvas, points);
}

void DrawPointers(FrameCanvas& canvas, const PointerInputs& in) {
    if (!in.asterVisible)
        return;
    if (in.pickedKind == 1) {
        canvas.drawLine({0, 0, 0}, in.star / in.earthScale, 1.0, kSiteLineColor);
        DrawFigure(canvas, in.figure, in.siderealTime, in.asterScale, in.earthScale);
    } else if (in.pickedKind == 2) {
        canvas.drawLine({0, 0, 0}, in.body / in.earthScale, 1.0, kBodyPointerColor);
    }
}

void DrawRockets(FrameCanvas& canvas, const RocketNode* track, const RocketNode* releasePoints,
                 double maxAltitude, const RainbowColorFunction& rainbowColor) {
    for (const RocketNode* n = track; n; n = n->next) {
        const QRgb c = rainbowColor(double(n->altitude) * 1000.0 / (maxAltitude + 1.0));
        canvas.fillCube({n->x, n->y, n->z}, kRocketCubeEdge, kRocketOpacity, c);
    }
    // Group sizes 8 to 4 give edges of 0.0016 to 0.0008.
    for (const RocketNode* n = releasePoints; n; n = n->next)
        canvas.drawCube({n->x, n->y, n->z}, n->size / 5000.0, kRocketOpacity, n->colour);
}

void DrawGroundTrack(FrameCanvas& canvas, const GroundTrackNode* track) {
    for (const GroundTrackNode* n = track; n && n->Next; n = n->Next)
        canvas.drawLine({n->X, n->Y, n->Z}, {n->Next->X, n->Next->Y, n->Next->Z}, n->Fade,
                        kGroundTrackColor);
}

void DrawTerminator(FrameCanvas& canvas, double sunRA, double sunDec, double siderealTime) {
    const GeoPoint sun = SubsolarPoint(sunRA, sunDec, siderealTime);
    const Vec3 s = EarthPoint(sun, 1.0);
    // Two unit vectors spanning the plane at right angles to the Sun: the
    // equator 90 degrees east of the subsolar point lies in it at any
    // declination, and the second is at right angles to both.
    const Vec3 u = EarthPoint({0.0, sun.longitude + 90.0}, 1.0);
    const Vec3 v = s.cross(u);
    constexpr int kSegments = 360;
    Vec3 points[kSegments];
    for (int k = 0; k < kSegments; ++k) {
        const double a = k * std::numbers::pi / 180.0;
        points[k] = (u * std::cos(a) + v * std::sin(a)) * kTerminatorRadius;
    }
    for (int k = 0; k < kSegments; ++k)
        canvas.drawLine(points[k], points[(k + 1) % kSegments], kTerminatorOpacity,
                        kTerminatorColor);
}

void DrawGlobeFrame(FrameCanvas& canvas, const GlobeFrameInputs& in, GlobeFrameMarks& marks) {
    marks.Ball = DrawRadialLine(canvas, in.site, kSiteLineColor);
    marks.MNP = DrawRadialLine(canvas, in.magNorth, kSiteLineColor);
    marks.MSP = DrawRadialLine(canvas, in.magSouth, kSiteLineColor);
    marks.Ball3 = DrawRadialLine(canvas, SubsolarPoint(in.sunRA, in.sunDec, in.siderealTime),
                                 kSubsolarLineColor);

    marks.Ball2 = EarthPoint(in.observer, kObserverMarkRadius);
    marks.Ball4 = EarthPoint(in.observer, kObserverPointerRadius);

    marks.Ball5Visible = SecondMarkerShown(in.cameraZ, in.zoomStep);
    if (*marks.Ball5Visible)
        marks.Ball5 = DrawRadialLine(canvas, in.marker, kMarkerLineColor);

    if (in.moonElevation) {
        const MoonOverCentre moon =
            MoonAtViewCentre(in.moonElevation(), in.cameraZ, in.moonDistance, in.observer);
        marks.MoonHitTest = moon.hitTest;
        marks.Text2 = moon.centreText;
    }

    DrawPointers(canvas, in.pointers);

    if (in.checkRockets && in.rocketLoaded)
        DrawRockets(canvas, in.rocketTrack, in.rocketReleasePoints, in.rocketMaxAltitude,
                    in.rainbowColor);

    if (in.checkSatellites && in.groundTrack)
        DrawGroundTrack(canvas, in.groundTrack);

    if (in.showTerminator)
        DrawTerminator(canvas, in.sunRA, in.sunDec, in.siderealTime);
}

void DrawGuardedFrame(int appState, FrameCanvas& canvas, const std::function<void()>& draw) {
    if (appState <= 0)
        return;
    canvas.beginScene();
    try {
        draw();
        kit::ReportSuccess("SphereEarthRender");
    } catch (...) {
        // A bad frame is not worth a message to the user; the next one starts over.
        kit::ReportFailure("SphereEarthRender", kit::CurrentExceptionText());
    }
    canvas.endScene();
}

} // namespace kvl
