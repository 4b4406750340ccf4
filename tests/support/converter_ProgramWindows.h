#pragma once
// Registers every window the converter drives in the program: the
// building-data windows and the element windows of each folder.
#include "building/RegistroVentanas.h"
#include "concrete_floors/RegisterWindows.h"
#include "concrete_members/RegisterWindows.h"
#include "foundations/RegisterWindows.h"
#include "steel_timber/RegisterWindows.h"

namespace converter_support {

inline void registerProgramWindows()
{
    building::registerBuildingWindows();
    concrete_members::registerConcreteMemberWindows();
    concrete_floors::registerConcreteFloorWindows();
    foundations::registerFoundationWindows();
    steel_timber::registerSteelTimberWindows();
}

} // namespace converter_support
