/*
 * Builds the panels, bar lines, labels and small section that concrete beam windows share, reacts
 * to their edits and copies the finished input into controls::Calc. The state is in the form's
 * controls, which the functions look up by name and index, so a control has to exist before a
 * function that uses it runs. Creation and placing come first, ArmadoDiseno then sets the starting
 * state, and the handlers keep ticks, pickers and lines in step. GuardaVigaHormigon turns
 * centimetres into metres and picked bars into capacities.
 */
#include "concrete_members/ConcreteBeam.h"

#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/Pickers.h"
#include "concrete_members/StirrupDrawing.h"
#include "controls/elementframe/BeamElevation.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/materials/BarAreas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include "controls/frame/UCframe.h"

#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace concrete_members {

using platform::Control;
using platform::RGB;
using namespace armado;
using namespace controls::alzado;

namespace {

const long Present = RGB(128, 128, 128);
const long Absent = RGB(180, 192, 176);
const long Stirrup = RGB(0, 0, 255);

double valueOf(const Control& box)
{
    QString text = box.get(QStringLiteral("Text"));
    return core::ValPunto(text);
}

bool named(const Control& c, const char* name) { return c.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// Layers 1 to 3 belong to the left support and 4 to 6 to the right, so layers 2 and 5 share the
// row at 4480. Another k would index outside BarRow; ColocaArmado tests the range before calling.
double extraRow(int k) { return k <= 3 ? BarRow[k - 1] : BarRow[k - 4]; }
double extraCol(int k) { return k <= 3 ? LeftCol : RightCol; }

// The cast is unchecked, so the name must be that of a text box; index -1 stands for a control
// that is not in an array.
platform::TextBox& box(platform::Form& form, const char* name, int index)
{
    return static_cast<platform::TextBox&>(form.control(QString::fromLatin1(name), index));
}

platform::CheckBox& check(platform::Form& form, const char* name, int index = -1)
{
    return static_cast<platform::CheckBox&>(form.control(QString::fromLatin1(name), index));
}

// Transverse bending needs a width of at least twice the depth plus the
// narrower of the two supports.
bool transversalDisponible(platform::Form& form, int pilA, int pilB)
{
    const double b = valueOf(box(form, "TextDviga", 0));
    const double h = valueOf(box(form, "TextDviga", 1));
    // With b = 90, h = 30 and supports of 30 and 25 the limit is 60 + 25 = 85 and bending is
    // available; with h = 40 it is 105 and bending is not. Equality counts as available.
    const double c = std::min(valueOf(box(form, "txtPil", pilA)), valueOf(box(form, "txtPil", pilB)));
    return !(b < 2 * h + c);
}

} // namespace

void PanelMateriales(controls::ElementForm& form, controls::UCframe& frame)
{
    auto label = [&](int i, const char* text) {
        auto* lb = form.addMember<platform::Label>(QStringLiteral("EtMateriales"), i, &frame);
        lb->setCaption(QString::fromUtf8(text));
        return lb->widget();
    };
    auto combo = [&form](const char* name) { return form.control(QString::fromLatin1(name)).widget(); };
    // Passing the client widget to the constructor installs the grid on it, so the frame must have
    // no layout yet; adding the existing combos then makes them children of that widget.
    auto* g = new QGridLayout(frame.clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(label(0, "Hormigón"), 0, 0);
    g->addWidget(combo("CmbHorm"), 0, 1);
    g->addWidget(label(1, "Acero"), 1, 0);
    g->addWidget(combo("CmbAcero"), 1, 1);
    g->addWidget(label(2, "Control"), 2, 0);
    g->addWidget(combo("cmbControl"), 2, 1);
    g->addWidget(label(3, "Planta"), 0, 2);
    g->addWidget(combo("CmbPlanta"), 0, 3, 1, 3);
    g->addWidget(label(7, "Partición"), 1, 2);
    g->addWidget(combo("cmbPart"), 1, 3, 1, 3);
    g->addWidget(label(5, "Expos."), 2, 2);
    g->addWidget(combo("CmbAmbGral"), 2, 3);
    g->addWidget(label(6, "+"), 2, 4);
    g->addWidget(combo("CmbAmbEspec"), 2, 5);
    g->addWidget(label(4, "Recubrimiento (mm.)"), 3, 0, 1, 2);
    g->addWidget(combo("CmbRecub"), 3, 3);
}

void PanelResultados(controls::ElementForm& form, controls::UCframe& frame, QLayout* unidadCorte)
{
    auto label = [&](int i, const char* text) {
        auto* lb = form.addMember<platform::Label>(QStringLiteral("EtResultados"), i, &frame);
        lb->setCaption(QString::fromUtf8(text));
        return lb->widget();
    };
    auto* r = new QGridLayout(frame.clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(label(0, "Coeficientes seguridad:"), 0, 0, 1, 3);
    const char* names[] = {"Flector", "Corte", "Flecha act.", "Fisuración"};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(label(i + 1, names[i]), i + 1, 0);
        auto& res = static_cast<platform::TextBox&>(form.control(QStringLiteral("TxtRes%1").arg(i + 1)));
        res.widget()->setFixedWidth(70);
        res.setLocked(true);
        r->addWidget(res.widget(), i + 1, 1);
    }
    // Row 2 is the shear row, so this position depends on the order of the names above. The grid
    // takes ownership of the layout it is given.
    if (unidadCorte)
        r->addLayout(unidadCorte, 2, 2);
}

void CreaLineasArmado(controls::ElementForm& form, platform::PictureBox& pct)
{
    struct Bar {
        int k;
        double x1, x2, y;
        long colour;
    };
    // k is the index in LnAv and matches the ChArV box that recolours the line, where there is
    // one. Each deeper layer over a support is 300 twips shorter: the left ones end at 2650, 2350
    // and 2050, the right ones start at 6155, 6455 and 6755.
    const Bar bars[] = {
        {0, 450, BeamRight - 300, 1920, Present}, {1, 450, 2650, 1965, Present},  {2, 450, 2350, 2005, Absent},
        {3, 450, 2050, 2045, Absent},             {4, 6155, BeamRight - 300, 1965, Present},
        {5, 6455, BeamRight - 300, 2005, Absent}, {6, 6755, BeamRight - 300, 2045, Absent},
        {7, 450, BeamRight - 300, 2200, Present}, {8, 2400, 6405, 2155, Absent},
        {9, 200, 1350, 1905, Present},            {10, XR - 450, BeamRight - 50, 1905, Present},
    };
    for (const Bar& b : bars) {
        auto* l = form.addMember<platform::Line>(QStringLiteral("LnAv"), b.k, &pct);
        l->borderColor = b.colour;
        l->borderWidth = 2;
        l->setPoints(b.x1, b.y, b.x2, b.y);
    }
}

void CreaEtiquetasArmado(controls::ElementForm& form, platform::PictureBox& pct, double notaCercos, double notas)
{
    // Label indices follow the order of the calls below, 0 to 8, so inserting a label in the
    // middle renumbers those after it.
    int n = 0;
    auto label = [&](const char* text, double l, double t, double w) {
        auto* lb = form.addMember<platform::Label>(QStringLiteral("EtArmado"), n++, &pct);
        lb->setCaption(QString::fromUtf8(text));
        lb->move(l, t, w, BoxHeight);
    };
    label("Refuerzo sobre apoyo izq.", LeftCol, BarsTop, 2400);
    label("Armado longitudinal", MidCol, BarsTop, 2300);
    label("Refuerzo sobre apoyo der.", RightCol, BarsTop, 2400);
    label("sup.", MidCol, BarRow[0], 500);
    label("inf.", MidCol, BarRow[2], 500);
    label("Cercos:", 60, StirrupRow, 900);
    label("(cercos de 2 ramas)", notaCercos, StirrupRow, 2000);
    label("Longitudes en metros.", 60, notas, 2200);
    label("Las longitudes de barras que se obtienen despues del cálculo son valores mínimos orientativos.", 2300,
          notas, 9500);
}

void CreaSeccion(controls::ElementForm& form, platform::PictureBox& pct, double centre, double top, double height)
{
    auto* title = form.addMember<platform::Label>(QStringLiteral("EtSeccion"), 0, &pct);
    title->setCaption(QStringLiteral("Sección:"));
    title->move(centre - 1300, top - 400, 900, BoxHeight);
    // The 30 x 40 proportion at the given height: 900 high gives 675 wide, reaching 337.5 to each
    // side of the centre.
    const double w0 = 30.0 / 40.0 * height;
    auto* outline = form.addMember<platform::Shape>(QStringLiteral("Shape2"), -1, &pct);
    outline->fillStyle = 0;
    outline->fillColor = Concrete;
    outline->borderColor = Ink;
    outline->move(centre - w0 / 2, top, w0, height);
    for (int i = 0; i <= 3; ++i) {
        auto* l = form.addMember<platform::Line>(QStringLiteral("Linecer"), i, &pct);
        l->borderColor = Stirrup;
        l->setPoints(0, 0, 0, 0);
    }
    for (int i : {4, 5})
        form.addMember<platform::Label>(QStringLiteral("lblCerc1"), i, &pct)->setCaption(QStringLiteral("cm."));
    form.control(QStringLiteral("lblCerc1"), 4)
        .move(centre + SectionBoxWidth / 2 + 60, top + height + 60, SectionUnitWidth, BoxHeight);
    // Leaves a gap of 60 after the depth box, whose place ColocaArmado works out from the same
    // outline width; change both together. At a height of 900 the box starts 397.5 right of the
    // centre and this label 877.5.
    form.control(QStringLiteral("lblCerc1"), 5)
        .move(centre + w0 / 2 + 60 + SectionBoxWidth + 60, top + (height - BoxHeight) / 2, SectionUnitWidth, BoxHeight);
}

void ColocaArmado(Control& c, double centre, double top, double height)
{
    // An index without a branch leaves the control where it is. For k = 5 the tick box goes to
    // 7000, the picker to 7280 and the length box to 8500, each on row 4480.
    const int k = c.index();
    if (named(c, "UCArVig")) {
        if (k >= 1 && k <= 6)
            c.move(extraCol(k) + 280, extraRow(k));
        else if (k == 0)
            c.move(MidCol + 560, BarRow[0]);
        else if (k == 7)
            c.move(MidCol + 560, BarRow[2]);
        else if (k == 8)
            c.move(MidCol + 280, BarRow[1]);
    } else if (named(c, "ChArV")) {
        if (k == 8)
            c.move(MidCol, BarRow[1], 255, 255);
        else if (k >= 1 && k <= 6)
            c.move(extraCol(k), extraRow(k), 255, 255);
    } else if (named(c, "TxLv")) {
        // Boxes 7 and 8 stand side by side on the midspan row, from 5600 to 6100 and from 6160 to
        // 6660, although picker 7 is on the row below.
        if (k == 8)
            c.move(MidCol + 2060, BarRow[1], 500, BoxHeight);
        else if (k == 7)
            c.move(MidCol + 1500, BarRow[1], 500, BoxHeight);
        else if (k >= 1 && k <= 6)
            c.move(extraCol(k) + 1500, extraRow(k), 500, BoxHeight);
    } else if (named(c, "UCArCer")) {
        const double col[] = {LeftCol, MidCol, RightCol};
        if (k >= 0 && k <= 2)
            c.move(col[k], StirrupRow);
    } else if (named(c, "txtCort")) {
        if (k == 0)
            c.move(X0 + 200, 1480, 1300, BoxHeight);
        else if (k == 1)
            c.move(XR - 1500, 1480, 1300, BoxHeight);
    } else if (named(c, "TextDviga")) {
        if (k == 0)
            c.move(centre - SectionBoxWidth / 2, top + height + 60, SectionBoxWidth, BoxHeight);
        else if (k == 1)
            c.move(centre + 30.0 / 40.0 * height / 2 + 60, top + (height - BoxHeight) / 2, SectionBoxWidth, BoxHeight);
    }
}

void ArmadoDiseno(platform::Form& form)
{
    // Hides the whole array before showing 1 and 4; the reverse order would hide those too. They
    // stay disabled even when shown.
    for (Control* c : form.members(QStringLiteral("TxLv"))) {
        c->setEnabled(false);
        c->setVisible(false);
    }
    for (int k : {1, 4})
        box(form, "TxLv", k).setVisible(true);
    for (int k : {2, 3, 5, 6, 8})
        form.control(QStringLiteral("UCArVig"), k).setVisible(false);
    // Boxes 2 and 5 are not hidden, because layers 1 and 4 are ticked below and the next layer may
    // then be added, as CapaExtra_Click would leave it.
    for (int k : {3, 6})
        check(form, "ChArV", k).setVisible(false);
    check(form, "ChArV", 1).setValue(1);
    check(form, "ChArV", 4).setValue(1);
    check(form, "ChArV", 1).setEnabled(true);
    for (Control* c : form.members(QStringLiteral("txtCort"))) {
        c->setVisible(false);
        if (QLineEdit* edit = static_cast<platform::TextBox*>(c)->lineEdit())
            edit->setStyleSheet(QStringLiteral("background: #ff4040; color: white;"));
    }
}

void CapaExtra_Click(platform::Form& form, int k, long presente, long ausente)
{
    const bool on = check(form, "ChArV", k).value() == 1;
    form.control(QStringLiteral("LnAv"), k).set(QStringLiteral("BorderColor"), QString::number(on ? presente : ausente));
    form.control(QStringLiteral("UCArVig"), k).setVisible(on);
    box(form, "TxLv", k).setVisible(on);
    if (k == 8)
        box(form, "TxLv", 7).setVisible(on);
    if (k == 1 || k == 2 || k == 4 || k == 5)
        check(form, "ChArV", k + 1).setVisible(on);
    // Locks the layer before this one while this one is ticked. After ticking 1 and then 2, box 3
    // appears and box 1 is disabled, so 2 must be cleared before 1 and clicking leaves no gap in
    // the layers.
    if (k == 2 || k == 3 || k == 5 || k == 6)
        check(form, "ChArV", k - 1).setEnabled(!on);
}

void SeccionViga_Change(controls::ElementForm& form, double centre, int pilA, int pilB)
{
    const double b = valueOf(box(form, "TextDviga", 0));
    const double h = valueOf(box(form, "TextDviga", 1));
    if (controls::ProporcionSeccion(form, b, h, centre))
        DibujaCercos(form);
    const bool available = transversalDisponible(form, pilA, pilB);
    // The tick is disabled but keeps its value: typing 100 passes through 1 and 10, which would
    // otherwise clear it on the way.
    form.control(QStringLiteral("UCframeT")).setEnabled(available);
    check(form, "ChTrans").setEnabled(available);
}

void FlexionTransversal_Entered(platform::Form& form, int pilA, int pilB)
{
    // An element being read keeps its stored tick.
    if (core::Run.LeyendoElem || transversalDisponible(form, pilA, pilB))
        return;
    check(form, "ChTrans").setValue(0);
}

void ConectaSeccionViga(controls::ElementForm& form, double centre, int pilA, int pilB)
{
    // The handlers outlive this call, so they hold the form by pointer and the numbers by value;
    // capturing the parameters by reference would leave centre, pilA and pilB dangling.
    controls::ElementForm* f = &form;
    auto follow = [f, centre, pilA, pilB] { SeccionViga_Change(*f, centre, pilA, pilB); };
    for (int i : {0, 1})
        form.control(QStringLiteral("TextDviga"), i).onChange(follow);
    Control& supportA = form.control(QStringLiteral("txtPil"), pilA);
    Control& supportB = form.control(QStringLiteral("txtPil"), pilB);
    controls::ResultsFollow(form).add({&supportA, &supportB}, follow);
    // These four boxes are the ones the availability test reads, so a new term in that test needs
    // its box here too.
    for (Control* c : {&form.control(QStringLiteral("TextDviga"), 0), &form.control(QStringLiteral("TextDviga"), 1),
                       &supportA, &supportB})
        c->alsoOn(QStringLiteral("ValueEntered"), [f, pilA, pilB] { FlexionTransversal_Entered(*f, pilA, pilB); });
}

void MinimoQuince(Control& c)
{
    if (valueOf(c) < 15)
        c.set(QStringLiteral("Text"), QStringLiteral("15"));
}

void Exposicion_Click(platform::Form& form)
{
    if (core::Run.LeyendoElem)
        return;
    // The result is a position in the CmbRecub list, not a cover in millimetres, and a negative
    // one leaves the current choice.
    const int cover = RecubPorExposicion(static_cast<platform::ComboBox&>(form.control(QStringLiteral("CmbAmbGral"))).listIndex());
    if (cover >= 0)
        static_cast<platform::ComboBox&>(form.control(QStringLiteral("CmbRecub"))).setListIndex(cover);
}

void FlexionTransversal_Click(platform::Form& form)
{
    const bool on = check(form, "ChTrans").value() == 1;
    // Clearing the tick disables the spans but leaves their text, so they come back unchanged when
    // it is ticked again.
    box(form, "TxCota", 5).setEnabled(on);
    box(form, "TxCota", 6).setEnabled(on);
}

void GuardaVigaHormigon(platform::Form& form, int pilIzq, int pilDer)
{
    auto combo = [&form](const char* name) -> platform::ComboBox& {
        return static_cast<platform::ComboBox&>(form.control(QString::fromLatin1(name)));
    };
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = box(form, "txtTitulo", -1).text();
    // Has to precede the reading of c.Fyd below, so that the capacities rest on the steel chosen
    // in this window and not on a value left from an earlier one.
    GuardaMateriales(combo("CmbHorm").listIndex(), combo("CmbAcero").listIndex(), combo("cmbControl").listIndex(),
                     LeeCargasPlanta(combo("CmbPlanta").listIndex()), combo("CmbRecub").text());
    // Section and support sizes are typed in centimetres and stored in metres, 30 becoming 0.30;
    // the TxCota lengths are stored without conversion.
    c.AnchoViga = float(valueOf(box(form, "TextDviga", 0)) / 100);
    c.CantoViga = float(valueOf(box(form, "TextDviga", 1)) / 100);
    c.LuzElem = float(valueOf(box(form, "TxCota", 1)));
    c.LuzElem2 = float(valueOf(box(form, "TxCota", 2)));
    c.LuzElem3 = float(valueOf(box(form, "TxCota", 3)));
    c.CantoPilIzq = float(valueOf(box(form, "txtPil", pilIzq)) / 100);
    c.CantoPilDer = float(valueOf(box(form, "txtPil", pilDer)) / 100);

    const float fyd = c.Fyd;
    auto capacity = [fyd, &form](const char* name, int k) {
        return float(core::AreaBarras(form.control(QString::fromLatin1(name), k), fyd));
    };
    c.ArmSupCont = capacity("UCArVig", 0);
    // The loop below adds to both sums, so they must start from zero or a second press would count
    // the layers twice.
    c.ArmSupIzq = c.ArmSupDer = 0;
    for (int k = 1; k <= 6; ++k) {
        const bool on = check(form, "ChArV", k).value() == 1;
        // A hidden picker still holds its bars, so the tick decides: with 1, 2 and 4 ticked, the
        // left sum takes layers 1 and 2, the right one layer 4, and the rest are stored as 0.
        c.BarrasExtra[k] = on ? capacity("UCArVig", k) : 0.0f;
        (k <= 3 ? c.ArmSupIzq : c.ArmSupDer) += c.BarrasExtra[k];
    }
    c.ArmInfCont = capacity("UCArVig", 7);
    c.ArmInfVano = check(form, "ChArV", 8).value() == 1 ? capacity("UCArVig", 8) : 0.0f;
    c.ArmVolIzq = capacity("UCArVig", 9);
    c.ArmVolDer = capacity("UCArVig", 10);
    for (int z = 0; z < 3; ++z) {
        // Doubled because the stirrups have two branches, as their label on the window says.
        c.Cercos[z] = 2 * capacity("UCArCer", z);
        c.SepCercos[z] = form.control(QStringLiteral("UCArCer"), z).get(QStringLiteral("Separacion"));
    }

    for (int k : {0, 1})
        form.control(QStringLiteral("txtCort"), k).setVisible(false);
    form.control(QStringLiteral("LbFlexTrans")).setVisible(false);
}

} // namespace concrete_members
