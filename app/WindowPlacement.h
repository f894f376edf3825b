#pragma once
// Where a window restored from the settings file goes: a position saved on a
// screen that is gone, or sizes no screen holds, would open the window where
// nobody sees it (and a huge one fails to get its drawing buffers).

#include <QList>
#include <QMargins>
#include <QRect>

// A window's place as the settings keep it: the top-left corner of its frame
// (title bar and borders, which the window manager adds round the client
// area) and the size of its client area. A frame's corner, unlike the
// client's, means the same under every window manager.
//
// The wanted window, in its frame, moved onto the screen the frame overlaps
// most (the first screen when it overlaps none), its client shrunk so the
// whole frame fits that screen's available area. Sizes below 1 are kept: the
// window's own minimum raises them. With no screens the rectangle is returned
// as it is.
QRect PlaceOnScreen(const QRect& wanted, const QList<QRect>& screens,
                    const QMargins& frame = QMargins());
