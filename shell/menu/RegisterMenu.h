#pragma once
// Registers the main window under its form name "Menu", so that the
// start-up window and every window opened by menu code can show it again.
namespace shell {

void registerMainWindow();

} // namespace shell
