/*
 * Builds and runs the window for a lintel over an opening in a masonry wall, of concrete, steel,
 * wood or masonry. The controls are made once, in fixed stages, around two sketches drawn in
 * twips: the wall and the lintel's section. Choosing a lintel type recolours the sketches and
 * swaps the panels and bar pickers that apply to it. Edits to dimensions or loads rerun the load
 * calculation, which writes to the shared controls::Calc and to the total box. The main run then
 * refreshes those loads and adds the section, bars and materials of the chosen type to the same
 * structure.
 */
#include "concrete_members/frmMDint.h"

#include "building/Compartidos.h"
#include "building/common/BoxValue.h"
#include "building/common/InfoBoxes.h"
#include "concrete_members/ConcreteBeam.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/LintelLoads.h"
#include "controls/elementframe/CalcData.h"
#include "core/MainWindowState.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/materials/BarAreas.h"
#include "core/materials/Materials.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace concrete_members {

using platform::Control;
using platform::RGB;

namespace {

// Lintel types, by index of CmbDintel.
enum { Hormigon = 0, Acero = 1, Madera = 2, Fabrica = 3 };

// Panel of the lintel type and materials, twips.
constexpr double DatosW = 6700, DatosH = 2280;
// The material frames share this one place. It fits the panel: 120 + 6460 = 6580 of 6700 wide and
// 660 + 1575 = 2235 of 2280 high, so a larger frame needs a larger DatosW or DatosH.
constexpr double MaterialX = 120, MaterialY = 660, MaterialW = 6460, MaterialH = 1575;

// Wall sketch.
constexpr double MuroW = 6600, MuroH = 3900;
// Twips within Frame1. The foot of the slab, SlabB, is also the top of the wall, so the two meet
// without a gap.
constexpr double WallL = 300, WallR = 6000, SlabT = 600, SlabB = 840, WallB = 3600;
// HoleT equals LintelB below, so the opening begins exactly where the lintel ends. Change both
// together.
constexpr double HoleL = 1200, HoleR = 3900, HoleT = 2200;
// The lintel runs 300 twips past the opening on either side (900 against 1200, 4200 against 3900),
// and that overlap is the bearing being dimensioned.
constexpr double LintelL = 900, LintelR = 4200, LintelT = 1900, LintelB = 2200;

// Section sketch.
constexpr double SecW = 9600, SecH = 3550;
constexpr double ElevL = 300, ElevR = 3100, ElevT = 600, ElevB = 2400;
// A check box 255 wide placed at 3250 ends at 3505, just short of the picker at 3520.
constexpr double CheckX = 3250, PickerX = 3520;
// CmPerTwip is used as a multiplier on centimetres: 30 twips are drawn for each one, so the 24 by
// 30 section takes 720 by 900 twips.
constexpr double SectionX = 6400, SectionY = 750, CmPerTwip = 30;
constexpr double BoxH = 285;

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Dimension = RGB(60, 90, 160);
// On and Off also serve as the live palette: comboDefaults reads them back from two drawn lines
// into ColorOn and ColorOff.
const long On = RGB(128, 128, 128);
const long Off = RGB(180, 192, 176);
const long StirrupColour = RGB(0, 0, 255);
const long WallColour = RGB(236, 206, 176);
const long JointColour = RGB(196, 150, 110);

// Rows of the bar groups beside the elevation: picker, its check box, the
// line in the elevation.
struct FilaBarras {
    // A check of -1 marks bars that are always present. The line field is an index into LnAv.
    int picker, check, line;
    double y;
};
// Rows run from top to bottom of the elevation, so picker 4 comes before picker 3. Picker and
// check box numbers part ways there: ChArV(3) governs UCArVig(4) and LnAv(8), a pairing that the
// type and check box handlers and mainValues repeat by hand.
const FilaBarras kFilas[] = {{0, -1, 0, 750}, {1, 1, 1, 1100}, {2, 2, 3, 1450}, {4, 3, 8, 1900}, {3, -1, 7, 2250}};

} // namespace

// Array members are listed one by one as name(index). createStored creates the controls in this
// same sequence, so a new stored control needs its place in both. The list is built on the first
// call and then shared by reference.
const QStringList& frmMDint::OrdenControles()
{
    static const QStringList order{
        "CmbDintel",   "CmbHorm",     "CmbAcero",    "cmbControl",  "CmbRecub",    "CmbAmbGral",  "CmbAmbEspec",
        "cmbAceroPerfil", "CmbServi", "CmbResis",    "TxtQ(0)",     "TxCoefMin",   "txtEspesor",  "TxtDensidad",
        "TxtQ(2)",     "TxtQ(3)",     "chkForjado",  "TxtCota(0)",  "TxtCota(1)",  "TxtCota(2)",  "TxtCota(3)",
        "TextDviga(0)", "TextDviga(1)", "UCArVig(0)", "UCArVig(1)", "UCArVig(2)",  "UCArVig(3)",  "UCArVig(4)",
        "UCArCer(0)",  "UCArCer(1)",  "UCArCer(2)",  "ChArV(1)",    "ChArV(2)",    "ChArV(3)",    "UCPerfil1",
        "txtCort(0)",  "txtCort(1)",  "TxtQ(1)",     "txtEF",       "CmbUso",      "txtResF1",    "txtResF2",
        "TxtRes1(0)",  "TxtRes1(1)",  "TxtRes1(2)",  "txtTitulo",
    };
    return order;
}

frmMDint::frmMDint() : ElementForm(QStringLiteral("frmMDint")) {}

QList<Control*> frmMDint::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

