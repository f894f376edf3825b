/*
 * Turns mouse, wheel, gesture, button and dial events into changes of the stacked sky pictures and
 * of the state in s, and calls the hooks in h for work done elsewhere. Dragging the sky and moving
 * the dial both end in turnSky, while the wheel, the zoom buttons and gestures all end in
 * SkyZoomGesture, which keeps the layers aligned. Pointer carries values between events: a press
 * stores the grab angle or offset that the following moves subtract.
 */
#include "skyviews/form/SkyInteractionPanel.h"

#include "astro/Kvelary3Du.h"
#include "kit/2D/Animator.h"
#include "kit/2D/Canvas.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/rtl/NumberFormat.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SkyTabLayout.h"
#include "stars/Stars.h"

#include <QDial>

using namespace kvl;

SkyInteractionPanel::SkyInteractionPanel(const SkyInteractionControls& controls,
                                         const SkyInteractionState& state,
                                         SkyInteractionHooks hooks)
    : c(controls), s(state), h(std::move(hooks)) {}

// Image13a carries the ring and is read back by showTurn, so the text is set after the loop.
void SkyInteractionPanel::turnSky(double degrees) {
    for (kit::Node* n : {static_cast<kit::Node*>(c.Image6), static_cast<kit::Node*>(c.Image13a),
                         static_cast<kit::Node*>(c.Image65), static_cast<kit::Node*>(c.Image14)})
        n->SetRotationAngle(degrees);
    showTurn();
}

void SkyInteractionPanel::showTurn() {
    c.Text13->SetText(RotationText(c.Image13a->RotationAngle()));
}

// ---- the picture ----

void SkyInteractionPanel::Image6MouseDown(double x, double y) {
    // A press both starts a possible drag and picks what lies under the pointer; the redraw at the
    // end then shows the new pick.
    Pointer.FMouseDown = true;
    c.Rectangle1->SetVisible(false);
    c.Rectangle4->SetVisible(false);
    const QSizeF control(c.Image6->Width(), c.Image6->Height());
    // Kept for the whole drag and subtracted by each move.
    Pointer.SkyGrabAngle = PointerBearing({x, y}, control);
    const QSize picture = c.Image6->Bitmap().size();
    const QPoint at = SkyPicturePoint({x, y}, control, picture);
    // Before the first picture the records hold no positions (all at 0, 0):
    // a click then picks nothing rather than the first star of the list.
    if (!picture.isEmpty() && WithinSkyPickLimit(at, picture)) {
        // Held in a local because the pick refers to one of its entries until the end of this
        // block.
        const std::vector<SkySatellite> satellites =
            h.satellites ? h.satellites() : std::vector<SkySatellite>{};
        const SkyPick pick = PickSkyPoint(at, picture, s.stars, s.bodies, satellites);
        // Cleared only for a click within the limit: one outside it hides Rectangle1 but keeps the
        // earlier pick.
        s.pickedKind = pkNothing;
        if (pick.star) {
            c.Rectangle1->SetVisible(true);
            s.pickedStar = pick.star->Info.hd;
            s.pickedKind = pkStar;
            const TAsterisms figure = LastConstellationWithStar(s.pickedStar);
            // A star that belongs to no constellation clears the link, so the one of an earlier
            // pick does not stay.
            s.infoLink = figure ? figure->www : QString();
            c.Image22->SetOpacity(1);
        } else if (pick.body >= 0) {
            c.Rectangle1->SetVisible(true);
            s.sky.SkyPickedBody = pick.body;
            s.pickedKind = pkBody;
            c.Image22->SetOpacity(1);
            s.infoLink = s.bodies[size_t(pick.body)].www;
        } else if (pick.satellite) {
            c.Rectangle1->SetVisible(true);
            s.selectedSatellite = pick.satellite->index;
            s.pickedKind = pkSatellite;
            const int noradId = pick.satellite->noradId;
            c.ComboBoxSatellites->SetItemIndex(s.selectedSatellite);
            c.Image22->SetOpacity(1);
            if (h.satelliteInfoLink)
                s.infoLink = h.satelliteInfoLink(noradId);
        }
        // The zenith is told by the kind alone, without a record of its own, so it is tested apart
        // from the chain above.
        if (pick.kind == pkZenith) {
            c.Rectangle1->SetVisible(true);
            s.pickedKind = pkZenith;
        }
    }
    if (s.starsLoaded && h.makeSkyView)
        h.makeSkyView();
}

