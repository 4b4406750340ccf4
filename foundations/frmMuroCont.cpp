#include "foundations/frmMuroCont.h"

#include "controls/elementframe/ResultsFollow.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Units.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationCalc.h"
#include "foundations/FoundationParts.h"
#include "foundations/PresetSuelo.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;

namespace {

constexpr double SketchWidth = 5000, SketchHeight = 6500, BoxW = 450, BoxH = 285;

QString arr(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// A single-precision value in the general number format: seven significant
// digits, the regional separator.
QString generalSingle(double value)
{
    QString t = platform::invariantNumber(value, platform::Precision::Single);
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, u'0');
    return t.replace(u'.', platform::decimalSeparator());
}

} // namespace

const QStringList& frmMuroCont::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o{"CmbTipo", "ChkMortero", "TxtDensFabr", "TxCoefAcc", "TxtQ(5)", "CmbHorm", "CmbAcero",
                      "cmbControl", "CmbRecub", "TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)", "TxtRes1(4)", "TxtRes1(3)",
                      "Text2", "Text3", "CmbTerreno", "Text4", "Text5", "TxtQ(2)", "Check1", "chkEmpPasivo", "Text1",
                      "OptDelta(0)", "OptDelta(1)", "OptDelta(2)", "CmbTerr", "TxtDensidad", "TxtAngulo",
                      "TxtCohesion", "TxtQ(0)", "TxtQ(1)", "txtTitulo", "TxtCotaTacon", "TxtCotaSuelo",
                      "UCArmMuro(0)", "UCArmMuro(2)", "UCArmMuro(3)", "UCArmZap(3)", "UCArmZap(2)", "UCArmZap(1)",
                      "TxCotaMuro(3)", "TxCotaAlto", "TxCotaAncho", "TxCotaMuro(2)", "TxCotaMuro(0)", "TxVuelo(0)",
                      "TxVuelo(1)", "TxCotaMuro(1)", "TxtQ(3)", "UCArmMuro(1)", "UCArmZap(0)"};
        for (int i : {10, 9, 8, 7, 6})
            o << arr("TxCotaMuro", i);
        o << "TxtQ(4)" << "TxCotaMuro(5)" << "TxCotaMuro(4)";
        return o;
    }();
    return order;
}

frmMuroCont::frmMuroCont() : ElementForm(QStringLiteral("frmMuroCont")) {}

QList<Control*> frmMuroCont::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmMuroCont::buildControls()
{
    setCaption(QStringLiteral("Muro Contención"));
    creaBocetos();
    creaAlmacenados();
    dispon();
    enlaza();
}