// The stages depend on one another: sketches and boxes need their frames, labels read the position
// of TextDviga, and the layouts need the finished labels and boxes. Handlers come last so that
// starting values set during building do not run them.
void frmMDint::buildControls()
{
    setCaption(QStringLiteral("Dintel Fábrica"));
    createContainers();
    createSketches();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmMDint::createContainers()
{
    auto* datos = create(UCframe1);
    datos->setCaption(QStringLiteral("Datos iniciales"));
    // The size is fixed because the type box and the material frames inside are placed by
    // coordinates, not by a layout.
    datos->widget()->setFixedSize(platform::TwipsToPx(DatosW), platform::TwipsToPx(DatosH));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    const char* materiales[] = {"Hormigón y armaduras", "Acero laminado", "Madera"};
    for (int i = 0; i < 3; ++i) {
        auto* f = create(UCframe5, i, UCframe1);
        f->setCaption(QString::fromUtf8(materiales[i]));
        // Only the concrete frame stands in its place at design; the others
        // are moved there when their type is chosen.
        f->move(MaterialX + (i == 0 ? 0 : DatosW), MaterialY, MaterialW, MaterialH);
        // Matches the concrete type; CmbDintel_Click later hides the three frames and shows the
        // one that applies.
        f->setVisible(i == 0);
    }
    // This frame has no member of its own, so the other stages fetch it by name through
    // control("Frm1"); the name must stay the same in each place.
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Dintel en muro de fábrica"));
    create(FrameMuro, frm)->setCaption(QStringLiteral("Datos muro"));
    create(UCframeF, frm)->setCaption(QStringLiteral("Cargas forjado"));
    create(UCframeFuego, frm)->setCaption(QStringLiteral("Resistencia al fuego"));
    // Shown only while wood is the chosen type.
    UCframeFuego->setVisible(false);
    auto* muro = create(Frame1, frm);
    muro->setCaption(QStringLiteral("Muro"));
    muro->widget()->setFixedSize(platform::TwipsToPx(MuroW), platform::TwipsToPx(MuroH));
    auto* sec = create(Picture2, frm);
    sec->setBackColor(White);
    sec->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
}

void frmMDint::createSketches()
{
    // Border colour falls back to Ink. Back style 1 makes the background opaque, without which the
    // back colour would not show.
    auto shape = [this](const QString& name, Control* in, double l, double t, double w, double h, long back,
                        long border = Ink) {
        auto* s = create<platform::Shape>(name, -1, in);
        s->backStyle = 1;
        s->backColor = back;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    // The name and index passed here are what tie a line to LCot or LnAv. Handlers later hide and
    // recolour lines by those numbers, so an index cannot be changed here alone.
    auto line = [this](int index, Control* in, double x1, double y1, double x2, double y2, long colour,
                       const char* name = "LCot") {
        auto* l = create<platform::Line>(QString::fromLatin1(name), index, in);
        l->borderColor = colour;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    Control* muro = Frame1;

    // The wall with its bed joints, the opening, the slab and the lintel.
    auto* wall = shape(QStringLiteral("ShapeMuro"), muro, WallL, SlabB, WallR - WallL, WallB - SlabB, WallColour,
                       JointColour);
    wall->fillStyle = 2;
    wall->fillColor = JointColour;
    shape(QStringLiteral("ShapeHueco"), muro, HoleL, HoleT, HoleR - HoleL, WallB - HoleT + 15, White, White);
    auto* slab = shape(QStringLiteral("Shape4"), muro, WallL - 150, SlabT, WallR - WallL + 300, SlabB - SlabT,
                       RGB(205, 205, 198));
    slab->fillStyle = 1;
    shape(QStringLiteral("Shape1"), muro, LintelL, LintelT, LintelR - LintelL, LintelB - LintelT, RGB(224, 224, 224));

    // Dimension lines: the opening (0..4), the bearing (5..9), the height up to
    // the slab (10..14), and the outline of the opening (15..18).
    const double yo = 3400, yb = 1700, xs = 2400;
    line(0, muro, HoleL, yo, HoleR, yo, Dimension);
    // Dimension ends are marked by short diagonal strokes reaching 60 twips to each side of the
    // end point.
    line(1, muro, HoleL - 60, yo + 60, HoleL + 60, yo - 60, Dimension);
    line(2, muro, HoleR - 60, yo + 60, HoleR + 60, yo - 60, Dimension);
    line(3, muro, HoleL, yo - 120, HoleL, yo + 120, Dimension);
    line(4, muro, HoleR, yo - 120, HoleR, yo + 120, Dimension);
    // Only the right-hand bearing is dimensioned, from HoleR to LintelR; the line overshoots by 90
    // twips at both ends.
    line(5, muro, HoleR - 90, yb, LintelR + 90, yb, Dimension);
    line(6, muro, HoleR - 60, yb + 60, HoleR + 60, yb - 60, Dimension);
    line(7, muro, LintelR - 60, yb + 60, LintelR + 60, yb - 60, Dimension);
    line(8, muro, HoleR, yb - 100, HoleR, LintelT, Dimension);
    line(9, muro, LintelR, yb - 100, LintelR, LintelT, Dimension);
    // chkForjado_Click hides and shows indices 10 to 14 as one group, so whatever belongs to the
    // slab height must stay within that range.
    line(10, muro, xs, SlabB, xs, LintelT, Dimension);
    line(11, muro, xs - 60, SlabB + 60, xs + 60, SlabB - 60, Dimension);
    line(12, muro, xs - 60, LintelT + 60, xs + 60, LintelT - 60, Dimension);
    line(13, muro, xs - 150, SlabB, xs + 150, SlabB, Dimension);
    line(14, muro, xs - 150, LintelT, xs + 150, LintelT, Dimension);
    line(15, muro, HoleL, HoleT, HoleL, WallB, Ink);
    line(16, muro, HoleR, HoleT, HoleR, WallB, Ink);
    line(17, muro, WallL - 150, WallB, WallR + 150, WallB, Ink)->borderWidth = 2;
    line(18, muro, LintelL, LintelB, LintelR, LintelB, Ink);

    // A note on units; the reference shapes lie beyond its shown width.
    auto* nota = create(Picture1, muro);
    nota->setBackColor(White);
    nota->move(WallL, SlabT - 360, 5400, 300);
    // These swatches hold the colours that copiaColores hands to the lintel shapes. A fill of -1
    // leaves the fill and border as shape() set them; the two with a real fill colour serve the
    // cross-section.
    const struct {
        const char* name;
        long back, fill;
    } referencias[] = {{"ShapeH", RGB(224, 224, 224), -1},         {"ShapeA", RGB(174, 189, 215), -1},
                       {"ShapeM", RGB(255, 192, 128), -1},         {"ShapeF", RGB(215, 165, 128), -1},
                       {"ShapeH1", RGB(131, 136, 158), RGB(131, 136, 158)},
                       {"ShapeM1", RGB(255, 224, 192), RGB(255, 128, 0)}};
    // The first swatch starts at 2500 and the sixth at 2500 + 5 x 450 = 4750, all to the right of
    // the 2323 twips that comboDefaults leaves in view.
    double x = 2500;
    for (const auto& r : referencias) {
        auto* s = shape(QString::fromLatin1(r.name), nota, x, 30, 400, 270, r.back);
        if (r.fill >= 0) {
            s->fillColor = r.fill;
            s->borderColor = r.fill;
        }
        x += 450;
    }

    // The section sketch: the lintel in elevation with its bars, its cross-section.
    Control* sec = Picture2;
    shape(QStringLiteral("ShapeV"), sec, ElevL, ElevT, ElevR - ElevL, ElevB - ElevT, RGB(224, 224, 224));
    // Drawn at 24 by 30 cm, the same figures that TextDviga(0) and TextDviga(1) start with.
    auto* s2 = shape(QStringLiteral("Shape2"), sec, SectionX, SectionY, 24 * CmPerTwip, 30 * CmPerTwip,
                     RGB(131, 136, 158), RGB(131, 136, 158));
    s2->fillStyle = 0;
    s2->fillColor = RGB(131, 136, 158);
    const double inner = ElevL + 100, innerR = ElevR - 100;
    for (const FilaBarras& f : kFilas) {
        const bool optional = f.check >= 0;
        // Optional rows start in the Off colour to agree with their unticked check boxes.
        line(f.line, sec, inner, f.y, innerR, f.y, optional ? Off : On, "LnAv")->borderWidth = 2;
    }
    // The other layer lines: the second and third top layers in the section,
    // the end stirrups, and the hooks of the bottom bars.
    const double sx = SectionX + 90, sr = SectionX + 24 * CmPerTwip - 90;
    line(2, sec, sx, SectionY + 170, sr, SectionY + 170, Off, "LnAv")->borderWidth = 2;
    line(4, sec, sx, SectionY + 400, sr, SectionY + 400, Off, "LnAv")->borderWidth = 2;
    line(5, sec, inner + 150, ElevT + 60, inner + 150, ElevB - 60, StirrupColour, "LnAv");
    line(6, sec, innerR - 150, ElevT + 60, innerR - 150, ElevB - 60, StirrupColour, "LnAv");
    // The hooks rise from y 2250, the height of the bottom bar row in kFilas, so they must move
    // with that row.
    line(9, sec, inner, 2250, inner, 1950, On, "LnAv")->borderWidth = 2;
    line(10, sec, innerR, 2250, innerR, 1950, On, "LnAv")->borderWidth = 2;
}

void frmMDint::createStored()
{
    // A negative left edge means the box is not placed here, because a grid in arrangePanels will
    // do it. Boxes drawn on a sketch pass their own coordinates.
    auto text = [](platform::TextBox* box, const char* t, double l = -1, double top = 0, double w = 540) {
        box->setText(QString::fromUtf8(t));
        if (l >= 0)
            box->move(l, top, w, BoxH);
        return box;
    };
    auto items = [](platform::ComboBox* combo, std::initializer_list<const char*> list) {
        for (const char* item : list)
            combo->addItem(QString::fromUtf8(item));
    };
    Control* muro = Frame1;
    Control* sec = Picture2;

    // The stored controls, in the window's control order.
    create(CmbDintel, UCframe1);
    for (auto* combo : {&CmbHorm, &CmbAcero, &cmbControl, &CmbRecub, &CmbAmbGral, &CmbAmbEspec})
        create(*combo, UCframe5(0));
    create(cmbAceroPerfil, UCframe5(1));
    create(CmbServi, UCframe5(2));
    create(CmbResis, UCframe5(2));
    create(cmdAyuda, UCframe5(2))->setCaption(QStringLiteral("Clases Madera:"));
    create(cmdDefRes, FrameMuro)->setCaption(QStringLiteral("Calcular resistencia"));
    // The strength, the coefficient 1.7 and the density 1900 are placeholders until comboDefaults
    // puts in the project's masonry data. The 24 cm thickness is not replaced there.
    text(create(TxtQ, 0, FrameMuro), "33");
    text(create(TxCoefMin, FrameMuro), "1.7");
    text(create(txtEspesor, FrameMuro), "24");
    text(create(TxtDensidad, FrameMuro), "1900");
    text(create(TxtQ, 2, UCframeF), "1.2");
    text(create(TxtQ, 3, UCframeF), "1.0");
    auto* forjado = create(chkForjado, muro);
    forjado->setCaption(QStringLiteral("Forjado"));
    forjado->setValue(1);
    forjado->move(WallR - 1300, SlabT - 300, 1200, 255);
    // Boxes 0 to 2 sit beside their dimension lines. The figures 3400, 1700 and 2400 repeat yo, yb
    // and xs, which are local to createSketches, so moving a line means changing them here too.
    // Box 0 is centred on the opening: (1200 + 3900) / 2 - 300 = 2250, with a width of 600.
    text(create(TxtCota, 0, muro), "4.90", (HoleL + HoleR) / 2 - 300, 3400 - BoxH - 80, 600);
    text(create(TxtCota, 1, muro), "0.20", LintelR + 120, 1700 - BoxH / 2, 540);
    text(create(TxtCota, 2, muro), "1.20", 2400 + 120, (SlabB + LintelT) / 2 - BoxH / 2, 540);
    text(create(TxtCota, 3, muro), "2.4", 2400 + 120, 2600, 540)->setVisible(false);
    // The width box is centred under the drawn section: its middle, 6400 + 360 = 6760, less half
    // of 480. The height box stands to the right, centred on the section's height.
    text(create(TextDviga, 0, sec), "24", SectionX + 12 * CmPerTwip - 240, SectionY + 30 * CmPerTwip + 60, 480);
    text(create(TextDviga, 1, sec), "30", SectionX + 24 * CmPerTwip + 90, SectionY + 15 * CmPerTwip - BoxH / 2, 480);
    for (int i = 0; i <= 4; ++i) {
        auto* b = create(UCArVig, i, sec);
        b->setNumBarras(QStringLiteral("2"));
        b->setDiametro(QStringLiteral("12 "));
    }
    // Each picker goes beside the line of its own row, raised by 135 twips so that the line points
    // at its middle rather than its top.
    for (const FilaBarras& f : kFilas)
        UCArVig(f.picker)->move(PickerX, f.y - 135);
    // The three stirrup pickers stand in a row under the elevation, at 1100, 2850 and 4600.
    for (int i = 0; i <= 2; ++i) {
        auto* c = create(UCArCer, i, sec);
        c->setNumBarras(QStringLiteral("1"));
        c->setDiametro(QStringLiteral("8 "));
        c->setSeparacion(QStringLiteral("20"));
        c->move(1100 + 1750 * i, 2600);
    }
    // Indices start at 1; there is no ChArV(0), since the first top layer is not optional.
    for (int i = 1; i <= 3; ++i)
        create(ChArV, i, sec);
    for (const FilaBarras& f : kFilas)
        if (f.check >= 0)
            ChArV(f.check)->move(CheckX, f.y - 127, 255, 255);
    auto* perfil = create(UCPerfil1, sec);
    perfil->move(3360, ElevT);
    perfil->setVisible(false);
    for (int i = 0; i <= 1; ++i) {
        auto* c = text(create(txtCort, i, sec), "Compresión oblicua", ElevL + 200 + 1400 * i, ElevT + 300, 1300);
        c->setVisible(false);
    }
    // Locked because it is a result: CalCargaDintel writes the total load here.
    text(create(TxtQ, 1, sec), "", 5300, 3200, 600)->setLocked(true);
    text(create(txtEF, UCframeFuego), "60");
    create(CmbUso, UCframeFuego);
    create(txtResF1, UCframeFuego)->setLocked(true);
    create(txtResF2, UCframeFuego)->setLocked(true);
    for (int i = 0; i <= 2; ++i)
        create(TxtRes1, i, UCframe2)->setLocked(true);
    create(txtTitulo, &control(QStringLiteral("Frm1")))->setText(QStringLiteral("Dintel Fábrica 01"));

    // The order must follow the enum of lintel types, because the code switches on the list index.
    items(CmbDintel, {"Hormigón", "Acero", "Madera", "Fábrica"});
    LlenaCombosHormigon(*this, true);
    // The first entry stands for the project's own grade. mainValues subtracts 1 from the other
    // positions, so the grades must stay in the order of the numbers that FyAcero takes.
    items(cmbAceroPerfil, {"Idem gral.", "A37", "A42", "A52", "S 235", "S 275", "S 355", "S 450"});
    items(CmbServi, {"Idem gral.", "Clase 1", "Clase 2", "Clase 3"});
    items(CmbResis, {"Idem gral.", "C14", "C16", "C18", "C22", "C24", "C27", "C30", "C35", "C40", "D30", "D35",
                     "D40", "D50", "D60", "D70", "GL24", "GL28", "GL32", "GL36"});
    items(CmbUso, {"viv. y ofic.", "Uso público"});
    // The pickers of the three optional layers start hidden, in step with their unticked boxes.
    for (int k : {1, 2, 4})
        UCArVig(k)->setVisible(false);
}

// Labels made through the local helper are numbered as they are created, and arrangePanels finds
// them by that number. Adding, removing or moving one before the sketch labels shifts the rest, so
// its enum must change too. Label5 and LblRes2 are created directly and take no number.
void frmMDint::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        // Rich text is switched on just for captions with a subscript, such as the gamma label;
        // the rest stay plain.
        if (text.contains(QLatin1String("<sub>")))
            lb->label()->setTextFormat(Qt::RichText);
        return lb;
    };
    Control* frm = &control(QStringLiteral("Frm1"));
    Control* sec = Picture2;

    // Panel labels, placed by the panels' layouts (see arrangePanels).
    label(QStringLiteral("Descripción:"), frm);
    label(QStringLiteral("Tipo dintel"), UCframe1);
    create(Label5, UCframe5(0))->setCaption(QStringLiteral("Hormigón"));
    for (const char* t : {"Acero", "Control", "Recubrimiento (mm.)", "Expos.", "+"})
        label(QString::fromUtf8(t), UCframe5(0));
    label(QStringLiteral("Acero"), UCframe5(1));
    label(QStringLiteral("Servicio"), UCframe5(2));
    label(QStringLiteral("Resistente"), UCframe5(2));
    for (const char* t : {"Res.Fábrica", "Coeficiente", "γ<sub>M</sub>", "Espesor muro cm", "Densidad kg/m3"})
        label(QString::fromUtf8(t), FrameMuro);
    for (const char* t : {"Concarga", "Sobrecarga", "Sin mayorar "})
        label(QString::fromUtf8(t), UCframeF);
    for (const char* t : {"EF=", "min", "Uso", "Flector", "Corte"})
        label(QString::fromUtf8(t), UCframeFuego);
    label(QStringLiteral("Coeficientes seguridad:"), UCframe2);
    label(QStringLiteral("Flector"), UCframe2);
    create(LblRes2, 0, UCframe2)->setCaption(QStringLiteral("Cortante"));
    label(QStringLiteral("Fábrica"), UCframe2);

    // Unit labels of the load boxes: technical, SI and the SI factor.
    const char* st[] = {"Kg/cm2", "t/m", "t/m", "t/m"};
    const char* si[] = {"N/mm2", "kN/m", "kN/m", "kN/m"};
    const char* factor[] = {"0.1", "10", "10", "10"};
    Control* in[] = {FrameMuro, sec, UCframeF, UCframeF};
    for (int i = 0; i < 4; ++i) {
        create(lbST, i, in[i])->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, in[i])->setCaption(QString::fromLatin1(si[i]));
        lbSI(i)->setVisible(false);
        create(LbQSI, i, in[i])->setCaption(QString::fromLatin1(factor[i]));
        LbQSI(i)->setVisible(false);
    }
    // Both unit labels of the total take the same spot, right after its box, which ends at 5300 +
    // 600 = 5900.
    lbST(1)->move(5950, 3200, 500, BoxH);
    lbSI(1)->move(5950, 3200, 500, BoxH);

    // Labels drawn in the section sketch.
    auto at = [&](platform::Label* lb, double l, double t, double w) {
        lb->move(l, t, w, BoxH);
        return lb;
    };
    at(label(QStringLiteral("Cargas totales (con.+sobr.) sin mayorar en"), sec), 300, 3200, 4400);
    auto* q = at(create(LbQ, 1, sec), 4750, 3200, 500);
    q->setCaption(QStringLiteral("q1="));
    q->setAlignment(1);
    at(label(QStringLiteral("Sección:"), sec), SectionX, 300, 1200);
    at(label(QStringLiteral("Alzado del dintel"), sec), ElevL, 300, 2800);
    // Caption by index: 0 and 6 describe the stirrups, 1, 4 and 5 follow the stirrup pickers, and
    // 2 and 3 follow the section's width and height. The wood type brings back just 2 and 3, so
    // their places in the array matter.
    const char* cerc[] = {"(cercos de 2 ramas)", "cm.", "cm.", "cm.", "cm.", "cm.", "Cercos:"};
    for (int i = 0; i <= 6; ++i)
        create(lblCerc1, i, sec)->setCaption(QString::fromLatin1(cerc[i]));
    at(lblCerc1(0), 6400, 2600, 1800);
    at(lblCerc1(1), 1100 + 1250, 2600, 400);
    // The position is read from the box itself, so createStored must already have placed it; the
    // unit then follows the box if that is moved.
    at(lblCerc1(2), TextDviga(0)->left() + 500, TextDviga(0)->top(), 400);
    at(lblCerc1(3), TextDviga(1)->left() + 500, TextDviga(1)->top(), 400);
    at(lblCerc1(4), 1100 + 1750 + 1250, 2600, 400);
    at(lblCerc1(5), 1100 + 3500 + 1250, 2600, 400);
    at(lblCerc1(6), 300, 2600, 800);
    at(label(QStringLiteral("Cotas en metros"), Picture1), 60, 30, 2200);
}

