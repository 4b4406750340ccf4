#pragma once
// Registers the windows of this folder (foundations, retaining walls and masonry walls) under their form names, so
// that code holding only a name (menu codes, the converter, an opener's
// name) reaches their shared instances. One line per window.
namespace foundations {

void registerFoundationWindows();

} // namespace foundations
