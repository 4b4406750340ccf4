#pragma once
// Registers the windows of this folder (the project listing and the audit annex) under their form names, so
// that code holding only a name (menu codes, the converter, an opener's
// name) reaches their shared instances. One line per window.
namespace listings {

void registerListingWindows();

} // namespace listings
