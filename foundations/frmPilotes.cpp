/*
 * Builds and runs the pile window: loads, pile type, cap sketch and reinforcement, with a soil
 * panel lying over them that computes the pile's capacity. Two sources feed the capacity box
 * TxtQ(5): the quick estimate of CmbDiam_Click and the panel's figures from CalCapacidad.
 * qCalculada_ remembers the text the panel wrote, so a later edit can tell that figure from one
 * the user typed. Positions that change with the input are kept in boceto_ and reach the controls
 * through ApplySketch. The creation steps depend on one another's order, and the window's own
 * start values wait for Form_Activate.
 */
#include "foundations/frmPilotes.h"

#include "controls/elementframe/ResultsFollow.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationParts.h"
#include "foundations/PiloteCalc.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace foundations {

using platform::Control;
using platform::RGB;

namespace {

// Heights in twips, like the other positions here. A text box of 285 fits a strata row of 300 and
// leaves a gap of 15.
constexpr double BoxH = 285, ComboH = 315;

// Soil panel: columns of the strata grid and the rows' top.
constexpr double ColLabel = 120, ColEspesor = 1250, ColDens = 2300, ColCoh = 3350, ColRozam = 4400, ColSpt = 5450;
// Row i starts at FilaTop + i * Fila, so the tip row (5) starts at 3600 and ends at 3885, just
// above the box of txtQadm at 3960. A seventh row or a taller one would run into it.
constexpr double ColW = 900, FilaTop = 2100, Fila = 300;
constexpr double PanelWidth = 10800;
// Strata sketch.
constexpr double SketchW = 2600, SketchH = 3780, LineX1 = 90, LineX2 = 2510;

// Cap sketch.
constexpr double CapW = 5700, CapH = 4200;
// Outlines of the caps with one and two piles. CmbNumPil_Click hangs the upper and lower tie beams
// on their top and bottom edges.
const RectTw kContorno[2] = {{1200, 1500, 1200, 1200}, {750, 1650, 2100, 900}};
// Indexed by pile count minus one. The first two entries reuse the outlines, so the cap picture
// and the edges the beams are fitted to cannot drift apart.
const RectTw kPilotes[4] = {kContorno[0], kContorno[1], {900, 1200, 1800, 1800}, {900, 1200, 1800, 1800}};
// The start positions touch the one-pile outline: the upper beam ends at 450 + 1050 = 1500, its
// top edge, and the right one begins at 1200 + 1200 = 2400. The index is shared with ChRiostra,
// ImgRiostra and TxtLong.
const RectTw kRiostra[4] = {
    {1530, 450, 540, 1050},   // upper
    {1530, 2700, 540, 1050},  // lower
    {2400, 1830, 1050, 540},  // right
    {150, 1830, 1050, 540},   // left
};
// The boxes of the upper and lower beams start 100 twips below the beam's top (450 and 550, 2700
// and 2800), the same offset CmbNumPil_Click applies when it moves them.
const RectTw kCheck[4] = {{2130, 550, 255, 255}, {2130, 2800, 255, 255}, {2800, 2430, 255, 255}, {550, 2430, 255, 255}};

// Gives the name of an array member as the stored order and the sketch spell it: key("LineE", 2)
// is "LineE(2)". boceto_ entries are defined and looked up under this text, so both sides must
// build it here.
QString key(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// The strata total as the panel shows it: single precision, seven digits.
QString textoLongitud(float L)
{
    // A total that is infinite or not a number shows as an empty box.
    if (!std::isfinite(L))
        return {};
    // Going through seven digits of text drops the tail a float gains when widened: 12.3f would
    // otherwise read 12.3000002 as a double, while here it becomes "12.3" and then 12.3.
    return platform::generalNumber(QString::number(double(L), 'g', 7).toDouble());
}

} // namespace

// Names the controls that are stored, in a fixed order that createPanel and createStored also
// follow when they create them. Some arrays run downwards (cmbPil, ChRiostra) or out of sequence
// (TxtQ), so the list must not be tidied into ascending order.
const QStringList& frmPilotes::OrdenControles()
{
    // Built on the first call and then shared. Callers get a reference to this static list, which
    // stays valid for the life of the program.
    static const QStringList order = [] {
        QStringList o{"txtQadm", "CmbApoyo", "ChNF", "CmbEstratos", "TxtLongPil"};
        for (const char* arr : {"txtEspesor", "txtCohesion", "txtRozam", "txtSPT"})
            for (int i = 0; i <= 5; ++i)
                o << key(arr, i);
        o << "CmbCaract" << "cmbSuelo" << "TxtNF";
        for (int i = 0; i <= 5; ++i)
            o << key("txtDens", i);
        o << "txtQu" << "txtAp" << "txtS" << "txtLe" << "txtKsp" << "txtQd";
        o << "TxtRes1(2)" << "TxtRes1(3)";
        for (int i = 5; i >= 0; --i)
            o << key("cmbPil", i);
        o << "CmbTipos" << "UCPilote" << "UCEncepado" << "TxtQ(2)" << "TxtQ(1)" << "TxtQ(0)" << "CmbDiam"
          << "TxtLPilote" << "TxtQ(5)" << "TxtQ(3)" << "TxtQ(4)" << "TxCota(0)" << "TxCota(1)" << "TxtH";
        for (int i = 3; i >= 0; --i)
            o << key("ChRiostra", i);
        o << "TxtSep" << "txtTitulo" << "TxCota(12)" << "TxCota(11)";
        for (int i = 0; i <= 3; ++i)
            o << key("TxtLong", i);
        o << "UCViga(2)" << "UCViga(3)" << "CmbRecub" << "cmbControl" << "CmbAcero" << "CmbHorm" << "CmbNumPil"
          << "TxtRes1(4)" << "TxtRes1(0)" << "TxtRes1(1)";
        return o;
    }();
    return order;
}

frmPilotes::frmPilotes() : ElementForm(QStringLiteral("frmPilotes")) {}

QList<Control*> frmPilotes::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

// The order matters. Containers come first because the later steps look them up by name, and
// createLabels asks the TxtQ boxes for their container. arrangeWindow still creates CmdCapacidad,
// which wireHandlers then connects. Wiring last also keeps the start texts and list items from
// running this window's handlers on a half-built window.
void frmPilotes::buildControls()
{
    setCaption(QStringLiteral("Pilotes"));
    Listado1->setVisible(false);
    UCBhelp->setVisible(false);
    createContainers();
    createPanel();
    createStored();
    createLabels();
    arrangePanel();
    arrangeWindow();
    wireHandlers();
}

void frmPilotes::createContainers()
{
    // The soil panel lies over the window, hidden until it is asked for.
    auto* panel = create(UCSuelo);
    panel->setCaption(QStringLiteral("Datos del terreno"));
    panel->move(0, 0, PanelWidth, PanelRoca);
    // CmdCapacidad_Click shows the panel and CierraPanel hides it again.
    panel->setVisible(false);
    auto* roca = create(UCframe11, panel);
    roca->setCaption(QStringLiteral("DETERMINACIÓN DE LA PRESIÓN DE SERVICIO EN ROCA"));
    roca->move(120, 4700, 10560, 2300);
    auto* pic = create(Picture2, panel);
    pic->setBackColor(RGB(255, 255, 255));
    pic->move(7950, 420, SketchW, SketchH);
    PonDibujo(pic, Dibujo(Pieza::ColumnaTerreno, SketchW, SketchH));

    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Pilotes"));
    // These frames have no member of their own, so the rest of the code finds them with control()
    // under the names given here. Renaming one means changing each of those lookups.
    const std::pair<const char*, const char*> marcos[] = {
        {"FrmRecom", "Recomendaciones"},
        {"FrmTipo", "Definición del tipo de pilotes"},
        {"FrmArmados", "Armados"},
        {"FrmCargas", "Datos y Cargas"},
        {"FrmCapacidad", "Capacidad carga/pilote"},
    };
    for (const auto& [name, caption] : marcos)
        create<controls::UCframe>(QString::fromLatin1(name), -1, frm)->setCaption(QString::fromUtf8(caption));
    auto* cap = create(Picture4, frm);
    cap->setBackColor(RGB(255, 255, 255));
    cap->widget()->setFixedSize(platform::TwipsToPx(CapW), platform::TwipsToPx(CapH));
    // Sits inside FrmArmados, so it can be created only after the loop above has made that frame.
    auto* riostra = create<platform::PictureBox>(QStringLiteral("PictRiostra"), -1,
                                                 &control(QStringLiteral("FrmArmados")));
    riostra->setBackColor(RGB(255, 255, 255));
    riostra->widget()->setFixedSize(platform::TwipsToPx(1900), platform::TwipsToPx(1500));

    // The cap sketch: outlines (reference only), the caps of each pile
    // count, the tie beams.
    for (int k = 0; k < 2; ++k) {
        auto* s = create(ShRiost, k, cap);
        s->move(kContorno[k].left, kContorno[k].top, kContorno[k].width, kContorno[k].height);
        s->setVisible(false);
        // The hidden shape never moves. Its entry in boceto_ is what CmbNumPil_Click reads to
        // place the beams.
        boceto_.define(key("ShRiost", k), kContorno[k]);
    }
    const Pieza encepados[4] = {Pieza::EncepadoUno, Pieza::EncepadoDos, Pieza::EncepadoTres, Pieza::EncepadoCuatro};
    for (int k = 0; k < 4; ++k) {
        auto* img = create(ImgPil, k, cap);
        img->move(kPilotes[k].left, kPilotes[k].top, kPilotes[k].width, kPilotes[k].height);
        PonDibujo(img, Dibujo(encepados[k], kPilotes[k].width, kPilotes[k].height));
        // Starts with the one-pile cap. These pictures need no entry in boceto_, since choosing a
        // pile count shows or hides them without moving them.
        img->setVisible(k == 0);
    }
    for (int k = 0; k < 4; ++k) {
        auto* img = create(ImgRiostra, k, cap);
        img->move(kRiostra[k].left, kRiostra[k].top, kRiostra[k].width, kRiostra[k].height);
        PonDibujo(img, Dibujo(k < 2 ? Pieza::RiostraVertical : Pieza::RiostraHorizontal, kRiostra[k].width,
                              kRiostra[k].height));
        img->setVisible(false);
        // Unlike the caps, the beams are entered in the sketch, because the upper and lower ones
        // move when the cap changes from one pile to two.
        boceto_.define(key("ImgRiostra", k), kRiostra[k]);
    }
    auto* pilar = create<platform::Image>(QStringLiteral("ImgPilar"), -1, cap);
    pilar->move(3700, 150, 1300, 1300);
    PonDibujo(pilar, Dibujo(Pieza::PilarMomentos, 1300, 1300));
    auto* seccion = create<platform::Image>(QStringLiteral("ImgSeccion"), -1, cap);
    seccion->move(3700, 2100, 1400, 1350);
    PonDibujo(seccion, Dibujo(Pieza::SeccionEncepado, 1400, 1350));
    auto* viga = create<platform::Image>(QStringLiteral("ImgSeccRiostra"), -1, riostra);
    viga->move(300, 100, 900, 1000);
    PonDibujo(viga, Dibujo(Pieza::SeccionViga, 900, 1000));
}

void frmPilotes::createPanel()
{
    Control* panel = UCSuelo;
    // Fills and places a text box and hands it back, so the caller can lock or hide it in the same
    // statement.
    auto box = [](platform::TextBox* b, const QString& text, double l, double t, double w = ColW) {
        b->setText(text);
        b->move(l, t, w, BoxH);
        return b;
    };
    auto combo = [](platform::ComboBox* c, const QStringList& items, double l, double t, double w) {
        for (const QString& item : items)
            c->addItem(item);
        c->move(l, t, w, ComboH);
        return c;
    };
    const double rowY[6] = {FilaTop, FilaTop + Fila, FilaTop + 2 * Fila, FilaTop + 3 * Fila, FilaTop + 4 * Fila,
                            FilaTop + 5 * Fila};

    // The panel's stored controls, in the window's control order.
    box(create(txtQadm, panel), QString(), 1950, 3960, 900)->setLocked(true);
    combo(create(CmbApoyo, panel), {QStringLiteral("Roca"), QStringLiteral("Suelo")}, 850, 420, 1300);
    create(ChNF, panel)->setCaption(QStringLiteral("Nivel freático"));
    ChNF->move(4750, 435, 1650, 255);
    ChNF->setValue(1);
    // The list index is the stratum count minus one, and also the index of the last stratum's row.
    // Five strata use rows 0 to 4; row 5 is kept for the ground under the tip.
    combo(create(CmbEstratos, panel), {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
                                       QStringLiteral(" 4"), QStringLiteral(" 5")},
          3850, 420, 700);
    // Locked because the user does not type it: CmdCapacidad_Click copies the pile length into it
    // and Redibuja replaces that with the sum of the strata.
    box(create(TxtLongPil, panel), QStringLiteral("12"), 4750, 1200, 700)->setLocked(true);
    for (int i = 0; i <= 5; ++i) {
        // The first stratum starts at 12, the same as the start length of the pile, so a new
        // window passes the length check of UCOK2_Click. The tip row gets no thickness and its box
        // stays hidden.
        auto* b = box(create(txtEspesor, i, panel), i == 0 ? QStringLiteral("12") : i < 5 ? QStringLiteral("5") : QString(),
                      ColEspesor, rowY[i]);
        b->setVisible(i == 0);
    }
    for (int i = 0; i <= 5; ++i)
        box(create(txtCohesion, i, panel), i < 5 ? QStringLiteral("10") : QStringLiteral("50"), ColCoh, rowY[i])
            ->setVisible(i == 0 || i == 5);
    for (int i = 0; i <= 5; ++i)
        box(create(txtRozam, i, panel), QStringLiteral("30"), ColRozam, rowY[i])->setVisible(i == 0 || i == 5);
    for (int i = 0; i <= 5; ++i)
        box(create(txtSPT, i, panel), i < 5 ? QStringLiteral("20") : QStringLiteral("40"), ColSpt, rowY[i])
            ->setVisible(false);
    combo(create(CmbCaract, panel),
          {QStringLiteral("Determinación por soluciones analíticas"),
           QStringLiteral("Determinación por n. golpes ensayo Penetración dinámica")},
          3950, 840, 3900);
    combo(create(cmbSuelo, panel), {QStringLiteral("Granular"), QStringLiteral("Fino")}, 1250, 1200, 1300);
    box(create(TxtNF, panel), QStringLiteral("10"), 6450, 420, 600);
    for (int i = 0; i <= 5; ++i)
        box(create(txtDens, i, panel), QStringLiteral("18"), ColDens, rowY[i])->setVisible(i == 0);
    // The two buttons are not in OrdenControles: they carry no value to store.
    create(UCOK1, panel)->setCaption(QStringLiteral("Cerrar"));
    UCOK1->move(5650, 3930, 1200, 360);
    create(UCOK2, panel)->setCaption(QStringLiteral("Calcular"));
    UCOK2->move(4300, 3930, 1200, 360);
    Control* roca = UCframe11;
    box(create(txtQu, roca), QStringLiteral("20000"), 5600, 400, 900);
    box(create(txtAp, roca), QStringLiteral("5"), 5600, 760, 900);
    box(create(txtS, roca), QStringLiteral("300"), 5600, 1120, 900);
    box(create(txtLe, roca), QStringLiteral("1.2"), 5600, 1480, 900);
    // Ksp and the service pressure are results. CalCapacidad writes them when the calculation
    // yields them, and VaciaCapacidad empties them.
    box(create(txtKsp, roca), QStringLiteral("0.50"), 5600, 1840, 900)->setLocked(true);
    box(create(txtQd, roca), QStringLiteral("10000"), 9400, 1840, 900)->setLocked(true);

    // The strata sketch: ground (0), boundaries (1..4), tip (5), numbers,
    // water table.
    auto* nf = create(ShNF, Picture2);
    nf->fillStyle = 0;
    nf->fillColor = RGB(150, 200, 255);
    nf->borderColor = RGB(60, 120, 220);
    // The four boundaries start at 0 and hidden; Redibuja gives them a height before they matter.
    // Ground line and tip line stay where they are put here.
    const double ys[6] = {EstratoTop, 0, 0, 0, 0, EstratoBottom};
    for (int i = 0; i <= 5; ++i) {
        auto* l = create(LineE, i, Picture2);
        l->borderColor = RGB(90, 60, 30);
        l->borderWidth = 2;
        l->setPoints(LineX1, ys[i], LineX2, ys[i]);
        l->setVisible(i == 0 || i == 5);
        // Entered in the sketch as well as drawn, because ApplySketch works from boceto_ and
        // Redibuja changes only the entry.
        boceto_.defineLine(key("LineE", i), {LineX1, ys[i], LineX2, ys[i]});
    }
    for (int i = 0; i <= 4; ++i) {
        auto* lb = create(LabelE, i, Picture2);
        lb->setCaption(QString::number(i + 1));
        lb->move(LineX2 - 330, EstratoTop + 30, 240, 240);
        lb->setVisible(i == 0);
        boceto_.define(key("LabelE", i), {LineX2 - 330, EstratoTop + 30, 240, 240});
    }
    // Without a computed layout the water is a strip of zero height at the bottom of the ground.
    // Redibuja falls back to this same rectangle.
    boceto_.define(QStringLiteral("ShNF"), {LineX1, EstratoBottom, LineX2 - LineX1, 0});
}

void frmPilotes::createStored()
{
    // With no left coordinate given, l stays at -1 and the box is not moved: the grids of
    // arrangeWindow place it. Boxes on the two sketches pass real coordinates, since no layout
    // manages them.
    auto box = [](platform::TextBox* b, const QString& text, double l = -1, double t = 0, double w = 600) {
        b->setText(text);
        if (l >= 0)
            b->move(l, t, w, BoxH);
        return b;
    };
    auto items = [](platform::ComboBox* c, const QStringList& list) {
        for (const QString& item : list)
            c->addItem(item);
        return c;
    };
    Control* frm = &control(QStringLiteral("Frm1"));
    Control* recom = &control(QStringLiteral("FrmRecom"));
    Control* tipo = &control(QStringLiteral("FrmTipo"));
    Control* armados = &control(QStringLiteral("FrmArmados"));
    Control* cargas = &control(QStringLiteral("FrmCargas"));
    Control* capacidad = &control(QStringLiteral("FrmCapacidad"));
    Control* cap = Picture4;
    Control* seccion = &control(QStringLiteral("PictRiostra"));

    // The window's stored controls, in its control order.
    create(TxtRes1, 2, recom)->setLocked(true);
    create(TxtRes1, 3, recom)->setLocked(true);
    // Shares a grid cell with cmbPil(1) and starts hidden. Its index goes into TensionEstructural
    // together with the pile type, so the order of the items is part of the calculation.
    items(create(cmbPil, 5, tipo), {QStringLiteral("Coher. consist. media."), QStringLiteral("Coher. consist. firme."),
                                    QStringLiteral("Alterna coher.medio gran."), QStringLiteral("Gravas y arenas sueltas"),
                                    QStringLiteral("Gravas en profundidad")})
        ->setVisible(false);
    items(create(cmbPil, 4, tipo),
          {QStringLiteral("<20 pilares"), QStringLiteral("20-100  pilares"), QStringLiteral(">100 pilares")});
    items(create(cmbPil, 3, tipo), {QStringLiteral("0-200 toneladas"), QStringLiteral("200-500 toneladas")});
    items(create(cmbPil, 2, tipo), {QStringLiteral("Gravas, bolos pequeños"), QStringLiteral("Bolos grandes y equival."),
                                    QStringLiteral("Gran. fino con agua"), QStringLiteral("Flujo de agua"),
                                    QStringLiteral("Medio agresivo")});
    items(create(cmbPil, 1, tipo),
          {QStringLiteral("Roca sana 10-20 m prof."), QStringLiteral("Roca sana 20-40 m prof."),
           QStringLiteral("Coher. duro 10-20 m prof."), QStringLiteral("Coher. duro 20-40 m prof."),
           QStringLiteral("Gran. compacto 10-20 m"), QStringLiteral("Gran. compacto 20-40 m"), QStringLiteral("HA-50")});
    items(create(cmbPil, 0, tipo), {QStringLiteral("Punta>3Fuste"), QStringLiteral("Punta<=3Fuste")});
    // The index is what the calculations receive, and Form_Activate picks index 4, the CPI-6
    // entry. Adding or reordering items would shift both.
    items(create(CmbTipos, tipo),
          {QStringLiteral("CPI-2 Pilote de desplazamiento con azuche"),
           QStringLiteral("CPI-3 Pilote de desplazamiento con tapón de gravas"),
           QStringLiteral("CPI-4 Pilote de extracción con entubación recuperable"),
           QStringLiteral("CPI-5 Pilote de extracción con camisa perdida"),
           QStringLiteral("CPI-6 Pilote perforado con lodos"), QStringLiteral("CPI-7 Pilote barrenado sin entubación"),
           QStringLiteral("CPI-8 Pilote barrenado hormigonado por barrena")});
    // A braced list is evaluated from left to right, so UCPilote is created before UCEncepado, as
    // the stored order has it.
    for (auto* p : {create(UCPilote, armados), create(UCEncepado, armados)}) {
        p->setNumBarras(QStringLiteral("6"));
        p->setDiametro(QStringLiteral("12 "));
    }
    box(create(TxtQ, 2, cargas), QStringLiteral("0"));
    box(create(TxtQ, 1, cargas), QStringLiteral("0"));
    box(create(TxtQ, 0, cargas), QStringLiteral("40"));
    QStringList diametros;
    // The items follow DiametrosPilote one for one, which lets CmbDiam_Click use the list index
    // directly as an index into that table.
    for (int d : DiametrosPilote)
        diametros << QString::number(d);
    items(create(CmbDiam, cargas), diametros);
    box(create(TxtLPilote, cargas), QStringLiteral("12"));
    box(create(TxtQ, 5, capacidad), QStringLiteral("40"));
    box(create(TxtQ, 3, capacidad), QString());
    box(create(TxtQ, 4, capacidad), QString());
    box(create(TxCota, 0, cap), QStringLiteral("30"), 4100, 1500, 500);
    box(create(TxCota, 1, cap), QStringLiteral("30"), 5050, 600, 500);
    box(create(TxtH, cap), QStringLiteral("60"), 5150, 2500, 500);
    // Runs downwards to match the stored order. The sketch entry is needed because the boxes of
    // the upper and lower beams move along with them.
    for (int i = 3; i >= 0; --i) {
        auto* ch = create(ChRiostra, i, cap);
        ch->move(kCheck[i].left, kCheck[i].top, kCheck[i].width, kCheck[i].height);
        ch->setToolTipText(QStringLiteral("Riostra"));
        boceto_.define(key("ChRiostra", i), kCheck[i]);
    }
    box(create(TxtSep, cap), QStringLiteral("100"), 2750, 3550, 550);
    box(create(txtTitulo, frm), QStringLiteral("Pilote 01"));
    box(create(TxCota, 12, seccion), QStringLiteral("40"), 450, 1150, 500);
    box(create(TxCota, 11, seccion), QStringLiteral("40"), 1300, 450, 500);
    for (int i = 0; i <= 3; ++i)
        box(create(TxtLong, i, armados), QStringLiteral("4"));
    create(UCViga, 2, armados)->setNumBarras(QStringLiteral("4"));
    UCViga(2)->setDiametro(QStringLiteral("25 "));
    create(UCViga, 3, armados)->setNumBarras(QStringLiteral("3"));
    UCViga(3)->setDiametro(QStringLiteral("25 "));
    create(CmbRecub, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    LlenaCombosCimentacion(*this);
    HormigonesSiete(*CmbHorm);   // this window's own list: kept as stored
    items(create(CmbNumPil, UCframe1), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("4")})
        ->setEditable(true);
    for (int i : {4, 0, 1})
        create(TxtRes1, i, UCframe2)->setLocked(true);
}

void frmPilotes::createLabels()
{
    // Loads: N in t, moments in m·t; capacities in t.
    const char* st[6] = {"t", "m·t", "m·t", "t", "t", "t"};
    const char* si[6] = {"kN", "m·kN", "m·kN", "kN", "kN", "kN"};
    // Taking the container from the box itself puts the unit labels of 0 to 2 in the loads frame
    // and those of 3 to 5 in the capacity frame. The unit arrays must keep the index order of
    // TxtQ.
    for (int i = 0; i <= 5; ++i)
        UnitLabels(*this, i, TxtQ(i)->container(), QString::fromUtf8(st[i]), QString::fromUtf8(si[i]),
                   QStringLiteral("10"));

    // Soil panel.
    Control* panel = UCSuelo;
    Etiqueta(*this, panel, QStringLiteral("Apoyo"), ColLabel, 450, 700);
    Etiqueta(*this, panel, QStringLiteral("Nº de estratos"), 2300, 450, 1500);
    Etiqueta(*this, panel, QStringLiteral("m."), 7100, 450, 400);
    Etiqueta(*this, panel, QStringLiteral("Característica mecánica determinada por"), ColLabel, 870, 3800);
    Etiqueta(*this, panel, QStringLiteral("Tipo suelo"), ColLabel, 1230, 1100);
    Etiqueta(*this, panel, QStringLiteral("Longitud pilote (m.)"), 2800, 1230, 1900);
    Etiqueta(*this, panel, QStringLiteral("Carga pilote (kN) "), ColLabel, 3990, 1800);
    const char* cabeceras[5] = {"Espesor estrato (m.)", "Peso específico kN/m3", "Cohesión kN/m2",
                                "Ángulo rozamiento º", "Número golpes SPT"};
    const double columnas[5] = {ColEspesor, ColDens, ColCoh, ColRozam, ColSpt};
    for (int c = 0; c < 5; ++c) {
        auto* lb = create(lblColumna, c, panel);
        lb->setCaption(QString::fromUtf8(cabeceras[c]));
        lb->setWordWrap(true);
        // Each heading is 900 + 150 = 1050 wide, exactly the distance between two columns (1250 to
        // 2300), so neighbours meet without overlapping.
        lb->move(columnas[c] - 30, 1440, ColW + 150, 660);
        // The fifth heading belongs to the SPT method. It stays hidden until CmbCaract_Click swaps
        // the columns.
        lb->setVisible(c < 4);
    }
    for (int i = 0; i <= 5; ++i) {
        auto* lb = create(lblSuelo, i, panel);
        lb->setCaption(i < 5 ? QStringLiteral("Estrato %1").arg(i + 1) : QStringLiteral("Estr. Punta"));
        lb->move(ColLabel, FilaTop + i * Fila + 30, 1100, 240);
        // The first stratum and the tip row are there from the start; Redibuja brings in rows 1 to
        // 4 as the count grows.
        lb->setVisible(i == 0 || i == 5);
    }
    Control* roca = UCframe11;
    Etiqueta(*this, roca, QStringLiteral("Resistencia a compresión de la roca sana qu (kN/m2)"), 150, 430, 5400);
    Etiqueta(*this, roca, QStringLiteral("Apertura de discontinuidades (mm)"), 150, 790, 5400);
    auto* nota = Etiqueta(*this, roca, QStringLiteral("a < 5 mm en junta sana; a < 25 mm en junta rellena de suelo"),
                          6650, 730, 3800, 420);
    nota->setWordWrap(true);
    Etiqueta(*this, roca, QStringLiteral("Espaciamiento de discontinuidades (mm): s > 300 mm"), 150, 1150, 5400);
    Etiqueta(*this, roca, QStringLiteral("Longitud de empotramiento del pilote en la roca (m)"), 150, 1510, 5400);
    Etiqueta(*this, roca, QStringLiteral("Ksp"), 150, 1870, 5400);
    Etiqueta(*this, roca, QStringLiteral("Presión de servicio (kN/m2)"), 6700, 1870, 2600);

    // Cap sketch.
    Control* cap = Picture4;
    create(LbSep, cap)->setCaption(QStringLiteral("cm"));
    LbSep->move(3350, 3580, 400, 240);
    Etiqueta(*this, cap, QStringLiteral("Separación ejes"), 2300, 3300, 1500);
    Etiqueta(*this, cap, QStringLiteral("Cotas en cm."), 3700, 3800, 1500);
    auto* canto = create<platform::Label>(QStringLiteral("LbCanto"), -1, cap);
    canto->setCaption(QStringLiteral("Canto insuficiente"));
    canto->setForeColor(RGB(255, 0, 0));
    canto->move(3700, 3550, 1900, 240);
    canto->setVisible(false);
    Etiqueta(*this, &control(QStringLiteral("PictRiostra")), QStringLiteral("cm"), 1300, 1150, 400);
}

void frmPilotes::arrangePanel()
{
    // The sketch's lines lie over the soil picture.
    for (auto* l : LineE.members())
        l->widget()->raise();
    // Raised after the lines, so a number stays readable where a boundary crosses it.
    for (auto* l : LabelE.members())
        l->widget()->raise();
}

void frmPilotes::arrangeWindow()
{
    auto grid = [](Control* frame) {
        auto* g = new QGridLayout(frame->clientWidget());
        g->setContentsMargins(8, 24, 8, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        return g;
    };
    auto label = [this](Control* in, const QString& text) { return Etiqueta(*this, in, text)->widget(); };

    DisponMateriales(UCframe1, {{QStringLiteral("Recubrimiento (mm.)"), CmbRecub},
                                {QStringLiteral("Control"), cmbControl},
                                {QStringLiteral("Acero"), CmbAcero},
                                {QStringLiteral("Hormigón"), CmbHorm},
                                {QStringLiteral("Num. pilotes"), CmbNumPil}});
    // The first row has no control: it is a heading over the three safety factors.
    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad"), nullptr},
                                {QStringLiteral("Riostras"), TxtRes1(4)},
                                {QStringLiteral("Pilotes"), TxtRes1(0)},
                                {QStringLiteral("Encepado"), TxtRes1(1)}});

