#include "kit/2D/OnePainter.h"

#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace kit {

namespace {

// Between a waiting caller and the pool thread drawing for it.
struct Channel {
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<void()>* call = nullptr; // for the caller to run
    bool callDone = false;
    std::exception_ptr callFailure;
    bool finished = false;
};

// The channel of the drawing this pool thread runs for a waiting caller.
thread_local Channel* t_channel = nullptr;

} // namespace

void RunAsOnePainter(const std::function<void()>& drawing) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) {
        drawing();
        return;
    }
    Channel channel;
    std::exception_ptr failure;
    const bool started = pool->tryStart([&] {
        t_channel = &channel;
        try {
            drawing();
        } catch (...) {
            failure = std::current_exception();
        }
        t_channel = nullptr;
        const std::lock_guard<std::mutex> lock(channel.mutex);
        channel.finished = true;
        channel.changed.notify_all();
    });
    if (!started) {
        drawing();
        return;
    }
    std::unique_lock<std::mutex> lock(channel.mutex);
    for (;;) {
        channel.changed.wait(
            lock, [&] { return channel.finished || (channel.call && !channel.callDone); });
        if (channel.finished)
            break;
        const std::function<void()>& call = *channel.call;
        lock.unlock();
        std::exception_ptr callFailure;
        try {
            call();
        } catch (...) {
            callFailure = std::current_exception();
        }
        lock.lock();
        channel.callFailure = callFailure;
        channel.callDone = true;
        channel.changed.notify_all();
    }
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

void OnCaller(const std::function<void()>& call) {
    Channel* channel = t_channel;
    if (!channel) {
        call();
        return;
    }
    std::unique_lock<std::mutex> lock(channel->mutex);
    channel->call = &call;
    channel->callDone = false;
    channel->callFailure = nullptr;
    channel->changed.notify_all();
    channel->changed.wait(lock, [&] { return channel->callDone; });
    channel->call = nullptr;
    const std::exception_ptr failure = channel->callFailure;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kit
