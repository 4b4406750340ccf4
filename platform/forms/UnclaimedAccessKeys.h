#pragma once
// Alt with a letter or a digit is an access key: it presses the button or
// opens the menu whose key it is. One that no enabled button or menu of
// the window takes types nothing: the key goes to no control, and a box
// keeps its text and its caret as they were.
namespace platform {

// Installs the watch once (the first window loaded does it).
void WatchUnclaimedAccessKeys();

} // namespace platform
