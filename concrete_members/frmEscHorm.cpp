#include "concrete_members/frmEscHorm.h"

#include "building/common/BoxValue.h"
#include "concrete_members/ConcreteBeam.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/StairRules.h"
#include "concrete_members/StairSketch.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/materials/BarAreas.h"
#include "core/units/Units.h"
#include "core/warnings/CalcEntries.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace concrete_members {

using platform::Control;
using namespace escalera;

namespace {

// The sketches, twips.
constexpr double PictW = 9600, PictH = 5100;
constexpr double CotaY = 700, CotaX = 8850;        // dimension row and column
constexpr double BoxW = 540, BoxH = 285;
constexpr double Canto = 200;                      // drawn slab thickness
constexpr double FrameW = 1900, FrameH = 1150;     // end groups
constexpr double Margen = 600;                     // the slabs' shift right of the left end groups

// One slab type's drawing and where its controls stand.
struct Tipo {
    Croquis croquis;
    struct Extremo {
        QPointF punto;       // the slab's end (top surface)
        bool izquierdo;
        QPointF marco;       // top-left corner of the end group
    };
    std::vector<Extremo> extremos;   // in the order of the end groups
    std::vector<QPointF> barras;     // bar pickers
    std::vector<QPointF> tramos;     // span numbers
    QPointF canto;                   // thickness label
};

const Tipo& tipo(int k)
{
    static const Tipo tipos[kTiposLosa] = {
        // One flight: lower landing, flight, upper landing.
        {{{{{1800, 3900}, {3000, 3900}, {6000, 1800}, {7300, 1800}}},
          {{1800, 3000}, {3000, 6000}, {6000, 7300}}, {{1800, 3900}}, CotaY, CotaX, Canto, true},
         {{{1800, 3900}, true, {60, 1300}}, {{7300, 1800}, false, {6250, 2500}}},
         {{2100, 3250}, {3100, 2450}, {6250, 1150}, {2100, 4400}, {4700, 3500}, {6250, 2150}},
         {{2300, 3600}, {4300, 2450}, {6550, 1500}},
         {4300, 4250}},
        // Two flights: lower flight to the landing, upper flight back over it.
        {{{{{1800, 4300}, {2900, 4300}, {6000, 2850}, {7300, 2850}}, {{6000, 2850}, {2900, 1500}, {1800, 1500}}},
          {{1800, 2900}, {2900, 6000}, {6000, 7300}}, {{2850, 4300}, {1500, 2850}}, CotaY, CotaX, Canto, true},
         {{{1800, 1500}, true, {60, 850}}, {{1800, 4300}, true, {60, 3650}}, {{7300, 2850}, false, {6500, 3600}}},
         {{1950, 1000}, {3400, 1100}, {6150, 2350}, {1950, 1900}, {4500, 2700}, {6150, 3150}, {1950, 3750},
          {3300, 3300}, {1950, 4700}, {4600, 4450}, {7300, 1650}},
         {{2250, 4000}, {4600, 3250}, {6550, 2550}, {4300, 1500}, {2250, 1200}},
         {2600, 2450}},
        // Ramp: one sloping slab, without steps.
        {{{{{1800, 3900}, {7300, 1900}}}, {{1800, 7300}}, {{1900, 3900}}, CotaY, CotaX, Canto, false},
         {{{1800, 3900}, true, {60, 1300}}, {{7300, 1900}, false, {6250, 2700}}},
         {{3300, 2500}, {4900, 3600}, {3300, 4400}},
         {{4400, 2700}},
         {6200, 4300}},
        // One flight with a landing: flight, landing, flight.
        {{{{{1800, 4300}, {4000, 3100}, {5300, 3100}, {7300, 1900}}},
          {{1800, 4000}, {4000, 5300}, {5300, 7300}}, {{3100, 4300}, {1900, 3100}}, CotaY, CotaX, Canto, true},
         {{{1800, 4300}, true, {60, 2500}}, {{7300, 1900}, false, {6550, 3050}}},
         {{2300, 3100}, {4100, 2550}, {5600, 2000}, {3000, 4400}, {4100, 3550}, {5600, 3700}},
         {{3100, 3300}, {4550, 2800}, {6500, 2150}},
         {4300, 4400}},
    };
    // The drawings above start at 1800 twips; they stand `Margen` further
    // right, clear of the left end groups, which stay at the left edge.
    static const std::vector<Tipo> movidos = [] {
        std::vector<Tipo> out(std::begin(tipos), std::end(tipos));
        const QPointF dx(Margen, 0);
        for (Tipo& t : out) {
            for (auto& losa : t.croquis.losas)
                for (QPointF& p : losa)
                    p += dx;
            for (auto& h : t.croquis.horizontales)
                h = {h.first + Margen, h.second + Margen};
            for (Tipo::Extremo& e : t.extremos) {
                e.punto += dx;
                if (!e.izquierdo)
                    e.marco += dx;
            }
            for (QPointF& p : t.barras)
                p += dx;
            for (QPointF& p : t.tramos)
                p += dx;
            t.canto += dx;
        }
        return out;
    }();
    return movidos[size_t(k)];
}

const char* const kPicturas[kTiposLosa] = {"PictH1", "PictH2", "PictRampa", "PictHD"};

const long White = platform::RGB(255, 255, 255);

} // namespace

