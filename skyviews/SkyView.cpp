#include "skyviews/SkyView.h"

#include "astro/Kvelary3Du.h"
#include "globe/StarPicking.h"
#include "kit/2D/OnePainter.h"
#include "kit/rtl/FailureLog.h"
#include "kit/rtl/NumberFormat.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SkyProjection.h"
#include "skyviews/SunGlyph.h"
#include "skyviews/SunTexts.h"

#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

// A body 8 wide and 16 high, two panels 16 by 8 on short struts, and a
// spike up to (0, -24).
const std::array<QPointF, 24> CrossPolygon = {
    QPointF(4, 8),   QPointF(4, 1),   QPointF(8, 1),    QPointF(8, 4),   QPointF(24, 4),
    QPointF(24, -4), QPointF(8, -4),  QPointF(8, -1),   QPointF(4, -1),  QPointF(4, -8),
    QPointF(1, -8),  QPointF(0, -24), QPointF(-1, -8),  QPointF(-4, -8), QPointF(-4, -1),
    QPointF(-8, -1), QPointF(-8, -4), QPointF(-24, -4), QPointF(-24, 4), QPointF(-8, 4),
    QPointF(-8, 1),  QPointF(-4, 1),  QPointF(-4, 8),   QPointF(4, 8)};

namespace kvl {

namespace {

constexpr kit::AlphaColor DarkGray = 0xFFA9A9A9, Red = 0xFFFF0000, White = 0xFFFFFFFF,
                          Yellow = 0xFFFFFF00, Gray = 0xFF808080;
constexpr double Rad = std::numbers::pi / 180;
constexpr double R = SkyHorizonRadius, Cx = SkyImageCentre, Cy = SkyImageCentre;
const QString Degree = QString(QChar(0x00B0));

QString fixed(double v, int decimals) {
    return FormatFixed(v, 15, decimals);
}
QString signedOneDecimal(double v) {
    return (v > 0 ? QStringLiteral("+") : QString()) + fixed(v, 1);
}
QString angleText(double v) {
    return fixed(v, 1) + Degree;
}
QPointF rounded(QPointF p) {
    return {double(RoundHalfEven(p.x())), double(RoundHalfEven(p.y()))};
}

QPolygonF circle(double radius, int step) {
    QPolygonF p;
    for (int a = 0; a < 360; a += step)
        p << QPointF(Cx + radius * std::sin(a * Rad), Cy - radius * std::cos(a * Rad));
    return p;
}

// Apex up, centred on the origin; turned and moved to where it points.
TPolygon pointerTriangle(double h) {
    return {QPointF(0, -h / 3), QPointF(h / 3, h / 3), QPointF(-h / 3, h / 3)};
}

// The red ring around a pick and the yellow pointer outside the horizon at
// its azimuth, apex outward.
void markPick(kit::Canvas& c, QPointF at, double ringRadius, double azimuth, double h) {
    c.SetStroke(Red);
    c.SetStrokeThickness(4);
    c.DrawEllipse(QRectF(at.x() - ringRadius, at.y() - ringRadius, 2 * ringRadius, 2 * ringRadius),
                  0.8);
    TPolygon pointer = pointerTriangle(h);
    RotatePolygon(pointer, -azimuth * Rad);
    const double r = R + h / 1.5;
    TranslatePolygon(pointer,
                     QPointF(Cx + r * std::sin(azimuth * Rad), Cy - r * std::cos(azimuth * Rad)));
    c.SetFill(Yellow);
    c.FillPolygon(QPolygonF(pointer), 1);
}

TPolygon turnedCross(double heading, QPointF at) {
    TPolygon cross(CrossPolygon.begin(), CrossPolygon.end());
    RotatePolygon(cross, heading * Rad);
    TranslatePolygon(cross, at);
    return cross;
}

// The grey mark in its white outline, drawn once per whole degree of heading
// and kept for the run: thousands of marks then cost a copy of a small
// picture each, not an anti-aliased outline and fill. Composed over the sky
// it gives the pixels of the two drawn there directly; the mark sits on the
// nearest whole pixel and turns in steps of 1 degree.
constexpr int MarkPictureSize = 56; // the turned cross, its outline and edge
QImage markPicture(double heading) {
    static std::mutex guard;
    static std::array<QImage, 360> pictures;
    const int step = int(ModPositive(RoundHalfEven(heading), 360)) % 360;
    const std::lock_guard lock(guard);
    QImage& picture = pictures[size_t(step)];
    if (picture.isNull()) {
        kit::Canvas c(MarkPictureSize, MarkPictureSize);
        const QPolygonF marker(
            turnedCross(step, QPointF(MarkPictureSize / 2.0, MarkPictureSize / 2.0)));
        c.SetStrokeThickness(2);
        c.SetStroke(White);
        c.SetFill(Gray);
        c.DrawPolygon(marker, 0.8);
        c.FillPolygon(marker, 0.5);
        c.EndScene();
        picture = c.Bitmap();
    }
    return picture;
}

struct Drawing {
    const SkyViewInput& in;
    SkyViewResult& out;
    kit::Canvas& c;
    double lst = 0;
    double h = 0; // text height of "W" in the grid font
    QString figureLabel;

