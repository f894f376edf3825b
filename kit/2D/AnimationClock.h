#pragma once
// The time base of the float animations. In the program the default clock
// follows real time and steps its running animations at most FrameRate times a
// second, from a timer that runs only while some animation runs. It wakes no
// earlier than the next animation needs: not at all while every running one
// still waits out its delay, and exactly at a run's end, so each ends on time
// whatever the frame rate. A manual clock stands still until Advance moves it,
// stepping its animations as real time would, so a test plays 23 seconds of
// animation in a few milliseconds.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace kit {

class FloatAnimation;

class AnimationClock : public QObject {
    Q_OBJECT
public:
    enum class Mode { RealTime, Manual };
    // What the eye needs of a scroll, a fade or a flight on a desktop screen;
    // every step repaints, so more would only cost.
    static constexpr double FrameRate = 30;
    static constexpr double FrameInterval = 1 / FrameRate;

    explicit AnimationClock(Mode mode = Mode::RealTime, QObject* parent = nullptr);
    ~AnimationClock() override;

    // The clock of animations made without one: the installed clock, else a
    // real-time clock owned by the application object.
    static AnimationClock* Default();
    // Installs a clock (tests); nullptr returns to real time. The caller keeps
    // ownership.
    static void SetDefault(AnimationClock* clock);

    Mode ClockMode() const { return m_mode; }
    // Seconds since the clock was made (real time) or as advanced (manual).
    double Now() const;
    // Manual clock: moves the time on in steps of at most `step` seconds and
    // steps the running animations after each. Ignored by a real-time clock.
    void Advance(double seconds, double step = FrameInterval);

    int RunningCount() const;
    // Real-time clock: whether its frame timer runs, and in how many
    // milliseconds it fires.
    bool TimerActive() const { return m_timer.isActive(); }
    int TimerRemaining() const { return m_timer.remainingTime(); }
    // When the running animations next need a step: the earliest of a frame
    // from `now` for those moving, the end of a delay for those waiting, and
    // the end of a run; infinity when none runs.
    double NextStepDue(double now) const;

private:
    friend class FloatAnimation;
    void enlist(FloatAnimation* a);
    void drop(FloatAnimation* a);
    void step();
    void schedule();

    Mode m_mode;
    double m_manualNow = 0;
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    std::vector<QPointer<FloatAnimation>> m_running;
};

} // namespace kit
