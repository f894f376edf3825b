// Draws the program icon: the night side of the Earth seen over the pole,
// ringed by a green auroral oval, on black. 64 x 64, PNG.
//   make_icon --out <file>

#include "tools/OutPath.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString out = OutPath(argc, argv, "make_icon");
    if (out.isEmpty())
        return 2;
    const int n = 64;
    QImage img(n, n, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, n, n), 12, 12);

    // The globe, lit from the upper left.
    const QPointF c(n / 2.0, n / 2.0 + 4);
    QRadialGradient earth(c - QPointF(8, 8), 30);
    earth.setColorAt(0, QColor(40, 90, 160));
    earth.setColorAt(1, QColor(8, 20, 50));
    p.setBrush(earth);
    p.drawEllipse(c, 22, 22);

    // The oval: a soft wide band under a bright thin one, tilted towards the viewer.
    for (const auto& [width, colour] :
         {std::pair{7.0, QColor(60, 255, 120, 90)}, std::pair{2.5, QColor(150, 255, 170, 230)}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x(), c.y() - 9), 15, 7);
    }
    // A curtain rising from the oval's far side.
    QLinearGradient curtain(0, c.y() - 30, 0, c.y() - 12);
    curtain.setColorAt(0, QColor(180, 60, 255, 0));
    curtain.setColorAt(1, QColor(60, 255, 120, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(curtain);
    QPainterPath path;
    path.moveTo(c.x() - 15, c.y() - 10);
    path.cubicTo(c.x() - 12, c.y() - 30, c.x() + 12, c.y() - 30, c.x() + 15, c.y() - 10);
    path.cubicTo(c.x() + 8, c.y() - 15, c.x() - 8, c.y() - 15, c.x() - 15, c.y() - 10);
    p.drawPath(path);
    p.end();
    return img.save(out, "PNG") ? 0 : 1;
}