void frmMDint::arrangePanels()
{
    // Positions in this list are used as Etiqueta indices through the enum below, which relies on
    // members() giving the labels in creation order.
    std::vector<QWidget*> l;
    for (Control* c : members(QStringLiteral("Etiqueta")))
        l.push_back(c->widget());
    // Etiqueta indices, in creation order.
    enum {
        // Control_ carries an underscore because Control is already the name of the control type
        // here. The labels drawn in the sketches come later and need no entry.
        Descripcion, TipoDintel, AceroH, Control_, Recub, Expos, Mas, AceroL, Servicio, Resistente, ResFab,
        Coef, Gamma, Espesor, Densidad, Concarga, Sobrecarga, SinMayorar, EF, Min, Uso, FlectorF, CorteF,
        Coeficientes, FlectorR, FabricaR
    };

    // The lintel type and the material frames, in their fixed places.
    CmbDintel->move(1500, 300, 1800, 315);
    control(QStringLiteral("Etiqueta"), TipoDintel).move(150, 330, 1300, BoxH);
    // Installs a grid on the frame's client area. The top margin of 24 is larger than the others
    // to keep the first row clear of the frame's caption.
    auto grid = [](Control* frame) {
        auto* g = new QGridLayout(frame->clientWidget());
        g->setContentsMargins(8, 24, 8, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        return g;
    };
    auto* h = grid(UCframe5(0));
    h->addWidget(Label5->widget(), 0, 0);
    h->addWidget(CmbHorm->widget(), 0, 1);
    h->addWidget(l[AceroH], 1, 0);
    h->addWidget(CmbAcero->widget(), 1, 1);
    h->addWidget(l[Control_], 2, 0);
    h->addWidget(cmbControl->widget(), 2, 1);
    h->addWidget(l[Expos], 0, 2);
    auto* expos = new QHBoxLayout;
    expos->addWidget(CmbAmbGral->widget());
    expos->addWidget(l[Mas]);
    expos->addWidget(CmbAmbEspec->widget());
    h->addLayout(expos, 0, 3);
    h->addWidget(l[Recub], 1, 2);
    h->addWidget(CmbRecub->widget(), 1, 3, Qt::AlignLeft);
    for (auto* combo : {CmbHorm.get(), CmbAcero.get(), cmbControl.get()})
        combo->widget()->setFixedWidth(95);
    CmbRecub->widget()->setFixedWidth(60);
    // The empty column 4 takes up the spare width, which keeps the filled columns together on the
    // left. The stretches in the other grids work the same way.
    h->setColumnStretch(4, 1);
    auto* a = grid(UCframe5(1));
    a->addWidget(l[AceroL], 0, 0);
    a->addWidget(cmbAceroPerfil->widget(), 0, 1);
    a->setColumnStretch(2, 1);
    a->setRowStretch(1, 1);
    auto* m = grid(UCframe5(2));
    m->addWidget(l[Servicio], 0, 0);
    m->addWidget(CmbServi->widget(), 0, 1);
    m->addWidget(l[Resistente], 1, 0);
    m->addWidget(CmbResis->widget(), 1, 1);
    cmdAyuda->widget()->setFixedSize(110, 24);
    m->addWidget(cmdAyuda->widget(), 0, 2);
    m->setColumnStretch(3, 1);
    m->setRowStretch(2, 1);

    auto* r = grid(UCframe2);
    r->setContentsMargins(8, 26, 8, 8);
    r->addWidget(l[Coeficientes], 0, 0, 1, 2);
    // Row i pairs with TxtRes1(i): bending, shear, then masonry. The middle pair is hidden for a
    // masonry lintel.
    QWidget* rows[] = {l[FlectorR], LblRes2(0)->widget(), l[FabricaR]};
    for (int i = 0; i < 3; ++i) {
        r->addWidget(rows[i], i + 1, 0);
        TxtRes1(i)->widget()->setFixedWidth(70);
        r->addWidget(TxtRes1(i)->widget(), i + 1, 1);
    }
    r->setRowStretch(4, 1);

    auto* w = grid(FrameMuro);
    platform::TextBox* boxes[] = {TxtQ(0), TxCoefMin, txtEspesor, TxtDensidad};
    QWidget* names[] = {l[ResFab], l[Coef], l[Espesor], l[Densidad]};
    for (int i = 0; i < 4; ++i) {
        w->addWidget(names[i], i, 0);
        boxes[i]->widget()->setFixedWidth(55);
        w->addWidget(boxes[i]->widget(), i, 2);
    }
    // Both unit labels share one grid cell. A hidden widget takes no room in a Qt layout, so
    // whichever is visible stands right next to the box.
    auto* unitsFab = new QHBoxLayout;
    unitsFab->addWidget(lbST(0)->widget());
    unitsFab->addWidget(lbSI(0)->widget());
    w->addLayout(unitsFab, 0, 3);
    w->addWidget(l[Gamma], 1, 1);
    cmdDefRes->widget()->setFixedHeight(24);
    w->addWidget(cmdDefRes->widget(), 4, 0, 1, 4);

    auto* f = grid(UCframeF);
    for (int i = 0; i < 2; ++i) {
        // Concarga + i reaches the second label only because Sobrecarga follows Concarga in the
        // enum, just as TxtQ(3) follows TxtQ(2).
        f->addWidget(l[Concarga + i], i, 0);
        TxtQ(2 + i)->widget()->setFixedWidth(55);
        f->addWidget(TxtQ(2 + i)->widget(), i, 1);
        auto* units = new QHBoxLayout;
        units->addWidget(lbST(2 + i)->widget());
        units->addWidget(lbSI(2 + i)->widget());
        f->addLayout(units, i, 2);
    }
    f->addWidget(l[SinMayorar], 2, 0, 1, 3);

    auto* fuego = grid(UCframeFuego);
    fuego->addWidget(l[EF], 0, 0);
    txtEF->widget()->setFixedWidth(45);
    fuego->addWidget(txtEF->widget(), 0, 1);
    fuego->addWidget(l[Min], 0, 2);
    fuego->addWidget(l[Uso], 1, 0);
    fuego->addWidget(CmbUso->widget(), 1, 1, 1, 2);
    fuego->addWidget(l[FlectorF], 2, 0);
    fuego->addWidget(txtResF1->widget(), 2, 1, 1, 2);
    fuego->addWidget(l[CorteF], 3, 0);
    fuego->addWidget(txtResF2->widget(), 3, 1, 1, 2);
    for (auto* box : {txtResF1.get(), txtResF2.get()})
        box->widget()->setFixedWidth(70);

    Control& frm = control(QStringLiteral("Frm1"));
    // Three bands from top to bottom: the title, the wall data with its sketch and slab loads, and
    // the section sketch with the fire panel. The stretch at the end of each lower band keeps its
    // panels to the left.
    auto* all = new QVBoxLayout(frm.clientWidget());
    all->setContentsMargins(8, 26, 8, 8);
    all->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(l[Descripcion]);
    title->addWidget(txtTitulo->widget(), 1);
    all->addLayout(title);
    auto* top = new QHBoxLayout;
    top->addWidget(FrameMuro->widget(), 0, Qt::AlignTop);
    top->addWidget(Frame1->widget(), 0, Qt::AlignTop);
    top->addWidget(UCframeF->widget(), 0, Qt::AlignTop);
    top->addStretch(1);
    all->addLayout(top);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Picture2->widget(), 0, Qt::AlignTop);
    bottom->addWidget(UCframeFuego->widget(), 0, Qt::AlignTop);
    bottom->addStretch(1);
    all->addLayout(bottom);
}

