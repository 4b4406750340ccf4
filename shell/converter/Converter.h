#pragma once
// The converter of a version-3 project, run by the main window's
// "CONVERTIR" button on the selected project: every element of every type
// it handles is loaded by its own window and saved again in the tab layout.
#include "shell/converter/ConversionRun.h"

namespace shell {

class Menu;

// One conversion of the open project, driving the program's windows.
ConversionResult ConvierteObra(Menu& menu);
// The same with other windows (stand-ins in tests).
ConversionResult ConvierteObra(Menu& menu, ConversionWindows& windows);

// The program's windows as the converter drives them, reached through the
// window registry by the names of the code table.
std::unique_ptr<ConversionWindows> VentanasDelPrograma();

} // namespace shell
