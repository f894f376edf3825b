/*
 * Parses the verification texts into element sets and reference states, and starts a propagator
 * record from one set. The readers split their text into lines, then cut or stream the numbers out
 * of each. In the fixed columns and the CSV cells, text without a number reads as zero instead of
 * failing. A pair found by readVerificationTles goes to initialiseFromTle, which converts it to
 * radians and minutes and ends in sgp4init.
 */
#include "tests/satellites/SgpVerificationData.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace kvl::test {

namespace {

// Zero-based and half-open: a TLE's columns 19-20 are field(line, 18, 20). The check is needed
// because substr throws when the start lies past the end; a line that stops inside the field gives
// a shorter piece.
std::string field(const std::string& line, std::size_t from, std::size_t to) {
    if (from >= line.size())
        return {};
    return line.substr(from, to - from);
}

double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// "s ddddd±e": a signed mantissa with an implied leading decimal point.
double impliedDecimal(const std::string& line, std::size_t at) {
    std::string sign = field(line, at, at + 1);
    if (sign == " " || sign == "+")
        sign.clear();
    // " 28098-4" gives 0.28098 and -4, so 2.8098e-5.
    const double mantissa = number(sign + "0." + field(line, at + 1, at + 6));
    const int exponent = std::atoi(field(line, at + 6, at + 8).c_str());
    return mantissa * std::pow(10.0, exponent);
}

std::vector<std::string> lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string s;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        out.push_back(s);
    }
    return out;
}

} // namespace

std::vector<VerificationTle> readVerificationTles(const std::string& text) {
    std::vector<VerificationTle> out;
    const std::vector<std::string> all = lines(text);
    // Written as i + 1 < size because size - 1 would wrap round for an empty text.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i].rfind("1 ", 0) != 0 || all[i + 1].rfind("2 ", 0) != 0)
            continue;
        VerificationTle t;
        t.line1 = all[i];
        t.line2 = all[i + 1];
        t.satnum = std::atoi(field(t.line1, 2, 7).c_str());
        // The run's times follow the 69 standard columns. When they are absent the extraction
        // fails and all three stay 0.
        std::istringstream extra(field(t.line2, 69, t.line2.size()));
        extra >> t.start >> t.stop >> t.step;
        out.push_back(t);
        ++i;
    }
    return out;
}

void initialiseFromTle(const VerificationTle& tle, int whichconst, ElSetRec& rec) {
    constexpr double deg2rad = std::numbers::pi / 180.0;
    constexpr double xpdotp = 1440.0 / (2.0 * std::numbers::pi); // rev/day per rad/min
    const std::string& l1 = tle.line1;
    const std::string& l2 = tle.line2;

    rec = ElSetRec{};
    rec.SatNum = tle.satnum;
    const int yy = std::atoi(field(l1, 18, 20).c_str());
    rec.EpochYr = static_cast<std::uint8_t>(yy);
    rec.EpochDays = number(field(l1, 20, 32));
    // From rev/day² to rad/min²: xpdotp converts the revolutions and one day, 1440 the other day.
    // The second derivative below takes 1440 once more.
    rec.NDot = number(field(l1, 33, 43)) / (xpdotp * 1440.0);
    rec.NDDot = impliedDecimal(l1, 44) / (xpdotp * 1440.0 * 1440.0);
    rec.BStar = impliedDecimal(l1, 53);

    rec.Inclo = number(field(l2, 8, 16)) * deg2rad;
    rec.nodeo = number(field(l2, 17, 25)) * deg2rad;
    rec.Ecco = number("0." + field(l2, 26, 33));
    rec.Argpo = number(field(l2, 34, 42)) * deg2rad;
    rec.Mo = number(field(l2, 43, 51)) * deg2rad;
    rec.No = number(field(l2, 52, 63)) / xpdotp;

    double tumin = 0, mu = 0, re = 0, xke = 0, j2 = 0, j3 = 0, j4 = 0, j3oj2 = 0;
    getgravconst(whichconst, tumin, mu, re, xke, j2, j3, j4, j3oj2);
    // Semi-major axis in earth radii by Kepler's third law, so getgravconst must have set tumin
    // first. Subtracting 1 below leaves heights above the surface, also in earth radii.
    rec.a = std::pow(rec.No * tumin, -2.0 / 3.0);
    rec.Alta = rec.a * (1.0 + rec.Ecco) - 1.0;
    rec.Altp = rec.a * (1.0 - rec.Ecco) - 1.0;

    // 57 means 1957 and 56 means 2056.
    const int year = yy < 57 ? yy + 2000 : yy + 1900;
    int mon = 0, day = 0, hr = 0, minute = 0;
    double sec = 0;
    days2mdhms(year, rec.EpochDays, mon, day, hr, minute, sec);
    rec.JDSatEpoch = jday(year, mon, day, hr, minute, sec);

    // The epoch goes in as a day count in which 1 January 1950, 0h, is 1.
    sgp4init(whichconst, rec.SatNum, rec.JDSatEpoch - 2433281.5, rec.BStar, rec.Ecco, rec.Argpo,
             rec.Inclo, rec.Mo, rec.No, rec.nodeo, rec);
}

std::vector<ReferenceBlock> readReferenceCsv(const std::string& text) {
    std::vector<ReferenceBlock> out;
    const std::vector<std::string> all = lines(text);
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (all[i].empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream row(all[i]);
        std::string cell;
        while (std::getline(row, cell, ','))
            cells.push_back(cell);
        // Short rows, such as an error row without a state, are padded with empty cells that read
        // as 0, so the indices up to 8 below exist.
        cells.resize(9);
        const std::int32_t satnum = std::atoi(cells[0].c_str());
        ReferenceState s;
        s.tsince = number(cells[1]);
        s.error = std::atoi(cells[2].c_str());
        for (int k = 0; k < 3; ++k) {
            s.r[k] = number(cells[3 + k]);
            s.v[k] = number(cells[6 + k]);
        }
        if (out.empty() || out.back().satnum != satnum)
            out.push_back({satnum, {}});
        out.back().states.push_back(s);
    }
    return out;
}

std::vector<ReferenceBlock> readTcppOutput(const std::string& text) {
    std::vector<ReferenceBlock> out;
    for (const std::string& line : lines(text)) {
        if (line.find("xx") != std::string::npos) {
            out.push_back({std::atoi(line.c_str()), {}});
            continue;
        }
        if (out.empty())
            continue;
        std::istringstream in(line);
        ReferenceState s;
        // All seven numbers must parse, so blank and short lines are dropped; anything after the
        // seventh is ignored.
        if (in >> s.tsince >> s.r[0] >> s.r[1] >> s.r[2] >> s.v[0] >> s.v[1] >> s.v[2])
            out.back().states.push_back(s);
    }
    return out;
}

} // namespace kvl::test