void frmMDint::wireHandlers()
{
    CmbDintel->onClick([this] { CmbDintel_Click(); });
    // The index is captured by value, because the loop variable is gone by the time a box is
    // clicked.
    for (int i = 1; i <= 3; ++i)
        ChArV(i)->onClick([this, i] { ChArV_Click(i); });
    chkForjado->onClick([this] { chkForjado_Click(); });
    cmdDefRes->onClick([this] { cmdDefRes_Click(); });
    cmdAyuda->onClick([this] { cmdAyuda_Click(); });
    CmbAmbGral->onClick([this] { CmbAmbGral_Click(); });
    // Any edit of a dimension, load, density or thickness recalculates at once, so the total
    // follows the typing. TxCoefMin is not wired, as the load calculation does not take it.
    for (auto* box : TxtCota.members())
        box->onChange([this] { CalCargaDintel(); });
    for (auto* box : TxtQ.members())
        box->onChange([this] { CalCargaDintel(); });
    TxtDensidad->onChange([this] { CalCargaDintel(); });
    txtEspesor->onChange([this] { CalCargaDintel(); });
}

void frmMDint::comboDefaults()
{
    CmbRecub->setListIndex(3);

    // The wall as the project's masonry data give it.
    const core::BuildingData& d = core::Datos;
    // The box shows a tenth of the stored strength: a stored 330 reads 33.
    TxtQ(0)->setText(platform::plainNumber(d.ResFabrica / 10.0f, platform::Precision::Single));
    TxCoefMin->setText(core::Formato2(d.CoefFabrica));
    TxtDensidad->setText(core::Formato0(d.DensFabrica));

    ColorOn = LnAv(7)->borderColor;
    ColorOff = LnAv(8)->borderColor;
    // Narrows the note so that it ends before the swatches. They stay in place as colour sources
    // but fall outside the visible part.
    Picture1->move(Picture1->left(), Picture1->top(), 2323, Picture1->height());
    copiaColores(*Shape1, *ShapeH, false);
}

