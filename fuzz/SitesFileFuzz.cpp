// The sites file (KVLRLOCC.txt): groups of five lines, written back when a
// site is added or edited.

#include "app/DataFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvl::fuzz::CheckRoundTrip(
        kvl::fuzz::BytesOf(data, size), [](const QStringList& l) { return ParseLocations(l); },
        [](const std::vector<Station_rec>& s) { return FormatLocations(s); });
    return 0;
}