    Control* tipo = &control(QStringLiteral("FrmTipo"));
    auto* gt = grid(tipo);
    const std::pair<const char*, Control*> tipos[] = {
        {"Relacción punta/fuste", cmbPil(0)},   {"Estratos de apoyo", cmbPil(1)},
        {"Estratos que atraviesa", cmbPil(2)},  {"Carga media por pilar en t ", cmbPil(3)},
        {"Núm. pilares del edificio", cmbPil(4)}, {"Tipo", CmbTipos},
    };
    int r = 0;
    for (const auto& [text, c] : tipos) {
        gt->addWidget(label(tipo, QString::fromUtf8(text)), r, 0);
        // r is still the current row here, as it is raised only in the next statement. Row 5 is
        // the pile type, whose long captions get the wider box.
        c->widget()->setFixedWidth(r == 5 ? 200 : 150);
        gt->addWidget(c->widget(), r++, 1);
    }
    // A grid cell may hold several widgets. cmbPil_Click keeps one of these two visible, so they
    // take turns in the same place.
    cmbPil(5)->widget()->setFixedWidth(150);
    gt->addWidget(cmbPil(5)->widget(), 1, 1);   // where cmbPil(1) stands

    Control* cargas = &control(QStringLiteral("FrmCargas"));
    auto* gc = grid(cargas);
    const std::pair<const char*, int> q[] = {{"N=", 0}, {"Mx=", 1}, {"My=", 2}};
    r = 0;
    for (const auto& [text, i] : q) {
        gc->addWidget(label(cargas, QString::fromLatin1(text)), r, 0);
        TxtQ(i)->widget()->setFixedWidth(60);
        gc->addWidget(TxtQ(i)->widget(), r, 1);
        // The labels of both unit systems go into the same cell, so either one stands right beside
        // the box.
        gc->addWidget(lbST(i)->widget(), r, 2);
        gc->addWidget(lbSI(i)->widget(), r++, 2);
    }
    gc->addWidget(label(cargas, QStringLiteral("Diámetro (cm.)")), r, 0);
    CmbDiam->widget()->setFixedWidth(60);
    gc->addWidget(CmbDiam->widget(), r++, 1);
    gc->addWidget(label(cargas, QStringLiteral("Longitud (m.)")), r, 0);
    TxtLPilote->widget()->setFixedWidth(60);
    gc->addWidget(TxtLPilote->widget(), r++, 1);
    // The empty row after the last one takes the spare height and keeps the rows together at the
    // top. r has already moved past the last row used.
    gc->setRowStretch(r, 1);

