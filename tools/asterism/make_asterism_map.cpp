// Draws the built-in constellation map: the star map (or black) with every
// figure's segments as great-circle arcs and each constellation's Latin name at
// the figure's centre, in the star map's layout so that the lines coincide
// with what star picking and the figure pointer draw. The names are written
// mirrored so that they read left to right from inside the sphere.
//
//   make_asterism_map [--background starmap.png] --out ASTERISM_2048X1024

#include "stars/AsterismMap.h"
#include "stars/Stars.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace kvl::stars;

namespace {

constexpr int kWidth = 2048, kHeight = 1024;

// The globe draws a selected figure in yellow at opacity 0.7; the map matches.
const QColor kFigureColour(255, 255, 0, 178);

void drawFigures(QPainter& p) {
    QPen pen(kFigureColour, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // One path for all lines: where two figures share a segment end the
    // translucent colour is not laid on twice.
    QPainterPath path;
    for (TAsterisms rec = ConstellationList; rec; rec = rec->Next) {
        for (const MapPolyline& line : FigureOnSkyMap(rec->Data, kWidth, kHeight, 0.75)) {
            if (line.size() < 2)
                continue;
            path.moveTo(line.front().x, line.front().y);
            for (size_t i = 1; i < line.size(); ++i)
                path.lineTo(line[i].x, line[i].y);
        }
    }
    p.drawPath(path);
}

void drawNames(QPainter& p) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(kFigureColour);
    const QFontMetricsF fm(font);
    for (TAsterisms rec = ConstellationList; rec; rec = rec->Next) {
        double ra, dec;
        if (!FigureCentre(rec->Data, ra, dec))
            continue;
        const QString name = rec->Name.trimmed();
        const MapPoint c = SkyMapPixel(ra, dec, kWidth, kHeight);
        // The picture is squeezed by cos(dec) on the sphere: widen the text so
        // it reads with its proportions there (capped near the poles).
        const double stretch = std::min(1.0 / std::cos(dec * std::numbers::pi / 180.0), 3.0);
        const double w = fm.horizontalAdvance(name);
        // Drawn once more a picture's width away where it runs over an edge.
        for (double shift : {-double(kWidth), 0.0, double(kWidth)}) {
            const double left = c.x + shift - w * stretch / 2;
            if (left > kWidth || left + w * stretch < 0)
                continue;
            p.save();
            p.translate(c.x + shift, c.y);
            // Mirrored: the camera sees the sphere from inside, where right
            // ascension runs the other way to the picture's columns.
            p.scale(-stretch, 1.0);
            p.drawText(QPointF(-w / 2, fm.ascent() / 2 - fm.descent() / 2), name);
            p.restore();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QString background, out;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--background"))
            background = args[++i];
        else if (args[i] == QLatin1String("--out"))
            out = args[++i];
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: make_asterism_map [--background starmap.png] --out file\n");
        return 2;
    }

    QImage map(kWidth, kHeight, QImage::Format_RGB32);
    map.fill(Qt::black);
    if (!background.isEmpty()) {
        QImage stars(background);
        if (stars.isNull()) {
            std::fprintf(stderr, "cannot read the star map %s\n", qPrintable(background));
            return 1;
        }
        QPainter bp(&map);
        bp.drawImage(QRect(0, 0, kWidth, kHeight), stars);
    }

    BuildStarCatalogue();
    BuildConstellations();
    {
        QPainter p(&map);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawFigures(p);
        drawNames(p);
    }
    FreeConstellations();
    FreeStars();

    if (!map.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
