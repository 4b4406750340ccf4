#include "concrete_floors/frmPilHorm.h"

#include "building/common/ColumnLoads.h"
#include "building/common/ColumnPanels.h"
#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/materials/BarAreas.h"
#include "core/units/LoadBoxes.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>

#include <cmath>
#include <vector>

namespace concrete_floors {

using platform::Control;
using platform::RGB;

namespace {

// "The element ... has no section shape": it is not saved.
constexpr int MsgSeccionSinForma = 1948;

// Section pictures, twips.
constexpr double SecW = 4500, SecH = 4300;
constexpr double RectL = 1500, RectT = 1150, RectS = 1500;
constexpr double BoxH = 285;
// The circular section's bars, under its diameter's caption and box.
constexpr double CircleBarsT = 3480;

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Concrete = RGB(228, 228, 222);
const long Bar = RGB(60, 60, 60);
const long Stirrup = RGB(0, 0, 255);
const long Dimension = RGB(60, 90, 160);

using building::ValorCaja;

} // namespace

const QStringList& frmPilHorm::OrdenControles()
{
    static const QStringList order{
        "CmbPlanta",     "CmbRecub",      "CmbControl",    "CmbAcero",      "CmbHorm",       "TxtRes1",
        "TxtRes2",       "TxtRes3",       "txtW",          "LePil(0)",      "LePil(1)",      "LePil(2)",
        "LePil(3)",      "LePil(4)",      "LePil(5)",      "LePil(6)",      "LePil(7)",      "LePil(8)",
        "LePil(9)",      "LePil(10)",     "LePil(11)",     "CmbForma",      "cmbesviada",    "OpPosPil(2)",
        "OpPosPil(1)",   "OpPosPil(0)",   "txtTitulo",     "UCArmPilar(1)", "UCArmPilar(3)", "UCArmPilar(2)",
        "UCArmPilar(4)", "ChPil(4)",      "ChPil(3)",      "txtTramo(4)",   "txtTramo(3)",   "UCCercos",
        "txtTramo(0)",   "UCArmPilar(0)", "UCNumDiamSep1", "LePil(12)",     "TxtQ(2)",       "TxtQ(1)",
        "TxtQ(3)",       "TxtQ(0)",       "ChPilSup",
    };
    return order;
}

frmPilHorm::frmPilHorm() : ElementForm(QStringLiteral("frmPilHorm")) {}

QList<Control*> frmPilHorm::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmPilHorm::buildControls()
{
    Iniciado = false;
    setCaption(QStringLiteral("Pilares de Hormigón Armado"));
    createContainers();
    createSection();
    createLabels();
    createStored();
    arrangePanels();
    wireHandlers();
}

void frmPilHorm::createContainers()
{
    Control* frm = building::CreaMarcosPilar(*this, QStringLiteral("Pilares Hormigón Armado"));
    create(FrSeccion, frm)->setCaption(QStringLiteral("Geometría pilar"));
    create(FrPlanta, frm)->setCaption(QStringLiteral("Esquema en planta"));
    create(FrAlzado, frm)->setCaption(QStringLiteral("Esquema en alzado"));
    for (auto* pct : {create(PctCuadr, FrSeccion), create(PctCir, FrSeccion)}) {
        pct->setBackColor(White);
        pct->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    }
    PctCir->setVisible(false);
    for (int k : {3, 4}) {
        auto* key = create(Pctllave, k, PctCuadr);
        key->setBackColor(White);
        key->move(k == 3 ? RectL - 230 : RectL + RectS + 80, RectT, 150, RectS);
        key->setVisible(false);
    }
    esquema_.creaFiguras(FrPlanta, FrAlzado);
}

void frmPilHorm::createSection()
{
    int n = 0;
    auto shape = [&](Control* in, double l, double t, double w, double h, long fill, long border, int kind) {
        auto* s = create<platform::Shape>(QStringLiteral("FigSeccion"), n++, in);
        s->shape = kind;
        s->fillStyle = fill < 0 ? 1 : 0;
        s->fillColor = fill < 0 ? 0 : fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](Control* in, double x1, double y1, double x2, double y2, long colour, int width = 1) {
        auto* l = create<platform::Line>(QStringLiteral("LnSeccion"), n++, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    auto bar = [&](Control* in, double x, double y) { shape(in, x - 55, y - 55, 110, 110, Bar, Bar, platform::Shape::Circle); };

    // Rectangular: concrete, stirrup, corner bars; lateral bars in the keys.
    Control* q = PctCuadr;
    shape(q, RectL, RectT, RectS, RectS, Concrete, Ink, platform::Shape::Rectangle);
    shape(q, RectL + 90, RectT + 90, RectS - 180, RectS - 180, -1, Stirrup, platform::Shape::Rectangle);
    for (double x : {RectL + 190, RectL + RectS / 2, RectL + RectS - 190}) {
        bar(q, x, RectT + 190);
        bar(q, x, RectT + RectS - 190);
    }
    for (int k : {3, 4}) {
        Control* key = Pctllave(k);
        const double x = k == 3 ? 110 : 40;
        line(key, x, 30, x, RectS - 30, Dimension, 2);
        line(key, x, 30, k == 3 ? 150 : 0, 30, Dimension, 2);
        line(key, x, RectS - 30, k == 3 ? 150 : 0, RectS - 30, Dimension, 2);
        bar(q, k == 3 ? RectL + 190 : RectL + RectS - 190, RectT + RectS / 2);
    }
    line(q, RectL, RectT + RectS + 420, RectL + RectS, RectT + RectS + 420, Dimension);
    line(q, RectL, RectT + RectS + 330, RectL, RectT + RectS + 510, Dimension);
    line(q, RectL + RectS, RectT + RectS + 330, RectL + RectS, RectT + RectS + 510, Dimension);

    // Circular: concrete, stirrup and six bars.
    Control* c = PctCir;
    shape(c, RectL, RectT, RectS, RectS, Concrete, Ink, platform::Shape::Circle);
    shape(c, RectL + 90, RectT + 90, RectS - 180, RectS - 180, -1, Stirrup, platform::Shape::Circle);
    const double cx = RectL + RectS / 2, cy = RectT + RectS / 2, r = RectS / 2 - 190;
    for (int k = 0; k < 6; ++k) {
        const double a = k * 3.14159265358979 / 3;
        bar(c, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    line(c, RectL, RectT + RectS + 420, RectL + RectS, RectT + RectS + 420, Dimension);
}

void frmPilHorm::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l = -1, double t = 0, double w = 0) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (l >= 0)
            lb->move(l, t, w, BoxH);
        return lb;
    };
    for (const char* t : {"Planta", "Recubrimiento (mm.)", "Control", "Acero", "Hormigón"})
        label(QString::fromUtf8(t), UCframe1);
    for (const char* t : {"Coeficientes seguridad:", "Global", "Axil", "Cercos"})
        label(QString::fromUtf8(t), UCframe2);
    label(QStringLiteral("Descripción:"), Frm1);
    label(QStringLiteral("Forma"), FrSeccion);
    label(QStringLiteral("Flexión esviada"), FrSeccion);
    label(QStringLiteral("Dimensiones en cm.   Armadura lateral por cara."), PctCuadr, 100, 60, 4300)
        ->setWordWrap(true);
    control(QStringLiteral("Etiqueta"), n - 1).move(100, 30, 4300, 2 * BoxH);
    label(QStringLiteral("b="), PctCuadr, RectL + 230, RectT + RectS + 560, 260);
    label(QStringLiteral("h="), PctCuadr, 3320, 750, 260);
    label(QStringLiteral("Cercos pilar"), PctCuadr, 150, 3760, 1100);
    label(QStringLiteral("Dimensiones en cm."), PctCir, 100, 60, 4300);
    label(QStringLiteral("Ø="), PctCir, RectL + 170, RectT + RectS + 560, 320);
    label(QStringLiteral("Armado:"), PctCir, 150, CircleBarsT, 800);
    label(QStringLiteral("Cercos:"), PctCir, 150, 3760, 800);
    auto* note = create(Lbnota, FrSeccion);
    note->setCaption(QStringLiteral("Se considera la armadura superior e inferior como la dispuesta para resistir el "
                                    "máximo momento."));
    note->setWordWrap(true);

    esquema_.creaUnidades();
}

void frmPilHorm::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto bars = [](auto* picker, const char* count, const char* diameter) {
        picker->setNumBarras(QString::fromLatin1(count));
        picker->setDiametro(QString::fromLatin1(diameter));
        return picker;
    };
    Control* pos = &control(QStringLiteral("FrPosicion"));
    Control* elevation = &control(QStringLiteral("PctAlzado"));
    auto plan = [this](int k) { return &control(QStringLiteral("Ptpilar"), k); };

    // The stored controls, in the window's control order.
    create(CmbPlanta, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    text(create(txtW, UCframe2), "Cuantía excesiva");
    const char* spans[] = {"4.50", "4.50", "5.00", "5.00", "4.60", "5.10", "1.10", "1.00", "5.15", "1.00", "4.50", "4.50"};
    for (int k = 0; k < 12; ++k)
        text(create(LePil, k, plan(k < 4 ? 0 : k < 8 ? 2 : 1)), spans[k]);
    create(CmbForma, FrSeccion);
    create(cmbesviada, FrSeccion);
    create(OpPosPil, 2, pos)->setCaption(QStringLiteral("esquina"));
    create(OpPosPil, 1, pos)->setCaption(QStringLiteral("borde"));
    create(OpPosPil, 0, pos)->setCaption(QStringLiteral("centro"));
    text(create(txtTitulo, Frm1), "Pilar Hormigón 01");
    bars(create(UCArmPilar, 1, PctCuadr), "2", "25 ")->move(RectL + 360, RectT - 360);
    bars(create(UCArmPilar, 3, PctCuadr), "2", "12 ")->move(150, RectT + 800);
    bars(create(UCArmPilar, 2, PctCuadr), "2", "25 ")->move(RectL + 360, RectT + RectS + 70);
    bars(create(UCArmPilar, 4, PctCuadr), "2", "12 ")->move(3320, RectT + 800);
    create(ChPil, 4, PctCuadr)->move(3320, RectT + 400, 255, 255);
    create(ChPil, 3, PctCuadr)->move(150, RectT + 400, 255, 255);
    text(create(txtTramo, 4, PctCuadr), "30")->move(3580, 730, 480, BoxH);
    text(create(txtTramo, 3, PctCuadr), "30")->move(RectL + 500, RectT + RectS + 540, 480, BoxH);
    bars(create(UCCercos, PctCuadr), "1", "8 ")->setSeparacion(QStringLiteral("15"));
    UCCercos->move(1300, 3760);
    text(create(txtTramo, 0, PctCir), "30")->move(RectL + 500, RectT + RectS + 540, 480, BoxH);
    bars(create(UCArmPilar, 0, PctCir), "6", "12 ")->move(1000, CircleBarsT);
    bars(create(UCNumDiamSep1, PctCir), "1", "8 ")->setSeparacion(QStringLiteral("15"));
    UCNumDiamSep1->move(1000, 3760);
    text(create(LePil, 12, elevation), "3.10");
    text(create(TxtQ, 2, elevation), "0");
    text(create(TxtQ, 1, elevation), "0");
    text(create(TxtQ, 3, elevation), "40");
    text(create(TxtQ, 0, elevation), "800");
    create(ChPilSup, elevation);

    building::LlenaCombosHormigon(*this);
    CmbForma->addItem(QStringLiteral("Rectang."));
    CmbForma->addItem(QStringLiteral("Circular"));
    for (const char* t : {"0.6", "0.7", "0.8", "0.9", "0.8", "0.7", "0.6", "0.6", "0.6", "0.5", "0.5", "0.4"})
        cmbesviada->addItem(QString::fromLatin1(t));

    // Design state: the optional groups absent, the result indicator hidden.
    for (int k : {3, 4})
        UCArmPilar(k)->setVisible(false);
    txtW->setVisible(false);
    txtW->setLocked(true);
    txtW->lineEdit()->setStyleSheet(QStringLiteral("background: #ff4040; color: white;"));
    esquema_.coloca();
}

void frmPilHorm::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };

    esquema_.colocaDatos();

    // "Coeficientes seguridad:", "Global", "Axil", "Cercos", with the warning box.
    QGridLayout* r =
        building::PanelResultadosPilar(*UCframe2, lbl(5), {{lbl(6), TxtRes1}, {lbl(7), TxtRes2}, {lbl(8), TxtRes3}});
    txtW->widget()->setFixedWidth(120);
    r->addWidget(txtW->widget(), 1, 2);

    // Section: shape, biaxial coefficient, the section's picture, the note.
    auto* s = new QGridLayout(FrSeccion->clientWidget());
    s->setContentsMargins(8, 26, 8, 8);
    s->setVerticalSpacing(4);
    s->addWidget(lbl(10), 0, 0);
    s->addWidget(CmbForma->widget(), 0, 1);
    s->addWidget(lbl(11), 1, 0);
    s->addWidget(cmbesviada->widget(), 1, 1);
    s->addWidget(PctCuadr->widget(), 2, 0, 1, 3);
    s->addWidget(PctCir->widget(), 2, 0, 1, 3);
    Lbnota->widget()->setFixedWidth(platform::TwipsToPx(SecW));
    s->addWidget(Lbnota->widget(), 3, 0, 1, 3);
    s->setColumnStretch(2, 1);
    s->setRowStretch(4, 1);