void frmMDint::ownDefaults()
{
    // Runs first so that TxtQ(1) already holds a total when the loop below reads and rewrites it.
    CalCargaDintel();
    // A local object, so it stays in force to the end of the method and covers the rewriting of
    // the boxes, whose change handlers lead to CalCargaDintel.
    core::LeyendoGuard reformatting;
    for (int i = 0; i <= 3; ++i) {
        TxtCota(i)->setText(core::Formato2(building::ValorCaja(*TxtCota(i))));
        TxtQ(i)->setText(platform::generalNumber(building::ValorCaja(*TxtQ(i))));
    }
    TxCoefMin->setText(platform::generalNumber(building::ValorCaja(*TxCoefMin)));
}

// With fill false only the background changes and the target keeps its own border, as the lintel
// in the two sketches needs. With true the fill and border colours follow as well, for the
// cross-section.
void frmMDint::copiaColores(platform::Shape& to, const platform::Shape& from, bool fill)
{
    to.backStyle = 1;
    to.backColor = from.backColor;
    if (fill) {
        to.fillColor = from.fillColor;
        to.borderColor = from.borderColor;
    }
    to.refresh();
}

// Works by clearing first and then adding: the material frames are hidden, the common switch shows
// what the type needs, the concrete controls are shown or hidden as a block, and a second switch
// makes the exceptions. The exceptions must come after the block, which would otherwise undo them.
// With nothing selected (-1) the concrete controls and the material frames stay hidden.
void frmMDint::CmbDintel_Click()
{
    const int t = CmbDintel->listIndex();
    for (int i = 0; i < 3; ++i)
        UCframe5(i)->setVisible(false);
    UCframeFuego->setVisible(false);
    const bool hormigon = t == Hormigon;
    // The lintel in both sketches takes the colour of its material.
    auto color = [this](const platform::Shape& referencia) {
        copiaColores(*ShapeV, referencia, false);
        copiaColores(*Shape1, referencia, false);
    };
    // The steel and wood frames were created outside the panel's width, so they are moved onto the
    // concrete frame's corner before being shown.
    auto enLugarDelHormigon = [this](int i) {
        UCframe5(i)->move(UCframe5(0)->left(), UCframe5(0)->top());
        UCframe5(i)->setVisible(true);
    };
    UCPerfil1->setVisible(t == Acero);
    switch (t) {
    case Acero:
        color(*ShapeA);
        UCPerfil1->move(3360, UCPerfil1->top());
        enLugarDelHormigon(1);
        break;
    case Madera:
        color(*ShapeM);
        enLugarDelHormigon(2);
        UCframeFuego->setVisible(true);
        break;
    case Fabrica:
    case Hormigon:
        color(t == Hormigon ? *ShapeH : *ShapeF);
        UCframe5(0)->setVisible(true);
        // A masonry lintel shares the concrete frame for its bars, control level and cover, but
        // has no concrete grade to choose, so that label and its list are hidden.
        Label5->setVisible(hormigon);
        CmbHorm->setVisible(hormigon);
        break;
    default:
        break;
    }

    auto ver = [hormigon](const auto& array) {
        for (auto* c : array.members())
            c->setVisible(hormigon);
    };
    ver(LnAv);
    ver(UCArVig);
    ver(TextDviga);
    ver(lblCerc1);
    ver(ChArV);
    ver(UCArCer);
    Shape2->setVisible(hormigon);
    // Restores the shear result, which the masonry case below hides; without this it would stay
    // hidden after changing from masonry to another type.
    LblRes2(0)->setVisible(true);
    TxtRes1(1)->setVisible(true);

    auto seccion = [this](const platform::Shape& referencia, int relleno) {
        copiaColores(*Shape2, referencia, true);
        Shape2->fillStyle = relleno;
        Shape2->setVisible(true);
        Shape2->refresh();
    };
    switch (t) {
    case Hormigon:
        // The block above has just shown every picker, so those of unticked layers are hidden
        // again. The pairs are picker and check box, with picker 4 under box 3.
        for (auto [picker, check] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 3}})
            if (ChArV(check)->value() == 0)
                UCArVig(picker)->setVisible(false);
        seccion(*ShapeH1, 0);    // solid
        break;
    case Madera:
        seccion(*ShapeM1, 4);    // upward diagonal hatch
        // Wood needs the width and height of the section but no bars, so the two size boxes and
        // their cm labels come back on their own.
        for (auto* c : TextDviga.members())
            c->setVisible(true);
        lblCerc1(2)->setVisible(true);
        lblCerc1(3)->setVisible(true);
        break;
    case Fabrica:
        for (int k = 7; k <= 10; ++k)
            LnAv(k)->setVisible(true);
        UCArVig(3)->setVisible(true);
        UCArVig(4)->setVisible(true);
        ChArV(3)->setVisible(true);
        if (ChArV(3)->value() == 0)
            UCArVig(4)->setVisible(false);
        LblRes2(0)->setVisible(false);
        TxtRes1(1)->setVisible(false);
        break;
    default:
        break;
    }
}