const QStringList& frmEscHorm::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o;
        auto array = [&o](const char* name, int first, int last) {
            for (int i = first; i <= last; ++i)
                o << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
        };
        array("OptLosa", 0, 3);
        array("TxCotaH1", 0, 3);
        array("OptH1izq", 0, 2);
        array("OptH1der", 0, 2);
        array("UCNumDiamH1", 0, 5);
        array("TxCotaH2", 0, 4);
        array("OptH2izqS", 0, 2);
        array("OptH2izqI", 0, 2);
        array("OptH2der", 0, 2);
        array("UCNumDiamH2", 0, 10);
        array("TxCotaRampa", 0, 1);
        array("OptRampaApoIzq", 0, 2);
        array("OptRampaApoDer", 0, 2);
        array("UCNumDiamRampa", 0, 2);
        array("TxCotaDesc", 0, 4);
        array("OptDApoIzq", 0, 2);
        array("OptDApoDer", 0, 2);
        array("UCNumDiamDesc", 0, 5);
        o << "TxtCanto(0)" << "txtAncho(0)" << "TxtCanto(1)" << "txtAncho(1)" << "TxtCanto(2)" << "txtAncho(2)"
          << "txtSobrUso" << "txtSolado" << "CmbHorm" << "CmbAcero" << "cmbControl" << "CmbRecub" << "CmbAmbGral"
          << "CmbAmbEspec" << "TxtRes1(0)" << "TxtRes1(1)" << "txtTitulo";
        return o;
    }();
    return order;
}

frmEscHorm::frmEscHorm() : ElementForm(QStringLiteral("frmEscHorm")) {}

QList<Control*> frmEscHorm::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmEscHorm::buildControls()
{
    setCaption(QStringLiteral("Escaleras y Rampas de Hormigón"));
    createContainers();
    createStored();
    drawSketches();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmEscHorm::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Materiales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Losa de escalera o rampa"));
    create(FrameTipo, frm)->setCaption(QStringLiteral("Tipo losa"));
    create(FrameSeccion, frm)->setCaption(QStringLiteral("Dimensiones de la losa"));
    create(FrameCargas, frm)->setCaption(QStringLiteral("Cargas sobre la losa"));
    for (int k = 0; k < kTiposLosa; ++k) {
        auto* pict = create<platform::PictureBox>(QString::fromLatin1(kPicturas[k]), -1, frm);
        pict->setBackColor(White);
        pict->widget()->setFixedSize(platform::TwipsToPx(PictW), platform::TwipsToPx(PictH));
        pict->setVisible(k == 0);
    }
    // The end groups' frames, in the order of the groups.
    int n = 0;
    for (int k = 0; k < kTiposLosa; ++k)
        for (const Tipo::Extremo& e : tipo(k).extremos) {
            auto* f = create<controls::UCframe>(QStringLiteral("FrameApoyo"), n++,
                                                &control(QString::fromLatin1(kPicturas[k])));
            f->setCaption(e.izquierdo ? QStringLiteral("Extremo izquierdo") : QStringLiteral("Extremo derecho"));
            f->move(e.marco.x(), e.marco.y(), FrameW, FrameH);
        }
}

