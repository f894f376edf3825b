#pragma once
// Qt's raster engine hands the spans of every larger anti-aliased fill to its
// global thread pool in pieces and waits for them, unless it already runs on
// one of that pool's threads. For a picture made of many small shapes (the
// sky view's satellite marks) the hand-overs cost several times the drawing.
// RunAsOnePainter runs a whole drawing on one pool thread while the caller
// waits, so the engine fills everything there itself; the pixels are the same.
// When no pool thread is free, or when the caller is one already, it runs
// right here. What the drawing throws reaches the caller.
//
// The drawing may read what its caller handed it (the caller is blocked), but
// anything that touches widgets or the window's state goes through OnCaller,
// which runs it on the waiting caller's thread and returns when it is done.

#include <functional>

namespace kit {

void RunAsOnePainter(const std::function<void()>& drawing);

// Inside a drawing of RunAsOnePainter: runs `call` on the thread that waits
// for the drawing (what it throws is thrown here); anywhere else: runs it here.
void OnCaller(const std::function<void()>& call);

} // namespace kit
