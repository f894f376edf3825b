/*
 * Keeps one process-wide clock behind a mutex, a SystemClock until install() swaps in another.
 */
#include "kit/rtl/Clock.h"

#include <QDateTime>
#include <mutex>

namespace kit {

namespace {
std::mutex g_mutex;
std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> c = std::make_shared<SystemClock>();
    return c;
}
} // namespace

const Clock& Clock::instance() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return *current();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    std::lock_guard<std::mutex> lock(g_mutex);
    current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

TDateTime SystemClock::nowUT() const {
    return FromQDateTime(QDateTime::currentDateTimeUtc());
}

int SystemClock::utcOffsetSeconds() const {
    // Asked of the present local time, so it follows daylight saving: 3600 in a zone one hour
    // east, 7200 during its summer time.
    return QDateTime::currentDateTime().offsetFromUtc();
}

} // namespace kit
