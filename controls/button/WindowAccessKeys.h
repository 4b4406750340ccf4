#pragma once
// Access keys for every window, given in one place rather than by each
// window: whenever a window is shown, and whenever a caption of a shown
// window changes, its owner-drawn buttons and the menus of its menu bar
// share one set of keys (Alt with the letter presses the button or opens
// the menu, so the menus can be reached from the keyboard), and the items
// of each menu get keys of their own. Captions written with "&" keep their
// key. A button's given key is drawn underlined but its Caption keeps its
// text; a menu's key goes into the item's text, as menus show it.
class QWidget;

namespace controls {

// Installs the watcher once (the first button made does it).
void WatchAccessKeys();

// Gives the keys of one window now.
void AssignAccessKeys(QWidget* window);

// Asks for the keys of the window of `w` once pending events have run.
void RequestAccessKeys(QWidget* w);

} // namespace controls
