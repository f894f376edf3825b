#pragma once
// A material's picture, kept the cheapest way that still gives it back:
//  - given decoded (a picture drawn by the program): kept as it is;
//  - given as the bytes of a picture file (built-in or read from disk): the
//    bytes are kept, and the decoded picture only while something needs it.
//    decodeSoon() starts the decoding on a worker at once, so it runs while the
//    window is still being made; image() waits for it. letGo() frees the
//    decoded picture once the renderer holds its own copy; a later image()
//    decodes the bytes again (another renderer, a test reading it back).
// Copies share one picture; all of it may be used from any thread.

#include <QByteArray>
#include <QImage>
#include <memory>

namespace kit {

class TextureImage {
public:
    TextureImage() = default;
    explicit TextureImage(const QImage& decoded);
    // format: the reader's format to try first (a file's extension), or empty
    // to tell by the content alone. decoded: the bytes' picture when the caller
    // has it already.
    explicit TextureImage(const QByteArray& encoded, const QByteArray& format = {},
                          const QImage& decoded = {});

    bool isNull() const;
    // Starts decoding on a worker unless the picture is decoded or being decoded.
    void decodeSoon() const;
    // The picture; null when the bytes are no picture.
    QImage image() const;
    // Frees the decoded picture if the bytes can give it again.
    void letGo() const;
    // True while the decoded picture is held (or being made).
    bool isDecoded() const;

    // The picture of a file's bytes, decoded now.
    static QImage decode(const QByteArray& encoded, const QByteArray& format = {});

private:
    struct State;
    std::shared_ptr<State> d;
};

} // namespace kit
