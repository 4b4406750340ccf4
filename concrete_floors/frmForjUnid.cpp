#include "concrete_floors/frmForjUnid.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "building/common/JoistFile.h"
#include "concrete_floors/CatalogueHandOver.h"
#include "controls/elementframe/CalcData.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

namespace concrete_floors {

using platform::Control;
using platform::RGB;

namespace {

// The joist type file cannot be read or is empty.
constexpr int MsgViguetasIlegible = 1951;
// Viguetas was rewritten but its backup copy could not be kept.
constexpr int MsgViguetasSinCopia = 1952;

const long Face = platform::RGB(236, 236, 236);

using building::ValorCaja;

} // namespace

const QStringList& frmForjUnid::OrdenControles()
{
    static const QStringList order{
        "CmbAmbEspec",   "CmbAmbGral",  "Combo1",        "cmbControl",    "CmbAcero",     "CmbHorm",
        "CmbPlanta",     "CmbRecub",    "TxtRes4",       "TxtRes3",       "TxtRes2",      "TxtRes1",
        "TxNumVig",      "TxNumFor",    "TXFras",        "TXFcort3",      "TXFcort2",     "TXFMo2",
        "TXFcort1",      "TXFMop",      "TXFMo",         "TXFrigfis",     "TXFmod",       "TXFbeta",
        "TXFrig",        "TXFmomUlt",   "TXFnombre",     "txtForj(4)",    "txtForj(2)",   "txtForj(3)",
        "txtForj(1)",    "txtForj(0)",  "cmbTipoFor",    "UCMall(0)",     "UCMall(1)",    "OpSiNo(0)",
        "OpSiNo(1)",     "txtTitulo",   "OpTramo(5)",    "TxTrAd(1)",     "TxTrAd(0)",    "OpTramo(0)",
        "OpTramo(1)",    "OpTramo(2)",  "OpTramo(3)",    "OpTramo(4)",    "OpCort(1)",    "OpCort(0)",
        "UCArCer(1)",    "UCArVig(3)",  "UCArVig(0)",    "UCArVig(7)",    "Text1",        "txtBeta",
        "TxtQ(9)",       "ChMas2",      "ChMas1",        "TxtQ(4)",       "OpAncho(1)",   "OpAncho(0)",
        "TxtQ(3)",       "OpPosit(1)",  "OpPosit(0)",    "cmbCercos(0)",  "ChArV(5)",     "ChMacizadoDer",
        "ChMacizadoIzq", "TxCota(3)",   "TxtQ(6)",       "ChVigDer",      "ChVigIzq",     "TxtQ(5)",
        "TxtPil(1)",     "TxtPil(0)",   "TxCota(0)",     "TxtQ(8)",       "TxtQ(7)",      "TxtQ(1)",
        "TxtQ(2)",       "UCArVig(5)",  "UCArVig(2)",    "TxLv(1)",       "TxLv(2)",      "TxLv(4)",
        "TxLv(5)",       "ChArV(1)",    "ChArV(2)",      "ChArV(4)",      "TxtQ(0)",      "TxCota(1)",
        "UCArVig(1)",    "UCArVig(4)",  "TxCota(2)",     "TxtPil(2)",     "TxtPil(3)",
    };
    return order;
}

frmForjUnid::frmForjUnid() : ElementForm(QStringLiteral("frmForjUnid")) {}

QList<Control*> frmForjUnid::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmForjUnid::buildControls()
{
    setCaption(QStringLiteral("Forjados Unidireccionales"));
    createContainers();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmForjUnid::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Forjado Unidireccional"));
    esquema_.creaMarcos(frm);
    create(FrVigueta, frm)->setCaption(QStringLiteral("Datos de la vigueta"));

    auto* siNo = create<platform::Frame>(QStringLiteral("FrSiNo"), -1, FrVigueta);
    siNo->setCaption(QStringLiteral("Ficha de vigueta"));
    create(ListViguetas, FrVigueta);
    for (int n = 1; n <= 12; ++n)
        ListViguetas->addItem(QStringLiteral("Vigueta v%1").arg(n));
    create(UCFicha, FrVigueta)->setCaption(QStringLiteral("Catálogo"));
    for (auto* p : {create(PctFicha, FrVigueta), create(PctnoFicha, FrVigueta)})
        p->setBackColor(Face);
    auto* posit = create<platform::PictureBox>(QStringLiteral("PctPosit"), -1, PctnoFicha);
    posit->setBackColor(Face);
    create(PcAncho, posit)->setBackColor(Face);
}

void frmForjUnid::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        return lb;
    };
    // Panels: 0-7 initial data, 8-11 results, 12 title, 13 slab type.
    for (const char* t : {"Hormigón", "Acero", "Control", "Planta", "Partición", "Recubrimiento (mm.)", "Expos.", "+"})
        label(QString::fromUtf8(t), UCframe1);
    for (const char* t : {"Vale canto", "Flecha act.", "Corte", "Flector"})
        label(QString::fromUtf8(t), UCframe2);
    label(QStringLiteral("Descripción:"), Frm1);
    label(QStringLiteral("Tipo"), FrSeccion);
    // 14-28 the sheet's headings, 29-30 its catalogue names.
    for (const char* t : {"Rigidez (m2·kN/m)", "Momento servicio según clase exp. (m·kN/m)", "CORTANTE (kN/m)",
                          "Tipo de vigueta", "Módulo resistente (cm3/m)", "Momento último (m·kN/m)", "E·Ih", "E·Ifis",
                          "Mo", "Mo'", "Mo2", "Vu (1)", "Vu (2)", "Vu (3)", "Rasante Vu"}) {
        auto* lb = label(QString::fromUtf8(t), PctFicha);
        lb->setWordWrap(true);
        lb->setAlignment(2);
    }
    label(QStringLiteral("Forjado:"), PctFicha);
    label(QStringLiteral("Vigueta:"), PctFicha);
    // 31-33 direct data.
    label(QStringLiteral("Beta="), PctnoFicha);
    label(QStringLiteral("P.e ="), PctnoFicha);
    label(QStringLiteral("V="), PctnoFicha);
    create(Label33, PctFicha)->setCaption(QStringLiteral("-"));
    Label33->setAlignment(2);
    create(lblCercos, 1, PctnoFicha)->setCaption(QStringLiteral("Tipo"));
    create(lblCercos, 2, PctnoFicha)->setCaption(QStringLiteral("(ramas x Ø / sep. cm)"));

    // Unit captions: loads per joist (0), the three point loads (3, 4, 6),
    // shear (1), moment (2), prestress (5).
    esquema_.creaEtiquetas({0, 3, 4, 6});
    const char* st[] = {"Kg", "m·Kg", "m·Kg"};
    const char* si[] = {"kN", "m·kN", "m·kN"};
    Control* in[] = {PctnoFicha, &control(QStringLiteral("PctPosit")), PctnoFicha};
    const int index[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        create(lbST, index[i], in[i])->setCaption(QString::fromUtf8(st[i]));
        create(lbSI, index[i], in[i])->setCaption(QString::fromUtf8(si[i]));
        lbSI(index[i])->setVisible(false);
    }
    for (int i = 0; i <= 9; ++i) {
        const bool force = i == 5 || i == 6;
        create(LbQSI, i, Frm1)->setCaption(force ? QStringLiteral("10") : QStringLiteral(".01"));
        LbQSI(i)->setVisible(false);
    }
}

