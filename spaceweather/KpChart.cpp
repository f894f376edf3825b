#include "spaceweather/KpChart.h"

#include "astro/Kvelary3Du.h"
#include "kit/2D/Canvas.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/NumberFormat.h"
#include "spaceweather/KpScales.h"
#include "stars/Stars.h"

#include <cmath>
#include <numbers>

using namespace kpchart;

namespace {

constexpr kit::AlphaColor White = 0xFFFFFFFF, Black = 0xFF000000, Red = 0xFFFF0000,
                          Yellow = 0xFFFFFF00;

kit::TextAlign anchorAlign(int anchor) {
    return anchor == 1   ? kit::TextAlign::Leading
           : anchor == 2 ? kit::TextAlign::Trailing
                         : kit::TextAlign::Center;
}

QRectF barRect(int slot, double kp) {
    const double x = SlotLeft(slot);
    return QRectF(QPointF(x, KpY(kp)), QPointF(x + SlotWidth, PlotBottom)).normalized();
}

void bar(kit::Canvas& c, int slot, double kp, std::uint8_t alpha) {
    const QRectF r = barRect(slot, kp);
    c.SetFill(KPColor(kp, alpha));
    c.FillRect(r);
    c.SetStroke(Black);
    c.DrawRect(r);
}

void line(kit::Canvas& c, double x0, double y0, double x1, double y1, double opacity = 1) {
    c.DrawLine(QPointF(x0, y0), QPointF(x1, y1), opacity);
}

void centredText(kit::Canvas& c, double x, double y, const QString& text) {
    c.SetFill(White);
    c.FillTextCentred(QPointF(x, y), text);
}

// The weekday under tick i: of the slot starting there, and for the closing
// tick half a day into the last slot's day.
TDateTime tickTime(const KpChartInput& in, int i) {
    return i < 24 ? in.times[size_t(i)] : in.times[23] + 0.5;
}

void plotAndBars(kit::Canvas& c, const KpChartInput& in,
                 const std::function<void(const char*)>& step) {
    c.SetFill(TwilightColor(-12));
    c.FillRect(QRectF(PlotLeft, PlotTop, PlotWidth, PlotHeight));
    if (step)
        step("plot");
    for (int i = 0; i <= 24; ++i) {
        const double x = SlotLeft(i);
        c.SetStroke(White);
        if (i % 2 == 0) {
            c.SetStrokeThickness(3);
            line(c, x, PlotBottom, x, PlotBottom + 5);
        }
        if (i % 8 == 0) {
            c.SetStrokeThickness(3);
            line(c, x, PlotBottom, x, PlotBottom + 10);
            centredText(c, x, 330, kvl::FormatDateTime("ddd", tickTime(in, i)));
            line(c, x, PlotBottom, x, PlotTop, 0.2);
        }
        if (i < 24) {
            c.SetStrokeThickness(2);
            bar(c, i, in.kp[size_t(i)], 128);
        }
    }
    if (step)
        step("bars");
}

void frameAndAxis(kit::Canvas& c, const KpChartInput& in,
                  const std::function<void(const char*)>& step) {
    const double mid = PlotLeft + PlotWidth / 2;
    c.SetStroke(White);
    c.SetStrokeThickness(3);
    c.DrawRect(QRectF(PlotLeft, PlotTop, PlotWidth, PlotHeight));
    centredText(c, mid, 24, QStringLiteral("NOAA-SWPC Activity Report"));
    centredText(c, mid, 358, QStringLiteral("UNIVERSAL TIME (UT)"));
    centredText(c, mid, 50,
                QStringLiteral("Day one: ") + kvl::FormatDateTime("ddd dd.mm.yyyy", in.times[0]));
    if (step)
        step("frame");

    for (int k = 0; k <= 10; ++k) {
        const double y = KpY(k);
        c.SetStroke(White);
        line(c, PlotLeft, y, PlotLeft - 5, y);
        if (k % 2 == 0) {
            const QString n = QString::number(k);
            centredText(c, PlotLeft - 1.5 * c.TextWidth(n), y, n);
            line(c, PlotLeft, y, PlotRight, y, 0.2);
        }
        if (k == 5) {
            c.SetStroke(Red);
            line(c, PlotLeft, y, PlotRight, y, 0.8);
        }
        if (k >= 5 && k <= 9) {
            const QString g = QStringLiteral("G") + QString::number(k - 4);
            centredText(c, PlotLeft + c.TextWidth(g), y, g);
        }
    }
    if (step)
        step("axis");

    c.SetFill(White);
    DrawRotatedText(c, QPointF(PlotLeft - 2 * c.TextWidth(QStringLiteral("10")), 190),
                    -std::numbers::pi / 2, QStringLiteral("Kp INDEX"), 0, 0);
    if (step)
        step("title");
}

void details(kit::Canvas& c, const KpChartInput& in, const std::function<void(const char*)>& step) {
    const int s = in.selectedSlot;
    const TDateTime start = in.times[size_t(s)];
    const double kp = in.kp[size_t(s)];
    const double mid = PlotLeft + PlotWidth / 2;

    c.SetFont(16, true);
    centredText(c, mid, 378, kvl::FormatDateTime("dd.mm.yyyy", start));
    centredText(c, mid, 396,
                kvl::FormatDateTime("hh", start) + "-" + kvl::FormatDateTime("hh", start + 0.125) +
                    "UT Kp=" + kvl::FormatFixed(kp, 4, 2));

    c.SetFont(18, true);
    const kvl::DateParts issued = kvl::DecodeDateTime(in.issueTime);
    const std::pair<QString, QString> rows[] = {
        {"Hemispherical Power", RoundedText(KpToHemisphericPower(kp)) + " GW"},
        {"Time issued", kvl::TwoDigits(std::uint16_t(issued.hour)) + ":" +
                            kvl::TwoDigits(std::uint16_t(issued.minute))},
        {"Kp Now", RoundedText(in.kpNow)},
        {"+3 hours", RoundedText(in.kp3h)},
        {"+6 hours", RoundedText(in.kp6h)},
        {"Maximum", RoundedText(in.kpMax)},
        {"Minimum", RoundedText(in.kpMin)},
        {"Number of storms", QString::number(in.storms)},
    };
    c.SetFill(White);
    double y = 422;
    for (const auto& [label, value] : rows) {
        DrawRotatedText(c, QPointF(PlotLeft, y), 0, label, 1, 0);
        DrawRotatedText(c, QPointF(300, y), 0, value, 1, 0);
        y += 18 * 1.3;
    }
    if (step)
        step("details");

    c.SetStrokeThickness(2);
    for (int j : {in.presentSlot + 2, in.presentSlot + 1, in.presentSlot})
        if (j >= 0 && j <= 23)
            bar(c, j, in.kp[size_t(j)], 255);
    if (step)
        step("present");

    c.SetStrokeThickness(3);
    c.SetStroke(kp <= 3 ? Red : Yellow);
    c.DrawRect(barRect(s, kp));
    if (step)
        step("selected");
}

} // namespace

