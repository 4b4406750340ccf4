#pragma once
// Mouse and keyboard input in the codes the controls' events carry:
// buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; key codes
// of the window layer (platform/forms/KeyCodes.h).
#include <Qt>

namespace controls {

int mouseButtonCode(Qt::MouseButton b);
int mouseButtonsCode(Qt::MouseButtons b);
int shiftCode(Qt::KeyboardModifiers m);

} // namespace controls
