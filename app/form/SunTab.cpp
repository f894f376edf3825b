// The SUN tab's methods of the window, each handed to its panel.

#include "app/form/TForm1.h"
#include "skyviews/SunTexts.h"

void TForm1::CreateSunPanel() {
    SunControls controls;
    controls.Image59 = Image59;
    controls.Image66 = Image66;
    controls.Image67 = Image67;
    controls.Image5 = Image5;
    controls.Text1 = Text1;
    controls.Text2 = Text2;
    controls.DateEdit1 = DateEdit1;
    controls.TimeEdit1 = TimeEdit1;
    controls.TimeOfDay1 = TimeOfDay1;
    controls.TimeOfDay2 = TimeOfDay2;
    SunHooks hooks;
    hooks.kpIndexChange = [this] { KpIndexChange(nullptr); };
    hooks.repaintGlobe = [this] {
        RepaintGlobe();
        if (Viewport3D1)
            Viewport3D1->update();
    };
    const SunShared shared{Observer,
                           UniversalTime,
                           ChosenTime,
                           TimeMode,
                           RefreshCounter,
                           CurrentKp,
                           ForecastValid,
                           ForecastTimes,
                           ForecastKp,
                           SelectedSlot,
                           Shared.Time.TimeChosenSinceSunStrip};
    Sun = std::make_unique<SunPanel>(controls, shared, std::move(hooks));
}

void TForm1::CalcSunMoonDay() {
    Sun->CalcSunMoonDay();
}

void TForm1::MakeSunMoonElevationplot() {
    Sun->MakeSunMoonElevationplot();
}

void TForm1::Image59MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                              double y) {
    Sun->Image59MouseDown(x, y);
}

QString TForm1::SunPhaseText(double elevation, TDateTime t) {
    return Sun->SunPhaseText(elevation, t);
}

QString TForm1::TwilightText(double elevation) {
    return kvl::TwilightText(elevation);
}

void TForm1::MakePerezAllsky() {
    Sun->MakePerezAllsky();
}

void TForm1::FloatAnimationPerezFinish(QObject*) {
    Sun->FloatAnimationPerezFinish();
}
