#pragma once
// The order in which Tab visits the boxes of a window: reading order, top to
// bottom and left to right, one group (frame, picture, composite control) at
// a time. It comes from where the widgets stand, never from the order they
// were made in: that order is the element files' and stays as it is.
//
// Within one container the widgets that hold a stop are cut into bands by
// the horizontal gaps between them, each band into columns by the vertical
// gaps, and so on; a group is one block, read whole before the next.
#include <vector>

class QWidget;

namespace platform {

// Whether Tab stops at `widget` of `window`: shown, enabled, reached by Tab
// and standing for itself (not handing its focus to another widget).
bool IsTabStop(const QWidget* widget, const QWidget* window);

// The tab stops of `window` in reading order. `also`, when given, is placed
// among them even if it is no stop (the focused widget that was just hidden
// or disabled), so that Tab can move on from where it was.
std::vector<QWidget*> TabStops(QWidget* window, QWidget* also = nullptr);

// Whether `widget` takes a value from the user: a box, list, check box or
// option button that is not read-only. Buttons are no inputs.
bool IsInput(const QWidget* widget);

// Where the focus goes when a window is shown: its first input in reading
// order, else its first stop; nullptr when it has none.
QWidget* FirstInput(QWidget* window);

} // namespace platform
