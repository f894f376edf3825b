#include "spaceweather/form/OvalSkyPanel.h"

#include "astro/Planets.h"
#include "kit/rtl/NumberFormat.h"
#include "skyviews/SkyColoru.h"
#include "spaceweather/OvalSky.h"
#include "spaceweather/OvalSkyPictures.h"

OvalSkyPanel::OvalSkyPanel(const OvalSkyControls& controls, const OvalSkyStateRefs& state,
                           OvalSkyHooks hooks)
    : m_c(controls), m_s(state), m_hooks(std::move(hooks)) {}

void OvalSkyPanel::PlaceSun() {
    kvl::AltAz(kvl::SunIndex, m_s.latitude, m_s.longitude, m_s.universalTime, m_s.sky.SunAzimuth,
               m_s.sky.SunElevation);
}

const std::vector<kvl::TOvalPoint>& OvalSkyPanel::Oval() const {
    return kvl::OvalOfHemisphere(m_s.latitude, m_s.ovals.OvalPointsN, m_s.ovals.OvalPointsS);
}

void OvalSkyPanel::MakeOvalIcon() {
    PlaceSun();
    m_s.sky.ZenithSkyColor = kvl::SkyColor(m_s.sky.SunElevation, m_s.sky.SunAzimuth, 90, 0);

    kvl::OvalIconInput in;
    in.oval = &Oval();
    in.observerLatitude = m_s.latitude;
    in.observerLongitude = m_s.longitude;
    in.sunAzimuth = m_s.sky.SunAzimuth;
    in.sunElevation = m_s.sky.SunElevation;
    in.kp = m_s.kp;
    in.zenithSkyColor = m_s.sky.ZenithSkyColor;
    kvl::AltAz(kvl::MoonIndex, m_s.latitude, m_s.longitude, m_s.universalTime, in.moonAzimuth,
               in.moonElevation);
    if (m_hooks.makeMoonIcon)
        in.moonGlyph = m_hooks.makeMoonIcon();
    const QImage icon = kvl::DrawOvalIcon(in);

    m_cover =
        kvl::OvalCoverPercent(kvl::CountOvalPixels(icon, kvl::OvalBandGreen, kvl::OvalCuspRed));
    m_visibility = kvl::OvalVisibilityPercent(m_cover, m_s.sky.SunElevation);
    m_c.Text9->SetText(QString::number(kvl::RoundHalfEven(m_cover)) + "%");
    const QString visibility = QString::number(m_visibility) + "%";
    m_c.Text7->SetText(visibility);
    m_c.Text8->SetText(visibility);
    m_c.Image10->SetBitmap(icon);
}

void OvalSkyPanel::MakeOvalSkyImage() {
    PlaceSun();
    m_s.overlayOpacity = kvl::OverlayOpacityFromSun(m_s.sky.SunElevation);
    const QImage overlay = kvl::DrawOvalSkyOverlay(Oval(), m_s.latitude, m_s.longitude);

    kit::ImageNode& layer = *m_c.Image65;
    const kit::ImageNode& view = *m_c.Image6;
    layer.SetBitmap(overlay);
    layer.SetOpacity(m_s.overlayOpacity);
    // Over the sky view as the user has zoomed and turned it now.
    layer.SetSize(view.Width(), view.Height());
    layer.SetPosition(view.Position());
    layer.SetRotationAngle(view.RotationAngle());
    m_c.Rectangle2->Repaint();
}
