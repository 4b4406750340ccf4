#include "steel_timber/frmPilMade.h"

#include "building/common/BoxValue.h"
#include "building/common/ColumnPanels.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/units/LoadBoxes.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "steel_timber/AceroMadera.h"
#include "steel_timber/CalculoMadera.h"

#include <QGridLayout>
#include <QScopedValueRollback>

namespace steel_timber {

using building::ValorCaja;
using platform::Control;
using platform::RGB;

namespace {

// The section pictures, twips: the outline, its size boxes and their units.
constexpr double SecW = 2700, SecH = 1500;
constexpr double SecL = 250, SecT = 150, SecSide = 900, BoxW = 600, BoxH = 285;
const long Wood = RGB(222, 190, 140);
const long Ink = RGB(40, 40, 40);
const long White = RGB(255, 255, 255);

// Sets the window's own loading flag for a scope.
struct LeyendoPropio {
    bool& flag;
    bool previous;
    explicit LeyendoPropio(bool& f) : flag(f), previous(f) { flag = true; }
    ~LeyendoPropio() { flag = previous; }
};

} // namespace

const QStringList& frmPilMade::OrdenControles()
{
    static const QStringList order{
        "CmbPlanta",  "CmbServi",   "CmbResis",  "TxtRes1",   "TxtRes2",  "TxtRes3",     "TxtBetaX",
        "TxtBetaY",   "ChkArriostradaX", "ChkArriostradaY", "CmbForma", "txtTramo(4)", "txtTramo(3)",
        "txtTramo(0)", "CmbUso",    "TxtEF",     "TxtPorcent", "LePil(8)", "LePil(9)",    "LePil(10)",
        "LePil(11)",  "LePil(0)",   "LePil(1)",  "LePil(2)",  "LePil(3)", "LePil(4)",    "LePil(5)",
        "LePil(6)",   "LePil(7)",   "cmbesviada", "LePil(12)", "ChRotI",  "ChRotS",      "TxtQ(2)",
        "TxtQ(1)",    "TxtQ(3)",    "TxtQ(0)",   "ChPilSup",  "OpPosPil(2)", "OpPosPil(1)", "OpPosPil(0)",
        "txtTitulo",
    };
    return order;
}

frmPilMade::frmPilMade() : ElementForm(QStringLiteral("frmPilMade")) {}

QList<Control*> frmPilMade::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmPilMade::buildControls()
{
    setCaption(QStringLiteral("Pilares de Madera"));
    createContainers();
    createSections();
    createLabels();
    createStored();
    arrangePanels();
    wireHandlers();
}

void frmPilMade::createContainers()
{
    Control* frm = building::CreaMarcosPilar(*this, QStringLiteral("Pilares de Madera"));
    create(FrPandeo, frm)->setCaption(QStringLiteral("Coeficiente de Pandeo"));
    create(FrGeometria, frm)->setCaption(QStringLiteral("Geometría pilar"));
    create(FrFuego, frm)->setCaption(QStringLiteral("Contraincendios"));
    create(FrPlanta, frm)->setCaption(QStringLiteral("Esquema en planta"));
    create(FrAlzado, frm)->setCaption(QStringLiteral("Esquema en alzado"));
    esquema_.creaFiguras(FrPlanta, FrAlzado);
    CreaRotulas(*this, &control(QStringLiteral("PctAlzado")));
    create(cmdAyuda, UCframe1)->setCaption(QStringLiteral("Clases:"));
}

void frmPilMade::createSections()
{
    // The rectangle with its two sides, the circle with its diameter.
    for (platform::PictureBox* pct : {create(PctCuadr, FrGeometria), create(PctCir, FrGeometria)}) {
        pct->setBackColor(White);
        pct->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    }
    const int kinds[] = {platform::Shape::Rectangle, platform::Shape::Circle};
    Control* pictures[] = {PctCuadr, PctCir};
    for (int k = 0; k < 2; ++k) {
        auto* s = create<platform::Shape>(QStringLiteral("ShSeccion"), k, pictures[k]);
        s->shape = kinds[k];
        s->fillStyle = 0;
        s->fillColor = Wood;
        s->borderColor = Ink;
        s->move(SecL, SecT, SecSide, SecSide);
    }
    PctCir->setVisible(false);
}

void frmPilMade::createLabels()
{
    int n = 0;
    auto label = [&](const char* text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(QString::fromUtf8(text));
        return lb;
    };
    // 0..1 data, 2..5 results, 6 title, 7..10 buckling, 11..12 section,
    // 13..15 fire, 16..18 units of the section boxes (in their pictures).
    for (const char* t : {"Servicio", "Resistente"})
        label(t, UCframe1);
    for (const char* t : {"Coeficientes seguridad:", "Global", "Axil", "Fuego"})
        label(t, UCframe2);
    label("Descripción:", Frm1);
    for (const char* t : {"β  =", "β  =", "x", "y"})
        label(t, FrPandeo);
    for (const char* t : {"Sección", "Dimensiones en cm"})
        label(t, FrGeometria);
    for (const char* t : {"Uso", "Estabilidad al Fuego (minutos) :", "% del perímetro expuesto:"})
        label(t, FrFuego);
    label("cm", PctCuadr)->move(SecL + 750, SecT + SecSide + 20, 300, BoxH);
    label("cm", PctCuadr)->move(SecL + SecSide + 60 + BoxW + 40, SecT + 300, 300, BoxH);
    label("Ø", PctCir)->move(SecL + SecSide + 60, SecT + 300, 200, BoxH);
    create<platform::Label>(QStringLiteral("LbPlanta"), -1, UCframe1)->setCaption(QStringLiteral("Planta"));

    esquema_.creaUnidades();
}

void frmPilMade::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto check = [](platform::CheckBox* box, const char* caption, int value) {
        box->setCaption(QString::fromUtf8(caption));
        box->setValue(value);
    };
    Control* pos = &control(QStringLiteral("FrPosicion"));
    Control* elevation = &control(QStringLiteral("PctAlzado"));
    auto plan = [this](int k) { return &control(QStringLiteral("Ptpilar"), k); };
    const char* spans[] = {"4.50", "4.50", "5.00", "5.00", "4.50", "5.00",
                           "1.10", "1.00", "5.15", "1.00", "4.50", "4.50"};