void frmForjUnid::createStored()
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
    auto shared = [this](std::initializer_list<std::pair<const char*, int>> list) {
        for (const auto& [name, index] : list)
            esquema_.crea(name, index);
    };
    Control* siNo = &control(QStringLiteral("FrSiNo"));
    Control* posit = &control(QStringLiteral("PctPosit"));

    // The stored controls, in the window's control order.
    create(CmbAmbEspec, UCframe1);
    create(CmbAmbGral, UCframe1);
    create(Combo1, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    create(CmbPlanta, UCframe1);
    create(CmbRecub, UCframe1);
    create(TxtRes4, UCframe2);
    create(TxtRes3, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes1, UCframe2);
    text(create(TxNumVig, PctFicha), "0");
    text(create(TxNumFor, PctFicha), "0");
    text(create(TXFras, PctFicha), "137.26");
    text(create(TXFcort3, PctFicha), "26.39");
    text(create(TXFcort2, PctFicha), "13.19");
    text(create(TXFMo2, PctFicha), "11.79");
    text(create(TXFcort1, PctFicha), "18.68");
    text(create(TXFMop, PctFicha), "9.33");
    text(create(TXFMo, PctFicha), "8.59");
    text(create(TXFrigfis, PctFicha), "5373");
    text(create(TXFmod, PctFicha), "1075502");
    text(create(TXFbeta, PctFicha), "3.75");
    text(create(TXFrig, PctFicha), "8701");
    text(create(TXFmomUlt, PctFicha), "19.61");
    text(create(TXFnombre, PctFicha), "V1")->setMaxLength(building::LongitudNombreVigueta);
    shared({{"txtForj", 4}, {"txtForj", 2}, {"txtForj", 3}, {"txtForj", 1}, {"txtForj", 0}});
    create(cmbTipoFor, FrSeccion);
    shared({{"UCMall", 0}, {"UCMall", 1}});
    create(OpSiNo, 0, siNo)->setCaption(QStringLiteral("Sí"));
    create(OpSiNo, 1, siNo)->setCaption(QStringLiteral("No"));
    OpSiNo(1)->setValue(true);
    text(create(txtTitulo, Frm1), "Forjado Unidir. 01");
    shared({{"OpTramo", 5}, {"TxTrAd", 1}, {"TxTrAd", 0}, {"OpTramo", 0}, {"OpTramo", 1}, {"OpTramo", 2},
            {"OpTramo", 3}, {"OpTramo", 4}});
    create(OpCort, 1, PctnoFicha)->setCaption(QStringLiteral("Cortante máximo:"));
    create(OpCort, 0, PctnoFicha)->setCaption(QStringLiteral("Armado a cortante:"));
    OpCort(0)->setValue(true);
    bars(create(UCArCer, 1, PctnoFicha), "1", "6 ")->setSeparacion(QStringLiteral("20"));
    bars(create(UCArVig, 3, posit), "1", "8 ");
    bars(create(UCArVig, 0, posit), "1", "8 ");
    bars(create(UCArVig, 7, posit), "2", "10 ");
    text(create(Text1, Frm1), "Text1")->setVisible(false);
    text(create(txtBeta, PctnoFicha), "37.04");
    text(create(TxtQ, 9, PctnoFicha), "70");
    create(ChMas2, posit)->setCaption(QStringLiteral("+"));
    create(ChMas1, posit)->setCaption(QStringLiteral("+"));
    text(create(TxtQ, 4, PctnoFicha), "2050");
    create(OpAncho, 1, PcAncho)->setCaption(core::Msg(15));
    create(OpAncho, 0, PcAncho)->setCaption(QStringLiteral("por metro"));
    OpAncho(1)->setValue(true);
    text(create(TxtQ, 3, posit), "1950");
    create(OpPosit, 1, posit)->setCaption(QStringLiteral("M="));
    create(OpPosit, 0, posit)->setCaption(QStringLiteral("Armado:"));
    OpPosit(0)->setValue(true);
    create(cmbCercos, 0, PctnoFicha);
    shared({{"ChArV", 5},  {"ChMacizadoDer", -1}, {"ChMacizadoIzq", -1}, {"TxCota", 3}, {"TxtQ", 6},
            {"ChVigDer", -1}, {"ChVigIzq", -1},  {"TxtQ", 5},  {"TxtPil", 1},  {"TxtPil", 0},
            {"TxCota", 0}, {"TxtQ", 8},   {"TxtQ", 7},   {"TxtQ", 1},   {"TxtQ", 2},
            {"UCArVig", 5}, {"UCArVig", 2}, {"TxLv", 1},  {"TxLv", 2},   {"TxLv", 4},
            {"TxLv", 5},   {"ChArV", 1},  {"ChArV", 2},  {"ChArV", 4},  {"TxtQ", 0},
            {"TxCota", 1}, {"UCArVig", 1}, {"UCArVig", 4}, {"TxCota", 2}, {"TxtPil", 2},
            {"TxtPil", 3}});

    building::LlenaCombosHormigon(*this);
    for (const char* t : {"Tabiques", "Muros", "Ninguna"})
        Combo1->addItem(QString::fromLatin1(t));
    for (const char* t : {"Armado", "Pretensado", "Losa Alveolada"})
        cmbTipoFor->addItem(QString::fromLatin1(t));
    for (const char* t : {"Celosía", "Cercos"})
        cmbCercos(0)->addItem(QString::fromUtf8(t));

    // Design state: the additions to the positive bars absent; direct data.
    UCArVig(0)->setVisible(false);
    UCArVig(3)->setVisible(false);
    ChMas2->setVisible(false);
    for (Control* c : {static_cast<Control*>(PctFicha), static_cast<Control*>(ListViguetas),
                       static_cast<Control*>(PcAncho)})
        c->setVisible(false);
    UCFicha->setEnabled(false);
    for (platform::TextBox* box : {TxtRes1.get(), TxtRes2.get(), TxtRes3.get(), TxtRes4.get()})
        box->setLocked(true);
}

