#include "concrete_members/frmVigHorm.h"

#include "building/Compartidos.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/StirrupDrawing.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/materials/BarAreas.h"
#include "core/units/Storeys.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace concrete_members {

using platform::Control;
using platform::RGB;

namespace {

// Sketch of the beam picture, twips.
constexpr double PictureWidth = 12300, PictureHeight = 5900;
constexpr double X0 = 900, ZoneWidth = 7005, XR = X0 + ZoneWidth;   // supports
constexpr double ZoneTop = 735, ZoneHeight = 540;                   // load blocks
constexpr double BeamTop = 1860, BeamBottom = 2260;
constexpr double BeamLeft = 150, BeamRight = XR + 750;
constexpr double ColumnHalf = 150, ColumnTop = 1380, ColumnBottom = 2900;
constexpr double PointTop = 1260, PointWidth = 700, PointHeight = 600;
constexpr double SegmentRow = 3000, SpanRow = 3450;
constexpr double BarsTop = 3850, BarRow[3] = {4150, 4480, 4810}, StirrupRow = 5200;
constexpr double LeftCol = 1700, MidCol = 4100, RightCol = 7000;
// The section: its outline is at most 3.5 times as wide as high, and with
// the depth box and its unit beside it that must stay inside the picture.
constexpr double SectionCentre = 10000, SectionTop = 500, SectionHeight = 750;
constexpr double SectionBoxWidth = 420, SectionUnitWidth = 300;
constexpr double DesignOutline = 30.0 / 40.0 * SectionHeight;   // the design section, 30 x 40
constexpr double BoxHeight = 285;
// The column groups under the beam: "pilar" check box beside its column,
// then the depth and width of the column.
constexpr double ColumnCheckWidth = 750, ColumnRow[2] = {2330, 2640};
constexpr double LeftLabels = 1900, LeftBoxes = 3050, RightLabels = 5200, RightBoxes = 6350;

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Concrete = RGB(228, 228, 222);
const long ColumnFill = RGB(205, 205, 198);
const long LoadFill = RGB(255, 214, 170);
const long LoadEdge = RGB(205, 120, 40);
const long PointColour = RGB(190, 30, 30);
const long Dimension = RGB(60, 90, 160);
const long Present = RGB(128, 128, 128);
const long Absent = RGB(180, 192, 176);
const long Stirrup = RGB(0, 0, 255);
const long Red = RGB(255, 0, 0);

QImage supportSymbol()
{
    QImage img(20, 17, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(2, 12), QPointF(18, 12)}));
    p.drawLine(QPointF(0, 15), QPointF(20, 15));
    return img;
}

double valueOf(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

} // namespace

const QStringList& frmVigHorm::OrdenControles()
{
    static const QStringList order{
        "CmbAmbGral", "CmbAmbEspec", "cmbPart",     "CmbHorm",     "CmbAcero",    "cmbControl",  "CmbRecub",
        "CmbPlanta",  "TxtRes4",     "TxtRes1",     "TxtRes2",     "TxtRes3",     "txtTitulo",   "UCArVig(9)",
        "txtPil(7)",  "txtPil(6)",   "txtPil(3)",   "txtPil(2)",   "ChVigDer",    "TxLv(8)",     "txtCort(1)",
        "txtCort(0)", "TxCota(4)",   "TxCota(0)",   "TxtQ(6)",     "TxtQ(5)",     "UCArCer(2)",  "CmTramos",
        "TxtQ(4)",    "TxtQ(0)",     "TxtQ(3)",     "TxCota(3)",   "TxtQ(2)",     "TxCota(2)",   "UCArVig(6)",
        "UCArVig(5)", "UCArVig(3)",  "UCArVig(2)",  "UCArCer(1)",  "UCArVig(7)",  "ChPilDer",    "ChPilIzq",
        "ChVigIzq",   "TxLv(7)",     "ChArV(8)",    "ChArV(6)",    "ChArV(5)",    "ChArV(4)",    "ChArV(3)",
        "ChArV(2)",   "ChArV(1)",    "TxLv(6)",     "TxLv(3)",     "UCArVig(1)",  "UCArVig(4)",  "UCArVig(0)",
        "txtPil(1)",  "txtPil(0)",   "TxLv(5)",     "TxLv(4)",     "TxLv(2)",     "TxLv(1)",     "TextDviga(1)",
        "TextDviga(0)", "TxCota(1)", "TxtQ(1)",     "UCArCer(0)",  "UCArVig(8)",  "TxCota(5)",   "TxCota(6)",
        "ChTrans",    "UCArVig(10)", "txtPil(5)",   "txtPil(4)",
    };
    return order;
}

frmVigHorm::frmVigHorm() : ElementForm(QStringLiteral("frmVigHorm")) {}

QList<Control*> frmVigHorm::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmVigHorm::buildControls()
{
    setCaption(QStringLiteral("Vigas de Hormigón Armado"));
    createContainers();
    createSketch();
    createLabels();
    createStored();
    arrangePanels();
    wireHandlers();
}