    void after(const char* name) const {
        if (in.step)
            kit::OnCaller([&] { in.step(name); });
    }
    void info(QPointF at, const QString& text) {
        out.infoSet = true;
        out.infoAt = at;
        out.infoText = text;
    }

    void ring() {
        c.SetStroke(DarkGray);
        c.SetStrokeThickness(4);
        c.DrawPolygon(circle(R, 2), 0.5);
        after("ring");
    }

    void grid() {
        c.SetFont(26, true);
        h = c.TextHeight(QStringLiteral("W"));
        c.SetFill(DarkGray);
        c.SetStrokeThickness(1);
        for (int a = 0; a < 360; a += 30) {
            const QPointF end = SkyImagePosition(a, 0);
            c.DrawLine(QPointF(Cx, Cy), end, 0.5);
            const QString label = a == 0     ? QStringLiteral("N")
                                  : a == 90  ? QStringLiteral("E")
                                  : a == 180 ? QStringLiteral("S")
                                  : a == 270 ? QStringLiteral("W")
                                             : QString::number(a) + Degree;
            c.FillTextCentred(end, label, 1);
        }
        for (int e = 15; e <= 75; e += 15) {
            c.DrawPolygon(circle(R * (1 - e / 90.0), 5), 0.5);
            c.FillTextCentred(SkyImagePosition(15, e), QString::number(e) + Degree, 1);
        }
        // North red just above the "N", south white and apex down below the "S".
        TPolygon north = pointerTriangle(h);
        TranslatePolygon(north, QPointF(Cx, Cy - (R + h / 1.5)));
        c.SetFill(Red);
        c.FillPolygon(QPolygonF(north), 1);
        TPolygon south = pointerTriangle(h);
        RotatePolygon(south, -std::numbers::pi);
        TranslatePolygon(south, QPointF(Cx, Cy + R + h / 1.3));
        c.SetFill(White);
        c.FillPolygon(QPolygonF(south), 1);
        after("grid");
    }

    // A figure is drawn only where its nodes lie above the horizon on the
    // whole: the sum of their elevations decides, and it runs on across pen
    // lifts, so a figure mostly set draws none of its parts.
    void figures() {
        c.SetStrokeThickness(2);
        int k = 0;
        for (TAsterisms f = in.figures; f; f = f->Next, ++k) {
            double opacity = 0.4;
            c.SetStroke(White);
            if (IsStarInFigure(in.pickedStar, f->Data)) {
                c.SetStroke(Yellow);
                opacity = 1;
                figureLabel = f->Name + QChar('\r') + f->Name_EN;
                out.selectedFigure = f->Data;
                out.asterismIndex = k;
            }
            if (!in.figureLines)
                continue;
            QPolygonF points;
            double sum = 0;
            auto flush = [&] {
                if (sum > 0)
                    for (qsizetype i = 0; i + 1 < points.size(); ++i)
                        c.DrawLine(points[i], points[i + 1], opacity);
                points.clear();
            };
            for (TAsterismData n = f->Data; n; n = n->Next) {
                if (n->HD == 0) {
                    flush();
                } else if (n->Found) {
                    double a = 0, e = 0;
                    EquatorialToHorizontal(n->RA / 100000.0, n->DEC / 100000.0, lst, in.latitude, a,
                                           e);
                    points << SkyImagePosition(a, e);
                    sum += e;
                }
            }
            flush();
        }
        after("figures");
    }

