#pragma once
// The moment a control is left, decided once for every window.
//
// A control is left, and the one that takes its place entered, only when
// the focus moves between two controls of one window while the user works
// in it: Tab, a click on another control, a button pressed by the mouse or
// by its key. The control left enters what it was typing
// (Control::finishTyping), as Tab in it does, and then raises LostFocus;
// the one entered raises GotFocus. Another window, a message, a menu, a
// context menu or another program holding the focus for a while leaves the
// control neither left nor entered: when the focus comes back to it,
// nothing has happened.
//
// A press of the mouse that moves the focus is kept whatever the control
// left does: when a message is answered while the control is being left,
// the press that the message held up is given back to the control that
// was pressed, which then does what it does.
#include <Qt>

class QWidget;

namespace platform {

// Installs the watch once (the first window loaded does it).
void WatchFocusMoves();

// Whether a focus change for `reason` can be a move to another control:
// false while another window, a popup or the menu bar holds the focus.
bool MayLeaveControl(Qt::FocusReason reason);

// Whether `now`, where the focus went from `widget`, is a control of
// `widget`'s own window (so that `widget` has been left).
bool IsControlOfSameWindow(const QWidget* widget, const QWidget* now);

} // namespace platform
