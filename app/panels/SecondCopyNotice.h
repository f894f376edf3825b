#pragma once
// What a copy started on a data folder that another running copy owns shows
// before it ends: it writes nothing, so the running copy's saves stand. This
// is the program's one dialog about files; without it the second copy would
// vanish without a word.

#include <QString>

// The notice's text for that folder.
QString SecondCopyText(const QString& dataFolder);

// Shows the notice until it is confirmed or the session ends (a byte on the
// session-end pipe, -1 for none); returns the program's exit code.
int ShowSecondCopyNotice(const QString& dataFolder, int sessionEnd);
