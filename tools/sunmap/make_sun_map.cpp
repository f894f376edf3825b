// Draws the Sun's picture for the globe: one bright solar colour all over.
// The Sun sphere is self-lit, so whichever side faces the camera it shows a
// whole bright disc; a picture with a dark ground and a glare spot shows only
// the spot and reads as a crescent Moon. 64 x 32, PNG.
//   make_sun_map --out <file>

#include "tools/OutPath.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out = OutPath(argc, argv, "make_sun_map");
    if (out.isEmpty())
        return 2;
    // A warm white, brighter than any lit body, so that the Sun is never taken
    // for the grey Moon beside it.
    QImage img(64, 32, QImage::Format_RGB32);
    img.fill(QColor(255, 238, 170));
    if (!img.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
