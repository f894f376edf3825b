/*
 * Paints the day's elevation curves, axes, bodies, texts and data panel on one canvas in fixed
 * stages, and turns a pointer position back into a picture row and an hour. SunPlotScale has to
 * run before the axes, because the grid, the curves and both bodies take their rows from its
 * scale. The stages share the canvas's font, fill, stroke and dash, so what one stage leaves set
 * is what the next starts with. A stage that throws ends the drawing, but the picture so far is
 * still returned with the failed flag.
 */
#include "skyviews/SunPlot.h"

#include "kit/2D/Canvas.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/NumberFormat.h"
#include "skyviews/SunGlyph.h"
#include "skyviews/SunTexts.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace kvl {

using namespace sunplot;

namespace {

constexpr kit::AlphaColor White = 0xFFFFFFFF, Black = 0xFF000000, Red = 0xFFFF0000,
                          Yellow = 0xFFFFFF00, Orange = 0xFFFFA500, Brown = 0xFFA52A2A;
constexpr double Up = -std::numbers::pi / 2; // text reading upward

using Step = std::function<void(const char*)>;

void line(kit::Canvas& c, double x0, double y0, double x1, double y1, double opacity = 1) {
    c.DrawLine(QPointF(x0, y0), QPointF(x1, y1), opacity);
}

// Leaves the fill white, which the upright axis texts drawn straight with FillTextRotated rely on.
void whiteText(kit::Canvas& c, double x, double y, const QString& text) {
    c.SetFill(White);
    c.FillTextCentred(QPointF(x, y), text);
}

// Text starting at x, centred on the row y.
void rowText(kit::Canvas& c, double x, double y, const QString& text) {
    c.FillTextRotated(QPointF(x, y), 0, text, kit::TextAlign::Leading, kit::TextAlign::Center);
}

// The leading space stands where a minus would, so 20 gives " 20" and -20 gives "-20" and the
// measured width, which places the label, changes little with the sign. The sign is put in by
// hand, hence the absolute value.
QString elevationLabel(int e) {
    if (e == 0)
        return QStringLiteral("  0");
    return (e > 0 ? QStringLiteral(" ") : QStringLiteral("-")) + QString::number(std::abs(e));
}

QString hourMinute(TDateTime t) {
    return FormatDateTime(QStringLiteral("hh:mm"), t);
}

// The font must be set before this runs, since the labels are placed by their measured width. The
// ground is painted first so that the frame, grid and curves lie over it.
void axes(kit::Canvas& c, const SunPlotInput& in, const ElevationScale& s, const Step& step) {
    c.SetFill(Brown);
    // With a bottom of -30 the range is 120 and the horizon lies at 70 + 240 * 90 / 120 = 250, so
    // the ground fills rows 250 to 310.
    c.FillRect(QRectF(QPointF(PlotLeft, s.PlotY(0)), QPointF(PlotRight, s.PlotY(s.bottom))), 0.5);
    if (step)
        step("below");
    c.SetStroke(White);
    c.SetStrokeThickness(3);
    c.DrawRect(QRectF(PlotLeft, PlotTop, PlotWidth, PlotHeight));
    if (step)
        step("frame");

    // Tries each whole degree because the bottom need not be a multiple of the grid step: from -50
    // with a step of 40 the lines fall at -40, 0, 40 and 80.
    for (int e = s.bottom; e <= 90; ++e) {
        if (e % s.gridStep != 0)
            continue;
        const double y = s.PlotY(e);
        c.SetStroke(White);
        c.SetStrokeThickness(3);
        line(c, PlotLeft, y, PlotLeft - 5, y);
        const QString label = elevationLabel(e);
        // Centring the label three quarters of its width left of the axis leaves a quarter of its
        // width free between its right end and the axis.
        whiteText(c, PlotLeft - 0.75 * c.TextWidth(label), y, label);
        if (e == 0) {
            c.SetStrokeThickness(4);
            line(c, PlotLeft, y, PlotRight, y, 0.3);
        } else {
            line(c, PlotLeft, y, PlotRight, y, 0.2);
        }
    }
    if (step)
        step("elevations");

    const SunDayTable& d = in.day;
    for (int i = 0; i <= 25; ++i) {
        const double x = HourX(i);
        // Set again on each round, because the curve segments below leave a thick orange stroke.
        c.SetStroke(White);
        c.SetStrokeThickness(3);
        if (i % 2 == 0)
            line(c, x, PlotBottom, x, PlotBottom + 5);
        if (i % 6 == 0) {
            line(c, x, PlotBottom, x, PlotBottom + 10);
            whiteText(c, x, 330, hourMinute(d.SunDayTimes[size_t(i)]));
            line(c, x, PlotBottom, x, PlotTop, 0.2);
        }
        // 24 segments join 25 hourly values, so entry 24 is read as the end of the last segment.
        // Within an hour the Sun's segment comes second and covers the Moon's where they cross.
        if (i < 24) {
            c.SetStrokeThickness(6);
            const size_t a = size_t(i), b = a + 1;
            c.SetStroke(Yellow);
            line(c, x, s.PlotY(d.MoonDayElevation[a]), HourX(i + 1), s.PlotY(d.MoonDayElevation[b]),
                 0.5);
            c.SetStroke(Orange);
            line(c, x, s.PlotY(d.SunDayElevation[a]), HourX(i + 1), s.PlotY(d.SunDayElevation[b]),
                 0.5);
        }
    }
    if (step)
        step("hours");
}

// An outline of 25 points clockwise from straight up, the last on the first.
// The Sun symbol smaller than the sky view's, to fit the plot's rows.
constexpr SunGlyphSize PlotSun{10, 0.7, 5, 5, 1};

// Draws the twilight level and this day's crossings; the caller skips it when the table has no
// crossing. It sets no stroke thickness, so its lines take the one left by earlier stages.
void twilight(kit::Canvas& c, const SunDayTable& d, const ElevationScale& s) {
    c.SetFont(16, true);
    c.SetStroke(Orange);
    c.SetDash(Qt::DotLine);
    line(c, PlotLeft, s.PlotY(TwilightLevel), PlotRight, s.PlotY(TwilightLevel), 0.7);
    struct Mark {
        const char* label;
        double time;
        bool found;
    };
    const Mark marks[] = {{"T1", d.TwilightT1, d.TwilightT1Found},
                          {"T2", d.TwilightT2, d.TwilightT2Found}};
    // A crossing at 05:12 is hour 5.2, so its line stands at 70 + 320 / 24 * 5.2, about column
    // 139.
    auto x = [](double t) { return HourX(SecondOfTheDay(t) / 3600.0); };
    for (const Mark& m : marks)
        if (m.found)
            line(c, x(m.time), s.PlotY(0), x(m.time), PlotBottom, 0.7);
    // Without this the ticks below and the later stages would be dotted too.
    c.SetDash(Qt::SolidLine);
    c.SetStroke(White);
    // With only the first crossing found the text reads, for example, "-8° @ T1 05:12 T2 --:--".
    QString text = QString::number(int(TwilightLevel)) + QStringLiteral("° @");
    for (const Mark& m : marks) {
        // Only this day's crossings: a time kept from another day would
        // mislead.
        text += QStringLiteral(" ") + m.label + QStringLiteral(" ") +
                (m.found ? hourMinute(m.time) : QStringLiteral("--:--"));
        if (!m.found)
            continue;
        const QString label = QString::fromLatin1(m.label);
        whiteText(c, x(m.time), PlotBottom - c.TextHeight(label), label);
        line(c, x(m.time), PlotBottom, x(m.time), PlotBottom - 5);
    }
    // The width of "G5" in the current font serves as the margin, so the gap to the plot follows
    // the font size.
    c.FillTextRotated(QPointF(PlotRight + c.TextWidth(QStringLiteral("G5")), 190), Up, text,
                      kit::TextAlign::Center, kit::TextAlign::Center);
}

QString place(double elevation, double azimuth) {
    return QStringLiteral("EL ") + FormatFixed(elevation, 4, 1) + QStringLiteral("° AZ ") +
           FormatFixed(azimuth, 4, 1) + QStringLiteral("°");
}

void dataRows(kit::Canvas& c, const SunPlotInput& in) {
    c.SetFill(White);
    // The rows keep their places whether or not the shadow's row is shown,
    // so the values do not jump as the Sun crosses the horizon.
    double y = PlotBottom + 112;
    // The first row lies at 310 + 112 = 422 and each next one 23.4 lower, which puts the ninth at
    // about 609, inside the picture's 675 rows.
    for (const auto& [label, value] : SunDataRows(in)) {
        if (!label.isEmpty()) {
            rowText(c, PlotLeft, y, label);
            rowText(c, 210, y, value);
        }
        y += 1.3 * 18;
    }
}

} // namespace

