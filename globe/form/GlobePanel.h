#pragma once
// The GLOBE view in the window: the camera rig's pointer, wheel, button and
// gesture handlers, the flight to the selected site, the textures and
// lighting modes, the frame drawn on the Earth sphere at every render and the
// moon glyph. The scene and its camera rig are the window's; what a flight or
// a frame needs of other subsystems comes through the hooks.

#include "astro/Site.h"
#include "astro/TimeState.h"
#include "globe/FrameDrawing.h"
#include "globe/GlobeInteraction.h"
#include "globe/GlobeScene.h"
#include "globe/GlobeState.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/NodeLayer.h"
#include "kit/2D/TextNode.h"
#include "kit/scene/Gesture3D.h"
#include "kit/scene/RenderContext3D.h"
#include "kit/scene/Viewport3D.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

struct GlobeControls {
    kit::Viewport3D* Viewport3D1 = nullptr;
    kit::NodeLayer* GlobeLayer = nullptr; // the painted controls over the view
    kit::TextNode* Text2 = nullptr;       // observer position
    kit::TextNode* RecText1 = nullptr;    // its twin on SKY
    kit::TextNode* HintText = nullptr;
    kit::ImageNode* Image1 = nullptr;  // fly to the site
    kit::ImageNode* Image28 = nullptr; // its twin on SKY
    kit::ImageNode* Image3 = nullptr;  // zoom in
    kit::ImageNode* Image4 = nullptr;  // zoom out
    kit::ImageNode* Image5 = nullptr;  // hidden 49 x 49 picture of the moon glyph
    QTimer* Timer1 = nullptr;          // the scheduler, held still during a flight's start
    QWidget* window = nullptr;         // the parent of the file dialog
};

struct GlobeStateRefs {
    GlobeState& globe;
    SiteState& sites;
    const TimeState& time;
};

struct GlobeHooks {
    std::function<bool()> running; // frames are drawn once the first tick's set-up is done
    std::function<void()> freeGroundTrack;
    std::function<void()> makeOvalIcon;
    // The SKY views of the new site, when they are shown.
    std::function<void()> siteViewsChanged;
    std::function<void()> ball2Click;
    std::function<void()> ball2DblClick;
    // What the frame draws of the other subsystems: poles, rockets, the ground track...
    std::function<void(kvl::GlobeFrameInputs&)> frameInputs;
    std::function<QString()> dataFolder;
    // The file dialog's stand-in (tests); unset, the real dialog opens.
    const std::function<QString(const QString& filter)>* openDialog = nullptr;
};

class GlobePanel {
public:
    GlobePanel(const GlobeControls& controls, kvl::GlobeScene& scene,
               kvl::GlobeInteraction& interaction, const GlobeStateRefs& state, GlobeHooks hooks);

    // Binds the viewport's, the rig's, the observer mark's and the buttons'
    // events; the view takes no clicks until it is activated.
    void Bind();
    void ActivateGlobeScene(); // the first showing: planet colours, hit tests, Ball4

    double CameraDistance() const;
    void SetCameraDistance(double z);
    void GlobeZoomStep(bool closer);
    void Image3Click();
    void Image4Click();
    void Viewport3DMouseWheel(int delta);
    void Viewport3DMouseDown(double x, double y);
    void Viewport3DMouseMove(Qt::MouseButtons held, double x, double y);
    void Viewport3D1MouseUp(double x, double y);
    void Viewport3D1Tap();
    void ViewPortGesture(kit::Gesture3D& gesture);
    void GoHome1();
    void GotoButtonClick();
    void FloatAnimationXFinish();
    void FloatAnimationYFinish();
    void FloatAnimationZFinish();
    void ShowStarmap(bool starmap);
    void PlaceBall5(double x, double y, double z);
    void RepaintGlobe();

    // The paths of the pictures that are there but cannot be read.
    QStringList LoadTextures();
    void LoadCustomEarthTexture();
    void LightAllBodies();
    void NormalLighting();

    void SphereEarthRender(kit::RenderContext3D& context);
    QImage MakeMoonIcon();

private:
    void hideHint();

    GlobeControls m_c;
    kvl::GlobeScene& m_scene;
    kvl::GlobeInteraction& m_input;
    GlobeStateRefs m_s;
    GlobeHooks m_hooks;
};
