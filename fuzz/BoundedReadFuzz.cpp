// Any file the program reads whole, at any size against its bound: what is
// read is exactly the file, what is over the bound is refused whole, and the
// data files' reader gives the lines of exactly those bytes.

#include "fuzz/FuzzSupport.h"
#include "kit/rtl/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kvl::fuzz::Check;
    if (size == 0)
        return 0;
    // The first byte sets the bound, so sizes on both sides of it are met.
    const qint64 bound = qint64(data[0]) * 4;
    const QByteArray content = kvl::fuzz::BytesOf(data + 1, size - 1);
    static const QString path =
        QDir::tempPath() + QStringLiteral("/fuzz-bounded-read-%1").arg(::getpid());
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(content) != content.size())
            return 0;
    }
    QByteArray bytes = "stale";
    int code = 0;
    const kit::BoundedRead r = kit::ReadRegularFile(path, bound, bytes, &code);
    if (content.size() <= bound) {
        Check(r == kit::BoundedRead::Read && code == 0, "a file within its bound was refused");
        Check(bytes == content, "the bytes read are not the file's");
    } else {
        Check(r == kit::BoundedRead::Unreadable && code == EFBIG,
              "a file over its bound was not refused as too large");
        Check(bytes.isEmpty(), "a refused file left bytes");
    }
    QStringList lines;
    Check(kit::ReadAnsiFile(path, lines) == kit::ReadOutcome::Read,
          "a small data file was refused");
    Check(lines == kvl::fuzz::LinesOf(content), "the data file's lines are not its bytes' lines");
    return 0;
}