// Gives nine rows in a fixed order. Outside twilight the second one is an empty pair, which
// dataRows leaves blank while still moving down.
std::vector<std::pair<QString, QString>> SunDataRows(const SunPlotInput& in) {
    const SunDayTable& d = in.day;
    const SunMoonPlace& p = in.marked;
    const double es = p.sunElevation;
    // Clamped because it indexes the hourly table. SunPhaseText looks the time up among the same
    // entries, so it gets the table's own value.
    const int h = std::clamp(d.SunPlotHour, 0, 24);
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(QStringLiteral("Period"), SunPhaseText(d, es, d.SunDayTimes[size_t(h)]));
    // Only in twilight is the shadow's edge in the sky to be seen.
    if (es > -18 && es < 0)
        rows.emplace_back(QStringLiteral("Earth shadow"),
                          FormatFixed(EarthShadowHeight(es), 4, 0) + QStringLiteral(" km"));
    else
        rows.emplace_back();
    rows.emplace_back(QStringLiteral("Irradiance"),
                      es > 0 ? FormatFixed(SunIrradiance(es), 4, 0) + QStringLiteral(" W/m²")
                             : QStringLiteral("-"));
    rows.emplace_back(QStringLiteral("Sun"), place(es, p.sunAzimuth));
    rows.emplace_back(QStringLiteral("- Rise"), d.SunRiseText);
    rows.emplace_back(QStringLiteral("- Set"), d.SunSetText);
    rows.emplace_back(QStringLiteral("Moon (") + FormatFixed(p.moonPhase, 4, 0) +
                          QStringLiteral("%)"),
                      place(p.moonElevation, p.moonAzimuth));
    rows.emplace_back(QStringLiteral("- Rise"), d.MoonRiseText);
    rows.emplace_back(QStringLiteral("- Set"), d.MoonSetText);
    return rows;
}