void frmMuroCont::creaBocetos()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    for (auto* p : {create(PictDatHor, UCframe1), create(PictDatFab, UCframe1)})
        p->setBackColor(platform::RGB(240, 240, 240));
    PictDatFab->setVisible(false);
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Muro de Hormigón"));
    for (auto* p : {create(PictMurHor, frm), create(PictMurFab, frm)}) {
        p->setBackColor(platform::RGB(255, 255, 255));
        p->widget()->setFixedSize(platform::TwipsToPx(SketchWidth), platform::TwipsToPx(SketchHeight));
    }
    PictMurFab->setVisible(false);
    auto* cargas = create<platform::PictureBox>(QStringLiteral("Picture2"), -1, frm);
    cargas->setBackColor(platform::RGB(240, 240, 240));
    for (const char* f : {"FrmTerr", "Frame3", "Frame4", "Frame5"})
        create<platform::PictureBox>(QString::fromLatin1(f), -1, frm)->setBackColor(platform::RGB(240, 240, 240));

    auto image = [&](const QString& name, int index, Control* in, Pieza pieza, double l, double t, double w, double h,
                     bool shown) {
        auto* img = create<platform::Image>(name, index, in);
        img->move(l, t, w, h);
        PonDibujo(img, Dibujo(pieza, w, h));
        img->setVisible(shown);
        return img;
    };
    Control* hor = PictMurHor;
    image(QStringLiteral("ImgHQIncli"), -1, hor, Pieza::RellenoInclinado, 200, 700, 2300, 1200, true);
    image(QStringLiteral("ImgHQHoriz"), -1, hor, Pieza::RellenoHorizontal, 200, 700, 2300, 1200, false);
    image(QStringLiteral("ImgMuroHor"), -1, hor, Pieza::MuroMensula, 2300, 900, 800, 3800, true);
    image(QStringLiteral("ImgZapata"), -1, hor, Pieza::ZapataMensula, 2300, 4700, 800, 500, true);
    image(QStringLiteral("ImgIzqSi"), -1, hor, Pieza::VueloSi, 1400, 4700, 900, 500, true);
    image(QStringLiteral("ImgIzqNo"), -1, hor, Pieza::VueloNo, 1400, 4700, 900, 500, false);
    image(QStringLiteral("ImgDerSi"), -1, hor, Pieza::VueloSi, 3100, 4700, 900, 500, true);
    image(QStringLiteral("ImgDerNo"), -1, hor, Pieza::VueloNo, 3100, 4700, 900, 500, false);
    image(QStringLiteral("ImgTaconSi"), -1, hor, Pieza::TaconSi, 2400, 5200, 600, 500, true);
    image(QStringLiteral("ImgTaconNo"), -1, hor, Pieza::TaconNo, 2400, 5200, 600, 500, false);
    Control* fab = PictMurFab;
    image(QStringLiteral("ImgFQIncli"), -1, fab, Pieza::RellenoInclinado, 200, 700, 1900, 1200, true);
    image(QStringLiteral("ImgFQHoriz"), -1, fab, Pieza::RellenoHorizontal, 200, 700, 1900, 1200, false);
    image(QStringLiteral("ImgMuroFab"), -1, fab, Pieza::MuroFabrica, 1700, 900, 2400, 4700, true);
    for (int k = 0; k < 2; ++k) {
        Control* in = k == 0 ? hor : fab;
        image(QStringLiteral("ImgAxil"), k, in, Pieza::FlechaAxil, 3000, 380, 200, 450, true);
        image(QStringLiteral("ImgMtoMas"), k, in, Pieza::MomentoMas, 3200, 430, 520, 300, false);
        image(QStringLiteral("ImgMtoMenos"), k, in, Pieza::MomentoMenos, 3200, 430, 520, 300, false);
    }
    auto* sh = create(ShFabrica, fab);
    sh->fillStyle = 0;
    sh->fillColor = platform::RGB(255, 255, 255);
    sh->borderColor = platform::RGB(255, 255, 255);
    sh->move(4150, 1050, 800, 700);
    auto* tracciones = create(LblRes1, 5, fab);
    tracciones->setCaption(QStringLiteral("Tracciones en el muro"));
    tracciones->setForeColor(platform::RGB(255, 0, 0));
    tracciones->move(1500, 6050, 3000, 240);
}

frmMuroCont::Paneles frmMuroCont::paneles()
{
    return {PictMurHor, PictMurFab, &control(QStringLiteral("Picture2")), &control(QStringLiteral("FrmTerr")),
            &control(QStringLiteral("Frame3")), &control(QStringLiteral("Frame4")), &control(QStringLiteral("Frame5"))};
}

