#pragma once
// A click on a window's own background, for the windows that close on it
// (the start-up and about window, the credits). Labels and pictures have
// clicks of their own; one that handles none must not count as the
// background either, so only a place where no control lies, or a drawn
// shape or line, is the background.
#include <QString>

#include <functional>

namespace platform {
class Form;
}

namespace shell {

// Runs `accion` after a left click on the background of `form` (its client
// area), as the event routine named `rutina`.
void AlClicarFondo(platform::Form& form, const QString& rutina, std::function<void()> accion);

} // namespace shell
