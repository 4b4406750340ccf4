#pragma once
// Where the material routines show their messages: one replaceable function
// taking the text, the box style (buttons + icon) and the title.
#include <QString>

#include <functional>

namespace core {

using AlertFn = std::function<void(const QString& text, int style, const QString& title)>;

// Installs a new target and returns the one it replaces.
AlertFn setAlert(AlertFn fn);
void alert(const QString& text, int style, const QString& title);

} // namespace core
