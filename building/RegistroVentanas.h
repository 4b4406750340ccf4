#pragma once
// Registers the windows of this folder under their form names, so that
// code holding only a name (menu codes, the converter, element windows
// reading the use categories) reaches their shared instances.
namespace building {

void registerBuildingWindows();

} // namespace building
