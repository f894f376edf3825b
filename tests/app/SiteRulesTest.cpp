// The site editor's rules without a window: the name characters, the order of
// the entry checks, the list lookups by Index, and the slider's instant.

#include "app/SiteRules.h"
#include "tests/support/TestEnv.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using kvl::EncodeDateTime;

// Checks the site rules through plain function calls, with the global station list as the state
// the list tests share. CheckSiteEntry takes four texts and returns a code, 0 for a valid entry,
// which SiteErrorMessage turns into the text shown. The list tests start from five stations, find
// and delete them by their Index field, renumber, and read the outcome as one string. The slider
// and link tests compare computed values with fixed ones.
TEST(SiteRules, NameCharactersAreExactlyTheListedSet) {
    QSet<char16_t> allowed;
    for (QChar c : QStringLiteral(" +-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                  "abcdefghijklmnopqrstuvwxyz"))
        allowed.insert(c.unicode());
    for (char16_t u : {197, 198, 216, 229, 230, 248}) // Å Æ Ø å æ ø
        allowed.insert(u);
    // Four signs with the blank, 10 digits, 52 letters and 6 Nordic letters make 72. The set drops
    // duplicates, so a letter listed twice would show here.
    ASSERT_EQ(allowed.size(), 72);
    int accepted = 0;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int u = 0; u <= 0xFFFF; ++u) {
        const bool ok = SiteNameCharAllowed(QChar(char16_t(u)));
        accepted += ok;
        if (ok != allowed.contains(char16_t(u)))
            ADD_FAILURE() << "code point " << u << (ok ? " accepted" : " refused");
    }
    EXPECT_EQ(accepted, 72);
}

// The codes 1 to 8 follow the order of the checks: the three number texts, the name, then the
// three ranges. Latitude 95, longitude 200, altitude -5 and an empty name fail with 4, 6, 7 and 8
// in turn, and 8 is returned.
TEST(SiteRules, EntryChecksRunInOrderAndTheLastFailureDecides) {
    struct Case {
        const char* what;
        QString lat, lon, alt, name;
        int code;
    };
    const QString oe = QString::fromUtf8("Troms\u00f8 2 Nord");
    // Limits belong to the valid range, so 90, -180 and 10000 pass. Exponents are read as numbers:
    // 1E3 is 1000 and passes, while 1e5 is 100000 and fails the altitude range with 8. A value too
    // large for a double, such as -1e400, counts as no number and gives 3, not the range code 8.
    const Case cases[] = {
        {"valid", "69.65", "18.96", "100", "Tromso", 0},
        {"letters, digits, blanks and o-slash", "69.65", "18.96", "100", oe, 0},
        {"the other listed letters and signs", "1", "2", "3",
         QString::fromUtf8("\u00c5\u00c6\u00d8\u00e5\u00e6 +-."), 0},
        {"blanks around numbers", " 69.5 ", " -18 ", " 0 ", "A", 0},
        {"latitude not a number", "abc", "18", "0", "A", 1},
        {"latitude with a tail is not a number", "69.5x", "18", "0", "A", 1},
        {"decimal comma whatever the locale", "69,5", "18", "0", "A", 1},
        {"exponent within range", "6.95e1", "18", "1E3", "A", 0},
        {"exponent beyond the altitude range", "69", "18", "1e5", "A", 8},
        {"a latitude beyond a double is not a number", "1e999", "18", "0", "A", 1},
        {"an altitude beyond a double is not a number", "0", "0", "-1e400", "A", 3},
        {"longitude empty", "69", "", "0", "A", 2},
        {"altitude empty", "69", "18", "", "A", 3},
        {"name empty", "69", "18", "0", "", 4},
        {"comma", "69", "18", "0", "Oslo, Norway", 5},
        {"underscore", "69", "18", "0", "a_b", 5},
        {"name of the longest length", "69", "18", "0", QString(SiteNameMaxLength, 'a'), 0},
        {"name one longer", "69", "18", "0", QString(SiteNameMaxLength + 1, 'a'), 5},
        {"letter outside the set", "69", "18", "0", QString::fromUtf8("Z\u00fcrich"), 5},
        {"above code point 255", "69", "18", "0", QString::fromUtf8("\u0141\u00f3d\u017a"), 5},
        {"latitude 90", "90", "18", "0", "A", 0},
        {"latitude above 90", "90.0001", "18", "0", "A", 6},
        {"latitude below -90", "-90.5", "18", "0", "A", 6},
        {"longitude -180", "0", "-180", "0", "A", 0},
        {"longitude beyond 180", "0", "180.01", "0", "A", 7},
        {"altitude 10000", "0", "0", "10000", "A", 0},
        {"altitude above 10000", "0", "0", "10000.1", "A", 8},
        {"altitude below 0", "0", "0", "-1", "A", 8},
        // Later failures overwrite earlier ones.
        {"invalid name after an empty altitude", "69", "18", "", "a,b", 5},
        {"empty name after a bad latitude", "x", "18", "0", "", 4},
        {"longitude after latitude", "x", "y", "0", "A", 2},
        {"range after name", "95", "18", "0", "a,b", 6},
        {"altitude range last of all", "95", "200", "-5", "", 8},
        // A text that is no number has no range to fail.
        {"bad latitude text is not range-checked", "95abc", "18", "0", "A", 1},
    };
    // Code 0 has no entry, so value() returns a null QString, which compares equal to the empty
    // message expected for a valid entry.
    const QMap<int, QString> messages = {{1, "Latitude invalid!"}, {2, "Longitude invalid!"},
                                         {3, "Altitude invalid!"}, {4, "Station is empty!"},
                                         {5, "Invalid name"},      {6, "Latitude error!"},
                                         {7, "Longitude error!"},  {8, "Altitude error!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int code = CheckSiteEntry({c.lat, c.lon, c.alt, c.name});
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(SiteErrorMessage(code), messages.value(c.code));
    }
    EXPECT_TRUE(SiteErrorMessage(9).isEmpty());
    EXPECT_TRUE(SiteErrorMessage(-1).isEmpty());
}

// Gives each test the stations A to E with Index 1 to 5. The list is global, so it is freed on
// both sides of a test to keep stations from leaking into others.
class SiteListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Freeing first lets a test call SetUp again in a loop; otherwise five more stations would
        // join those left over.
        FreeStations();
        for (const char* n : {"A", "B", "C", "D", "E"})
            AppendStation({n, 0, 0, 0, -6, int(StationCount()) + 1, nullptr});
    }
    void TearDown() override { FreeStations(); }
    // Walks the Next links from the head, so a fresh list reads "A1B2C3D4E5". One comparison
    // covers the order, the links and the Index values.
    static QString names() {
        QString s;
        for (TStation p = StationList; p; p = p->Next)
            s += p->Name + QString::number(p->Index);
        return s;
    }
};

