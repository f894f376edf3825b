#include "kit/2D/OnePainter.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace kit {

void RunAsOnePainter(const std::function<void()>& drawing) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        drawing();
        return;
    }
    QSemaphore done;
    std::exception_ptr failure;
    const bool started = pool->tryStart([&] {
        try {
            drawing();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    if (!started) {
        drawing();
        return;
    }
    done.acquire();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kit
