/*
 * Drives a number from a start to a stop value as the clock calls process() with the time. Start()
 * records the starting value and time and enlists with the clock; process() eases the elapsed
 * fraction, hands the result to Setter and ends the run at the last step.
 */
#include "kit/2D/FloatAnimation.h"

#include "kit/2D/AnimationClock.h"

#include <algorithm>

namespace kit {

FloatAnimation::FloatAnimation(QObject* parent, AnimationClock* clock)
    : QObject(parent), m_clock(clock ? clock : AnimationClock::Default()) {}

FloatAnimation::~FloatAnimation() {
    if (m_clock)
        m_clock->drop(this);
}

double FloatAnimation::Ease(Interpolation i, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (i) {
    case Interpolation::Linear:
        return t;
    case Interpolation::QuadraticIn:
        return t * t;
    case Interpolation::QuadraticOut:
        return t * (2 - t);
    // Two parabolas that meet at 0.5: t = 0.25 gives 0.125, t = 0.75 gives 0.875.
    case Interpolation::QuadraticInOut:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

void FloatAnimation::apply(double v) {
    m_current = v;
    if (Setter)
        Setter(v);
}

void FloatAnimation::Start() {
    if (!m_clock)
        return;
    m_from = (m_fromCurrent && Getter) ? Getter() : m_start;
    m_startedAt = m_clock->Now();
    m_running = true;
    // After a Start() from inside Setter or OnProcess m_running is true again, so only this count
    // tells process() that its own run is over.
    ++m_run;
    m_clock->enlist(this);
    if (m_delay <= 0)
        apply(m_from);
}

void FloatAnimation::Stop() {
    if (!m_running)
        return;
    m_running = false;
    if (m_clock)
        m_clock->drop(this);
    apply(m_stop);
    if (OnFinish)
        OnFinish(this);
}

void FloatAnimation::StopAtCurrent() {
    if (!m_running)
        return;
    m_running = false;
    if (m_clock)
        m_clock->drop(this);
}

void FloatAnimation::SetEnabled(bool e) {
    if (e && !m_running)
        Start();
    else if (!e)
        StopAtCurrent();
}

double FloatAnimation::nextStepDue(double now) const {
    const double moving = m_startedAt + m_delay;
    if (now < moving)
        return moving;
    // A last frame closer than half a frame after the one before is dropped:
    // the end comes a little early instead of twice.
    const double end = moving + std::max(0.0, m_duration);
    const double frame = AnimationClock::FrameInterval;
    // With 1.4 frames left the next step is the end itself; with 1.6 left it comes one frame on.
    return end - now < 1.5 * frame ? end : now + frame;
}

void FloatAnimation::process(double now) {
    if (!m_running)
        return;
    const double elapsed = now - m_startedAt - m_delay;
    if (elapsed < 0)
        return;
    // A duration of 0 or less makes the first step after the delay the last one.
    const double t = m_duration > 0 ? std::min(1.0, elapsed / m_duration) : 1.0;
    const bool last = t >= 1.0;
    QPointer<FloatAnimation> self = this;
    const unsigned run = m_run;
    apply(last ? m_stop : m_from + (m_stop - m_from) * Ease(m_interpolation, t));
    if (self && OnProcess)
        OnProcess(this);
    // A handler may have stopped, restarted or deleted the animation.
    if (!self || !last || !m_running || run != m_run)
        return;
    // Ended and dropped before OnFinish, so that a Start() in the handler is not undone here.
    m_running = false;
    if (m_clock)
        m_clock->drop(this);
    if (OnFinish)
        OnFinish(this);
}

} // namespace kit