void frmMuroCont::creaAlmacenados()
{
    const Paneles p = paneles();
    Control *hor = p.hor, *fab = p.fab, *cargas = p.cargas, *relleno = p.relleno, *rozamiento = p.rozamiento,
            *terreno = p.terreno, *seguridad = p.seguridad;
    auto box = [](platform::TextBox* b, const char* text, double l = -1, double t = 0) {
        b->setText(QString::fromLatin1(text));
        if (l >= 0)
            b->move(l, t, BoxW, BoxH);
        return b;
    };
    auto arm = [](controls::UCZapatas* p, double l, double t) {
        p->setAnchoZap(100);
        p->setNumBarras(QStringLiteral("6"));
        p->move(l, t);
    };

    // The stored controls, in the window's control order.
    create(CmbTipo, UCframe1);
    create(ChkMortero, PictDatFab)->setCaption(QStringLiteral("Mortero en juntas"));
    ChkMortero->setValue(1);
    ChkMortero->setEnabled(false);
    box(create(TxtDensFabr, PictDatFab), "2600")->setLocked(true);
    box(create(TxCoefAcc, PictDatFab), "1.70")->setLocked(true);
    box(create(TxtQ, 5, PictDatFab), "90")->setLocked(true);
    create(CmbHorm, PictDatHor);
    create(CmbAcero, PictDatHor);
    create(cmbControl, PictDatHor);
    create(CmbRecub, PictDatHor);
    for (int i = 0; i <= 2; ++i)
        create(TxtRes1, i, UCframe2);
    create(TxtRes1, 4, seguridad);
    create(TxtRes1, 3, seguridad);
    box(create(Text2, terreno), "30");
    box(create(Text3, terreno), "1800");
    create(CmbTerreno, terreno);
    box(create(Text4, terreno), "1.00");
    box(create(Text5, terreno), ".5")->setVisible(false);
    box(create(TxtQ, 2, terreno), "2.5")->setEnabled(false);
    create(Check1, terreno)->setCaption(QStringLiteral("Idem general"));
    Check1->setValue(1);
    create(chkEmpPasivo, terreno)->setCaption(QStringLiteral("Aplicar empuje pasivo"));
    box(create(Text1, rozamiento), "30")->setEnabled(false);
    const char* opciones[] = {"Alto", "Bajo", "Otro..."};
    for (int i = 0; i <= 2; ++i)
        create(OptDelta, i, rozamiento)->setCaption(QString::fromLatin1(opciones[i]));
    OptDelta(0)->setValue(true);
    create(CmbTerr, relleno);
    box(create(TxtDensidad, relleno), "1800");
    box(create(TxtAngulo, relleno), "30");
    box(create(TxtCohesion, relleno), "1.00");
    box(create(TxtQ, 0, cargas), "5");
    box(create(TxtQ, 1, cargas), "0");
    create(txtTitulo, Frm1)->setText(QStringLiteral("Muro Contenc. 01"));
    box(create(TxtCotaTacon, hor), "50", 3100, 5650);
    box(create(TxtCotaSuelo, hor), "40", 4100, 4350);
    arm(create(UCArmMuro, 0, hor), 3300, 1500);
    arm(create(UCArmMuro, 2, hor), 1000, 2000);
    arm(create(UCArmMuro, 3, hor), 1000, 3500);
    arm(create(UCArmZap, 3, hor), 60, 4500);
    arm(create(UCArmZap, 2, hor), 60, 4800);
    arm(create(UCArmZap, 1, hor), 60, 5100);
    box(create(TxCotaMuro, 3, hor), "30", 500, 620);
    box(create(TxCotaAlto, hor), "50", 4100, 4800);
    box(create(TxCotaAncho, hor), "150", 2500, 6100)->setLocked(true);
    box(create(TxCotaMuro, 2, hor), "35", 3150, 4350);
    box(create(TxCotaMuro, 0, hor), "220", 3150, 2600);
    box(create(TxVuelo, 0, hor), "60", 1600, 5250);
    box(create(TxVuelo, 1, hor), "55", 3550, 5250);
    box(create(TxCotaMuro, 1, hor), "30", 2450, 550);
    box(create(TxtQ, 3, hor), "0.3", 1250, 250);
    arm(create(UCArmMuro, 1, hor), 3300, 3500);
    arm(create(UCArmZap, 0, hor), 60, 5400);
    box(create(TxCotaMuro, 10, fab), "20", 1300, 620);
    box(create(TxCotaMuro, 9, fab), "60", 2650, 5700);
    box(create(TxCotaMuro, 8, fab), "110", 4350, 4800);
    box(create(TxCotaMuro, 7, fab), "210", 4350, 3000);
    box(create(TxCotaMuro, 6, fab), "40", 4350, 1300)->setVisible(false);
    box(create(TxtQ, 4, fab), "1", 1000, 250);
    box(create(TxCotaMuro, 5, fab), "30", 2650, 550);
    box(create(TxCotaMuro, 4, fab), "30", 400, 620);
    ShFabrica->widget()->raise();

    CmbTipo->addItem(QStringLiteral("Hormigón"));
    CmbTipo->addItem(QStringLiteral("Fábrica"));
    for (const QString& item : ItemsTerreno())
        CmbTerreno->addItem(item);
    for (const QString& item : ItemsRelleno(QStringLiteral("Definir datos..."), true))
        CmbTerr->addItem(item);
    LlenaCombosCimentacion(*this);
}