void frmVigHorm::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Viga de Hormigón"));
    auto* pct = create(PctViga, frm);
    pct->setBackColor(White);
    pct->widget()->setFixedSize(platform::TwipsToPx(PictureWidth), platform::TwipsToPx(PictureHeight));
    for (int k = 1; k <= 4; ++k) {
        auto* p = create(PtP, k, pct);
        p->setBackColor(White);
    }
    PtP(1)->move(BeamLeft - 100, PointTop, PointWidth, PointHeight);
    PtP(2)->move(X0 + 2000, PointTop, PointWidth, PointHeight);
    PtP(3)->move(X0 + 4000, PointTop, PointWidth, PointHeight);
    PtP(4)->move(BeamRight - 100, PointTop, PointWidth, PointHeight);
    for (auto* p : {create(PictIzq, pct), create(PictDer, pct)})
        p->setBackColor(RGB(246, 246, 240));
    PictIzq->move(60, BarsTop, 1550, 1050);
    PictDer->move(9700, BarsTop, 1550, 1050);
    create(UCframeT, frm)->setCaption(QStringLiteral("Estudiar flexión transversal"));
}

void frmVigHorm::createSketch()
{
    Control* pct = PctViga;
    auto shape = [&](const QString& name, int index, double l, double t, double w, double h, long fill, long border,
                     Control* in = nullptr) {
        auto* s = create<platform::Shape>(name, index, in ? in : pct);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](const QString& name, int index, double x1, double y1, double x2, double y2, long colour,
                    int width = 1, Control* in = nullptr) {
        auto* l = create<platform::Line>(name, index, in ? in : pct);
        l->borderColor = colour;
        l->borderWidth = width;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };

    // The loads: the drawing zone and the blocks of the segments and cantilevers.
    shape(QStringLiteral("ShMaster"), -1, X0, ZoneTop, ZoneWidth, ZoneHeight, White, White)->setVisible(false);
    shape(QStringLiteral("ShQ"), 0, BeamLeft, ZoneTop, X0 - BeamLeft, ZoneHeight, LoadFill, LoadEdge);
    for (int k = 1; k <= 3; ++k)
        shape(QStringLiteral("ShQ"), k, X0, ZoneTop, ZoneWidth, ZoneHeight, LoadFill, LoadEdge);
    shape(QStringLiteral("ShQ"), 4, XR, ZoneTop, BeamRight - XR, ZoneHeight, LoadFill, LoadEdge);

    // Beam, columns, and the masks that take parts of them away.
    shape(QStringLiteral("ShViga"), -1, BeamLeft, BeamTop, BeamRight - BeamLeft, BeamBottom - BeamTop, Concrete, Ink);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        shape(QStringLiteral("ShPilar"), side, x - ColumnHalf, ColumnTop, 2 * ColumnHalf, ColumnBottom - ColumnTop,
              ColumnFill, Ink);
    }
    // Bars: a schematic line per bar picker.
    struct Bar { int k; double x1, x2, y; long colour; };
    const Bar bars[] = {
        {0, 450, BeamRight - 300, 1920, Present}, {1, 450, 2650, 1965, Present},  {2, 450, 2350, 2005, Absent},
        {3, 450, 2050, 2045, Absent},             {4, 6155, BeamRight - 300, 1965, Present},
        {5, 6455, BeamRight - 300, 2005, Absent}, {6, 6755, BeamRight - 300, 2045, Absent},
        {7, 450, BeamRight - 300, 2200, Present}, {8, 2400, 6405, 2155, Absent},
        {9, 200, 1350, 1905, Present},            {10, XR - 450, BeamRight - 50, 1905, Present},
    };
    for (const Bar& b : bars)
        line(QStringLiteral("LnAv"), b.k, b.x1, b.y, b.x2, b.y, b.colour, 2);

    shape(QStringLiteral("ShpilIzq"), -1, X0 - ColumnHalf - 5, ColumnTop - 5, 2 * ColumnHalf + 10, BeamTop - ColumnTop + 2,
          White, White);
    shape(QStringLiteral("ShPilDer"), -1, XR - ColumnHalf - 5, ColumnTop - 5, 2 * ColumnHalf + 10, BeamTop - ColumnTop + 2,
          White, White);
    line(QStringLiteral("Lnpilizq"), -1, X0 - ColumnHalf, BeamTop, X0 + ColumnHalf, BeamTop, Ink);
    line(QStringLiteral("LnPilDer"), -1, XR - ColumnHalf, BeamTop, XR + ColumnHalf, BeamTop, Ink);
    shape(QStringLiteral("ShVigIzq"), -1, BeamLeft - 15, BeamTop - 15, X0 - ColumnHalf - BeamLeft + 12,
          BeamBottom - BeamTop + 30, White, White);
    shape(QStringLiteral("ShVigDer"), -1, XR + ColumnHalf + 3, BeamTop - 15, BeamRight - XR - ColumnHalf + 12,
          BeamBottom - BeamTop + 30, White, White);
    line(QStringLiteral("LnVigIzq"), -1, X0 - ColumnHalf, BeamTop, X0 - ColumnHalf, BeamBottom, Ink);
    line(QStringLiteral("LnVigDer"), -1, XR + ColumnHalf, BeamTop, XR + ColumnHalf, BeamBottom, Ink);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        shape(QStringLiteral("ShApo"), side, x - ColumnHalf - 5, BeamBottom + 3, 2 * ColumnHalf + 10,
              ColumnBottom - BeamBottom + 10, White, White);
        auto* img = create(ImgApo, side, pct);
        img->setPicture(supportSymbol());
        img->move(x - 150, BeamBottom, 300, 255);
    }

    // Cantilever ends, their dimension lines and extension marks.
    line(QStringLiteral("Line1"), 1, BeamLeft, BeamTop, BeamLeft, BeamBottom, Ink, 2);
    line(QStringLiteral("Line1"), 2, BeamRight, BeamTop, BeamRight, BeamBottom, Ink, 2);
    line(QStringLiteral("LineVi"), -1, BeamLeft - 100, SegmentRow, X0 + 100, SegmentRow, Dimension);
    line(QStringLiteral("LineVd"), -1, XR - 100, SegmentRow, BeamRight + 100, SegmentRow, Dimension);
    line(QStringLiteral("LnH"), 0, BeamLeft, BeamBottom + 40, BeamLeft, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnH"), 4, BeamRight, BeamBottom + 40, BeamRight, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnV"), 0, BeamLeft, SegmentRow - 100, BeamLeft, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnV"), 4, BeamRight, SegmentRow - 100, BeamRight, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnO"), 4, BeamLeft - 75, SegmentRow + 75, BeamLeft + 75, SegmentRow - 75, Dimension);
    line(QStringLiteral("LnO"), 5, BeamRight - 75, SegmentRow + 75, BeamRight + 75, SegmentRow - 75, Dimension);

    // Segment dimension line and its boundary marks.
    line(QStringLiteral("LnO"), 0, X0 - 75, SegmentRow + 75, X0 + 75, SegmentRow - 75, Dimension);
    for (int k = 2; k <= 3; ++k) {
        line(QStringLiteral("LnV"), k, X0, ZoneTop, X0, SegmentRow + 100, Dimension)->borderStyle = 3;
        line(QStringLiteral("LnO"), k, X0 - 75, SegmentRow + 75, X0 + 75, SegmentRow - 75, Dimension);
        line(QStringLiteral("LnH"), k, X0 - 100, SegmentRow, X0 + 100, SegmentRow, Dimension);
    }
    // Span dimension line.
    line(QStringLiteral("LnLuz"), 0, X0 - 100, SpanRow, XR + 100, SpanRow, Dimension);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        line(QStringLiteral("LnLuz"), 1 + side, x - 75, SpanRow + 75, x + 75, SpanRow - 75, Dimension);
        line(QStringLiteral("LnLuz"), 3 + side, x, ColumnBottom + 20, x, SpanRow + 100, Dimension)->borderStyle = 3;
    }

    // Point loads: an arrow in each small picture.
    for (int k = 1; k <= 4; ++k) {
        Control* p = PtP(k);
        line(QStringLiteral("LnFlecha"), 3 * k, 100, 0, 100, PointHeight - 15, PointColour, 2, p);
        line(QStringLiteral("LnFlecha"), 3 * k + 1, 100, PointHeight - 15, 40, PointHeight - 140, PointColour, 2, p);
        line(QStringLiteral("LnFlecha"), 3 * k + 2, 100, PointHeight - 15, 160, PointHeight - 140, PointColour, 2, p);
    }

    // Section and its stirrup.
    shape(QStringLiteral("Shape2"), -1, SectionCentre - DesignOutline / 2, SectionTop, DesignOutline, SectionHeight,
          Concrete, Ink);
    line(QStringLiteral("Linecer"), 0, 0, 0, 0, 0, Stirrup);
    line(QStringLiteral("Linecer"), 1, 0, 0, 0, 0, Stirrup);
    line(QStringLiteral("Linecer"), 2, 0, 0, 0, 0, Stirrup);
    line(QStringLiteral("Linecer"), 3, 0, 0, 0, 0, Stirrup);
}

