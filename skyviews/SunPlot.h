#pragma once
// The SUN tab's picture: the Sun's and the Moon's elevation over the UT day
// on a 450 x 675 picture, with the twilight times at -8°, both bodies at the
// marked hour and the data of that hour underneath; and which hour a pointer
// on the shown picture picks. Drawing needs a GUI application (the texts are
// measured); the scale and the pick are plain arithmetic.

#include "skyviews/SunDay.h"

#include <QImage>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace kvl {

namespace sunplot {
constexpr int Width = 450, Height = 675;
// The plot area in picture pixels, y down: 24 hours across, 90° at the top.
constexpr double PlotLeft = 70, PlotTop = 70, PlotWidth = 320, PlotHeight = 240;
constexpr double PlotRight = PlotLeft + PlotWidth, PlotBottom = PlotTop + PlotHeight;
// A pick may land up to this far right of the plot and still take hour 24.
constexpr double PickRight = 395;

constexpr double HourX(double hour) {
    return PlotLeft + PlotWidth / 24 * hour;
}
} // namespace sunplot

// The elevation axis, shared by the plot and the sky-colour strip under it:
// from a bottom of -90..-10 degrees, about 1.5 times the day's lowest
// elevation, up to 90.
struct ElevationScale {
    int bottom = -10;
    int range = 100;   // 90 - bottom
    int gridStep = 20; // 40 on the taller scales, so the labels do not crowd
    // Fraction of the height from the top (90°) down to an elevation.
    double Fraction(double elevation) const { return (90 - elevation) / range; }
    // Row of an elevation on the plot.
    double PlotY(double elevation) const {
        return sunplot::PlotTop + sunplot::PlotHeight * Fraction(elevation);
    }
};
ElevationScale SunPlotScale(double plotMin);

struct SunPlotInput {
    SunDayTable day;
    SunMoonPlace marked; // the bodies at the marked hour
    double kp = 3;       // the Sun symbol's rays grow with it
    // Picture row of a pick not yet shown, 0 when none: the ring goes around
    // the body drawn nearer to it.
    int pickHeight = 0;
    QImage moonGlyph;
    QString observerText;
};

// The data panel under the plot, row by row (label, value); the Earth
// shadow's row is empty when the Sun is not in twilight.
std::vector<std::pair<QString, QString>> SunDataRows(const SunPlotInput& in);

struct SunPlotResult {
    // What was drawn (all of it unless `failed`); null when the drawing could
    // not begin or the table is flat.
    QImage picture;
    bool failed = false;
    bool pickShown = false;     // the pending pick was ringed
    bool observerShown = false; // the picture is of input.observerText
};

// `step`, when set, runs after each stage with its name ("below", "frame",
// "elevations", "hours", "ring", "sun", "moon", "titles", "day", "twilight",
// "hour", "data"), so a test can play a failing stage.
SunPlotResult DrawSunMoonPlot(const SunPlotInput& in,
                              const std::function<void(const char* stage)>& step = nullptr);

// A pointer on the shown picture. The image of viewW x viewH shows the whole
// picture stretched; the pointer maps to the picture pixel it covers (rounded
// halves to even). Inside the plot (to 5 pixels beyond its right edge) the
// pick takes the hour whose column holds the pixel strictly between its edges.
struct SunPlotPick {
    int row = 0; // the picture row
    bool inside = false;
    int hour = -1;
};
SunPlotPick PickSunPlot(double x, double y, double viewW, double viewH);

} // namespace kvl