void frmForjUnid::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto fixed = [](Control* c, int px) {
        c->widget()->setFixedWidth(px);
        return c->widget();
    };

    esquema_.colocaDatos(Combo1);

    // Section, span sketch and loads: the shared panels, with the slab type.
    esquema_.coloca(lbl(13), cmbTipoFor->widget());

    // The joist: sheet or direct data.
    auto* siNo = new QHBoxLayout(control(QStringLiteral("FrSiNo")).widget());
    siNo->setContentsMargins(8, 16, 8, 2);
    siNo->addWidget(OpSiNo(0)->widget());
    siNo->addWidget(OpSiNo(1)->widget());
    ListViguetas->listWidget()->setFixedSize(110, 60);
    UCFicha->widget()->setFixedSize(90, 26);

    // The sheet: group headings, headings, boxes; the catalogue's names.
    auto* sheet = new QGridLayout(PctFicha->clientWidget());
    sheet->setContentsMargins(4, 4, 4, 4);
    sheet->setHorizontalSpacing(2);
    sheet->setVerticalSpacing(2);
    sheet->addWidget(lbl(14), 0, 4, 1, 2);
    sheet->addWidget(lbl(15), 0, 6, 1, 3);
    sheet->addWidget(lbl(16), 0, 9, 1, 3);
    const int headings[] = {17, 18, -1, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    platform::TextBox* boxes[] = {TXFnombre, TXFmod,   TXFbeta,  TXFmomUlt, TXFrig,   TXFrigfis, TXFMo,
                                  TXFMop,    TXFMo2,   TXFcort1, TXFcort2,  TXFcort3, TXFras};
    for (int k = 0; k < 13; ++k) {
        sheet->addWidget(headings[k] < 0 ? Label33->widget() : lbl(headings[k]), 1, k, Qt::AlignBottom);
        sheet->addWidget(fixed(boxes[k], k == 1 ? 58 : 44), 2, k);
    }
    sheet->addWidget(lbl(29), 3, 0);
    sheet->addWidget(TxNumFor->widget(), 3, 1, 1, 4);
    sheet->addWidget(lbl(30), 3, 6);
    sheet->addWidget(TxNumVig->widget(), 3, 7, 1, 3);
    for (int i = 14; i <= 28; ++i)
        control(QStringLiteral("Etiqueta"), i).widget()->setStyleSheet(QStringLiteral("font-size: 7pt;"));

    // Direct data: shear, positive capacity, prestress.
    auto* d = new QGridLayout(PctnoFicha->clientWidget());
    d->setContentsMargins(4, 4, 4, 4);
    d->setHorizontalSpacing(4);
    d->setVerticalSpacing(2);
    d->addWidget(OpCort(0)->widget(), 0, 0);
    d->addWidget(UCArCer(1)->widget(), 0, 1);
    d->addWidget(lblCercos(1)->widget(), 0, 2);
    d->addWidget(cmbCercos(0)->widget(), 0, 3);
    d->addWidget(lblCercos(2)->widget(), 0, 4, 1, 2);
    d->addWidget(OpCort(1)->widget(), 1, 0);
    d->addWidget(lbl(33), 1, 1, Qt::AlignRight);
    d->addWidget(fixed(TxtQ(4), 60), 1, 2);
    d->addWidget(lbST(1)->widget(), 1, 3);
    d->addWidget(lbSI(1)->widget(), 1, 3);
    d->addWidget(control(QStringLiteral("PctPosit")).widget(), 2, 0, 1, 6);
    d->addWidget(lbl(31), 3, 0, Qt::AlignRight);
    d->addWidget(fixed(txtBeta, 60), 3, 1);
    d->addWidget(lbl(32), 3, 2, Qt::AlignRight);
    d->addWidget(fixed(TxtQ(9), 60), 3, 3);
    d->addWidget(lbST(5)->widget(), 3, 4);
    d->addWidget(lbSI(5)->widget(), 3, 4);
    d->setColumnStretch(6, 1);
    auto* p = new QGridLayout(control(QStringLiteral("PctPosit")).clientWidget());
    p->setContentsMargins(0, 0, 0, 0);
    p->setHorizontalSpacing(4);
    p->addWidget(OpPosit(0)->widget(), 0, 0);
    p->addWidget(UCArVig(7)->widget(), 0, 1);
    p->addWidget(ChMas1->widget(), 0, 2);
    p->addWidget(UCArVig(0)->widget(), 0, 3);
    p->addWidget(ChMas2->widget(), 0, 4);
    p->addWidget(UCArVig(3)->widget(), 0, 5);
    p->addWidget(OpPosit(1)->widget(), 1, 0);
    p->addWidget(fixed(TxtQ(3), 60), 1, 1);
    p->addWidget(lbST(2)->widget(), 1, 2);
    p->addWidget(lbSI(2)->widget(), 1, 2);
    p->addWidget(PcAncho->widget(), 1, 3, 1, 3);
    p->setColumnStretch(6, 1);
    auto* a = new QHBoxLayout(PcAncho->clientWidget());
    a->setContentsMargins(0, 0, 0, 0);
    a->addWidget(OpAncho(1)->widget());
    a->addWidget(OpAncho(0)->widget());

    auto* v = new QGridLayout(FrVigueta->clientWidget());
    v->setContentsMargins(8, 26, 8, 6);
    v->setVerticalSpacing(4);
    v->addWidget(control(QStringLiteral("FrSiNo")).widget(), 0, 0);
    v->addWidget(ListViguetas->widget(), 0, 1);
    v->addWidget(UCFicha->widget(), 0, 2, Qt::AlignTop);
    v->addWidget(PctFicha->widget(), 1, 0, 1, 4);
    v->addWidget(PctnoFicha->widget(), 1, 0, 1, 4);
    v->setColumnStretch(3, 1);
    v->setRowStretch(2, 1);

    esquema_.colocaMarco(FrVigueta);
}

