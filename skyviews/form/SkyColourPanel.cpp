#include "skyviews/form/SkyColourPanel.h"

#include "kit/thread/WorkerRegistry.h"
#include "skyviews/SkyLayerPicture.h"

std::function<void()> SkyColourPanel::BeforeHandOver;

SkyColourPanel::SkyColourPanel(const SkyColourControls& controls, const SkyColourInputs& inputs)
    : m_controls(controls), m_inputs(inputs), m_self(std::make_shared<SkyColourPanel*>(this)) {}

SkyColourPanel::~SkyColourPanel() = default;

void SkyColourPanel::MakePerezAllskyImage() {
    const double latitude = m_inputs.latitude, longitude = m_inputs.longitude;
    const kvl::TDateTime ut = m_inputs.universalTime;
    const std::weak_ptr<SkyColourPanel*> panel = m_self;
    // Failures of the worker and of the drawing are logged under their names
    // by the registry.
    kvl::WorkerRegistry::instance().start(
        [latitude, longitude, ut, panel] {
            const kvl::SkyLayerColormap colours = kvl::SkyLayerColoursAt(latitude, longitude, ut);
            if (BeforeHandOver)
                BeforeHandOver();
            // Blocks until the main thread has drawn it; dropped once the close began.
            kvl::WorkerRegistry::instance().handOver(
                [&colours, panel] {
                    if (const auto self = panel.lock())
                        (*self)->ShowLayer(colours);
                },
                QStringLiteral("ShowSkyLayer"));
        },
        QStringLiteral("MakePerezAllskyImage"));
}

void SkyColourPanel::ShowLayer(const kvl::SkyLayerColormap& colours) {
    kit::ImageNode& layer = *m_controls.Image14;
    const kit::ImageNode& view = *m_controls.Image6;
    layer.SetBitmap(kvl::MakeSkyLayerPicture(colours));
    // The view may have been zoomed or turned since the layer started: it is
    // placed by the view as it is now, not as it was.
    layer.SetSize(view.Width(), view.Height());
    layer.SetPosition(view.Position());
    layer.SetRotationAngle(view.RotationAngle());
    m_controls.Rectangle2->Repaint();
}
