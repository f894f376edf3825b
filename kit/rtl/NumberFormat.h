#pragma once
// Number texts in the program's one format ("." as decimal separator, whatever
// the machine's locale), matching the run-time this program's files come from,
// so that files written by earlier builds read the same and the screen shows
// the same digits.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace kit {

// Round to the nearest integer, halves to the even neighbour.
std::int64_t RoundHalfEven(double v);

// "fixed p.d": rounded to at most p significant digits and written with exactly
// d decimals (halves away from zero on the decimal digits). A number with more
// than p integer digits is written in exponent form, as the run-time does.
QString FormatFixed(double v, int precision, int decimals);

// The 23-character default real text: a blank or "-", one digit, ".", 14
// digits, "E", the exponent's sign and 4 digits (" 4.41317780100000E+0004").
QString FormatExponent(double v);

// The general text (at most 15 significant digits, no trailing zeros; exponent
// form for very large or small magnitudes), as the run-time's FloatToStr.
QString FloatToStr(double v);

// Lenient conversions: the value of the text's leading numeric part after
// leading blanks, 0 when it has none. "3.0xyz" gives 3.0, "abc" 0, "-2e3" -2000.
// A number beyond a double's range gives an infinity, and the texts written for
// the non-finite values ("INF", "-INF", "NAN") read back as those values.
double StrToFloatLenient(QStringView s);
// Integer fields read the leading integer part: "3.7" gives 3.
std::int64_t StrToIntLenient(QStringView s);
// Strict conversion used where the text must be a number: false when it is not.
bool TryStrToFloat(QStringView s, double& out);

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
