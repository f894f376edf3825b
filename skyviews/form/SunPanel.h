#pragma once
// The SUN tab: the day table of the observer's UT day, its picture on
// Image59, the hour picked on it, and the sky-colour strip under it.

#include "astro/Site.h"
#include "astro/TimeState.h"
#include "skyviews/SunDay.h"
#include "skyviews/SunStrip.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace kit {
class DateBox;
class FloatAnimation;
class ImageNode;
class TextNode;
class TimeBox;
class TrackBar;
} // namespace kit

struct SunControls {
    kit::ImageNode* Image59 = nullptr; // the picture
    kit::ImageNode* Image66 = nullptr; // the sky-colour strip beneath it
    kit::ImageNode* Image67 = nullptr; // the tab's link button
    kit::ImageNode* Image5 = nullptr;  // the Moon glyph
    kit::TextNode* Text1 = nullptr;    // status line
    kit::TextNode* Text2 = nullptr;    // observer position
    kit::DateBox* DateEdit1 = nullptr;
    kit::TimeBox* TimeEdit1 = nullptr;
    kit::TrackBar* TimeOfDay1 = nullptr;
    kit::TrackBar* TimeOfDay2 = nullptr;
};

// The program's state the tab reads, and the part a picked hour changes.
struct SunShared {
    const Station_rec& Observer;
    const kvl::TDateTime& UniversalTime;
    kvl::TDateTime& ChosenTime;
    TTimeMode& TimeMode;
    int& RefreshCounter; // 15: the next tick refreshes the scene
    double& CurrentKp;
    const bool& ForecastValid;
    const std::array<kvl::TDateTime, 24>& ForecastTimes;
    const std::array<double, 24>& ForecastKp;
    int& SelectedSlot;
    bool& TimeChosenSinceSunStrip; // the strip shows it once it is drawn
};

// What a picked hour makes the other subsystems do.
struct SunHooks {
    std::function<void()> kpIndexChange; // the gauges and storm text follow CurrentKp
    std::function<void()> repaintGlobe;
};

class SunPanel {
public:
    SunPanel(const SunControls& controls, const SunShared& shared, SunHooks hooks);
    ~SunPanel();
    SunPanel(const SunPanel&) = delete;
    SunPanel& operator=(const SunPanel&) = delete;

    // Scans the observer's UT day of UniversalTime, starts a new strip when
    // the place or the chosen time changed, and draws the picture.
    void CalcSunMoonDay();
    void MakeSunMoonElevationplot();
    // x, y in Image59's own frame.
    void Image59MouseDown(double x, double y);
    QString SunPhaseText(double elevation, kvl::TDateTime t) const;
    // Starts the strip of the table's day on a worker and returns at once.
    // Several may run; the last to hand over is shown. After the close began
    // none is handed over.
    void MakePerezAllsky();
    void FloatAnimationPerezFinish();

    kvl::SunDayTable Day;
    // The picture row of a click not yet shown, 0 when none.
    int PendingPickRow = 0;
    // The observer text the last picture was drawn for; the strip is rebuilt
    // when it changes.
    QString PlotKey;

    // The strip's fade-in.
    kit::FloatAnimation* FloatAnimationPerez = nullptr;

    // Test seams: runs after each stage of the drawing with its name; runs
    // on a strip's worker just before its hand-over.
    std::function<void(const char* stage)> PlotStep;
    static std::function<void()> BeforeStripHandOver;

private:
    // Main thread: the strip drawn, shown and faded in.
    void ShowStrip(const kvl::SunStripColormap& colours, double plotMin);

    SunControls c;
    SunShared s;
    SunHooks hooks;
    // A strip's worker that outlives the panel finds its weak copy of this
    // empty and hands nothing over.
    std::shared_ptr<SunPanel*> m_self;
};