void frmEscHorm::createStored()
{
    int grupo = 0;
    auto cotas = [this](CtlArray<platform::TextBox>& array, int k, std::initializer_list<const char*> defaults) {
        Control* pict = &control(QString::fromLatin1(kPicturas[k]));
        const Croquis& c = tipo(k).croquis;
        int i = 0;
        for (const char* d : defaults) {
            auto* box = create(array, i, pict);
            box->setText(QString::fromLatin1(d));
            const int h = int(c.horizontales.size());
            if (i < h) {
                const double x = (c.horizontales[i].first + c.horizontales[i].second) / 2 - BoxW / 2;
                box->move(x, CotaY - BoxH - 90, BoxW, BoxH);
            } else {
                const auto& v = c.verticales[i - h];
                box->move(CotaX + 60, (v.first + v.second) / 2 - BoxH / 2, BoxW, BoxH);
            }
            ++i;
        }
    };
    const char* const apoyos[] = {"Apoyado", "Continuidad", "Empotrado"};
    auto grupoApoyo = [&](CtlArray<platform::OptionButton>& array, const char* const* captions) {
        Control* frame = &control(QStringLiteral("FrameApoyo"), grupo++);
        for (int i = 0; i < 3; ++i) {
            auto* o = create(array, i, frame);
            o->setCaption(QString::fromUtf8(captions[i]));
            o->move(90, 300 + 255 * i, FrameW - 150, 255);
            o->setValue(i == 0);
        }
    };
    auto barras = [this](CtlArray<UCNumDiam>& array, int k) {
        Control* pict = &control(QString::fromLatin1(kPicturas[k]));
        const auto& sitios = tipo(k).barras;
        for (int i = 0; i < int(sitios.size()); ++i) {
            auto* b = create(array, i, pict);
            b->setNumBarras(QStringLiteral("6"));
            b->setDiametro(QStringLiteral("10 "));
            b->move(sitios[i].x(), sitios[i].y());
        }
    };

    // The stored controls, in the window's control order.
    for (int i = 0; i < kTiposLosa; ++i) {
        static const char* const tipos[] = {"Escalera 1 tramo", "Escalera 2 tramos", "Rampa",
                                            "Escalera 1 tramo con descanso"};
        auto* o = create(OptLosa, i, FrameTipo);
        o->setCaption(QString::fromLatin1(tipos[i]));
        o->setValue(i == 0);
    }
    cotas(TxCotaH1, 0, {"1.10", "3.10", "1.10", "2.00"});
    grupoApoyo(OptH1izq, apoyos);
    grupoApoyo(OptH1der, apoyos);
    barras(UCNumDiamH1, 0);
    cotas(TxCotaH2, 1, {"1.10", "2.25", "1.10", "1.4", "1.4"});
    grupoApoyo(OptH2izqS, apoyos);
    grupoApoyo(OptH2izqI, apoyos);
    const char* const colgado[] = {"Libre", "Apoyado", "Colgado"};
    grupoApoyo(OptH2der, colgado);
    barras(UCNumDiamH2, 1);
    UCNumDiamH2(10)->setNumBarras(QStringLiteral("4"));
    cotas(TxCotaRampa, 2, {"6.25", "1.00"});
    grupoApoyo(OptRampaApoIzq, apoyos);
    grupoApoyo(OptRampaApoDer, apoyos);
    barras(UCNumDiamRampa, 2);
    cotas(TxCotaDesc, 3, {"2.25", "1.10", "2.25", "1.40", "1.40"});
    grupoApoyo(OptDApoIzq, apoyos);
    grupoApoyo(OptDApoDer, apoyos);
    barras(UCNumDiamDesc, 3);

    const char* anchos[] = {"1.00", "1.00", "2.10"};
    for (int i = 0; i < 3; ++i) {
        create(TxtCanto, i, FrameSeccion)->setText(QStringLiteral("0.20"));
        create(txtAncho, i, FrameSeccion)->setText(QString::fromLatin1(anchos[i]));
    }
    create(txtSobrUso, FrameCargas)->setText(QStringLiteral("4.00"));
    create(txtSolado, FrameCargas)->setText(QStringLiteral("1.00"));
    for (auto* combo : {&CmbHorm, &CmbAcero, &cmbControl, &CmbRecub, &CmbAmbGral, &CmbAmbEspec})
        create(*combo, UCframe1);
    for (int i = 0; i < 2; ++i)
        create(TxtRes1, i, UCframe2)->setLocked(true);
    create(txtTitulo, &control(QStringLiteral("Frm1")))->setText(QStringLiteral("Escalera Hormigón 01"));

    LlenaCombosHormigon(*this, true);
}

