#pragma once
// The end of a session (SIGTERM, SIGINT, SIGHUP) closes the window the way its
// close button does, so the sites and settings are saved. The handler only
// writes a byte to a pipe; the main loop reads it and closes the window.

// Installs the handler for the three signals, except for one that was ignored
// when the program started (under nohup, or as a background job): that one
// stays ignored. Meant to run first thing in main, so a signal that comes while
// the window is being built waits in the pipe instead of killing the program.
// Returns the pipe's read end, or -1 when there is no pipe (and no handler).
int InstallSessionSignals();