    Control* capacidad = &control(QStringLiteral("FrmCapacidad"));
    auto* gq = grid(capacidad);
    const std::pair<const char*, int> c[] = {{"Q =", 5}, {"punta", 3}, {"fuste", 4}};
    r = 0;
    for (const auto& [text, i] : c) {
        gq->addWidget(label(capacidad, QString::fromLatin1(text)), r, 0);
        TxtQ(i)->widget()->setFixedWidth(60);
        gq->addWidget(TxtQ(i)->widget(), r, 1);
        gq->addWidget(lbST(i)->widget(), r, 2);
        gq->addWidget(lbSI(i)->widget(), r++, 2);
    }
    // Created here and not in createStored, since it has no stored value. It must exist before
    // wireHandlers connects it.
    create(CmdCapacidad, capacidad)->setCaption(QStringLiteral("Calcular capacidad"));
    CmdCapacidad->widget()->setFixedSize(130, 26);
    gq->addWidget(CmdCapacidad->widget(), r++, 0, 1, 3);
    gq->setRowStretch(r, 1);

    Control* recom = &control(QStringLiteral("FrmRecom"));
    auto* gr = grid(recom);
    gr->addWidget(label(recom, QStringLiteral("Mejores pilotes")), 0, 0);
    gr->addWidget(TxtRes1(2)->widget(), 0, 1);
    gr->addWidget(label(recom, QStringLiteral("Pilotes imposibles")), 1, 0);
    gr->addWidget(TxtRes1(3)->widget(), 1, 1);

