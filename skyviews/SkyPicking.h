#pragma once
// What a pointer on the SKY picture means: where it lands on the picture, what
// a click there picks, which satellite a hover names, how far it has turned
// around the picture's middle, and how a zoom step resizes the layers.
//
// The picture positions the tests here run against are those the last sky
// drawing wrote into the records: stars and bodies rounded, at (0, 0) when
// not drawn; satellites unrounded and written also below the horizon.

#include "astro/Planets.h"
#include "globe/GlobeState.h"
#include "stars/Stars.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <span>

namespace kvl {

// A click this far or further from the middle of the picture (in picture
// pixels) is beyond the horizon ring (radius 237) and picks nothing.
inline constexpr double SkyPickLimit = 240;
// Half sides of the square boxes around the picture point that a star, a body
// (drawn as a disc of radius 12, the Moon as a 48-pixel glyph), a satellite,
// the zenith and a hovered satellite must lie in.
inline constexpr int StarPickBox = 4;
inline constexpr int BodyPickBox = 32;
inline constexpr int SatellitePickBox = 16;
inline constexpr int ZenithPickBox = 16;
inline constexpr int SatelliteHoverBox = 8;
// Zoom-out stops at this width and height: the click mapping divides by the
// width less one, and a few dozen units still show the sky as a picture.
inline constexpr double MinSkyLayerSize = 48;

// Bearing in degrees of a point around the middle of a box of that size (own
// coordinates, y down): 0 straight above, 90 to the right, 180 below, 270 to
// the left. Straight above reads 360 (the reduction leaves a whole turn alone).
double PointerBearing(QPointF p, QSizeF box);

// The picture pixel under a point of a control of that size showing a
// picture of that size (halves to even); the inverse of where the sky view
// places its info box. A control one unit wide or less maps everything to 0.
QPoint SkyPicturePoint(QPointF p, QSizeF control, QSize picture);

// True when the click at that picture pixel lies inside the pick circle of
// a picture of that size.
bool WithinSkyPickLimit(QPoint at, QSize picture);

// True when (x, y) lies in the square box of half side `half` around `at`,
// edges included.
inline bool InPickBox(double x, double y, QPoint at, int half) {
    return at.x() - half <= x && x <= at.x() + half && at.y() - half <= y && y <= at.y() + half;
}

// The first node of a list chained by Next whose X, Y lie in the box.
template <class Node> Node* FirstInPickBox(Node* head, QPoint at, int half) {
    for (Node* n = head; n; n = n->Next)
        if (InPickBox(n->X, n->Y, at, half))
            return n;
    return nullptr;
}

// A satellite as a click or a hover on the picture sees it: its picture
// position, unrounded and written also below the horizon.
struct SkySatellite {
    int index = 0;
    int noradId = 0;
    QString name;
    double X = 0, Y = 0, Elevation = 0;
};

// What a click inside the pick circle matched. At most one of star, body and
// satellite is set: the first match in that order wins. A zenith pick keeps
// the thing matched in the same click, but the kind is the zenith.
struct SkyPick {
    TPickedKind kind = pkNothing;
    const Stars_rec* star = nullptr;
    int body = -1;
    const SkySatellite* satellite = nullptr;
};

// The first star in list order within 4 pixels, else the first body of the ten
// within 32, else the first satellite within 16; then the zenith when the
// picture's middle is within 16.
SkyPick PickSkyPoint(QPoint at, QSize picture, const Stars_rec* stars, const TBodies& bodies,
                     std::span<const SkySatellite> satellites);

// The satellite whose name a hover at that picture pixel shows: the first in
// list order within 8 pixels, and only when it is above the horizon (one
// below it in the box hides the hint even if another above it is there too).
const SkySatellite* HoveredSatellite(std::span<const SkySatellite> satellites, QPoint at);

// The layers' box after a zoom step of `delta` units: the same centre, the
// width and the height each grown by delta. Shrinking stops at
// MinSkyLayerSize (a box already smaller keeps its size).
QRectF ZoomSkyBox(const QRectF& box, double delta);

// The compass readout of a rotation: a blank, whole degrees, the degree sign.
QString RotationText(double degrees);

} // namespace kvl