void frmVigHorm::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l, double t, double w, double h = BoxHeight) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (in == PctViga.get() || dynamic_cast<platform::PictureBox*>(in))
            lb->move(l, t, w, h);
        return lb;
    };
    Control* pct = PctViga;

    for (int k = 1; k <= 3; ++k) {
        auto* lb = create(LbQ, k, pct);
        lb->setCaption(QStringLiteral("q%1=").arg(k));
        lb->setAlignment(1);
        lb->move(X0 + 2000 * k, ZoneTop - BoxHeight - 20, 420, BoxHeight);
    }
    const char* points[] = {"", "P=", "P1=", "P2=", "P="};
    for (int k = 1; k <= 4; ++k)
        label(QString::fromLatin1(points[k]), PtP(k), 170, 0, 500);

    label(QStringLiteral("Tramos de carga"), pct, 60, 120, 1500);
    label(QStringLiteral("Sección:"), pct, 9500, 200, 900);
    create(lblCerc1, 4, pct)->setCaption(QStringLiteral("cm."));
    create(lblCerc1, 5, pct)->setCaption(QStringLiteral("cm."));
    label(QStringLiteral("L="), pct, 3700, SpanRow + 60, 380)->setAlignment(1);
    label(QStringLiteral("canto pilar "), pct, LeftLabels, ColumnRow[0], 1150);
    label(QStringLiteral("ancho"), pct, LeftLabels, ColumnRow[1], 1150);
    label(QStringLiteral("canto pilar "), pct, RightLabels, ColumnRow[0], 1150);
    label(QStringLiteral("ancho"), pct, RightLabels, ColumnRow[1], 1150);
    label(QStringLiteral("Refuerzo sobre apoyo izq."), pct, LeftCol, BarsTop, 2400);
    label(QStringLiteral("Armado longitudinal"), pct, MidCol, BarsTop, 2300);
    label(QStringLiteral("Refuerzo sobre apoyo der."), pct, RightCol, BarsTop, 2400);
    label(QStringLiteral("sup."), pct, MidCol, BarRow[0], 500);
    label(QStringLiteral("inf."), pct, MidCol, BarRow[2], 500);
    label(QStringLiteral("Voladizo izq."), PictIzq, 60, 30, 1400);
    label(QStringLiteral("Voladizo der."), PictDer, 60, 30, 1400);
    for (Control* p : {static_cast<Control*>(PictIzq), static_cast<Control*>(PictDer)}) {
        label(QStringLiteral("b="), p, 60, 340, 260);
        label(QStringLiteral("h="), p, 780, 340, 260);
    }
    label(QStringLiteral("Cercos:"), pct, 60, StirrupRow, 900);
    label(QStringLiteral("(cercos de 2 ramas)"), pct, 9300, StirrupRow, 2000);
    label(QStringLiteral("Longitudes en metros."), pct, 60, 5560, 2200);
    label(QStringLiteral("Las longitudes de barras que se obtienen despues del cálculo son valores mínimos "
                         "orientativos."),
          pct, 2300, 5560, 9500);

    // Panel and frame labels (placed by the panels' layouts).
    for (const char* t : {"Hormigón", "Acero", "Control", "Planta", "Recubrimiento (mm.)", "Expos.", "+", "Partición"})
        label(QString::fromUtf8(t), UCframe1, 0, 0, 0);
    for (const char* t : {"Coeficientes seguridad:", "Flector", "Corte", "Flecha act.", "Fisuración"})
        label(QString::fromUtf8(t), UCframe2, 0, 0, 0);
    label(QStringLiteral("Descripción:"), Frm1, 0, 0, 0);
    label(QStringLiteral("Cargas totales (con.+sobr.) sin mayorar en"), Frm1, 0, 0, 0);
    label(QStringLiteral(", cargas puntuales en"), Frm1, 0, 0, 0);
    label(QStringLiteral("Luz forjado izquierdo:"), UCframeT, 0, 0, 0);
    label(QStringLiteral("Luz forjado derecho:"), UCframeT, 0, 0, 0);

    const char* st[] = {"t/m", "ton", "ton"};
    const char* si[] = {"kN/m", "kN", "kN"};
    for (int i = 0; i < 3; ++i) {
        Control* in = i == 2 ? static_cast<Control*>(UCframe2) : static_cast<Control*>(Frm1);
        create(lbST, i, in)->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, in)->setCaption(QString::fromLatin1(si[i]));
        lbSI(i)->setVisible(false);
    }
    for (int i = 0; i <= 6; ++i) {
        create(LbQSI, i, Frm1)->setCaption(QStringLiteral("10"));
        LbQSI(i)->setVisible(false);
    }
    auto* flex = create(LbFlexTrans, UCframeT);
    flex->setCaption(QStringLiteral("Cercos insuficientes a flexión transversal"));
    flex->setForeColor(Red);
    flex->setVisible(false);
}

