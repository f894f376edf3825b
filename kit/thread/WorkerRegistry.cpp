#include "kit/thread/WorkerRegistry.h"

#include "kit/net/HttpClient.h"
#include "kit/rtl/FailureLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

namespace kit {

namespace {
// Set on the thread of runOnWorkerAndWait(), whose caller cannot take a hand-over.
thread_local bool t_callerBlocked = false;
} // namespace

struct WorkerRegistry::Pending {
    enum class State { Waiting, Running, Done, Dropped };
    State state = State::Waiting;
    std::function<void()> fn;
};

namespace {
// Travels with the queued call: if the event is destroyed unrun (the event loop
// is gone), the worker is released as if the hand-over had been dropped.
struct PendingGuard {
    PendingGuard(std::shared_ptr<WorkerRegistry::Pending> pending, QMutex* m, QWaitCondition* c)
        : p(std::move(pending)), mutex(m), changed(c) {}
    PendingGuard(const PendingGuard&) = delete;
    PendingGuard& operator=(const PendingGuard&) = delete;
    std::shared_ptr<WorkerRegistry::Pending> p;
    QMutex* mutex;
    QWaitCondition* changed;
    ~PendingGuard() {
        if (!p)
            return;
        QMutexLocker lock(mutex);
        if (p->state == WorkerRegistry::Pending::State::Waiting) {
            p->state = WorkerRegistry::Pending::State::Dropped;
            changed->wakeAll();
        }
    }
};
} // namespace

WorkerRegistry& WorkerRegistry::instance() {
    static WorkerRegistry registry;
    return registry;
}

bool WorkerRegistry::start(std::function<void()> body, const QString& name) {
    {
        QMutexLocker lock(&m_mutex);
        if (m_shuttingDown)
            return false;
        ++m_running;
    }
    QThread* t = QThread::create([this, body = std::move(body), name] {
        // A worker's failure must not take the program with it.
        try {
            body();
            kit::ReportSuccess(name);
        } catch (...) {
            kit::ReportFailure(name, kit::CurrentExceptionText());
        }
        workerEnded();
    });
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
    return true;
}

void WorkerRegistry::workerEnded() {
    QMutexLocker lock(&m_mutex);
    --m_running;
    m_changed.wakeAll();
}

bool WorkerRegistry::handOver(std::function<void()> fn, const QString& name) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || t_callerBlocked)
        return false;
    if (QThread::currentThread() == app->thread()) {
        if (shuttingDown())
            return false;
        fn();
        return true;
    }

    auto p = std::make_shared<Pending>();
    p->fn = std::move(fn);
    {
        QMutexLocker lock(&m_mutex);
        if (m_shuttingDown)
            return false;
        m_pending.push_back(p);
    }
    auto guard = std::make_shared<PendingGuard>(p, &m_mutex, &m_changed);
    QMetaObject::invokeMethod(
        app,
        [this, guard, name] {
            auto& pending = guard->p;
            {
                QMutexLocker lock(&m_mutex);
                if (pending->state != Pending::State::Waiting)
                    return;
                pending->state = Pending::State::Running;
            }
            try {
                pending->fn();
                kit::ReportSuccess(name);
            } catch (...) {
                kit::ReportFailure(name, kit::CurrentExceptionText());
            }
            QMutexLocker lock(&m_mutex);
            pending->state = Pending::State::Done;
            m_changed.wakeAll();
        },
        Qt::QueuedConnection);
    guard.reset();

    QMutexLocker lock(&m_mutex);
    while (p->state == Pending::State::Waiting || p->state == Pending::State::Running)
        m_changed.wait(&m_mutex);
    m_pending.remove(p);
    return p->state == Pending::State::Done;
}

void WorkerRegistry::beginShutdown() {
    {
        QMutexLocker lock(&m_mutex);
        m_shuttingDown = true;
        for (auto& p : m_pending) {
            if (p->state == Pending::State::Waiting)
                p->state = Pending::State::Dropped;
        }
        m_changed.wakeAll();
    }
    HttpClient::cancelAll();
}

bool WorkerRegistry::shuttingDown() const {
    QMutexLocker lock(&m_mutex);
    return m_shuttingDown;
}

bool WorkerRegistry::waitForWorkers(int ms) {
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_mutex);
    while (m_running > 0) {
        if (!m_changed.wait(&m_mutex, deadline))
            break;
    }
    return m_running == 0;
}

int WorkerRegistry::runningWorkers() const {
    QMutexLocker lock(&m_mutex);
    return m_running;
}

void WorkerRegistry::resetForTests() {
    {
        QMutexLocker lock(&m_mutex);
        m_shuttingDown = false;
    }
    HttpClient::allowRequests();
}

void WorkerRegistry::runOnWorkerAndWait(const std::function<void()>& body, const QString& name) {
    QThread* t = QThread::create([&body, &name] {
        t_callerBlocked = true;
        try {
            body();
            kit::ReportSuccess(name);
        } catch (...) {
            kit::ReportFailure(name, kit::CurrentExceptionText());
        }
    });
    t->start();
    t->wait();
    delete t;
}

} // namespace kit
