#pragma once
// The SKY tab's sky view on the window: draws the picture of the moment into
// Image6, fills the SKY texts, places the info box beside the pick (hidden
// when the pick is not in view), aims the globe's pointers at the picked star
// or body, and shows the dial bezel under the view. A drawing that fails
// still shows what it drew and says so on the GLOBE status line.

#include "astro/Site.h"
#include "astro/TimeState.h"
#include "globe/GlobeState.h"
#include "globe/PointerTargets.h"
#include "satellites/SatelliteState.h"
#include "skyviews/SkyPickState.h"
#include "skyviews/SkyView.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

namespace kit {
class CheckBox;
class ComboBox;
class ImageNode;
class RectangleNode;
class TextNode;
} // namespace kit

struct SkyViewControls {
    kit::ImageNode* Image6 = nullptr;         // the view
    kit::ImageNode* Image13 = nullptr;        // the bezel under it
    kit::RectangleNode* Rectangle1 = nullptr; // info box of the pick, a child of Image6
    kit::TextNode* Text6 = nullptr;
    kit::RectangleNode* Rectangle4 = nullptr; // satellite hint, a child of Image6
    kit::TextNode* Text12 = nullptr;
    kit::RectangleNode* Rectangle2 = nullptr; // the tab's background, repainted with the view
    kit::TextNode* Text1 = nullptr;           // GLOBE status line
    kit::TextNode* RecText5 = nullptr;        // SKY status line
    kit::TextNode* Rectext6 = nullptr;        // sky conditions
    kit::ComboBox* ComboBoxAsterism = nullptr;
    kit::CheckBox* CheckSatellites = nullptr;
    kit::CheckBox* ShowAllSatellites = nullptr;
    kit::CheckBox* CheckRockets = nullptr;
};

// The program's state the view reads, and what it writes for the others.
struct SkyViewShared {
    const Station_rec& Observer;
    const TimeState& Time;
    const double& CurrentKp;
    GlobeState& Globe; // the pick; PickedBody is written
    // The figure switch read; the Sun of the picture written for the others.
    SkyPickState& Sky;
    const SatelliteState& Satellites;
    TLidar& LIDAR;  // the picked star
    TLidar& LIDAR2; // the picked body
};

struct SkyViewHooks {
    std::function<void()> makeCompassHorizon;
    // The Moon's phase worked out for the time and its glyph redrawn.
    std::function<kvl::SkyMoonLook()> moon;
    // The constellation sphere's radius, where the star pointer aims.
    std::function<double()> asterRadius;
    // The tracked satellites as the view reads them, and their positions and
    // headings written back; left unset until there is a satellite list.
    std::function<std::vector<kvl::SkyViewSatellite>()> readSatellites;
    std::function<void(const std::vector<kvl::SkyViewSatellite>&)> writeSatellites;
    // The rocket flight's layer, drawn last on the view's canvas while
    // CheckRockets is ticked and a trajectory is loaded.
    std::function<void(kit::Canvas&)> rocketLayer;
};

class SkyViewPanel {
public:
    SkyViewPanel(const SkyViewControls& controls, const SkyViewShared& shared, SkyViewHooks hooks);

    void MakeSkyView();
    // The info box, or the satellite hint, with its top-left corner 8 pixels
    // under (x, y) in Image6's frame. Their visibility is left alone.
    void ShowInfo(double x, double y, const QString& text);
    void ShowInfoSatelliteHint(double x, double y, const QString& text);
    // A picture point in Image6's frame, by the picture it shows now.
    QPointF PictureToControl(QPointF p) const;

    // Test seam: passed to the drawing, which calls it after each step.
    std::function<void(const char* step)> DrawStep;
    SkyViewHooks& Hooks() { return hooks; }

private:
    void apply(const kvl::SkyViewResult& r);

    SkyViewControls c;
    SkyViewShared s;
    SkyViewHooks hooks;
};