    Control* armados = &control(QStringLiteral("FrmArmados"));
    auto* ga = grid(armados);
    ga->addWidget(label(armados, QStringLiteral("Armado longitudinal")), 0, 1);
    ga->addWidget(label(armados, QStringLiteral("Pilotes")), 1, 0);
    ga->addWidget(UCPilote->widget(), 1, 1);
    ga->addWidget(label(armados, QStringLiteral("Armado longit. inferior")), 2, 1);
    ga->addWidget(label(armados, QStringLiteral("Encepado")), 3, 0);
    ga->addWidget(UCEncepado->widget(), 3, 1);
    ga->addWidget(label(armados, QStringLiteral("Riostras")), 0, 2);
    ga->addWidget(label(armados, QStringLiteral("Superior")), 1, 2);
    ga->addWidget(UCViga(2)->widget(), 1, 3);
    ga->addWidget(label(armados, QStringLiteral("Inferior")), 3, 2);
    ga->addWidget(UCViga(3)->widget(), 3, 3);
    ga->addWidget(control(QStringLiteral("PictRiostra")).widget(), 0, 4, 4, 1);
    // Made without a parent: addLayout below hands it to the grid of the frame, which then owns it
    // and its widgets get that frame as parent.
    auto* longitudes = new QGridLayout;
    longitudes->addWidget(label(armados, QStringLiteral("Longitudes (m.)")), 0, 0, 1, 2);
    const char* riostras[4] = {"Riostra sup.", "Riostra inf.", "Riostra der.", "Riostra izq."};
    // Beam i goes to row i + 1 because row 0 holds the heading. The captions follow the beam
    // index: upper, lower, right, left.
    for (int i = 0; i <= 3; ++i) {
        longitudes->addWidget(label(armados, QString::fromLatin1(riostras[i])), i + 1, 0);
        TxtLong(i)->widget()->setFixedWidth(50);
        longitudes->addWidget(TxtLong(i)->widget(), i + 1, 1);
    }
    ga->addLayout(longitudes, 0, 5, 5, 1);
    ga->setColumnStretch(6, 1);

