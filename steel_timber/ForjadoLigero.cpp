/*
 * Builds and runs the data frame shared by the light floor windows. creaMarco() makes the frames,
 * sketches and unit captions; creaComun() then puts each stored input into one of those panels by
 * its name, so it relies on creaMarco() having run. dispone() hands the finished controls to Qt
 * layouts, and conecta() attaches the handlers last, after the default texts are in. From then on
 * the edits of the span boxes pass through TxCota_Change(), the slope choice through
 * colocaTablero() and the storey loads through cargasPlanta() to cargasVigueta(). The flag
 * core::Run.LeyendoElem holds back the automatic changes while an element is being read.
 */
#include "steel_timber/ForjadoLigero.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"
#include "steel_timber/CalculoForjado.h"

#include <QGridLayout>
#include <cmath>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace steel_timber {

using building::ValorCaja;
using platform::Control;
using platform::RGB;

namespace {

// Span sketch, twips.
constexpr double TramoW = 9600, TramoH = 3300;
// The joist is drawn from 400 to 9200, so each overhang is 1500 twips long (1900 - 400 and 9200 -
// 7700) and the span between the supports is 5800.
constexpr double X0 = 1900, XR = 7700;       // supports
constexpr double ST = 1500, SB = 1760;       // joist top and bottom
constexpr double BoxW = 540, BoxH = 285;
// Section sketch, twips.
constexpr double TableroW = 3000, TableroH = 2500;

const long White = RGB(255, 255, 255);
const long Face = RGB(236, 236, 236);
const long Ink = RGB(40, 40, 40);
const long Joist = RGB(222, 196, 150);
const long Board = RGB(236, 214, 170);
const long Support = RGB(150, 150, 142);
const long Dimension = RGB(60, 90, 160);
const long LoadColour = RGB(190, 30, 30);

} // namespace

// tramo_ is the last member declared in the class, so the control holders are already constructed
// when it receives the reference to this window.
ForjadoLigero::ForjadoLigero(QString name, building::VentanaForjado kind)
    : ElementForm(std::move(name)), tramo_(*this, kind)
{
}

// Returns a pointer to the first of five entries, indexed like txtForj. The arrays are static, so
// the pointer stays valid after the call and must not be freed.
const ForjadoLigero::Sitio* ForjadoLigero::SitiosTablero(int inclinado)
{
    static const Sitio inclined[5] = {{840, 2040}, {1890, 1890}, {1155, 1380}, {2250, 885}, {2340, 330}};
    // Box 4 has no place on the level sketch. The -1 makes colocaTablero() leave it where it
    // stands, and creaComun() replaces it with the inclined position 2340, 330.
    static const Sitio horizontal[5] = {{585, 1530}, {1710, 1785}, {1065, 990}, {2325, 780}, {-1, -1}};
    if (inclinado == 1)
        return inclined;
    if (inclinado == 0)
        return horizontal;
    // A value other than 0 and 1 has no sketch; callers that pass a control's value must test for
    // null before indexing.
    return nullptr;
}

QList<Control*> ForjadoLigero::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