void frmEscHorm::drawSketches()
{
    struct Grupo {
        CtlArray<platform::Image>* imagenes;
        int tipo, extremo;
    };
    Grupo grupos[] = {{&ImgH1ApoIzq, 0, 0},   {&ImgH1ApoDer, 0, 1},    {&ImgH2ApoIzqS, 1, 0},
                      {&ImgH2ApoIzqI, 1, 1},  {&ImgH2ApoDer, 1, 2},    {&ImgRampaApoIzq, 2, 0},
                      {&ImgRampaApoDer, 2, 1}, {&ImgDaIzq, 3, 0},      {&ImgDaDer, 3, 1}};
    for (int k = 0; k < kTiposLosa; ++k)
        static_cast<platform::PictureBox&>(control(QString::fromLatin1(kPicturas[k])))
            .setPicture(DibujoCroquis(tipo(k).croquis, {PictW, PictH}));

    for (const Grupo& g : grupos) {
        const Tipo::Extremo& e = tipo(g.tipo).extremos[g.extremo];
        Control* pict = &control(QString::fromLatin1(kPicturas[g.tipo]));
        const bool colgado = g.imagenes == &ImgH2ApoDer;
        const std::vector<Apoyo> simbolos = colgado ? std::vector<Apoyo>{Apoyo::Libre, Apoyo::Apoyado}
                                                    : std::vector<Apoyo>{Apoyo::Apoyado, Apoyo::Continuidad,
                                                                         Apoyo::Empotrado};
        const double x = e.izquierdo ? e.punto.x() - kSimboloAncho : e.punto.x();
        const double y = e.punto.y() + Canto / 2 - kSimboloAlto / 2;
        for (int i = 0; i < int(simbolos.size()); ++i) {
            auto* img = create(*g.imagenes, i, pict);
            img->setPicture(SimboloApoyo(simbolos[i], e.izquierdo, Canto));
            img->move(x, y, kSimboloAncho, kSimboloAlto);
            img->setVisible(i == 0);
        }
    }

    // The hanger of the two-flight stair's landing.
    const QPointF d = tipo(1).extremos[2].punto;
    auto* ln = create(LnColgado, PictH2);
    ln->borderColor = platform::RGB(190, 30, 30);
    ln->borderWidth = 2;
    ln->setPoints(d.x() - 150, d.y(), d.x() - 150, CotaY + 200);
    ln->setVisible(false);
    UCNumDiamH2(10)->setVisible(false);
}

