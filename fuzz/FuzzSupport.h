#pragma once
// What every fuzz target shares: the input read the way the program reads a
// data file (ANSI code page, any line break), the bytes it would write back,
// and a check that stops the run with both texts when a property fails, so the
// saved crash input explains itself.

#include "kit/rtl/TextFile.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kvl::fuzz {

inline QByteArray BytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The lines ReadAnsiLines gives for a file holding these bytes.
inline QStringList LinesOf(const QByteArray& bytes) {
    return SplitLines(DecodeAnsi(bytes));
}

// The bytes WriteAnsiLines puts on disk for these lines.
inline QByteArray FileOf(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines)
        out += EncodeAnsi(l) + "\r\n";
    return out;
}

[[noreturn]] inline void Fail(const char* what, const QByteArray& first, const QByteArray& second) {
    std::fprintf(stderr, "%s\n--- first\n%s\n--- second\n%s\n", what, first.constData(),
                 second.constData());
    std::abort();
}

inline void Check(bool ok, const char* what) {
    if (!ok)
        Fail(what, QByteArray(), QByteArray());
}

// A file the program read and wrote back must come back the same from the
// second read and write: whatever the first read made of the input is then
// stored for good, not drifting on every save.
template <class Parse, class Format>
void CheckRoundTrip(const QByteArray& input, Parse parse, Format format) {
    const QByteArray once = FileOf(format(parse(LinesOf(input))));
    const QByteArray twice = FileOf(format(parse(LinesOf(once))));
    if (once != twice)
        Fail("the second write differs from the first", once, twice);
}

} // namespace kvl::fuzz
