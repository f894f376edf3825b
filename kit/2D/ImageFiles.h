#pragma once
// Pictures in files, the format chosen by the name's extension: ".png" and
// ".jpg" or ".jpeg" (any case). Neither function throws or reports; each
// says by its result whether it worked.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kit {

// The picture of a PNG or JPEG file (recognised by its content), or a null
// image when the file is missing or unreadable, no regular file or larger
// than PictureFileBound.
QImage LoadImageFile(const QString& path);

// The bytes SaveImageFile writes for a picture; empty for another extension.
QByteArray EncodeImageFile(const QImage& image, const QString& path, int quality = -1);

// Writes the picture, replacing the file atomically: false for another
// extension or a failed write, which leaves an existing file as it was. JPEG
// has no transparency: the picture is laid on opaque black first. Quality
// 0..100, or -1 for the writer's default.
bool SaveImageFile(const QImage& image, const QString& path, int quality = -1);

// For a file that no longer loads: when its bytes are the start of what
// SaveImageFile writes for picture (a write killed part-way, even at 0 bytes),
// writes the whole picture again and returns true. Any other file is the
// user's and is left alone (false).
bool ReinstallIfCutOff(const QImage& picture, const QString& path);

} // namespace kit
