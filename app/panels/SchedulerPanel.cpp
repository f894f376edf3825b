#include "app/panels/SchedulerPanel.h"

#include "app/DataFiles.h"
#include "astro/Kvelary3Du.h"
#include "kit/rtl/Clock.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/NumberFormat.h"

#include <QCoreApplication>
#include <utility>

using namespace kvl;

std::function<void(const char*)> SchedulerPanel::StepHook;

SchedulerPanel::SchedulerPanel(const SchedulerControls& controls, const SchedulerRefs& refs,
                               SchedulerHooks hooks)
    : c(controls), s(refs), h(std::move(hooks)) {}

void SchedulerPanel::RunGuarded(const char* step, const std::function<void()>& f) {
    // The user sees the step's own status texts, if any; the reason is for the
    // developer only.
    try {
        if (StepHook)
            StepHook(step);
        f();
        kit::ReportSuccess(step);
    } catch (...) {
        kit::ReportFailure(step, kit::CurrentExceptionText());
    }
}

void SchedulerPanel::TickTime() {
    TimeState& t = s.Time;
    if (c.DateEdit1.IsChecked()) {
        t.UniversalTime = t.ChosenTime;
        t.ManualMode = true;
    } else {
        const Clock& clock = Clock::instance();
        t.UTCOffsetHours = clock.utcOffsetSeconds() / 3600;
        t.UniversalTime = clock.nowUT();
    }
}

void SchedulerPanel::Timer1Timer() {
    ShellRunState& run = s.Run;
    // The message step at the end may deliver another timeout; that one waits.
    if (run.InTick || run.Closing)
        return;
    run.InTick = true;
    c.Timer1.stop();
    ShellState& shell = s.Shell;
    TimeState& t = s.Time;
    ForecastState& f = s.Forecast;

    if (shell.AppState == asShown) {
        RunGuarded("Initialize", h.Initialize);
        shell.AppState = asRunning;
        RunGuarded("GotoButtonClick", h.GotoButtonClick);
        RunGuarded("ComboBoxRocketsChange", h.ComboBoxRocketsChange);
    }
    RunGuarded("time", [this] { TickTime(); });

    RunGuarded("Kp of the slot", [&] {
        if (t.ManualMode)
            return;
        if (t.TimeMode != tmPickedTime) {
            c.TimeOfDay1.SetValue(SecondOfTheDay(t.UniversalTime));
            c.TimeOfDay2.SetValue(c.TimeOfDay1.Value());
        }
        if (f.ForecastValid) {
            const int slot = h.Find3DKpIndex(t.UniversalTime);
            if (slot >= 0) {
                f.SelectedSlot = slot;
                f.CurrentKp = f.ForecastKp[size_t(slot)];
                h.KpIndexChange();
            }
        }
    });

    RunGuarded("warning icons", [&] {
        bool show;
        if (t.ManualMode)
            show = t.TimeMode < tmPickedTime;
        else
            show = !(f.ForecastValid || f.ForecastDownloads < 1);
        c.Image43.SetVisible(show);
        c.Image44.SetVisible(show);
    });

    RunGuarded("ephemerides", h.ComputeTickEphemerides);

    RunGuarded("terminator", [&] {
        if (c.ShowTerminator.IsChecked())
            s.Globe.Terminator = ComputeTerminator(t.SunRA, t.SunDec, t.SiderealTime);
    });

    if (shell.RefreshCounter >= 15)
        RunGuarded("refresh", [this] { TickRefreshFirstHalf(); });

    RunGuarded("texts", [this] { TickTexts(); });

    if (shell.ForecastCheckCounter >= 3600) {
        RunGuarded("GetKp3DayButtonClick", h.GetKp3DayButtonClick);
        RunGuarded("current slot", [this] {
            if (h.GetCurrentKp3Day()) {
                h.ForecastChange();
                h.WriteKpFile();
            }
        });
        RunGuarded("MakeOvalIcon", h.MakeOvalIcon);
        TickSkyPictures();
        shell.ForecastCheckCounter = 0;
    }
    ++shell.ForecastCheckCounter;

    if (shell.TickCount == 10) {
        RunGuarded("GetSatelliteData", h.GetSatelliteData);
        if (shell.TourAtStart == 1)
            RunGuarded("Image24DblClick", h.StartTour);
    }
    ++shell.TickCount;

    if (shell.RefreshCounter >= 15)
        RunGuarded("refresh", [this] { TickRefreshSecondHalf(); });

    RunGuarded("satellites", [&] {
        if (s.Satellites.SatellitesLoaded && c.CheckSatellites.IsChecked()) {
            if (!s.Globe.UserInteracting)
                h.UpdateSatellites(t.UniversalTime, s.Observer.latitude, s.Observer.Longitude);
            if (h.GroundTrackExists() && t.UniversalTime >= h.GroundTrackEnd())
                h.MakeGroundTrack(t.UniversalTime);
        }
    });

    RunGuarded("MakeSkyView", [this] {
        if (s.Stars.StarsLoaded && c.TabControl1.currentIndex() == tabSky &&
            !s.Globe.UserInteracting)
            h.MakeSkyView();
    });

    ++shell.RefreshCounter;

    RunGuarded("message time-outs", [this] { TickMessageTimeouts(); });

    RunGuarded("TourStep", [&] {
        if (s.Shell.TourRunning && SecondOfTheDay(t.UniversalTime) % 10 == 0 && f.ForecastValid)
            h.TourStep();
    });

    RunGuarded("messages", [] { QCoreApplication::processEvents(); });
    run.InTick = false;
    if (!run.Closing)
        c.Timer1.start();
}

