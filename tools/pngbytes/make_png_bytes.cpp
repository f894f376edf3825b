// Writes the PNG file the program installs for a built-in picture, through the
// same encoder the program would use, so a first start only copies bytes.
#include "kit/2D/ImageFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_png_bytes PICTURE OUT\n");
        return 2;
    }
    const QByteArray bytes = kit::EncodeImageFile(QImage(args[1]), "picture.png");
    QFile out(args[2]);
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_png_bytes: cannot turn %s into %s\n", qPrintable(args[1]),
                     qPrintable(args[2]));
        return 1;
    }
    return 0;
}
