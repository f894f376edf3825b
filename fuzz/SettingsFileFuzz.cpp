// The settings file (KVLRINIF.txt): read leniently, written back on close.

#include "app/DataFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvl::fuzz::CheckRoundTrip(
        kvl::fuzz::BytesOf(data, size), [](const QStringList& l) { return ParseSettings(l); },
        [](const SettingsRecord& s) { return FormatSettings(s); });
    return 0;
}
