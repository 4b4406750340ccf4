/*
 * Builds three template windows, for a steel base plate, a steel stair and a timber stair, on a
 * common base that supplies the frame and the drawing and grid helpers. Each buildTemplate()
 * starts with creaMarco(), creates its stored controls in the order given by its OrdenControles(),
 * and arranges them in layouts once they exist. The two steel windows finish by attaching handlers
 * and running one by hand, so that the visible parts agree with the initial choices. Those
 * handlers only show, hide, caption or move controls. Sketches use twips, while the layouts around
 * them work in pixels.
 */
#include "steel_timber/PlantillasAceroMadera.h"

#include "core/ElementTable.h"
#include "core/Subrut.h"
#include "core/Messages.h"
#include "core/elementfiles/ElementOps.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/warnings/CalcEntries.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "steel_timber/AceroMadera.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace steel_timber {

using platform::Control;
using platform::RGB;

namespace {

constexpr double BoxW = 540, BoxH = 285;
const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Steel = RGB(170, 178, 190);
const long Dimension = RGB(60, 90, 160);

// A negative l means that a layout will place the box, and t and w are then ignored. Returns the
// box so the call can wrap a create().
platform::TextBox* texto(platform::TextBox* box, const char* text, double l = -1, double t = 0, double w = BoxW)
{
    box->setText(QString::fromUtf8(text));
    if (l >= 0)
        box->move(l, t, w, BoxH);
    return box;
}

} // namespace

// ---- the frame of the three -------------------------------------------------------------

PlantillaAceroMadera::PlantillaAceroMadera(QString name, QString caption, QString title, QString label)
    : TemplateForm(std::move(name)), caption_(std::move(caption)), title_(std::move(title)), label_(std::move(label))
{
}

QList<Control*> PlantillaAceroMadera::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

// Has to run first in each buildTemplate(): the two top panels and Frm1 are the parents of what
// follows.
void PlantillaAceroMadera::creaMarco()
{
    setCaption(caption_);
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(caption_);
    create(LbDesarrollo, frm)->setCaption(label_);
    LbDesarrollo->setForeColor(RGB(190, 30, 30));
}

// Stacks the title row over the window's own layout. txtTitulo must exist by now, and body must
// have no parent yet, because addLayout() takes ownership of it.
void PlantillaAceroMadera::dispone(QLayout* body)
{
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 6);
    auto* title = new QHBoxLayout;
    title->addWidget(LbDesarrollo->widget());
    title->addSpacing(12);
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    f->addLayout(body, 1);
}

