// The 3-day forecast text as the service sends it, stored and read back as
// the download does.

#include "fuzz/FuzzSupport.h"
#include "spaceweather/ForecastParser.h"
#include "spaceweather/ForecastState.h"

#include <cmath>

namespace {
const std::array<QString, 12> Months = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kvl::fuzz::Check;
    const QStringList lines = kvl::fuzz::LinesOf(kvl::fuzz::BytesOf(data, size));
    ForecastDownloadResult r;
    ParseForecastText(lines, Months, r);
    // What the program takes over must be a real date and real numbers: the
    // slots, the charts and the stored file all compute with them.
    if (ForecastResultUsable(r)) {
        Check(std::isfinite(r.fDatetime), "usable forecast with an issue time that is no date");
        for (int i = 0; i < 24; ++i) {
            Check(KpOnScale(r.Kp3dx[i]), "usable forecast with a Kp off the scale");
            Check(std::isfinite(r.Tidx[i]), "usable forecast with a slot that is no date");
        }
    }
    if (lines.size() > 1)
        Check(std::isfinite(ParseForecastIssueTime(lines[1], Months)), "issue time is no date");
    return 0;
}
