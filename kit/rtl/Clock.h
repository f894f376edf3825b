#pragma once
// The one source of "now": the present UT and the local UTC offset. The program
// uses the system clock and time zone; tests install a clock of their own.

#include "kit/rtl/DateTimeSerial.h"

#include <memory>

namespace kit {

class Clock {
public:
    virtual ~Clock() = default;
    // The present instant in UT.
    virtual TDateTime nowUT() const = 0;
    // The local offset from UT at the present instant, in seconds (east positive).
    virtual int utcOffsetSeconds() const = 0;

    // The clock every part of the program reads.
    static const Clock& instance();
    // Replaces the clock (tests); nullptr restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
public:
    TDateTime nowUT() const override;
    int utcOffsetSeconds() const override;
};

// A clock that stands still until told otherwise.
class ManualClock : public Clock {
public:
    explicit ManualClock(TDateTime ut = 0, int offsetSeconds = 0)
        : m_ut(ut), m_offset(offsetSeconds) {}
    TDateTime nowUT() const override { return m_ut; }
    int utcOffsetSeconds() const override { return m_offset; }
    void set(TDateTime ut) { m_ut = ut; }
    void advanceSeconds(double s) { m_ut += s / SecsPerDay; }
    void setOffset(int seconds) { m_offset = seconds; }

private:
    TDateTime m_ut;
    int m_offset;
};

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
