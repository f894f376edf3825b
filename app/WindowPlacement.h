#pragma once
// Where a window restored from the settings file goes: a position saved on a
// screen that is gone, or sizes no screen holds, would open the window where
// nobody sees it (and a huge one fails to get its drawing buffers).

#include <QList>
#include <QRect>

// The wanted client rectangle moved onto the screen it overlaps most (the
// first screen when it overlaps none) and shrunk to that screen's available
// size. Sizes below 1 are kept: the window's own minimum raises them. With no
// screens the rectangle is returned as it is.
QRect PlaceOnScreen(const QRect& wanted, const QList<QRect>& screens);
