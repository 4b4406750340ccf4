#include "foundations/frmMuros.h"

#include "building/Compartidos.h"
#include "building/tools/frmFabrica.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationParts.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;
using platform::RGB;

namespace {

constexpr double ElevW = 3900, ElevH = 5500, PosW = 5200, PosH = 2900, SecW = 3300, SecH = 2700;
constexpr double BoxW = 520, BoxH = 285;
constexpr double XCadena = 2550, XLibre = 3500, XMuro = 600, WMuro = 1400;

const long Masonry = RGB(226, 170, 140);
const long Dimension = RGB(60, 90, 160);

QString key(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Where each TxtCota stands: its picture (E elevation, P position, C0/C1
// dimension pictures, S0..S3 sections) and twips.
struct Cota {
    int index;
    const char* texto;
    char donde;   // 'E', 'P', 'a' (PctCotas(0)), 'b' (PctCotas(1)), '0'..'3' (sections)
    double left, top;
};

} // namespace

const QStringList& frmMuros::OrdenControles()
{
    static const QStringList order{
        "CmbCatEjec",  "TxCoefMin",   "TxtQ(0)",     "CmbPlanta",   "TxtDensidad", "TxtRes1",     "TxtRes2",
        "TxtCota(24)", "TxtCota(23)", "CheckI",      "CheckS",      "TxtCota(0)",  "TxtCota(1)",  "TxtCota(2)",
        "TxtCota(3)",  "TxtCota(22)", "OptArr(2)",   "OptArr(1)",   "OptArr(0)",   "TxtCota(21)", "OpTramo(2)",
        "TxtCota(17)", "OpTramo(0)",  "OpTramo(3)",  "OpTramo(1)",  "TxtCota(20)", "TxtCota(19)", "TxtCota(18)",
        "txtTitulo",   "TxtCota(16)", "TxtCota(15)", "TxtCota(14)", "TxtCota(13)", "TxtCota(8)",  "TxtCota(7)",
        "TxtCota(6)",  "TxtCota(5)",  "TxtCota(4)",  "TxtCota(12)", "TxtCota(11)", "TxtCota(10)", "TxtCota(9)",
    };
    return order;
}

frmMuros::frmMuros() : ElementForm(QStringLiteral("frmMuros")) {}

QList<Control*> frmMuros::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmMuros::buildControls()
{
    setCaption(QStringLiteral("Muros de Fábrica"));
    Listado1->setVisible(false);
    UCBhelp->setVisible(false);
    createContainers();
    createElevation();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmMuros::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Muro de Fábrica"));
    create(UCframe3, frm)->setCaption(QStringLiteral("Forma de arriostramiento del muro"));
    auto* res = create<controls::UCframe>(QStringLiteral("FrmRes"), -1, frm);
    res->setCaption(QStringLiteral("RESULTADOS"));

    auto* elev = create(Picture3, frm);
    elev->setBackColor(RGB(255, 255, 255));
    elev->widget()->setFixedSize(platform::TwipsToPx(ElevW), platform::TwipsToPx(ElevH));
    auto* pos = create(PctPosTramo, frm);
    pos->setBackColor(RGB(255, 255, 255));
    pos->widget()->setFixedSize(platform::TwipsToPx(PosW), platform::TwipsToPx(PosH));
    PonDibujo(pos, Dibujo(Pieza::PosicionTramo, PosW, PosH));
    auto* tapa = create(PctTapaCub, pos);
    tapa->setBackColor(RGB(255, 255, 255));
    tapa->move(0, 0, 4350, 1270);
    const RectTw cotas[2] = {{195, 2480, 1950, 380}, {2145, 2480, 2000, 380}};
    for (int k = 0; k < 2; ++k) {
        auto* c = create(PctCotas, k, pos);
        c->setBackColor(RGB(250, 246, 232));
        c->move(cotas[k].left, cotas[k].top, cotas[k].width, cotas[k].height);
        c->setVisible(false);
        boceto_.define(key("PctCotas", k), cotas[k]);
    }
    const Pieza secciones[4] = {Pieza::SeccionMuroCubierta, Pieza::SeccionMuroCubiertaContinua,
                                Pieza::SeccionMuroPlanta, Pieza::SeccionMuroPlantaContinua};
    for (int k = 0; k < 4; ++k) {
        auto* s = create(PctSeccMuro, k, frm);
        s->setBackColor(RGB(255, 255, 255));
        s->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
        PonDibujo(s, Dibujo(secciones[k], SecW, SecH));
        s->setVisible(false);
    }
}

void frmMuros::createElevation()
{
    Control* pic = Picture3;
    // The bracing slabs, drawn once.
    for (double y : {YSupArr - 150, YInfArr}) {
        auto* s = create<platform::Shape>(QStringLiteral("ShForjado"), y < 1000 ? 0 : 1, pic);
        s->fillStyle = 0;
        s->fillColor = RGB(222, 222, 214);
        s->borderColor = RGB(40, 40, 40);
        s->move(300, y, 2000, 150);
    }
    auto* m = create(Shape1, pic);
    m->fillStyle = 0;
    m->fillColor = Masonry;
    m->borderColor = RGB(120, 70, 50);
    m->move(XMuro, MuroTop, WMuro, MuroAlto);
    boceto_.define(QStringLiteral("Shape1"), {XMuro, MuroTop, WMuro, MuroAlto});

    auto line = [&](Ctl<platform::Line>& l, double x1, double y1, double x2, double y2, bool shown = true) {
        auto* ln = create(l, pic);
        ln->borderColor = Dimension;
        ln->setPoints(x1, y1, x2, y2);
        ln->setVisible(shown);
        return ln;
    };
    // The reference lines are not drawn.
    for (auto [l, y] : {std::pair{&LineSupArr, YSupArr}, std::pair{&LineSup, YSup}, std::pair{&LineInf, YInf},
                        std::pair{&LineInfArr, YInfArr}})
        line(*l, 300, y, 2300, y, false);
    line(Line19, XCadena, YSupArr, XCadena, YInfArr);
    line(Line20, 2050, YSupArr, XCadena + 100, YSupArr);
    line(Line22, 2050, YSup, XCadena + 100, YSup);
    line(Line21, 2050, YInf, XCadena + 100, YInf);
    line(Line23, 2050, YInfArr, XCadena + 100, YInfArr);
    line(Line24, 2050, YSupArr, XCadena + 100, YSupArr, false);
    line(Line27, 2050, YInfArr, XCadena + 100, YInfArr, false);
    line(Line16, XLibre, YSupArr, XLibre, YInfArr);
    auto tick = [&](int i, double x, double y, bool shown = true) {
        auto* ln = create(LineD, i, pic);
        ln->borderColor = Dimension;
        ln->borderWidth = 2;
        ln->setPoints(x - 70, y + 70, x + 70, y - 70);
        ln->setVisible(shown);
    };
    tick(0, XLibre, YSupArr);
    tick(1, XCadena, YSupArr);
    tick(2, XCadena, YSup);
    tick(3, XCadena, YInf);
    tick(4, XCadena, YInfArr);
    tick(5, XLibre, YInfArr);
    tick(6, XCadena, YSupArr, false);
    tick(7, XCadena, YInfArr, false);
}

void frmMuros::createStored()
{
    auto box = [this](int i, const char* text, Control* in, double l, double t) {
        auto* b = create(TxtCota, i, in);
        b->setText(QString::fromLatin1(text));
        b->move(l, t, BoxW, BoxH);
        return b;
    };
    Control* elev = Picture3;
    Control* pos = PctPosTramo;
    Control* frm = &control(QStringLiteral("Frm1"));

    // The stored controls, in the window's control order.
    create(CmbCatEjec, UCframe1);
    for (const char* item : {"Idem. gral", " A", " B", " C"})
        CmbCatEjec->addItem(QString::fromLatin1(item));
    create(TxCoefMin, UCframe1)->setLocked(true);
    create(TxtQ, 0, UCframe1)->setLocked(true);
    create(CmbPlanta, UCframe1);
    create(TxtDensidad, UCframe1)->setLocked(true);
    create(TxtRes1, UCframe2)->setLocked(true);
    create(TxtRes2, UCframe2)->setLocked(true);
    for (auto [i, t] : {std::pair{24, "0.80"}, std::pair{23, "1.30"}}) {
        auto* b = box(i, t, elev, 100, 100);
        b->setVisible(false);
        b->setLocked(true);
    }
    create(CheckI, elev)->setCaption(QStringLiteral("Hueco"));
    CheckI->move(700, 4300, 900, 255);
    CheckI->setValue(1);
    create(CheckS, elev)->setCaption(QStringLiteral("Hueco"));
    CheckS->move(700, 1450, 900, 255);
    CheckS->setValue(1);
    box(0, "0.80", elev, XCadena + 120, 4300);
    box(1, "2.55", elev, XCadena + 120, 3020);
    box(2, "1.30", elev, XCadena + 120, 1450);
    auto* h3 = box(3, "", elev, 100, 100);
    h3->setVisible(false);
    h3->setLocked(true);
    box(22, "6.00", elev, XLibre - 260, 2500);
    const char* arriostramientos[3] = {"Cabeza, base y 2 bordes verticales", "Cabeza, base y 1 borde vertical",
                                       "Sólo cabeza y base"};
    for (int i = 2; i >= 0; --i)
        create(OptArr, i, UCframe3)->setCaption(QString::fromUtf8(arriostramientos[i]));
    OptArr(0)->setValue(true);
    box(21, "", pos, 4450, 1750);
    auto option = [&](int i, double l) {
        auto* op = create(OpTramo, i, pos);
        op->move(l, 1900, 255, 255);
    };
    option(2, 2220);   // right of the pier the single span ends at
    box(17, "4.90", PctCotas(0), 700, 40);
    option(0, 1050);
    option(3, 4040);
    option(1, 3000);
    box(20, "", pos, 4450, 600);
    box(19, "5.10", PctCotas(1), 120, 40);
    box(18, "4.80", PctCotas(1), 1150, 40);
    create(txtTitulo, frm)->setText(QStringLiteral("Muro fábrica 01"));
    // Sections: thickness under the slab, slab depth, bearing or upper wall.
    box(16, "40", PctSeccMuro(3), 1350, 2200);
    box(15, "25", PctSeccMuro(3), 2700, 850);
    box(14, "5", PctSeccMuro(3), 250, 600);
    box(13, "30", PctSeccMuro(3), 1350, 250);
    box(8, "40", PctSeccMuro(1), 1350, 2200);
    box(7, "25", PctSeccMuro(1), 2700, 850);
    box(6, "40", PctSeccMuro(0), 1350, 2200);
    box(5, "25", PctSeccMuro(0), 2700, 850);
    box(4, "25", PctSeccMuro(0), 1350, 400);
    box(12, "40", PctSeccMuro(2), 1350, 2200);
    box(11, "25", PctSeccMuro(2), 2700, 850);
    box(10, "10", PctSeccMuro(2), 250, 600);
    box(9, "30", PctSeccMuro(2), 1350, 250);
    // The drawing of the storey above covers what lies under it.
    PctTapaCub->widget()->raise();
}

void frmMuros::createLabels()
{
    UnitLabels(*this, 0, UCframe1, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("0.1"));
    Control* elev = Picture3;
    Etiqueta(*this, elev, QStringLiteral("Arriostramiento"), 300, 360, 1700);
    Etiqueta(*this, elev, QStringLiteral("Arriostramiento"), 300, 5200, 1700);
    Etiqueta(*this, elev, QStringLiteral("Cotas en m."), 2300, 100, 1500);
    Etiqueta(*this, PctPosTramo, QStringLiteral("Tramo aislado"), 500, 2170, 1400);
    Etiqueta(*this, PctPosTramo, QStringLiteral("Tramo continuo"), 2200, 2170, 1420);
    auto star = [&](int i, Control* in, double l, double t) {
        auto* lb = create<platform::Label>(QStringLiteral("LbPuedeSerCero"), i, in);
        lb->setCaption(QStringLiteral("*"));
        lb->move(l, t, 150, 240);
    };
    star(2, PctSeccMuro(3), 100, 630);
    star(3, PctSeccMuro(2), 100, 630);
    Control* frm = &control(QStringLiteral("Frm1"));
    create(LbCotaPuedeValorCero, frm)->setCaption(QStringLiteral("*  Esta cota puede tomar valor cero"));
    LbCotaPuedeValorCero->setVisible(false);
    create(LbInadmisible, &control(QStringLiteral("FrmRes")))->setCaption(QStringLiteral("ESBELTEZ INADMISIBLE"));
    LbInadmisible->setForeColor(RGB(255, 0, 0));
    LbInadmisible->setVisible(false);
    create(cmdCatUso, UCframe1)->setCaption(QStringLiteral("Cat. ejec."));
    create(cmdDefRes, UCframe1)->setCaption(QStringLiteral("Calcular resistencia"));
}

void frmMuros::arrangePanels()
{
    auto label = [this](Control* in, const QString& text) { return Etiqueta(*this, in, text)->widget(); };

    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 24, 8, 6);
    g->setVerticalSpacing(3);
    g->addWidget(label(UCframe1, QStringLiteral("Planta")), 0, 0);
    CmbPlanta->widget()->setFixedWidth(120);
    g->addWidget(CmbPlanta->widget(), 0, 1, 1, 2);
    g->addWidget(label(UCframe1, QStringLiteral("Res.Fábrica")), 1, 0);
    for (auto* b : {TxtQ(0), TxCoefMin.get(), TxtDensidad.get()})
        b->widget()->setFixedWidth(60);
    g->addWidget(TxtQ(0)->widget(), 1, 1);
    g->addWidget(lbST(0)->widget(), 1, 2);
    g->addWidget(lbSI(0)->widget(), 1, 2);
    g->addWidget(label(UCframe1, QStringLiteral("Coeficiente γM")), 2, 0);
    g->addWidget(TxCoefMin->widget(), 2, 1);
    g->addWidget(label(UCframe1, QStringLiteral("Densidad")), 3, 0);
    g->addWidget(TxtDensidad->widget(), 3, 1);
    g->addWidget(label(UCframe1, QStringLiteral("kg/m3")), 3, 2);
    cmdCatUso->widget()->setFixedSize(80, 24);
    g->addWidget(cmdCatUso->widget(), 4, 0);
    CmbCatEjec->widget()->setFixedWidth(90);
    g->addWidget(CmbCatEjec->widget(), 4, 1, 1, 2);
    cmdDefRes->widget()->setFixedSize(150, 24);
    g->addWidget(cmdDefRes->widget(), 5, 0, 1, 3);

    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr},
                                {QStringLiteral("Centro"), TxtRes1},
                                {QStringLiteral("Extremo"), TxtRes2}});

    auto* a = new QVBoxLayout(UCframe3->clientWidget());
    a->setContentsMargins(8, 24, 8, 6);
    a->setSpacing(2);
    for (int i = 2; i >= 0; --i)
        a->addWidget(OptArr(i)->widget());

    Control& res = control(QStringLiteral("FrmRes"));
    auto* r = new QVBoxLayout(res.clientWidget());
    r->setContentsMargins(8, 24, 8, 6);
    r->addWidget(LbInadmisible->widget());
    res.widget()->setMinimumHeight(56);

    Control* frm = &control(QStringLiteral("Frm1"));
    auto* f = new QGridLayout(frm->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setHorizontalSpacing(10);
    f->setVerticalSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(label(frm, QStringLiteral("Descripción:")));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title, 0, 0, 1, 3);
    f->addWidget(label(frm, QStringLiteral("Detalle")), 1, 0);
    f->addWidget(Picture3->widget(), 2, 0, 4, 1, Qt::AlignTop);
    f->addWidget(UCframe3->widget(), 2, 1);
    auto* planta = new QHBoxLayout;
    planta->addWidget(label(frm, QStringLiteral("Planta")));
    f->addLayout(planta, 3, 1);
    f->addWidget(PctPosTramo->widget(), 4, 1, Qt::AlignTop);
    f->addWidget(label(frm, QStringLiteral("Cotas en m.")), 5, 1, Qt::AlignTop);
    f->addWidget(label(frm, QStringLiteral("Sección")), 1, 2);
    auto* secciones = new QGridLayout;
    for (int k = 0; k < 4; ++k)
        secciones->addWidget(PctSeccMuro(k)->widget(), 0, 0);
    f->addLayout(secciones, 2, 2, 2, 1, Qt::AlignTop);
    auto* pie = new QVBoxLayout;
    pie->addWidget(label(frm, QStringLiteral("Cotas en cm.")));
    pie->addWidget(LbCotaPuedeValorCero->widget());
    pie->addWidget(res.widget());
    pie->addStretch(1);
    f->addLayout(pie, 4, 2, 2, 1);
    f->setColumnStretch(3, 1);
    f->setRowStretch(5, 1);
}

