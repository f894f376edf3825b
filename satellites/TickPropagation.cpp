#include "satellites/TickPropagation.h"

#include "kit/rtl/FailureLog.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <latch>

namespace kvl {

namespace {

// A slice the pool could not take is worked here instead: slower, not wrong,
// but worth a line in the log.
constexpr const char* kHandOverStep = "PropagateSatellitesOnThePool";

// Its own pool: a slice queued behind another job's long task on the shared
// pool would hold the main thread up for as long.
QThreadPool& tickPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 7));
        return p;
    }();
    return *pool;
}

void propagateSlice(std::span<Satellites_rec* const> records, const UpdateMoment& m,
                    std::span<SubPoint> where, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        where[i] = {};
        PropagateSatellite(*records[i], m, &where[i]);
    }
}

} // namespace

void PropagateSatellites(std::span<Satellites_rec* const> records, const UpdateMoment& m,
                         std::span<SubPoint> where) {
    const std::size_t n = records.size();
    QThreadPool& pool = tickPool();
    const std::size_t slices =
        std::min<std::size_t>(n / kSatellitesPerSlice, std::size_t(pool.maxThreadCount()) + 1);
    if (slices < 2) {
        propagateSlice(records, m, where, 0, n);
        return;
    }
    // The main thread works the first slice itself.
    std::latch others(std::ptrdiff_t(slices - 1));
    const auto bound = [&](std::size_t k) { return n * k / slices; };
    for (std::size_t k = 1; k < slices; ++k) {
        const auto work = [&, k] {
            propagateSlice(records, m, where, bound(k), bound(k + 1));
            others.count_down();
        };
        // The slices already handed out refer to this frame: a hand-over that
        // fails must not leave it before they end.
        try {
            pool.start(work);
            kit::ReportSuccess(kHandOverStep);
        } catch (...) {
            kit::ReportFailure(kHandOverStep, kit::CurrentExceptionText());
            work();
        }
    }
    propagateSlice(records, m, where, 0, bound(1));
    others.wait();
}

} // namespace kvl
