#pragma once
// What the SKY tab remembers between pointer events: a drag in progress and
// where it grabbed the sky, the dial's grab, and the last zoom distance.

struct SkyPointerState {
    bool FMouseDown = false;   // a button went down on the picture and is not up yet
    double SkyGrabAngle = 0;   // bearing of the pointer at that press, degrees
    double DialGrabOffset = 0; // where on the dial it was grabbed, against the ring's turn
    // Only differences between zoom distances resize the layers; this is the
    // sky's own, apart from the globe's pinch.
    int SkyLastZoomDistance = 0;

    bool operator==(const SkyPointerState&) const = default;
};