// Parents are created before their children throughout, because each create() takes the parent as
// an argument. Unnamed lines and shapes are numbered as they are drawn; those with a name of their
// own get index -1 and can be looked up by that name alone.
void ForjadoLigero::creaMarco(const QString& caption, const QString& frame, const QString& seccion)
{
    setCaption(caption);
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    // Frm1 is not among the holders of this class: it is created here by name, and the rest of the
    // function uses it as the parent of the inner frames.
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(frame);
    create(FrSeccion, frm)->setCaption(seccion);
    create(FrVigueta, frm)->setCaption(QStringLiteral("ESQUEMA VIGUETA"));
    create(FrCargas, frm)->setCaption(QStringLiteral("Cargas sin mayorar por vigueta"));
    create(PctFlexLat, frm)->setCaption(QStringLiteral("FLEXIÓN LATERAL"));

    // One counter serves both shapes and lines, so the indexes of each name have gaps. The board
    // and three joists of PtForH take 0 to 3, and the three lines of the first dimension take 4 to
    // 6.
    int n = 0;
    auto shape = [&](Control* in, double l, double t, double w, double h, long fill, const QString& name = {}) {
        auto* s = create<platform::Shape>(name.isEmpty() ? QStringLiteral("FigForjado") : name, name.isEmpty() ? n++ : -1,
                                          in);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = Ink;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](Control* in, double x1, double y1, double x2, double y2, long colour, int width = 1,
                    const QString& name = {}, int style = 1) {
        auto* l = create<platform::Line>(name.isEmpty() ? QStringLiteral("LnForjado") : name, name.isEmpty() ? n++ : -1,
                                         in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    // A dimension is three lines: the horizontal one and a tick of 180 twips centred on it at each
    // end. It therefore uses up three values of n.
    auto dimension = [&](Control* in, double x1, double x2, double y) {
        line(in, x1, y, x2, y, Dimension);
        line(in, x1, y - 90, x1, y + 90, Dimension);
        line(in, x2, y - 90, x2, y + 90, Dimension);
    };
    int k = 0;
    auto label = [&](const QString& text, Control* in, double l, double t, double w) {
        auto* lb = create<platform::Label>(QStringLiteral("LbEsquema"), k++, in);
        lb->setCaption(text);
        lb->move(l, t, w, BoxH);
        return lb;
    };

    // The floor's section: boards on joists, level or inclined.
    create(PtTablero, FrSeccion)->setBackColor(White);
    // The sketch is drawn at fixed twip positions, so the panel gets a fixed pixel size that the
    // layout in dispone() cannot stretch or shrink.
    PtTablero->widget()->setFixedSize(platform::TwipsToPx(TableroW), platform::TwipsToPx(TableroH));
    create(PtForH, PtTablero)->setBackColor(White);
    PtForH->move(60, 420, 2880, 1950);
    shape(PtForH, 60, 240, 2760, 150, Board);
    for (double x : {300.0, 1400.0, 2500.0})
        shape(PtForH, x - 110, 390, 220, 600, Joist);
    // The dimension lines repeat the numbers of the drawing above: 300 to 1400 joins two joist
    // centres, 190 to 410 is the 220 width of the first joist, 390 to 990 its depth of 600 and 240
    // to 390 the board's 150. Move them together with the shapes.
    dimension(PtForH, 300, 1400, 1250);     // spacing
    dimension(PtForH, 190, 410, 1050);      // joist width
    line(PtForH, 2650, 390, 2650, 990, Dimension);   // joist depth
    line(PtForH, 2820, 240, 2820, 390, Dimension);   // board
    create(PtForI, PtTablero)->setBackColor(White);
    PtForI->move(45, 240, 2900, 2200);
    // Both sketches lie in PtTablero over nearly the same area, so only one may show. The level
    // one is the initial state; colocaTablero() swaps them.
    PtForI->setVisible(false);
    // Boards and joists on a slope rising to the right.
    line(PtForI, 100, 1650, 2700, 350, Ink, 2);
    line(PtForI, 100, 1800, 2700, 500, Ink, 2);
    for (double x : {500.0, 1500.0, 2400.0}) {
        // The lower board line falls from 1800 to 500 over 2600 twips, a slope of one half, and
        // this gives its height at the joist's centre: x = 500 gives 1600, x = 1500 gives 1100.
        // The joists thus hang from the board.
        const double y = 1800 - (x - 100) / 2;
        shape(PtForI, x - 110, y, 220, 520, Joist);
    }
    dimension(PtForI, 500, 1500, 1950);
    line(PtForI, 2000, 1300, 2700, 1300, Dimension);   // the angle's base
    // Rises 350 over 700 twips, the same slope of one half as the boards, so the angle drawn
    // matches the floor.
    line(PtForI, 2000, 1300, 2700, 950, Dimension);

    // The span: its joist between two supports, the ends beyond them.
    auto* positions = create<platform::PictureBox>(QStringLiteral("PctTramos"), -1, FrVigueta);
    // The strip of position buttons has no holder in the class; creaComun() and dispone() find it
    // through the name PctTramos, which must not change here alone.
    positions->setBackColor(Face);
    create(PctTramo, FrVigueta)->setBackColor(White);
    PctTramo->widget()->setFixedSize(platform::TwipsToPx(TramoW), platform::TwipsToPx(TramoH));
    Control* pct = PctTramo;
    shape(pct, X0, ST, XR - X0, SB - ST, Joist);
    shape(pct, 400, ST, X0 - 400, SB - ST, Joist, QStringLiteral("ShapeIzq"));
    shape(pct, XR, ST, 9200 - XR, SB - ST, Joist, QStringLiteral("ShapeDer"));
    line(pct, 400, ST - 120, 400, SB + 120, Ink, 1, QStringLiteral("LineIzq"), 2);
    line(pct, 9200, ST - 120, 9200, SB + 120, Ink, 1, QStringLiteral("LineDer"), 2);
    line(pct, 400, ST, 400, SB, Ink, 3, QStringLiteral("LineVi"));
    line(pct, 9200, ST, 9200, SB, Ink, 3, QStringLiteral("LineVd"));
    shape(pct, X0 - 60, ST - 90, 60, SB - ST + 180, Ink, QStringLiteral("ShVigIzq"));
    shape(pct, XR, ST - 90, 60, SB - ST + 180, Ink, QStringLiteral("ShVigDer"));
    line(pct, X0 - 60, ST - 200, X0 - 60, SB + 200, Ink, 2, QStringLiteral("LiViIz"));
    line(pct, XR + 60, ST - 200, XR + 60, SB + 200, Ink, 2, QStringLiteral("LiViDe"));
    for (double x : {X0, XR})
        shape(pct, x - 150, SB, 300, 380, Support);
    // Point loads: in the span and at each cantilever tip.
    for (int i : {0, 1, 4}) {
        // Only the indexes 0, 1 and 4 exist: 0 is the load in the span, 1 the left tip and 4 the
        // right tip. Code that loops over PtP must skip 2 and 3.
        auto* p = create(PtP, i, pct);
        p->setBackColor(White);
        // The panel ends at 330 + 1140 = 1470, just above the joist's top at 1500, so its white
        // background does not cover the joist.
        p->move(i == 1 ? 100 : i == 0 ? 3500 : 8500, 330, 1000, 1140);
        line(p, 200, 330, 200, 1130, LoadColour, 2);
        line(p, 200, 1130, 140, 1010, LoadColour, 2);
        line(p, 200, 1130, 260, 1010, LoadColour, 2);
        label(QStringLiteral("P="), p, 0, 0, 300);
    }
    dimension(pct, X0, X0 + 1600, 2420);
    dimension(pct, X0, XR, 2760);
    for (int side = 0; side < 2; ++side) {
        auto* p = create(side == 0 ? PictureIzq : PictureDer, pct);
        p->setBackColor(White);
        p->move(side == 0 ? 300 : XR + 100, 2560, 1500, 420);
        dimension(p, 100, 1400, 140);
    }
    for (int i = 0; i < 2; ++i) {
        auto* p = create(PctCotaTrAdy, i, pct);
        p->setBackColor(White);
        p->move(i == 0 ? 150 : 8100, 2960, 1350, 330);
        // The adjacent-span panels start hidden, as does the caption LbCotaTrAd below.
        p->setVisible(false);
    }
    label(QStringLiteral("a="), pct, X0 + 420, 2290, 280);
    label(QStringLiteral("L="), pct, (X0 + XR) / 2 - 600, 2630, 300);
    label(QStringLiteral("Luces en metros"), pct, 5700, 3000, 1800);
    auto* adj = create<platform::Label>(QStringLiteral("LbCotaTrAd"), -1, pct);
    adj->setCaption(QStringLiteral("Cota (m) tramo adyacente"));
    adj->move(1550, 2990, 1900, BoxH);
    adj->setVisible(false);
    create(lblTramo, positions)->setCaption(core::Msg(21));

    // Unit captions of the load boxes: the span's load, the loads per joist, the tip loads.
    const char* st[] = {"Kg", "Kg/m", "Kg/m", "ton", "ton"};
    const char* si[] = {"kN", "kN/m", "kN/m", "kN", "kN"};
    // Parents by caption index, matching the load boxes: TxtQ(3) and its units belong to PtP(1),
    // TxtQ(4) to PtP(4). A change here needs the same change in the TxtQ branch of creaComun().
    Control* in[] = {PtP(0), FrCargas, FrCargas, PtP(1), PtP(4)};
    for (int i = 0; i < 5; ++i) {
        create(lbST, i, in[i])->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, in[i])->setCaption(QString::fromLatin1(si[i]));
        // The captions of both unit systems occupy the same place, so one of each pair has to be
        // hidden; the technical units show at first.
        lbSI(i)->setVisible(false);
        // Captions 1 and 2 are left unplaced because the grid of FrCargas positions them in
        // dispone(); those over the point loads sit in plain panels and need coordinates.
        if (i == 0 || i >= 3) {
            lbST(i)->move(420, BoxH + 30, 560, BoxH);
            lbSI(i)->move(420, BoxH + 30, 560, BoxH);
        }
        create(LbQSI, i, Frm1)->setCaption(i >= 3 ? QStringLiteral("10") : QStringLiteral(".01"));
        LbQSI(i)->setVisible(false);
    }
}

// Needs creaMarco() first, since Frm1 is the parent. The panel gets no position here: it appears
// where dispone() inserts it when passed as its first argument.
platform::PictureBox* ForjadoLigero::creaExtra()
{
    auto* extra = create<platform::PictureBox>(QStringLiteral("PctExtra"), -1, Frm1);
    extra->setBackColor(Face);
    return extra;
}

// Splits the entry into name and index, then picks the parent, default text and place by name.
// Inputs that a layout will arrange get no coordinates. An unknown name creates nothing and
// returns false, which tells the caller to create the control itself.
bool ForjadoLigero::creaComun(const QString& entry)
{
    const QString name = entry.section(u'(', 0, 0);
    // For "TxCota(2)" the part after the parenthesis is "2)", which loses its last character and
    // gives 2. An entry without a parenthesis gets -1.
    const int i = entry.contains(u'(') ? entry.section(u'(', 1).chopped(1).toInt() : -1;
    // Returns the box so that creation, default text and placing can be nested in one expression.
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromLatin1(t));
        return box;
    };
    auto at = [](Control* c, double l, double t, double w = BoxW) { c->move(l, t, w, BoxH); };
    Control* positions = &control(QStringLiteral("PctTramos"));
    Control* pct = PctTramo;
    if (name == QLatin1String("CmbPlanta"))
        create(CmbPlanta, UCframe1);
    else if (name.startsWith(QLatin1String("TxtRes"))) {
        Ctl<platform::TextBox>* res[] = {&TxtRes1, &TxtRes2, &TxtRes3, &TxtRes4};
        // The last digit of the name picks the holder, 1 to 4 mapping to 0 to 3, so a name with
        // this prefix must end in one of those digits. The boxes are locked because they show
        // results.
        create(*res[name.right(1).toInt() - 1], UCframe2)->setLocked(true);
    }
    else if (name == QLatin1String("OpFlexLat")) {
        const char* captions[] = {"Flex.esviada", "Flex.esviada con tirantes", "Flex. Lateral impedida"};
        create(OpFlexLat, i, PctFlexLat)->setCaption(QString::fromLatin1(captions[i]));
        if (i == 2)
            OpFlexLat(2)->setValue(true);
    } else if (name == QLatin1String("ChInclinado"))
        create(ChInclinado, Frm1);
    else if (name == QLatin1String("txtForj")) {
        const char* defaults[] = {"10", "40", "18", "2.5", "0"};
        // The boxes start at the level positions, in step with PtForH being the visible sketch; i
        // must lie within 0 to 4.
        const Sitio s = SitiosTablero(0)[i];
        at(text(create(txtForj, i, PtTablero), defaults[i]), s.left < 0 ? 2340 : s.left, s.top < 0 ? 330 : s.top, 480);
    } else if (name == QLatin1String("OpTramo")) {
        create(OpTramo, i, positions);
        if (i == 2)
            OpTramo(2)->setValue(true);
    } else if (name == QLatin1String("TxTrAd"))
        at(text(create(TxTrAd, i, PctCotaTrAdy(i)), "4.8"), 700, 20, 560);
    else if (name == QLatin1String("TxCota")) {
        const char* defaults[] = {"2.00", "4.50", "1.10", "1.10"};
        // The two overhang lengths live inside the small side panels, so hiding or moving a panel
        // takes its box along. Lengths 0 and 1, the load's distance and the span, stand directly
        // on the sketch.
        Control* parent = i == 2 ? PictureIzq.get() : i == 3 ? PictureDer.get() : pct;
        auto* box = text(create(TxCota, i, parent), defaults[i]);
        // The box starts where its caption ends: "a=" lies at X0 + 420 and is 280 wide, which
        // gives X0 + 700. The span's box follows "L=" in the same way, with a gap of 30.
        if (i == 0)
            at(box, X0 + 700, 2280);
        else if (i == 1)
            at(box, (X0 + XR) / 2 - 270, 2620);
        else
            at(box, 480, 20);
    } else if (name == QLatin1String("ChVigIzq") || name == QLatin1String("ChVigDer")) {
        const bool left = name == QLatin1String("ChVigIzq");
        auto* box = create(left ? ChVigIzq : ChVigDer, pct);
        box->move(left ? 60 : 9300, 1500, 255, 255);
        // Both ends start ticked. The sketch is brought into line later, when conecta() calls
        // ChVig_Click() for each side.
        box->setValue(1);
    } else if (name == QLatin1String("TxtQ")) {
        const char* defaults[] = {"0", "500", "500", "0.2", "0.2"};
        // The two loads per joist are placed by the grid in dispone(). The point loads go into
        // their own panel, where index 3 maps to PtP(1) and 0 and 4 keep their number.
        if (i == 1 || i == 2)
            text(create(TxtQ, i, FrCargas), defaults[i]);
        else
            at(text(create(TxtQ, i, PtP(i == 3 ? 1 : i)), defaults[i]), 300, 0, 600);
    } else if (name == QLatin1String("TxtPil"))
        at(text(create(TxtPil, i, pct), "30"), (i == 0 ? X0 : XR) - 270, 2180);
    else if (name == QLatin1String("TextDviga")) {
        const double left = i == 0 ? 4500 : 5500;
        auto* lb = create<platform::Label>(QStringLiteral("LbDviga"), i, pct);
        lb->setCaption(i == 0 ? QStringLiteral("b=") : QStringLiteral("h="));
        lb->move(left - 280, 1880, 270, BoxH);
        at(text(create(TextDviga, i, pct), i == 0 ? "10" : "18"), left, 1850, 480);
    }
    else
        return false;
    return true;
}

