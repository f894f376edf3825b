// Reading the 3-day forecast text: real products, our own fixtures in today's
// layout, and one-line changes to a good text that must (or must not) spoil it.

#include "spaceweather/ForecastParser.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using kvl::EncodeDateTime;
using kvl::EncodeTime;

namespace {

const std::array<QString, 12> Months = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

QStringList readLines(const QString& path) {
    QStringList lines;
    EXPECT_TRUE(kvl::ReadAnsiLines(path, lines)) << path.toStdString();
    return lines;
}

QStringList fixture(const char* name) {
    return readLines(
        kvl::test::repoPath(QStringLiteral("tests/spaceweather/data/") + QLatin1String(name)));
}

ForecastDownloadResult parse(const QStringList& lines) {
    ForecastDownloadResult r;
    ParseForecastText(lines, Months, r);
    return r;
}

// Kp by day column, rows 00-03UT .. 21-00UT.
void expectGrid(const ForecastDownloadResult& r, const std::array<std::array<double, 8>, 3>& g) {
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 8; ++k)
            EXPECT_DOUBLE_EQ(r.Kp3dx[8 * d + k], g[d][k]) << "day " << d + 1 << " row " << k;
}

int lineOf(const QStringList& lines, const QString& start) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start))
            return i;
    ADD_FAILURE() << "no line starts with " << start.toStdString();
    return 0;
}

} // namespace

TEST(ForecastParser, RealProductInTodaysLayoutParsesCompletely) {
    KVL_REPO_FILE(text, "tests/data/forecast/swpc-2026-09-28-0030-dec-quiet.txt");
    const ForecastDownloadResult r = parse(kvl::SplitLines(kvl::DecodeAnsi(text)));
    EXPECT_TRUE(r.ThreeDayHappy);
    EXPECT_TRUE(ForecastResultUsable(r));
    EXPECT_DOUBLE_EQ(r.fDatetime, EncodeDateTime(2026, 9, 28, 0, 30, 0));
    expectGrid(r, {{{1.67, 2.00, 1.67, 1.67, 1.67, 0.67, 0.67, 1.67},
                    {1.67, 2.00, 1.67, 1.00, 1.00, 1.00, 1.67, 1.67},
                    {1.67, 1.67, 1.67, 1.33, 1.33, 1.00, 1.00, 1.67}}});
    EXPECT_EQ(r.Rationale, "No G1 (Minor) or greater geomagnetic storms are expected.  No "
                           "significant transient or recurrent solar wind features are forecast.");
    const double day = kvl::EncodeDate(2026, 9, 28);
    EXPECT_NEAR(r.Tidx[0], day + EncodeTime(0, 0, 0, 10), 1e-9);
    EXPECT_NEAR(r.Tidx[9], day + 1 + EncodeTime(3, 0, 0, 10), 1e-9);
    EXPECT_NEAR(r.Tidx[23], day + 2 + EncodeTime(21, 0, 0, 10), 1e-9);
}

TEST(ForecastParser, RealProductInTheOlderLayoutIsNotValid) {
    KVL_REPO_FILE(text, "tests/data/forecast/swpc-2015-10-24-1230-int-g1.txt");
    const ForecastDownloadResult r = parse(kvl::SplitLines(kvl::DecodeAnsi(text)));
    // Its integer columns stand left of today's: the third column reads blanks.
    EXPECT_FALSE(r.ThreeDayHappy);
    EXPECT_FALSE(ForecastResultUsable(r));
    EXPECT_DOUBLE_EQ(r.fDatetime, EncodeDateTime(2015, 10, 24, 12, 30, 0));
}

TEST(ForecastParser, StormTagsInEveryColumn) {
    const ForecastDownloadResult r = parse(fixture("forecast-storm-tags-2025-06-01.txt"));
    ASSERT_TRUE(r.ThreeDayHappy);
    expectGrid(r, {{{6.67, 5.67, 4.00, 3.33, 2.67, 8.00, 5.00, 4.67},
                    {5.00, 4.33, 6.00, 4.67, 5.33, 3.00, 2.00, 1.33},
                    {3.67, 5.00, 3.00, 7.00, 2.33, 1.67, 9.00, 0.67}}});
    EXPECT_DOUBLE_EQ(r.fDatetime, EncodeDateTime(2025, 6, 1, 12, 30, 0));
    // The section B rationale is not the forecast's.
    EXPECT_EQ(r.Rationale, "G3 (Strong) geomagnetic storms are likely on 01 Jun due to the "
                           "arrival of a coronal mass ejection.");
}

