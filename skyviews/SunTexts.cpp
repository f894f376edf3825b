/*
 * Turns a Sun elevation in degrees into period names, irradiance and shadow height. The functions
 * keep no state, and only the choice between dawn and dusk needs more than the elevation: it reads
 * the day table.
 */
#include "skyviews/SunTexts.h"

#include "skyviews/SunDay.h"

#include <cmath>
#include <numbers>

namespace kvl {

QString SunPhaseText(const SunDayTable& day, double e, TDateTime t) {
    QString text;
    // The tests are not exclusive and the last match wins: at exactly 6 "Golden hour" replaces
    // "Daytime".
    if (e >= 6)
        text = QStringLiteral("Daytime");
    if (e > -4 && e <= 6)
        text = QStringLiteral("Golden hour");
    if (e >= -6 && e <= -4)
        text = QStringLiteral("Blue hour");
    if (e >= -18 && e < -6) {
        for (size_t i = 0; i + 1 < day.SunDayTimes.size(); ++i) {
            // A time on a full hour fits two intervals and the earlier one decides, so 06:00 is
            // judged by 05:00 to 06:00.
            if (!(day.SunDayTimes[i] <= t && t <= day.SunDayTimes[i + 1]))
                continue;
            const double from = day.SunDayElevation[i], to = day.SunDayElevation[i + 1];
            if (to > from)
                text = QStringLiteral("Dawn");
            else if (to < from)
                text = QStringLiteral("Dusk");
            break;
        }
    }
    if (e < -18)
        text = QStringLiteral("Nighttime");
    return text;
}

QString TwilightText(double e) {
    if (e >= 0)
        return QStringLiteral("Day");
    if (e >= -6)
        return QStringLiteral("Civil Twilight");
    if (e >= -12)
        return QStringLiteral("Nautical Twilight");
    if (e >= -18)
        return QStringLiteral("Astronomical Twilight");
    if (e < -18)
        return QStringLiteral("Night");
    return QStringLiteral("NA");
}

double SunIrradiance(double elevation) {
    // Also keeps the base of the power below above 6, as z stays under 90.
    if (!(elevation > 0))
        return 0;
    const double z = 90 - elevation;
    const double airMass =
        1 / (std::cos(z * std::numbers::pi / 180) + 0.50572 * std::pow(96.07995 - z, -1.6364));
    return 1488.3 * std::pow(0.7, std::pow(airMass, 0.678));
}

double EarthShadowHeight(double elevation) {
    // At -10 this gives 111 km. Squaring loses the sign, so the caller has to rule out a Sun above
    // the horizon.
    return elevation * elevation + 11;
}

} // namespace kvl
