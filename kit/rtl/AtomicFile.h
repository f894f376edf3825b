#pragma once
// Replacing a file so that it is always either the old or the new whole file,
// never empty or torn: the bytes go to a temporary file beside it, which is
// flushed to the disk and only then renamed over the old one. A full disk, a
// read-only folder or a kill at any moment leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <functional>

namespace kit {

// The steps of a replacement, each of which the system may refuse.
enum class WriteStage { Create, Write, Sync, Close, Commit };

// Why a file operation failed: the system's error number, 0 for none.
struct FileError {
    int code = 0;
    QString text() const; // the system's text for the code, e.g. "No space left on device"
};

// Replaces the file at path with bytes (a symbolic link keeps pointing at the
// file it names, which is replaced). Creates missing folders. Only a regular
// file is replaced: a folder, pipe or device by that name is left as it is
// and refused (EISDIR, NotRegularFileError). True only when every step
// succeeded; otherwise the old file is untouched, the temporary file is gone
// and *error says why.
bool WriteFileAtomic(const QString& path, const QByteArray& bytes, FileError* error = nullptr);

// Test seam: called at each step of every replacement; a non-zero error number
// makes that step fail with it, as the system would (a failed Write has
// already written part of the bytes, as a disk that fills up does).
using WriteStageFault = std::function<int(const QString& path, WriteStage stage)>;
void SetWriteStageFault(WriteStageFault fault);

// Test seam: when set and returning true for a path, the write of that path fails
// after the temporary file was written, as a full disk would make it.
void SetWriteFaultInjector(std::function<bool(const QString& path)> injector);

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
