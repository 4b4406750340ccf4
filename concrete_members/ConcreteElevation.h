#pragma once
// What the two concrete beam windows (frmVigHorm, frmVigRegHorm) do alike
// with the stored controls of their elevation: the stretch of their control
// order from ChVigDer to TxtQ(1) with its design texts, the design state of
// the ends and bars, and the handlers they wire the same way.
//
//   // in the window's control order, where ChVigDer comes:
//   CreaAlzadoHormigon(*this, *PctViga, {.trasCargasPuntuales = [&] { ... }, ...});
//   ...placed with controls::ColocaEnAlzado and ColocaArmado...
//   DisenoAlzadoHormigon(*this);
//   ConectaAlzadoHormigon(*this, ColorPresente, ColorAusente, [this] { CmbPlanta_Click(); });
#include <QString>

#include <functional>

namespace controls {
class ElementForm;
}

namespace platform {
class PictureBox;
}

namespace concrete_members {

// A window's own stored controls inside the shared stretch, each made where
// its control order has it, and the design text of the left cantilever's
// length TxCota(0).
struct PropiosAlzado {
    std::function<void()> trasCargasPuntuales;   // after TxtQ(5)
    std::function<void()> trasRefuerzos;         // after UCArVig(2)
    std::function<void()> trasArmadoInferior;    // after UCArVig(0)
    QString voladizoIzq = QStringLiteral(" 1.10");
};

// ChVigDer, TxLv(8), txtCort(1), txtCort(0), TxCota(4), TxCota(0), TxtQ(6),
// TxtQ(5), CmTramos, TxtQ(4), TxtQ(0), TxtQ(3), TxCota(3), TxtQ(2),
// TxCota(2), UCArVig(6, 5, 3, 2), ChPilDer, ChPilIzq, ChVigIzq, TxLv(7),
// ChArV(8, 6 .. 1), TxLv(6), TxLv(3), UCArVig(1, 4, 0), TxLv(5, 4, 2, 1),
// TextDviga(1), TextDviga(0), TxCota(1), TxtQ(1): in the picture `pct`,
// the point loads in their pictures PtP(4, 1, 3, 2).
void CreaAlzadoHormigon(controls::ElementForm& form, platform::PictureBox& pct, const PropiosAlzado& propios);

// The design state: the bars' (ArmadoDiseno), both ends with a column above
// ("pilar") and a beam beyond.
void DisenoAlzadoHormigon(controls::ElementForm& form);

// The extra layers ChArV (in the colours the window read at load), the
// columns above ChPilIzq/ChPilDer, transverse bending ChTrans, the
// stirrups' pickers UCArCer, the general exposure CmbAmbGral and the storey
// CmbPlanta (the window's own handler).
void ConectaAlzadoHormigon(controls::ElementForm& form, const long& presente, const long& ausente,
                           const std::function<void()>& planta);

} // namespace concrete_members