void frmForjUnid::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    cmbTipoFor->onClick([this] { cmbTipoFor_Click(); });
    for (int k = 0; k < 2; ++k)
        OpSiNo(k)->onClick([this] { OpSiNo_Click(); });
    ListViguetas->onClick([this] { ListViguetas_Click(); });
    UCFicha->onClick([this] { UCFicha_Click(); });
    for (int k = 0; k < 2; ++k) {
        OpCort(k)->onClick([this, k] { OpCort_Click(k); });
        OpPosit(k)->onClick([this, k] { OpPosit_Click(k); });
    }
    ChMas1->onClick([this] { ChMas1_Click(); });
    ChMas2->onClick([this] { ChMas2_Click(); });
    esquema_.conecta([this] { esquema_.cargasPorVigueta(1); });
}

void frmForjUnid::comboDefaults() { CmbRecub->setListIndex(3); }

void frmForjUnid::ownDefaults()
{
    {
        core::LeyendoGuard reformatting;
        for (int k = 0; k <= 3; ++k)
            TxCota(k)->setText(core::Formato2(ValorCaja(*TxCota(k))));
        for (int k = 0; k <= 9; ++k)
            TxtQ(k)->setText(platform::generalNumber(ValorCaja(*TxtQ(k))));
    }
    esquema_.tomaColores();
    CmbPlanta_Click();
    UCArCer(1)->widget()->raise();
}

