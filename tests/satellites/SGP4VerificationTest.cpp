// The propagator against the published verification set: every satellite over
// its times, with the WGS-72 constants (the set's own) and with WGS-84 (the
// constants every call of the program uses).

#include "satellites/SGP4UNIT.h"
#include "tests/satellites/SgpVerificationData.h"
#include "tests/support/TestEnv.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace kvl;
using namespace kvl::test;

namespace {

// A faithful implementation agrees to below 1e-7 km; a millimetre leaves room
// for the last digits of the maths library and still catches any wrong term.
constexpr double PosTolKm = 1.0e-6;
constexpr double VelTolKmS = 1.0e-9;

double maxDiff(const SgpVector& a, const std::array<double, 3>& b) {
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d = std::max(d, std::fabs(a[k] - b[k]));
    return d;
}

// With codes 1 to 3 flagged and the computation going on, a later code of the
// same call wins: 33333 and 33334 end on 4, 33334 already at t = 0.
const std::map<std::int32_t, int> CarryOnCodes = {{22312, 1}, {28350, 1}, {28872, 6}, {29141, 6},
                                                  {33333, 4}, {33334, 4}, {20413, 6}};

struct ModelCase {
    int whichconst;
    const char* file;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << "model " << c.whichconst << ", " << c.file;
}

class VerificationSet : public ::testing::TestWithParam<ModelCase> {};

} // namespace

TEST_P(VerificationSet, MatchesReferenceStatesAndErrorCodes) {
    const ModelCase mc = GetParam();
    KVL_REPO_FILE(tleText, "tests/data/sgp4/SGP4-VER.TLE");
    KVL_REPO_FILE(refText, QStringLiteral("tests/data/sgp4/") + mc.file);

    const auto tles = readVerificationTles(tleText.toStdString());
    const auto blocks = readReferenceCsv(refText.toStdString());
    ASSERT_EQ(tles.size(), 33u);
    ASSERT_EQ(blocks.size(), tles.size());

    std::vector<int> codes;
    double worstR = 0, worstV = 0;
    std::size_t compared = 0;
    for (std::size_t i = 0; i < tles.size(); ++i) {
        SCOPED_TRACE("satellite " + std::to_string(tles[i].satnum));
        ASSERT_EQ(blocks[i].satnum, tles[i].satnum);
        ElSetRec stored;
        initialiseFromTle(tles[i], mc.whichconst, stored);
        for (const ReferenceState& s : blocks[i].states) {
            SCOPED_TRACE("tsince " + std::to_string(s.tsince));
            ElSetRec rec = stored; // the list propagates a copy
            SgpVector r{}, v{};
            sgp4(mc.whichconst, rec, s.tsince, r, v);
            if (s.error != 0) {
                const auto expected = CarryOnCodes.find(tles[i].satnum);
                ASSERT_NE(expected, CarryOnCodes.end());
                EXPECT_EQ(rec.Error, expected->second);
                codes.push_back(rec.Error);
                break;
            }
            ASSERT_EQ(rec.Error, 0);
            const double dr = maxDiff(r, s.r);
            const double dv = maxDiff(v, s.v);
            EXPECT_LE(dr, PosTolKm);
            EXPECT_LE(dv, VelTolKmS);
            worstR = std::max(worstR, dr);
            worstV = std::max(worstV, dv);
            ++compared;
        }
    }
    EXPECT_EQ(codes, (std::vector<int>{1, 1, 6, 6, 4, 4, 6}));
    EXPECT_GT(compared, 600u);
    RecordProperty("worst_dr_km", std::to_string(worstR));
    RecordProperty("worst_dv_kms", std::to_string(worstV));
}

INSTANTIATE_TEST_SUITE_P(Models, VerificationSet,
                         ::testing::Values(ModelCase{1, "afspc-wgs72.csv.gz"},
                                           ModelCase{2, "afspc-wgs84.csv.gz"}),
                         [](const auto& info) {
                             return "model" + std::to_string(info.param.whichconst);
                         });

// The output of the reference code in its other mode agrees to about 1e-9 km
// except where its node handling differs (23599), and its t = 0 line for 33334
// is a stale copy of 33333's last state.
TEST(VerificationSet, AgreesWithPublishedReferenceOutput) {
    KVL_REPO_FILE(tleText, "tests/data/sgp4/SGP4-VER.TLE");
    KVL_REPO_FILE(outText, "tests/data/sgp4/tcppver.out.gz");
    const auto tles = readVerificationTles(tleText.toStdString());
    const auto blocks = readTcppOutput(outText.toStdString());
    ASSERT_EQ(blocks.size(), tles.size());

    std::size_t compared = 0;
    for (std::size_t i = 0; i < tles.size(); ++i) {
        SCOPED_TRACE("satellite " + std::to_string(tles[i].satnum));
        ASSERT_EQ(blocks[i].satnum, tles[i].satnum);
        if (tles[i].satnum == 23599 || tles[i].satnum == 33334)
            continue;
        ElSetRec stored;
        initialiseFromTle(tles[i], 1, stored);
        for (const ReferenceState& s : blocks[i].states) {
            SCOPED_TRACE("tsince " + std::to_string(s.tsince));
            ElSetRec rec = stored;
            SgpVector r{}, v{};
            sgp4(1, rec, s.tsince, r, v);
            // The file holds 8 decimals of km and 9 of km/s.
            EXPECT_LE(maxDiff(r, s.r), 2.0e-7);
            EXPECT_LE(maxDiff(v, s.v), 2.0e-9);
            ++compared;
        }
    }
    EXPECT_GT(compared, 600u);
}
