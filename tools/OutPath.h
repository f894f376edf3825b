#pragma once
// The file a picture generator writes, from its "--out <file>" argument.

#include <QString>
#include <cstdio>

// Empty, after a usage line on stderr, when the argument is missing.
inline QString OutPath(int argc, char** argv, const char* tool) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QString(argv[i]) == "--out")
            return QString::fromLocal8Bit(argv[i + 1]);
    std::fprintf(stderr, "usage: %s --out <file>\n", tool);
    return {};
}