// A lowest elevation of -30 gives -45, cut to -40 and lowered by 10 to a bottom of -50. The cut is
// towards zero, so the extra 10 keeps the bottom below the enlarged minimum.
ElevationScale SunPlotScale(double plotMin) {
    ElevationScale s;
    // The lowest elevation is finite (the day table refuses others) and
    // within +-90, so the integer conversion is safe.
    const auto rounded = RoundHalfEven(1.5 * std::clamp(plotMin, -90.0, 90.0));
    int bottom = int(rounded / 10) * 10 - 10;
    // From about -60 downwards the factor 1.5 would take the axis past straight down: -65 gives
    // -100, held at -90.
    if (bottom < -90)
        bottom = -90;
    // A day whose lowest elevation is 10 gives 15, then 0; the axis still keeps 10 degrees of
    // ground under the horizon.
    if (bottom >= 0)
        bottom = -10;
    s.bottom = bottom;
    s.range = 90 - bottom;
    // A bottom of -30 makes the range 120 and keeps the step of 20; from -40 down the step is 40.
    s.gridStep = s.range / 10 > 12 ? 40 : 20;
    return s;
}

SunPlotResult DrawSunMoonPlot(const SunPlotInput& in, const Step& step) {
    SunPlotResult out;
    const SunDayTable& d = in.day;
    // Equal extremes mean a flat table: the result goes back with a null picture and `failed`
    // still false.
    if (d.SunPlotMax == d.SunPlotMin)
        return out;
    kit::Canvas c(Width, Height);
    if (!c.Active())
        return out;
    try {
        const ElevationScale s = SunPlotScale(d.SunPlotMin);
        // Must precede axes, which measures its labels in this font.
        c.SetFont(18, true);
        axes(c, in, s, step);

        const int h = std::clamp(d.SunPlotHour, 0, 24);
        const double xH = HourX(h);
        const double yS = s.PlotY(d.SunDayElevation[size_t(h)]);
        const double yM = s.PlotY(d.MoonDayElevation[size_t(h)]);
        if (in.pickHeight != 0) {
            const double p = in.pickHeight;
            c.SetStroke(Red);
            c.SetStrokeThickness(2);
            // With the Sun at row 150, the Moon at 220 and a pick at 180, the distances are 30 and
            // 40 and the Sun is ringed. On a tie the Moon is.
            const double yRing = std::fabs(yM - p) > std::fabs(yS - p) ? yS : yM;
            // Drawn before the bodies so they lie over it. The radius of 24 clears the Sun's
            // longest rays even at Kp 9: 10 + 0.7 * 9 + 5 = 21.3.
            c.DrawEllipse(QRectF(xH - 24, yRing - 24, 48, 48));
            out.pickShown = true;
        }
        if (step)
            step("ring");
        DrawSunGlyph(c, QPointF(xH, yS), in.kp, PlotSun);
        if (step)
            step("sun");
        // The glyph is scaled to 34 pixels square whatever its own size; without one the Moon is
        // simply left out.
        if (!in.moonGlyph.isNull())
            c.DrawBitmap(in.moonGlyph, QRectF(in.moonGlyph.rect()),
                         QRectF(QPointF(xH - 17, yM - 17), QPointF(xH + 17, yM + 17)));
        if (step)
            step("moon");

        const double mid = PlotLeft + PlotWidth / 2;
        whiteText(c, mid, 24, QStringLiteral("Sun and Moon Elevation"));
        whiteText(c, mid, 358, QStringLiteral("UNIVERSAL TIME (UT)"));
        whiteText(c, mid, 50, in.observerText);
        // Set only once the text is drawn, so a failure in an earlier stage leaves it false.
        out.observerShown = true;
        c.FillTextRotated(QPointF(PlotLeft - 2 * c.TextWidth(QStringLiteral("G5")), 190), Up,
                          QStringLiteral("ELEVATION (DEG.)"), kit::TextAlign::Center,
                          kit::TextAlign::Center);
        if (step)
            step("titles");

        c.SetFont(16, true);
        whiteText(c, mid, 378, FormatDateTime(QStringLiteral("dd.mm.yyyy"), d.SunDayTimes[0]));
        whiteText(c, mid, 396,
                  QStringLiteral("-") + TwilightText(in.marked.sunElevation) + QStringLiteral("-"));
        if (step)
            step("day");
        if (d.TwilightCrossed)
            twilight(c, d, s);
        if (step)
            step("twilight");

        // The date lines left the font at 16, and rowText sets neither font nor fill, so both are
        // set here for the hour and the data rows.
        c.SetFont(18, true);
        c.SetFill(White);
        rowText(c, 300, 90, hourMinute(d.SunDayTimes[size_t(h)]) + QStringLiteral(" UT"));
        if (step)
            step("hour");
        dataRows(c, in);
        if (step)
            step("data");
        kit::ReportSuccess("DrawSunPlot");
    } catch (...) {
        // Half a picture beats none; the caller tells the user it failed.
        out.failed = true;
        kit::ReportFailure("DrawSunPlot", kit::CurrentExceptionText());
    }
    // Reached after success and failure alike, so that the bitmap is taken from a finished scene.
    c.EndScene();
    out.picture = c.Bitmap();
    return out;
}