void frmMuros::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    for (int i = 0; i <= 3; ++i)
        OpTramo(i)->onClick([this, i] { OpTramo_Click(i); });
    CheckS->onClick([this] { CheckS_Click(); });
    CheckI->onClick([this] { CheckI_Click(); });
    for (platform::TextBox* b : TxtCota.members()) {
        const int i = b->index();
        b->onChange([this, i] { TxtCota_Change(i); });
        b->onValueEntered([this, i] { TxtCota_Entered(i); });
        b->onLostFocus([this, i] { TxtCota_LostFocus(i); });
    }
    cmdCatUso->onClick([this] { cmdCatUso_Click(); });
    cmdDefRes->onClick([this] { cmdDefRes_Click(); });
}

void frmMuros::comboDefaults()
{
    const core::BuildingData& d = core::Datos;
    TxtQ(0)->setText(platform::plainNumber(double(d.ResFabrica / 10), platform::Precision::Single));
    TxCoefMin->setText(core::Formato2(d.CoefFabrica));
    TxtDensidad->setText(core::Formato0(d.DensFabrica));
    OpTramo(0)->setValue(true);
    TxtCota(1)->setText(QStringLiteral("1.55"));
    core::LeyendoGuard rewriting;
    for (int i = 0; i <= 24; ++i)
        if (platform::TextBox* b = TxtCota(i))
            b->setText(core::Formato2(Valor(*b)));
}