void frmMuroCont::dispon()
{
    const Paneles p = paneles();
    Control *hor = p.hor, *fab = p.fab, *cargas = p.cargas, *relleno = p.relleno, *rozamiento = p.rozamiento,
            *terreno = p.terreno, *seguridad = p.seguridad;

    // Units: crown loads, surcharges, stress, masonry strength, cohesions.
    UnitLabels(*this, 0, cargas, QStringLiteral("t., m·t"), QStringLiteral("kN, m·kN"), QStringLiteral("10"));
    UnitLabels(*this, 1, terreno, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("10"));
    UnitLabels(*this, 2, Frm1, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("0.1"));
    UnitLabels(*this, 3, PictDatFab, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("10"));
    UnitLabels(*this, 4, relleno, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("10"));
    UnitLabels(*this, 5, terreno, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("0.1"));
    for (int i : {6, 7}) {
        auto* f = addMember<platform::Label>(QStringLiteral("LbQSI"), i, i == 6 ? relleno : terreno);
        f->setCaption(QStringLiteral("10"));
        f->setVisible(false);
    }
    for (Control* in : {hor, fab}) {
        Etiqueta(*this, in, QStringLiteral("q="), in == hor ? 950 : 700, 270, 300);
        Etiqueta(*this, in, QStringLiteral("º"), 960, 640, 150);
    }
    for (auto [l, t] : {std::pair{2060., 5270.}, std::pair{4010., 5270.}, std::pair{3560., 5670.},
                        std::pair{4560., 4370.}})
        Etiqueta(*this, hor, QStringLiteral("*"), l, t, 120);
    Etiqueta(*this, fab, QStringLiteral("*"), 1760, 640, 120);
    for (int i : {3, 4}) {
        auto* lb = create(LblRes1, i, seguridad);
        lb->setCaption(QStringLiteral("Insuficiente"));
        lb->setForeColor(platform::RGB(255, 0, 0));
    }
    create(LblRes2, 1, UCframe2)->setCaption(QStringLiteral("Zapata"));

    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->addWidget(Etiqueta(*this, UCframe1, QStringLiteral("Tipo"))->widget(), 0, 0);
    g->addWidget(CmbTipo->widget(), 0, 1);
    g->addWidget(PictDatHor->widget(), 1, 0, 1, 3);
    g->addWidget(PictDatFab->widget(), 1, 0, 1, 3);
    auto* h = new QGridLayout(PictDatHor->widget());
    h->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, Control*> hormigon[] = {
        {"Hormigón", CmbHorm}, {"Acero", CmbAcero}, {"Control", cmbControl}, {"Recubrimiento (mm.)", CmbRecub}};
    int n = 0;
    for (const auto& [label, c] : hormigon) {
        h->addWidget(Etiqueta(*this, PictDatHor, QString::fromUtf8(label))->widget(), n / 2, (n % 2) * 2);
        c->widget()->setFixedWidth(96);
        h->addWidget(c->widget(), n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    auto* fb = new QGridLayout(PictDatFab->widget());
    fb->setContentsMargins(0, 0, 0, 0);
    fb->addWidget(ChkMortero->widget(), 0, 0, 1, 2);
    fb->addWidget(Etiqueta(*this, PictDatFab, QStringLiteral("Res.Fábrica"))->widget(), 0, 2);
    fb->addWidget(TxtQ(5)->widget(), 0, 3);
    fb->addWidget(lbST(3)->widget(), 0, 4);
    fb->addWidget(lbSI(3)->widget(), 0, 4);
    fb->addWidget(Etiqueta(*this, PictDatFab, QStringLiteral("Coef.minoración"))->widget(), 1, 0);
    fb->addWidget(TxCoefAcc->widget(), 1, 1);
    fb->addWidget(Etiqueta(*this, PictDatFab, QStringLiteral("Densidad Kg/m3"))->widget(), 1, 2);
    fb->addWidget(TxtDensFabr->widget(), 1, 3);
    for (Control* c : {static_cast<Control*>(TxtQ(5)), static_cast<Control*>(TxCoefAcc),
                       static_cast<Control*>(TxtDensFabr)})
        c->widget()->setFixedWidth(60);

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Coeficientes seguridad:"))->widget(), 0, 0, 1, 2);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Muro"))->widget(), 1, 0);
    r->addWidget(TxtRes1(0)->widget(), 1, 1);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Terreno"))->widget(), 2, 0);
    r->addWidget(TxtRes1(1)->widget(), 2, 1);
    r->addWidget(LblRes2(1)->widget(), 3, 0);
    r->addWidget(TxtRes1(2)->widget(), 3, 1);
    for (int i = 0; i <= 4; ++i) {
        TxtRes1(i)->setLocked(true);
        TxtRes1(i)->widget()->setFixedWidth(56);
    }

    auto grid = [this](Control* panel, const QString& title) {
        auto* gl = new QGridLayout(panel->widget());
        gl->setContentsMargins(6, 4, 6, 4);
        gl->setVerticalSpacing(3);
        gl->addWidget(Etiqueta(*this, panel, title)->widget(), 0, 0, 1, 4);
        return gl;
    };
    auto row = [this](QGridLayout* gl, int at, Control* panel, const QString& label, Control* c, QWidget* unit = nullptr) {
        gl->addWidget(Etiqueta(*this, panel, label)->widget(), at, 0);
        c->widget()->setFixedWidth(70);
        gl->addWidget(c->widget(), at, 1);
        if (unit)
            gl->addWidget(unit, at, 2);
    };
    auto* gr = grid(relleno, QStringLiteral("Material relleno"));
    gr->addWidget(CmbTerr->widget(), 1, 0, 1, 3);
    row(gr, 2, relleno, QStringLiteral("Densidad (Kg/m3)"), TxtDensidad);
    row(gr, 3, relleno, QStringLiteral("Angulo rozamiento interno (º)"), TxtAngulo);
    row(gr, 4, relleno, QStringLiteral("Cohesión"), TxtCohesion, lbST(4)->widget());
    gr->addWidget(lbSI(4)->widget(), 4, 2);
    auto* gd = grid(rozamiento, QStringLiteral("Rozamiento muro-relleno"));
    for (int i = 0; i <= 2; ++i)
        gd->addWidget(OptDelta(i)->widget(), 1, i);
    Text1->widget()->setFixedWidth(70);
    gd->addWidget(Text1->widget(), 2, 0);
    gd->addWidget(Etiqueta(*this, rozamiento, QStringLiteral("º"))->widget(), 2, 1);
    auto* gt = grid(terreno, QStringLiteral("Terreno"));
    gt->addWidget(CmbTerreno->widget(), 1, 0, 1, 3);
    row(gt, 2, terreno, QStringLiteral("Angulo rozamiento interno (º)"), Text2);
    row(gt, 3, terreno, QStringLiteral("Densidad (Kg/m3)"), Text3);
    row(gt, 4, terreno, QStringLiteral("Cohesión"), Text4, lbST(5)->widget());
    gt->addWidget(lbSI(5)->widget(), 4, 2);
    row(gt, 5, terreno, QStringLiteral("Tensión admisible terreno:"), TxtQ(2), lbST(1)->widget());
    gt->addWidget(lbSI(1)->widget(), 5, 2);
    gt->addWidget(Check1->widget(), 6, 1, 1, 2);
    gt->addWidget(chkEmpPasivo->widget(), 7, 0, 1, 3);
    auto* gs = grid(seguridad, QStringLiteral("Seguridad"));
    gs->addWidget(Etiqueta(*this, seguridad, QStringLiteral("Deslizamiento"))->widget(), 1, 0);
    gs->addWidget(TxtRes1(4)->widget(), 1, 1);
    gs->addWidget(LblRes1(3)->widget(), 1, 2);
    gs->addWidget(Etiqueta(*this, seguridad, QStringLiteral("Vuelco"))->widget(), 2, 0);
    gs->addWidget(TxtRes1(3)->widget(), 2, 1);
    gs->addWidget(LblRes1(4)->widget(), 2, 2);

    auto* c = new QHBoxLayout(cargas->widget());
    c->setContentsMargins(6, 3, 6, 3);
    c->addWidget(Etiqueta(*this, cargas, QStringLiteral("Cargas por metro en coronación"))->widget());
    c->addWidget(Etiqueta(*this, cargas, QStringLiteral("N="))->widget());
    TxtQ(0)->widget()->setFixedWidth(60);
    c->addWidget(TxtQ(0)->widget());
    c->addWidget(Etiqueta(*this, cargas, QStringLiteral("M="))->widget());
    TxtQ(1)->widget()->setFixedWidth(60);
    c->addWidget(TxtQ(1)->widget());
    c->addWidget(lbST(0)->widget());
    c->addWidget(lbSI(0)->widget());
    c->addStretch(1);

    auto* f = new QHBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    auto* left = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    left->addLayout(title);
    auto* sketches = new QGridLayout;
    sketches->addWidget(PictMurHor->widget(), 0, 0);
    sketches->addWidget(PictMurFab->widget(), 0, 0);
    left->addLayout(sketches);
    auto* sobr = new QHBoxLayout;
    sobr->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Sobrecarga sin mayorar en"))->widget());
    sobr->addWidget(lbST(2)->widget());
    sobr->addWidget(lbSI(2)->widget());
    sobr->addStretch(1);
    left->addLayout(sobr);
    left->addStretch(1);
    f->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(cargas->widget());
    for (Control* p : {relleno, rozamiento, terreno, seguridad})
        right->addWidget(p->widget());
    for (const char* note : {"Armados por metro", "Cotas y separación en cm.", "*  Esta cota puede tomar valor cero"})
        right->addWidget(Etiqueta(*this, Frm1, QString::fromUtf8(note))->widget());
    right->addStretch(1);
    f->addLayout(right, 1);
}

