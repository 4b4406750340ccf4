#pragma once
// The masonry tool's lists and its state file Fabrica.dat: one record per
// text box and combo box of the tool, in the tool's control order, in the
// record layout of the version-3 element files (core::FormGrabaFile):
//
//     "txtFk","6.85539031622576"
//     "TxtQ","6.86"
//     ...
//     "CmbCatEjec",0
//
// The reader assigns the records in this same order, so the order is part
// of the format.
#include <QByteArray>
#include <QStringList>

namespace building::tools {

// The stored controls in file order; an array member as "TxtQ(3)".
const QStringList& OrdenFabrica();

// The combo lists, in index order.
const QStringList& ListaTipoFabrica();   // cmbTipoFabr
const QStringList& ListaMaterial();      // cmbTipo
const QStringList& ListaMortero();       // cmbMortero
const QStringList& ListaMuro();          // cmbMuro
const QStringList& ListaCatControl();    // cmbCatControl
const QStringList& ListaCatEjecucion();  // CmbCatEjec

// True when the bytes hold every record of the tool in order, each under
// its control's name, and every combo record a whole index of its list.
// Anything after the last record is not looked at.
bool EstadoFabricaValido(const QByteArray& bytes);

} // namespace building::tools