void frmMuros::CmbPlanta_Click()
{
    const int p = CmbPlanta->listIndex();
    const auto& alturas = core::Datos.AltPlanta;
    auto altura = [&alturas](int i) { return i >= 0 && size_t(i) < alturas.size() ? alturas[size_t(i)] : 0.0f; };
    // A read element keeps its stored heights.
    if (!core::Run.LeyendoElem) {
        TxtCota(21)->setText(core::Formato2(altura(p)));
        if (p > 0)
            TxtCota(20)->setText(core::Formato2(altura(p - 1)));
    }
    LbCotaPuedeValorCero->setVisible(p > 0);
    PctTapaCub->setVisible(p == 0);
    SeleccPicSecc();
}

void frmMuros::SeleccPicSecc()
{
    int t = 0;
    for (int i = 0; i <= 3; ++i)
        if (OpTramo(i)->value())
            t = i;
    const int s = SeccionMuro(CmbPlanta->listIndex(), t);
    for (int k = 0; k <= 3; ++k)
        PctSeccMuro(k)->setVisible(false);
    PctSeccMuro(s)->setVisible(true);
}

void frmMuros::OpTramo_Click(int index)
{
    const int shown = index <= 1 ? 0 : 1;
    const double left[4] = {195, 2145, 2145, 3075};
    PctCotas(shown)->setVisible(true);
    PctCotas(1 - shown)->setVisible(false);
    boceto_.setLeft(key("PctCotas", shown), left[index]);
    ApplySketch(*this, boceto_);
    SeleccPicSecc();
}