void frmEscHorm::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        return lb;
    };
    // Span numbers, thickness labels, and the notes on dimensions that may be zero.
    int tramo = 0;
    for (int k = 0; k < kTiposLosa; ++k) {
        Control* pict = &control(QString::fromLatin1(kPicturas[k]));
        int i = 1;
        for (const QPointF& at : tipo(k).tramos) {
            auto* lb = create<platform::Label>(QStringLiteral("LbTramo"), tramo++, pict);
            lb->setCaption(QString::number(i++));
            lb->setAlignment(2);
            lb->move(at.x(), at.y(), 240, 255);
        }
        const QPointF c = tipo(k).canto;
        label(QStringLiteral("h ="), pict)->move(c.x(), c.y(), 330, 255);
        auto* canto = create(LbCanto, k, pict);
        canto->setCaption(QStringLiteral("0.20"));
        canto->move(c.x() + 330, c.y(), 600, 255);
    }
    auto asterisco = [&](int index, Control* pict, const platform::TextBox& box) {
        auto* a = create<platform::Label>(QStringLiteral("LbAsterisco"), index, pict);
        a->setCaption(QStringLiteral("*"));
        a->move(box.left() + box.width() + 15, box.top(), 150, 255);
        label(QStringLiteral("* Esta cota puede tomar valor cero"), pict)->move(3500, PictH - 330, 4000, 255);
    };
    asterisco(0, PictH2, *TxCotaH2(0));
    asterisco(1, PictRampa, *TxCotaRampa(1));

    label(QStringLiteral("Descripción:"), &control(QStringLiteral("Frm1")));
    label(QStringLiteral("Los armados se darán por metro de ancho de losa"), &control(QStringLiteral("Frm1")));
    for (const char* t : {"Hormigón", "Acero", "Control", "Recubrimiento (mm.)", "Exposición", "+"})
        label(QString::fromUtf8(t), UCframe1);
    for (const char* t : {"Coeficientes seguridad:", "Flector", "Cortante"})
        label(QString::fromUtf8(t), UCframe2);
    label(QStringLiteral("Canto   Ancho (m)"), FrameSeccion);
    label(QStringLiteral("Losa:"), FrameSeccion);
    create(Label3, FrameSeccion)->setCaption(QStringLiteral("Descansillo 1:"));
    create(Label7, FrameSeccion)->setCaption(QStringLiteral("Descansillo 2:"));
    label(QStringLiteral("Sobrecarga de uso"), FrameCargas);
    label(QStringLiteral("Solado:"), FrameCargas);
    create(Label10, FrameCargas)->setCaption(QStringLiteral("kN/m2"));
}