TEST(ForecastParser, ThreeDaysAcrossAYearBoundary) {
    const ForecastDownloadResult r = parse(fixture("forecast-year-boundary-2024-12-31.txt"));
    ASSERT_TRUE(ForecastResultUsable(r));
    EXPECT_DOUBLE_EQ(r.fDatetime, EncodeDateTime(2024, 12, 31, 0, 30, 0));
    EXPECT_NEAR(r.Tidx[7], EncodeDateTime(2024, 12, 31, 21, 0, 0, 10), 1e-9);
    EXPECT_NEAR(r.Tidx[8], EncodeDateTime(2025, 1, 1, 0, 0, 0, 10), 1e-9);
    EXPECT_NEAR(r.Tidx[16], EncodeDateTime(2025, 1, 2, 0, 0, 0, 10), 1e-9);
    EXPECT_DOUBLE_EQ(r.Kp3dx[16], 5.00);
    // A blank line inside the paragraph leaves blanks, never a line break.
    EXPECT_EQ(r.Rationale, "G1 (Minor) geomagnetic storms are likely on 02 Jan due to  "
                           "recurrent coronal hole high speed stream influence.");
}

// One change to the good storm fixture, and what it must do to the result.
TEST(ForecastParser, ChangesToAGoodText) {
    enum Outcome { Usable, TableWithoutIssueTime, NoTable, Untouched };
    struct Case {
        const char* name;
        std::function<void(QStringList&)> change;
        Outcome outcome;
    };
    const QString a = ForecastSectionA, b = ForecastSectionB;
    auto setLine = [](const QString& start, const QString& text) {
        return [start, text](QStringList& l) { l[lineOf(l, start)] = text; };
    };
    auto dropLine = [](const QString& start) {
        return [start](QStringList& l) { l.removeAt(lineOf(l, start)); };
    };
    const Case cases[] = {
        {"unchanged", [](QStringList&) {}, Usable},
        {"headings in another case",
         [&](QStringList& l) {
             l[lineOf(l, a)] = a.toUpper();
             l[lineOf(l, b)] = b.toLower();
         },
         Usable},
        {"heading A also on the first line", [&](QStringList& l) { l[0] = a; }, Untouched},
        {"heading B missing", dropLine(b), Untouched},
        {"headings swapped",
         [&](QStringList& l) {
             const int ia = lineOf(l, a), ib = lineOf(l, b);
             l[ia] = b;
             l[ib] = a;
         },
         Untouched},
        {"heading with a trailing blank", [&](QStringList& l) { l[lineOf(l, a)] += ' '; },
         Untouched},
        {"second line too short", [](QStringList& l) { l[1] = ":Issued:"; }, Untouched},
        {"Sep found in Sept", setLine(":Issued:", ":Issued: 2025 Sep 01 1230 UTC"), Usable},
        {"month in capitals", setLine(":Issued:", ":Issued: 2025 JUN 01 1230 UTC"),
         TableWithoutIssueTime},
        {"day 32", setLine(":Issued:", ":Issued: 2025 Jun 32 1230 UTC"), TableWithoutIssueTime},
        {"30 February", setLine(":Issued:", ":Issued: 2025 Feb 30 1230 UTC"),
         TableWithoutIssueTime},
        {"hour 24", setLine(":Issued:", ":Issued: 2025 Jun 01 2400 UTC"), TableWithoutIssueTime},
        {"minute 60", setLine(":Issued:", ":Issued: 2025 Jun 01 1260 UTC"), TableWithoutIssueTime},
        {"year 0", setLine(":Issued:", ":Issued: 0000 Jun 01 1230 UTC"), TableWithoutIssueTime},
        {"letters in the hour", setLine(":Issued:", ":Issued: 2025 Jun 01 1x30 UTC"),
         TableWithoutIssueTime},
        {"a row label missing", dropLine("15-18UT"), NoTable},
        {"a row label in lower case", setLine("15-18UT", "15-18ut       8.00  3.00  1.67"),
         NoTable},
        {"a value that does not convert",
         setLine("09-12UT", "09-12UT       3.33         4.x7         7.00 (G3)"), NoTable},
        {"a value left of its column", setLine("09-12UT", "09-12UT       3.33         4.67   7.00"),
         NoTable},
        // Kp off the scale: no forecast the program could draw or tell.
        {"a Kp of 1E+308", setLine("09-12UT", "09-12UT      1E+308        4.67         7.00"),
         NoTable},
        {"a Kp of 1E+5", setLine("09-12UT", "09-12UT       3.33        1E+5          7.00"),
         NoTable},
        {"a Kp above 9", setLine("09-12UT", "09-12UT       3.33         4.67         9.01"),
         NoTable},
        {"a Kp below 0", setLine("09-12UT", "09-12UT      -0.33         4.67         7.00"),
         NoTable},
        {"a Kp that is NaN", setLine("09-12UT", "09-12UT       3.33         nan          7.00"),
         NoTable},
        {"Kp 0 and 9, the scale's ends",
         setLine("09-12UT", "09-12UT       0.00         9.00         9    "), Usable},
    };
    const QStringList good = fixture("forecast-storm-tags-2025-06-01.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = good;
        c.change(lines);
        const ForecastDownloadResult r = parse(lines);
        switch (c.outcome) {
        case Usable:
            EXPECT_TRUE(ForecastResultUsable(r));
            EXPECT_NE(r.fDatetime, 0);
            break;
        case TableWithoutIssueTime:
            EXPECT_TRUE(r.ThreeDayHappy);
            EXPECT_EQ(r.fDatetime, 0);
            EXPECT_FALSE(ForecastResultUsable(r));
            EXPECT_NEAR(r.Tidx[0], EncodeTime(0, 0, 0, 10), 1e-12) << "dated 30.12.1899";
            break;
        case NoTable:
            EXPECT_FALSE(r.ThreeDayHappy);
            EXPECT_FALSE(ForecastResultUsable(r));
            break;
        case Untouched:
            EXPECT_FALSE(r.ThreeDayHappy);
            EXPECT_EQ(r.fDatetime, 0);
            EXPECT_TRUE(r.Rationale.isEmpty());
            break;
        }
    }
}