void SchedulerPanel::TickRefreshFirstHalf() {
    RunGuarded("PlaceSolarSystem", h.PlaceSolarSystem);
    if (c.TabControl1.currentIndex() != tabGlobe)
        return;
    const GlobeState& g = s.Globe;
    if (g.PickedKind == pkStar) {
        if (s.Stars.StarsLoaded && s.Globe.StarSphere == ssConstellations) {
            double x = 0, y = 0, z = 0;
            QString label;
            h.StarInfo(g.PickedStar, x, y, z, label);
            s.LIDAR.X = float(x);
            s.LIDAR.Y = float(y);
            s.LIDAR.Z = float(z);
            s.LIDAR.target = label;
            c.Text1.SetText(label);
        }
    } else if (g.PickedKind == pkBody) {
        h.BodyInfo(g.PickedBody);
    }
}

void SchedulerPanel::TickTexts() {
    TimeState& t = s.Time;
    t.UTText = DateToStr(t.UniversalTime) + " " + TimeToStr(t.UniversalTime) + " UT";
    const QString timeText = t.UTText + "\n" + FormatHours(t.LocalSolarTime) + " AST";
    c.Text3.SetText(timeText);
    c.RecText2.SetText(timeText);
    const DateParts p = DecodeDateTime(t.UniversalTime);
    const QString hm = TwoDigits(p.hour) + ":" + TwoDigits(p.minute);
    c.Text15.SetText(hm);
    c.Text16.SetText(hm);
    const QString kp = "Kp = " + FormatFixed(s.Forecast.CurrentKp, 4, 1);
    c.Text5.SetText(kp);
    c.Text4.SetText(kp);
    if (!s.Forecast.ForecastValid)
        c.Label11.SetText(s.Forecast.ForecastStatus);
}

void SchedulerPanel::TickRefreshSecondHalf() {
    if (!s.Time.ManualMode)
        RunGuarded("ForecastChange", [this] {
            if (h.GetCurrentKp3Day())
                h.ForecastChange();
        });
    RunGuarded("ovals", h.BuildChosenOvals);
    RunGuarded("ShootPaxton", [this] {
        if (c.ShowPaxton.IsChecked() && s.Shell.AppState > asShown)
            h.ShootPaxton();
        else
            h.HidePaxton();
    });
    RunGuarded("MakeOvalIcon", h.MakeOvalIcon);
    TickSkyPictures();
    RunGuarded("MakeGroundTrack", [this] {
        if (h.GroundTrackExists() && s.Satellites.SatellitesLoaded && c.CheckSatellites.IsChecked())
            h.MakeGroundTrack(s.Time.UniversalTime);
    });
    RunGuarded("RepaintGlobe", h.RepaintGlobe);
    s.Shell.RefreshCounter = 0;
}

