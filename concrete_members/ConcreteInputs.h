#pragma once
// The concrete inputs are shared with the column and slab windows: they live
// in building/common/ConcreteInputs.h. These names keep the beam window's
// spelling.
#include "building/common/ConcreteInputs.h"

namespace concrete_members {

using building::CargasPlanta;
using building::GammaFMedio;
using building::GuardaMateriales;
using building::IndiceMaterial;
using building::LeeCargasPlanta;
using building::LlenaCombosHormigon;
using building::ListaAcero;
using building::ListaAmbEspec;
using building::ListaAmbGral;
using building::ListaControl;
using building::ListaHormigon;
using building::ListaParticion;
using building::ListaRecub;
using building::ModuloEc;
using building::RecubPorExposicion;

} // namespace concrete_members