void frmForjUnid::onUnload()
{
    if (platform::Form* editor = platform::Forms::instance(QStringLiteral("frmForjUnid2")))
        editor->unload();
}

void frmForjUnid::CmbPlanta_Click() { esquema_.plantaElegida(*Combo1, 1); }

void frmForjUnid::cmbTipoFor_Click()
{
    const int t = cmbTipoFor->listIndex();
    const Control* marker = &control(QStringLiteral("LineTop"));
    for (int k = 0; k < 3; ++k) {
        PtFor(k)->setVisible(false);
        if (auto* top = dynamic_cast<const platform::Line*>(marker))
            PtFor(k)->move(top->x1(), top->y1());
    }
    if (t >= 0 && t <= 2)
        PtFor(t)->setVisible(true);
    txtForj(0)->setVisible(t != 2);
    if (t < 0 || t > 2)
        return;
    const bool reinforced = t == 0;
    for (int k = 0; k <= 4; ++k)
        OpTramo(k)->setVisible(t != 2);
    lblCercos(1)->setVisible(reinforced);
    lblCercos(2)->setVisible(reinforced);
    OpAncho(1)->setCaption(core::Msg(t == 2 ? 16 : 15));
    for (Control* c : {static_cast<Control*>(UCArCer(1)), static_cast<Control*>(cmbCercos(0)),
                       static_cast<Control*>(OpPosit(0)), static_cast<Control*>(UCArVig(7)),
                       static_cast<Control*>(ChMas1)})
        c->setVisible(reinforced);
    OpCort(0)->setVisible(reinforced);
    Label33->setCaption(reinforced ? QStringLiteral("-") : QStringLiteral("β"));
    // An element being read keeps the options its file gives.
    if (core::Run.LeyendoElem)
        return;
    if (t == 2)
        OpTramo(5)->setValue(true);
    if (reinforced) {
        OpPosit(0)->setValue(true);
        OpCort(0)->setValue(true);
    } else {
        OpPosit(1)->setValue(true);
        OpCort(1)->setValue(true);
    }
}

