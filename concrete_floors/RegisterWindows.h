#pragma once
// Registers the windows of this folder (concrete columns and floors) under their form names, so
// that code holding only a name (menu codes, the converter, an opener's
// name) reaches their shared instances. One line per window.
namespace concrete_floors {

void registerConcreteFloorWindows();

} // namespace concrete_floors