void frmMDint::ChArV_Click(int index)
{
    const bool on = ChArV(index)->value() == 1;
    const long colour = on ? ColorOn : ColorOff;
    auto paint = [colour](platform::Line* l) { l->set(QStringLiteral("BorderColor"), QString::number(colour)); };
    switch (index) {
    case 1:
        UCArVig(1)->setVisible(on);
        paint(LnAv(1));
        paint(LnAv(2));
        break;
    case 2:
        UCArVig(2)->setVisible(on);
        paint(LnAv(3));
        paint(LnAv(4));
        break;
    case 3:
        UCArVig(4)->setVisible(on);
        paint(LnAv(8));
        break;
    default:
        break;
    }
}

// The slab is an option of the wall: its shape, its height dimension and its load panel appear and
// vanish together. The load is then recalculated, since CalCargaDintel passes the state of this
// box on.
void frmMDint::chkForjado_Click()
{
    const bool shown = chkForjado->value() == 1;
    for (int k = 10; k <= 14; ++k)
        LCot(k)->setVisible(shown);
    TxtCota(2)->setVisible(shown);
    Shape4->setVisible(shown);
    UCframeF->setVisible(shown);
    CalCargaDintel();
}

void frmMDint::cmdDefRes_Click()
{
    // Set before the masonry window opens, so the origin is already in the shared state while that
    // window is up. If the window cannot be obtained the method ends without showing anything.
    building::Estado.FormOrigen = QStringLiteral("frmMDint");
    platform::Form* fabrica = platform::Forms::instance(QStringLiteral("frmFabrica"));
    if (!fabrica)
        return;
    core::SiempreEncima(core::Principal.SiempreVisible, *fabrica);
    fabrica->show(platform::Form::Modal);
}

