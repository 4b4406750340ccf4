#include "foundations/frmMCerr.h"

#include "building/Compartidos.h"
#include "building/tools/frmFabrica.h"
#include "core/MainWindowState.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/projectfiles/BuildingData.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationParts.h"
#include "foundations/MurosCalc.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;
using platform::RGB;

namespace {

constexpr double PanelW = 5400, PanelH = 3900, BoxW = 520, BoxH = 285;

} // namespace

const QStringList& frmMCerr::OrdenControles()
{
    static const QStringList order{
        "TxtQ(3)",    "txtTitulo",  "OptCab(2)",  "OptCab(1)", "OptCab(0)",  "OptBase(0)", "OptBase(1)",
        "OptIzq(1)",  "OptIzq(0)",  "OptDer(0)",  "OptDer(1)", "OptCalc(1)", "OptCalc(0)", "TxtCota(1)",
        "TxtCota(0)", "TxtCota(2)", "TxtQ(2)",    "CmbCatEjec", "TxtQ(1)",   "CmbPlanta",  "TxtQ(0)",
        "TxCoefMin",  "TxCatEjec",  "TxtRes2",    "TxtRes1",   "CmbFMort",   "CmbFMat",
    };
    return order;
}

frmMCerr::frmMCerr() : ElementForm(QStringLiteral("frmMCerr")) {}

QList<Control*> frmMCerr::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmMCerr::buildControls()
{
    setCaption(QStringLiteral("Cerramientos sometidos a acciones horizontales"));
    Listado1->setVisible(false);
    UCBhelp->setVisible(false);
    createContainers();
    createStored();
    createLabels();
    arrangePanels();
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    cmdDefRes->onClick([this] { cmdDefRes_Click(); });
}

void frmMCerr::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Cerramientos sometidos a acciones horizontales"));
    const std::pair<const char*, const char*> marcos[] = {
        {"FrmCab", "Apoyo en cabeza"}, {"FrmBase", "Apoyo en base"},  {"FrmIzq", "Apoyo izquierdo"},
        {"FrmDer", "Apoyo derecho"},   {"FrmCalc", "MÉTODO DE CÁLCULO"},
    };
    for (const auto& [name, caption] : marcos)
        create<controls::UCframe>(QString::fromLatin1(name), -1, frm)->setCaption(QString::fromUtf8(caption));
    auto* pic = create(Picture2, frm);
    pic->setBackColor(RGB(255, 255, 255));
    pic->widget()->setFixedSize(platform::TwipsToPx(PanelW), platform::TwipsToPx(PanelH));
    PonDibujo(pic, Dibujo(Pieza::PanelCerramiento, PanelW, PanelH));
    // The masonry's category, mortar and material are kept, never shown.
    auto* ocultos = create<platform::PictureBox>(QStringLiteral("Frame3"), -1, UCframe1);
    ocultos->setVisible(false);
}

void frmMCerr::createStored()
{
    auto box = [](platform::TextBox* b, const char* text, double l = -1, double t = 0) {
        b->setText(QString::fromLatin1(text));
        if (l >= 0)
            b->move(l, t, BoxW, BoxH);
        return b;
    };
    auto options = [this](CtlArray<platform::OptionButton>& arr, const char* frame,
                          std::initializer_list<std::pair<int, const char*>> items, int chosen) {
        Control* in = &control(QString::fromLatin1(frame));
        for (const auto& [i, caption] : items)
            create(arr, i, in)->setCaption(QString::fromUtf8(caption));
        arr(chosen)->setValue(true);
    };
    auto items = [](platform::ComboBox* c, std::initializer_list<const char*> list) {
        for (const char* item : list)
            c->addItem(QString::fromLatin1(item));
    };
    Control* frm = &control(QStringLiteral("Frm1"));
    Control* pic = Picture2;
    Control* ocultos = &control(QStringLiteral("Frame3"));

    // The stored controls, in the window's control order.
    box(create(TxtQ, 3, frm), "0.05");
    box(create(txtTitulo, frm), "Muro cerramiento 01");
    options(OptCab, "FrmCab", {{2, "Libre"}, {1, "Empotrado"}, {0, "Apoyado"}}, 0);
    options(OptBase, "FrmBase", {{0, "Apoyado"}, {1, "Empotrado"}}, 0);
    options(OptIzq, "FrmIzq", {{1, "Empotrado"}, {0, "Apoyado"}}, 0);
    options(OptDer, "FrmDer", {{0, "Apoyado"}, {1, "Empotrado"}}, 0);
    options(OptCalc, "FrmCalc", {{1, "Efecto arco"}, {0, "Flexión como placa"}}, 0);
    box(create(TxtCota, 1, pic), "2.60", 60, 1850);
    box(create(TxtCota, 0, pic), "6.00", 2800, 3420);
    box(create(TxtCota, 2, pic), "0.12", 4600, 3420);
    box(create(TxtQ, 2, pic), "0.1", 2450, 170);
    create(CmbCatEjec, ocultos);
    items(CmbCatEjec, {"Idem. gral", " A", " B", " C"});
    box(create(TxtQ, 1, UCframe1), "2")->setLocked(true);
    create(CmbPlanta, UCframe1);
    box(create(TxtQ, 0, UCframe1), "1")->setLocked(true);
    box(create(TxCoefMin, UCframe1), "1.7")->setLocked(true);
    box(create(TxCatEjec, ocultos), "A")->setLocked(true);
    create(TxtRes2, UCframe2)->setLocked(true);
    create(TxtRes1, UCframe2)->setLocked(true);
    create(CmbFMort, ocultos);
    items(CmbFMort, {"Idem gral.", "M-20", "M-40", "M-80", "M-160"});
    create(CmbFMat, ocultos);
    items(CmbFMat, {"Idem gral.", "Ladr.mac.", "Ladr.perf.", "Ladr.huec.", "Bloque", "Piedra"});
    for (Control* c : {static_cast<Control*>(CmbCatEjec), static_cast<Control*>(TxCatEjec),
                       static_cast<Control*>(CmbFMort), static_cast<Control*>(CmbFMat)})
        c->setVisible(false);
}