void frmVigHorm::createStored()
{
    Control* pct = PctViga;
    auto text = [](platform::TextBox* box, const char* t, double l, double top, double w) {
        box->setText(QString::fromUtf8(t));
        box->move(l, top, w, BoxHeight);
        return box;
    };
    auto bars = [](auto* picker, const char* n, const char* d, double l, double top, double = 0) {
        picker->setNumBarras(QString::fromLatin1(n));
        picker->setDiametro(QString::fromLatin1(d));
        picker->move(l, top);
        return picker;
    };
    auto extraRow = [](int k) { return k <= 3 ? BarRow[k - 1] : BarRow[k - 4]; };
    auto extraCol = [](int k) { return k <= 3 ? LeftCol : RightCol; };

    // The stored controls, one per line, in the window's control order.
    create(CmbAmbGral, UCframe1);
    create(CmbAmbEspec, UCframe1);
    create(cmbPart, UCframe1);
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbPlanta, UCframe1);
    create(TxtRes4, UCframe2);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    create(txtTitulo, Frm1)->setText(QStringLiteral("Viga Hormigón. P 01-02"));
    bars(create(UCArVig, 9, PictIzq), "2", "12 ", 60, 700);
    text(create(txtPil, 7, PictDer), "30", 330, 340, 420);
    text(create(txtPil, 6, PictDer), "30", 1050, 340, 420);
    text(create(txtPil, 3, pct), "30", RightBoxes, ColumnRow[1], 450);
    text(create(txtPil, 2, pct), "30", LeftBoxes, ColumnRow[1], 450);
    create(ChVigDer, pct)->move(BeamRight + 60, 2330, 255, 255);
    text(create(TxLv, 8, pct), "", MidCol + 2060, BarRow[1], 500);
    text(create(txtCort, 1, pct), "Compresión oblicua", XR - 1500, 1480, 1300);
    text(create(txtCort, 0, pct), "Compresión oblicua", X0 + 200, 1480, 1300);
    text(create(TxCota, 4, pct), "1.10", XR + 160, SegmentRow + 60, 540);
    text(create(TxCota, 0, pct), " 1.10", BeamLeft + 60, SegmentRow + 60, 540);
    text(create(TxtQ, 6, PtP(4)), "4", 170, BoxHeight + 20, 500);
    text(create(TxtQ, 5, PtP(1)), "4", 170, BoxHeight + 20, 500);
    bars(create(UCArCer, 2, pct), "1", "8 ", RightCol, StirrupRow, 1700)->setSeparacion(QStringLiteral("15"));
    create(CmTramos, pct)->move(1600, 90, 600, BoxHeight + 30);
    text(create(TxtQ, 4, PtP(3)), "1", 170, BoxHeight + 20, 500);
    text(create(TxtQ, 0, PtP(2)), "1", 170, BoxHeight + 20, 500);
    text(create(TxtQ, 3, pct), "1.5", X0 + 6000, ZoneTop - BoxHeight - 20, 600);
    text(create(TxCota, 3, pct), " 2.00", X0 + 3000, SegmentRow + 60, 540);
    text(create(TxtQ, 2, pct), "1.2", X0 + 4000, ZoneTop - BoxHeight - 20, 600);
    text(create(TxCota, 2, pct), " 2.00", X0 + 1000, SegmentRow + 60, 540);
    bars(create(UCArVig, 6, pct), "2", "12 ", extraCol(6) + 280, extraRow(6));
    bars(create(UCArVig, 5, pct), "2", "12 ", extraCol(5) + 280, extraRow(5));
    bars(create(UCArVig, 3, pct), "2", "12 ", extraCol(3) + 280, extraRow(3));
    bars(create(UCArVig, 2, pct), "2", "12 ", extraCol(2) + 280, extraRow(2));
    bars(create(UCArCer, 1, pct), "1", "8 ", MidCol, StirrupRow, 1700)->setSeparacion(QStringLiteral("20"));
    bars(create(UCArVig, 7, pct), "3", "16 ", MidCol + 560, BarRow[2]);
    // Below the beam, out of the band the point loads move in.
    create(ChPilDer, pct)->move(XR - ColumnHalf - 20 - ColumnCheckWidth, ColumnRow[0], ColumnCheckWidth, 255);
    create(ChPilIzq, pct)->move(X0 + ColumnHalf + 20, ColumnRow[0], ColumnCheckWidth, 255);
    create(ChVigIzq, pct)->move(BeamLeft - 120, 2330, 255, 255);
    text(create(TxLv, 7, pct), "", MidCol + 1500, BarRow[1], 500);
    create(ChArV, 8, pct)->move(MidCol, BarRow[1], 255, 255);
    for (int k = 6; k >= 1; --k)
        create(ChArV, k, pct)->move(extraCol(k), extraRow(k), 255, 255);
    text(create(TxLv, 6, pct), "", extraCol(6) + 1500, extraRow(6), 500);
    text(create(TxLv, 3, pct), "", extraCol(3) + 1500, extraRow(3), 500);
    bars(create(UCArVig, 1, pct), "2", "12 ", extraCol(1) + 280, extraRow(1));
    bars(create(UCArVig, 4, pct), "2", "12 ", extraCol(4) + 280, extraRow(4));
    bars(create(UCArVig, 0, pct), "2", "12 ", MidCol + 560, BarRow[0]);
    text(create(txtPil, 1, pct), "30", RightBoxes, ColumnRow[0], 450);
    text(create(txtPil, 0, pct), "30", LeftBoxes, ColumnRow[0], 450);
    text(create(TxLv, 5, pct), "", extraCol(5) + 1500, extraRow(5), 500);
    text(create(TxLv, 4, pct), "", extraCol(4) + 1500, extraRow(4), 500);
    text(create(TxLv, 2, pct), "", extraCol(2) + 1500, extraRow(2), 500);
    text(create(TxLv, 1, pct), "", extraCol(1) + 1500, extraRow(1), 500);
    text(create(TextDviga, 1, pct), "40", SectionCentre + DesignOutline / 2 + 60,
         SectionTop + (SectionHeight - BoxHeight) / 2, SectionBoxWidth);
    text(create(TextDviga, 0, pct), "30", SectionCentre - SectionBoxWidth / 2, SectionTop + SectionHeight + 60,
         SectionBoxWidth);
    text(create(TxCota, 1, pct), " 5.50", 4100, SpanRow + 60, 600);
    text(create(TxtQ, 1, pct), "2.1", X0 + 2000, ZoneTop - BoxHeight - 20, 600);
    bars(create(UCArCer, 0, pct), "1", "8 ", LeftCol, StirrupRow, 1700)->setSeparacion(QStringLiteral("15"));
    bars(create(UCArVig, 8, pct), "2", "16 ", MidCol + 280, BarRow[1]);
    create(TxCota, 5, UCframeT)->setText(QStringLiteral("5"));
    create(TxCota, 6, UCframeT)->setText(QStringLiteral("5"));
    create(ChTrans, UCframeT)->setCaption(QStringLiteral("Sí"));
    bars(create(UCArVig, 10, PictDer), "2", "12 ", 60, 700);
    text(create(txtPil, 5, PictIzq), "30", 1050, 340, 420);
    text(create(txtPil, 4, PictIzq), "30", 330, 340, 420);

    LlenaCombosHormigon(*this);
    for (const char* t : {"1", "2", "3"})
        CmTramos->addItem(QString::fromLatin1(t));

    // Design state.
    for (auto* box : TxLv.members()) {
        box->setEnabled(false);
        box->setVisible(false);
    }
    for (int k : {1, 4})
        TxLv(k)->setVisible(true);
    for (int k : {2, 3, 5, 6, 8})
        UCArVig(k)->setVisible(false);
    for (int k : {3, 6})
        ChArV(k)->setVisible(false);
    ChArV(1)->setValue(1);
    ChArV(4)->setValue(1);
    ChArV(1)->setEnabled(true);
    for (auto* c : {ChPilIzq.get(), ChPilDer.get(), ChVigIzq.get(), ChVigDer.get()})
        c->setValue(1);
    ChPilIzq->setCaption(QStringLiteral("pilar"));
    ChPilDer->setCaption(QStringLiteral("pilar"));
    ChVigIzq->setToolTipText(QStringLiteral("Viga contigua / voladizo / extremo libre"));
    ChVigDer->setToolTipText(QStringLiteral("Viga contigua / voladizo / extremo libre"));
    for (auto* box : txtCort.members()) {
        box->setVisible(false);
        box->lineEdit()->setStyleSheet(QStringLiteral("background: #ff4040; color: white;"));
    }
    for (Control* c : {static_cast<Control*>(ShpilIzq), static_cast<Control*>(ShPilDer),
                       static_cast<Control*>(Lnpilizq), static_cast<Control*>(LnPilDer),
                       static_cast<Control*>(ShVigIzq), static_cast<Control*>(ShVigDer),
                       static_cast<Control*>(LnVigIzq), static_cast<Control*>(LnVigDer)})
        c->setVisible(false);
    for (int side = 0; side < 2; ++side) {
        ImgApo(side)->setVisible(false);
        ShApo(side)->setVisible(false);
    }
    for (bool left : {true, false}) {
        const int p = left ? 1 : 4, c = left ? 0 : 4, l = left ? 1 : 2, o = left ? 4 : 5, a = left ? 9 : 10;
        for (Control* x : {static_cast<Control*>(PtP(p)), static_cast<Control*>(TxCota(c)),
                           static_cast<Control*>(Line1(l)), static_cast<Control*>(LnH(c)),
                           static_cast<Control*>(LnV(c)), static_cast<Control*>(LnO(o)),
                           static_cast<Control*>(ShQ(c)), static_cast<Control*>(UCArVig(a)),
                           static_cast<Control*>(LnAv(a)), &control(left ? QStringLiteral("LineVi") : QStringLiteral("LineVd")),
                           static_cast<Control*>(left ? PictIzq : PictDer)})
            x->setVisible(false);
    }
    TxCota(5)->setEnabled(false);
    TxCota(6)->setEnabled(false);
    ChTrans->setEnabled(false);
    UCframeT->setEnabled(false);
    lblCerc1(4)->move(SectionCentre + SectionBoxWidth / 2 + 60, SectionTop + SectionHeight + 60, SectionUnitWidth,
                      BoxHeight);
    lblCerc1(5)->move(SectionCentre + DesignOutline / 2 + 60 + SectionBoxWidth + 60,
                      SectionTop + (SectionHeight - BoxHeight) / 2, SectionUnitWidth, BoxHeight);
}

