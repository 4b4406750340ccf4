#pragma once
// The help on timber strength and service classes that the building data
// window and the lintel window show from their "Clases Madera" buttons:
// messages 696 to 703 in one box titled with message 704.
namespace building {

void AyudaClasesMadera();

} // namespace building
