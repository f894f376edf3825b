#pragma once
// The clear-sky colour layer of the SKY tab: the cloudless sky for the Sun of
// the moment, shown in Image14 directly under the sky view Image6.
//
// Each start computes its colours on a worker of its own, from the observer
// and the time it read when it started, and hands them to the main thread,
// which draws the picture and shows it. Nothing cancels a running layer;
// several may run at once and the last to hand over is shown. After the close
// began no layer is handed over.

#include "kit/2D/ImageNode.h"
#include "kit/2D/RectangleNode.h"
#include "kit/rtl/DateTimeSerial.h"
#include "skyviews/SkyLayer.h"

#include <functional>
#include <memory>

struct SkyColourControls {
    kit::ImageNode* Image14 = nullptr;        // the layer
    kit::ImageNode* Image6 = nullptr;         // the sky view it lies under
    kit::RectangleNode* Rectangle2 = nullptr; // the tab's background
};

// Where the panel reads the observer (degrees, east positive) and the time of
// the computations when a layer starts.
struct SkyColourInputs {
    const double& latitude;
    const double& longitude;
    const kvl::TDateTime& universalTime;
};

class SkyColourPanel {
public:
    SkyColourPanel(const SkyColourControls& controls, const SkyColourInputs& inputs);
    ~SkyColourPanel();
    SkyColourPanel(const SkyColourPanel&) = delete;
    SkyColourPanel& operator=(const SkyColourPanel&) = delete;

    // Starts a layer and returns at once.
    void MakePerezAllskyImage();

    // Test seam: runs on the worker once its colours are computed, just before
    // the hand-over; a test may hold a worker there.
    static std::function<void()> BeforeHandOver;

private:
    // Main thread: the picture drawn and shown where the sky view is now.
    void ShowLayer(const kvl::SkyLayerColormap& colours);

    SkyColourControls m_controls;
    SkyColourInputs m_inputs;
    // A worker that outlives the panel (a window closed in a test) finds its
    // weak copy of this empty and hands nothing over.
    std::shared_ptr<SkyColourPanel*> m_self;
};