void frmVigHorm::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    int first = -1;
    for (Control* c : members(QStringLiteral("Etiqueta")))
        if (c->container() == UCframe1.get()) {
            first = c->index();
            break;
        }

    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // "Hormigón", "Acero", "Control", "Planta", "Recubrimiento (mm.)", "Expos.", "+", "Partición"
    g->addWidget(lbl(first + 0), 0, 0);
    g->addWidget(CmbHorm->widget(), 0, 1);
    g->addWidget(lbl(first + 1), 1, 0);
    g->addWidget(CmbAcero->widget(), 1, 1);
    g->addWidget(lbl(first + 2), 2, 0);
    g->addWidget(cmbControl->widget(), 2, 1);
    g->addWidget(lbl(first + 3), 0, 2);
    g->addWidget(CmbPlanta->widget(), 0, 3, 1, 3);
    g->addWidget(lbl(first + 7), 1, 2);
    g->addWidget(cmbPart->widget(), 1, 3, 1, 3);
    g->addWidget(lbl(first + 5), 2, 2);
    g->addWidget(CmbAmbGral->widget(), 2, 3);
    g->addWidget(lbl(first + 6), 2, 4);
    g->addWidget(CmbAmbEspec->widget(), 2, 5);
    g->addWidget(lbl(first + 4), 3, 0, 1, 2);
    g->addWidget(CmbRecub->widget(), 3, 3);

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(lbl(first + 8), 0, 0, 1, 3);
    platform::TextBox* res[] = {TxtRes1, TxtRes2, TxtRes3, TxtRes4};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(lbl(first + 9 + i), i + 1, 0);
        res[i]->widget()->setFixedWidth(70);
        res[i]->setLocked(true);
        r->addWidget(res[i]->widget(), i + 1, 1);
    }
    auto* shear = new QHBoxLayout;
    shear->addWidget(lbST(2)->widget());
    shear->addWidget(lbSI(2)->widget());
    r->addLayout(shear, 2, 2);

    // The data frame: title, note on loads, the beam picture, transverse bending.
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(first + 13));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* note = new QHBoxLayout;
    note->addWidget(lbl(first + 14));
    note->addWidget(lbST(0)->widget());
    note->addWidget(lbSI(0)->widget());
    note->addWidget(lbl(first + 15));
    note->addWidget(lbST(1)->widget());
    note->addWidget(lbSI(1)->widget());
    note->addStretch(1);
    f->addLayout(note);
    f->addWidget(PctViga->widget(), 0, Qt::AlignLeft);
    auto* t = new QHBoxLayout(UCframeT->clientWidget());
    t->setContentsMargins(8, 24, 8, 6);
    t->addWidget(ChTrans->widget());
    t->addSpacing(16);
    t->addWidget(lbl(first + 16));
    TxCota(5)->widget()->setFixedWidth(50);
    TxCota(6)->widget()->setFixedWidth(50);
    t->addWidget(TxCota(5)->widget());
    t->addSpacing(12);
    t->addWidget(lbl(first + 17));
    t->addWidget(TxCota(6)->widget());
    t->addSpacing(16);
    t->addWidget(LbFlexTrans->widget());
    t->addStretch(1);
    f->addWidget(UCframeT->widget());
}

