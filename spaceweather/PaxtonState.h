#pragma once
// The energy-flux overlay's fade-in. An overlay that arrives while FadedIn is
// false fades in and sets it; ticking the overlay's box, or choosing a time or
// Kp by hand, clears it so the next overlay fades in again.

struct PaxtonState {
    bool FadedIn = false;

    bool operator==(const PaxtonState&) const = default;
};
