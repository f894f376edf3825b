/*
 * Reads a three-day Kp forecast from its text lines by fixed headings, row labels and column
 * positions. ParseForecastText finds the section, then takes the issue time, the rationale and the
 * 24 values, and ForecastSlotStarts gives each value its start time. Values and starts share one
 * index, eight slots to a day. A result counts as usable only when every value was read and the
 * issue time is known.
 */
#include "spaceweather/ForecastParser.h"

#include "kit/rtl/NumberFormat.h"
#include "spaceweather/ForecastState.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {

// Blanks and control characters, as the product's padding is.
QString trimControl(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= ' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

// Characters from a 1-based position, as many as there are.
QString copy(const QString& s, int from1, int count) {
    if (from1 < 1 || from1 > s.size())
        return QString();
    return s.mid(from1 - 1, count);
}

// A whole integer, optional sign, nothing else.
bool tryInt(const QString& text, int& out) {
    const QString t = trimControl(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = t.toInt(&ok, 10);
    return ok;
}

// The whole line must match apart from case; blanks around it are not trimmed. The first match
// wins.
int indexOfLineCI(const QStringList& lines, const QString& wanted) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// The last line in [from, to) containing needle as written, or -1.
int lastLineContaining(const QStringList& lines, int from, int to, const QString& needle) {
    int found = -1;
    for (int i = from; i < to && i < lines.size(); ++i) {
        if (lines[i].contains(needle, Qt::CaseSensitive))
            found = i;
    }
    return found;
}

} // namespace

TDateTime ParseForecastIssueTime(const QString& secondLine,
                                 const std::array<QString, 12>& monthNames) {
    // With "2024 Mar 05 1230" from column 10 on, the year is at 1, the month at 6, the day at 10,
    // the hour at 13 and the minute at 15.
    const QString s = copy(secondLine, 10, 17);
    if (s.isEmpty())
        return 0;
    int year = 0, day = 0, hour = 0, minute = 0;
    const bool numbers = tryInt(copy(s, 1, 4), year) && tryInt(copy(s, 10, 2), day) &&
                         tryInt(copy(s, 13, 2), hour) && tryInt(copy(s, 15, 2), minute);
    const QString mon = copy(s, 6, 3);
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (!mon.isEmpty() && monthNames[i].contains(mon, Qt::CaseSensitive))
            month = i + 1;
    }
    if (!numbers || month == 0 || year == 0 || day > 31 || hour > 24 || minute > 60)
        return 0;
    // Catches what the coarse limits above let through, such as 30 February or hour 24. Zero
    // stands for no issue time.
    if (!QDate::isValid(year, month, day) || year < 1 || year > 9999 ||
        !QTime::isValid(hour, minute, 0))
        return 0;
    return kvl::EncodeDateTime(year, month, day, hour, minute, 0);
}

std::array<TDateTime, 24> ForecastSlotStarts(TDateTime issueTime) {
    std::array<TDateTime, 24> t{};
    const double baseDay = std::trunc(issueTime);
    for (int d = 1; d <= 3; ++d) {
        for (int r = 1; r <= 8; ++r) {
            // Day 2, row 3 gives index 10, which starts one day and six hours after the base
            // midnight, plus 10 milliseconds.
            const int j = 8 * (d - 1) + (r - 1);
            t[j] = baseDay + kvl::EncodeTime(0, 0, 0, 10) + (d - 1) + (r - 1) * 180.0 / 1440.0;
        }
    }
    return t;
}

void ParseForecastText(const QStringList& lines, const std::array<QString, 12>& monthNames,
                       ForecastDownloadResult& r) {
    const int a = indexOfLineCI(lines, QString::fromLatin1(ForecastSectionA));
    const int b = indexOfLineCI(lines, QString::fromLatin1(ForecastSectionB));
    // A missing heading gives -1, and one on the very first line is refused too.
    if (!(a > 0 && b > 0 && a < b))
        return;

    if (copy(lines.value(1), 10, 17).isEmpty())
        return;
    r.fDatetime = ParseForecastIssueTime(lines.value(1), monthNames);

    const int rat = lastLineContaining(lines, a, b, QStringLiteral("Rationale:"));
    if (rat > 0) {
        for (int i = rat; i < b; ++i)
            r.Rationale += QLatin1Char(' ') + lines[i];
        // Each line was added with a blank before it, so 11 characters cover that blank and a
        // leading "Rationale:". This counts on r.Rationale being empty on entry.
        r.Rationale = trimControl(r.Rationale.mid(11));
    }

    std::array<int, 8> rows{};
    for (int k = 0; k < 8; ++k) {
        rows[k] = lastLineContaining(lines, a, b, QString::fromLatin1(ForecastRowLabels[k]));
        // One missing row ends the parse before the flag, values or slot times are written; the
        // issue time and rationale stay set.
        if (rows[k] < 0)
            return;
    }

    r.ThreeDayHappy = true;
    static constexpr int columns[3] = {14, 27, 40};
    std::array<double, 24> values{};
    for (int k = 0; k < 8; ++k) {
        for (int d = 0; d < 3; ++d) {
            double v = 0;
            if (!kvl::TryStrToFloat(trimControl(copy(lines[rows[k]], columns[d], 6)), v) ||
                !KpOnScale(v)) {
                // An unreadable or off-scale cell becomes 0 and marks the whole table as not good,
                // but the other cells are still read.
                r.ThreeDayHappy = false;
                v = 0;
            }
            // Rows are times of day and columns are days, so the third row of the second day lands
            // at 10, matching ForecastSlotStarts.
            values[8 * d + k] = v;
        }
    }
    r.Kp3dx = values;
    r.Tidx = ForecastSlotStarts(r.fDatetime);
}

bool ForecastResultUsable(const ForecastDownloadResult& r) {
    return r.ThreeDayHappy && r.fDatetime != 0;
}
