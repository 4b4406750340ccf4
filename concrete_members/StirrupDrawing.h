#pragma once
// The small cross-section of a concrete beam window: inside the section
// outline Shape2, a closed stirrup of two horizontal lines and as many
// vertical legs as the middle zone's stirrups UCArCer(1) have (two per
// stirrup), drawn with the line array Linecer(0..9).
namespace controls {
class ElementForm;
}

namespace concrete_members {

// Legs drawn for a stirrup count as the picker holds it: two per stirrup,
// at most eight.
int PiernasCercos(double count);

// Redraws the stirrup inside Shape2; creates Linecer(4..9) when missing.
void DibujaCercos(controls::ElementForm& form);

} // namespace concrete_members
