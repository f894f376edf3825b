#pragma once
// The unattended tour and the snapshot files, without a window: where the
// tour goes after each picture, the names of the pictures, and the station's
// own transfer script that the tour starts once a cycle.

#include "app/ShellState.h"

#include <QString>

// What the window does after a step's picture, in this order: show a tab
// (when changeTab), start the transfer script (when startTransfer and the
// script is there), select a site, compute the SUN tab (when calcSunDay).
struct TourMove {
    bool changeTab = false;
    int tab = tabGlobe; // tab control index, when changeTab
    bool startTransfer = false;
    int site = 0;
    bool calcSunDay = false;
};

// Advances the tour by one step over siteCount sites. shownTab is the tab the
// window shows before the step (the user may have left the tour's tab).
TourMove NextTourMove(TourState& tour, int siteCount, int shownTab);

// A site name as a file name stem: only the characters a site name may hold
// (letters A-Z, a-z, the six Nordic letters, digits, blank, "+", "-", "."),
// no leading dots or blanks (a hidden file), no trailing blanks, at most
// SnapshotStemMaxLength characters; "Site" when nothing is left. Whatever the
// site file holds, the name stays inside the Snapshots folder.
QString SnapshotStem(const QString& siteName);
constexpr int SnapshotStemMaxLength = 120;

// The tour's picture of a tab: the site's name + ".jpg" (GLOBE), + "asc.jpg"
// (SKY), + "sun.jpg" (SUN), "NOAAfcst.jpg" (FCST); empty for the other tabs,
// which have no tour picture.
QString TourPictureName(int tab, const QString& siteName);
// "Screenshot_<counter>.jpg".
QString ScreenshotName(int counter);

// The script the station puts into the Snapshots folder to send the pictures
// on; the tour starts it when it has made a cycle's pictures.
inline constexpr char TransferScriptName[] = "Transfer.sh";
// The script is in the folder, a file, and executable.
bool TransferScriptReady(const QString& snapshotDir);
// Starts the script on its own, not waited for: the program itself (no shell,
// no arguments), in the Snapshots folder. False when it is not ready or does
// not start; the tour goes on either way.
bool StartTransferScript(const QString& snapshotDir);