    Control* frm = &control(QStringLiteral("Frm1"));
    auto* f = new QGridLayout(frm->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(6);
    auto* title = new QHBoxLayout;
    title->addWidget(label(frm, QStringLiteral("Descripción:")));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title, 0, 0, 1, 2);
    f->addWidget(tipo->widget(), 1, 0);
    f->addWidget(recom->widget(), 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(cargas->widget());
    middle->addWidget(capacidad->widget());
    f->addLayout(middle, 1, 1, 2, 1);
    f->addWidget(Picture4->widget(), 0, 2, 3, 1, Qt::AlignTop);
    f->addWidget(armados->widget(), 3, 0, 1, 3);
    f->setRowStretch(4, 1);
    f->setColumnStretch(3, 1);
}

void frmPilotes::wireHandlers()
{
    CmbNumPil->onClick([this] { CmbNumPil_Click(); });
    for (int i = 0; i <= 3; ++i)
        ChRiostra(i)->onClick([this, i] {
            // The upper and right beams are the ones Form_Activate would tick. A click on either
            // before that cancels the pending start values, so the choice is not overwritten. The
            // flag keeps the window's own ticks from counting as such a click.
            if (!applyingDefaults_ && (i == 0 || i == 2))
                defaultsPending_ = false;
            ChRiostra_Click(i);
        });
    for (int i = 0; i <= 5; ++i)
        cmbPil(i)->onClick([this, i] { cmbPil_Click(i); });
    CmbDiam->onClick([this] { CmbDiam_Click(); });
    // Same rule as for the two beams: a pile type chosen before the first activation is kept.
    CmbTipos->onClick([this] {
        if (!applyingDefaults_)
            defaultsPending_ = false;
    });
    CmdCapacidad->onClick([this] { CmdCapacidad_Click(); });
    UCOK1->onClick([this] { CierraPanel(); });
    UCOK2->onClick([this] { UCOK2_Click(); });
    // With rock as support (index 0) the panel takes the height that has room for the rock frame;
    // otherwise it takes PanelSuelo.
    CmbApoyo->onClick([this] {
        UCSuelo->move(UCSuelo->left(), UCSuelo->top(), UCSuelo->width(),
                      CmbApoyo->listIndex() == 0 ? PanelRoca : PanelSuelo);
    });
    CmbCaract->onClick([this] { CmbCaract_Click(); });
    CmbEstratos->onClick([this] { Redibuja(); });
    for (int i = 0; i <= 5; ++i)
        txtEspesor(i)->onChange([this] { Redibuja(); });
    TxtNF->onChange([this] { Redibuja(); });
    // The tick changes only whether the water is seen. Its depth and its place in the sketch are
    // kept, so showing it again needs no redraw.
    ChNF->onClick([this] { ShNF->setVisible(ChNF->value() != 0); });

    // The capacity panel's figures stand for the inputs "Calcular" computed
    // them from: an edit of one of them empties them. Q follows the quick
    // estimate's own inputs (the diameter through its own handler, the pile
    // count, the pile type and the ground list); an edit of the panel's other
    // inputs gives it back to the estimate only while it holds the panel's
    // figure, so a Q the user typed stands.
    controls::ResultsFollow table(*this);
    const auto estimada = [this] {
        VaciaCapacidad();
        CmbDiam_Click();
    };
    const auto caducada = [this] {
        // Has to be worked out before VaciaCapacidad, which forgets qCalculada_. If the panel gave
        // "85" and the box still reads "85", the estimate replaces it; if the user has since typed
        // "90", the 90 stays.
        const bool delPanel = qCalculada_ && TxtQ(5)->text() == *qCalculada_;
        VaciaCapacidad();
        if (delPanel)
            CmbDiam_Click();
    };
    // CmbDiam only empties the figures here, as its own click handler already renews the estimate.
    // Together these lists cover the controls datosCapacidad reads. An input added there must be
    // added here too, or old figures would remain beside the new value.
    table.add({CmbDiam}, [this] { VaciaCapacidad(); })
        .add({CmbNumPil, CmbTipos, cmbPil(5)}, estimada)
        .add({TxtLPilote, CmbEstratos, CmbCaract, cmbSuelo, CmbApoyo, txtQu, txtAp, txtS}, caducada);
    for (int i = 0; i <= 5; ++i)
        table.add({txtEspesor(i), txtCohesion(i), txtRozam(i), txtSPT(i), txtDens(i)}, caducada);
}

// Empties the panel's results but leaves Q, TxtQ(5), to the caller, which knows whether it is to
// be replaced. With qCalculada_ reset, no text in Q counts as the panel's any more.
void frmPilotes::VaciaCapacidad()
{
    for (platform::TextBox* b : {TxtQ(3), TxtQ(4), txtQadm.get(), txtKsp.get(), txtQd.get()})
        b->setText(QString());
    qCalculada_.reset();
}

void frmPilotes::comboDefaults() { CmbRecub->setListIndex(7); }

// Notes that start values are due and sets nothing yet. Form_Activate applies them, unless a
// picked element or a choice by the user cancels them first.
void frmPilotes::ownDefaults() { defaultsPending_ = true; }

void frmPilotes::afterPick()
{
    // A picked element brings its own beams and pile type, which the pending start values would
    // overwrite.
    defaultsPending_ = false;
    // A Q stored beside the figures "Calcular" gives for the stored inputs
    // is the panel's, and follows them as it did before the element was
    // saved; any other stored Q stands as the user's.
    qCalculada_.reset();
    if (figurasDelPanel())
        qCalculada_ = TxtQ(5)->text();
}

// Repeats the calculation on the present inputs and tells whether the boxes hold exactly the texts
// it would write, Q included. It changes no control and shows no message, so it can run while an
// element is being loaded. One differing box is enough for false.
bool frmPilotes::figurasDelPanel()
{
    const DatosCapacidad d = datosCapacidad();
    const Estratos estratos = SumaEstratos(d.espesor, d.ultimo);
    // The same conditions that make UCOK2_Click and CalCapacidad refuse: if they fail, the panel
    // cannot have produced the stored figures.
    if (!LongitudCoincide(TxtLPilote->text(), estratos.L) || RozamientoImposible(d))
        return false;
    const auto r = CalculaCapacidad(d, estratos);
    if (!r)
        return false;
    for (const auto& [box, text] : textosCapacidad(*r))
        if (box->text() != text)
            return false;
    return true;
}

// On the first activation of a fresh window: the upper and right tie beams
// and the pile type CPI-6, then the quick estimate.
void frmPilotes::Form_Activate()
{
    if (!defaultsPending_)
        return;
    // Cleared before the work starts, so a later activation does not apply the values again, even
    // if a step below fails.
    defaultsPending_ = false;
    trapped(QStringLiteral("Form_Load"), {
        [this] {
            applyingDefaults_ = true;
            ChRiostra(0)->setValue(1);
            // Called directly so that the picture and the length box follow the tick, whether or
            // not setting the value raises a click.
            ChRiostra_Click(0);
            ChRiostra(2)->setValue(1);
            ChRiostra_Click(2);
            CmbTipos->setListIndex(4);
            applyingDefaults_ = false;
            CmbDiam_Click();
        },
    });
    // If a statement in the block throws, the reset inside it is skipped. Left set, the flag would
    // make the click handlers ignore the user's choices.
    applyingDefaults_ = false;
}

// Shows what belongs to the chosen pile count, n being the count minus one. One pile can have four
// tie beams, two piles the upper and lower ones, and any other state none. Ticks of hidden boxes
// are not cleared, so they apply again when the count goes back.
void frmPilotes::CmbNumPil_Click()
{
    const int n = CmbNumPil->listIndex();
    for (int k = 0; k <= 3; ++k)
        ImgPil(k)->setVisible(false);
    TxtSep->setVisible(false);
    LbSep->setVisible(false);
    if (n >= 0 && n <= 3)
        ImgPil(n)->setVisible(true);
    // A distance between axes needs at least two piles.
    if (n > 0) {
        TxtSep->setVisible(true);
        LbSep->setVisible(true);
    }
    if (n == 0 || n == 1) {
        for (int i = 0; i <= 3; ++i) {
            const bool shown = n == 0 || i < 2;
            ChRiostra(i)->setVisible(shown);
            ImgRiostra(i)->setVisible(shown);
        }
        const RectTw& outline = boceto_.at(key("ShRiost", n));
        // The beams are fitted to the cap's edges. For two piles the outline has top 1650 and
        // height 900: the upper beam goes to 1650 - 1050 = 600 and the lower one to 2550. The
        // boxes are placed after them, at 700 and 2650, because their position is read from the
        // moved beams.
        boceto_.setTop(key("ImgRiostra", 0), outline.top - boceto_.at(key("ImgRiostra", 0)).height);
        boceto_.setTop(key("ImgRiostra", 1), outline.top + outline.height);
        boceto_.setTop(key("ChRiostra", 0), boceto_.at(key("ImgRiostra", 0)).top + 100);
        boceto_.setTop(key("ChRiostra", 1), boceto_.at(key("ImgRiostra", 1)).top + 100);
        ApplySketch(*this, boceto_);
    } else {
        for (int i = 0; i <= 3; ++i)
            ChRiostra(i)->setVisible(false);
    }
    // Must come after the visibility changes above, as it depends on them. It hides the pictures
    // of beams that were shown but are not ticked, and brings the length boxes into line.
    for (int i = 0; i <= 3; ++i)
        ChRiostra_Click(i);
}

void frmPilotes::ChRiostra_Click(int i)
{
    // A tick on a box that is hidden for this pile count does not count here, so neither its beam
    // nor its length is shown.
    const bool v = ChRiostra(i)->value() != 0 && ChRiostra(i)->visible();
    ImgRiostra(i)->setVisible(v);
    TxtLong(i)->setVisible(v);
}

void frmPilotes::cmbPil_Click(int i)
{
    // cmbPil(5) stands where cmbPil(1) does (one cell of the grid).
    if (i != 0)
        return;
    // Index 1 is "Punta<=3Fuste". It swaps the list of supporting strata for the one in cmbPil(5);
    // any other state brings cmbPil(1) back.
    const bool tercio = cmbPil(0)->listIndex() == 1;
    cmbPil(5)->setVisible(tercio);
    cmbPil(1)->setVisible(!tercio);
}

void frmPilotes::CmbDiam_Click()
{
    // While an element is read its stored estimate and pile count stand.
    const bool leyendo = core::Run.LeyendoElem;
    // With nothing selected the index is -1 and the count 0. One pile is then assumed, and the
    // list is set to it unless an element is being read.
    int nP = CmbNumPil->listIndex() + 1;
    if (nP == 0) {
        if (!leyendo)
            CmbNumPil->setListIndex(0);
        nP = 1;
    }
    const int i = CmbDiam->listIndex();
    // Without a valid choice d_ keeps its earlier value.
    if (i >= 0 && i < int(DiametrosPilote.size()))
        d_ = float(DiametrosPilote[size_t(i)]);
    sigma_ = TensionEstructural(CmbTipos->listIndex(), cmbPil(5)->listIndex());
    // The diameter and the stress are refreshed even during reading; just the estimate is held
    // back, so the stored Q survives.
    if (!leyendo)
        core::PonCarga(*this, 5, EstimacionRapida(d_, i, nP, sigma_), 1.0f, 0);
}

// Swaps the columns between the two methods. The analytical one uses density, cohesion and
// friction angle, the other the SPT count. No selection counts as analytical, and the thickness
// column serves both.
void frmPilotes::CmbCaract_Click()
{
    const bool v = CmbCaract->listIndex() != 1;
    for (int c = 0; c < 4; ++c)
        lblColumna(c)->setVisible(c == 0 || v);
    lblColumna(4)->setVisible(!v);
    QString t = CmbEstratos->text();
    const int n = int(core::ValPunto(t));
    for (int i = 0; i < std::min(n, 5); ++i) {
        txtDens(i)->setVisible(v);
        txtCohesion(i)->setVisible(v);
        txtRozam(i)->setVisible(v);
        txtSPT(i)->setVisible(!v);
    }
    // The tip row is outside the loop because it is shown for any number of strata. It has no
    // density box to show.
    txtCohesion(5)->setVisible(v);
    txtRozam(5)->setVisible(v);
    txtSPT(5)->setVisible(!v);
}

// Shows or hides row i, with the columns of the current method. A hidden row keeps its texts, so
// they return when the stratum does.
void frmPilotes::fila(int i, bool shown, bool analitico)
{
    lblSuelo(i)->setVisible(shown);
    txtEspesor(i)->setVisible(shown);
    txtCohesion(i)->setVisible(shown && analitico);
    txtRozam(i)->setVisible(shown && analitico);
    txtDens(i)->setVisible(shown && analitico);
    txtSPT(i)->setVisible(shown && !analitico);
}

// Brings the total length, the rows and the strata sketch into line with the inputs. It runs on a
// change of the stratum count, a thickness or the water depth, and moves things by changing
// boceto_ and applying it once at the end.
void frmPilotes::Redibuja()
{
    const bool v = CmbCaract->listIndex() != 1;
    // No selection gives -1 + 1 = 0, which is raised to one stratum.
    const int n = std::max(1, CmbEstratos->listIndex() + 1);
    std::array<double, 6> e{};
    for (int i = 0; i <= 5; ++i)
        e[size_t(i)] = Valor(*txtEspesor(i));
    // A read element keeps its stored length.
    if (!core::Run.LeyendoElem)
        TxtLongPil->setText(textoLongitud(TotalEstratos(e, n)));
    const auto b = DisponEstratos(e, n, Valor(*TxtNF), EstratoTop, EstratoBottom);
    // Starts at 1 because the first row, the ground line and the first number are permanently
    // shown.
    for (int i = 1; i <= 4; ++i) {
        const bool shown = i < n;
        fila(i, shown, v);
        LineE(i)->setVisible(shown);
        LabelE(i)->setVisible(shown);
        // When no layout can be given, the boundaries stay at their last place in the sketch; the
        // rows of the table still follow the count.
        if (shown && b) {
            const double y = b->y[size_t(i)];
            boceto_.setLine(key("LineE", i), {LineX1, y, LineX2, y});
            boceto_.setTop(key("LabelE", i), y);
        }
    }
    if (b)
        boceto_.set(QStringLiteral("ShNF"), {LineX1, b->topNF, LineX2 - LineX1, b->altoNF});
    else
        boceto_.set(QStringLiteral("ShNF"), {LineX1, EstratoBottom, LineX2 - LineX1, 0});
    ApplySketch(*this, boceto_);
}

void frmPilotes::CmdCapacidad_Click()
{
    // Starts the panel from the pile length of the window. If that is 15 while the strata still
    // add up to 12, "Calcular" refuses; editing a thickness makes Redibuja write the new sum here,
    // which UCOK2_Click then carries back to the window.
    TxtLongPil->setText(TxtLPilote->text());
    QWidget* win = window();
    const double h = platform::PxToTwips(win->height());
    const double w = platform::PxToTwips(win->width());
    // Centres the panel. In a window narrower than the panel the result would be negative, for
    // example (10000 - 10800) / 2 = -400, and 0 keeps its left and top edges in view.
    UCSuelo->move(std::max(0.0, (w - UCSuelo->width()) / 2), std::max(0.0, (h - UCSuelo->height()) / 2));
    // The states are recorded once per opening. A second pass with the panel open would record the
    // controls as disabled, and CierraPanel would leave them so.
    if (bloqueados_.empty()) {
        Control* resto[] = {&control(QStringLiteral("UCframeRecDat")), CmdCalcular, Listado1, UCBhelp, CmdSalir,
                            UCframe1, UCframe2, &control(QStringLiteral("Frm1")), RichTextBox1};
        for (Control* c : resto) {
            bloqueados_.push_back({c, c->enabled()});
            c->setEnabled(false);
        }
    }
    UCSuelo->setVisible(true);
    UCSuelo->widget()->raise();
}

void frmPilotes::CierraPanel()
{
    // Gives back to each control the state it had, not simply enabled, so one that was disabled
    // before stays disabled. Clearing the list lets the next opening record afresh.
    UCSuelo->setVisible(false);
    for (auto& [c, on] : bloqueados_)
        c->setEnabled(on);
    bloqueados_.clear();
}

void frmPilotes::UCOK2_Click()
{
    std::array<double, 6> e{};
    for (int i = 0; i <= 5; ++i)
        e[size_t(i)] = Valor(*txtEspesor(i));
    // SumaEstratos takes the index of the last stratum, whereas TotalEstratos in Redibuja takes
    // the count: for three strata they get 2 and 3.
    const Estratos estratos = SumaEstratos(e, CmbEstratos->listIndex());
    if (!LongitudCoincide(TxtLongPil->text(), estratos.L)) {
        // The message puts the sum of the strata before the slash and the expected length after
        // it. Nothing has been changed at this point, so the panel stays open for correction.
        platform::MsgBox(core::Msg(MsgLongitudEstratos) + u' ' + textoLongitud(estratos.L) + QStringLiteral(" / ")
                             + TxtLongPil->text().trimmed(),
                         platform::MsgStyle::Exclamation, core::Msg(9));
        return;
    }
    // The length first: an edit of it empties the figures computed next.
    TxtLPilote->setText(TxtLongPil->text());
    CalCapacidad();
}

// Collects the inputs of the calculation from the controls without changing any. CalCapacidad and
// figurasDelPanel both use it, which is what makes their results comparable.
DatosCapacidad frmPilotes::datosCapacidad()
{
    DatosCapacidad d;
    d.tipo = CmbTipos->listIndex();
    d.metodo = CmbCaract->listIndex();
    d.suelo = cmbSuelo->listIndex();
    d.roca = CmbApoyo->listIndex() == 0;
    d.ultimo = CmbEstratos->listIndex();
    for (int i = 0; i <= 5; ++i) {
        d.espesor[size_t(i)] = Valor(*txtEspesor(i));
        d.cohesion[size_t(i)] = Valor(*txtCohesion(i));
        d.rozamiento[size_t(i)] = Valor(*txtRozam(i));
        d.spt[size_t(i)] = Valor(*txtSPT(i));
        d.densidad[size_t(i)] = Valor(*txtDens(i));
    }
    d.qu = Valor(*txtQu);
    d.a = Valor(*txtAp);
    d.s = Valor(*txtS);
    QString diametro = CmbDiam->text();
    d.diametroCm = core::ValPunto(diametro);
    // Worked out afresh instead of taken from sigma_, so it does not depend on CmbDiam_Click
    // having run since the last change.
    d.sigma = TensionEstructural(CmbTipos->listIndex(), cmbPil(5)->listIndex());
    d.tecnico = core::normalisedSystem(core::Units.SistUnidades) == 1;
    return d;
}

void frmPilotes::CalCapacidad()
{
    const DatosCapacidad d = datosCapacidad();
    const bool refused = RozamientoImposible(d);
    if (refused)
        platform::MsgBox(core::Msg(MsgRozamientoImposible), platform::MsgStyle::Exclamation, core::Msg(9));
    // A refused friction angle and a calculation without result both end as an empty r, so one
    // branch below clears the boxes for either case.
    const auto r = refused ? std::nullopt : CalculaCapacidad(d, SumaEstratos(d.espesor, d.ultimo));
    if (!r) {
        // No number can be given: the results are left empty, and the user
        // is told why unless the friction angle was told already.
        if (!refused)
            platform::MsgBox(core::Msg(MsgSinCapacidad), platform::MsgStyle::Exclamation, core::Msg(9));
        for (platform::TextBox* b : {TxtQ(3), TxtQ(4), TxtQ(5), txtQadm.get()})
            b->setText(QString());
        // Ksp and the service pressure concern rock alone, so on soil their boxes are left as they
        // are.
        if (d.roca) {
            txtKsp->setText(QString());
            txtQd->setText(QString());
        }
        // Set to the emptied text and not reset: the blank Q still counts as the panel's, so the
        // next edit of an input lets caducada bring the estimate back.
        qCalculada_ = QString();
        return;
    }
    for (const auto& [box, text] : textosCapacidad(*r))
        box->setText(text);
    // Read back from the box, so it holds the very text that caducada will later compare with.
    qCalculada_ = TxtQ(5)->text();
}

// Pairs each result box with the text it is to show. CalCapacidad writes these pairs and
// figurasDelPanel compares stored boxes with them, so a change of format here would make figures
// saved earlier look like the user's own.
std::vector<std::pair<platform::TextBox*, QString>> frmPilotes::textosCapacidad(const ResultadoCapacidad& r)
{
    std::vector<std::pair<platform::TextBox*, QString>> t;
    // Ksp decides for both values: a result that carries it must carry qd too, since qd is read
    // without a test of its own.
    if (r.Ksp) {
        t.emplace_back(txtKsp, core::FormatoPunto2(*r.Ksp));
        t.emplace_back(txtQd, core::Formato0(*r.qd));
    }
    t.emplace_back(txtQadm, platform::invariantNumber(r.Qadm));
    t.emplace_back(TxtQ(3), core::Formato0(r.punta));
    t.emplace_back(TxtQ(4), core::Formato0(r.fuste));
    t.emplace_back(TxtQ(5), core::Formato0(r.Q));
    return t;
}

void frmPilotes::mainValues()
{
    // An unticked beam enters the check with length 0, whatever its box still holds. The count
    // passed on is the list index plus one.
    std::array<double, 4> L{};
    for (int i = 0; i <= 3; ++i)
        L[size_t(i)] = ChRiostra(i)->value() != 0 ? Valor(*TxtLong(i)) : 0;
    if (RiostrasFaltan(CmbNumPil->listIndex() + 1, L)) {
        platform::MsgBox(core::Msg(782));
        // Runs after the message has been closed, so the user knows the reason before the save is
        // refused.
        refuseSave();
    }
}

} // namespace foundations
