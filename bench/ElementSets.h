#pragma once
// Element-set files of any size on real orbits, made when a benchmark starts
// so the repository keeps none: the 13 built-in sets over and over, each copy
// turned to its own mean anomaly and node (golden-angle steps, so no two
// copies of a set share a place) and tilted to the inclination of one of the
// large constellations' shells, so that polar orbits pass over the program's
// high-latitude sites too. The checksum column is not read, so it is left as
// it was.

#include "kit/rtl/TextFile.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>

inline QStringList ManyElementSets(int count) {
    QFile resource(":/SAT1");
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QStringList base = kvl::SplitLines(kvl::DecodeAnsi(resource.readAll()));
    const int sets = int(base.size() / 3);
    QStringList lines;
    lines.reserve(3 * count);
    for (int i = 0; i < count; ++i) {
        const int r = (i % sets) * 3;
        QString line2 = base[r + 2];
        static const double shells[] = {0, 53.05, 70.0, 87.9, 97.6}; // 0: as read
        if (const double incl = shells[(i / sets) % 5]; incl > 0)
            line2.replace(8, 8, QString::asprintf("%8.4f", incl));
        line2.replace(43, 8, QString::asprintf("%8.4f", std::fmod(i * 137.50776, 360.0)));
        line2.replace(17, 8, QString::asprintf("%8.4f", std::fmod(i * 57.2957795 + 0.25, 360.0)));
        lines << QString("SAT %1").arg(i).leftJustified(24) << base[r + 1] << line2;
    }
    return lines;
}

inline bool WriteManyElementSets(const QString& path, int count) {
    return kvl::WriteAnsiLines(path, ManyElementSets(count));
}
