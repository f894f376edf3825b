#pragma once
// Where the window's own run stands: inside a tick, closing, and the loads
// that a close must wait for. Each window has its own; the shared state's
// reset at creation does not touch it.

struct ShellRunState {
    bool InTick = false;  // a tick is running (its message step may re-enter)
    bool Closing = false; // the shut-down has begun: no tick runs any more
    // Loads that process messages while they run; a close waits for them.
    int LongLoads = 0;
    bool ClosePending = false; // a close came during a load and runs after it
};
