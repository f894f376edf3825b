#include "kit/2D/AnimationClock.h"

#include "kit/2D/FloatAnimation.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

namespace {
QPointer<AnimationClock> s_installed;
QPointer<AnimationClock> s_realTime;
} // namespace

AnimationClock::AnimationClock(Mode mode, QObject* parent) : QObject(parent), m_mode(mode) {
    m_elapsed.start();
    // Armed for the next step only while something runs.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationClock::step);
}

AnimationClock::~AnimationClock() {
    for (auto& a : m_running)
        if (a)
            a->m_running = false;
}

AnimationClock* AnimationClock::Default() {
    if (s_installed)
        return s_installed;
    if (!s_realTime)
        s_realTime = new AnimationClock(Mode::RealTime, QCoreApplication::instance());
    return s_realTime;
}

void AnimationClock::SetDefault(AnimationClock* clock) {
    s_installed = clock;
}

double AnimationClock::Now() const {
    if (m_mode == Mode::Manual)
        return m_manualNow;
    return double(m_elapsed.nsecsElapsed()) / 1e9;
}

void AnimationClock::Advance(double seconds, double step) {
    if (m_mode != Mode::Manual || !(seconds > 0))
        return;
    if (!(step > 0))
        step = seconds;
    const double end = m_manualNow + seconds;
    while (m_manualNow < end) {
        m_manualNow = std::min(end, m_manualNow + step);
        this->step();
    }
}

int AnimationClock::RunningCount() const {
    return int(std::count_if(m_running.begin(), m_running.end(),
                             [](const QPointer<FloatAnimation>& a) { return a && a->m_running; }));
}

void AnimationClock::enlist(FloatAnimation* a) {
    if (std::find(m_running.begin(), m_running.end(), a) == m_running.end())
        m_running.emplace_back(a);
    schedule();
}

double AnimationClock::NextStepDue(double now) const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& a : m_running)
        if (a && a->m_running)
            due = std::min(due, a->nextStepDue(now));
    return due;
}

void AnimationClock::schedule() {
    if (m_mode != Mode::RealTime)
        return;
    const double now = Now();
    const double due = NextStepDue(now);
    if (!std::isfinite(due)) {
        m_timer.stop();
        return;
    }
    // Rounded up: a step that wakes before its animation's time does nothing.
    const int ms = int(std::ceil(std::max(0.0, due - now) * 1000 - 1e-6));
    if (!m_timer.isActive() || m_timer.remainingTime() > ms)
        m_timer.start(ms);
}

void AnimationClock::drop(FloatAnimation* a) {
    auto it = std::find(m_running.begin(), m_running.end(), a);
    if (it != m_running.end())
        it->clear();
}

void AnimationClock::step() {
    const double now = Now();
    // Handlers may start or end animations while the list is walked; the
    // ones started now begin at the next step.
    const auto snapshot = m_running;
    for (const auto& a : snapshot)
        if (a)
            a->process(now);
    m_running.erase(
        std::remove_if(m_running.begin(), m_running.end(),
                       [](const QPointer<FloatAnimation>& a) { return !a || !a->m_running; }),
        m_running.end());
    // The single-shot timer has fired: arm it for the next step, if any.
    m_timer.stop();
    schedule();
}

} // namespace kit