// Run it once, after the shared controls exist: it addresses OpFlexLat(0..2), OpTramo(0..5),
// TxtQ(1..2) and txtTitulo directly, and a Qt widget accepts only one layout. The inner frames are
// filled first, then placed in Frm1 in three rows: title, section and choices, span and loads.
void ForjadoLigero::dispone(Control* extra, const Filas& datos, const Filas& resultados)
{
    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Two pairs share a row, each taking a label column and a control column: pair 3 goes to row
    // 1, columns 2 and 3. A pair without a control leaves its second cell empty.
    for (int k = 0; k < datos.size(); ++k) {
        auto* lb = create<platform::Label>(QStringLiteral("LbDatos"), k, UCframe1);
        lb->setCaption(datos[k].first);
        g->addWidget(lb->widget(), k / 2, (k % 2) * 2);
        if (datos[k].second)
            g->addWidget(datos[k].second->widget(), k / 2, (k % 2) * 2 + 1);
    }
    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    for (int k = 0; k < resultados.size(); ++k) {
        auto* lb = create<platform::Label>(QStringLiteral("LbResultados"), k, UCframe2);
        lb->setCaption(resultados[k].first);
        // A heading has no control, so its label spans both columns.
        r->addWidget(lb->widget(), k, 0, 1, resultados[k].second ? 1 : 2);
        if (resultados[k].second) {
            resultados[k].second->widget()->setFixedWidth(60);
            r->addWidget(resultados[k].second->widget(), k, 1);
        }
    }

    auto* s = new QVBoxLayout(FrSeccion->clientWidget());
    s->setContentsMargins(8, 26, 8, 6);
    s->addWidget(PtTablero->widget());
    s->addStretch(1);

    auto* flex = new QVBoxLayout(PctFlexLat->clientWidget());
    flex->setContentsMargins(8, 26, 8, 6);
    flex->setSpacing(2);
    for (int k = 0; k <= 2; ++k)
        flex->addWidget(OpFlexLat(k)->widget());
    flex->addStretch(1);

    Control* positions = &control(QStringLiteral("PctTramos"));
    auto* t = new QHBoxLayout(positions->clientWidget());
    t->setContentsMargins(4, 2, 4, 2);
    auto* aislado = create<platform::Label>(QStringLiteral("LbTramos"), 0, positions);
    aislado->setCaption(QStringLiteral("Tramo aislado:"));
    auto* continuo = create<platform::Label>(QStringLiteral("LbTramos"), 1, positions);
    continuo->setCaption(QStringLiteral("Tramo continuo:"));
    t->addWidget(aislado->widget());
    // Position 5 is the isolated span and stands apart from 0 to 4, the positions within a
    // continuous floor.
    t->addWidget(OpTramo(5)->widget());
    t->addSpacing(16);
    t->addWidget(continuo->widget());
    for (int k = 0; k <= 4; ++k)
        t->addWidget(OpTramo(k)->widget());
    t->addSpacing(12);
    t->addWidget(lblTramo->widget());
    t->addStretch(1);
    auto* v = new QVBoxLayout(FrVigueta->clientWidget());
    v->setContentsMargins(8, 26, 8, 6);
    v->setSpacing(2);
    v->addWidget(positions->widget());
    v->addWidget(PctTramo->widget());

    auto* c = new QGridLayout(FrCargas->clientWidget());
    c->setContentsMargins(8, 26, 8, 6);
    const char* heads[] = {"Concarga", "Sobrecarga"};
    // Each load takes a heading row and a box row: 0 and 1 for the dead load, 2 and 3 for the live
    // load. Row 4 then absorbs the spare height.
    for (int k = 0; k < 2; ++k) {
        auto* lb = create<platform::Label>(QStringLiteral("LbCargas"), k, FrCargas);
        lb->setCaption(QString::fromLatin1(heads[k]));
        c->addWidget(lb->widget(), 2 * k, 0, 1, 2);
        TxtQ(k + 1)->widget()->setFixedWidth(70);
        c->addWidget(TxtQ(k + 1)->widget(), 2 * k + 1, 0);
        c->addWidget(lbST(k + 1)->widget(), 2 * k + 1, 1);
        c->addWidget(lbSI(k + 1)->widget(), 2 * k + 1, 1);
    }
    c->setRowStretch(4, 1);
    FrCargas->widget()->setMinimumWidth(215);

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 6);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    auto* descr = create<platform::Label>(QStringLiteral("LbTitulo"), -1, Frm1);
    descr->setCaption(QStringLiteral("Descripción:"));
    title->addWidget(descr->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* upper = new QHBoxLayout;
    upper->addWidget(FrSeccion->widget());
    // A window without inputs of its own may pass null; the row then holds just the section and
    // the lateral-bending choice.
    if (extra)
        upper->addWidget(extra->widget(), 1);
    upper->addWidget(PctFlexLat->widget());
    f->addLayout(upper);
    auto* lower = new QHBoxLayout;
    lower->addWidget(FrVigueta->widget());
    lower->addWidget(FrCargas->widget(), 1);
    f->addLayout(lower, 1);
}

