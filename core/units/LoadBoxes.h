#pragma once
// How any window follows the project's unit system, by control names:
// unit labels lbST(i)/lbSI(i), load boxes TxtQ(i) with the factor captions
// of their hidden labels LbQSI(i), the storey list CmbPlanta, and the fixed
// boxes of the building-data window.
namespace platform {
class Form;
}

namespace core {

// Shows lbST(i) in technical units (system 1) and lbSI(i) otherwise; in SI
// it also rescales the window's technical design values once. The window's
// first missing control ends the routine quietly, keeping what was done.
void CambiaUnidades(platform::Form& window, int system);

// TxtQ(i) in the box's technical unit; NaN for a number too large to hold.
// A missing control is the caller's run-time error.
double LeeCarga(platform::Form& window, int i);

// Writes a technical value into TxtQ(i) in the window's units, times factor,
// with 0, 1 or 2 decimals, or in the plain form for any other format.
void PonCarga(platform::Form& window, int i, float value, float factor = 1.0f, int format = 100);

// The storey list of an element window: the one list filled from the
// building data.
inline constexpr char ListaPlantas[] = "CmbPlanta";
// Appends to CmbPlanta the names of storey indices first .. NumPlantas + NumSotanos.
void LlenaPlantas(platform::Form& window, int first);

} // namespace core
