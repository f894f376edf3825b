#include "skyviews/form/SkyViewPanel.h"

#include "kit/2D/ImageNode.h"
#include "kit/2D/RectangleNode.h"
#include "kit/2D/TextNode.h"
#include "kit/rtl/FailureLog.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "skyviews/SkyProjection.h"

SkyViewPanel::SkyViewPanel(const SkyViewControls& controls, const SkyViewShared& shared,
                           SkyViewHooks h)
    : c(controls), s(shared), hooks(std::move(h)) {
    c.Image13->SetBitmap(kvl::MakeSkyBezel());
}

QPointF SkyViewPanel::PictureToControl(QPointF p) const {
    // Before the first picture the view shows none: the one it will show is
    // the size to map by (a 0-wide bitmap would flip the box off the view).
    const QImage& shown = c.Image6->Bitmap();
    const double w = shown.isNull() ? kvl::SkyImageSize : shown.width();
    const double h = shown.isNull() ? kvl::SkyImageSize : shown.height();
    return {p.x() / (w - 1) * (c.Image6->Width() - 1), p.y() / (h - 1) * (c.Image6->Height() - 1)};
}

void SkyViewPanel::ShowInfo(double x, double y, const QString& text) {
    c.Text6->SetHorzAlign(kit::TextAlign::Leading);
    c.Rectangle1->SetPosition(x, y + 8);
    c.Text6->SetText(text);
}

void SkyViewPanel::ShowInfoSatelliteHint(double x, double y, const QString& text) {
    c.Text12->SetHorzAlign(kit::TextAlign::Leading);
    c.Rectangle4->SetPosition(x, y + 8);
    c.Text12->SetText(text);
}

void SkyViewPanel::MakeSkyView() {
    kvl::SkyViewInput in;
    in.latitude = s.Observer.latitude;
    in.longitude = s.Observer.Longitude;
    in.universalTime = s.Time.UniversalTime;
    in.siderealTime = s.Time.SiderealTime;
    in.stars = StarList;
    in.figures = ConstellationList;
    in.pickedKind = s.Globe.PickedKind;
    in.pickedStar = s.Globe.PickedStar;
    in.skyPickedBody = s.Sky.SkyPickedBody;
    in.selectedSatellite = s.Satellites.SelectedSatellite;
    in.figureLines = s.Sky.SkyFigureLines == flShown;
    in.kp = s.CurrentKp;
    in.asterRadius = hooks.asterRadius ? hooks.asterRadius() : 0;
    std::vector<kvl::SkyViewSatellite> satellites;
    const bool tracking =
        c.CheckSatellites->IsChecked() && s.Satellites.SatellitesLoaded && hooks.readSatellites;
    if (tracking) {
        satellites = hooks.readSatellites();
        in.satellites = &satellites;
    }
    in.showAllSatellites = c.ShowAllSatellites->IsChecked();
    in.moon = hooks.moon;
    if (c.CheckRockets->IsChecked() && s.Globe.RocketLoaded)
        in.topLayer = hooks.rocketLayer;
    in.step = DrawStep;

    const kvl::SkyViewResult r = kvl::DrawSkyView(in);
    s.Sky.SunAzimuth = r.sunAzimuth;
    s.Sky.SunElevation = r.sunElevation;
    s.Sky.ZenithSkyColor = r.zenithSkyColor;
    if (hooks.makeCompassHorizon)
        hooks.makeCompassHorizon();
    if (tracking && hooks.writeSatellites)
        hooks.writeSatellites(satellites);
    // A picture that could not begin is neither shown nor reported.
    if (r.picture.isNull())
        return;
    apply(r);
    if (r.failed) {
        kit::ReportFailure("MakeSkyView", "drawing failed");
        c.Text1->SetText("Failed to update Skyview");
    } else {
        kit::ReportSuccess("MakeSkyView");
    }
}

void SkyViewPanel::apply(const kvl::SkyViewResult& r) {
    if (r.selectedFigure) {
        SelectedFigure = r.selectedFigure;
        // May run the box's change handler, which aims the globe's pointer
        // at the figure when the settings page is shown.
        c.ComboBoxAsterism->SetItemIndex(r.asterismIndex);
    }
    if (r.lidar) {
        s.LIDAR = *r.lidar;
        c.Text1->SetText(r.lidar->target);
    }
    if (r.pickedBody) {
        s.Globe.PickedBody = r.pickedBody->body;
        s.LIDAR2.X = float(r.pickedBody->x);
        s.LIDAR2.Y = float(r.pickedBody->y);
        s.LIDAR2.Z = float(r.pickedBody->z);
    }
    if (r.recText5)
        c.RecText5->SetText(*r.recText5);
    if (r.rectext6)
        c.Rectext6->SetText(*r.rectext6);
    if (r.infoSet) {
        const QPointF p = PictureToControl(r.infoAt);
        ShowInfo(p.x(), p.y(), r.infoText);
    }
    // A drawing that failed never reached the step that hides the box.
    if (!r.pickShown && !r.failed)
        c.Rectangle1->SetVisible(false);
    // The hover hint goes at the fourth drawing after the last hover.
    if (r.satellitesDrawn && ++s.Sky.SatelliteHintDrawings > 3)
        c.Rectangle4->SetVisible(false);
    c.Image6->SetBitmap(r.picture);
    c.Rectangle2->Repaint();
}
