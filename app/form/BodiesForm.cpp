// The window's face of the bodies around the globe: builds the panel on the
// scene and the controls, and binds the clicks on the bodies, the
// constellation box and the star-map toggle.

#include "app/Services.h"
#include "app/form/TForm1.h"
#include "globe/form/BodiesPanel.h"

using namespace kvl;

// Globe and the controls are dereferenced here, so they must exist before this call. The methods
// below go through GlobeBodies, which is created here, so none of them may run earlier.
void TForm1::CreateBodiesPanel() {
    GlobeScene& g = *Globe;
    BodiesControls controls{g,       *Viewport3D1,      *Text1,      *HintText,
                            *Image2, *ComboBoxAsterism, *TabControl1};
    // Filled by position: PickedStar and PickedBody are both int, so swapping them would still
    // compile and mix up the two selections.
    BodiesState state{Bodies,        SiderealTime,   SunRA,      SunDec,
                      UniversalTime, PickedKind,     PickedStar, PickedBody,
                      SkyPickedBody, LIDAR,          LIDAR2,     InfoLink,
                      StarsLoaded,   RefreshCounter, StarSphere, HintTicks};
    // The first three hooks capture the form itself, so the panel must not call them after the
    // form is gone.
    BodiesHooks hooks;
    hooks.repaintGlobe = [this] { RepaintGlobe(); };
    hooks.loadStarsAndConstellations = [this] {
        RunGuarded("LoadStarsAndConstellations", [this] { LoadStarsAndConstellations(); });
    };
    hooks.makeSkyView = [this] { RunGuarded("MakeSkyView", [this] { MakeSkyView(); }); };
    // Services() is asked at each call, so addresses changed by ReloadServices reach the next
    // page. Page Mars gives the encyclopedia host followed by /wiki/Mars.
    hooks.encyclopediaPage = [](const QString& page) {
        return Services().Encyclopedia + "/wiki/" + page;
    };
    GlobeBodies = std::make_unique<BodiesPanel>(controls, state, std::move(hooks));

    using Handler = void (TForm1::*)(kit::Object3D*);
    // The order must match g.PlanetTouch, as the loop below pairs the two by index. Entry i ends
    // in BodyMouseDown(i + 2): Jupiter is entry 3 and sends 5.
    const Handler planets[8] = {&TForm1::MercuryMouseDown, &TForm1::VenusMouseDown,
                                &TForm1::MarsMouseDown,    &TForm1::JupiterMouseDown,
                                &TForm1::SaturnMouseDown,  &TForm1::UranusMouseDown,
                                &TForm1::NeptuneMouseDown, &TForm1::PlutoMouseDown};
    auto bind = [this](kit::Object3D* o, Handler handler) {
        // handler is captured by value because the parameter is gone when the click comes; the
        // mouse event itself is not passed on.
        o->onMouseDown = [this, handler](kit::Object3D* sender, const kit::MouseEvent3D&) {
            (this->*handler)(sender);
        };
    };
    bind(g.Sun, &TForm1::SunMouseDown);
    bind(g.Moon, &TForm1::MoonMouseDown);
    for (size_t i = 0; i < 8; ++i)
        bind(g.PlanetTouch[i], planets[i]);
    bind(g.atmAries, &TForm1::atmAriesMouseDown);
    ComboBoxAsterism->OnChange = [this](QObject* sender) { ComboBoxAsterismChange(sender); };
    Image34->OnClick = [this](QObject* sender) { Image34Click(sender); };
}

void TForm1::PlaceSolarSystem() {
    GlobeBodies->PlaceSolarSystem();
}

// The answers come back through the four reference parameters.
void TForm1::StarInfo(int hd, double& x, double& y, double& z, QString& label) {
    GlobeBodies->StarInfo(hd, x, y, z, label);
}

void TForm1::ShootWithLaser(double x, double y) {
    GlobeBodies->ShootWithLaser(x, y);
}

void TForm1::SunMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(SunIndex);
}
void TForm1::MoonMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(MoonIndex);
}
// Planet numbers run from 2 here to 9 for Pluto, in the order of the binding table; the Sun and
// Moon use named indexes.
void TForm1::MercuryMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(2);
}
void TForm1::VenusMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(3);
}
void TForm1::MarsMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(4);
}
void TForm1::JupiterMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(5);
}
void TForm1::SaturnMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(6);
}
void TForm1::UranusMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(7);
}
void TForm1::NeptuneMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(8);
}
void TForm1::PlutoMouseDown(kit::Object3D*) {
    GlobeBodies->BodyMouseDown(9);
}
// Aries is passed on without a body number, through a panel method of its own.
void TForm1::atmAriesMouseDown(kit::Object3D*) {
    GlobeBodies->AriesMouseDown();
}

void TForm1::ComboBoxAsterismChange(QObject*) {
    GlobeBodies->ComboBoxAsterismChange();
}

void TForm1::Image34Click(QObject*) {
    GlobeBodies->Image34Click();
}