    void stars() {
        for (TStars s = in.stars; s; s = s->Next) {
            const BSCrec& star = s->Info;
            const double m = star.mv / 100.0;
            s->X = s->Y = 0;
            const double ra = star.ar / 100000.0, dec = star.de / 100000.0;
            double a = 0, e = 0;
            EquatorialToHorizontal(ra, dec, lst, in.latitude, a, e);
            const bool picked = star.hd == in.pickedStar && in.pickedKind == pkStar;
            const QString name = star.bayer.trimmed() + " " + star.cons.trimmed();
            if (e > 0) {
                const QPointF p = rounded(SkyImagePosition(a, e));
                s->X = std::int32_t(p.x());
                s->Y = std::int32_t(p.y());
                const double r = SkyStarRadius(m);
                c.SetFill(s->Color);
                c.FillEllipse(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r), 0.8);
                if (picked) {
                    info(p, figureLabel.isEmpty() ? name : figureLabel);
                    out.recText5 = name + "  m" + signedOneDecimal(m) + " AZ " +
                                   angleText(ModPositive(a, 360)) + " EL " + angleText(e);
                    markPick(c, p, 10, a, h);
                    out.pickShown = true;
                }
            }
            // The globe's pointer follows the pick even while the star is set.
            if (picked) {
                TLidar lidar;
                const kit::Vec3 v = StarScenePoint(star, in.siderealTime, in.asterRadius);
                lidar.X = float(v.x);
                lidar.Y = float(v.y);
                lidar.Z = float(v.z);
                lidar.target = StarInfoText(star);
                out.lidar = lidar;
            }
        }
        after("stars");
    }

    void bodies() {
        TBodies& bodies = *in.bodies;
        for (int i = 0; i < BodyCount; ++i) {
            TOrbital_Elements& b = bodies[size_t(i)];
            b.X = b.Y = 0;
            double a = 0, e = 0;
            EquatorialToHorizontal(b.RA, b.DEC, lst, in.latitude, a, e);
            const bool picked = i == in.skyPickedBody && in.pickedKind == pkBody;
            QPointF p;
            if (e > 0) {
                p = rounded(SkyImagePosition(a, e));
                b.X = std::int32_t(p.x());
                b.Y = std::int32_t(p.y());
                // The Sun and the Moon get their own glyphs further on.
                if (i >= MercuryIndex) {
                    c.SetFill(b.Color);
                    c.FillEllipse(QRectF(p.x() - 12, p.y() - 12, 24, 24), 0.8);
                }
            }
            if (!picked)
                continue;
            const QString phase =
                i == MoonIndex ? " " + fixed(bodies[MoonIndex].Phase, 1) + "%" : QString();
            out.recText5 = b.Name + " m" + signedOneDecimal(b.Mv) + " AZ " +
                           angleText(ModPositive(a, 360)) + " EL " + angleText(e) + phase;
            out.pickedBody = SkyBodyTarget{i, b.X1, b.Y1, b.Z1};
            if (e > 0) {
                info(p, b.Name);
                markPick(c, p, 24, a, h);
                out.pickShown = true;
            }
        }
        after("bodies");
    }

    void satellites() {
        if (!in.satellites)
            return;
        for (SkyViewSatellite& s : *in.satellites) {
            const bool picked = s.index == in.selectedSatellite && in.pickedKind == pkSatellite;
            // The line is the pick's present direction, set or not: a direction
            // kept from while it was up would read as where it is now.
            if (!(s.Altitude > 0)) {
                if (picked)
                    out.recText5 = s.Name.trimmed();
                continue;
            }
            if (picked)
                out.recText5 = s.Name.trimmed() + " AZ " + angleText(ModPositive(s.Azimuth, 360)) +
                               " EL " + angleText(s.Elevation);
            const QPointF p = SkyImagePosition(s.Azimuth, s.Elevation);
            const double dx = p.x() - s.X, dy = p.y() - s.Y;
            if (dx != 0 && dy != 0)
                s.Heading = ModPositive(std::atan2(dx, dy) / Rad, 360);
            s.X = p.x();
            s.Y = p.y();
            // A mark at the origin or far out is no satellite on the globe yet.
            if (!(s.Elevation > 0 && s.markDistance > 1 && s.markDistance < 1000))
                continue;
            if (in.showAllSatellites) {
                const QImage mark = markPicture(s.Heading);
                const QPointF corner(RoundHalfEven(p.x()) - MarkPictureSize / 2,
                                     RoundHalfEven(p.y()) - MarkPictureSize / 2);
                c.DrawBitmap(mark, QRectF(mark.rect()), QRectF(corner, QSizeF(mark.size())), 1);
            }
            if (picked) {
                const QPolygonF marker(turnedCross(s.Heading, p));
                info(p, s.Name.trimmed());
                c.SetStrokeThickness(2);
                c.SetStroke(Yellow);
                c.DrawPolygon(marker, 0.8);
                out.pickShown = true;
            }
        }
        out.satellitesDrawn = true;
        after("satellites");
    }

    void sun() {
        if (out.sunElevation > -1)
            DrawSunGlyph(c, SkyImagePosition(out.sunAzimuth, out.sunElevation), in.kp);
        after("sun");
    }

