/*
 * Builds the window for one rolled-steel column and keeps its forces, buckling-length factors,
 * buckling curves and section class in step with the user's edits. The handlers lead to Recalcula,
 * which runs the load take-down through bajada, then CalBeta for the factors, and refreshes just
 * the result boxes asked for. Class and curves take a separate path, AsignaCurvas, because they
 * depend on the column's section and the steel grade. Results go to the shared records
 * building::CalcPilar, CalcAcero and controls::Calc, so the order of these steps matters. While an
 * element is being read, core::Run.LeyendoElem stops the recalculating handlers, so that stored
 * values are not overwritten.
 */
#include "steel_timber/frmPilMet.h"

#include "building/common/BoxValue.h"
#include "building/common/ColumnLoads.h"
#include "building/common/ColumnPanels.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/RunState.h"
#include "platform/forms/Controls.h"
#include "steel_timber/AceroMadera.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>

#include <optional>

namespace steel_timber {

using building::ValorCaja;
using platform::Control;

namespace {

// The section pickers hand out their properties as text; the calculation records here take them as
// float.
float numero(const QString& text) { return float(building::NumeroTexto(text)); }

} // namespace

// The names stand in the same sequence as the create calls of createStored. A control added,
// removed or moved in one place needs the same change in the other.
const QStringList& frmPilMet::OrdenControles()
{
    static const QStringList order{
        "UCviga(1)",   "UCviga(3)",   "cmbClase",        "UCviga(0)",       "txtCurvaY",  "txtCurvaX",
        "TxtBetaX",    "TxtBetaY",    "ChkArriostradaX", "ChkArriostradaY", "UCPerfil1",  "txtTitulo",
        "OpPosPil(0)", "OpPosPil(1)", "OpPosPil(2)",     "LePil(12)",       "ChRotS",     "ChRotI",
        "ChPilSup",    "TxtQ(0)",     "TxtQ(3)",         "TxtQ(1)",         "TxtQ(2)",    "LePil(7)",
        "LePil(6)",    "LePil(5)",    "LePil(4)",        "LePil(3)",        "LePil(2)",   "LePil(1)",
        "LePil(0)",    "LePil(11)",   "LePil(10)",       "LePil(9)",        "LePil(8)",   "UCviga(2)",
        "CmbPlanta",   "CmbAcero",    "CmbCaso",         "TxtRes2",         "TxtRes1",
    };
    return order;
}

frmPilMet::frmPilMet() : ElementForm(QStringLiteral("frmPilMet")) {}

QList<Control*> frmPilMet::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

// The steps depend on each other: labels and stored controls need their containers as parents, and
// arrangePanels looks both up. The handlers are wired last, so the starting values set in
// createStored call none of them.
void frmPilMet::buildControls()
{
    setCaption(QStringLiteral("Pilares de Acero Laminado"));
    createContainers();
    createLabels();
    createStored();
    arrangePanels();
    wireHandlers();
}

void frmPilMet::createContainers()
{
    // Comes first because its return value is the parent of the frames below.
    Control* frm = building::CreaMarcosPilar(*this, QStringLiteral("Pilares Metálicos"));
    create(FrGeometria, frm)->setCaption(QStringLiteral("Geometría pilar"));
    create(FrPlanta, frm)->setCaption(QStringLiteral("Esquema en planta"));
    create(FrAlzado, frm)->setCaption(QStringLiteral("Esquema en alzado"));
    create(FrPandeo, frm)->setCaption(QStringLiteral("Coeficiente de Pandeo"));
    create(FrClase, frm)->setCaption(QStringLiteral("Clase de sección"));
    esquema_.creaFiguras(FrPlanta, FrAlzado);
    // PctAlzado is looked up by name, so it has to exist by this point.
    CreaRotulas(*this, &control(QStringLiteral("PctAlzado")));
    create(cmdCatUso, UCframe1)->setCaption(QStringLiteral("Cat.uso"));
    create(cmdClase, FrClase)->setCaption(QStringLiteral("Clases"));
}

void frmPilMet::createLabels()
{
    // One counter runs through all the labels, and arrangePanels finds them by the resulting
    // index. A label inserted in the middle shifts the ones after it: one added before
    // "Descripción:" would move that from 6 to 7, and lbl(6) would then place the wrong text.
    int n = 0;
    auto label = [&](const char* text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(QString::fromUtf8(text));
        return lb;
    };
    // 0..2 data, 3..5 results, 6 title, 7..9 sections, 10..15 buckling
    for (const char* t : {"Planta", "Acero", "Uso"})
        label(t, UCframe1);
    for (const char* t : {"Coeficientes seguridad:", "Global", "Axil"})
        label(t, UCframe2);
    label("Descripción:", Frm1);
    for (const char* t : {"Pilar", "Vigas en cabeza del pilar", "Vigas en pie del pilar"})
        label(t, FrGeometria);
    for (const char* t : {"β  =", "β  =", "x", "y", "Curva pandeo:", "x"})
        label(t, FrPandeo);
    // This one gets index 16 and ends up beside the Y curve box.
    label("y", FrPandeo);

    esquema_.creaUnidades();
}

void frmPilMet::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    // Gives a picker its number of profiles, size and width, always in the IPE series. The beams
    // start as one IPE 300 of width 15, the column as two IPE 200 of width 40.
    auto section = [](controls::UCPerfil* picker, const char* num, const char* size, const char* width) {
        picker->ReadProperties({{QStringLiteral("Num"), QString::fromLatin1(num)},
                                {QStringLiteral("Perfil"), QStringLiteral("IPE")},
                                {QStringLiteral("Tam"), QString::fromLatin1(size)},
                                {QStringLiteral("Ancho"), QString::fromLatin1(width)}});
        picker->setAncho(QString::fromLatin1(width));
        return picker;
    };
    auto beam = [&](int k) { section(create(UCViga, k, FrGeometria), "1", "300", "15"); };
    auto check = [](platform::CheckBox* box, const char* caption, int value) {
        box->setCaption(QString::fromUtf8(caption));
        box->setValue(value);
    };
    // These parents are fetched by name or index, so createContainers must have run before.
    Control* pos = &control(QStringLiteral("FrPosicion"));
    Control* elevation = &control(QStringLiteral("PctAlzado"));
    auto plan = [this](int k) { return &control(QStringLiteral("Ptpilar"), k); };

