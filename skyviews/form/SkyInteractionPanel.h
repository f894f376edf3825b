#pragma once
// The SKY tab's pointer: a click on the picture picks a star, a body, a
// satellite or the zenith; a drag turns the sky; a hover names a satellite;
// the zoom buttons and the wheel resize the layers; the reset button restores
// them; the figure switch; the invisible dial over the compass, which turns
// the sky too; and the two compass pictures.
//
// The four layers (bezel Image13, sky colour Image14, picture Image6, oval
// overlay Image65) share one size and place; the picture, the sky colour, the
// overlay and the compass ring Image13a share one turn (the bezel keeps its
// own). The picture itself is always drawn north up.

#include "astro/Planets.h"
#include "globe/GlobeState.h"
#include "kit/scene/Gesture3D.h"
#include "skyviews/CompassPictures.h"
#include "skyviews/SkyPickState.h"
#include "skyviews/SkyPicking.h"
#include "skyviews/SkyPointerState.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QDial;
namespace kit {
class CheckBox;
class ComboBox;
class ImageNode;
class RectangleNode;
class TextNode;
} // namespace kit

struct SkyInteractionControls {
    kit::ImageNode* Image6 = nullptr;         // the picture
    kit::ImageNode* Image13 = nullptr;        // the bezel under it
    kit::ImageNode* Image14 = nullptr;        // the sky colour under it
    kit::ImageNode* Image65 = nullptr;        // the oval overlay on it
    kit::RectangleNode* Rectangle2 = nullptr; // the tab's background: the layers' room
    kit::RectangleNode* Rectangle1 = nullptr; // the info box of a pick
    kit::RectangleNode* Rectangle4 = nullptr; // the satellite hint
    kit::ImageNode* Image13a = nullptr;       // the compass ring
    kit::ImageNode* Image62 = nullptr;        // the level disc behind it
    kit::ImageNode* Image63 = nullptr;
    kit::ImageNode* Image64 = nullptr;
    kit::TextNode* Text13 = nullptr; // the turn of the sky
    QDial* ArcDial1 = nullptr;
    kit::ImageNode* Image22 = nullptr; // info link, fully opaque once there is a page
    kit::ComboBox* ComboBoxSatellites = nullptr;
    kit::CheckBox* CheckSatellites = nullptr;
    kit::CheckBox* ShowAllSatellites = nullptr;
};

struct SkyInteractionState {
    TPickedKind& pickedKind;
    int& pickedStar; // HD number
    int& selectedSatellite;
    QString& infoLink;
    bool& userInteracting;
    int& refreshCounter;
    const bool& starsLoaded;
    const bool& satellitesLoaded;
    const TStars& stars;
    const kvl::TBodies& bodies;
    // The picked body, the device tilt, the Sun of the last sky picture, the
    // figure switch, the satellite hint's age.
    SkyPickState& sky;
    const TStarSphere& starSphere;   // the GLOBE tab's star sphere
    const double& skyOverlayOpacity; // the overlay's day or night opacity
};

struct SkyInteractionHooks {
    std::function<void()> makeSkyView;
    std::function<void(double x, double y, const QString& text)> showInfoSatelliteHint;
    // The satellites in list order with the positions the last drawing wrote.
    std::function<std::vector<kvl::SkySatellite>()> satellites;
    std::function<QString(int noradId)> satelliteInfoLink;
    std::function<void()> loadStarsAndConstellations;
    std::function<void(bool starmap)> showStarmap; // the globe's star sphere or figure sphere
    std::function<void()> openSkyTab;
    std::function<void(const QString& text)> showStatus;
};

class SkyInteractionPanel {
public:
    SkyInteractionPanel(const SkyInteractionControls& controls, const SkyInteractionState& state,
                        SkyInteractionHooks hooks);

    // x, y in Image6's own frame (unturned, unzoomed picture coordinates).
    void Image6MouseDown(double x, double y);
    void Image6MouseMove(double x, double y);
    void Image6MouseUp();
    void Image6MouseWheel(int delta);
    void Image20Click(); // zoom out
    void Image21Click(); // zoom in
    void SkyZoomStep(bool zoomIn);
    void SkyZoomGesture(const kit::Gesture3D& gesture);
    void Image12Click(); // reset
    void Image52Click(); // figure switch
    void Image10Click(); // the GLOBE tab's oval icon
    // x, y in the dial's own frame.
    void ArcDial1MouseDown(double x, double y);
    void ArcDial1Change();
    void ArcDial1Click();
    void ArcDial1MouseEnter();
    void ArcDial1MouseLeave();
    void MakeCompass();
    void MakeCompassHorizon();

    // The dial's angle in degrees, growing counter-clockwise as the pointer
    // turns it, 0 with the handle straight up.
    double DialValue() const;
    void SetDialValue(double degrees);

    SkyPointerState Pointer;

private:
    // All layers but the bezel take the turn; the readout shows the ring's.
    void turnSky(double degrees);
    void showTurn();

    SkyInteractionControls c;
    SkyInteractionState s;
    SkyInteractionHooks h;
};
