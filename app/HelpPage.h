#pragma once
// The built-in help page and its figures, installed into the data folder so
// the user can read (and edit, or open in another browser) the page there.

#include <QString>

inline constexpr const char* HelpPageFile = "web92acom.html";
inline constexpr int HelpFigureCount = 18;

// "Figure<i>i.png", i from 1 to HelpFigureCount.
QString HelpFigureFile(int i);

// Writes the page and its figures into folder (created when missing) unless
// the page is there already; a page the user has edited is never replaced.
// The figures go first and the page last, so a run cut short (a full disk)
// leaves no page and the next run writes everything again. True when it wrote
// the page; failures go to the failure log and leave what exists.
bool InstallHelpPage(const QString& folder);

// The page's "file://" address in folder, with "/" separators.
QString HelpPageAddress(const QString& folder);