void frmVigHorm::wireHandlers()
{
    for (int k : {1, 2, 3, 4, 5, 6, 8})
        ChArV(k)->onClick([this, k] { ChArV_Click(k); });
    ChPilIzq->onClick([this] { ChPil_Click(true); });
    ChPilDer->onClick([this] { ChPil_Click(false); });
    ChVigIzq->onClick([this] { ChVig_Click(true); });
    ChVigDer->onClick([this] { ChVig_Click(false); });
    ChTrans->onClick([this] { ChTrans_Click(); });
    for (int i : {0, 1}) {
        TextDviga(i)->onChange([this] { TextDviga_Change(); });
        TextDviga(i)->onLostFocus([this, i] { TextDviga_LostFocus(i); });
    }
    for (auto* box : txtPil.members()) {
        const int i = box->index();
        box->onChange([this, i] { TxtPil_Change(i); });
    }
    for (auto* box : TxCota.members()) {
        const int i = box->index();
        box->onChange([this, i] { diagram_.TxCota_Change(i); });
    }
    for (auto* box : TxtQ.members()) {
        const int i = box->index();
        box->onChange([this, i] { diagram_.TxtQ_Change(i); });
    }
    for (auto* picker : UCArCer.members())
        picker->onClick([this] { DibujaCercos(*this); });
    CmTramos->onClick([this] { diagram_.CmTramos_Click(); });
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    CmbAmbGral->onClick([this] { CmbAmbGral_Click(); });
    CmbHorm->onClick([this] { CmbHorm_Click(); });
}