void frmMuros::muro(double top, double height)
{
    boceto_.set(QStringLiteral("Shape1"), {XMuro, top, WMuro, height});
    Shape1->move(XMuro, top, WMuro, height);
}

// The opening above the wall: the wall reaches the upper bracing while there
// is none, and the opening's height is kept in TxtCota(23) meanwhile.
void frmMuros::CheckS_Click()
{
    // An element being read has its stored heights: only the drawing follows.
    const bool leyendo = core::Run.LeyendoElem;
    TxtCota(1)->setVisible(true);
    Line19->setVisible(true);
    const RectTw s = boceto_.at(QStringLiteral("Shape1"));
    const double bottom = s.top + s.height;
    bool flag;
    if (CheckS->value() == 0) {
        muro(LineSupArr->y1(), bottom - LineSupArr->y1());
        if (!leyendo) {
            TxtCota(23)->setText(TxtCota(2)->text());
            TxtCota(2)->setText(QStringLiteral("0"));
        }
        flag = false;
    } else {
        muro(LineSup->y1(), bottom - LineSup->y1());
        if (!leyendo)
            TxtCota(2)->setText(TxtCota(23)->text());
        flag = true;
        if (CheckI->value() == 0) {
            Line27->setVisible(true);
            LineD(7)->setVisible(true);
        }
    }
    for (Control* c : {static_cast<Control*>(LineD(1)), static_cast<Control*>(LineD(2)),
                       static_cast<Control*>(Line20), static_cast<Control*>(Line22),
                       static_cast<Control*>(TxtCota(2))})
        c->setVisible(flag);
    Line24->setVisible(!flag);
    LineD(6)->setVisible(!flag);
    ambosHuecos();
}

