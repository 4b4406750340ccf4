#pragma once
// Registers the windows of this folder (steel and timber members) under their form names, so
// that code holding only a name (menu codes, the converter, an opener's
// name) reaches their shared instances. One line per window.
namespace steel_timber {

void registerSteelTimberWindows();

} // namespace steel_timber