    building::MarcoPilar(*this, lbl(9), {FrSeccion->widget()});
}

void frmPilHorm::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    ChPilSup->onClick([this] { ChPilSup_Click(); });
    for (int k : {3, 4})
        ChPil(k)->onClick([this, k] { ChPil_Click(k); });
    CmbForma->onClick([this] { CmbForma_Click(); });
    // A span's rule (the check of the position's spans, the larger moment
    // first) runs on the whole value: on a half-typed span the forces would
    // follow whichever keys it passed through.
    esquema_.conecta([this](int k) { OpPosPil_Click(k); }, [](int) {}, [this](int k) { TxtQ_Change(k); },
                     [this](int k) { LePil_Entered(k); });

    // The storey, the upper column, the position and the spans show the
    // forces again in their own handlers; the control level's load factors
    // enter them too. Grade, steel and the enclosure box do not.
    controls::ResultsFollow(*this).add({CmbControl}, [this] { MuestraCargas(); });
}

void frmPilHorm::comboDefaults()
{
    Iniciado = false;
    CmbRecub->setListIndex(3);
    CmbHorm->setListIndex(0);
    CmbAcero->setListIndex(0);
    CmbForma->setListIndex(0);
    Leyendo = true;
    for (int k = 0; k <= 12; ++k)
        LePil(k)->setText(core::Formato2(ValorCaja(*LePil(k))));
    Leyendo = false;
}