void frmMuros::CheckI_Click()
{
    const bool leyendo = core::Run.LeyendoElem;
    TxtCota(1)->setVisible(true);
    Line19->setVisible(true);
    const RectTw s = boceto_.at(QStringLiteral("Shape1"));
    bool flag;
    if (CheckI->value() == 0) {
        muro(s.top, LineInfArr->y1() - s.top);
        if (!leyendo) {
            TxtCota(24)->setText(TxtCota(0)->text());
            TxtCota(0)->setText(QStringLiteral("0"));
        }
        flag = false;
    } else {
        muro(s.top, LineInf->y1() - s.top);
        if (!leyendo)
            TxtCota(0)->setText(TxtCota(24)->text());
        flag = true;
        if (CheckS->value() == 0) {
            Line24->setVisible(true);
            LineD(6)->setVisible(true);
        }
    }
    for (Control* c : {static_cast<Control*>(LineD(3)), static_cast<Control*>(LineD(4)),
                       static_cast<Control*>(Line21), static_cast<Control*>(Line23),
                       static_cast<Control*>(TxtCota(0))})
        c->setVisible(flag);
    Line27->setVisible(!flag);
    LineD(7)->setVisible(!flag);
    ambosHuecos();
}

// With no opening above or below the wall fills the clear height: the
// chain of heights goes.
void frmMuros::ambosHuecos()
{
    if (CheckS->value() != 0 || CheckI->value() != 0)
        return;
    for (int i : {1, 2, 3, 4, 6, 7})
        LineD(i)->setVisible(false);
    for (Control* c : {static_cast<Control*>(TxtCota(1)), static_cast<Control*>(Line19),
                       static_cast<Control*>(Line20), static_cast<Control*>(Line21),
                       static_cast<Control*>(Line22), static_cast<Control*>(Line23),
                       static_cast<Control*>(Line24), static_cast<Control*>(Line27),
                       static_cast<Control*>(TxtCota(0)), static_cast<Control*>(TxtCota(2))})
        c->setVisible(false);
}

