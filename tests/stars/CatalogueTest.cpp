// The compiled-in content: catalogue entries encoded from the Bright Star
// Catalogue as the program stores them, and the constellation records.

#include "kit/rtl/NumberFormat.h"
#include "stars/Stars.h"
#include "stars/StarsData.h"
#include "tests/support/TestEnv.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {

class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildStarCatalogue();
        BuildConstellations();
    }
    static void TearDownTestSuite() {
        FreeStars();
        FreeConstellations();
    }
};

using Entry = kvl::stars::StarEntry;

void expectEntry(const BSCrec& r, const Entry& e) {
    EXPECT_EQ(r.hd, e.hd);
    EXPECT_EQ(r.bs, e.bs);
    EXPECT_EQ(r.ar, e.ar);
    EXPECT_EQ(r.de, e.de);
    EXPECT_EQ(r.pmar, e.pmar);
    EXPECT_EQ(r.pmde, e.pmde);
    EXPECT_EQ(r.mv, e.mv);
    EXPECT_EQ(r.b_v, e.b_v);
    EXPECT_EQ(r.cons, QLatin1String(e.cons));
    EXPECT_EQ(r.flam, e.flam);
    EXPECT_EQ(r.bayer, QLatin1String(e.bayer));
    EXPECT_EQ(r.sp, QLatin1String(e.sp));
}

TEST_F(Catalogue, TellingEntries) {
    const Entry first = {12533, 603, 3097500, 4232972, 45,     -52,
                         226,   137, "And",   57,      "Gam1", "K3-IIb"};
    const Entry last = {188260, 7592, 29836542, 2407972, 27, 38, 458, -6, "Vul", 13, "", "B9.5III"};
    const Entry bare = {117440, 5089, 20276125, -3940750, -12, -15, 388, 117, "", 0, "", "G9Ib*"};
    const Entry sirius = {48915, 2491, 10128708, -1671611, -553,  -1205,
                          -146,  0,    "CMa",    9,        "Alp", "A1Vm"};

    ASSERT_NE(StarList, nullptr);
    {
        SCOPED_TRACE("first");
        expectEntry(StarList->Info, first);
    }
    TStars tail = StarList;
    while (tail->Next)
        tail = tail->Next;
    {
        SCOPED_TRACE("last");
        expectEntry(tail->Info, last);
    }
    for (const Entry* e : {&bare, &sirius}) {
        SCOPED_TRACE(e->hd);
        TStars s = FindStar(e->hd);
        ASSERT_NE(s, nullptr);
        expectEntry(s->Info, *e);
    }
}

