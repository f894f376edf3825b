#pragma once
// A save writes ".<name>.<suffix>" beside the file and renames it over the
// file; a kill in between leaves the temporary for good. At start, once this
// copy owns the data folder, those of the program's own files are removed.

#include <QString>

// True for a name the program's saves leave behind in the data folder
// (inSnapshots false) or in its Snapshots folder: "." + one of the program's
// own file names + "." + 1 to 7 characters of [0-9a-z], and the folder's
// left-over write probe.
bool IsLeftOverTemporary(const QString& name, bool inSnapshots);

// Removes the left-over temporaries, regular files only, from the data folder
// and its Snapshots folder (nothing beneath or outside them); returns how many.
int RemoveLeftOverTemporaries(const QString& dataFolder);