// The computed height follows each key.
void frmMuros::TxtCota_Change(int index)
{
    // A read element keeps every stored value.
    if (cambiando_ || core::Run.LeyendoElem)
        return;
    if (index < 0 || index > 2)
        return;
    cambiando_ = true;
    auto val = [this](int i) { return Valor(*TxtCota(i)); };
    TxtCota(3)->setText(AlturaCalculo(val(0), val(1), val(2)));
    cambiando_ = false;
}

// The rules that rewrite another box wait for the whole value: the clear
// height raised to the sum of its parts, and a section dimension held to
// the wall it belongs to. A change made here does not come back here.
void frmMuros::TxtCota_Entered(int index)
{
    if (cambiando_ || core::Run.LeyendoElem)
        return;
    cambiando_ = true;
    auto val = [this](int i) { return Valor(*TxtCota(i)); };
    switch (index) {
    case 0:
    case 1:
    case 2:
        if (const auto libre = AlturaLibre(val(0), val(1), val(2), val(22)))
            TxtCota(22)->setText(*libre);
        break;
    case 4:
    case 6:
        if (val(4) > val(6))
            TxtCota(4)->setText(TxtCota(6)->text());
        break;
    case 10:
    case 12:
        if (val(10) > val(12))
            TxtCota(10)->setText(TxtCota(12)->text());
        break;
    case 13:
    case 14:
        if (val(14) > val(13))
            TxtCota(14)->setText(TxtCota(13)->text());
        break;
    default:
        break;
    }
    cambiando_ = false;
}

void frmMuros::TxtCota_LostFocus(int index)
{
    if (CotaDeEspesor(index) && EspesorEscaso(Valor(*TxtCota(index))))
        platform::MsgBox(core::Msg(1105) + u'\r' + core::Msg(1106), platform::MsgStyle::Exclamation, core::Msg(1107));
}

void frmMuros::cmdCatUso_Click()
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = core::Msg(1060) + crlf;
    for (int i = 1061; i <= 1071; ++i)
        text += core::Msg(i) + crlf;
    text += core::Msg(1067) + crlf + core::Msg(1069) + crlf + core::Msg(1072) + crlf + core::Msg(1073);
    platform::MsgBox(text, platform::MsgStyle::Question);
}

void frmMuros::cmdDefRes_Click()
{
    building::Estado.FormOrigen = QStringLiteral("frmMuros");
    platform::Forms::instance<building::tools::frmFabrica>().show(platform::Form::Modal);
}

void frmMuros::CalCargas()
{
    QString coef = TxCoefMin->text();
    cargas_ = foundations::CalCargas(CmbPlanta->listIndex(), core::Datos, core::Storeys.NumPlantas,
                                     float(core::ValPunto(coef)));
}

void frmMuros::mainValues()
{
    LbInadmisible->setVisible(false);
    CalCargas();
}

} // namespace foundations