    // The stored controls, in the window's control order.
    beam(1);
    beam(3);
    create(cmbClase, FrClase);
    beam(0);
    text(create(txtCurvaY, FrPandeo), "c");
    text(create(txtCurvaX, FrPandeo), "c");
    text(create(TxtBetaX, FrPandeo), "0");
    text(create(TxtBetaY, FrPandeo), "0");
    check(create(ChkArriostradaX, FrPandeo), "Arriostrada en X", 1);
    check(create(ChkArriostradaY, FrPandeo), "Arriostrada en Y", 1);
    section(create(UCPerfil1, FrGeometria), "2", "200", "40");
    text(create(txtTitulo, Frm1), "Pilar Acero 01");
    const char* positions[] = {"centro", "borde", "esquina"};
    for (int k = 0; k < 3; ++k)
        create(OpPosPil, k, pos)->setCaption(QString::fromLatin1(positions[k]));
    text(create(LePil, 12, elevation), "3.10");
    check(create(ChRotS, elevation), "Rótula", 0);
    check(create(ChRotI, elevation), "Rótula", 0);
    check(create(ChPilSup, elevation), "", 1);
    text(create(TxtQ, 0, elevation), "800");
    text(create(TxtQ, 3, elevation), "40");
    text(create(TxtQ, 1, elevation), "0");
    text(create(TxtQ, 2, elevation), "0");
    // Indexed by box number, not by order of creation: LePil(7) is created first and takes
    // spans[7], "1.10", while LePil(8) comes last and takes spans[8], "5.15". Box 12, the height,
    // is set apart above.
    const char* spans[] = {"4.50", "4.50", "5.00", "5.00", "5.00", "4.50", "1.10", "1.10", "5.15", "1.00", "4.50", "4.50"};
    // Each plan sketch holds four span boxes: sketch 0 has 0 to 3, sketch 2 has 4 to 7 and sketch
    // 1 has 8 to 11.
    for (int k : {7, 6, 5, 4})
        text(create(LePil, k, plan(2)), spans[k]);
    for (int k : {3, 2, 1, 0})
        text(create(LePil, k, plan(0)), spans[k]);
    for (int k : {11, 10, 9, 8})
        text(create(LePil, k, plan(1)), spans[k]);
    beam(2);
    create(CmbPlanta, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbCaso, UCframe1);
    create(TxtRes2, UCframe2);
    create(TxtRes1, UCframe2);