void SkyInteractionPanel::Image6MouseMove(double x, double y) {
    const QSizeF control(c.Image6->Width(), c.Image6->Height());
    if (Pointer.FMouseDown) {
        // The pointer is given in the turned picture's own frame, so turning by
        // the bearing's change keeps the grabbed point of the sky under it.
        const double a = PointerBearing({x, y}, control);
        // With the picture at 350, a grab at 40 and the pointer now at 65, the sum is 375 and the
        // new angle 15. After that turn the pointer reads 40 again, so the grab angle needs no
        // update.
        turnSky(ModPositive(c.Image6->RotationAngle() + a - Pointer.SkyGrabAngle, 360));
    }
    if (!c.CheckSatellites->IsChecked() || !c.ShowAllSatellites->IsChecked() ||
        !s.satellitesLoaded || !h.satellites)
        return;
    // Hidden on each move and shown again only when a satellite is under the pointer, so the hint
    // goes away once the pointer leaves it.
    c.Rectangle4->SetVisible(false);
    const QPoint at = SkyPicturePoint({x, y}, control, c.Image6->Bitmap().size());
    const std::vector<SkySatellite> satellites = h.satellites();
    if (const SkySatellite* hovered = HoveredSatellite(satellites, at)) {
        c.Rectangle4->SetVisible(true);
        s.sky.SatelliteHintDrawings = 0;
        if (h.showInfoSatelliteHint)
            h.showInfoSatelliteHint(x, y, hovered->name);
    }
}

void SkyInteractionPanel::Image6MouseUp() {
    Pointer.FMouseDown = false;
}

void SkyInteractionPanel::Image6MouseWheel(int delta) {
    // Only the sign of the wheel's delta counts; its size does not change the step.
    SkyZoomStep(delta > 0);
}

// ---- zoom and reset ----

void SkyInteractionPanel::Image20Click() {
    s.userInteracting = false;
    SkyZoomStep(false);
}

void SkyInteractionPanel::Image21Click() {
    s.userInteracting = false;
    SkyZoomStep(true);
}

// Plays a gesture 25 units beyond the last distance, so the buttons and the wheel take the same
// path as a pinch and the difference taken there is exactly 25 or -25.
void SkyInteractionPanel::SkyZoomStep(bool zoomIn) {
    c.Rectangle1->SetVisible(false);
    c.Rectangle4->SetVisible(false);
    kit::Gesture3D g;
    g.kind = kit::Gesture3D::Kind::Zoom;
    g.distance = Pointer.SkyLastZoomDistance + (zoomIn ? 25 : -25);
    SkyZoomGesture(g);
}

void SkyInteractionPanel::SkyZoomGesture(const kit::Gesture3D& gesture) {
    if (gesture.kind != kit::Gesture3D::Kind::Zoom)
        return;
    // The first and last events of a gesture only record their distance. A pinch that begins at
    // 200 and goes on to 230 zooms by 30, whatever distance an earlier gesture ended with.
    if (!gesture.begin && !gesture.end) {
        const QRectF box =
            ZoomSkyBox(QRectF(c.Image6->Position(), QSizeF(c.Image6->Width(), c.Image6->Height())),
                       gesture.distance - Pointer.SkyLastZoomDistance);
        // The box is worked out from Image6 alone and given to all four, so differences between
        // the layers cannot build up. Size and position go to Image13, while turning goes to
        // Image13a.
        for (kit::Node* n :
             {static_cast<kit::Node*>(c.Image6), static_cast<kit::Node*>(c.Image13),
              static_cast<kit::Node*>(c.Image65), static_cast<kit::Node*>(c.Image14)}) {
            n->SetSize(box.width(), box.height());
            n->SetPosition(box.topLeft());
        }
    }
    // Stored after the box is computed, which needs the previous distance.
    Pointer.SkyLastZoomDistance = gesture.distance;
}

void SkyInteractionPanel::Image12Click() {
    s.userInteracting = false;
    const QRectF box = SkyResetBox(QSizeF(c.Rectangle2->Width(), c.Rectangle2->Height()));
    for (kit::Node* n : {static_cast<kit::Node*>(c.Image6), static_cast<kit::Node*>(c.Image65),
                         static_cast<kit::Node*>(c.Image14), static_cast<kit::Node*>(c.Image13)}) {
        n->SetScale(1, 1);
        n->SetSize(box.width(), box.height());
        n->SetPosition(box.topLeft());
    }
    // ArcDial1Change subtracts this offset, so it is cleared before the dial is moved: a change
    // arriving from that move then turns the sky to 0.
    Pointer.DialGrabOffset = 0;
    SetDialValue(0);
    // Set directly as well, because a QDial already at that value reports no change and a sky
    // turned with the mouse would stay turned.
    for (kit::Node* n : {static_cast<kit::Node*>(c.Image6), static_cast<kit::Node*>(c.Image13a),
                         static_cast<kit::Node*>(c.Image63), static_cast<kit::Node*>(c.Image65),
                         static_cast<kit::Node*>(c.Image14)})
        n->SetRotationAngle(0);
    c.Image63->SetVisible(false);
    showTurn();
    c.Image63->SetRotationAngle(c.Image13a->RotationAngle());
    c.Image14->Repaint();
    c.Image65->Repaint();
    c.Image6->Repaint();
}

// ---- buttons ----

void SkyInteractionPanel::Image52Click() {
    s.sky.SkyFigureLines = s.sky.SkyFigureLines == flShown ? flHidden : flShown;
    if (s.starSphere != ssConstellations) {
        h.showStarmap(true);
    } else {
        h.showStarmap(false);
        // The stars are loaded on first use. The flag is read again afterwards, so nothing is
        // drawn if the load did not set it.
        if (!s.starsLoaded && h.loadStarsAndConstellations)
            h.loadStarsAndConstellations();
        if (s.starsLoaded && h.makeSkyView)
            h.makeSkyView();
        s.refreshCounter = 15;
    }
    if (s.starsLoaded && h.makeSkyView)
        h.makeSkyView();
}