void frmForjUnid::OpSiNo_Click()
{
    const bool sheet = OpSiNo(0)->value();
    ListViguetas->setVisible(sheet);
    if (sheet)
        ListViguetas->setListIndex(0);
    UCFicha->setEnabled(sheet);
    cmbTipoFor->setEnabled(!sheet);
    for (int k = 0; k <= 3; ++k)
        txtForj(k)->setLocked(sheet);
    PctFicha->setVisible(sheet);
    PctnoFicha->setVisible(!sheet);
    if (!core::Run.LeyendoElem)
        OpAncho(0)->setValue(true);
}

void frmForjUnid::ListViguetas_Click()
{
    const int k = ListViguetas->listIndex();
    // An element being read keeps its own sheet: the file is not read over it.
    if (k >= 0 && !core::Run.LeyendoElem)
        leeVigueta(k + 1);
}

void frmForjUnid::leeVigueta(int n)
{
    const std::optional<QString> line = building::LeeLineaViguetas(building::RutaViguetas(), n);
    if (!line) {
        platform::MsgBox(core::Msg(MsgViguetasIlegible), platform::MsgStyle::Exclamation);
        return;
    }
    const building::FichaVigueta sheet = building::CamposVigueta(*line);
    for (std::size_t k = 0; k < sheet.size(); ++k)
        control(QString::fromLatin1(building::CajasFicha[k])).set(QStringLiteral("Text"), sheet[k]);
}

