#include "globe/RocketTrajectory.h"
#include "globe/GlobeMath.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kvl;

namespace {

struct ListGuard {
    RocketNode* head = nullptr;
    ~ListGuard() { FreeRocketNodes(head); }
};

} // namespace

// What the user may have written into a trajectory file, and what of it the
// flight keeps.
TEST(RocketTrajectory, ReadsPointsUpToTheFirstLineThatIsNoPoint) {
    struct Case {
        const char* name;
        QStringList lines;
        size_t points;
        bool complete;
    } cases[] = {
        {"empty file", {}, 0, true},
        {"one line", {"    0.0    16.0197   69.2944     0.00"}, 1, true},
        {"tabs and trailing words", {"0\t16.5\t69.5\t12.5 km", "1 2 3 4 5 6"}, 2, true},
        {"no-break spaces",
         {QString::fromUtf8("0\u00a01 2\u00a03"), QString::fromUtf8("\u00a0")},
         1,
         true},
        {"blank lines hold no point", {"", "0 1 2 3", "   ", "1 1 2 3", ""}, 2, true},
        {"a word ends the reading", {"0 1 2 3", "1 1 two 3", "2 1 2 3"}, 1, false},
        {"three numbers are no point", {"0 1 2 3", "1 1 2", "2 1 2 3"}, 1, false},
        {"decimal comma", {"0 1 2 3", "1 1,5 2 3"}, 1, false},
        {"not a number", {"0 1 2 3", "1 1 2 nan"}, 1, false},
        {"infinite", {"0 1 inf 3"}, 0, false},
        {"too large for the point", {"0 1 2 1e39"}, 0, false},
        {"exponent form is a number", {"1e2 -1.5E1 6.9e1 2.5e+2"}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RocketFileContents r = ParseRocketLines(c.lines);
        EXPECT_EQ(r.points.size(), c.points);
        EXPECT_EQ(r.complete, c.complete);
    }
    const RocketFileContents r = ParseRocketLines({"1e2 -1.5E1 6.9e1 2.5e+2"});
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_EQ(r.points[0], (RocketPoint{100, -15, 69, 250}));
}

TEST(RocketTrajectory, NodesCarryIndexPositionAndTheHighestAltitude) {
    ListGuard list;
    const std::vector<RocketPoint> points = {
        {0, 16, 69, 0}, {10, 16.5, 69.5, 120.4}, {20, 17, 70, 120.4}, {30, 17.5, 70.5, -2}};
    EXPECT_DOUBLE_EQ(AppendRocketNodes(list.head, points, 0, false, 0), double(120.4f));
    ASSERT_EQ(RocketNodeCount(list.head), 4);
    int i = 0;
    for (const RocketNode* n = list.head; n; n = n->next, ++i) {
        EXPECT_EQ(n->index, i);
        EXPECT_EQ(n->colour, 0u);
        EXPECT_EQ(n->size, 0);
        double x, y, z;
        LatLonToXYZ(points[size_t(i)].latitude, points[size_t(i)].longitude,
                    (double(points[size_t(i)].altitude) + 6371) / 12742, x, y, z);
        EXPECT_DOUBLE_EQ(n->x, x);
        EXPECT_DOUBLE_EQ(n->y, y);
        EXPECT_DOUBLE_EQ(n->z, z);
    }
    // The surface lies at the Earth sphere's radius of 0.5.
    EXPECT_DOUBLE_EQ(std::hypot(list.head->x, list.head->y, list.head->z), 0.5);

    // A flight that never climbs keeps the floor it was given.
    ListGuard low;
    EXPECT_EQ(AppendRocketNodes(low.head, {{0, 1, 2, -1}, {1, 1, 2, 0}}, 0, false, 0), 0);
    ListGuard one;
    EXPECT_DOUBLE_EQ(AppendRocketNodes(one.head, {{0, 1, 2, 42.5}}, 0, false, 0), 42.5);
}

TEST(RocketTrajectory, ReleasePointsCountFromOneInGroupsOfFour) {
    std::vector<RocketPoint> points(22, RocketPoint{100, 16, 69, 300});
    ListGuard list;
    AppendRocketNodes(list.head, points, 1, true, 0);
    struct Expect {
        int line;
        std::uint32_t colour;
        int size;
    } expected[] = {{1, 0xFFFF0000, 8},  {4, 0xFFFF0000, 8},  {5, 0xFFFFFF00, 7},
                    {9, 0xFF00FF00, 6},  {13, 0xFF00FFFF, 5}, {16, 0xFF00FFFF, 5},
                    {17, 0xFF0000FF, 4}, {20, 0xFF0000FF, 4}, {21, 0xFFFFFFFF, 4},
                    {22, 0xFFFFFFFF, 4}};
    std::vector<const RocketNode*> byLine(23, nullptr);
    for (const RocketNode* n = list.head; n; n = n->next)
        byLine[size_t(n->index)] = n;
    EXPECT_EQ(byLine[0], nullptr);
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.line);
        ASSERT_NE(byLine[size_t(e.line)], nullptr);
        EXPECT_EQ(byLine[size_t(e.line)]->colour, e.colour);
        EXPECT_EQ(byLine[size_t(e.line)]->size, e.size);
    }
}

TEST(RocketTrajectory, AppendingKeepsFileOrderAndFreeingEmptiesTheHead) {
    RocketNode* head = nullptr;
    AppendRocketNodes(head, {{0, 1, 2, 3}}, 0, false, 0);
    AppendRocketNodes(head, {{1, 1, 2, 3}, {2, 1, 2, 3}}, 1, false, 0);
    ASSERT_EQ(RocketNodeCount(head), 3);
    EXPECT_EQ(head->next->next->time, 2);
    EXPECT_EQ(head->next->next->index, 2);
    FreeRocketNodes(head);
    EXPECT_EQ(head, nullptr);
    FreeRocketNodes(head); // an empty list frees nothing
}
