#pragma once
// The lintel window on a temporary project folder in technical units, with
// the project's masonry data.
#include "concrete_members/frmMDint.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Units.h"
#include "member_fixture.h"
#include "platform/numbers/NumberText.h"

namespace lintel_test {

using concrete_members::frmMDint;

// The window's stored controls as the element-file format gives them.
inline const QString kOrdenMI = QStringLiteral(
    "CmbDintel C | CmbHorm C | CmbAcero C | cmbControl C | CmbRecub C | CmbAmbGral C | CmbAmbEspec C | "
    "cmbAceroPerfil C | CmbServi C | CmbResis C | TxtQ(0) T | TxCoefMin T | txtEspesor T | TxtDensidad T | "
    "TxtQ(2) T | TxtQ(3) T | chkForjado K | TxtCota(0..3) T | TextDviga(0,1) T | UCArVig(0..4) D | "
    "UCArCer(0..2) S | ChArV(1..3) K | UCPerfil1 P | txtCort(0,1) T | TxtQ(1) T | txtEF T | CmbUso C | "
    "txtResF1 T | txtResF2 T | TxtRes1(0..2) T | txtTitulo T");

struct LintelWindow : member_test::MemberWindow<frmMDint> {
    LintelWindow()
    {
        core::Datos = core::BuildingData{};
        core::Datos.ResFabrica = 405;
        core::Datos.CoefFabrica = 2.2f;
        core::Datos.DensFabrica = 1900;
        core::Units.SistUnidades = 1;
        platform::setDecimalSeparator(QStringLiteral("."));
    }
    ~LintelWindow() override { platform::setDecimalSeparator(QString()); }
};

} // namespace lintel_test