void frmMuroCont::enlaza()
{
    EnlazaIdemGeneral(*this, *Check1, *TxtQ(2), [this] { return TensionTerrenoVentana(*this, 2, false); });
    CmbTipo->onClick([this] { CmbTipo_Click(); });
    ChkMortero->onClick([this] { ChkMortero_Click(); });
    CmbTerreno->onClick([this] { CmbTerreno_Click(); });
    CmbTerr->onClick([this] { CmbTerr_Click(); });
    EnlazaRozamiento(*TxtAngulo, *Text1, {OptDelta(0), OptDelta(1), OptDelta(2)});
    // The front soil is held to the stem height once the value is whole.
    for (auto* b : TxCotaMuro.members()) {
        b->onChange([this] { TxCotaMuro_Change(); });
        b->onValueEntered([this] { recortaSuelo(); });
    }
    for (auto* b : TxVuelo.members())
        b->onChange([this] { TxVuelo_Change(); });
    TxtCotaSuelo->onValueEntered([this] { recortaSuelo(); });
    TxtCotaTacon->onChange([this] { TxtCotaTacon_Change(); });
    for (auto* b : TxtQ.members())
        b->onChange([this] { TxtQ_Change(); });
    // A backfill "Idem Terreno" follows the foundation soil, and the friction
    // follows the backfill angle (EnlazaRozamiento).
    controls::ResultsFollow(*this).add({Text3, Text4, Text2}, [this] {
        if (CmbTerr->listIndex() == 7)
            rellenoIdemTerreno();
    });
}

