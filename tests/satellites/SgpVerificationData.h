#pragma once
// Readers for the published SGP4 verification set, for the propagator tests
// only: the element sets (with their start, stop and step columns) and the two
// kinds of reference states. The TLE reader is deliberately lax: it ignores
// checksums and accepts a line 1 without its ephemeris-type digit, as the set
// contains both.

#include "satellites/SGP4UNIT.h"

#include <array>
#include <string>
#include <vector>

namespace kvl::test {

struct VerificationTle {
    std::string line1, line2;
    std::int32_t satnum = 0;
    double start = 0, stop = 0, step = 0; // minutes since epoch
};

// The element sets in file order (a satellite listed twice stays two entries).
std::vector<VerificationTle> readVerificationTles(const std::string& text);

// Fills rec's identity fields from the TLE as the satellite list does and runs
// sgp4init with the given gravity model.
void initialiseFromTle(const VerificationTle& tle, int whichconst, ElSetRec& rec);

struct ReferenceState {
    double tsince = 0;
    int error = 0; // a non-zero code ends the block and carries no state
    std::array<double, 3> r{}, v{};
};
// One satellite's run, in file order.
struct ReferenceBlock {
    std::int32_t satnum = 0;
    std::vector<ReferenceState> states;
};

// satnum,tsince,error,r,v rows; a block ends where the satellite changes (the
// two runs of 20413 lie apart in the file).
std::vector<ReferenceBlock> readReferenceCsv(const std::string& text);

// "<satnum> xx" headers followed by lines whose first seven numbers are
// tsince, r and v.
std::vector<ReferenceBlock> readTcppOutput(const std::string& text);

} // namespace kvl::test
