#include "kit/scene/TextureImage.h"

#include "kit/thread/WorkerRegistry.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutex>
#include <QWaitCondition>

namespace kit {

struct TextureImage::State {
    QByteArray encoded; // empty for a picture given decoded
    QByteArray format;
    QMutex mutex;
    QWaitCondition decodedNow;
    QImage decoded;
    bool decoding = false;
    bool failed = false; // the bytes are no picture: not tried again

    // Called with the mutex held.
    QImage imageLocked(QMutexLocker<QMutex>& lock) {
        while (decoding)
            decodedNow.wait(&mutex);
        if (decoded.isNull() && !encoded.isEmpty() && !failed) {
            decoding = true;
            lock.unlock();
            const QImage img = decode(encoded, format);
            lock.relock();
            finish(img);
        }
        return decoded;
    }
    // Called with the mutex held.
    void finish(const QImage& img) {
        decoded = img;
        failed = img.isNull();
        decoding = false;
        decodedNow.wakeAll();
    }
};

TextureImage::TextureImage(const QImage& decoded) {
    if (decoded.isNull())
        return;
    d = std::make_shared<State>();
    d->decoded = decoded;
}

TextureImage::TextureImage(const QByteArray& encoded, const QByteArray& format,
                           const QImage& decoded) {
    if (encoded.isEmpty())
        return;
    d = std::make_shared<State>();
    d->encoded = encoded;
    d->format = format;
    d->decoded = decoded;
}

bool TextureImage::isNull() const {
    return !d;
}

QImage TextureImage::decode(const QByteArray& encoded, const QByteArray& format) {
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    // As a file is read: the format its name gives first, then by content.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    QImage img = reader.read();
    if (img.isNull() && !format.isEmpty()) {
        buffer.seek(0);
        QImageReader byContent(&buffer);
        img = byContent.read();
    }
    return img;
}

void TextureImage::decodeSoon() const {
    if (!d || d->encoded.isEmpty())
        return;
    {
        QMutexLocker lock(&d->mutex);
        if (d->decoding || !d->decoded.isNull() || d->failed)
            return;
        d->decoding = true;
    }
    const std::shared_ptr<State> s = d;
    const bool started = WorkerRegistry::instance().start(
        [s] {
            QImage img;
            try {
                img = decode(s->encoded, s->format);
            } catch (...) {
                // Nobody may wait for a decoding that ended.
                QMutexLocker lock(&s->mutex);
                s->finish({});
                throw;
            }
            QMutexLocker lock(&s->mutex);
            s->finish(img);
        },
        QStringLiteral("DecodeTexture"));
    if (!started) {
        // Shutting down: whoever needs the picture decodes it then.
        QMutexLocker lock(&d->mutex);
        d->decoding = false;
        d->decodedNow.wakeAll();
    }
}

QImage TextureImage::image() const {
    if (!d)
        return {};
    QMutexLocker lock(&d->mutex);
    return d->imageLocked(lock);
}

void TextureImage::letGo() const {
    if (!d || d->encoded.isEmpty())
        return;
    QMutexLocker lock(&d->mutex);
    if (!d->decoding)
        d->decoded = QImage();
}

bool TextureImage::isDecoded() const {
    if (!d)
        return false;
    QMutexLocker lock(&d->mutex);
    return d->decoding || !d->decoded.isNull();
}

} // namespace kit