TEST(ForecastParser, LaterRowAndRationaleLinesWin) {
    QStringList lines = fixture("forecast-storm-tags-2025-06-01.txt");
    const int row = lineOf(lines, "12-15UT");
    lines.insert(row, "12-15UT       9.00         9.00         9.00     ");
    ForecastDownloadResult before = parse(lines);
    EXPECT_DOUBLE_EQ(before.Kp3dx[4], 2.67) << "the later 12-15UT line is the table's";

    lines.insert(row + 2, "12-15UT       0.33         0.33         0.33");
    const ForecastDownloadResult after = parse(lines);
    EXPECT_DOUBLE_EQ(after.Kp3dx[4], 0.33);
    EXPECT_DOUBLE_EQ(after.Kp3dx[12], 0.33);
    EXPECT_DOUBLE_EQ(after.Kp3dx[20], 0.33);
}

TEST(ForecastParser, Rationale) {
    struct Case {
        const char* name;
        QStringList paragraph; // replaces the fixture's two rationale lines
        QString expected;
    };
    const Case cases[] = {
        {"none", {}, ""},
        {"label in lower case", {"rationale: quiet."}, ""},
        {"last label wins", {"Rationale: first.", "Rationale: second."}, "second."},
        {"trailing blanks and tabs", {"Rationale:   quiet.\t  "}, "quiet."},
        {"label not at the line start", {"  Rationale: quiet."}, "e: quiet."},
    };
    const QStringList good = fixture("forecast-storm-tags-2025-06-01.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = good;
        const int at = lineOf(lines, "Rationale: G3");
        lines.removeAt(at);
        lines.removeAt(at);
        for (int i = 0; i < c.paragraph.size(); ++i)
            lines.insert(at + i, c.paragraph[i]);
        const ForecastDownloadResult r = parse(lines);
        EXPECT_TRUE(r.ThreeDayHappy);
        EXPECT_EQ(r.Rationale, c.expected);
    }
}

TEST(ForecastParser, IssueTimeMonthIsTheLastNameHoldingTheLetters) {
    struct Case {
        const char* line;
        TDateTime expected;
    };
    const Case cases[] = {
        {":Issued: 2026 Sep 28 0030 UTC", EncodeDateTime(2026, 9, 28, 0, 30, 0)},
        {":Issued: 2026 Dec 31 2359 UTC", EncodeDateTime(2026, 12, 31, 23, 59, 0)},
        {":Issued: 2024 Feb 29 1200 UTC", EncodeDateTime(2024, 2, 29, 12, 0, 0)},
        {":Issued: 2026 ept 28 0030 UTC", EncodeDateTime(2026, 9, 28, 0, 30, 0)},
        {":Issued: 2026 sep 28 0030 UTC", 0},
        {":Issued: 2026 Xyz 28 0030 UTC", 0},
        {":Issued: 2026 Sep 28 0030", EncodeDateTime(2026, 9, 28, 0, 30, 0)},
        {":Issued: 2026 Sep 28 00", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DOUBLE_EQ(ParseForecastIssueTime(QString::fromLatin1(c.line), Months), c.expected);
    }
}
