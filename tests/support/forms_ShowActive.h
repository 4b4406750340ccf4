#pragma once
// Shows a window as a desktop does: shown, made active, and waited for
// until it is the active window, so that the focus lands where the user's
// would (on its first box) and everything the focus sets off has happened.
#include "platform/forms/Form.h"

#include "support/run_Waits.h"

#include <QTest>
#include <QWidget>

namespace testsupport {

// True once the window is the active one.
[[nodiscard]] inline bool ShowActive(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, kWaitCeilingMs);
}

[[nodiscard]] inline bool ShowActive(platform::Form& form)
{
    form.show();
    return ShowActive(form.window());
}

} // namespace testsupport