void frmEscHorm::arrangePanels()
{
    std::vector<platform::Label*> etiquetas;
    for (Control* c : members(QStringLiteral("Etiqueta")))
        if (c->container() && !dynamic_cast<platform::PictureBox*>(c->container()))
            etiquetas.push_back(static_cast<platform::Label*>(c));
    // In creation order: title, note, six material labels, three result
    // labels, two section labels, two load labels.
    auto lbl = [&](int i) { return etiquetas.at(size_t(i))->widget(); };

    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(lbl(2), 0, 0);
    g->addWidget(CmbHorm->widget(), 0, 1);
    g->addWidget(lbl(3), 1, 0);
    g->addWidget(CmbAcero->widget(), 1, 1);
    g->addWidget(lbl(4), 2, 0);
    g->addWidget(cmbControl->widget(), 2, 1);
    g->addWidget(lbl(6), 0, 2);
    g->addWidget(CmbAmbGral->widget(), 0, 3);
    g->addWidget(lbl(7), 0, 4);
    g->addWidget(CmbAmbEspec->widget(), 0, 5);
    g->addWidget(lbl(5), 1, 2);
    g->addWidget(CmbRecub->widget(), 1, 3);

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(lbl(8), 0, 0, 1, 2);
    for (int i = 0; i < 2; ++i) {
        r->addWidget(lbl(9 + i), i + 1, 0);
        TxtRes1(i)->widget()->setFixedWidth(70);
        r->addWidget(TxtRes1(i)->widget(), i + 1, 1);
    }
    r->setRowStretch(3, 1);

    auto* t = new QVBoxLayout(FrameTipo->clientWidget());
    t->setContentsMargins(10, 24, 8, 6);
    t->setSpacing(2);
    for (auto* o : OptLosa.members())
        t->addWidget(o->widget());

    auto* s = new QGridLayout(FrameSeccion->clientWidget());
    s->setContentsMargins(8, 24, 8, 6);
    s->setVerticalSpacing(3);
    s->addWidget(lbl(11), 0, 1, 1, 2);
    QWidget* filas[] = {lbl(12), Label3->widget(), Label7->widget()};
    for (int i = 0; i < 3; ++i) {
        s->addWidget(filas[i], i + 1, 0);
        TxtCanto(i)->widget()->setFixedWidth(50);
        txtAncho(i)->widget()->setFixedWidth(50);
        s->addWidget(TxtCanto(i)->widget(), i + 1, 1);
        s->addWidget(txtAncho(i)->widget(), i + 1, 2);
    }
    s->setRowStretch(4, 1);

    auto* c = new QGridLayout(FrameCargas->clientWidget());
    c->setContentsMargins(8, 24, 8, 6);
    c->setVerticalSpacing(3);
    c->addWidget(lbl(13), 0, 0);
    c->addWidget(lbl(14), 1, 0);
    txtSobrUso->widget()->setFixedWidth(50);
    txtSolado->widget()->setFixedWidth(50);
    c->addWidget(txtSobrUso->widget(), 0, 1);
    c->addWidget(txtSolado->widget(), 1, 1);
    c->addWidget(Label10->widget(), 0, 2, 2, 1);

    Control& frm = control(QStringLiteral("Frm1"));
    auto* f = new QVBoxLayout(frm.clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(0));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    f->addWidget(lbl(1));
    auto* body = new QHBoxLayout;
    auto* pictures = new QGridLayout;
    for (const char* name : kPicturas)
        pictures->addWidget(control(QString::fromLatin1(name)).widget(), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    body->addLayout(pictures);
    auto* side = new QVBoxLayout;
    side->addWidget(FrameTipo->widget());
    side->addWidget(FrameSeccion->widget());
    side->addWidget(FrameCargas->widget());
    side->addStretch(1);
    body->addLayout(side);
    f->addLayout(body);
}

void frmEscHorm::wireHandlers()
{
    for (int i = 0; i < kTiposLosa; ++i)
        OptLosa(i)->onClick([this, i] { OptLosa_Click(i); });
    std::pair<CtlArray<platform::OptionButton>*, CtlArray<platform::Image>*> grupos[] = {
        {&OptH1izq, &ImgH1ApoIzq},         {&OptH1der, &ImgH1ApoDer},
        {&OptH2izqS, &ImgH2ApoIzqS},       {&OptH2izqI, &ImgH2ApoIzqI},
        {&OptRampaApoIzq, &ImgRampaApoIzq}, {&OptRampaApoDer, &ImgRampaApoDer},
        {&OptDApoIzq, &ImgDaIzq},          {&OptDApoDer, &ImgDaDer}};
    for (const auto& grupo : grupos)
        for (int i = 0; i < 3; ++i) {
            CtlArray<platform::Image>* imagenes = grupo.second;
            (*grupo.first)(i)->onClick([this, imagenes, i] { OptApoyo_Click(*imagenes, i); });
        }
    for (int i = 0; i < 3; ++i) {
        OptH2der(i)->onClick([this, i] { OptH2der_Click(i); });
        TxtCanto(i)->onChange([this, i] { TxtCanto_Change(i); });
    }
    CmbAmbGral->onClick([this] { CmbAmbGral_Click(); });
    controls::ResultsFollow(*this).add({OptLosa(0), OptLosa(1), OptLosa(2), OptLosa(3), txtAncho(0)},
                                       [this] { CalAnchoDescansillo2(); });
}

void frmEscHorm::comboDefaults()
{
    CmbRecub->setListIndex(3);
    OptLosa(DosTramos)->setValue(true);
}

void frmEscHorm::ownDefaults()
{
    // Loads on the slab: kg/m2 in technical units, kN/m2 otherwise.
    if (core::Units.SistUnidades == 1) {
        txtSolado->setText(platform::generalNumber(building::ValorCaja(*txtSolado) * 100));
        txtSobrUso->setText(platform::generalNumber(building::ValorCaja(*txtSobrUso) * 100));
        Label10->setCaption(QStringLiteral("kg/m2"));
    } else {
        Label10->setCaption(QStringLiteral("kN/m2"));
    }
    core::LeyendoGuard reformatting;
    for (int i = 0; i <= 4; ++i) {
        TxCotaDesc(i)->setText(core::Formato2(building::ValorCaja(*TxCotaDesc(i))));
        TxCotaH2(i)->setText(core::Formato2(building::ValorCaja(*TxCotaH2(i))));
    }
    for (int i = 0; i <= 3; ++i)
        TxCotaH1(i)->setText(core::Formato2(building::ValorCaja(*TxCotaH1(i))));
    for (int i = 0; i <= 2; ++i) {
        txtAncho(i)->setText(core::Formato2(building::ValorCaja(*txtAncho(i))));
        TxtCanto(i)->setText(core::Formato2(building::ValorCaja(*TxtCanto(i))));
    }
    for (int i = 0; i <= 1; ++i)
        TxCotaRampa(i)->setText(core::Formato2(building::ValorCaja(*TxCotaRampa(i))));
    txtSolado->setText(platform::generalNumber(building::ValorCaja(*txtSolado)));
    txtSobrUso->setText(platform::generalNumber(building::ValorCaja(*txtSobrUso)));
}

void frmEscHorm::OptLosa_Click(int index)
{
    for (const char* name : kPicturas)
        control(QString::fromLatin1(name)).setVisible(false);
    if (index < 0 || index >= kTiposLosa)
        return;
    control(QString::fromLatin1(kPicturas[index])).setVisible(true);
    const Descansillos d = DescansillosVisibles(index);
    for (Control* c : {static_cast<Control*>(Label3), static_cast<Control*>(TxtCanto(1)),
                       static_cast<Control*>(txtAncho(1))})
        c->setVisible(d.primero);
    for (Control* c : {static_cast<Control*>(Label7), static_cast<Control*>(TxtCanto(2)),
                       static_cast<Control*>(txtAncho(2))})
        c->setVisible(d.segundo);
}

void frmEscHorm::CalAnchoDescansillo2()
{
    for (int i = 0; i < kTiposLosa; ++i)
        if (OptLosa(i)->value())
            txtAncho(2)->setText(AnchoDescansillo2(i, txtAncho(0)->text()));
}

void frmEscHorm::OptApoyo_Click(CtlArray<platform::Image>& images, int index)
{
    for (auto* img : images.members())
        img->setVisible(false);
    if (images.exists(index))
        images(index)->setVisible(true);
}

void frmEscHorm::OptH2der_Click(int index)
{
    const ExtremoDosTramos e = ExtremoDerechoDosTramos(index);
    ImgH2ApoDer(0)->setVisible(e.imagenLibre);
    ImgH2ApoDer(1)->setVisible(e.imagenApoyo);
    UCNumDiamH2(10)->setVisible(e.colgado);
    LnColgado->setVisible(e.colgado);
}

void frmEscHorm::TxtCanto_Change(int index)
{
    const QString text = TxtCanto(index)->text();
    for (auto* lb : LbCanto.members())
        lb->setCaption(text);
}

void frmEscHorm::CmbAmbGral_Click() { Exposicion_Click(*this); }

void frmEscHorm::mainValues()
{
    TipoLosaCalculo = 0;
    for (int i = 0; i < kTiposLosa; ++i)
        if (OptLosa(i)->value())
            TipoLosaCalculo = NumeroTipoLosa(i);

    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    building::GuardaMaterialesHormigon(CmbHorm->listIndex(), CmbAcero->listIndex(), cmbControl->listIndex(),
                             CmbRecub->text());
    // The two bar capacities are taken whatever the slab type.
    for (int i = 0; i < 2; ++i)
        c.BarrasExtra[size_t(i)] = float(core::AreaBarras(*UCNumDiamRampa(i), c.Fyd));
}

void frmEscHorm::calculationEntry() { core::Calc_matricial::InicAvisos(TipoLosaCalculo); }

} // namespace concrete_members