    // The stored controls, in the window's control order.
    create(CmbPlanta, UCframe1);
    create(CmbServi, UCframe1);
    create(CmbResis, UCframe1);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    text(create(TxtBetaX, FrPandeo), "0");
    text(create(TxtBetaY, FrPandeo), "0");
    check(create(ChkArriostradaX, FrPandeo), "Arriostrada en X", 1);
    check(create(ChkArriostradaY, FrPandeo), "Arriostrada en Y", 1);
    create(CmbForma, FrGeometria);
    text(create(txtTramo, 4, PctCuadr), "30")->move(SecL + SecSide + 60, SecT + 300, BoxW, BoxH);
    text(create(txtTramo, 3, PctCuadr), "30")->move(SecL + 150, SecT + SecSide + 20, BoxW, BoxH);
    text(create(txtTramo, 0, PctCir), "30")->move(SecL + SecSide + 280, SecT + 300, BoxW, BoxH);
    create(CmbUso, FrFuego);
    text(create(TxtEF, FrFuego), "30");
    text(create(TxtPorcent, FrFuego), "100");
    for (int k = 8; k <= 11; ++k)
        text(create(LePil, k, plan(1)), spans[k]);
    for (int k = 0; k <= 3; ++k)
        text(create(LePil, k, plan(0)), spans[k]);
    for (int k = 4; k <= 7; ++k)
        text(create(LePil, k, plan(2)), spans[k]);
    create(cmbesviada, Frm1)->setVisible(false);   // kept with the element, read by nothing
    text(create(LePil, 12, elevation), "3.10");
    check(create(ChRotI, elevation), "Rótula", 0);
    check(create(ChRotS, elevation), "Rótula", 0);
    text(create(TxtQ, 2, elevation), "0");
    text(create(TxtQ, 1, elevation), "0");
    text(create(TxtQ, 3, elevation), "40");
    text(create(TxtQ, 0, elevation), "800");
    check(create(ChPilSup, elevation), "", 1);
    const char* positions[] = {"centro", "borde", "esquina"};
    for (int k = 2; k >= 0; --k)
        create(OpPosPil, k, pos)->setCaption(QString::fromLatin1(positions[k]));
    text(create(txtTitulo, Frm1), "Pilar Madera 01");

    for (const QString& s : ListaServicioMadera())
        CmbServi->addItem(s);
    for (const QString& s : ListaResistenciaMadera())
        CmbResis->addItem(s);
    CmbForma->addItem(QStringLiteral("Rectang."));
    CmbForma->addItem(QStringLiteral("Circular"));
    CmbUso->addItem(QStringLiteral("Vivienda y oficina"));
    CmbUso->addItem(QStringLiteral("Uso público"));
    for (const char* v : {"0.6", "0.7", "0.8", "0.9", "0.8", "0.7", "0.6", "0.6", "0.6", "0.5", "0.5", "0.4"})
        cmbesviada->addItem(QString::fromLatin1(v));
    esquema_.coloca();
    ColocaRotulas(*this);
    EsfuerzosPorLinea(*this);
}

