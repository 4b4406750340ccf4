/*
 * Creates the elevation's boxes, pickers and ticks for a concrete beam window with their design
 * values, gives them their starting state and connects their clicks. The creation step comes
 * first, because the other two look the controls up by name. Some of what they look up, such as
 * UCArCer, CmbPlanta and ChTrans, is not created directly by that step and has to be on the form
 * by then.
 */
#include "concrete_members/ConcreteElevation.h"

#include "concrete_members/ConcreteBeam.h"
#include "concrete_members/Pickers.h"
#include "concrete_members/StirrupDrawing.h"
#include "controls/elementframe/BeamElevation.h"
#include "controls/elementframe/ElementForm.h"
#include "platform/forms/Controls.h"

namespace concrete_members {

using platform::Control;

void CreaAlzadoHormigon(controls::ElementForm& f, platform::PictureBox& pct, const PropiosAlzado& propios)
{
    auto text = [&](const char* name, int index, const QString& t, Control* in) {
        f.addMember<platform::TextBox>(QString::fromLatin1(name), index, in)->setText(t);
    };
    auto box = [&](const char* name, int index, const char* t) { text(name, index, QString::fromUtf8(t), &pct); };
    // Load and picture numbers differ, so both are passed: TxtQ(6) sits in PtP(4) and TxtQ(0) in
    // PtP(2). The PtP pictures must already exist.
    auto load = [&](int index, const char* t, int picture) {
        text("TxtQ", index, QString::fromLatin1(t), &f.control(QStringLiteral("PtP"), picture));
    };
    auto bars = [&](int index) {
        auto* picker = f.addMember<UCNumDiam>(QStringLiteral("UCArVig"), index, &pct);
        picker->setNumBarras(QStringLiteral("2"));
        picker->setDiametro(QStringLiteral("12 "));
    };
    auto check = [&](const char* name, int index = -1) {
        f.addMember<platform::CheckBox>(QString::fromLatin1(name), index, &pct);
    };
    // Calling an empty std::function throws, so this test is what lets a window leave out a hook.
    auto run = [](const std::function<void()>& own) {
        if (own)
            own();
    };

    // The sequence sets the order in which the form receives its members, and the hooks put a
    // window's own controls at fixed points of it; regrouping the lines would change that order.
    check("ChVigDer");
    box("TxLv", 8, "");
    box("txtCort", 1, "Compresión oblicua");
    box("txtCort", 0, "Compresión oblicua");
    box("TxCota", 4, "1.10");
    text("TxCota", 0, propios.voladizoIzq, &pct);
    load(6, "4", 4);
    load(5, "4", 1);
    run(propios.trasCargasPuntuales);
    f.addMember<platform::ComboBox>(QStringLiteral("CmTramos"), -1, &pct);
    load(4, "1", 3);
    load(0, "1", 2);
    box("TxtQ", 3, "1.5");
    box("TxCota", 3, " 2.00");
    box("TxtQ", 2, "1.2");
    box("TxCota", 2, " 2.00");
    for (int k : {6, 5, 3, 2})
        bars(k);
    run(propios.trasRefuerzos);
    check("ChPilDer");
    check("ChPilIzq");
    check("ChVigIzq");
    box("TxLv", 7, "");
    check("ChArV", 8);
    for (int k = 6; k >= 1; --k)
        check("ChArV", k);
    box("TxLv", 6, "");
    box("TxLv", 3, "");
    for (int k : {1, 4, 0})
        bars(k);
    run(propios.trasArmadoInferior);
    for (int k : {5, 4, 2, 1})
        box("TxLv", k, "");
    box("TextDviga", 1, "40");
    box("TextDviga", 0, "30");
    box("TxCota", 1, " 5.50");
    box("TxtQ", 1, "2.1");
}

void DisenoAlzadoHormigon(controls::ElementForm& f)
{
    ArmadoDiseno(f);
    for (const char* name : {"ChPilIzq", "ChPilDer", "ChVigIzq", "ChVigDer"})
        dynamic_cast<platform::CheckBox&>(f.control(QString::fromLatin1(name))).setValue(1);
    for (const char* name : {"ChPilIzq", "ChPilDer"})
        dynamic_cast<platform::CheckBox&>(f.control(QString::fromLatin1(name))).setCaption(QStringLiteral("pilar"));
}

void ConectaAlzadoHormigon(controls::ElementForm& f, const long& presente, const long& ausente,
                           const std::function<void()>& planta)
{
    // There is no ChArV(7), so 7 is left out. The colours are captured by reference: later changes
    // reach the clicks, but the caller's variables must live as long as these handlers, and a
    // temporary would dangle.
    for (int k : {1, 2, 3, 4, 5, 6, 8})
        f.control(QStringLiteral("ChArV"), k).onClick([&f, k, &presente, &ausente] {
            CapaExtra_Click(f, k, presente, ausente);
        });
    f.control(QStringLiteral("ChPilIzq")).onClick([&f] { controls::ColumnaEncima_Click(f, true); });
    f.control(QStringLiteral("ChPilDer")).onClick([&f] { controls::ColumnaEncima_Click(f, false); });
    f.control(QStringLiteral("ChTrans")).onClick([&f] { FlexionTransversal_Click(f); });
    // Connects the pickers present now; one added later would not redraw the stirrup.
    for (Control* picker : f.members(QStringLiteral("UCArCer")))
        picker->onClick([&f] { DibujaCercos(f); });
    f.control(QStringLiteral("CmbPlanta")).onClick(planta);
    f.control(QStringLiteral("CmbAmbGral")).onClick([&f] { Exposicion_Click(f); });
}

} // namespace concrete_members
