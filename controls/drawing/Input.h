#pragma once
// Mouse and keyboard input in the codes the controls' events carry:
// buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; key codes
// of the classic virtual-key table.
#include <Qt>

namespace controls {

int mouseButtonCode(Qt::MouseButton b);
int mouseButtonsCode(Qt::MouseButtons b);
int shiftCode(Qt::KeyboardModifiers m);
int keyCodeOf(int qtKey);

namespace key {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
} // namespace key

} // namespace controls