void frmPilHorm::ownDefaults()
{
    OpPosPil(0)->setValue(true);
    CmbControl->setListIndex(0);
    Iniciado = true;
    if (CmbPlanta->listCount() > 0)   // a building without storeys offers none
        CmbPlanta->setListIndex(0);
}

bool frmPilHorm::CalCargas()
{
    if (!Iniciado)
        return false;
    const auto e = building::LeeEntradaBajada(*this, building::VarianteBajada::Hormigon);
    return e && aviso_.calcula(*e) == building::FinBajada::Completa;
}

void frmPilHorm::MuestraCargas()
{
    // A take-down that stopped leaves the boxes as they were.
    if (CalCargas())
        esquema_.muestraCargas();
}

void frmPilHorm::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    const building::AvisoSinPosicion::Edicion edicion(aviso_);
    Iniciado = false;
    // An element being read keeps its stored upper-column value.
    esquema_.plantaElegida(i, Leyendo);
    Iniciado = true;
    if (Leyendo)
        return;
    const bool done = CalCargas();
    esquema_.alturaPlanta(i);
    if (done)
        esquema_.muestraCargas();
    esquema_.cerramientoPlanta(i);
}

void frmPilHorm::ChPilSup_Click()
{
    esquema_.pilarSuperior(ChPilSup->value() != 0);
    if (!Leyendo)
        MuestraCargas();
}

