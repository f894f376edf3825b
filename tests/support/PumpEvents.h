#pragma once
// The main event loop run until a condition holds: how a test lets a worker's
// hand-over reach the main thread.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace kvl::test {

// False when ms passed first.
template <class Pred> bool pumpUntil(Pred pred, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace kvl::test
