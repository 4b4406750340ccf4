#pragma once
// Registers the windows of this folder (concrete beams and special members) under their form names, so
// that code holding only a name (menu codes, the converter, an opener's
// name) reaches their shared instances. One line per window.
namespace concrete_members {

void registerConcreteMemberWindows();

} // namespace concrete_members
