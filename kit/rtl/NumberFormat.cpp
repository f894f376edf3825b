#include "kit/rtl/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace kit {

namespace {

// Decimal digits of |v| (18 significant, correctly rounded from the binary
// value) and its decimal exponent: v = 0.d1d2d3... * 10^exp10.
struct Decimal {
    std::string digits;
    int exp10 = 0;
    bool negative = false;
};

Decimal toDecimal(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    // to_chars ignores the C locale, which the application object sets from
    // the environment (a decimal comma would otherwise creep in).
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 17);
    // buf: D.DDDDDDDDDDDDDDDDDe+XX
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exp10 = std::atoi(s.c_str() + e + 1) + 1;
    if (std::fabs(v) == 0.0) {
        d.digits = "0";
        d.exp10 = 0;
    }
    return d;
}

// Keep the first n digits, rounding halves up; may carry into a new leading digit.
void roundDigits(Decimal& d, int n) {
    if (n < 0) {
        d.digits = "0";
        d.exp10 = 0;
        return;
    }
    if (n >= int(d.digits.size()))
        return;
    const bool up = d.digits[n] >= '5';
    d.digits.resize(n);
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp10 += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    if (d.digits.empty() || d.digits.find_first_not_of('0') == std::string::npos) {
        d.digits = "0";
        d.exp10 = 0;
    }
}

bool isZero(const Decimal& d) {
    return d.digits.find_first_not_of('0') == std::string::npos;
}

char digitAt(const Decimal& d, int i) {
    return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0';
}

QString exponentText(double v, int sig, int expDigits, bool blankForPositive) {
    Decimal d = toDecimal(v);
    roundDigits(d, sig);
    std::string out;
    if (d.negative && !isZero(d))
        out += '-';
    else if (blankForPositive)
        out += ' ';
    out += digitAt(d, 0);
    out += '.';
    for (int i = 1; i < sig; ++i)
        out += digitAt(d, i);
    int e = isZero(d) ? 0 : d.exp10 - 1;
    out += 'E';
    out += e < 0 ? '-' : '+';
    std::string ed = std::to_string(std::abs(e));
    while (int(ed.size()) < expDigits)
        ed.insert(ed.begin(), '0');
    out += ed;
    return QString::fromStdString(out);
}

} // namespace

std::int64_t RoundHalfEven(double v) {
    // A non-finite or huge value has no integer; converting it would be undefined.
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= 9.2e18)
        return INT64_MAX;
    if (r <= -9.2e18)
        return INT64_MIN;
    return std::int64_t(r);
}

QString FormatFixed(double v, int precision, int decimals) {
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    Decimal d = toDecimal(v);
    if (!isZero(d) && d.exp10 > precision)
        return exponentText(v, precision, 0, false).replace("E+", "E+").trimmed();
    roundDigits(d, std::min(precision, d.exp10 + decimals));
    // The rounding may carry into one integer digit more (9999.9 to four digits
    // is 10000); the rounded number decides, as 10000 itself would, or the text
    // read back and written again would change from one save to the next.
    if (!isZero(d) && d.exp10 > precision)
        return exponentText(v, precision, 0, false).trimmed();
    std::string out;
    if (d.negative && !isZero(d))
        out += '-';
    if (d.exp10 <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.exp10; ++i)
            out += digitAt(d, i);
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d, d.exp10 + i);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size())); // digits, sign and point only
}

QString FormatExponent(double v) {
    if (std::isnan(v))
        return "                    Nan";
    if (std::isinf(v))
        return v > 0 ? "                    +Inf" : "                    -Inf";
    return exponentText(v, 15, 4, true);
}

QString FloatToStr(double v) {
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    Decimal d = toDecimal(v);
    roundDigits(d, 15);
    if (isZero(d))
        return "0";
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    std::string out = d.negative ? "-" : "";
    const int n = int(d.digits.size());
    if (d.exp10 > 15 || d.exp10 < -3) {
        out += d.digits[0];
        if (n > 1)
            out += '.' + d.digits.substr(1);
        const int e = d.exp10 - 1;
        out += 'E';
        out += e < 0 ? '-' : '+';
        out += std::to_string(std::abs(e));
        return QString::fromStdString(out);
    }
    if (d.exp10 <= 0) {
        out += "0.";
        out += std::string(-d.exp10, '0');
        out += d.digits;
    } else {
        for (int i = 0; i < d.exp10; ++i)
            out += digitAt(d, i);
        if (n > d.exp10)
            out += '.' + d.digits.substr(d.exp10);
    }
    return QString::fromStdString(out);
}

namespace {
// Length of the leading numeric part of s (after the leading blanks at 'start').
// The texts the formatting writes for the non-finite values ("INF", "-INF",
// "NAN"), so a value that overflowed stays what it was on the next read
// instead of turning into 0; 0 for any other text.
double nonFinitePrefix(QStringView s) {
    const bool negative = s.startsWith(u'-');
    if (negative || s.startsWith(u'+'))
        s = s.mid(1);
    if (s.startsWith(u"INF", Qt::CaseInsensitive))
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (s.startsWith(u"NAN", Qt::CaseInsensitive))
        return std::numeric_limits<double>::quiet_NaN();
    return 0.0;
}

int numericPrefix(QStringView s, int start, bool allowFraction) {
    int i = start;
    const int n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (allowFraction && i < n && s[i] == '.') {
        int j = i + 1;
        int frac = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++frac;
        }
        if (digits + frac > 0) {
            i = j;
            digits += frac;
        }
    }
    if (digits == 0)
        return 0;
    if (allowFraction && i < n && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        int ed = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++ed;
        }
        if (ed > 0)
            i = j;
    }
    return i - start;
}

// Independent of the C locale (strtod would follow a decimal comma).
double parseDouble(const QByteArray& text) {
    const char* b = text.constData();
    const char* e = b + text.size();
    if (b != e && *b == '+')
        ++b;
    double v = 0;
    const auto r = std::from_chars(b, e, v);
    // Beyond the range of a double: infinity (or zero for an underflow), as the
    // C conversion gives, rather than from_chars' untouched 0.
    if (r.ec == std::errc::result_out_of_range) {
        const bool negative = !text.isEmpty() && text[0] == '-';
        const bool tiny = text.toLower().contains("e-");
        v = tiny ? (negative ? -0.0 : 0.0)
                 : (negative ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity());
    }
    return v;
}

int skipBlanks(QStringView s) {
    int i = 0;
    while (i < s.size() && s[i].unicode() <= ' ')
        ++i;
    return i;
}
} // namespace

double StrToFloatLenient(QStringView s) {
    const int start = skipBlanks(s);
    const int len = numericPrefix(s, start, true);
    if (len == 0)
        return nonFinitePrefix(s.mid(start));
    return parseDouble(s.mid(start, len).toLatin1());
}

std::int64_t StrToIntLenient(QStringView s) {
    const int start = skipBlanks(s);
    const int len = numericPrefix(s, start, false);
    if (len == 0)
        return 0;
    return std::strtoll(s.mid(start, len).toLatin1().constData(), nullptr, 10);
}

bool TryStrToFloat(QStringView s, double& out) {
    const QString t = s.trimmed().toString();
    if (t.isEmpty())
        return false;
    const int len = numericPrefix(t, 0, true);
    if (len != t.size())
        return false;
    const double v = parseDouble(t.toLatin1());
    // A number too large for a double is not a number the program can use.
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

} // namespace kit
