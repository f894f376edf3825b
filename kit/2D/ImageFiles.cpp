#include "kit/2D/ImageFiles.h"

#include "kit/rtl/AtomicFile.h"
#include "kit/rtl/BoundedRead.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace kit {

QImage LoadImageFile(const QString& path) {
    QByteArray bytes;
    if (ReadRegularFile(path, PictureFileBound, bytes) != BoundedRead::Read)
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QByteArray EncodeImageFile(const QImage& image, const QString& path, int quality) {
    if (image.isNull())
        return {};
    const QString ext = QFileInfo(path).suffix().toLower();
    QByteArray format;
    QImage out = image;
    if (ext == QLatin1String("png")) {
        format = "PNG";
    } else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
        format = "JPEG";
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(Qt::black);
        QPainter p(&out);
        p.drawImage(0, 0, image);
    } else {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(std::min(quality, 100));
    if (!writer.write(out))
        return {};
    return bytes;
}

bool SaveImageFile(const QImage& image, const QString& path, int quality) {
    // Pictures go only into folders that exist; the caller decides where.
    if (!QFileInfo(path).absoluteDir().exists())
        return false;
    const QByteArray bytes = EncodeImageFile(image, path, quality);
    // Written beside the target and renamed, so a failure never leaves half a file.
    return !bytes.isEmpty() && kit::WriteFileAtomic(path, bytes);
}

bool ReinstallIfCutOff(const QImage& picture, const QString& path) {
    // A file that cannot be read, or is no regular file, may be anything:
    // only bytes actually read can show a cut-off copy.
    QByteArray have;
    if (ReadRegularFile(path, PictureFileBound, have) != BoundedRead::Read)
        return false;
    const QByteArray whole = EncodeImageFile(picture, path);
    if (whole.isEmpty() || have.size() >= whole.size() || !whole.startsWith(have))
        return false;
    return SaveImageFile(picture, path);
}

} // namespace kit
