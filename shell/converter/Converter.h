#pragma once
// The converter of a version-3 project, run by the main window's
// "CONVERTIR" button on the selected project.
namespace shell {

class Menu;

void ConvierteObra(Menu& menu);

} // namespace shell
