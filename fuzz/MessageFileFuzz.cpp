// The message file (Message.txt): forecast counter, rationale and note.

#include "app/DataFiles.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvl::fuzz::CheckRoundTrip(
        kvl::fuzz::BytesOf(data, size), [](const QStringList& l) { return ParseMessageFile(l); },
        [](const MessageRecord& m) { return FormatMessageFile(m); });
    return 0;
}