void frmForjUnid::guardaVigueta()
{
    // Only a sheet in use, of a joist type chosen, goes back to the file.
    if (ListViguetas->listIndex() < 0 || !OpSiNo(0)->value())
        return;
    building::FichaVigueta sheet;
    for (std::size_t k = 0; k < sheet.size(); ++k)
        sheet[k] = control(QString::fromLatin1(building::CajasFicha[k])).get(QStringLiteral("Text"));
    const QString path = building::RutaViguetas();
    switch (building::GuardaLineaViguetas(path, TXFnombre->text(), building::LineaVigueta(sheet))) {
    case building::GuardadoViguetas::Hecho:
        break;
    case building::GuardadoViguetas::SinFichero:
        platform::MsgBox(core::Msg(MsgViguetasIlegible), platform::MsgStyle::Exclamation);
        break;
    case building::GuardadoViguetas::FalloEscritura:
        platform::MsgBox(QStringLiteral("No se efectuó la copia del fichero de forjados"), platform::MsgStyle::OkOnly,
                         QStringLiteral("Error"));
        break;
    case building::GuardadoViguetas::FalloCopia:
        platform::MsgBox(core::Msg(MsgViguetasSinCopia), platform::MsgStyle::OkOnly, QStringLiteral("Error"));
        break;
    }
}

void frmForjUnid::UCFicha_Click()
{
    platform::Form* editor = platform::Forms::instance(QStringLiteral("frmForjUnid2"));
    auto* choice = dynamic_cast<EleccionCatalogo*>(editor);
    if (!editor || !choice)
        return;
    editor->show(platform::Form::Modal);
    if (!choice->OpElegido())
        return;
    auto text = [editor](const char* name, int index = -1) {
        return editor->control(QString::fromLatin1(name), index).get(QStringLiteral("Text"));
    };
    int kind = 0;
    for (int k = 0; k < 3; ++k)
        if (auto* op = dynamic_cast<platform::OptionButton*>(editor->find(QStringLiteral("OpTipoFor"), k)); op && op->value())
            kind = k;
    cmbTipoFor->setListIndex(kind);
    const char* dimensions[] = {"TXFanchoVig", "TXFintereje", "TXFcantoBov", "TXFcompr"};
    for (int k = 0; k < 4; ++k)
        txtForj(k)->setText(text(dimensions[k]));
    QString row = text("TxIndice");
    const int r = int(core::ValPunto(row));
    for (const char* box : building::CajasFicha)
        control(QString::fromLatin1(box)).set(QStringLiteral("Text"), text(box, r));
    TxNumFor->setText(editor->control(QStringLiteral("ListFor")).get(QStringLiteral("Text")));
    TxNumVig->setText(TXFnombre->text());
}

void frmForjUnid::OpCort_Click(int index)
{
    if (index == 1 && !core::Run.LeyendoElem)
        OpPosit(1)->setValue(true);
}

void frmForjUnid::OpPosit_Click(int index) { PcAncho->setVisible(index != 0); }

void frmForjUnid::ChMas1_Click()
{
    const bool on = ChMas1->value() != 0;
    UCArVig(0)->setVisible(on);
    ChMas2->setVisible(on);
}

void frmForjUnid::ChMas2_Click()
{
    const bool on = ChMas2->value() != 0;
    UCArVig(3)->setVisible(on);
    ChMas1->setEnabled(!on);
}

void frmForjUnid::mainValues()
{
    esquema_.valoresCalculo();
    guardaVigueta();
}

} // namespace concrete_floors
