// The built-in trajectories against the flight table they were made from:
// each starts at its launch site, reaches the apogee of the table and comes
// back to the ground, in the file format the reader and the user share.

#include "globe/RocketTrajectory.h"
#include "globe/form/RocketsPanel.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QMap>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kvl;

namespace {

struct Site {
    double latitude, longitude;
};

QMap<QString, Site> sites() {
    QMap<QString, Site> out;
    for (const QStringList& r : kvl::test::RepoCsvRows("tools/data/rockets/sites.csv", 4))
        if (r[0] != "site")
            out[r[0]] = {r[1].toDouble(), r[2].toDouble()};
    return out;
}

QList<QStringList> flights() {
    QList<QStringList> out;
    for (const QStringList& r : kvl::test::RepoCsvRows("tools/data/rockets/flights.csv", 11))
        if (r[0] != "resource")
            out.append(r);
    return out;
}

// The trajectory as the program reads it, and its lines as they stand.
RocketFileContents readBuiltin(const QString& name, QStringList& lines, QByteArray& bytes) {
    EXPECT_TRUE(kvl::test::ReadRepoFile("resources/builtin/" + name, bytes)) << name.toStdString();
    lines = SplitLines(DecodeAnsi(bytes));
    return ParseRocketLines(lines);
}

// Altitude and place at time t, between the points around it.
RocketPoint at(const std::vector<RocketPoint>& track, float t) {
    for (size_t i = 1; i < track.size(); ++i)
        if (track[i].time >= t) {
            const RocketPoint &a = track[i - 1], &b = track[i];
            const float f = (t - a.time) / (b.time - a.time);
            return {t, a.longitude + f * (b.longitude - a.longitude),
                    a.latitude + f * (b.latitude - a.latitude),
                    a.altitude + f * (b.altitude - a.altitude)};
        }
    return track.back();
}

} // namespace

TEST(BuiltinFlights, EachStartsAtItsSiteReachesItsApogeeAndEndsOnTheGround) {
    const QMap<QString, Site> site = sites();
    const QList<QStringList> table = flights();
    ASSERT_EQ(table.size(), 19);
    for (int i = 0; i < table.size(); ++i) {
        const QStringList& row = table[i];
        SCOPED_TRACE(row[0].toStdString());
        // The table is in the order of the rocket box.
        EXPECT_EQ(row[0], RocketResourceName(i));
        ASSERT_TRUE(site.contains(row[2]));
        QStringList lines;
        QByteArray bytes;
        const RocketFileContents f = readBuiltin(row[0], lines, bytes);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_TRUE(f.complete);
        ASSERT_GE(f.points.size(), 52u);
        EXPECT_LE(f.points.size(), 103u);
        // Right-aligned columns: every line as long as the first, no blank at its end.
        for (const QString& l : lines) {
            EXPECT_EQ(l.size(), lines[0].size()) << l.toStdString();
            EXPECT_FALSE(l.endsWith(' '));
        }
        const RocketPoint& first = f.points.front();
        EXPECT_EQ(first.time, 0);
        EXPECT_NEAR(first.latitude, site[row[2]].latitude, 1e-4);
        EXPECT_NEAR(first.longitude, site[row[2]].longitude, 1e-4);
        EXPECT_EQ(first.altitude, 0);
        const double apogee = row[7].toDouble();
        float highest = 0;
        for (size_t k = 1; k < f.points.size(); ++k) {
            EXPECT_GT(f.points[k].time, f.points[k - 1].time);
            EXPECT_GE(f.points[k].altitude, 0);
            highest = std::max(highest, f.points[k].altitude);
        }
        EXPECT_NEAR(highest, apogee, apogee * 0.01);
        EXPECT_EQ(f.points.back().altitude, 0);
        if (!row[9].isEmpty()) { // a published flight time
            EXPECT_NEAR(f.points.back().time, row[9].toDouble(), 0.05);
        }
    }
}

TEST(BuiltinFlights, ReleasePointsAreFiveGroupsOfFourOnTheFlight) {
    QStringList lines, trackLines;
    QByteArray bytes, trackBytes;
    const RocketFileContents r = readBuiltin("CREX2AP_NOM", lines, bytes);
    const RocketFileContents track = readBuiltin("CREX2A_NOM", trackLines, trackBytes);
    ASSERT_TRUE(r.complete);
    ASSERT_EQ(r.points.size(), 20u);
    float lastTime = 0, lastAltitude = 0;
    for (size_t g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        const RocketPoint& p = r.points[4 * g];
        EXPECT_GT(p.time, lastTime);
        EXPECT_GT(p.altitude, lastAltitude);
        lastTime = p.time;
        lastAltitude = p.altitude;
        double lat = 0, lon = 0;
        for (size_t k = 4 * g; k < 4 * g + 4; ++k) {
            EXPECT_EQ(r.points[k].time, p.time);
            EXPECT_EQ(r.points[k].altitude, p.altitude);
            lat += r.points[k].latitude / 4;
            lon += r.points[k].longitude / 4;
        }
        // The corners lie around the payload at the release time.
        const RocketPoint payload = at(track.points, p.time);
        EXPECT_NEAR(payload.altitude, p.altitude, p.altitude * 0.01);
        EXPECT_NEAR(lat, payload.latitude, 0.05);
        EXPECT_NEAR(lon, payload.longitude, 0.1);
        EXPECT_GT(r.points[4 * g].latitude, r.points[4 * g + 2].latitude);
        EXPECT_LT(r.points[4 * g].longitude, r.points[4 * g + 1].longitude);
    }
}