    void moonAndConditions() {
        double azimuth = 0, elevation = 0;
        AltAz(*in.bodies, *in.obliquity, MoonIndex, in.latitude, in.longitude, in.universalTime,
              azimuth, elevation);
        SkyMoonLook look;
        if (in.moon)
            kit::OnCaller([&] { look = in.moon(); }); // it makes the window's moon icon
        if (elevation > -1 && !look.glyph.isNull()) {
            const QPointF p = SkyImagePosition(azimuth, elevation);
            c.DrawBitmap(look.glyph, QRectF(look.glyph.rect()),
                         QRectF(QPointF(p.x() - 24, p.y() - 24), QPointF(p.x() + 24, p.y() + 24)),
                         1);
        }
        after("moon");
        const double sunEl = out.sunElevation;
        out.rectext6 = QString(sunEl < 0 ? "Sun down" : "Sun up") + " - " + TwilightText(sunEl) +
                       " - " + (elevation < 0 ? "Moon down" : "Moon up") + " - " + look.phaseName;
        after("conditions");
    }

    void zenith() {
        const double e = out.sunElevation;
        if (-18 < e && e < 0 && in.pickedKind == pkZenith) {
            out.pickShown = true;
            info(QPointF(Cx, Cy),
                 "Earth shadow\naltitude " + fixed(EarthShadowHeight(e), 0) + " km");
            out.recText5 = "Solar depression angle " + angleText(std::fabs(e));
        }
        after("zenith");
    }
};

} // namespace

void EquatorialToHorizontal(double ra, double dec, double localSidereal, double latitude,
                            double& azimuth, double& elevation) {
    const double H = (localSidereal - ra) * Rad, d = dec * Rad, phi = latitude * Rad;
    azimuth = std::atan2(-std::sin(H) * std::cos(d),
                         std::cos(phi) * std::sin(d) - std::sin(phi) * std::cos(d) * std::cos(H)) /
              Rad;
    elevation =
        ArcSinSafe(std::sin(d) * std::sin(phi) + std::cos(H) * std::cos(d) * std::cos(phi)) / Rad;
}

double SkyStarRadius(double magnitude) {
    const double s = 3 * std::min(3.0, 20 * std::pow(10.0, -(magnitude + 1) / 2.5));
    return s < 1 ? 1 : s;
}

namespace {

SkyViewResult drawSkyView(const SkyViewInput& in) {
    SkyViewResult out;
    AltAz(*in.bodies, *in.obliquity, SunIndex, in.latitude, in.longitude, in.universalTime,
          out.sunAzimuth, out.sunElevation);
    out.zenithSkyColor = SkyColor(out.sunElevation, out.sunAzimuth, 90, 0);

    kit::Canvas canvas(SkyImageSize, SkyImageSize);
    if (!canvas.Active())
        return out;
    Drawing d{in, out, canvas};
    d.lst = in.siderealTime + in.longitude;
    try {
        canvas.Clear(0);
        d.ring();
        d.grid();
        d.figures();
        d.stars();
        d.bodies();
        d.satellites();
        d.sun();
        d.moonAndConditions();
        d.zenith();
        if (in.topLayer)
            kit::OnCaller([&] { in.topLayer(canvas); }); // it reads the window's controls
        d.after("top");
        kit::ReportSuccess("DrawSkyView");
    } catch (...) {
        out.failed = true;
        kit::ReportFailure("DrawSkyView", kit::CurrentExceptionText());
    }
    canvas.EndScene();
    out.picture = canvas.Bitmap();
    return out;
}

} // namespace

SkyViewResult DrawSkyView(const SkyViewInput& in) {
    // Hundreds of small anti-aliased marks: drawn on one thread throughout.
    SkyViewResult out;
    kit::RunAsOnePainter([&] { out = drawSkyView(in); });
    return out;
}

QImage MakeSkyBezel(int size) {
    kit::Canvas c(size, size);
    if (!c.Active())
        return {};
    c.Clear(0);
    c.SetStroke(White);
    const double half = size / 2.0;
    for (int a = 0; a < 360; a += 6) {
        const bool cardinal = a % 90 == 0, major = a % 30 == 0;
        const double inner = major ? 0.75 : 0.77, outer = 0.83;
        c.SetStrokeThickness(cardinal ? 4 : 2);
        const double s = std::sin(a * Rad), k = -std::cos(a * Rad);
        c.DrawLine(QPointF(half + inner * half * s, half + inner * half * k),
                   QPointF(half + outer * half * s, half + outer * half * k), 1);
    }
    c.EndScene();
    return c.Bitmap();
}

} // namespace kvl