void frmPilMade::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto grid = [](Control* frame) {
        auto* g = new QGridLayout(frame->clientWidget());
        g->setContentsMargins(8, 24, 8, 8);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);
        return g;
    };

    // "Planta", "Servicio", "Resistente" with the classes' button.
    building::PanelDatosPilar(*UCframe1, {{control(QStringLiteral("LbPlanta")).widget(), CmbPlanta->widget()},
                                          {lbl(0), CmbServi->widget(), lbl(1), CmbResis->widget()},
                                          {nullptr, nullptr, nullptr, cmdAyuda->widget()}});
    // "Coeficientes seguridad:" with "Global", "Axil", "Fuego".
    building::PanelResultadosPilar(*UCframe2, lbl(2), {{lbl(3), TxtRes1}, {lbl(4), TxtRes2}, {lbl(5), TxtRes3}});
    // Buckling factors with the bracing.
    building::PanelPandeo(*this, 7);

    // Section: the shape, then the picture of that shape.
    QGridLayout* s = grid(FrGeometria);
    s->addWidget(lbl(11), 0, 0);
    s->addWidget(CmbForma->widget(), 0, 1);
    s->addWidget(lbl(12), 0, 2);
    s->addWidget(PctCuadr->widget(), 1, 0, 1, 3);
    s->addWidget(PctCir->widget(), 1, 0, 1, 3);
    s->setColumnStretch(3, 1);

    // Fire.
    QGridLayout* fire = grid(FrFuego);
    fire->addWidget(lbl(13), 0, 0);
    fire->addWidget(CmbUso->widget(), 0, 1);
    TxtEF->widget()->setFixedWidth(48);
    TxtPorcent->widget()->setFixedWidth(48);
    fire->addWidget(lbl(14), 1, 0);
    fire->addWidget(TxtEF->widget(), 1, 1, Qt::AlignLeft);
    fire->addWidget(lbl(15), 2, 0);
    fire->addWidget(TxtPorcent->widget(), 2, 1, Qt::AlignLeft);

    building::MarcoPilar(*this, lbl(6), {FrPandeo->widget(), FrGeometria->widget(), FrFuego->widget()});
}

void frmPilMade::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    CmbForma->onClick([this] { CmbForma_Click(); });
    ChPilSup->onClick([this] { ChPilSup_Click(); });
    ChRotS->onClick([this] { ChRot_Click(true); });
    ChRotI->onClick([this] { ChRot_Click(false); });
    ChkArriostradaX->onClick([this] { ChkArriostrada_Click(true); });
    ChkArriostradaY->onClick([this] { ChkArriostrada_Click(false); });
    // The forces and the factors follow all the take-down reads in those
    // handlers; the factors follow a span at every key, also one the span
    // check refuses, and the span's rule waits for the whole value.
    esquema_.conecta([this](int k) { OpPosPil_Click(k); }, [this](int k) { LePil_Change(k); },
                     [this](int k) { TxtQ_Change(k); }, [this](int k) { LePil_Entered(k); });
    for (int k : {0, 3, 4})
        txtTramo(k)->onValueEntered([this] { Seccion_Entered(); });
    ConectaBotonesInfo(*this, building::TextosCategoria::Idioma);
}

// ---- load -----------------------------------------------------------------------------

void frmPilMade::comboDefaults()
{
    // The combos are at their first entries (the top storey recalculated as an
    // edge column: no position chosen yet); the hinge symbols follow their boxes.
    ChRot_Click(false);
    ChRot_Click(true);
    LeyendoPropio reformatting(Leyendo);
    FormateaLucesPilar(*this);
}

void frmPilMade::ownDefaults() { OpPosPil(0)->setValue(true); }

void frmPilMade::afterPick()
{
    // An element saved with its section incomplete may hold forces its spans
    // have not given yet, as the span rule held them back: they wait for the
    // section as they did then. A complete section holds nothing back.
    if (lastLoad() == core::LoadStatus::Loaded)
        retenido_ = !seccionValida();
}

// ---- recalculation ----------------------------------------------------------------------

std::optional<building::EntradaBajada> frmPilMade::entrada()
{
    return building::LeeEntradaBajada(*this, building::VarianteBajada::Madera);
}

bool frmPilMade::CalCargas()
{
    const auto e = entrada();
    if (!e || building::CalCargas(*e) != building::FinBajada::Completa)
        return false;
    CalBeta(*e);
    return true;
}

void frmPilMade::CalBeta(const building::EntradaBajada& bajada)
{
    const building::DatosPilar& p = building::CalcPilar;
    EntradaBetaMadera e;
    // The option chosen; without one, the position the take-down took.
    e.posicion = bajada.planta + 1;
    for (int k = 2; k >= 0; --k)
        if (OpPosPil(k)->value())
            e.posicion = k;
    e.luces = {p.CargaPil1, p.CargaPil2, p.CargaPil3, p.CargaPil4};
    e.AlturaPilar = p.AlturaPilar;
    e.LongPilSup = p.LongPilSup;
    e.LongPilInf = p.LongPilInf;
    e.rotulaSup = ChRotS->value();
    e.rotulaInf = ChRotI->value();
    e.arriostradaX = ChkArriostradaX->value();
    e.arriostradaY = ChkArriostradaY->value();
    GuardaFactores(CalBetaMadera(e));
}