void SchedulerPanel::TickSkyPictures() {
    // The sky pictures show only on the SKY and settings tabs, and going to
    // either draws them afresh: on any other tab the tick would draw them for
    // nobody.
    const int tab = c.TabControl1.currentIndex();
    const bool shown = tab == tabSky || tab == tabSettings;
    RunGuarded("MakeOvalSkyImage", [&] {
        if (shown)
            h.MakeOvalSkyImage();
    });
    RunGuarded("MakePerezAllskyImage", [&] {
        if (shown)
            h.MakePerezAllskyImage();
    });
}

void SchedulerPanel::TickMessageTimeouts() {
    const int tab = c.TabControl1.currentIndex();
    if (tab == tabSettings) {
        ShellState& sh = s.Shell;
        for (auto [line, ticks] : {std::pair{&c.Label11, &sh.SettingsMessageTicks},
                                   std::pair{&c.Label16, &sh.AdvancedMessageTicks}}) {
            if (line->Text().isEmpty())
                continue;
            if (++*ticks >= 5) {
                line->SetText(QString());
                *ticks = 0;
            }
        }
    } else if (tab == tabGlobe && s.Globe.StarSphere == ssConstellations) {
        kit::TextNode& hint = c.HintText;
        if (hint.Visible() && ++s.Shell.HintTicks > 7) {
            hint.SetText(QString());
            hint.SetVisible(false);
            s.Shell.HintTicks = 0;
        }
    }
}

void SchedulerPanel::TabControl1Change() {
    if (s.Shell.AppState <= asShown)
        return;
    c.Image2.SetOpacity(0.5);
    c.Image22.SetOpacity(0.5);
    c.Image67.SetOpacity(1);
    c.Image68.SetOpacity(1);
    s.Globe.FlyAlong = false;
    const int tab = c.TabControl1.currentIndex();
    if (tab == tabGlobe) {
        RunGuarded("ovals", h.BuildChosenOvals);
        RunGuarded("ShootPaxton", [this] {
            if (c.ShowPaxton.IsChecked())
                h.ShootPaxton();
            else
                h.HidePaxton();
        });
        RunGuarded("MakeOvalIcon", h.MakeOvalIcon);
        RunGuarded("RepaintGlobe", h.RepaintGlobe);
    }
    if (tab == tabSettings || tab == tabSky) {
        RunGuarded("stars", [this] {
            if (!s.Stars.StarsLoaded) {
                h.ShowStatus("Installs BSC5 data ...please wait");
                h.LoadStarsAndConstellations();
            } else {
                h.MakeSkyView();
            }
        });
        RunGuarded("MakeOvalSkyImage", h.MakeOvalSkyImage);
        RunGuarded("MakePerezAllskyImage", h.MakePerezAllskyImage);
    } else {
        c.Timer2.stop();
    }
    if (tab == tabHelp && !s.Shell.HelpLoaded) {
        RunGuarded("LoadHELP", h.LoadHELP);
        c.WebInfo.setVisible(true);
    }
    if (tab == tabSun && !s.Shell.TourRunning)
        RunGuarded("CalcSunMoonDay", h.CalcSunMoonDay);
    if (tab == tabFcst && c.TabItem6.isEnabled() && s.Forecast.ForecastValid)
        RunGuarded("Make3DayKpPlot", h.Make3DayKpPlot);
    c.HintText.SetVisible(false);
    s.Globe.UserInteracting = false;
    if (tab == tabSettings)
        c.TabControl2.setCurrentIndex(0);
}
