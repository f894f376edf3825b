#pragma once
// Worker threads and their hand-over to the main thread.
//
// A worker runs a closure on a thread of its own and ends; the thread object
// frees itself. From inside, handOver() runs a closure on the main thread and
// blocks the worker until it has run: the main thread is the only writer of
// shared state, and this is how a worker's result reaches it.
//
// Shut-down (beginShutdown) refuses new workers and hand-overs, drops the
// hand-overs still waiting for the main thread (their workers wake and go on
// with handOver() returning false) and cancels every HTTP request in flight.
// A hand-over that arrives after shut-down began is dropped too, so the main
// thread may wait for the workers with or without processing events and never
// deadlock against one that wants it. waitForWorkers() bounds that wait; a
// worker still running after it is left to the end of the process.

#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <functional>
#include <list>
#include <memory>

namespace kit {

class WorkerRegistry {
public:
    // The registry of the program.
    static WorkerRegistry& instance();

    // Starts body on a new thread. False, and nothing runs, once shut-down began.
    // A failure escaping body is reported under name (kit/rtl/FailureLog.h).
    bool start(std::function<void()> body, const QString& name = QStringLiteral("worker"));

    // Called on a worker: runs fn on the main thread and returns when it has
    // run (true) or was dropped (false: shut-down began, or the main event loop
    // went away before running it). On the main thread fn runs at once. Within
    // runOnWorkerAndWait() the main thread is blocked, so this returns false.
    bool handOver(std::function<void()> fn, const QString& name = QStringLiteral("hand-over"));

    void beginShutdown();
    bool shuttingDown() const;
    // Waits up to ms for the running workers to end (without processing
    // events); true when none is left.
    bool waitForWorkers(int ms);
    int runningWorkers() const;

    // Ends a shut-down (tests): new workers and network requests are allowed again.
    void resetForTests();

    // Runs body on a fresh thread while the calling (main) thread waits for it
    // without processing any event: no handler runs in between, as if the work
    // ran on the caller. The thread is not a registered worker (nothing can begin
    // a shut-down while the caller is blocked); body must bound its own time.
    static void runOnWorkerAndWait(const std::function<void()>& body,
                                   const QString& name = QStringLiteral("worker"));

    struct Pending; // one hand-over waiting for the main thread

private:
    void workerEnded();

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    bool m_shuttingDown = false;
    int m_running = 0;
    std::list<std::shared_ptr<Pending>> m_pending;
};

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
