#pragma once
// A modal window belongs to the window it blocks: it opens over that window
// and the desktop cannot minimise it on its own (a modal window minimised
// apart from its owner leaves a program that answers no click or key).
#include <qnamespace.h>

class QWidget;

namespace platform {

// The window a modal window opened now blocks: the modal window already
// open, else the active window, else the last loaded window still shown.
// Never `except` itself; nullptr when no window of the program is shown.
QWidget* ModalOwner(const QWidget* except = nullptr);

// Makes the hidden top-level `window` a dialog of `owner`: the desktop
// keeps it over its owner and gives it no minimise button. A null owner
// leaves it a dialog of nobody.
void OwnAsDialog(QWidget& window, QWidget* owner);

// Undoes OwnAsDialog on the hidden `window`, giving it back `flags`.
void ReleaseDialog(QWidget& window, Qt::WindowFlags flags);

} // namespace platform