void frmMCerr::createLabels()
{
    UnitLabels(*this, 0, UCframe1, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("0.1"));
    UnitLabels(*this, 1, UCframe1, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("0.1"));
    Control* pic = Picture2;
    UnitLabels(*this, 2, pic, QStringLiteral("t/m"), QStringLiteral("kN/m"), QStringLiteral("10"));
    lbST(2)->move(3030, 200, 600, 240);
    lbSI(2)->move(3030, 200, 600, 240);
    UnitLabels(*this, 3, &control(QStringLiteral("Frm1")), QStringLiteral("t/m2"), QStringLiteral("kN/m2"),
               QStringLiteral("10"));
    auto* sobr = create<platform::Label>(QStringLiteral("lblSobr"), -1, pic);
    sobr->setCaption(QStringLiteral("Carga coronación"));
    sobr->move(650, 200, 1750, 240);
    Etiqueta(*this, pic, QStringLiteral("Altura"), 60, 1600, 750);
    Etiqueta(*this, pic, QStringLiteral("Longitud"), 1950, 3450, 850);
    Etiqueta(*this, pic, QStringLiteral("Espesor"), 3800, 3450, 800);
    Control* ocultos = &control(QStringLiteral("Frame3"));
    create<platform::Label>(QStringLiteral("lblControl"), 10, ocultos)->setCaption(QStringLiteral("Material"));
    create<platform::Label>(QStringLiteral("lblControl"), 12, ocultos)->setCaption(QStringLiteral("Mortero"));
    create(cmdCatUso, UCframe1)->setCaption(QStringLiteral("Cat. ejec."));
    create(cmdDefRes, UCframe1)->setCaption(QStringLiteral("Calcular resistencia"));
}