    // Entry k - 1 holds class k, which is why CalClaseSeccion can select by a zero-based index.
    for (int k = 1; k <= 4; ++k)
        cmbClase->addItem(QStringLiteral("Clase %1").arg(k));
    // CmbAcero's list position is later turned into a grade by GradoAcero, so the entries must
    // stay in the order of ListaAceros.
    for (const QString& s : ListaAceros())
        CmbAcero->addItem(s);
    for (const QString& c : ListaCategorias())
        CmbCaso->addItem(c);
    esquema_.coloca();
    ColocaRotulas(*this);
    EsfuerzosPorLinea(*this);
}

void frmPilMet::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };

    // "Planta", "Acero", "Uso" with the use-category button.
    building::PanelDatosPilar(*UCframe1, {{lbl(0), CmbPlanta->widget()},
                                          {lbl(1), CmbAcero->widget(), lbl(2), CmbCaso->widget()},
                                          {nullptr, nullptr, nullptr, cmdCatUso->widget()}});
    // "Coeficientes seguridad:", "Global", "Axil"
    building::PanelResultadosPilar(*UCframe2, lbl(3), {{lbl(4), TxtRes1}, {lbl(5), TxtRes2}});

    // The column's section over the beams at its head and at its foot, two
    // by two: beside the plan, so that the window fits a 1024 x 768 screen.
    auto* s = new QGridLayout(FrGeometria->clientWidget());
    s->setContentsMargins(8, 24, 8, 8);
    s->setHorizontalSpacing(4);
    s->setVerticalSpacing(2);
    // Each picker is pinned to its size hint, so the grid cannot stretch it; the spare height goes
    // to the empty row 6.
    for (controls::UCPerfil* picker : {UCPerfil1.get(), UCViga(0), UCViga(1), UCViga(2), UCViga(3)})
        picker->widget()->setFixedSize(picker->widget()->sizeHint());
    s->addWidget(lbl(7), 0, 0, 1, 2);
    s->addWidget(UCPerfil1->widget(), 1, 0, 1, 2);
    s->addWidget(lbl(8), 2, 0, 1, 2);
    s->addWidget(UCViga(0)->widget(), 3, 0);
    s->addWidget(UCViga(1)->widget(), 3, 1);
    s->addWidget(lbl(9), 4, 0, 1, 2);
    s->addWidget(UCViga(2)->widget(), 5, 0);
    s->addWidget(UCViga(3)->widget(), 5, 1);
    s->setRowStretch(6, 1);

    // Buckling: the factors with the bracing, then the curves.
    QGridLayout* b = building::PanelPandeo(*this, 10);
    b->addWidget(lbl(14), 2, 0, 1, 3);
    b->addWidget(lbl(15), 2, 3);
    txtCurvaX->widget()->setFixedWidth(36);
    b->addWidget(txtCurvaX->widget(), 2, 4);
    auto* curveY = new QHBoxLayout;
    curveY->addWidget(lbl(16));
    txtCurvaY->widget()->setFixedWidth(36);
    curveY->addWidget(txtCurvaY->widget());
    curveY->addStretch(1);
    b->addLayout(curveY, 2, 5);
    b->setRowStretch(3, 1);

    auto* c = new QHBoxLayout(FrClase->clientWidget());
    c->setContentsMargins(8, 24, 8, 8);
    c->addWidget(cmbClase->widget());
    cmdClase->widget()->setFixedSize(70, 22);
    c->addWidget(cmdClase->widget());
    c->addStretch(1);

    auto* below = new QHBoxLayout;
    below->addWidget(FrPandeo->widget(), 0, Qt::AlignTop);
    below->addWidget(FrClase->widget(), 0, Qt::AlignTop);
    below->addStretch(1);
    building::MarcoPilar(*this, lbl(6), {FrGeometria->widget()})->addLayout(below);
}