void frmPilHorm::ChPil_Click(int index)
{
    const bool present = ChPil(index)->value() != 0;
    UCArmPilar(index)->setVisible(present);
    Pctllave(index)->setVisible(present);
}

void frmPilHorm::CmbForma_Click()
{
    const bool rectangular = CmbForma->listIndex() == 0;
    PctCuadr->setVisible(rectangular);
    Lbnota->setVisible(rectangular);
    PctCir->setVisible(!rectangular);
}

void frmPilHorm::OpPosPil_Click(int index)
{
    esquema_.posicion(index);
    if (!Leyendo)
        MuestraCargas();
}

void frmPilHorm::LePil_Entered(int index)
{
    if (index == 12 || Leyendo)
        return;
    const auto e = building::LeeEntradaBajada(*this, building::VarianteBajada::Hormigon);
    if (!e || !building::LuzCuenta(*e, index) || !building::LucesElegidasValidas(*e))
        return;
    if (!CalCargas())
        return;
    building::DatosPilar& p = building::CalcPilar;
    if (p.MomentoY > p.MomentoX)
        core::Intercambia(p.MomentoX, p.MomentoY);
    esquema_.muestraCargas();
}

void frmPilHorm::TxtQ_Change(int index)
{
    // The take-down does not read the enclosure box: the forces stay.
    if (index == 0)
        esquema_.ecoCerramiento();
}

void frmPilHorm::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    building::DatosPilar& p = building::CalcPilar;
    c.TituloElem = txtTitulo->text();
    CalCargas();
    p.AlturaPilar = float(ValorCaja(*LePil(12)));

    const int shape = CmbForma->listIndex();
    if (shape != 0 && shape != 1) {
        platform::MsgBox(core::Msg(MsgSeccionSinForma) + QStringLiteral(" ") + txtTitulo->text(),
                         platform::MsgStyle::Exclamation);
        refuseSave();
        return;
    }
    const bool rectangular = shape == 0;
    if (rectangular) {
        c.AnchoViga = float(ValorCaja(*txtTramo(3)) / 100);
        c.CantoViga = float(ValorCaja(*txtTramo(4)) / 100);
    } else {
        c.AnchoViga = float(ValorCaja(*txtTramo(0)) / 100);
        c.CantoViga = -1.0f;
    }
    QString cover = CmbRecub->text();
    c.Recubrimiento = float(core::ValPunto(cover) / 1000);

    const float fyd = c.Fyd;
    auto capacity = [fyd](Control& picker) { return float(core::AreaBarras(picker, fyd)); };
    p.CapMecArm1 = p.CapMecArm2 = p.AreaArmSup = p.AreaArmInf = 0;
    if (rectangular) {
        p.CapMecArm1 = capacity(*UCArmPilar(1));
        p.CapMecArm2 = capacity(*UCArmPilar(2));
        if (ChPil(4)->value() == 1)
            p.AreaArmSup = capacity(*UCArmPilar(4));
        if (ChPil(3)->value() == 1)
            p.AreaArmInf = capacity(*UCArmPilar(3));
    } else {
        p.CapMecArm1 = capacity(*UCArmPilar(0));
    }

    // Diameters of the section's groups; a hidden group counts as none.
    p.DiamMax = 0;
    p.DiamMin = 50;
    const std::vector<int> groups = rectangular ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{0};
    for (int k : groups) {
        controls::UCNumDiam* g = UCArmPilar(k);
        QString text = g->visible() ? g->Diametro() : QStringLiteral("0");
        const double d = core::ValPunto(text);
        if (d > 0) {
            if (d > p.DiamMax)
                p.DiamMax = float(d);
            if (d < p.DiamMin)
                p.DiamMin = float(d);
        }
    }

    // The boxes, which the user may have typed over, give the forces.
    p.AxilPilar = float(core::LeeCarga(*this, 3));
    p.MomentoX = float(core::LeeCarga(*this, 1));
    p.MomentoY = float(core::LeeCarga(*this, 2));
}

} // namespace concrete_floors