// Lays label and control pairs out in a grid, filling each row from the left. With 2 columns, pair
// 3 goes to row 1 with its label in grid column 2 and its control in column 3. The panel must not
// have a layout yet.
void PlantillaAceroMadera::filas(Control* panel, const QList<QPair<QString, Control*>>& rows, int columns)
{
    auto* g = new QGridLayout(panel->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    for (int k = 0; k < rows.size(); ++k) {
        // The panel's name is part of the label's name, so two panels can both number their labels
        // from 0 without a clash.
        auto* lb = create<platform::Label>(QStringLiteral("LbFila") + panel->name(), k, panel);
        lb->setCaption(rows[k].first);
        const int row = k / columns, col = (k % columns) * 2;
        // A null control marks a heading, whose label takes the control's cell as well.
        g->addWidget(lb->widget(), row, col, 1, rows[k].second ? 1 : 2);
        if (rows[k].second)
            g->addWidget(rows[k].second->widget(), row, col + 1);
    }
    // The row count is rounded up, which gives the first row below the pairs: 4 pairs in 2 columns
    // fill rows 0 and 1, and row 2 takes the spare height.
    g->setRowStretch(int((rows.size() + columns - 1) / columns), 1);
}

// A negative colour selects Ink. The index comes from dibujos_, which figura() also advances, so
// no two lines of a window share an index.
platform::Line* PlantillaAceroMadera::linea(Control* in, double x1, double y1, double x2, double y2, long colour,
                                            int width)
{
    auto* l = create<platform::Line>(QStringLiteral("LnDibujo"), dibujos_++, in);
    l->borderColor = colour < 0 ? Ink : colour;
    l->borderWidth = width;
    l->setPoints(x1, y1, x2, y2);
    return l;
}

// A negative fill selects Steel, and the outline is Ink in either case. Coordinates are relative
// to the panel `in`, not to the window.
platform::Shape* PlantillaAceroMadera::figura(Control* in, double l, double t, double w, double h, long fill, int kind)
{
    auto* s = create<platform::Shape>(QStringLiteral("FigDibujo"), dibujos_++, in);
    s->shape = kind;
    s->fillStyle = 0;
    s->fillColor = fill < 0 ? Steel : fill;
    s->borderColor = Ink;
    s->move(l, t, w, h);
    return s;
}

// Joins consecutive points, so n points give n - 1 lines and a list of fewer than two draws
// nothing. The outline closes only if the first point is repeated at the end. dy shifts the whole
// line down, as the second stringer of a stair needs.
void PlantillaAceroMadera::polilinea(Control* in, const std::vector<std::pair<double, double>>& p, double dy)
{
    for (std::size_t k = 1; k < p.size(); ++k)
        linea(in, p[k - 1].first, p[k - 1].second + dy, p[k].first, p[k].second + dy);
}

// Unlike lines and shapes, a drawing panel gets its name and index from the caller, who needs them
// to look it up later.
platform::PictureBox* PlantillaAceroMadera::dibujo(const QString& name, int index, Control* in, double l, double t,
                                                   double w, double h)
{
    auto* p = create<platform::PictureBox>(name, index, in);
    p->setBackColor(White);
    p->move(l, t, w, h);
    return p;
}

// ---- steel base plate -----------------------------------------------------------------------

frmBasMet::frmBasMet()
    : PlantillaAceroMadera(QStringLiteral("frmBasMet"), QStringLiteral("Bases metálicas"), QStringLiteral("Base pilar 01"),
                           QStringLiteral("MODULO EN DESARROLLO"))
{
}

// buildTemplate() creates the stored controls in this same sequence, which follows neither the
// indexes nor the places on screen. Change the two together.
const QStringList& frmBasMet::OrdenControles()
{
    static const QStringList order{
        "CmbTornillos", "CmbAcero",       "TxtRes1(2)",     "TxtRes1(0)", "TxtRes1(1)",     "TxCota(2)",
        "TxCota(4)",    "Text1",          "TxMy",           "TxMx",       "TxEspCartY",     "TxEspCartX",
        "TxNumTorY",    "TxNumTorX",      "ChY",            "ChX",        "TxCotaCartY(1)", "TxCotaCartY(0)",
        "UCPerfil1",    "TxCota(3)",      "TxCotaCartX(1)", "TxCotaCartX(0)", "TxCota(1)",  "TxCota(0)",
        "txtTitulo",
    };
    return order;
}

// The creation calls follow OrdenControles(), which is why boxes of the sketch and of the column
// panel alternate. Their arrangement on screen comes afterwards, from coordinates in the sketch
// and from the grid in the panel.
void frmBasMet::buildTemplate()
{
    creaMarco();
    auto* datos = create<controls::UCframe>(QStringLiteral("FrDatos"), -1, Frm1);
    datos->setCaption(QStringLiteral("Pilar"));
    auto* sketch = dibujo(QStringLiteral("PctPlaca"), -1, Frm1, 0, 0, 5400, 4300);
    // The drawing and its boxes stand at fixed twip positions, so the size is fixed to keep the
    // layout from cutting or stretching the sketch.
    sketch->widget()->setFixedSize(platform::TwipsToPx(5400), platform::TwipsToPx(4300));
    // The plate seen from above: alone, with gussets in X, in Y, in both.
    Ctl<platform::PictureBox>* plates[] = {&ImgPbase, &ImgPx, &ImgPy, &ImgPxy};
    // The four pictures lie exactly on top of each other and differ only in the gussets: k = 1 has
    // those in X, 2 those in Y and 3 both. One shows at a time, at first the bare plate;
    // Cartelas_Click() chooses later.
    for (int k = 0; k < 4; ++k) {
        auto* p = create(*plates[k], sketch);
        p->setBackColor(White);
        p->move(300, 400, 3000, 2500);
        p->setVisible(k == 0);
        figura(p, 100, 100, 2800, 2300, RGB(215, 215, 215));
        // Two upright bars and a short web between them, from 1250 to 1750, centred on the plate's
        // middle at 1500.
        figura(p, 1250, 850, 120, 800);     // the column's section
        figura(p, 1630, 850, 120, 800);
        figura(p, 1370, 1200, 260, 100);
        for (double x : {400.0, 2450.0})
            for (double y : {400.0, 1950.0})
                figura(p, x, y, 150, 150, White, platform::Shape::Circle);
        if (k == 1 || k == 3)
            for (double y : {1180.0, 1320.0})
                figura(p, 150, y, 2700, 60, RGB(120, 130, 150));
        if (k == 2 || k == 3)
            for (double x : {1430.0, 1510.0})
                figura(p, x, 150, 60, 2200, RGB(120, 130, 150));
    }
    // The dimension lines run just outside the pictures, which end at 3300 to the right and at
    // 2900 below; inside them they would be covered.
    linea(sketch, 400, 3000, 3200, 3000, Dimension, 1);
    linea(sketch, 3400, 500, 3400, 2800, Dimension, 1);
    // The gussets from the side.
    for (int side = 0; side < 2; ++side) {
        auto* g = create(side == 0 ? ImgCartX : ImgCartY, sketch);
        g->setBackColor(White);
        g->move(side == 0 ? 200 : 2800, 3300, 2400, 900);
        g->setVisible(false);
        // The first point is repeated at the end to close the outline. The length boxes created
        // below are children of these panels and so appear and vanish with them.
        polilinea(g, {{100, 800}, {1500, 800}, {1500, 150}, {100, 650}, {100, 800}});
    }

    create(CmbTornillos, UCframe1);
    create(CmbAcero, UCframe1);
    // This is the order of OrdenControles(); the rows on screen are set by the filas() call
    // further down.
    for (int k : {2, 0, 1})
        create(TxtRes1, k, UCframe2)->setLocked(true);
    texto(create(TxCota, 2, sketch), "1.8", 3550, 250);
    texto(create(TxCota, 4, sketch), "20", 3550, 2250);
    // The boxes in datos carry no coordinates because the grid built below places them.
    texto(create(Text1, datos), "80");
    texto(create(TxMy, datos), "2");
    texto(create(TxMx, datos), "2");
    texto(create(TxEspCartY, datos), "1.2");
    texto(create(TxEspCartX, datos), "1.2");
    texto(create(TxNumTorY, datos), "2");
    texto(create(TxNumTorX, datos), "2");
    create(ChY, datos)->setCaption(QStringLiteral("Cartelas en Y"));
    create(ChX, datos)->setCaption(QStringLiteral("Cartelas en X"));
    texto(create(TxCotaCartY, 1, ImgCartY), "15", 600, 20);
    texto(create(TxCotaCartY, 0, ImgCartY), "10", 1600, 450);
    // The profile selector starts as two UPN 80.
    create(UCPerfil1, datos)->ReadProperties({{QStringLiteral("Num"), QStringLiteral("2")},
                                              {QStringLiteral("Perfil"), QStringLiteral("UPN")},
                                              {QStringLiteral("Tam"), QStringLiteral("80")}});
    texto(create(TxCota, 3, sketch), "25", 1500, 60);
    texto(create(TxCotaCartX, 1, ImgCartX), "15", 600, 20);
    texto(create(TxCotaCartX, 0, ImgCartX), "10", 1600, 450);
    texto(create(TxCota, 1, sketch), "50", 3550, 1400);
    texto(create(TxCota, 0, sketch), "60", 1500, 3100);
    create(txtTitulo, Frm1)->setText(QStringLiteral("Base pilar 01"));

    for (const char* t : {"3.6", "4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "9.8", "10.9", "12.9"})
        CmbTornillos->addItem(QString::fromLatin1(t));
    for (const QString& s : ListaAceros())
        CmbAcero->addItem(s);

    // Unit captions of the axial load and the moments, both systems.
    for (int i = 0; i < 3; ++i) {
        create(lbST, i, datos)->setCaption(i == 0 ? QStringLiteral("t") : QStringLiteral("m·t"));
        create(lbSI, i, datos)->setCaption(i == 0 ? QStringLiteral("kN") : QStringLiteral("m·kN"));
        // Technical and SI captions share a grid cell, so one of them must stay hidden.
        lbSI(i)->setVisible(false);
    }
    create(LabeleX, datos)->setCaption(QStringLiteral("cm"));
    create(LabeleY, datos)->setCaption(QStringLiteral("cm"));
    create(LbEspesor, datos)->setCaption(QStringLiteral("Espesor cartelas"));

    filas(UCframe1, {{QStringLiteral("Tornillos"), CmbTornillos}, {QStringLiteral("Acero"), CmbAcero}});
    // The index does not follow the row: gussets are result 2, bolts 0 and the plate 1. Code that
    // writes the results must use these indexes.
    filas(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr}, {QStringLiteral("Cartelas"), TxtRes1(2)},
                     {QStringLiteral("Pernos"), TxtRes1(0)}, {QStringLiteral("Chapa"), TxtRes1(1)}});
    for (int k : {0, 1, 2})
        TxtRes1(k)->widget()->setFixedWidth(60);

    auto* g = new QGridLayout(datos->clientWidget());
    g->setContentsMargins(8, 26, 8, 6);
    g->setVerticalSpacing(3);
    // row is both the grid row and the index of the label made in it, so a row may hold only one
    // label() call. The last widget of a row advances it with row++; leaving that out would put
    // the next row on top of this one.
    int row = 0;
    auto label = [&](const QString& text) {
        auto* lb = create<platform::Label>(QStringLiteral("LbBase"), row, datos);
        lb->setCaption(text);
        return lb->widget();
    };
    auto box = [](Control* c) {
        c->widget()->setFixedWidth(55);
        return c->widget();
    };
    // Freezes the size the selector has at this point as its minimum, so that the grid cannot
    // squeeze it.
    UCPerfil1->widget()->setMinimumSize(UCPerfil1->widget()->size());
    g->addWidget(UCPerfil1->widget(), row++, 0, 1, 4);
    g->addWidget(label(QStringLiteral("Axil")), row, 0);
    g->addWidget(box(Text1), row, 1);
    g->addWidget(lbST(0)->widget(), row, 2);
    g->addWidget(lbSI(0)->widget(), row++, 2);
    g->addWidget(label(QStringLiteral("Momentos  X")), row, 0);
    g->addWidget(box(TxMx), row, 1);
    g->addWidget(lbST(1)->widget(), row, 2);
    g->addWidget(lbSI(1)->widget(), row++, 2);
    g->addWidget(label(QStringLiteral("Y")), row, 0, Qt::AlignRight);
    g->addWidget(box(TxMy), row, 1);
    g->addWidget(lbST(2)->widget(), row, 2);
    g->addWidget(lbSI(2)->widget(), row++, 2);
    g->addWidget(label(QStringLiteral("Pernos  X")), row, 0);
    g->addWidget(box(TxNumTorX), row++, 1);
    g->addWidget(label(QStringLiteral("Y")), row, 0, Qt::AlignRight);
    g->addWidget(box(TxNumTorY), row++, 1);
    g->addWidget(ChX->widget(), row++, 0, 1, 3);
    g->addWidget(ChY->widget(), row++, 0, 1, 3);
    g->addWidget(LbEspesor->widget(), row++, 0, 1, 3);
    g->addWidget(label(QStringLiteral("X")), row, 0, Qt::AlignRight);
    g->addWidget(box(TxEspCartX), row, 1);
    g->addWidget(LabeleX->widget(), row++, 2);
    g->addWidget(label(QStringLiteral("Y")), row, 0, Qt::AlignRight);
    g->addWidget(box(TxEspCartY), row, 1);
    g->addWidget(LabeleY->widget(), row++, 2);
    g->setRowStretch(row, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(datos->widget());
    body->addWidget(sketch->widget());
    body->addStretch(1);
    dispone(body);

    // Both boxes share one handler, since the plate picture depends on the two together. The
    // direct call afterwards sets the first state, as no click has happened yet.
    ChX->onClick([this] { Cartelas_Click(); });
    ChY->onClick([this] { Cartelas_Click(); });
    Cartelas_Click();
}

// Each direction shows or hides its own side view, two lengths, thickness and unit. The plate
// pictures depend on both ticks, and the four conditions exclude one another: X ticked and Y not
// leaves only ImgPx visible.
void frmBasMet::Cartelas_Click()
{
    const bool x = ChX->value() == 1;
    const bool y = ChY->value() == 1;
    for (Control* c : {static_cast<Control*>(ImgCartX), static_cast<Control*>(TxCotaCartX(0)),
                       static_cast<Control*>(TxCotaCartX(1)), static_cast<Control*>(TxEspCartX),
                       static_cast<Control*>(LabeleX)})
        c->setVisible(x);
    for (Control* c : {static_cast<Control*>(ImgCartY), static_cast<Control*>(TxCotaCartY(0)),
                       static_cast<Control*>(TxCotaCartY(1)), static_cast<Control*>(TxEspCartY),
                       static_cast<Control*>(LabeleY)})
        c->setVisible(y);
    // The thickness heading serves both directions and disappears only when neither has gussets.
    LbEspesor->setVisible(x || y);
    ImgPbase->setVisible(!x && !y);
    ImgPx->setVisible(x && !y);
    ImgPy->setVisible(!x && y);
    ImgPxy->setVisible(x && y);
}

// ---- steel stair ------------------------------------------------------------------------------

namespace {
// The position is the stair type used throughout: 0 one flight, 1 two flights, 2 ramp, 3 one
// flight with landing. The OptLosa indexes, the profiles and the digit in the FrExtremo names
// follow it, so a reordering here must reach them all.
const char* const kPaneles[] = {"Pic1T", "Pic2T", "PicRa", "PicDe"};
// Same order as the panels above. Each name has two pictures, index 0 with a single stringer and
// index 1 with a double one.
const char* const kDibujos[] = {"Img1T", "Img2T", "ImgRa", "ImgDe"};
} // namespace

frmEscMet::frmEscMet()
    : PlantillaAceroMadera(QStringLiteral("frmEscMet"), QStringLiteral("Escaleras Metálicas"),
                           QStringLiteral("Escalera Metálica 01"), QStringLiteral("MODULO EN DESARROLLO"))
{
}

// buildTemplate() keeps to this sequence, including the places where index 1 or 2 comes before 0.
// The option helper separates it from the order seen on screen.
const QStringList& frmEscMet::OrdenControles()
{
    static const QStringList order{
        "CmbAcero",       "TxtRes1",        "TxtRes2",        "TxtRes3",        "TxtRes4",        "UCPerfil1",
        "txtTitulo",      "OptLosa(0)",     "OptLosa(3)",     "OptLosa(1)",     "OptLosa(2)",     "txtSolado",
        "txtSobrUso",     "txtAncho(1)",    "txtAncho(0)",    "TxCotaH2(0)",    "TxCotaH2(1)",    "TxCotaH2(2)",
        "TxCotaH2(3)",    "TxCotaH2(4)",    "OptH2izqS(1)",   "OptH2izqS(0)",   "OptH2izqI(0)",   "OptH2izqI(1)",
        "OptH2der(0)",    "OptH2der(1)",    "TxCotaH1(0)",    "TxCotaH1(1)",    "TxCotaH1(2)",    "TxCotaH1(3)",
        "OptH1izq(0)",    "OptH1izq(1)",    "OptH1der(1)",    "OptH1der(0)",    "TxCotaRampa(0)", "TxCotaRampa(1)",
        "OptRampaApoIzq(1)", "OptRampaApoIzq(0)", "OptRampaApoDer(0)", "OptRampaApoDer(1)", "TxCotaDesc(0)",
        "TxCotaDesc(1)",  "TxCotaDesc(2)",  "TxCotaDesc(3)",  "TxCotaDesc(4)",  "OptDApoIzq(2)",  "OptDApoIzq(0)",
        "OptDApoDer(0)",  "OptDApoDer(2)",
    };
    return order;
}

// Makes the sketches and support frames for all four stair types at once, then the stored controls
// inside them. Later choices only switch visibility, so the values typed for one type survive a
// look at another.
void frmEscMet::buildTemplate()
{
    creaMarco();
    auto* tipo = create<platform::Frame>(QStringLiteral("FrTipo"), -1, Frm1);
    tipo->setCaption(QStringLiteral("Tipo escalera"));
    auto* perfil = create<controls::UCframe>(QStringLiteral("FrPerfil"), -1, Frm1);
    perfil->setCaption(QStringLiteral("Perfil principal"));
    auto* cargas = create<controls::UCframe>(QStringLiteral("FrCargas"), -1, Frm1);
    cargas->setCaption(QStringLiteral("Cargas y anchos"));

    // The four sketches, each with its single and double stringer pictures
    // and the frames of its end supports.
    const std::vector<std::pair<double, double>> profiles[] = {
        {{200, 1900}, {1300, 1900}, {4000, 800}, {5100, 800}},
        {{200, 1900}, {1500, 1900}, {3300, 1300}, {4300, 1300}, {2500, 700}, {900, 700}},
        {{300, 1900}, {5000, 800}},
        {{200, 1900}, {1800, 1350}, {3000, 1350}, {4600, 800}, {5100, 800}},
    };
    QList<Control*> ends;
    for (int t = 0; t < 4; ++t) {
        auto* pic = dibujo(QString::fromLatin1(kPaneles[t]), -1, Frm1, 0, 0, 5400, 3400);
        pic->widget()->setFixedSize(platform::TwipsToPx(5400), platform::TwipsToPx(3400));
        pic->setVisible(t == 0);
        for (int n = 0; n < 2; ++n) {
            auto* img = dibujo(QString::fromLatin1(kDibujos[t]), n, pic, 0, 0, 5400, 2300);
            img->setVisible(n == 0);
            for (int k = 0; k <= n; ++k)
                polilinea(img, profiles[t], 120.0 * k);
        }
        // Two flights have two left ends, upper and lower, and one right end; the other types have
        // one of each. The last frame is therefore the one captioned as right.
        const int frames = t == 1 ? 3 : 2;
        for (int k = 0; k < frames; ++k) {
            auto* fr = create<platform::Frame>(QStringLiteral("FrExtremo%1").arg(t), k, pic);
            fr->setCaption(k == frames - 1 ? QStringLiteral("Extremo derecho") : QStringLiteral("Extremo izquierdo"));
            // Three frames still fit: the last starts at 3660 and ends at 5360, inside the
            // sketch's width of 5400.
            fr->move(100 + k * 1780, 2350, 1700, 1000);
            ends << fr;
        }
    }
    // An invisible line used to store two positions for TxCotaH2(4): its first point serves the
    // single stringer and its second the double one. UCPerfil1_Change() reads them. The first
    // equals the box's initial position.
    auto* marker = create<platform::Line>(QStringLiteral("LinePos"), -1, &control(QStringLiteral("Pic2T")));
    marker->setPoints(4455, 1005, 2640, 405);
    marker->setVisible(false);
    // Finds a support frame by the digit of the stair type and its place: "1", 2 is the right end
    // of the stair with two flights.
    auto end = [this](const char* panel, int k) { return &control(QStringLiteral("FrExtremo%1").arg(panel), k); };
    Q_UNUSED(ends);

    // index is the stored number of the option and slot its place in the frame, 280 twips down for
    // slot 0 and 580 for slot 1. This lets the creation order differ from the visible one. Index 0
    // is selected by default in each group.
    auto option = [this](const char* name, int index, Control* in, const char* caption, int slot) {
        auto* op = create<platform::OptionButton>(QString::fromLatin1(name), index, in);
        op->setCaption(QString::fromUtf8(caption));
        op->move(120, 280 + slot * 300, 1500, 255);
        if (index == 0)
            op->setValue(true);
        return op;
    };
    auto box = [this](CtlArray<platform::TextBox>& array, int index, Control* in, const char* text, double l, double t) {
        return texto(create(array, index, in), text, l, t);
    };
    Control* p1 = &control(QStringLiteral("Pic1T"));
    Control* p2 = &control(QStringLiteral("Pic2T"));
    Control* pr = &control(QStringLiteral("PicRa"));
    Control* pd = &control(QStringLiteral("PicDe"));

    create(CmbAcero, UCframe1);
    for (Ctl<platform::TextBox>* r : {&TxtRes1, &TxtRes2, &TxtRes3, &TxtRes4})
        create(*r, UCframe2)->setLocked(true);
    create(UCPerfil1, perfil)->ReadProperties({{QStringLiteral("Num"), QStringLiteral("1")},
                                               {QStringLiteral("Perfil"), QStringLiteral("IPN")},
                                               {QStringLiteral("Tam"), QStringLiteral("80")}});
    create(txtTitulo, Frm1)->setText(QStringLiteral("Escalera Metálica 01"));
    const char* tipos[] = {"De 1 tramo", "De 2 tramos", "Rampa", "De 1 tramo con descanso"};
    // Created in control order; the layout of the type frame below adds them as 0, 1, 2, 3.
    for (int k : {0, 3, 1, 2}) {
        create(OptLosa, k, tipo)->setCaption(QString::fromLatin1(tipos[k]));
    }
    // Done while no click handler is attached, so nothing reacts; OptLosa_Click(0) at the end of
    // the function applies the choice.
    OptLosa(0)->setValue(true);
    texto(create(txtSolado, cargas), "1.00");
    texto(create(txtSobrUso, cargas), "4.00");
    texto(create(txtAncho, 1, cargas), "1.00");
    texto(create(txtAncho, 0, cargas), "1.00");
    const char* h2[] = {"1.10", "2.25", "1.10", "1.4", "1.4"};
    // Left and top of each box within the panel, by index, in step with the texts above.
    const double h2at[][2] = {{300, 1950}, {2000, 2000}, {800, 350}, {4400, 1500}, {4455, 1005}};
    for (int k = 0; k <= 4; ++k)
        box(TxCotaH2, k, p2, h2[k], h2at[k][0], h2at[k][1]);
    option("OptH2izqS", 1, end("1", 0), "Empotrado", 1);
    option("OptH2izqS", 0, end("1", 0), "Apoyado", 0);
    option("OptH2izqI", 0, end("1", 1), "Apoyado", 0);
    option("OptH2izqI", 1, end("1", 1), "Empotrado", 1);
    option("OptH2der", 0, end("1", 2), "Libre", 0);
    option("OptH2der", 1, end("1", 2), "Apoyado", 1);
    const char* h1[] = {"1.10", "3.10", "1.10", "2.00"};
    const double h1at[][2] = {{450, 1950}, {2400, 1950}, {4300, 450}, {4700, 1350}};
    for (int k = 0; k <= 3; ++k)
        box(TxCotaH1, k, p1, h1[k], h1at[k][0], h1at[k][1]);
    option("OptH1izq", 0, end("0", 0), "Apoyado", 0);
    option("OptH1izq", 1, end("0", 0), "Empotrado", 1);
    option("OptH1der", 1, end("0", 1), "Empotrado", 1);
    option("OptH1der", 0, end("0", 1), "Apoyado", 0);
    box(TxCotaRampa, 0, pr, "6.25", 2400, 1950);
    box(TxCotaRampa, 1, pr, "1.00", 4600, 1300);
    option("OptRampaApoIzq", 1, end("2", 0), "Empotrado", 1);
    option("OptRampaApoIzq", 0, end("2", 0), "Apoyado", 0);
    option("OptRampaApoDer", 0, end("2", 1), "Apoyado", 0);
    option("OptRampaApoDer", 1, end("2", 1), "Empotrado", 1);
    const char* de[] = {"2.25", "1.10", "2.25", "1.40", "1.40"};
    const double deat[][2] = {{700, 1950}, {2100, 1450}, {3600, 1950}, {1150, 1000}, {4700, 1150}};
    for (int k = 0; k <= 4; ++k)
        box(TxCotaDesc, k, pd, de[k], deat[k][0], deat[k][1]);
    // This pair is numbered 0 and 2, without a 1, so code reading the choice must not assume
    // consecutive indexes.
    option("OptDApoIzq", 2, end("3", 0), "Empotrado", 1);
    option("OptDApoIzq", 0, end("3", 0), "Apoyado", 0);
    option("OptDApoDer", 0, end("3", 1), "Apoyado", 0);
    option("OptDApoDer", 2, end("3", 1), "Empotrado", 1);

    for (const QString& s : ListaAceros())
        CmbAcero->addItem(s);
    filas(UCframe1, {{QStringLiteral("Acero"), CmbAcero}});
    filas(UCframe2, {{QStringLiteral("Flector"), TxtRes1}, {QStringLiteral("Corte"), TxtRes2},
                     {QStringLiteral("Flecha act."), TxtRes3}, {QStringLiteral("Cumple"), TxtRes4}});
    for (Ctl<platform::TextBox>* r : {&TxtRes1, &TxtRes2, &TxtRes3, &TxtRes4})
        (*r)->widget()->setFixedWidth(60);

    // This frame is a platform::Frame and takes its layout on widget(); the UCframe panels use
    // clientWidget(). The top margin of 18 leaves room for the caption.
    auto* tl = new QVBoxLayout(tipo->widget());
    tl->setContentsMargins(8, 18, 8, 4);
    tl->setSpacing(1);
    for (int k = 0; k < 4; ++k)
        tl->addWidget(OptLosa(k)->widget());
    auto* pl = new QVBoxLayout(perfil->clientWidget());
    pl->setContentsMargins(8, 26, 8, 4);
    UCPerfil1->widget()->setMinimumSize(UCPerfil1->widget()->size());
    pl->addWidget(UCPerfil1->widget());

    // Loads and widths: the upper-flight (or stair) label, the lower flight.
    auto* c = new QGridLayout(cargas->clientWidget());
    c->setContentsMargins(8, 26, 8, 6);
    c->setVerticalSpacing(3);
    // Numbers the labels in the order they are made, and OptLosa_Click() relies on the result. The
    // headings take 0, 1 and 2, with 2 for the lower flight; the units take 3 to 6, with 6 for its
    // width. A label() call inserted earlier would make the wrong ones disappear.
    int n = 0;
    auto label = [&](const QString& text) {
        auto* lb = create<platform::Label>(QStringLiteral("LbEscalera"), n++, cargas);
        lb->setCaption(text);
        return lb;
    };
    create(LabelTrSup, cargas)->setCaption(core::Msg(983));
    // Row order, not index order of creation: width 0 belongs to the upper flight or the whole
    // stair, width 1 to the lower flight.
    platform::TextBox* boxes[] = {txtSolado, txtSobrUso, txtAncho(0), txtAncho(1)};
    const char* units[] = {"kN/m2", "kN/m2", "m.", "m."};
    // LabelTrSup is a control of its own and takes no number from n. The elements of a braced list
    // are evaluated from left to right, which fixes the numbers of the others.
    Control* heads[] = {label(QStringLiteral("Solado:")), label(QStringLiteral("Sobrecarga de uso")), LabelTrSup,
                        label(QStringLiteral("Tramo inferior:"))};
    for (int k = 0; k < 4; ++k) {
        c->addWidget(heads[k]->widget(), k, 0);
        boxes[k]->widget()->setFixedWidth(50);
        c->addWidget(boxes[k]->widget(), k, 1);
        c->addWidget(label(QString::fromLatin1(units[k]))->widget(), k, 2);
    }
    c->setRowStretch(4, 1);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(tipo->widget());
    left->addWidget(perfil->widget());
    left->addWidget(cargas->widget());
    left->addStretch(1);
    body->addLayout(left);
    auto* right = new QVBoxLayout;
    // All four sketches go into one column. A Qt layout gives hidden widgets no space, so the
    // visible one always moves to the top.
    for (const char* p : kPaneles)
        right->addWidget(control(QString::fromLatin1(p)).widget());
    right->addStretch(1);
    body->addLayout(right);
    body->addStretch(1);
    dispone(body);

    // Attached once the controls are complete. The call below puts the type-dependent captions and
    // widths into their first state.
    for (int k = 0; k < 4; ++k)
        OptLosa(k)->onClick([this, k] { OptLosa_Click(k); });
    UCPerfil1->onClick([this] { UCPerfil1_Change(); });
    OptLosa_Click(0);
}

// Shows the sketch of the chosen type and hides the other three. The width of the lower flight
// only matters for two flights, so its box, label and unit go together.
void frmEscMet::OptLosa_Click(int index)
{
    for (int t = 0; t < 4; ++t)
        control(QString::fromLatin1(kPaneles[t])).setVisible(t == index);
    const bool two = index == 1;
    LabelTrSup->setCaption(core::Msg(two ? 982 : 983));
    txtAncho(1)->setVisible(two);
    // "Tramo inferior:" and its unit follow the box.
    control(QStringLiteral("LbEscalera"), 2).setVisible(two);
    control(QStringLiteral("LbEscalera"), 6).setVisible(two);
}

// Follows the number of profiles chosen as stringers: 2 selects the double picture, any other
// number the single one. For example, "2" gives 2 - 1 = 1 and so n = 1, while "3" gives 2 and n =
// 0.
void frmEscMet::UCPerfil1_Change()
{
    QString num = UCPerfil1->Num();
    const int n = int(core::ValPunto(num)) - 1 == 1 ? 1 : 0;
    // The event also arrives when something other than the number changes; without a new picture
    // there is nothing to swap.
    if (n == largueros_)
        return;
    largueros_ = n;
    // Switches the pictures of all four types, including those in hidden panels, so the choice
    // still holds when another stair type is shown.
    for (const char* name : kDibujos) {
        control(QString::fromLatin1(name), n).setVisible(true);
        control(QString::fromLatin1(name), 1 - n).setVisible(false);
    }
    const auto* marker = dynamic_cast<const platform::Line*>(&control(QStringLiteral("LinePos")));
    // The drawing with two stringers needs the box elsewhere, so it jumps between the two end
    // points of LinePos: 4455, 1005 for one and 2640, 405 for two.
    if (marker)
        TxCotaH2(4)->move(n == 0 ? marker->x1() : marker->x2(), n == 0 ? marker->y1() : marker->y2());
}

// ---- timber stair -----------------------------------------------------------------------------

frmEscMade::frmEscMade()
    : PlantillaAceroMadera(QStringLiteral("frmEscMade"), QStringLiteral("Escaleras Madera"),
                           QStringLiteral("Escalera Madera 01"), QStringLiteral("MODULO PENDIENTE DE DESARROLLAR"))
{
}

// Results 3, 2, 1 stand in reverse here, and buildTemplate() creates them in that same order.
const QStringList& frmEscMade::OrdenControles()
{
    static const QStringList order{"CmbPlanta", "CmbServi", "CmbResis", "TxtRes3",
                                   "TxtRes2",   "TxtRes1",  "TxtRes4",  "txtTitulo"};
    return order;
}

// Arranges Frm1 itself instead of calling dispone(): the title row gets a "Descripción:" label and
// the notice LbDesarrollo goes below it. Calling dispone() as well would try to give Frm1 a second
// layout.
void frmEscMade::buildTemplate()
{
    creaMarco();
    create(CmbPlanta, UCframe1);
    create(CmbServi, UCframe1);
    create(CmbResis, UCframe1);
    for (Ctl<platform::TextBox>* r : {&TxtRes3, &TxtRes2, &TxtRes1, &TxtRes4})
        create(*r, UCframe2)->setLocked(true);
    create(txtTitulo, Frm1)->setText(QStringLiteral("Escalera Madera 01"));
    // A button of the design that does nothing yet.
    auto* clases = create<controls::UCButton>(QStringLiteral("cmdClases"), -1, UCframe1);
    clases->setCaption(QStringLiteral("Clases:"));
    // The first entry of this list and of the next one refers to the general setting; the specific
    // classes start at index 1.
    for (const char* t : {"Idem gral.", "Clase 1", "Clase 2", "Clase 3"})
        CmbServi->addItem(QString::fromLatin1(t));
    for (const char* t : {"Idem gral.", "C14", "C16", "C18", "C22", "C24", "C27", "C30", "C35", "C40", "D30", "D35",
                          "D40", "D50", "D60", "D70", "GL24", "GL28", "GL32", "GL36"})
        CmbResis->addItem(QString::fromLatin1(t));
    clases->widget()->setFixedSize(70, 22);
    // Two pairs per row: storey and service class above, strength class and the button below. The
    // empty text keeps the button in a control column.
    filas(UCframe1,
          {{QStringLiteral("Planta"), CmbPlanta}, {QStringLiteral("Servicio"), CmbServi},
           {QStringLiteral("Resistente"), CmbResis}, {QString(), clases}},
          2);
    // The numbering differs from the steel stair: bending is TxtRes3 here and TxtRes1 there, and
    // deflection is the other way round. Code that fills the results cannot be shared between the
    // two without mapping them.
    filas(UCframe2, {{QStringLiteral("Flector"), TxtRes3}, {QStringLiteral("Corte"), TxtRes2},
                     {QStringLiteral("Flecha act."), TxtRes1}, {QStringLiteral("Cumple"), TxtRes4}});
    for (Ctl<platform::TextBox>* r : {&TxtRes1, &TxtRes2, &TxtRes3, &TxtRes4})
        (*r)->widget()->setFixedWidth(60);
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 6);
    auto* title = new QHBoxLayout;
    auto* descr = create<platform::Label>(QStringLiteral("LbTitulo"), -1, Frm1);
    descr->setCaption(QStringLiteral("Descripción:"));
    title->addWidget(descr->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    f->addWidget(LbDesarrollo->widget());
    f->addStretch(1);
}

void frmEscMade::comboDefaults()
{
    // The storey list stays empty in this edition.
    CmbPlanta->clear();
}

void frmEscMade::calculationEntry()
{
    core::Calc_matricial::InicAvisos(avisos_);
}

} // namespace steel_timber
