#include "spaceweather/form/PaxtonPanel.h"

#include "kit/2D/FloatAnimation.h"
#include "kit/rtl/FailureLog.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/Sphere3D.h"
#include "kit/thread/WorkerRegistry.h"
#include "kit/widgets/CheckBox.h"

#include <QBuffer>
#include <QImage>
#include <optional>
#include <stdexcept>

using namespace kvl;

PaxtonPanel::PaxtonPanel(const PaxtonControls& controls, PaxtonState& state)
    : m_c(controls), m_state(state) {}

PaxtonPanel::~PaxtonPanel() = default;

void PaxtonPanel::ShootPaxton(const TPaxtonInputs& in) {
    const std::weak_ptr<int> alive = m_alive;
    PaxtonPanel* self = this;
    WorkerRegistry::instance().start(
        [in, alive, self] {
            std::optional<TPaxtonImage> image;
            try {
                image = MakePaxtonImage(in);
                kit::ReportSuccess("ShootPaxton.Body");
            } catch (...) {
                // The previous overlay stays as it is.
                kit::ReportFailure("ShootPaxton.Body", kit::CurrentExceptionText());
                return;
            }
            WorkerRegistry::instance().handOver(
                [&image, alive, self] {
                    if (!alive.expired())
                        self->SyncBody(*image);
                },
                QStringLiteral("ShootPaxton.SyncBody"));
        },
        QStringLiteral("ShootPaxton.Body"));
}

void PaxtonPanel::SyncBody(const TPaxtonImage& image) {
    try {
        if (image.Pixels.size() != std::size_t(PaxtonWidth) * PaxtonHeight)
            throw std::runtime_error("overlay picture of the wrong size");
        const QImage view(reinterpret_cast<const uchar*>(image.Pixels.data()), PaxtonWidth,
                          PaxtonHeight, PaxtonWidth * 4, QImage::Format_ARGB32);
        // Through PNG, as a texture file would come, so the texture owns its copy.
        QByteArray png;
        QBuffer stream(&png);
        stream.open(QIODevice::WriteOnly);
        // Uncompressed (quality 100): the stream lives only for this hand-over,
        // and the main thread's time is what counts.
        if (!view.save(&stream, "PNG", 100))
            throw std::runtime_error("the overlay could not be encoded as PNG");
        QImage texture;
        if (!texture.loadFromData(png, "PNG") || !m_c.Texture.setTexture(texture))
            throw std::runtime_error("the overlay texture could not be loaded");
        m_c.Paxton.setVisible(true);
        kit::FloatAnimation* fade = m_c.FadeIn;
        if (fade && !m_state.FadedIn) {
            fade->SetEnabled(true);
            m_state.FadedIn = true;
        }
        kit::ReportSuccess("ShootPaxton.SyncBody");
    } catch (...) {
        kit::ReportFailure("ShootPaxton.SyncBody", kit::CurrentExceptionText());
    }
}

void PaxtonPanel::HidePaxton() {
    m_c.Paxton.setVisible(false);
}

void PaxtonPanel::ShowPaxtonChange() {
    if (m_c.ShowPaxton.IsChecked())
        m_state.FadedIn = false;
}

void PaxtonPanel::FloatAnimationPaxtonFinish() {
    if (m_c.FadeIn)
        m_c.FadeIn->SetEnabled(false);
}