void frmVigHorm::comboDefaults() { CmbRecub->setListIndex(3); }

void frmVigHorm::ownDefaults()
{
    diagram_.reset();
    izq_ = der_ = EndState{};
    ColorPresente = LnAv(1)->borderColor;
    ColorAusente = LnAv(2)->borderColor;
    core::LeyendoGuard reformatting;
    for (int i = 0; i <= 6; ++i)
        TxtQ(i)->setText(platform::generalNumber(valueOf(*TxtQ(i))));
    for (int i = 0; i <= 6; ++i)
        TxCota(i)->setText(core::Formato2(valueOf(*TxCota(i))));
    DibujaCercos(*this);
}

void frmVigHorm::afterPick()
{
    diagram_.CmTramos_Click();
    // A picker set from a file raises no event: the stirrup follows here.
    DibujaCercos(*this);
}

void frmVigHorm::ChArV_Click(int index)
{
    const bool on = ChArV(index)->value() == 1;
    LnAv(index)->set(QStringLiteral("BorderColor"), QString::number(on ? ColorPresente : ColorAusente));
    UCArVig(index)->setVisible(on);
    TxLv(index)->setVisible(on);
    if (index == 8)
        TxLv(7)->setVisible(on);
    if (index == 1 || index == 2 || index == 4 || index == 5)
        ChArV(index + 1)->setVisible(on);
    if (index == 2 || index == 3 || index == 5 || index == 6)
        ChArV(index - 1)->setEnabled(!on);
}

void frmVigHorm::ChPil_Click(bool left)
{
    const bool clear = (left ? ChPilIzq : ChPilDer)->value() == 0;
    (left ? static_cast<Control*>(ShpilIzq) : static_cast<Control*>(ShPilDer))->setVisible(clear);
    (left ? static_cast<Control*>(Lnpilizq) : static_cast<Control*>(LnPilDer))->setVisible(clear);
}

void frmVigHorm::ChVig_Click(bool left)
{
    EndState& s = left ? izq_ : der_;
    if (s.busy)
        return;
    s.busy = true;
    struct Clear {
        bool& b;
        ~Clear() { b = false; }
    } clear{s.busy};

    platform::CheckBox& box = left ? *ChVigIzq : *ChVigDer;
    if (!core::Run.LeyendoElem && box.value() == 0 && s.last != 2)
        box.setValue(2);
    s.last = box.value();
    if (s.last < 0 || s.last > 2)
        return;

    const bool freeEnd = s.last == 0;
    const bool cantilever = s.last == 2;
    (left ? static_cast<Control*>(ShVigIzq) : static_cast<Control*>(ShVigDer))->setVisible(freeEnd);
    (left ? static_cast<Control*>(LnVigIzq) : static_cast<Control*>(LnVigDer))->setVisible(freeEnd);
    const int p = left ? 1 : 4, c = left ? 0 : 4, l = left ? 1 : 2, o = left ? 4 : 5, a = left ? 9 : 10;
    for (Control* x : {static_cast<Control*>(PtP(p)), static_cast<Control*>(TxCota(c)),
                       static_cast<Control*>(Line1(l)), static_cast<Control*>(LnH(c)), static_cast<Control*>(LnV(c)),
                       static_cast<Control*>(LnO(o)), static_cast<Control*>(ShQ(c)),
                       static_cast<Control*>(UCArVig(a)), static_cast<Control*>(LnAv(a)),
                       &control(left ? QStringLiteral("LineVi") : QStringLiteral("LineVd")),
                       static_cast<Control*>(left ? PictIzq : PictDer)})
        x->setVisible(cantilever);
}

