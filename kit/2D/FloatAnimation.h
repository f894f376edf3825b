#pragma once
// A real-valued property driven from a start to a stop value over a duration,
// after an optional delay, on an AnimationClock.
//
// - Start() (re)starts from the beginning whatever the state. With no delay
//   the property takes the start value at once; with a delay it keeps its
//   value until the delay has passed.
// - At each clock step after the delay the property is set, then OnProcess
//   runs. The last step sets exactly the stop value, ends the run, and then
//   OnFinish runs (which may start this or another animation again).
// - Enabled means running: SetEnabled(true) starts a stopped animation,
//   SetEnabled(false) stops it where it is, without OnFinish; a finished
//   animation is no longer enabled.
// - Stop() jumps to the stop value and runs OnFinish; StopAtCurrent() leaves
//   the property where it is and runs nothing.
// An animation made with a parent object ends with it, so a setter into a
// node never outlives the node when the node is the parent.

#include "kit/2D/AnimationClock.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace kit {

class AnimationClock;

class FloatAnimation : public QObject {
    Q_OBJECT
public:
    enum class Interpolation { Linear, QuadraticIn, QuadraticOut, QuadraticInOut };

    // Without a clock the default one (AnimationClock::Default()).
    explicit FloatAnimation(QObject* parent = nullptr, AnimationClock* clock = nullptr);
    ~FloatAnimation() override;

    // The property.
    std::function<void(double)> Setter;
    // Read at Start() when StartFromCurrent is set.
    std::function<double()> Getter;

    double StartValue() const { return m_start; }
    void SetStartValue(double v) { m_start = v; }
    double StopValue() const { return m_stop; }
    void SetStopValue(double v) { m_stop = v; }
    // Seconds.
    double Duration() const { return m_duration; }
    void SetDuration(double s) { m_duration = s; }
    double Delay() const { return m_delay; }
    void SetDelay(double s) { m_delay = s; }
    Interpolation InterpolationType() const { return m_interpolation; }
    void SetInterpolation(Interpolation i) { m_interpolation = i; }
    // Start from the property's present value (Getter) instead of StartValue.
    bool StartFromCurrent() const { return m_fromCurrent; }
    void SetStartFromCurrent(bool b) { m_fromCurrent = b; }

    int Tag = 0;
    std::function<void(QObject* sender)> OnProcess;
    std::function<void(QObject* sender)> OnFinish;

    void Start();
    void Stop();
    void StopAtCurrent();
    bool Enabled() const { return m_running; }
    void SetEnabled(bool e);
    bool Running() const { return m_running; }
    // The value the property was last given by this animation.
    double CurrentValue() const { return m_current; }
    AnimationClock* Clock() const { return m_clock; }

    // The eased fraction of the way at a fraction t of the duration, t in [0, 1].
    static double Ease(Interpolation i, double t);

private:
    friend class AnimationClock;
    void process(double now);
    // When this running animation next needs a step (see AnimationClock).
    double nextStepDue(double now) const;
    void apply(double v);

    QPointer<AnimationClock> m_clock;
    double m_start = 0, m_stop = 0;
    double m_duration = 0.2, m_delay = 0;
    Interpolation m_interpolation = Interpolation::Linear;
    bool m_fromCurrent = false;
    bool m_running = false;
    double m_startedAt = 0;
    double m_from = 0;
    double m_current = 0;
    unsigned m_run = 0; // counts starts, so a handler's restart is noticed
};

} // namespace kit
