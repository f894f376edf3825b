// The stored forecast (KVLRFCST.txt): 24 pairs of slot start and Kp.

#include "app/DataFiles.h"
#include "fuzz/FuzzSupport.h"

namespace {
struct Slots {
    std::array<TDateTime, 24> times{};
    std::array<double, 24> kp{};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvl::fuzz::CheckRoundTrip(
        kvl::fuzz::BytesOf(data, size),
        [](const QStringList& l) {
            Slots s;
            const int read = ParseForecastFile(l, s.times, s.kp);
            kvl::fuzz::Check(read >= 0 && read <= 24, "pair count out of range");
            return s;
        },
        [](const Slots& s) { return FormatForecastFile(s.times, s.kp); });
    return 0;
}
