/*
 * Routes messages through one process-wide function, which logs a warning until setAlert replaces
 * it.
 */
#include "core/materials/Alert.h"

#include <QtGlobal>

namespace core {

namespace {
AlertFn& target()
{
    static AlertFn fn = [](const QString& text, int, const QString& title) {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
    };
    return fn;
}
} // namespace

AlertFn setAlert(AlertFn fn)
{
    AlertFn old = std::move(target());
    target() = std::move(fn);
    return old;
}

void alert(const QString& text, int style, const QString& title)
{
    // An empty function installed with setAlert silences messages; calling it would throw
    // std::bad_function_call.
    if (target())
        target()(text, style, title);
}

} // namespace core