void frmPilMet::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    ChPilSup->onClick([this] { ChPilSup_Click(); });
    ChRotS->onClick([this] { ChRot_Click(true); });
    ChRotI->onClick([this] { ChRot_Click(false); });
    ChkArriostradaX->onClick([this] { ChkArriostrada_Click(true); });
    ChkArriostradaY->onClick([this] { ChkArriostrada_Click(false); });
    // The spans and the height have two handlers: LePil_Change runs while the text is being typed,
    // LePil_Entered once the value is complete.
    esquema_.conecta([this](int k) { OpPosPil_Click(k); }, [this](int k) { LePil_Change(k); },
                     [this](int k) { TxtQ_Change(k); }, [this](int k) { LePil_Entered(k); });
    // A curve box's check rewrites both boxes: it waits for the whole text.
    txtCurvaX->onValueEntered([this] { txtCurva_Entered(*txtCurvaX); });
    txtCurvaY->onValueEntered([this] { txtCurva_Entered(*txtCurvaY); });
    ConectaBotonesInfo(*this, building::TextosCategoria::Propios);

    // The forces and the factors follow the storey, the upper column, the
    // hinges, the bracing, the position and the spans in those handlers; the
    // factors follow the height there too, and the sections of the column
    // and of the beams framing in once a section's edit is whole (a pick
    // computes the section several times over). The curves and the class
    // follow the column's section and the grade.
    for (controls::UCPerfil* picker : {UCPerfil1.get(), UCViga(0), UCViga(1), UCViga(2), UCViga(3)})
        picker->alsoOn(QStringLiteral("ValueEntered"), [this, picker] { Seccion_Entered(*picker); });
    // The grade goes to AsignaCurvas alone, since CalBeta reads no steel grade and the factors
    // cannot change with it.
    controls::ResultsFollow(*this).add({CmbAcero}, [this] { AsignaCurvas(); });
}

// ---- load -----------------------------------------------------------------------------

void frmPilMet::comboDefaults()
{
    // The combos are at their first entries (the top storey recalculated as an
    // edge column: no position chosen yet); the hinge symbols follow their boxes.
    ChRot_Click(false);
    ChRot_Click(true);
    // Formatting rewrites the span boxes. Under this guard LePil_Change and LePil_Entered return
    // at once; it is taken only after the two hinge calls, which would otherwise skip their
    // recalculation.
    core::LeyendoGuard reformatting;
    FormateaLucesPilar(*this);
}

// Index 0 is the centre position, the one in which OpPosPil_Click shows all four beams.
void frmPilMet::ownDefaults() { OpPosPil(0)->setValue(true); }

// ---- recalculation ----------------------------------------------------------------------

std::optional<building::EntradaBajada> frmPilMet::entrada()
{
    return building::LeeEntradaBajada(*this, building::VarianteBajada::Acero);
}

// False covers both ways of stopping, unreadable inputs and a take-down that did not complete;
// callers that must tell them apart use bajada.
bool frmPilMet::CalCargas(bool avisa) { return bajada(avisa) == Bajada::Hecha; }

// Runs the take-down and, only if it completes, the factors. SinNumeros returns before anything is
// stored, so forces and factors stay as they were; SinPosicion clears the factors.
frmPilMet::Bajada frmPilMet::bajada(bool avisa)
{
    const auto e = entrada();
    if (!e)
        return Bajada::SinNumeros;
    if (aviso_.calcula(*e, avisa) != building::FinBajada::Completa) {
        // No spans: no factor follows from the inputs.
        GuardaFactores({});
        return Bajada::SinPosicion;
    }
    CalBeta();
    return Bajada::Hecha;
}

// Gathers the inputs of the factor calculation from the controls and from building::CalcPilar,
// then stores the result. The lengths and spans come from that shared record, so bajada calls this
// only after a complete take-down; called earlier, it would work with the values of a previous
// one.
void frmPilMet::CalBeta()
{
    const building::DatosPilar& p = building::CalcPilar;
    EntradaBeta e;
    e.Ix = numero(UCPerfil1->Ix());
    e.Iy = numero(UCPerfil1->Iy());
    // All four beams are read, even the two that are hidden off the centre position; the position
    // passed below goes with them.
    for (int k = 0; k < 4; ++k)
        e.Ib[size_t(k)] = numero(UCViga(k)->Ix());
    e.H = building::NumeroCaja(*LePil(12));
    e.LongPilSup = p.LongPilSup;
    e.LongPilInf = p.LongPilInf;
    // Counting down lets the lowest ticked index win. With no button ticked, e.posicion keeps its
    // initial value.
    for (int k = 2; k >= 0; --k)
        if (OpPosPil(k)->value())
            e.posicion = k;
    e.luces = {p.CargaPil1, p.CargaPil2, p.CargaPil3, p.CargaPil4};
    e.rotulaSup = ChRotS->value();
    e.rotulaInf = ChRotI->value();
    e.arriostradaX = ChkArriostradaX->value();
    e.arriostradaY = ChkArriostradaY->value();

    DatosAcero& a = CalcAcero;
    // The column's inertias are stored next to the factors they were used for, so the two always
    // belong to the same section.
    a.InerciaPilX = e.Ix;
    a.InerciaPilY = e.Iy;
    GuardaFactores(steel_timber::CalBeta(e));
}