void SkyInteractionPanel::Image10Click() {
    if (h.openSkyTab)
        h.openSkyTab();
    const int stars = CountStars(), figures = CountConstellations();
    // The status is shown only when both lists have entries.
    if (stars > 0 && figures > 0 && h.showStatus)
        h.showStatus(StarsLoadedText(figures, stars));
}

// ---- the dial ----

double SkyInteractionPanel::DialValue() const {
    // The dial's own value grows clockwise from its bottom, over its whole
    // range; the sky's turn wants the angle of the handle the other way round.
    const QDial* d = c.ArcDial1;
    // The maximum must exceed the minimum, as this is a divisor here and in SetDialValue.
    const double span = d->maximum() - d->minimum();
    // On a range of 0 to 360 a value of 90 is a quarter turn from the bottom, so the handle points
    // left: 270 clockwise from the top, returned as 90 the other way round.
    const double clockwiseFromTop = (d->value() - d->minimum()) * 360 / span + 180;
    return ModPositive(-ModPositive(clockwiseFromTop, 360), 360);
}

// The inverse of DialValue, to the nearest dial step: 0 gives 180 clockwise from the bottom, which
// is the top, and 90 gives 90.
void SkyInteractionPanel::SetDialValue(double degrees) {
    QDial* d = c.ArcDial1;
    const double span = d->maximum() - d->minimum();
    const double clockwiseFromBottom = ModPositive(-degrees - 180, 360);
    d->setValue(d->minimum() + int(RoundHalfEven(clockwiseFromBottom * span / 360)));
}

void SkyInteractionPanel::ArcDial1MouseDown(double x, double y) {
    const double g = PointerBearing({x, y}, c.ArcDial1->size());
    // The handle's bearing less the ring's turn, so that grabbing the dial away from the ring's
    // zero does not make the sky jump.
    Pointer.DialGrabOffset = ModPositive(g - c.Image13a->RotationAngle(), 360);
}

void SkyInteractionPanel::ArcDial1Change() {
    // A ring at 30 grabbed at bearing 100 gives an offset of 70. With the handle moved on to
    // bearing 120 DialValue is 240, and -240 - 70 wraps to 50: the sky has turned by the same 20.
    turnSky(ModPositive(-DialValue() - Pointer.DialGrabOffset, 360));
}

// Takes the present pitch and roll as the new reference; MakeCompassHorizon passes them on beside
// the current tilt.
void SkyInteractionPanel::ArcDial1Click() {
    s.sky.TiltRefPitch = s.sky.TiltPitch;
    s.sky.TiltRefRoll = s.sky.TiltRoll;
    s.sky.CompassHeading = 0;
    c.Image64->SetRotationAngle(0);
}

void SkyInteractionPanel::ArcDial1MouseEnter() {
    kit::Animator::AnimateOpacity(c.Image13a, 1, 0.2);
    c.Image65->SetOpacity(0.5);
}

void SkyInteractionPanel::ArcDial1MouseLeave() {
    kit::Animator::AnimateOpacity(c.Image13a, 0.7, 0.2);
    // Goes back to the opacity kept in the state, not to a fixed one, so a setting made elsewhere
    // survives the hover.
    c.Image65->SetOpacity(s.skyOverlayOpacity);
}

// ---- the compass pictures ----

namespace {
// Hands over what was drawn, also when a step failed, and passes the failure on.
template <class Draw> void drawInto(kit::ImageNode* target, Draw draw) {
    kit::Canvas canvas(CompassPictureSize, CompassPictureSize);
    // The target keeps its previous picture when no canvas could be had.
    if (!canvas.Active())
        return;
    try {
        draw(canvas);
    } catch (...) {
        // The scene has to be ended on this path too before the bitmap is handed over.
        canvas.EndScene();
        target->SetBitmap(canvas.Bitmap());
        throw;
    }
    canvas.EndScene();
    target->SetBitmap(canvas.Bitmap());
}
} // namespace

void SkyInteractionPanel::MakeCompass() {
    drawInto(c.Image13a, [](kit::Canvas& canvas) { DrawCompassRing(canvas); });
}

void SkyInteractionPanel::MakeCompassHorizon() {
    // Elevation 90 is straight up, where the azimuth makes no difference, so 0 serves. The colour
    // is stored in the state as well as drawn.
    s.sky.ZenithSkyColor = SkyColor(s.sky.SunElevation, s.sky.SunAzimuth, 90, 0);
    const CompassTilt tilt{s.sky.TiltPitch, s.sky.TiltRoll, s.sky.TiltRefPitch, s.sky.TiltRefRoll};
    const std::uint32_t colour = s.sky.ZenithSkyColor;
    drawInto(c.Image62, [&](kit::Canvas& canvas) { DrawCompassHorizon(canvas, colour, tilt); });
}