void frmMCerr::arrangePanels()
{
    auto label = [this](Control* in, const QString& text) { return Etiqueta(*this, in, text)->widget(); };

    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 24, 8, 6);
    g->setVerticalSpacing(3);
    g->addWidget(label(UCframe1, QStringLiteral("Planta")), 0, 0);
    CmbPlanta->widget()->setFixedWidth(120);
    g->addWidget(CmbPlanta->widget(), 0, 1, 1, 2);
    const std::pair<const char*, int> resistencias[] = {{"Res.flexión paral.", 0}, {"Res.Flexión perp.", 1}};
    int r = 1;
    for (const auto& [text, i] : resistencias) {
        g->addWidget(label(UCframe1, QString::fromUtf8(text)), r, 0);
        TxtQ(i)->widget()->setFixedWidth(60);
        g->addWidget(TxtQ(i)->widget(), r, 1);
        g->addWidget(lbST(i)->widget(), r, 2);
        g->addWidget(lbSI(i)->widget(), r++, 2);
    }
    g->addWidget(label(UCframe1, QStringLiteral("Coeficiente γM")), r, 0);
    TxCoefMin->widget()->setFixedWidth(60);
    g->addWidget(TxCoefMin->widget(), r++, 1);
    auto* botones = new QHBoxLayout;
    cmdCatUso->widget()->setFixedSize(80, 24);
    cmdDefRes->widget()->setFixedSize(150, 24);
    botones->addWidget(cmdCatUso->widget());
    botones->addWidget(cmdDefRes->widget());
    g->addLayout(botones, r++, 0, 1, 3);
    g->addWidget(control(QStringLiteral("Frame3")).widget(), r, 0);

    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr},
                                {QStringLiteral("Flexión paralela"), TxtRes1},
                                {QStringLiteral("Flexión perpend."), TxtRes2}});

    auto options = [](Control& frame, std::initializer_list<platform::OptionButton*> buttons, bool vertical) {
        QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(frame.clientWidget()))
                                 : static_cast<QBoxLayout*>(new QHBoxLayout(frame.clientWidget()));
        l->setContentsMargins(8, 24, 8, 6);
        for (auto* b : buttons)
            l->addWidget(b->widget());
    };
    Control& cab = control(QStringLiteral("FrmCab"));
    Control& base = control(QStringLiteral("FrmBase"));
    Control& izq = control(QStringLiteral("FrmIzq"));
    Control& der = control(QStringLiteral("FrmDer"));
    Control& calc = control(QStringLiteral("FrmCalc"));
    options(cab, {OptCab(2), OptCab(1), OptCab(0)}, false);
    options(base, {OptBase(0), OptBase(1)}, false);
    options(izq, {OptIzq(1), OptIzq(0)}, true);
    options(der, {OptDer(0), OptDer(1)}, true);
    options(calc, {OptCalc(1), OptCalc(0)}, true);

    Control* frm = &control(QStringLiteral("Frm1"));
    auto* f = new QGridLayout(frm->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(6);
    auto* title = new QHBoxLayout;
    title->addWidget(label(frm, QStringLiteral("Descripción:")));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title, 0, 0, 1, 4);
    f->addWidget(cab.widget(), 1, 1, Qt::AlignHCenter);
    f->addWidget(izq.widget(), 2, 0, Qt::AlignVCenter);
    f->addWidget(Picture2->widget(), 2, 1);
    f->addWidget(der.widget(), 2, 2, Qt::AlignVCenter);
    f->addWidget(base.widget(), 3, 1, Qt::AlignHCenter);
    auto* derecha = new QVBoxLayout;
    auto* empuje = new QHBoxLayout;
    empuje->addWidget(label(frm, QStringLiteral("Empuje horizontal sobre el muro")));
    TxtQ(3)->widget()->setFixedWidth(60);
    empuje->addWidget(TxtQ(3)->widget());
    empuje->addWidget(lbST(3)->widget());
    empuje->addWidget(lbSI(3)->widget());
    empuje->addStretch(1);
    derecha->addLayout(empuje);
    derecha->addWidget(calc.widget());
    derecha->addWidget(label(frm, QStringLiteral("Cotas en m.")));
    derecha->addStretch(1);
    f->addLayout(derecha, 1, 3, 3, 1);
    f->setColumnStretch(4, 1);
    f->setRowStretch(4, 1);
}

void frmMCerr::comboDefaults() { TxCoefMin->setText(core::Formato2(core::Datos.CoefFabrica)); }

void frmMCerr::ownDefaults()
{
    // The project's masonry values, through the masonry tool loaded and
    // unloaded unseen.
    building::Estado.FormOrigen = QStringLiteral("frmMCerr");
    auto& fabrica = platform::Forms::get<building::tools::frmFabrica>();
    fabrica.unload();

    core::LeyendoGuard rewriting;
    for (int i = 0; i <= 3; ++i)
        TxtQ(i)->setText(platform::generalNumber(Valor(*TxtQ(i))));
    for (int i = 0; i <= 2; ++i)
        TxtCota(i)->setText(core::Formato2(Valor(*TxtCota(i))));
    TxCoefMin->setText(platform::generalNumber(Valor(*TxCoefMin)));
}

// Storey 1 (list position 0) is the top one: a panel fixed at its base and
// free at its head, 1 m high; below it the storey's height less 0.3 m.
void frmMCerr::CmbPlanta_Click()
{
    // A read element keeps its stored height and supports.
    if (core::Run.LeyendoElem)
        return;
    const int p = CmbPlanta->listIndex();
    if (p < 1) {
        TxtCota(1)->setText(core::FormatoPunto2(1));
        OptBase(1)->setValue(true);
        OptCab(2)->setValue(true);
        return;
    }
    const auto& alturas = core::Datos.AltPlanta;
    const float h = size_t(p - 1) < alturas.size() ? alturas[size_t(p - 1)] : 0.0f;
    TxtCota(1)->setText(AlturaCerramiento(h));
}

void frmMCerr::cmdDefRes_Click()
{
    building::Estado.FormOrigen = QStringLiteral("frmMCerr");
    auto& fabrica = platform::Forms::instance<building::tools::frmFabrica>();
    core::SiempreEncima(core::Principal.SiempreVisible, fabrica);
    fabrica.show(platform::Form::Modal);
}

} // namespace foundations