// The mask only limits which boxes are refreshed: a complete take-down recomputes forces and both
// factors whatever it holds.
void frmPilMet::Recalcula(int muestra, bool avisa)
{
    // A take-down that stopped leaves the forces as they were; without a
    // position the factors are none.
    switch (bajada(avisa)) {
    case Bajada::Hecha:
        Muestra(muestra);
        break;
    case Bajada::SinPosicion:
        Muestra(muestra & (FactorX | FactorY));
        break;
    case Bajada::SinNumeros:
        break;
    }
}

void frmPilMet::Muestra(int muestra) { MuestraResultadosPilar(*this, esquema_, muestra); }

void frmPilMet::Seccion_Entered(controls::UCPerfil& picker)
{
    // Edits reported before the window is loaded, or while it is busy, are ignored.
    if (!isLoaded() || busy())
        return;
    Recalcula(FactorX | FactorY);
    // The beams have a say in the factors only; class and curves come from the column's own
    // section.
    if (&picker == UCPerfil1.get())
        AsignaCurvas();
}

SeccionPilar frmPilMet::seccion() const
{
    SeccionPilar s;
    s.num = numero(UCPerfil1->Num());
    s.perfil = UCPerfil1->Perfil();
    s.canto = numero(UCPerfil1->Canto());
    s.ancho = numero(UCPerfil1->Ancho());
    s.espAla = numero(UCPerfil1->EspAla());
    s.espAlma = numero(UCPerfil1->EspAlma());
    return s;
}

// Stores the grade's strength and the section depth in controls::Calc, then selects the section
// class. When ClaseSeccionPilar gives no answer, the slenderness and the class chosen before stay
// in place.
void frmPilMet::CalClaseSeccion()
{
    controls::CalculationData& c = controls::Calc;
    const SeccionPilar s = seccion();
    c.Fyk = Resistencia(GradoAcero(CmbAcero->listIndex())).Fyk;
    // The picker's depth is in cm and this field takes mm here: an IPE 200, 20 cm deep, gives 200.
    c.CantoViga = float(10 * s.canto);
    if (const auto clase = ClaseSeccionPilar(c.Fyk, s)) {
        CalcAcero.AuxEsbeltez = clase->esbeltez;
        // The index is zero-based: 2 selects "Clase 3".
        cmbClase->setListIndex(clase->indice);
    }
}

void frmPilMet::AsignaCurvas()
{
    // An element being read keeps its stored class and curves.
    if (core::Run.LeyendoElem)
        return;
    CalClaseSeccion();
    const SeccionPilar s = seccion();
    // Only a single rolled I or H section replaces the class's depth (mm)
    // with its depth and width in cm.
    if (s.num == 1 && PerfilLaminadoI(s.perfil)) {
        controls::Calc.CantoViga = float(s.canto);
        controls::Calc.AnchoViga = float(s.ancho);
    }
    // When the section and grade give no curves, the boxes return to curvas_, the last valid ones
    // entered by hand.
    const Curvas shown = CurvasPandeo(s, GradoAcero(CmbAcero->listIndex())).value_or(curvas_);
    txtCurvaX->setText(shown.x);
    txtCurvaY->setText(shown.y);
}

// A valid curve is remembered and left in its box until the next AsignaCurvas, which replaces it
// if the section has curves of its own. Any other text is discarded by rewriting both boxes,
// except while an element is being read.
void frmPilMet::txtCurva_Entered(platform::TextBox& box)
{
    const QString text = box.text();
    if (EsCurva(text)) {
        (&box == txtCurvaX.get() ? curvas_.x : curvas_.y) = text;
        return;
    }
    if (!core::Run.LeyendoElem)
        AsignaCurvas();
}

// ---- handlers ---------------------------------------------------------------------------