void frmMDint::cmdAyuda_Click() { building::MuestraClasesMadera(); }

void frmMDint::CmbAmbGral_Click() { Exposicion_Click(*this); }

// Passes the box texts on as typed, together with the unit system, and stores the resulting span
// and the permanent and variable loads in controls::Calc. Those are updated on every call; just
// the visible total is held back while an element is being read.
void frmMDint::CalCargaDintel()
{
    dintel::DatosCarga d;
    d.luz = TxtCota(0)->text();
    d.apoyo = TxtCota(1)->text();
    d.espesor = txtEspesor->text();
    d.densidad = TxtDensidad->text();
    d.forjado = chkForjado->value() == 1;
    d.concarga = TxtQ(2)->text();
    d.sobrecarga = TxtQ(3)->text();
    d.sistema = core::Units.SistUnidades;
    const dintel::CargaDintel r = dintel::CalculaCarga(d);
    controls::CalculationData& c = controls::Calc;
    c.LuzElem = r.LuzElem;
    c.CargaPerm = r.CargaPerm;
    c.CargaVar = r.CargaVar;
    // The stored total of an element being read stays as it was saved.
    if (!core::Run.LeyendoElem)
        TxtQ(1)->setText(r.total);
}

// Gathers what the calculation needs into controls::Calc. The loads are refreshed first because
// the mean load factor below is worked out from CargaPerm and CargaVar. Without a selected type,
// only the title and the loads are stored.
void frmMDint::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    CalCargaDintel();
    // Fyd is read from the shared data at the moment of each call, so the materials have to be
    // stored before the first bar group is evaluated.
    auto capacidad = [&c](Control& picker) { return float(core::AreaBarras(picker, c.Fyd)); };
    // The boxes are in centimetres and the stored section in metres: 24 by 30 becomes 0.24 by
    // 0.30.
    auto seccion = [&] {
        c.AnchoViga = float(building::ValorCaja(*TextDviga(0)) / 100);
        c.CantoViga = float(building::ValorCaja(*TextDviga(1)) / 100);
    };
    switch (CmbDintel->listIndex()) {
    case Hormigon:
        building::GuardaMaterialesHormigon(CmbHorm->listIndex(), CmbAcero->listIndex(), cmbControl->listIndex(),
                                 CmbRecub->text());
        c.GammaFMedio = GammaFMedio(c.GammaG, c.GammaQ, c.CargaPerm, c.CargaVar);
        seccion();
        c.BarrasExtra[0] = capacidad(*UCArVig(0));
        // An unticked layer counts as zero. The test is needed because its hidden picker still
        // holds bars, two of 12 from the start. The slots of BarrasExtra follow the picker
        // numbers, so slot 4 depends on ChArV(3).
        c.BarrasExtra[1] = ChArV(1)->value() == 1 ? capacidad(*UCArVig(1)) : 0.0f;
        c.BarrasExtra[2] = ChArV(2)->value() == 1 ? capacidad(*UCArVig(2)) : 0.0f;
        c.BarrasExtra[3] = capacidad(*UCArVig(3));
        c.BarrasExtra[4] = ChArV(3)->value() == 1 ? capacidad(*UCArVig(4)) : 0.0f;
        for (int z = 0; z < 3; ++z) {
            // Doubled because each stirrup crosses the section with two legs, as the label in the
            // sketch says. The spacing is stored just as the picker gives it.
            c.Cercos[size_t(z)] = 2 * capacidad(*UCArCer(z));
            c.SepCercos[size_t(z)] = UCArCer(z)->get(QStringLiteral("Separacion"));
        }
        break;
    case Acero: {
        const int selected = cmbAceroPerfil->listIndex();
        // Position 0 takes the project's grade; otherwise the grade is one less than the position,
        // so S 275, at position 5, gives 4.
        const int grade = selected == 0 ? int(core::Datos.TipoAceroLam) : selected - 1;
        c.Fyk = core::FyAcero(grade);
        c.GammaG = 1.35f;
        c.GammaQ = 1.5f;
        auto numero = [this](const char* property) {
            QString text = UCPerfil1->get(QString::fromLatin1(property));
            return core::ValPunto(text);
        };
        c.PerfilArea = float(numero("Area"));
        c.PerfilIx = float(numero("Ix"));
        c.PerfilIy = float(numero("Iy"));
        // The two sizes are scaled differently: a Tamano of 200 gives 0.2, while an Ancho of 10
        // gives 0.1.
        c.CantoViga = float(numero("Tamano") / 1000);
        c.AnchoViga = float(numero("Ancho") / 100);
        break;
    }
    case Madera:
        c.GammaG = 1.35f;
        c.GammaQ = 1.5f;
        seccion();
        break;
    case Fabrica:
        // For masonry the height up to the slab is shown whatever the state of chkForjado.
        for (int k = 10; k <= 14; ++k)
            LCot(k)->setVisible(true);
        TxtCota(2)->setVisible(true);
        // No concrete grade is passed, in keeping with the list that is hidden for this type; the
        // steel, control level and cover are still stored.
        building::GuardaMaterialesHormigon(std::nullopt, CmbAcero->listIndex(), cmbControl->listIndex(), CmbRecub->text());
        c.GammaFMedio = GammaFMedio(c.GammaG, c.GammaQ, c.CargaPerm, c.CargaVar);
        seccion();
        c.BarrasExtra[3] = capacidad(*UCArVig(3));
        c.BarrasExtra[4] = capacidad(*UCArVig(4));
        break;
    default:
        break;
    }
}

} // namespace concrete_members
