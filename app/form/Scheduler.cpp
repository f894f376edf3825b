// The one-second scheduler and the per-tab dispatch.

#include "app/form/TForm1.h"
#include "astro/JulianDate.h"
#include "astro/Kvelary3Du.h"
#include "astro/Planets.h"
#include "globe/MoonPhase.h"
#include "globe/SolarSystem.h"
#include "kit/rtl/Clock.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/NumberFormat.h"

#include <QCoreApplication>
#include <exception>

using namespace kvl;

void TForm1::RunGuarded(const char* step, const std::function<void()>& f) {
    // No failure stops the scheduler or the start-up: a step that fails is
    // skipped for this time and runs again at its next turn.
    // The failure goes to the developer's log only; the user sees the step's
    // own status texts, if any.
    try {
        if (StepHook)
            StepHook(step);
        f();
        kit::ReportSuccess(step);
    } catch (...) {
        kit::ReportFailure(step, kit::CurrentExceptionText());
    }
}

void TForm1::TickTime() {
    if (DateEdit1->IsChecked()) {
        UniversalTime = ChosenTime;
        ManualMode = true;
    } else {
        const Clock& clock = Clock::instance();
        UTCOffsetHours = clock.utcOffsetSeconds() / 3600;
        UniversalTime = clock.nowUT();
    }
}

void TForm1::Timer1Timer() {
    if (m_inTick || m_closing)
        return;
    m_inTick = true;
    Timer1->stop();

    if (AppState == asShown) {
        RunGuarded("Initialize", [this] { Initialize(); });
        AppState = asRunning;
        RunGuarded("GotoButtonClick", [this] { GotoButtonClick(nullptr); });
        RunGuarded("ComboBoxRocketsChange", [this] { ComboBoxRocketsChange(nullptr); });
    }
    RunGuarded("time", [this] { TickTime(); });

    RunGuarded("Kp of the slot", [this] {
        if (ManualMode)
            return;
        if (TimeMode != tmPickedTime) {
            TimeOfDay1->SetValue(SecondOfTheDay(UniversalTime));
            TimeOfDay2->SetValue(TimeOfDay1->Value());
        }
        if (ForecastValid) {
            const int slot = Find3DKpIndex(UniversalTime);
            if (slot >= 0) {
                SelectedSlot = slot;
                CurrentKp = ForecastKp[slot];
                KpIndexChange(nullptr);
            }
        }
    });

    RunGuarded("warning icons", [this] {
        bool show;
        if (ManualMode)
            show = TimeMode < tmPickedTime;
        else
            show = !(ForecastValid || ForecastDownloads < 1);
        Image43->SetVisible(show);
        Image44->SetVisible(show);
    });

    RunGuarded("ephemerides", [this] { ComputeTickEphemerides(); });

    RunGuarded("terminator", [this] {
        if (ShowTerminator->IsChecked())
            Terminator = ComputeTerminator(SunRA, SunDec, SiderealTime);
    });

    if (RefreshCounter >= 15)
        RunGuarded("refresh", [this] { TickRefreshFirstHalf(); });

    RunGuarded("texts", [this] { TickTexts(); });

    if (ForecastCheckCounter >= 3600) {
        RunGuarded("GetKp3DayButtonClick", [this] { GetKp3DayButtonClick(nullptr); });
        RunGuarded("current slot", [this] {
            if (GetCurrentKp3Day()) {
                ForecastChange();
                WriteKpFile();
            }
        });
        RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); });
        RunGuarded("MakeOvalSkyImage", [this] { MakeOvalSkyImage(); });
        RunGuarded("MakePerezAllskyImage", [this] { MakePerezAllskyImage(); });
        ForecastCheckCounter = 0;
    }
    ++ForecastCheckCounter;

    if (TickCount == 10) {
        RunGuarded("GetSatelliteData", [this] { GetSatelliteData(); });
        if (TourAtStart == 1)
            RunGuarded("Image24DblClick", [this] { Image24DblClick(nullptr); });
    }
    ++TickCount;

    if (RefreshCounter >= 15)
        RunGuarded("refresh", [this] { TickRefreshSecondHalf(); });

    RunGuarded("satellites", [this] {
        if (SatellitesLoaded && CheckSatellites->IsChecked()) {
            if (!UserInteracting)
                UpdateSatellites(UniversalTime, Observer.latitude, Observer.Longitude);
            if (GroundTrackExists() && UniversalTime >= GroundTrackEnd())
                MakeGroundTrack(UniversalTime);
        }
    });

    RunGuarded("MakeSkyView", [this] {
        if (StarsLoaded && TabControl1->currentIndex() == tabSky && !UserInteracting)
            MakeSkyView();
    });

    ++RefreshCounter;

    RunGuarded("message time-outs", [this] { TickMessageTimeouts(); });

    RunGuarded("TourStep", [this] {
        if (Image24->Tag == 1 && SecondOfTheDay(UniversalTime) % 10 == 0 && ForecastValid)
            TourStep();
    });

    RunGuarded("messages", [] { QCoreApplication::processEvents(); });
    m_inTick = false;
    if (!m_closing)
        Timer1->start();
}

void TForm1::ComputePlanetsAndMoon(TDateTime ut) {
    ComputePlanets(ut);
    kvl::ComputeMoonPhase(ut, MoonWaxing, MoonPhaseName);
    SunRA = Bodies[SunIndex].RA;
    SunDec = Bodies[SunIndex].DEC;
}