void frmVigHorm::TextDviga_Change()
{
    const double b = valueOf(*TextDviga(0));
    const double h = valueOf(*TextDviga(1));
    if (b > 0 && h > 0) {
        const double H = Shape2->height();
        const double width = std::min(b / h * H, 3.5 * H);
        Shape2->move(SectionCentre - width / 2, Shape2->top(), width, H);
        TextDviga(1)->move(Shape2->left() + Shape2->width() + 60, TextDviga(1)->top());
        lblCerc1(5)->move(TextDviga(1)->left() + TextDviga(1)->width() + 60, lblCerc1(5)->top());
        DibujaCercos(*this);
    }
    const double c = std::min(valueOf(*txtPil(2)), valueOf(*txtPil(3)));
    const bool available = !(b < 2 * h + c);
    UCframeT->setEnabled(available);
    ChTrans->setEnabled(available);
    if (!available && !core::Run.LeyendoElem)
        ChTrans->setValue(0);
}

void frmVigHorm::TextDviga_LostFocus(int index)
{
    if (valueOf(*TextDviga(index)) < 15)
        TextDviga(index)->setText(QStringLiteral("15"));
}

void frmVigHorm::TxtPil_Change(int index)
{
    if (index != 0 && index != 1)
        return;
    const bool simple = valueOf(*txtPil(index)) == 0;
    ImgApo(index)->setVisible(simple);
    ShApo(index)->setVisible(simple);
}

void frmVigHorm::ChTrans_Click()
{
    const bool on = ChTrans->value() == 1;
    TxCota(5)->setEnabled(on);
    TxCota(6)->setEnabled(on);
}

void frmVigHorm::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    const bool loading = core::Run.LeyendoElem;
    if (i == 0) {
        ChPilIzq->setVisible(false);
        ChPilDer->setVisible(false);
        if (!loading) {
            ChPilIzq->setValue(0);
            ChPilDer->setValue(0);
            cmbPart->setListIndex(2);
        }
        return;
    }
    ChPilIzq->setVisible(true);
    ChPilDer->setVisible(true);
    if (loading)
        return;
    cmbPart->setListIndex(i > core::Storeys.NumPlantas ? 2 : 0);
    ChPilIzq->setValue(1);
    ChPilDer->setValue(1);
}

void frmVigHorm::CmbAmbGral_Click()
{
    // The stored cover of an element being read stays as it was saved.
    if (core::Run.LeyendoElem)
        return;
    const int cover = RecubPorExposicion(CmbAmbGral->listIndex());
    if (cover >= 0)
        CmbRecub->setListIndex(cover);
}

void frmVigHorm::CmbHorm_Click()
{
    // The shared Fck: that of the last main-button run or of the building data.
    const building::CalculoHormigon& h = building::CalcHorm;
    controls::Calc.ModuloEc = ModuloEc(h.Fck, h.CoefArido, h.CoefEdadE);
}

void frmVigHorm::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    GuardaMateriales(CmbHorm->listIndex(), CmbAcero->listIndex(), cmbControl->listIndex(),
                     LeeCargasPlanta(CmbPlanta->listIndex()), CmbRecub->text());
    c.AnchoViga = float(valueOf(*TextDviga(0)) / 100);
    c.CantoViga = float(valueOf(*TextDviga(1)) / 100);
    c.LuzElem = float(valueOf(*TxCota(1)));
    c.LuzElem2 = float(valueOf(*TxCota(2)));
    c.LuzElem3 = float(valueOf(*TxCota(3)));
    c.CantoPilIzq = float(valueOf(*txtPil(0)) / 100);
    c.CantoPilDer = float(valueOf(*txtPil(1)) / 100);

    const float fyd = c.Fyd;
    auto capacity = [fyd](Control& picker) { return float(core::AreaBarras(picker, fyd)); };
    c.ArmSupCont = capacity(*UCArVig(0));
    c.ArmSupIzq = c.ArmSupDer = 0;
    for (int k = 1; k <= 6; ++k) {
        const bool on = ChArV(k)->value() == 1;
        c.BarrasExtra[k] = on ? capacity(*UCArVig(k)) : 0.0f;
        (k <= 3 ? c.ArmSupIzq : c.ArmSupDer) += c.BarrasExtra[k];
    }
    c.ArmInfCont = capacity(*UCArVig(7));
    c.ArmInfVano = ChArV(8)->value() == 1 ? capacity(*UCArVig(8)) : 0.0f;
    c.ArmVolIzq = capacity(*UCArVig(9));
    c.ArmVolDer = capacity(*UCArVig(10));
    for (int z = 0; z < 3; ++z) {
        c.Cercos[z] = 2 * capacity(*UCArCer(z));
        c.SepCercos[z] = UCArCer(z)->get(QStringLiteral("Separacion"));
    }

    txtCort(0)->setVisible(false);
    txtCort(1)->setVisible(false);
    LbFlexTrans->setVisible(false);
}

} // namespace concrete_members
