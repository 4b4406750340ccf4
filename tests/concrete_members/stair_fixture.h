#pragma once
// The stair and ramp window on a temporary project folder in SI units.
#include "concrete_members/frmEscHorm.h"
#include "core/units/Units.h"
#include "core/warnings/Warnings.h"
#include "member_fixture.h"

namespace stair_test {

using concrete_members::frmEscHorm;

// The window's stored controls as the element-file format gives them.
inline const QString kOrdenHZ = QStringLiteral(
    "OptLosa(0..3) O | TxCotaH1(0..3) T | OptH1izq(0..2) O | OptH1der(0..2) O | UCNumDiamH1(0..5) D | "
    "TxCotaH2(0..4) T | OptH2izqS(0..2) O | OptH2izqI(0..2) O | OptH2der(0..2) O | UCNumDiamH2(0..10) D | "
    "TxCotaRampa(0..1) T | OptRampaApoIzq(0..2) O | OptRampaApoDer(0..2) O | UCNumDiamRampa(0..2) D | "
    "TxCotaDesc(0..4) T | OptDApoIzq(0..2) O | OptDApoDer(0..2) O | UCNumDiamDesc(0..5) D | TxtCanto(0) T | "
    "txtAncho(0) T | TxtCanto(1) T | txtAncho(1) T | TxtCanto(2) T | txtAncho(2) T | txtSobrUso T | "
    "txtSolado T | CmbHorm C | CmbAcero C | cmbControl C | CmbRecub C | CmbAmbGral C | CmbAmbEspec C | "
    "TxtRes1(0,1) T | txtTitulo T");

struct StairWindow : member_test::MemberWindow<frmEscHorm> {
    StairWindow() { core::Units.SistUnidades = 0; }
};

} // namespace stair_test
