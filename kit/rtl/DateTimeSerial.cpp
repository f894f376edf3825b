/*
 * Converts between calendar dates and serials, which count days from 30 December 1899 with the
 * time of day as the fraction, and prints serials as text. Splitting and formatting both go
 * through DecodeDateTime(), so the text, SecondOfTheDay() and ToQDateTimeUtc() share one rounding
 * to the millisecond. An invalid date becomes NaN, which survives the addition of a time and
 * decodes to default parts.
 */
#include "kit/rtl/DateTimeSerial.h"

#include <cmath>

namespace kit {

namespace {
// Sunday comes first: Qt counts the days of the week from 1 for Monday to 7 for Sunday, and
// FormatDateTime() takes that modulo 7.
const char* const kShortDay[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDay[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};
const char* const kShortMonth[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonth[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};

// A function, not a global: dates are encoded by other files' initialisers.
qint64 epochJulianDay() {
    static const qint64 jd = QDate(1899, 12, 30).toJulianDay();
    return jd;
}

// Serials further out than this many days (some 2.7 million years) stand for
// no date: the calendar arithmetic would overflow long before, and no data the
// program reads means such a date.
constexpr double kMaxSerialDays = 1.0e9;
} // namespace

TDateTime EncodeDate(int year, int month, int day) {
    // The calendar has no year 0 and no 31 February: such a date is no serial.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nan("");
    // 30 December 1899 gives 0 and 1 January 1900 gives 2; earlier dates are negative.
    return double(date.toJulianDay() - epochJulianDay());
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    // No range check: the parts are simply summed, so 6:00 gives 0.25 and hour 30 gives 1.25.
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / MSecsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, msec);
}

DateParts DecodeDateTime(TDateTime t) {
    DateParts p;
    // Negated so that NaN, for which <= is false, also returns here.
    if (!(std::fabs(t) <= kMaxSerialDays))
        return p;
    double whole = std::trunc(t);
    qint64 ms = qint64(std::llround(std::fabs(t - whole) * MSecsPerDay));
    qint64 days = qint64(whole);
    // Rounding can fill the day: a fraction of 0.9999999999 becomes 86400000 ms, which must turn
    // into 0:00 of the next day, not hour 24.
    if (ms >= qint64(MSecsPerDay)) {
        ms -= qint64(MSecsPerDay);
        days += (t < 0 ? -1 : 1);
    }
    QDate date = QDate::fromJulianDay(epochJulianDay() + days);
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
    p.dayOfWeek = date.dayOfWeek();
    // For example, 45296789 ms splits into 12:34:56.789.
    p.hour = int(ms / 3600000);
    p.minute = int(ms / 60000 % 60);
    p.second = int(ms / 1000 % 60);
    p.msec = int(ms % 1000);
    return p;
}

int SecondOfTheDay(TDateTime t) {
    DateParts p = DecodeDateTime(t);
    // Milliseconds are cut off, not rounded: 12:34:56.789 gives 45296.
    return p.hour * 3600 + p.minute * 60 + p.second;
}

TDateTime FromQDateTime(const QDateTime& dt) {
    QDateTime u = dt.toUTC();
    QDate d = u.date();
    QTime tm = u.time();
    return EncodeDate(d.year(), d.month(), d.day()) +
           EncodeTime(tm.hour(), tm.minute(), tm.second(), tm.msec());
}

QDateTime ToQDateTimeUtc(TDateTime t) {
    DateParts p = DecodeDateTime(t);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.msec),
                     Qt::UTC);
}

QString FormatDateTime(const QString& format, TDateTime t) {
    const DateParts p = DecodeDateTime(t);
    QString out;
    const int n = format.size();
    bool lastWasHour = false;
    auto count = [&](int i, QChar c) {
        int k = 0;
        while (i + k < n && format[i + k].toLower() == c)
            ++k;
        return k;
    };
    auto two = [](int v) { return QString::number(v).rightJustified(2, '0'); };
    for (int i = 0; i < n;) {
        const QChar c = format[i].toLower();
        if (c == '"' || c == '\'') {
            // Text runs to the next quote of the same kind, or to the end of the format when none
            // follows. It leaves lastWasHour alone, so mm after an hour and a quoted word still
            // means minutes.
            const int end = format.indexOf(format[i], i + 1);
            const int stop = end < 0 ? n : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == 'd') {
            int k = count(i, 'd');
            if (k == 1)
                out += QString::number(p.day);
            else if (k == 2)
                out += two(p.day);
            else if (k == 3)
                out += kShortDay[p.dayOfWeek % 7];
            else
                out += kLongDay[p.dayOfWeek % 7];
            i += k;
            lastWasHour = false;
        } else if (c == 'm') {
            // At 9:05 on 7 March, "hh:mm" gives 09:05 but "dd.mm" gives 07.03; three or more
            // letters mean the month's name even after an hour.
            int k = count(i, 'm');
            if (lastWasHour && k <= 2)
                out += k == 1 ? QString::number(p.minute) : two(p.minute);
            else if (k == 1)
                out += QString::number(p.month);
            else if (k == 2)
                out += two(p.month);
            else if (k == 3)
                out += kShortMonth[p.month - 1];
            else
                out += kLongMonth[p.month - 1];
            i += k;
            lastWasHour = false;
        } else if (c == 'y') {
            int k = count(i, 'y');
            // One or two letters print 2024 as 24, three or more as 2024.
            out += k <= 2 ? two(p.year % 100) : QString::number(p.year).rightJustified(4, '0');
            i += k;
            lastWasHour = false;
        } else if (c == 'h') {
            int k = count(i, 'h');
            out += k == 1 ? QString::number(p.hour) : two(p.hour);
            i += k;
            lastWasHour = true;
        } else if (c == 'n') {
            int k = count(i, 'n');
            out += k == 1 ? QString::number(p.minute) : two(p.minute);
            i += k;
            lastWasHour = false;
        } else if (c == 's') {
            int k = count(i, 's');
            out += k == 1 ? QString::number(p.second) : two(p.second);
            i += k;
            lastWasHour = false;
        } else if (c == 'z') {
            // A single z prints 7 ms as 7, a longer run as 007.
            int k = count(i, 'z');
            out +=
                k == 1 ? QString::number(p.msec) : QString::number(p.msec).rightJustified(3, '0');
            i += k;
            lastWasHour = false;
        } else {
            // Whatever is no field is copied as it stands. A dot ends the hour context, so "hh.mm"
            // prints the month.
            out += format[i];
            // Separators keep the hour context so that "hh:mm" means minutes.
            if (!(format[i] == ':' || format[i] == ' '))
                lastWasHour = false;
            ++i;
        }
    }
    return out;
}

QString DateToStr(TDateTime t) {
    return FormatDateTime("dd.mm.yy", t);
}
QString TimeToStr(TDateTime t) {
    // nn means minutes whatever precedes it, unlike mm.
    return FormatDateTime("hh:nn:ss", t);
}

QString DateTimeToStr(TDateTime t) {
    const DateParts p = DecodeDateTime(t);
    // Only an exact midnight drops the time: half a second past it still prints 00:00:00.
    if (p.hour == 0 && p.minute == 0 && p.second == 0 && p.msec == 0)
        return DateToStr(t);
    return DateToStr(t) + " " + TimeToStr(t);
}

} // namespace kit
