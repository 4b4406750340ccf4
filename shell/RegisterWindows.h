#pragma once
// Every window class of the program, registered once under its form name so
// that code holding only a name (menu codes, the converter, an opener's
// name) can reach it. Add one line per window in RegisterWindows.cpp.
namespace shell {

void RegistraVentanas();

} // namespace shell