void frmPilMade::Recalcula(int muestra)
{
    // A take-down that stopped computed nothing: the boxes keep what they show.
    if (!CalCargas())
        return;
    Muestra(muestra);
    if (muestra & Axil)
        retenido_ = false;
}

void frmPilMade::Muestra(int muestra) { MuestraResultadosPilar(*this, esquema_, muestra); }

bool frmPilMade::seccionValida()
{
    if (CmbForma->listIndex() == 0)
        return ValorCaja(*txtTramo(3)) > 0 && ValorCaja(*txtTramo(4)) > 0;
    return ValorCaja(*txtTramo(0)) > 0;
}

// ---- handlers ---------------------------------------------------------------------------

void frmPilMade::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    // An element being read keeps its stored upper-column tick; the sketch
    // follows the storey. The boxes it sets wait for its own recalculation.
    {
        const QScopedValueRollback<bool> inStorey(enPlanta_, true);
        esquema_.plantaElegida(i, Leyendo);
        if (!Leyendo) {
            esquema_.alturaPlanta(i);
            esquema_.cerramientoPlanta(i);
        }
    }
    if (!Leyendo)
        Recalcula(SetA);
}

void frmPilMade::CmbForma_Click()
{
    const bool rectangular = CmbForma->listIndex() == 0;
    PctCuadr->setVisible(rectangular);
    PctCir->setVisible(!rectangular);
    Seccion_Entered();
}

void frmPilMade::Seccion_Entered()
{
    if (!Leyendo && retenido_ && seccionValida())
        ReglaLuces();
}

void frmPilMade::ChPilSup_Click()
{
    esquema_.pilarSuperior(ChPilSup->value() != 0);
    if (!Leyendo && !enPlanta_)
        Recalcula(SetA);
}

void frmPilMade::ChRot_Click(bool superior)
{
    MuestraRotula(*this, superior, (superior ? ChRotS : ChRotI)->value() == 1);
    if (!Leyendo)
        Recalcula(SetM);
}

void frmPilMade::ChkArriostrada_Click(bool x)
{
    if (!Leyendo)
        Recalcula(x ? FactorX : FactorY);
}

void frmPilMade::OpPosPil_Click(int index)
{
    esquema_.posicion(index);
    if (!Leyendo)
        Recalcula(SetA);
}

void frmPilMade::LePil_Change(int index)
{
    if (index == 12 || Leyendo || enPlanta_)
        return;
    const auto e = entrada();
    if (e && building::LuzCuenta(*e, index))
        Recalcula(FactorX | FactorY);
}

void frmPilMade::LePil_Entered(int index)
{
    if (index == 12 || Leyendo || enPlanta_)
        return;
    const auto e = entrada();
    if (e && building::LuzCuenta(*e, index))
        ReglaLuces();
}

void frmPilMade::ReglaLuces()
{
    const auto e = entrada();
    if (!e || !building::LucesElegidasValidas(*e))
        return;
    if (!seccionValida()) {
        retenido_ = true;
        return;
    }
    Recalcula(SetA);
}

void frmPilMade::TxtQ_Change(int index)
{
    // The take-down does not read the enclosure box: the forces stay.
    if (index == 0)
        esquema_.ecoCerramiento();
}

// ---- main button ------------------------------------------------------------------------

void frmPilMade::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    building::DatosPilar& p = building::CalcPilar;
    c.TituloElem = txtTitulo->text();
    int position = 0;
    for (int k = 0; k < 3; ++k)
        if (OpPosPil(k)->value())
            position = k;
    const std::array<int, 4>& boxes = CajasLucesConversion(position);
    float* spans[] = {&p.CargaPil1, &p.CargaPil2, &p.CargaPil3, &p.CargaPil4};
    for (int j = 0; j < 4; ++j)
        *spans[j] = float(ValorCaja(*LePil(boxes[size_t(j)])));
    if (CmbForma->listIndex() == 0) {
        c.AnchoViga = float(ValorCaja(*txtTramo(3)) / 100);
        c.CantoViga = float(ValorCaja(*txtTramo(4)) / 100);
    } else if (CmbForma->listIndex() == 1) {
        c.AnchoViga = float(ValorCaja(*txtTramo(0)) / 100);
        c.CantoViga = -1;
    }
    p.AxilPilar = float(core::LeeCarga(*this, 3));
    p.MomentoX = float(core::LeeCarga(*this, 1));
    p.MomentoY = float(core::LeeCarga(*this, 2));
}

} // namespace steel_timber