void frmMuroCont::comboDefaults()
{
    // The window opens with the friction of the backfill angle under "Alto".
    if (auto delta = AnguloDelta(TxtAngulo->text(), 0))
        Text1->setText(*delta);
    CmbRecub->setListIndex(7);
    const core::BuildingData& d = core::Datos;
    TxtQ(2)->setText(TensionTerrenoTexto(false));
    TxtQ(5)->setText(generalSingle(double(d.ResFabrica / 10.0f)));
    TxCoefAcc->setText(core::Formato2(d.CoefFabrica));
    TxtDensFabr->setText(core::Formato0(d.DensFabrica));
}

void frmMuroCont::ownDefaults()
{
    for (platform::TextBox* b : {TxtCohesion.get(), Text4.get(), TxtQ(3)})
        b->setText(platform::generalNumber(Valor(*b)));
    for (int i : {3, 4, 5})
        LblRes1(i)->setVisible(false);
    if (core::normalisedSystem(core::Units.SistUnidades) == 0) {
        TxtCohesion->setText(QStringLiteral("10"));
        Text4->setText(QStringLiteral("10"));
    }
}

void frmMuroCont::CmbTipo_Click()
{
    const int i = CmbTipo->listIndex();
    if (i != 0 && i != 1)
        return;
    const bool hormigon = i == 0;
    PictMurHor->setVisible(hormigon);
    PictDatHor->setVisible(hormigon);
    PictMurFab->setVisible(!hormigon);
    PictDatFab->setVisible(!hormigon);
    LblRes2(1)->setVisible(hormigon);
    TxtRes1(2)->setVisible(hormigon);
}

