#pragma once
// What the benchmarks of the running window measure with: the CPU of the
// whole process (every thread, the software renderer's included) and a span
// of the window's own event loop.

#include <QEventLoop>
#include <QTimer>
#include <ctime>

inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

inline void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
