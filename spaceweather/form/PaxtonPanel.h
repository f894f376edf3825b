#pragma once
// The energy-flux overlay on the globe: each scene refresh starts one overlay
// on a worker; its picture becomes the texture of the overlay sphere on the
// main thread, fading in when the overlay was just switched on or the time or
// Kp was changed by hand.

#include "spaceweather/PaxtonOverlay.h"
#include "spaceweather/PaxtonState.h"

#include <memory>

namespace kit {
class CheckBox;
class FloatAnimation;
class Material3D;
class Sphere3D;
} // namespace kit

struct PaxtonControls {
    kit::CheckBox& ShowPaxton;
    kit::Sphere3D& Paxton;        // the overlay sphere, just above the Earth
    kit::Material3D& Texture;     // its texture material
    kit::FloatAnimation*& FadeIn; // the window's fade-in
};

class PaxtonPanel {
public:
    PaxtonPanel(const PaxtonControls& controls, PaxtonState& state);
    ~PaxtonPanel();
    PaxtonPanel(const PaxtonPanel&) = delete;
    PaxtonPanel& operator=(const PaxtonPanel&) = delete;

    // Starts one overlay on a worker and returns at once. Runs may overlap;
    // their pictures arrive in the order the runs finish.
    void ShootPaxton(const kvl::TPaxtonInputs& in);
    void HidePaxton();
    // The box's change handler: ticking it makes the next overlay fade in.
    void ShowPaxtonChange();
    void FloatAnimationPaxtonFinish();
    // The hand-over, on the main thread: the picture becomes the sphere's
    // texture and the sphere shows. A picture that fails to pass leaves the
    // previous texture.
    void SyncBody(const kvl::TPaxtonImage& image);

private:
    PaxtonControls m_c;
    PaxtonState& m_state;
    // Workers hold a weak reference: a picture that arrives after the panel
    // is gone is dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
