#pragma once
// Date-times as the system stores them: days since 30 December 1899 00:00 with
// the time of day as the fraction (the usual date-time serial). All values the
// system computes with are UT; local time only enters through the clock.

#include <QDateTime>
#include <QString>

namespace kit {

using TDateTime = double;

constexpr double MSecsPerDay = 86400000.0;
constexpr double SecsPerDay = 86400.0;

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, msec = 0;
    int dayOfWeek = 7; // 1 Monday .. 7 Sunday
};

// NaN for a date the calendar does not have (year 0, month 13, 30 February).
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int msec = 0);
// Components, rounded to the millisecond (a time that rounds to 24:00 carries into
// the next day). For negative serials the date is the whole part and the time the
// absolute fraction, so 30.12.1899 12:00 minus a day and a half is 29.12.1899 12:00.
// NaN, infinities and serials beyond a billion days decode as the epoch itself.
DateParts DecodeDateTime(TDateTime t);

// Second of the day, 0..86399.
int SecondOfTheDay(TDateTime t);

TDateTime FromQDateTime(const QDateTime& dt); // taken as UTC whatever its spec
QDateTime ToQDateTimeUtc(TDateTime t);

// Format strings of the program's own kind: d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn,
// s ss, z zzz, am/pm not supported, "quoted" and 'quoted' literals. English names.
// "m" after "h" or "hh" means minutes, as in the run-time this format comes from.
QString FormatDateTime(const QString& format, TDateTime t);

// Short date "dd.mm.yy", time "hh:nn:ss" (the program's fixed formats).
QString DateToStr(TDateTime t);
QString TimeToStr(TDateTime t);
// Short date, and the time after a blank unless the time is exactly midnight.
QString DateTimeToStr(TDateTime t);

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
