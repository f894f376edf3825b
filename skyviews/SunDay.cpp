#include "skyviews/SunDay.h"

#include "astro/Planets.h"
#include "kit/rtl/NumberFormat.h"

#include <cmath>
#include <stdexcept>

namespace kvl {

namespace {

double finite(double e) {
    // A NaN would compare false with every level and read as a body that
    // never rises: better no table than a wrong one.
    if (!std::isfinite(e))
        throw std::domain_error("elevation is not a number");
    return e;
}

double timeOfDay(double t) {
    return t - std::floor(t);
}

} // namespace

FineScan ScanDay(const ElevationAt& elevation, TDateTime day0) {
    FineScan e{};
    for (int k = 0; k < FineSamples; ++k)
        e[size_t(k)] = finite(elevation(day0 + k / 360.0));
    return e;
}

LevelCrossings FindCrossings(const FineScan& e, TDateTime day0, double level) {
    LevelCrossings c;
    for (int k = 0; k + 1 < FineSamples; ++k) {
        const double e0 = e[size_t(k)], e1 = e[size_t(k + 1)];
        if (!((e0 <= level && level <= e1) || (e0 >= level && level >= e1)))
            continue;
        const double t0 = day0 + k / 360.0, t1 = day0 + (k + 1) / 360.0;
        const double m = (e0 - e1) / (t0 - t1);
        // Two samples both exactly on the level have no slope to follow:
        // the crossing is at the first.
        const double tc = m == 0 ? timeOfDay(t0) : timeOfDay((level - (e0 - m * t0)) / m);
        c.any = true;
        if (m > 0) {
            c.rises = true;
            c.riseTime = tc;
        } else {
            c.sets = true;
            c.setTime = tc;
        }
    }
    return c;
}

QString CrossingText(double timeOfDay) {
    return FormatDateTime(QStringLiteral("hh:mm"), timeOfDay) + QStringLiteral(" UT");
}

int MarkedHour(TDateTime universalTime) {
    const int minute = SecondOfTheDay(universalTime) / 60;
    return int(RoundHalfEven(minute / 60.0));
}

void FillSunDayTable(SunDayTable& d, TDateTime universalTime, const ElevationAt& sun,
                     const ElevationAt& moon) {
    if (!std::isfinite(universalTime))
        throw std::domain_error("time is not a number");
    d.SunPlotMax = -90;
    d.SunPlotMin = 90;
    const TDateTime day0 = std::floor(universalTime);
    for (int i = 0; i < 26; ++i) {
        const TDateTime t = day0 + i / 24.0;
        d.SunDayTimes[size_t(i)] = t;
        d.SunDayElevation[size_t(i)] = finite(sun(t));
        d.MoonDayElevation[size_t(i)] = finite(moon(t));
        for (double e : {d.SunDayElevation[size_t(i)], d.MoonDayElevation[size_t(i)]}) {
            d.SunPlotMax = std::max(d.SunPlotMax, e);
            d.SunPlotMin = std::min(d.SunPlotMin, e);
        }
    }

    const FineScan sunScan = ScanDay(sun, day0);
    d.SunRiseText = d.SunSetText = QStringLiteral("-");
    d.TwilightCrossed = false;
    const LevelCrossings rise = FindCrossings(sunScan, day0, SunRiseLevel);
    if (rise.rises)
        d.SunRiseText = CrossingText(rise.riseTime);
    if (rise.sets)
        d.SunSetText = CrossingText(rise.setTime);
    const LevelCrossings dusk = FindCrossings(sunScan, day0, TwilightLevel);
    if (dusk.rises)
        d.TwilightT1 = dusk.riseTime;
    if (dusk.sets)
        d.TwilightT2 = dusk.setTime;
    d.TwilightCrossed = dusk.any;
    d.TwilightT1Found = dusk.rises;
    d.TwilightT2Found = dusk.sets;
    if (!rise.any) {
        if (d.SunDayElevation[0] > 0)
            d.SunSetText = QStringLiteral("No set");
        else
            d.SunRiseText = QStringLiteral("No rise");
    }

    const FineScan moonScan = ScanDay(moon, day0);
    d.MoonRiseText = d.MoonSetText = QStringLiteral("-");
    const LevelCrossings moonRise = FindCrossings(moonScan, day0, MoonRiseLevel);
    if (moonRise.rises)
        d.MoonRiseText = CrossingText(moonRise.riseTime);
    if (moonRise.sets)
        d.MoonSetText = CrossingText(moonRise.setTime);
    if (!moonRise.any) {
        if (d.MoonDayElevation[0] > 0)
            d.MoonSetText = QStringLiteral("No set");
        else
            d.MoonRiseText = QStringLiteral("No rise");
    }

    const int h = MarkedHour(universalTime);
    if (h >= 0 && h <= 24)
        d.SunPlotHour = h;
}

namespace {
ElevationAt bodyElevation(int body, double latitude, double longitude) {
    return [body, latitude, longitude](TDateTime t) {
        TBodies bodies;
        double obliquity = 0, azimuth = 0, elevation = 0;
        AltAz(bodies, obliquity, body, latitude, longitude, t, azimuth, elevation);
        return elevation;
    };
}
} // namespace

void FillSunDayTable(SunDayTable& table, TDateTime universalTime, double latitude,
                     double longitude) {
    FillSunDayTable(table, universalTime, bodyElevation(SunIndex, latitude, longitude),
                    bodyElevation(MoonIndex, latitude, longitude));
}

SunMoonPlace SunMoonAt(TDateTime t, double latitude, double longitude) {
    TBodies bodies;
    double obliquity = 0;
    SunMoonPlace p;
    AltAz(bodies, obliquity, SunIndex, latitude, longitude, t, p.sunAzimuth, p.sunElevation);
    AltAz(bodies, obliquity, MoonIndex, latitude, longitude, t, p.moonAzimuth, p.moonElevation);
    p.moonPhase = bodies[MoonIndex].Phase;
    return p;
}

} // namespace kvl
