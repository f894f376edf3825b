#pragma once
// The oval on the observer's own sky in the window: the GLOBE tab's oval icon
// with the cover and visibility texts, and the SKY tab's oval overlay over the
// sky view. Both are drawn afresh on the main thread from the oval points of
// the last model run, the observer and the time; the Moon glyph is asked of
// the window through the hook.

#include "kit/2D/ImageNode.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/rtl/DateTimeSerial.h"
#include "skyviews/SkyPickState.h"
#include "spaceweather/OvalMeshes.h"

#include <QImage>
#include <functional>

struct OvalSkyControls {
    kit::ImageNode* Image10 = nullptr; // the GLOBE tab's icon
    kit::TextNode* Text9 = nullptr;    // the cover under it
    kit::TextNode* Text7 = nullptr;    // the visibility, GLOBE side menu
    kit::TextNode* Text8 = nullptr;    // the visibility, SKY side menu
    kit::ImageNode* Image65 = nullptr; // the overlay layer
    kit::ImageNode* Image6 = nullptr;  // the sky view it lies over
    kit::RectangleNode* Rectangle2 = nullptr;
};

struct OvalSkyStateRefs {
    const kvl::TOvalState& ovals; // OvalPointsN, OvalPointsS
    const double& latitude;       // the observer, degrees
    const double& longitude;
    const kvl::TDateTime& universalTime;
    const double& kp;       // CurrentKp
    SkyPickState& sky;      // SunElevation, SunAzimuth, ZenithSkyColor
    double& overlayOpacity; // SkyOverlayOpacity
};

struct OvalSkyHooks {
    // Redraws the Moon glyph for the present Moon and gives it.
    std::function<QImage()> makeMoonIcon;
};

class OvalSkyPanel {
public:
    OvalSkyPanel(const OvalSkyControls& controls, const OvalSkyStateRefs& state,
                 OvalSkyHooks hooks);

    void MakeOvalIcon();
    void MakeOvalSkyImage();

    // The last icon's figures, percent.
    double Cover() const { return m_cover; }
    int Visibility() const { return m_visibility; }

private:
    // The Sun for the observer now, and the zenith's clear-sky colour.
    void PlaceSun();
    const std::vector<kvl::TOvalPoint>& Oval() const;

    OvalSkyControls m_c;
    OvalSkyStateRefs m_s;
    OvalSkyHooks m_hooks;
    double m_cover = 0;
    int m_visibility = 0;
};