// Golden values from the catalogue's own text (J2000 h m s, sign d m s, V,
// B-V), converted here independently: a slip in the units, the sign byte of a
// declination just south of the equator (Mintaka) or the rounding shows.
TEST_F(Catalogue, PositionsAndMagnitudesOfWellKnownStars) {
    struct Case {
        const char* name;
        int hd, rh, rm;
        double rs;
        int sign, dd, dm, ds;
        double v, bv;
    } cases[] = {
        {"Sirius", 48915, 6, 45, 8.9, -1, 16, 42, 58, -1.46, 0.00},
        {"Vega", 172167, 18, 36, 56.3, +1, 38, 47, 1, 0.03, 0.00},
        {"Polaris", 8890, 2, 31, 48.7, +1, 89, 15, 51, 2.02, 0.60},
        {"Betelgeuse", 39801, 5, 55, 10.3, +1, 7, 24, 25, 0.50, 1.85},
        {"Acrux", 108248, 12, 26, 35.9, -1, 63, 5, 57, 1.33, -0.24},
        {"Mintaka", 36486, 5, 32, 0.4, -1, 0, 17, 57, 2.23, -0.22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStars s = FindStar(c.hd);
        ASSERT_NE(s, nullptr);
        const double ra = (c.rh + c.rm / 60.0 + c.rs / 3600.0) * 15.0;
        const double de = c.sign * (c.dd + c.dm / 60.0 + c.ds / 3600.0);
        EXPECT_EQ(s->Info.ar, kvl::RoundHalfEven(ra * 100000));
        EXPECT_EQ(s->Info.de, kvl::RoundHalfEven(de * 100000));
        EXPECT_EQ(s->Info.mv, kvl::RoundHalfEven(c.v * 100));
        EXPECT_EQ(s->Info.b_v, kvl::RoundHalfEven(c.bv * 100));
    }
    EXPECT_LT(FindStar(36486)->Info.de, 0);
}

// The cross-index's own HD column names the wrong star for these (or none);
// the figures join through HR, so each stands under the catalogue's HD.
TEST_F(Catalogue, FigureStarsJoinedThroughTheirHRNumber) {
    struct Case {
        int hd, bs;
        const char* figure;
    } cases[] = {
        {17878, 854, "Perseus"},       {192909, 7751, "Cygnus"},   {183912, 7417, "Cygnus"},
        {193495, 7776, "Capricornus"}, {202447, 8131, "Equuleus"}, {213310, 8572, "Lacerta"},
        {11502, 546, "Aries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hd);
        TStars s = FindStar(c.hd);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Info.bs, c.bs);
        TAsterisms rec = nullptr;
        for (TAsterisms p = ConstellationList; p; p = p->Next)
            if (p->Name.trimmed() == QLatin1String(c.figure))
                rec = p;
        ASSERT_NE(rec, nullptr);
        EXPECT_TRUE(IsStarInFigure(c.hd, rec->Data));
    }
}

TEST_F(Catalogue, RangesOfTheData) {
    int minMv = 1 << 30, maxMv = -minMv, minBv = minMv, maxBv = maxMv;
    std::set<int> bare;
    for (TStars s = StarList; s; s = s->Next) {
        const BSCrec& r = s->Info;
        minMv = std::min(minMv, r.mv);
        maxMv = std::max(maxMv, r.mv);
        minBv = std::min(minBv, r.b_v);
        maxBv = std::max(maxBv, r.b_v);
        EXPECT_GE(r.ar, 0);
        EXPECT_LT(r.ar, 36000000);
        EXPECT_LE(std::abs(r.de), 9000000);
        if (r.cons.isEmpty()) {
            bare.insert(r.hd);
            EXPECT_EQ(r.flam, 0);
            EXPECT_TRUE(r.bayer.isEmpty());
        }
        // A Bayer name is a Greek abbreviation with the component digit after
        // it, two-letter names padded by one blank ("Nu 2").
        if (r.bayer.size() == 4) {
            SCOPED_TRACE(r.bayer.toStdString());
            EXPECT_TRUE(r.bayer[3].isDigit());
            EXPECT_TRUE(r.bayer[2].isLetter() || r.bayer[2] == QLatin1Char(' '));
        }
    }
    // Sirius to HD 198529 (Microscopium), B-V from HD 34816 to HD 206936.
    EXPECT_EQ(minMv, -146);
    EXPECT_EQ(maxMv, 604);
    EXPECT_EQ(minBv, -26);
    EXPECT_EQ(maxBv, 235);
    EXPECT_EQ(bare.size(), 25u); // stars without designation
}

TEST_F(Catalogue, ConstellationRecords) {
    struct Case {
        int index;
        const char* name;
        const char* en;
        const char* no;
        const char* page;
    } cases[] = {
        {0, "Andromeda  ", "Chained Maiden", "Andromeda", "Andromeda_(constellation)"},
        {1, "Antila ", "Air Pump", "Luftpumpen", "Antlia"},
        {4, "Aquila ", "Eagle", "Ørnen", "Aquila_(constellation)"},
        {8, "Bootes ", "Herdsman", "Bjørnevokteren", "Bo%C3%B6tes"},
        {12, "Canes Venatici ", "Hunting Dogs ", "Jakthundene", "Canes_Venatici"},
        {16, "Carina ", "Keel ", "Kjølen", "Carina_(constellation)"},
        {46, "Leo Minor ", "Lesser Lion", "Den lille løve", "Leo_Minor"},
        {62, "Perseus ", "Hero", "Persevs", "Perseus_(constellation)"},
        {75, "Serpens Caput ", "Serpent 1", "Slangen 1", "Serpens"},
        {76, "Serpens Cauda ", "Serpent 2", "Slangen 2", "Serpens"},
        {81, "Triangulum Australe ", "Southern Triangle", "Det sørlige triangelet",
         "Triangulum_Australe"},
        {88, "Vulpecula  ", "Fox", "Reven", "Vulpecula"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAsterisms rec = ConstellationAt(c.index);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->Name, QString::fromUtf8(c.name));
        EXPECT_EQ(rec->Name_EN, QString::fromUtf8(c.en));
        EXPECT_EQ(rec->Name_NO, QString::fromUtf8(c.no));
        EXPECT_EQ(rec->www, EncyclopediaBaseURL + "/wiki/" + QString::fromUtf8(c.page));
    }
    // Latin names in alphabetical order, the picker's order.
    int withBlankEN = 0;
    for (TAsterisms p = ConstellationList; p && p->Next; p = p->Next) {
        EXPECT_LT(p->Name.trimmed(), p->Next->Name.trimmed());
        withBlankEN += p->Name_EN.endsWith(QLatin1Char(' '));
    }
    EXPECT_EQ(withBlankEN, 15);
}

// Every entry against its record in the catalogue file, read here with its own
// column cutting: catches a shifted column or a wrong scale anywhere.
TEST_F(Catalogue, EveryEntryMatchesTheCatalogueFile) {
    KVL_REPO_FILE(catalogue, "tools/data/stars/bsc5.dat.gz");
    QBuffer f(&catalogue);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<int, QByteArray> byHR;
    while (!f.atEnd()) {
        QByteArray line = f.readLine();
        line.chop(line.endsWith('\n') ? 1 : 0);
        line = line.leftJustified(197, ' ');
        byHR[line.left(4).trimmed().toInt()] = line;
    }
    auto num = [](const QByteArray& l, int from, int to) {
        return l.mid(from - 1, to - from + 1).trimmed().toDouble();
    };
    int checked = 0;
    for (TStars s = StarList; s; s = s->Next, ++checked) {
        const BSCrec& r = s->Info;
        SCOPED_TRACE(r.bs);
        ASSERT_TRUE(byHR.count(r.bs));
        const QByteArray& l = byHR[r.bs];
        EXPECT_EQ(r.hd, static_cast<int>(num(l, 26, 31)));
        const double ra = (num(l, 76, 77) + num(l, 78, 79) / 60 + num(l, 80, 83) / 3600) * 15;
        const double de = (l[83] == '-' ? -1 : 1) *
                          (num(l, 85, 86) + num(l, 87, 88) / 60 + num(l, 89, 90) / 3600);
        EXPECT_NEAR(r.ar / 1e5, ra, 0.6e-5);
        EXPECT_NEAR(r.de / 1e5, de, 0.6e-5);
        EXPECT_EQ(r.mv, kvl::RoundHalfEven(num(l, 103, 107) * 100));
        EXPECT_EQ(r.b_v, kvl::RoundHalfEven(num(l, 110, 114) * 100));
        EXPECT_EQ(r.pmar, kvl::RoundHalfEven(num(l, 149, 154) * 1000));
        EXPECT_EQ(r.pmde, kvl::RoundHalfEven(num(l, 155, 160) * 1000));
        EXPECT_EQ(r.flam, static_cast<int>(num(l, 5, 7)));
        EXPECT_EQ(r.sp, QString::fromLatin1(l.mid(127, 20).trimmed()));
    }
    EXPECT_EQ(checked, CountStars());
}

// Each figure against the public stick figure it was cut from, joined here
// HIP -> HR -> catalogue HD on its own: the built figure must draw exactly the
// public segments, so no star of a figure is lost or swapped for its
// neighbour by a join through the cross-index's HD column.
TEST_F(Catalogue, FiguresDrawThePublicSegments) {
    KVL_REPO_FILE(catalogue, "tools/data/stars/bsc5.dat.gz");
    KVL_REPO_FILE(figureStars, "tools/data/stars/modern_iau_figure_stars.csv");
    KVL_REPO_FILE(figureLines, "tools/data/stars/modern_iau_index.lines.json");
    std::map<int, int> hdOfHR;
    {
        QBuffer f(&catalogue);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        while (!f.atEnd()) {
            const QByteArray l = f.readLine();
            hdOfHR[l.left(4).trimmed().toInt()] = l.mid(25, 6).trimmed().toInt();
        }
    }
    std::map<int, int> hrOfHIP;
    {
        QBuffer f(&figureStars);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        while (!f.atEnd()) {
            const QList<QByteArray> cols = f.readLine().split(',');
            if (cols.size() > 2 && !cols[0].startsWith('#') && cols[0] != "HIP")
                hrOfHIP[cols[0].toInt()] = cols[2].toInt();
        }
    }
    const QJsonObject figures = QJsonDocument::fromJson(figureLines).object();

    using Segment = std::pair<int, int>;
    auto segment = [](int a, int b) { return a < b ? Segment{a, b} : Segment{b, a}; };
    // Record order; Serpens is one public figure drawn as two records.
    const char* abbr[] = {
        "And", "Ant", "Aps", "Aqr", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam", "Cnc", "CVn",
        "CMa", "CMi", "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Col", "Com", "CrA",
        "CrB", "Crv", "Crt", "Cru", "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru",
        "Her", "Hor", "Hya", "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup", "Lyn", "Lyr",
        "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori", "Pav", "Peg", "Per", "Phe", "Pic",
        "Psc", "PsA", "Pup", "Pyx", "Ret", "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Ser", "Sex",
        "Tau", "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul"};
    int k = 0;
    for (TAsterisms rec = ConstellationList; rec; rec = rec->Next, ++k) {
        ASSERT_LT(k, 89);
        SCOPED_TRACE(rec->Name.toStdString());
        QJsonArray polylines = figures.value(QLatin1String(abbr[k])).toArray();
        ASSERT_FALSE(polylines.isEmpty());
        if (k == 75 || k == 76) // Serpens Caput, Serpens Cauda
            polylines = QJsonArray{polylines.at(k - 75)};
        std::set<Segment> expected;
        for (const QJsonValue& pl : polylines) {
            const QJsonArray hips = pl.toArray();
            for (qsizetype i = 1; i < hips.size(); ++i) {
                const int a = hips[i - 1].toInt(), b = hips[i].toInt();
                ASSERT_TRUE(hrOfHIP.count(a) && hrOfHIP.count(b));
                if (a != b)
                    expected.insert(segment(hdOfHR[hrOfHIP[a]], hdOfHR[hrOfHIP[b]]));
            }
        }
        std::set<Segment> drawn;
        int prev = 0;
        for (TAsterismData n = rec->Data; n; n = n->Next) {
            if (prev && n->HD)
                drawn.insert(segment(prev, n->HD));
            prev = n->HD;
        }
        EXPECT_EQ(drawn, expected);
    }
    EXPECT_EQ(k, 89);
}

} // namespace