void frmPilMet::CmbPlanta_Click()
{
    // A list index below 0 means no storey is chosen, and nothing changes.
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    // An element being read keeps its stored upper-column tick, enclosure
    // load and use category; the sketch follows the storey.
    const bool reading = core::Run.LeyendoElem;
    // Lives until the handler returns, so it spans both the changes to the boxes and the
    // recalculation at the end.
    const building::AvisoSinPosicion::Edicion edicion(aviso_);
    {
        // The boxes the storey sets wait for its own recalculation.
        const QScopedValueRollback<bool> inStorey(enPlanta_, true);
        // This can change the upper-column tick and the calls below the height. With enPlanta_
        // set, ChPilSup_Click and LePil_Change do not recalculate, so a storey choice costs one
        // take-down instead of one for each box.
        esquema_.plantaElegida(i, reading);
        if (!reading) {
            esquema_.cerramientoPlanta(i);
            esquema_.alturaPlanta(i);   // the factors take the storey's height
        }
    }
    const QString letter = LetraCategoria(i);
    // The storey's category letter is stored even while reading; only the CmbCaso choice is left
    // as the element has it.
    controls::Calc.CatUsoPlanta = letter;
    if (reading)
        return;
    PonCategoria(*CmbCaso, letter);
    Recalcula(Todo);
}

void frmPilMet::ChPilSup_Click()
{
    // The sketch follows the tick in every case; only the recalculation is held back.
    esquema_.pilarSuperior(ChPilSup->value() != 0);
    if (!core::Run.LeyendoElem && !enPlanta_)
        Recalcula(Todo);
}

// The symbol is updated even while reading, so the drawing matches the stored tick. Hinges change
// moments and factors but not the axial force, which is therefore not refreshed.
void frmPilMet::ChRot_Click(bool superior)
{
    MuestraRotula(*this, superior, (superior ? ChRotS : ChRotI)->value() == 1);
    if (!core::Run.LeyendoElem)
        Recalcula(Momentos | FactorX | FactorY);
}

void frmPilMet::ChkArriostrada_Click(bool x)
{
    // Bracing in one direction refreshes that direction's factor alone.
    if (!core::Run.LeyendoElem)
        Recalcula(x ? FactorX : FactorY);
}

void frmPilMet::OpPosPil_Click(int index)
{
    esquema_.posicion(index);
    // Beams 0 and 2 are shown for the centre position only; at an edge or a corner, beams 1 and 3
    // remain.
    UCViga(0)->setVisible(index == 0);
    UCViga(2)->setVisible(index == 0);
    if (!core::Run.LeyendoElem)
        Recalcula(Todo);
}

void frmPilMet::LePil_Change(int index)
{
    // At every key the factors follow the height and the spans the take-down
    // reads, quietly; the span's rule waits for the whole value.
    if (core::Run.LeyendoElem || enPlanta_)
        return;
    const auto e = entrada();
    // Box 12, the height, always counts. A span box counts only if LuzCuenta accepts it for the
    // current inputs, so typing in the others costs no calculation.
    if (!e || (index != 12 && !building::LuzCuenta(*e, index)))
        return;
    Recalcula(FactorX | FactorY, false);
}

void frmPilMet::LePil_Entered(int index)
{
    if (core::Run.LeyendoElem || enPlanta_)
        return;
    const auto e = entrada();
    if (!e)
        return;
    if (index == 12) {
        // The factors already followed the height at every key without a notice, so only the
        // notice is left to give.
        aviso_.avisaSi(*e);
        return;
    }
    // The spans of the chosen position checked, then everything they feed.
    if (building::LuzCuenta(*e, index) && building::LucesElegidasValidas(*e))
        Recalcula(Todo);
}

// Boxes 1 to 3 trigger nothing here; box 0 only updates the sketch.
void frmPilMet::TxtQ_Change(int index)
{
    // The take-down does not read the enclosure box: the forces stay.
    if (index == 0)
        esquema_.ecoCerramiento();
}

// ---- main button ------------------------------------------------------------------------

void frmPilMet::mainValues()
{
    // Copies what the window shows into the shared records without a new take-down. The factors
    // are read from their boxes, so the values on screen replace those CalBeta stored.
    controls::Calc.TituloElem = txtTitulo->text();
    building::CalcPilar.AlturaPilar = float(ValorCaja(*LePil(12)));
    CalcAcero.BetaX = float(ValorCaja(*TxtBetaX));
    CalcAcero.BetaY = float(ValorCaja(*TxtBetaY));
    GuardaPerfil(*UCPerfil1, true);
    GuardaAcero(CmbAcero->listIndex(), CmbCaso->listIndex());
}

} // namespace steel_timber