// Call it after the controls have their default texts: the handlers address TxCota(0..3), and the
// closing clicks read the state of the controls as they stand.
void ForjadoLigero::conecta()
{
    // The point load is kept inside the span once a length is whole: the
    // first digit of a span being typed is no span.
    for (int k = 0; k <= 3; ++k)
        TxCota(k)->onValueEntered([this, k] { TxCota_Change(k); });
    tramo_.conecta();
    // The end sketches follow the design states.
    tramo_.ChVig_Click(true);
    tramo_.ChVig_Click(false);
}

// For a value without positions it returns false before touching anything, so the previous sketch
// stays as it was.
bool ForjadoLigero::colocaTablero()
{
    const int v = ChInclinado->value();
    const Sitio* sitios = SitiosTablero(v);
    if (!sitios)
        return false;
    if (v == 1)
        PtForI->move(45, 240);
    else
        PtForH->move(60, 420);
    PtForI->setVisible(v == 1);
    PtForH->setVisible(v == 0);
    // The boxes are children of PtTablero and not of either sketch, so they must be moved
    // separately. find() is tested for null, which lets a window do without some of the five.
    for (int k = 0; k <= 4; ++k)
        if (platform::Control* box = find(QStringLiteral("txtForj"), k); box && sitios[k].left >= 0)
            box->move(sitios[k].left, sitios[k].top);
    return true;
}

