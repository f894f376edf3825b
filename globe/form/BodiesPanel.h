#pragma once
// The bodies around the globe on the window: placing the Sun with the scene's
// light, the Moon, the planets, the First Point of Aries and the turned sky
// spheres; the clicks on the bodies; star picking on the constellation
// sphere; the constellation box of the settings page; the star-map toggle.

#include "astro/Planets.h"
#include "globe/GlobeScene.h"
#include "globe/GlobeState.h"
#include "globe/PointerTargets.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/TextNode.h"
#include "kit/rtl/DateTimeSerial.h"
#include "kit/scene/Viewport3D.h"
#include "kit/widgets/ComboBox.h"

#include <QString>
#include <QTabWidget>
#include <functional>

namespace kvl {

struct BodiesControls {
    GlobeScene& globe;
    kit::Viewport3D& viewport;
    kit::TextNode& Text1; // GLOBE status line
    kit::TextNode& HintText;
    kit::ImageNode& Image2; // info button, fully opaque once there is something to read
    kit::ComboBox& ComboBoxAsterism;
    QTabWidget& TabControl1;
};

struct BodiesState {
    TBodies& bodies;
    const double& siderealTime; // degrees
    const double& sunRA;
    const double& sunDec;
    const TDateTime& universalTime;
    TPickedKind& pickedKind;
    int& pickedStar; // HD number
    int& pickedBody;
    int& skyPickedBody;
    TLidar& lidar;  // the picked star
    TLidar& lidar2; // the picked Sun, Moon or planet
    QString& infoLink;
    const bool& starsLoaded;
    int& refreshCounter;
    TStarSphere& starSphere; // switched by the star button
    int& hintTicks;          // a new hint starts its count again
};

struct BodiesHooks {
    std::function<void()> repaintGlobe; // the render event's lines changed
    std::function<void()> loadStarsAndConstellations;
    std::function<void()> makeSkyView;
    // The encyclopedia's address of a page name.
    std::function<QString(const QString& page)> encyclopediaPage;
};

class BodiesPanel {
public:
    BodiesPanel(const BodiesControls& controls, const BodiesState& state, BodiesHooks hooks);

    void PlaceSolarSystem();
    // A click on body 0..9 (the Sun, the Moon, a planet's touch sphere).
    void BodyMouseDown(int body);
    void AriesMouseDown();
    // The pointer target and the info line of a picked Sun, Moon or planet,
    // kept current by the scene refresh.
    void BodyInfo(int body);
    // False, outputs untouched, when no catalogue star has that HD number.
    bool StarInfo(int hd, double& x, double& y, double& z, QString& text) const;
    // Star picking at viewport position (x, y), logical pixels.
    void ShootWithLaser(double x, double y);
    void ComboBoxAsterismChange();
    void Image34Click();

private:
    kit::Object3D* bodySphere(int body) const;

    BodiesControls c;
    BodiesState s;
    BodiesHooks h;
};

} // namespace kvl
