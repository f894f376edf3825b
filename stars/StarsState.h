#pragma once
// Whether the star catalogue and the constellations are built.

struct StarsState {
    // Down while either list is empty, so a later view tries the load again.
    bool StarsLoaded = false;

    bool operator==(const StarsState&) const = default;
};