void frmMuroCont::ChkMortero_Click()
{
    const int v = ChkMortero->value();
    if (v != 0 && v != 1)
        return;
    ShFabrica->setVisible(v == 1);
    TxCotaMuro(6)->setVisible(v == 0);
}

void frmMuroCont::CmbTerreno_Click()
{
    const int i = CmbTerreno->listIndex();
    for (platform::TextBox* b : {Text3.get(), Text4.get(), Text5.get(), Text2.get()})
        b->setEnabled(i == 0);
    if (core::Run.LeyendoElem)
        return;
    if (auto p = TextosTerreno(i, core::normalisedSystem(core::Units.SistUnidades) == 1)) {
        Text3->setText(p->densidad);
        Text4->setText(p->cohesion);
        Text5->setText(p->coef);
        Text2->setText(p->angulo);
    }
}

void frmMuroCont::CmbTerr_Click()
{
    const int i = CmbTerr->listIndex();
    if (!core::Run.LeyendoElem) {
        if (auto p = TextosRelleno(i)) {
            TxtDensidad->setText(p->densidad);
            TxtCohesion->setText(p->cohesion);
            TxtAngulo->setText(p->angulo);
        } else if (i == 7) {
            rellenoIdemTerreno();
        }
    }
    for (platform::TextBox* b : {TxtDensidad.get(), TxtCohesion.get(), TxtAngulo.get()})
        b->setEnabled(i == 0);
}

void frmMuroCont::rellenoIdemTerreno()
{
    TxtDensidad->setText(Text3->text());
    TxtCohesion->setText(Text4->text());
    TxtAngulo->setText(Text2->text());
}

void frmMuroCont::anchoZapata()
{
    CopiaTexto(*TxCotaAncho, AnchoZapata(Valor(*TxCotaMuro(2)), Valor(*TxVuelo(0)), Valor(*TxVuelo(1))));
}

void frmMuroCont::TxCotaMuro_Change()
{
    anchoZapata();
    const bool fabHoriz = Valor(*TxCotaMuro(4)) == 0;
    ImgFQHoriz->setVisible(fabHoriz);
    ImgFQIncli->setVisible(!fabHoriz);
    const bool horHoriz = Valor(*TxCotaMuro(3)) == 0;
    ImgHQHoriz->setVisible(horHoriz);
    ImgHQIncli->setVisible(!horHoriz);
}

void frmMuroCont::recortaSuelo()
{
    if (Valor(*TxtCotaSuelo) > Valor(*TxCotaMuro(0)))
        CopiaTexto(*TxtCotaSuelo, TxCotaMuro(0)->text());
}

void frmMuroCont::TxVuelo_Change()
{
    anchoZapata();
    const bool izq = Valor(*TxVuelo(0)) == 0, der = Valor(*TxVuelo(1)) == 0;
    ImgIzqSi->setVisible(!izq);
    ImgIzqNo->setVisible(izq);
    ImgDerSi->setVisible(!der);
    ImgDerNo->setVisible(der);
}

void frmMuroCont::TxtCotaTacon_Change()
{
    const bool sin = Valor(*TxtCotaTacon) == 0;
    ImgTaconSi->setVisible(!sin);
    ImgTaconNo->setVisible(sin);
}

void frmMuroCont::TxtQ_Change()
{
    const double m = Valor(*TxtQ(1)), n = Valor(*TxtQ(0));
    for (int k = 0; k < 2; ++k) {
        ImgMtoMas(k)->setVisible(m > 0);
        ImgMtoMenos(k)->setVisible(m < 0);
        ImgAxil(k)->setVisible(n != 0);
    }
}

void frmMuroCont::mainValues() { GuardaMaterialesMuro(*this); }

} // namespace foundations