// One factor, taken from the joist spacing, turns both storey loads into loads per joist. Box 1
// receives the permanent load and box 2 the variable one, with kind 0 for technical units and 1
// for SI.
void ForjadoLigero::cargasVigueta(float permanente, float variable)
{
    const float factor = float(FactorVigueta(ValorCaja(*txtForj(1))));
    const int kind = core::Units.technical() ? 0 : 1;
    core::PonCarga(*this, 1, permanente, factor, kind);
    core::PonCarga(*this, 2, variable, factor, kind);
}

void ForjadoLigero::cargasPlanta()
{
    // A negative index means no storey is chosen; the calculation data and the load boxes then
    // keep their values.
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    controls::CalculationData& c = controls::Calc;
    // This comes before the reading test on purpose of order: the storey loads reach the
    // calculation data even while an element is read, and only the boxes are spared.
    building::GuardaCargas(building::LeeCargasPlanta(i, false), c);
    // An element being read keeps its stored loads.
    if (core::Run.LeyendoElem)
        return;
    cargasVigueta(c.CargaPerm, c.CargaVar);
}

void ForjadoLigero::reformatea(bool tablero)
{
    // The guard lasts until the function returns and so covers the rewriting of the texts below.
    core::LeyendoGuard reformatting;
    for (int k = 0; k <= 3; ++k)
        TxCota(k)->setText(core::Formato2(ValorCaja(*TxCota(k))));
    for (int k = 0; k <= 4; ++k)
        TxtQ(k)->setText(platform::generalNumber(ValorCaja(*TxtQ(k))));
    // Pass false when the board's box is not to be rewritten; txtForj(3) is then not accessed at
    // all.
    if (tablero)
        txtForj(3)->setText(platform::generalNumber(ValorCaja(*txtForj(3))));
}

void ForjadoLigero::TxCota_Change(int index)
{
    // conecta() attaches this handler to the four lengths, but only the load's distance (0) and
    // the span (1) bear on each other; the overhangs leave here.
    if (index != 0 && index != 1)
        return;
    // Stored even while an element is read, and as an absolute value: -2 is kept as 2.
    AuxCota = std::fabs(ValorCaja(*TxCota(0)));
    // An element being read keeps its stored lengths.
    if (core::Run.LeyendoElem)
        return;
    // Both lengths go in together with the index of the one edited. A result names the box to
    // rewrite and its new value; without one the texts stay as typed.
    const auto ajuste = CargaDentroDeLuz(index, ValorCaja(*TxCota(0)), ValorCaja(*TxCota(1)));
    if (ajuste)
        TxCota(ajuste->caja)->setText(platform::invariantNumber(ajuste->valor));
}

} // namespace steel_timber