TEST_F(SiteListTest, DeletingUnlinksTheSiteOfThatIndexAndRenumberingCloses) {
    struct Case {
        int index;
        const char* before;
        const char* after;
    };
    // The cases cover the end, the middle and the head of the list. Deleting 3 first leaves a gap,
    // "A1B2D4E5", and renumbering closes it to "A1B2D3E4".
    const Case cases[] = {
        {5, "A1B2C3D4", "A1B2C3D4"}, {3, "A1B2D4E5", "A1B2D3E4"}, {1, "B2C3D4E5", "B1C2D3E4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // googletest runs SetUp once per test, so each pass restores the five stations itself.
        SetUp();
        ASSERT_TRUE(DeleteStationByIndex(c.index));
        EXPECT_EQ(names(), c.before);
        // This has to come before renumbering, after which index 3 would find D.
        EXPECT_EQ(FindStationByIndex(c.index), nullptr);
        RenumberStations();
        EXPECT_EQ(names(), c.after);
        // The next site goes at the end, also when the old end was deleted.
        AppendStation({"F", 0, 0, 0, -6, 9, nullptr});
        // The Index handed to AppendStation is kept, so F stays 9 and leaves a gap until the next
        // renumbering.
        EXPECT_EQ(names(), QString(c.after) + "F9");
    }
}

TEST_F(SiteListTest, LookupsFollowTheIndexFieldNotThePosition) {
    // StationAt counts positions from 1, so this is B. Index 2 then belongs to no station,
    // although a second station exists.
    StationAt(2)->Index = 7; // a list not yet renumbered
    EXPECT_EQ(FindStationByIndex(7)->Name, "B");
    EXPECT_EQ(FindStationByIndex(2), nullptr);
    EXPECT_FALSE(DeleteStationByIndex(2));
    EXPECT_EQ(StationCount(), 5);
    EXPECT_TRUE(DeleteStationByIndex(7));
    EXPECT_EQ(names(), "A1C3D4E5");
}

TEST_F(SiteListTest, TheLastSiteGoesAndTheListIsEmpty) {
    FreeStations();
    AppendStation({"Only", 0, 0, 0, 0, 1, nullptr});
    // The only station is both head and end of the list. Both must be cleared, or the station
    // appended below would hang on a deleted one.
    EXPECT_TRUE(DeleteStationByIndex(1));
    EXPECT_EQ(StationList, nullptr);
    EXPECT_FALSE(DeleteStationByIndex(1));
    RenumberStations(); // nothing to do, nothing to crash
    EXPECT_EQ(FindStationByIndex(1), nullptr);
    AppendStation({"Next", 0, 0, 0, 0, 1, nullptr});
    EXPECT_EQ(names(), "Next1");
}

// The slider gives seconds since midnight: 52200 is 14 * 3600 + 30 * 60, hence 14:30. The text
// drops the seconds and does not round, so 23:59:59 reads "23:59" and 06:00:59 reads "06:00".
TEST(SiteRules, SliderKeepsTheDayAndTakesTheSecondOfTheDay) {
    struct Case {
        TDateTime ut;
        double second;
        TDateTime want;
        const char* text;
    };
    const Case cases[] = {
        {EncodeDateTime(2025, 5, 3, 9, 10, 0), 52200, EncodeDateTime(2025, 5, 3, 14, 30, 0),
         "14:30"},
        {EncodeDateTime(2025, 5, 3, 23, 59, 59), 0, EncodeDateTime(2025, 5, 3, 0, 0, 0), "00:00"},
        {EncodeDateTime(2025, 5, 3, 0, 0, 0), 86399, EncodeDateTime(2025, 5, 3, 23, 59, 59),
         "23:59"},
        {EncodeDateTime(2024, 2, 29, 12, 0, 0), 3600 * 6 + 59,
         EncodeDateTime(2024, 2, 29, 6, 0, 59), "06:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TDateTime t = SliderInstant(c.ut, c.second);
        // The unit is a day, so 1e-9 is less than a tenth of a millisecond.
        EXPECT_NEAR(t, c.want, 1e-9);
        EXPECT_EQ(kvl::DecodeDateTime(t).day, kvl::DecodeDateTime(c.ut).day);
        EXPECT_EQ(HourMinuteText(t), c.text);
    }
}

// Significant digits count from the first digit, so a longer whole part leaves fewer decimals:
// 69.6496 becomes 69.65, but 151.2093 becomes 151.2. Zeros then fill up to five decimals.
TEST(SiteRules, ReverseGeocodingLinkWritesFourSignificantDigitsWithFiveDecimals) {
    EXPECT_EQ(ReverseGeocodingLink("https://map.test", 69.6496, 18.9553),
              "https://map.test/ui/reverse.html?format=html&lat=69.65000&lon=18.96000&zoom=10");
    EXPECT_EQ(ReverseGeocodingLink("h", -33.8688, 151.2093),
              "h/ui/reverse.html?format=html&lat=-33.87000&lon=151.20000&zoom=10");
}