void TForm1::ComputeTickEphemerides() {
    RunGuarded("ComputePlanets", [this] { ComputePlanetsAndMoon(UniversalTime); });
    JulianDayUT = JulianDate(UniversalTime);
    SiderealTime = GreenwichSiderealTime(JulianDayUT) * 180.0 / M_PI;
    LocalSolarTime = ModPositive(SiderealTime + Observer.Longitude - SunRA + 180.0, 360.0);
}

void TForm1::TickRefreshFirstHalf() {
    RunGuarded("PlaceSolarSystem", [this] { PlaceSolarSystem(); });
    if (TabControl1->currentIndex() != tabGlobe)
        return;
    if (PickedKind == pkStar) {
        if (StarsLoaded && Image34->Tag == 0) {
            double x = 0, y = 0, z = 0;
            QString label;
            StarInfo(PickedStar, x, y, z, label);
            LIDAR.X = float(x);
            LIDAR.Y = float(y);
            LIDAR.Z = float(z);
            LIDAR.target = label;
            Text1->SetText(label);
        }
    } else if (PickedKind == pkBody) {
        BodyInfo(PickedBody);
    }
}

void TForm1::TickTexts() {
    UTText = DateToStr(UniversalTime) + " " + TimeToStr(UniversalTime) + " UT";
    const QString timeText = UTText + "\n" + FormatHours(LocalSolarTime) + " AST";
    Text3->SetText(timeText);
    RecText2->SetText(timeText);
    const DateParts p = DecodeDateTime(UniversalTime);
    const QString hm = TwoDigits(p.hour) + ":" + TwoDigits(p.minute);
    Text15->SetText(hm);
    Text16->SetText(hm);
    const QString kp = "Kp = " + FormatFixed(CurrentKp, 4, 1);
    Text5->SetText(kp);
    Text4->SetText(kp);
    if (!ForecastValid)
        Label11->SetText(ForecastStatus);
}

void TForm1::TickRefreshSecondHalf() {
    if (!ManualMode)
        RunGuarded("ForecastChange", [this] {
            if (GetCurrentKp3Day())
                ForecastChange();
        });
    RunGuarded("ovals", [this] { BuildChosenOvals(); });
    RunGuarded("ShootPaxton", [this] {
        if (ShowPaxton->IsChecked() && AppState > asShown)
            ShootPaxton();
        else
            HidePaxton();
    });
    RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); });
    RunGuarded("MakeOvalSkyImage", [this] { MakeOvalSkyImage(); });
    RunGuarded("MakePerezAllskyImage", [this] { MakePerezAllskyImage(); });
    RunGuarded("MakeGroundTrack", [this] {
        if (GroundTrackExists() && SatellitesLoaded && CheckSatellites->IsChecked())
            MakeGroundTrack(UniversalTime);
    });
    RunGuarded("RepaintGlobe", [this] { RepaintGlobe(); });
    RefreshCounter = 0;
}

void TForm1::TickMessageTimeouts() {
    if (TabControl1->currentIndex() == tabSettings) {
        for (kit::Label* l : {Label11, Label16}) {
            if (l->Text().isEmpty())
                continue;
            if (++l->Tag >= 5) {
                l->SetText(QString());
                l->Tag = 0;
            }
        }
    } else if (TabControl1->currentIndex() == tabGlobe && Image34->Tag == 0) {
        if (HintText->Visible()) {
            if (++HintText->Tag > 7) {
                HintText->SetText(QString());
                HintText->SetVisible(false);
                HintText->Tag = 0;
            }
        }
    }
}

void TForm1::TabControl1Change() {
    if (AppState <= asShown)
        return;
    Image2->SetOpacity(0.5);
    Image22->SetOpacity(0.5);
    Image67->SetOpacity(1);
    Image68->SetOpacity(1);
    FlyAlong = false;
    const int tab = TabControl1->currentIndex();
    if (tab == tabGlobe) {
        RunGuarded("ovals", [this] { BuildChosenOvals(); });
        RunGuarded("ShootPaxton", [this] {
            if (ShowPaxton->IsChecked())
                ShootPaxton();
            else
                HidePaxton();
        });
        RunGuarded("MakeOvalIcon", [this] { MakeOvalIcon(); });
        RunGuarded("RepaintGlobe", [this] { RepaintGlobe(); });
    }
    if (tab == tabSettings || tab == tabSky) {
        RunGuarded("stars", [this] {
            if (!StarsLoaded) {
                ShowStatus("Installs BSC5 data ...please wait");
                LoadStarsAndConstellations();
            } else {
                MakeSkyView();
            }
        });
        RunGuarded("MakeOvalSkyImage", [this] { MakeOvalSkyImage(); });
        RunGuarded("MakePerezAllskyImage", [this] { MakePerezAllskyImage(); });
    } else {
        Timer2->stop();
    }
    if (tab == tabHelp && !HelpLoaded) {
        RunGuarded("LoadHELP", [this] { LoadHELP(); });
        WebInfo->setVisible(true);
    }
    if (tab == tabSun && Image24->Tag != 1)
        RunGuarded("CalcSunMoonDay", [this] { CalcSunMoonDay(); });
    if (tab == tabFcst && TabItem6->isEnabled() && ForecastValid)
        RunGuarded("Make3DayKpPlot", [this] { Make3DayKpPlot(); });
    HintText->SetVisible(false);
    UserInteracting = false;
    if (tab == tabSettings)
        TabControl2->setCurrentIndex(0);
}