void DrawRotatedText(kit::Canvas& canvas, QPointF point, double angle, const QString& text,
                     int horzAnchor, int vertAnchor) {
    canvas.FillTextRotated(point, angle, text, anchorAlign(horzAnchor), anchorAlign(vertAnchor));
}

QImage DrawKpChart(const KpChartInput& in, const std::function<void(const char* stage)>& step) {
    kit::Canvas c(Width, Height);
    if (!c.Active())
        return {};
    try {
        c.SetFont(18, true);
        plotAndBars(c, in, step);
        frameAndAxis(c, in, step);
        if (in.selectedSlot >= 0 && in.selectedSlot <= 23)
            details(c, in, step);
        kit::ReportSuccess("DrawKpChart");
    } catch (...) {
        // The chart is a view of the table: half a chart beats none, and the
        // next drawing starts afresh.
        kit::ReportFailure("DrawKpChart", kit::CurrentExceptionText());
    }
    c.EndScene();
    return c.Bitmap();
}

KpChartPick PickKpChart(double x, double y, double viewW, double viewH) {
    if (!(viewW > 1 && viewH > 1))
        return {};
    const double fx = x / (viewW - 1) * (Width - 1), fy = y / (viewH - 1) * (Height - 1);
    if (!(std::fabs(fx) < 1e9 && std::fabs(fy) < 1e9))
        return {};
    const auto px = kvl::RoundHalfEven(fx), py = kvl::RoundHalfEven(fy);
    KpChartPick pick;
    pick.insidePlot = py >= PlotTop && py <= PlotBottom && px >= PlotLeft && px <= PlotRight;
    if (!pick.insidePlot)
        return pick;
    // Single precision, so the edges fall where the drawn bars' edges were
    // tuned: a pixel exactly on an edge belongs to neither bar.
    const float p = float(px);
    for (int i = 0; i < 24; ++i) {
        const float left = 70.0f + float(i * 320) / 24.0f;
        if (left < p && p < left + 320.0f / 24.0f) {
            pick.slot = i;
            break;
        }
    }
    return pick;
}
