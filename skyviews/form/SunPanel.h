#pragma once
// The SUN tab: the day table of the observer's UT day, its picture on
// Image59, the hour picked on it, and the sky-colour strip under it.

#include "skyviews/SunDay.h"

#include <QString>
#include <functional>

namespace kit {
class DateBox;
class ImageNode;
class TextNode;
class TimeBox;
class TrackBar;
} // namespace kit

struct SunControls {
    kit::ImageNode* Image59 = nullptr; // the picture
    kit::ImageNode* Image66 = nullptr; // the sky-colour strip beneath it
    kit::ImageNode* Image67 = nullptr; // the tab's link button
    kit::ImageNode* Image58 = nullptr; // its Tag: a time was chosen since the last strip
    kit::ImageNode* Image5 = nullptr;  // the Moon glyph
    kit::TextNode* Text1 = nullptr;    // status line
    kit::TextNode* Text2 = nullptr;    // observer position
    kit::DateBox* DateEdit1 = nullptr;
    kit::TimeBox* TimeEdit1 = nullptr;
    kit::TrackBar* TimeOfDay1 = nullptr;
    kit::TrackBar* TimeOfDay2 = nullptr;
};

// What a picked hour makes the other subsystems do.
struct SunHooks {
    std::function<void()> kpIndexChange; // the gauges and storm text follow CurrentKp
    std::function<void()> repaintGlobe;
    std::function<void()> startStrip; // the sky-colour strip of the day
};

class SunPanel {
public:
    SunPanel(const SunControls& controls, SunHooks hooks);

    // Scans the observer's UT day of UniversalTime, starts a new strip when
    // the place or the chosen time changed, and draws the picture.
    void CalcSunMoonDay();
    void MakeSunMoonElevationplot();
    // x, y in Image59's own frame.
    void Image59MouseDown(double x, double y);
    QString SunPhaseText(double elevation, kvl::TDateTime t) const;

    kvl::SunDayTable Day;
    // The picture row of a click not yet shown, 0 when none.
    int PendingPickRow = 0;
    // The observer text the last picture was drawn for; the strip is rebuilt
    // when it changes.
    QString PlotKey;

    // Test seam: runs after each stage of the drawing with its name.
    std::function<void(const char* stage)> PlotStep;

private:
    SunControls c;
    SunHooks hooks;
};