// The row is filled in even for a pointer outside the plot. A pick can be inside and still have
// hour -1, so callers must test both.
SunPlotPick PickSunPlot(double x, double y, double viewW, double viewH) {
    SunPlotPick pick;
    // The divisors below are the sizes less 1. Written as a negation, the test also turns away
    // sizes that are not numbers.
    if (!(viewW > 1 && viewH > 1))
        return pick;
    // First pixel maps to first and last to last: in a view 900 wide, x = 463 gives 463 / 899 *
    // 449 = 231.2, so column 231.
    const double fx = x / (viewW - 1) * (Width - 1), fy = y / (viewH - 1) * (Height - 1);
    // Keeps the rounded values within the range of int and rejects infinities and NaN.
    if (!(std::fabs(fx) < 1e9 && std::fabs(fy) < 1e9))
        return pick;
    const auto px = RoundHalfEven(fx);
    pick.row = int(RoundHalfEven(fy));
    pick.inside =
        pick.row >= PlotTop && pick.row <= PlotBottom && px >= PlotLeft && px <= PickRight;
    if (!pick.inside)
        return pick;
    // Column 231 lies between 230 and 243.3 and gives hour 12. Column 70 is exactly the left edge
    // of hour 0 and gives none. Hour 24 is reached only through the strip right of the plot, up to
    // PickRight.
    for (int i = 0; i <= 24; ++i) {
        const double left = HourX(i);
        if (left < px && px < left + PlotWidth / 24) {
            pick.hour = i;
            break;
        }
    }
    return pick;
}

} // namespace kvl
