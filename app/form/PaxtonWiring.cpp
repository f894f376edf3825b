// The energy-flux overlay's panel in the main window: its controls, its
// fade-in animation and the window's names for its routines.

#include "app/form/TForm1.h"

void TForm1::CreatePaxtonPanel() {
    kit::Sphere3D* sphere = Globe->Paxton;
    FloatAnimationPaxton = new kit::FloatAnimation(this);
    FloatAnimationPaxton->Setter = [sphere](double v) { sphere->setOpacity(v); };
    FloatAnimationPaxton->SetStartValue(0);
    FloatAnimationPaxton->SetStopValue(1);
    FloatAnimationPaxton->SetDuration(0.5);
    FloatAnimationPaxton->SetInterpolation(kit::FloatAnimation::Interpolation::Linear);
    FloatAnimationPaxton->OnFinish = [this](QObject* s) { FloatAnimationPaxtonFinish(s); };
    PaxtonOverlay = std::make_unique<PaxtonPanel>(
        PaxtonControls{*ShowPaxton, *sphere, *Globe->TextureMaterialSourcePaxton,
                       FloatAnimationPaxton},
        Shared.Paxton);
    ShowPaxton->OnChange = [this](QObject* s) { ShowPaxtonChange(s); };
}

void TForm1::ShootPaxton() {
    PaxtonOverlay->ShootPaxton({SunDec, SunRA, SiderealTime, CurrentKp, CurrentMagPoles()});
}

void TForm1::HidePaxton() {
    PaxtonOverlay->HidePaxton();
}

void TForm1::ShowPaxtonChange(QObject*) {
    PaxtonOverlay->ShowPaxtonChange();
}

void TForm1::FloatAnimationPaxtonFinish(QObject*) {
    PaxtonOverlay->FloatAnimationPaxtonFinish();
}
