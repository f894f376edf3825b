#pragma once
// Reading a whole file whose name the user controls. The name may point at a
// named pipe (an open for reading would wait for a writer), a device such as
// /dev/zero (a read never ends), a folder or a file far larger than anything
// the program writes: each is refused at once, so the caller goes on as with
// a file it cannot read.

#include <QByteArray>
#include <QString>

namespace kit {

// Bounds of what the program reads whole.
inline constexpr qint64 DataFileBound = 32LL << 20;    // the data and element-set files
inline constexpr qint64 HelpPageBound = 1LL << 20;     // the help page
inline constexpr qint64 PictureFileBound = 64LL << 20; // textures, icons and help figures

// The error number of a name that points at neither a regular file nor a
// folder (a pipe, a device, a socket): the program neither reads nor
// replaces such a thing. Beyond the system's own numbers.
inline constexpr int NotRegularFileError = 1 << 20;

enum class BoundedRead {
    Read,       // bytes holds the whole file
    Missing,    // nothing by that name (or a link to nothing)
    Unreadable, // there, but not readable, not a regular file or over the bound
};

// Reads the regular file at path, at most bound bytes; the open never waits and
// the checks are made on the opened file, so what is read is what was checked.
// On anything but Read, bytes is empty and *errorCode (when given) holds the
// system's error number: EISDIR for a folder, NotRegularFileError for another
// kind of file, EFBIG for a file over the bound.
BoundedRead ReadRegularFile(const QString& path, qint64 bound, QByteArray& bytes,
                            int* errorCode = nullptr);

} // namespace kit
