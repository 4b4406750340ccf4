#include "concrete_floors/frmForjSitu.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace concrete_floors {

using building::ValorCaja;
using platform::Control;

namespace {

const long Face = platform::RGB(236, 236, 236);

// The load boxes of the window: loads per rib, the span load, the tip loads.
constexpr int kCargas[] = {0, 1, 2, 5, 6, 7, 8};

} // namespace

const QStringList& frmForjSitu::OrdenControles()
{
    static const QStringList order{
        "CmbHorm",    "CmbAcero",      "cmbControl",    "CmbRecub",   "CmbPlanta",  "cmbPart",    "CmbAmbGral",
        "CmbAmbEspec", "TxtRes1",      "TxtRes2",       "TxtRes3",    "TxtRes4",    "ChMas1",     "cmbCercos(0)",
        "TxtV(0)",    "TxtV(1)",       "ChArV(5)",      "ChMacizadoDer", "TxtPil(3)", "ChMacizadoIzq", "TxCota(3)",
        "TxtQ(6)",    "ChVigDer",      "ChVigIzq",      "TxtQ(5)",    "TxtPil(1)",  "TxtPil(0)",  "TxCota(0)",
        "TxtQ(8)",    "TxtQ(7)",       "TxtQ(1)",       "TxtQ(2)",    "TxLv(1)",    "TxLv(2)",    "TxLv(4)",
        "TxLv(5)",    "ChArV(1)",      "ChArV(2)",      "ChArV(4)",   "TxtQ(0)",    "TxCota(1)",  "TxCota(2)",
        "TxtPil(2)",  "UCArVig(5)",    "UCArVig(2)",    "UCArVig(1)", "UCArVig(4)", "UCArCer(1)", "UCArCer(0)",
        "UCArVig(7)", "UCArVig(0)",    "UCMall(0)",     "UCMall(1)",  "txtForj(3)", "txtForj(2)", "txtForj(0)",
        "txtForj(1)", "txtForj(4)",    "txtTitulo",     "OpTramo(5)", "TxTrAd(1)",  "TxTrAd(0)",  "OpTramo(0)",
        "OpTramo(1)", "OpTramo(2)",    "OpTramo(3)",    "OpTramo(4)",
    };
    return order;
}

frmForjSitu::frmForjSitu() : ElementForm(QStringLiteral("frmForjSitu")) {}

QList<Control*> frmForjSitu::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmForjSitu::buildControls()
{
    setCaption(QStringLiteral("Forjados in Situ"));
    createContainers();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmForjSitu::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Forjado in Situ"));
    esquema_.creaMarcos(frm);
    create(FrNervio, frm)->setCaption(QStringLiteral("Armado del nervio"));
    auto* zones = create<platform::PictureBox>(QStringLiteral("PctCortante"), -1, FrNervio);
    zones->setBackColor(Face);
}

void frmForjSitu::createStored()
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
    Control* zones = &control(QStringLiteral("PctCortante"));

    // The stored controls, in the window's control order.
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbPlanta, UCframe1);
    create(cmbPart, UCframe1);
    create(CmbAmbGral, UCframe1);
    create(CmbAmbEspec, UCframe1);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    create(TxtRes4, UCframe2);
    create(ChMas1, FrNervio)->setCaption(QStringLiteral("+"));
    create(cmbCercos, 0, FrNervio);
    text(create(TxtV, 0, zones), "");
    text(create(TxtV, 1, zones), "");
    shared({{"ChArV", 5},  {"ChMacizadoDer", -1}, {"TxtPil", 3},   {"ChMacizadoIzq", -1}, {"TxCota", 3},
            {"TxtQ", 6},   {"ChVigDer", -1},      {"ChVigIzq", -1}, {"TxtQ", 5},           {"TxtPil", 1},
            {"TxtPil", 0}, {"TxCota", 0},         {"TxtQ", 8},      {"TxtQ", 7},           {"TxtQ", 1},
            {"TxtQ", 2},   {"TxLv", 1},           {"TxLv", 2},      {"TxLv", 4},           {"TxLv", 5},
            {"ChArV", 1},  {"ChArV", 2},          {"ChArV", 4},     {"TxtQ", 0},           {"TxCota", 1},
            {"TxCota", 2}, {"TxtPil", 2},         {"UCArVig", 5},   {"UCArVig", 2},        {"UCArVig", 1},
            {"UCArVig", 4}});
    bars(create(UCArCer, 1, zones), "1", "6 ")->setSeparacion(QStringLiteral("20"));
    bars(create(UCArCer, 0, zones), "1", "6 ")->setSeparacion(QStringLiteral("20"));
    bars(create(UCArVig, 7, FrNervio), "2", "14 ");
    bars(create(UCArVig, 0, FrNervio), "1", "8 ");
    shared({{"UCMall", 0}, {"UCMall", 1}, {"txtForj", 3}, {"txtForj", 2}, {"txtForj", 0}, {"txtForj", 1},
            {"txtForj", 4}});
    text(create(txtTitulo, Frm1), "Forjado in Situ 01");
    shared({{"OpTramo", 5}, {"TxTrAd", 1}, {"TxTrAd", 0}, {"OpTramo", 0}, {"OpTramo", 1}, {"OpTramo", 2},
            {"OpTramo", 3}, {"OpTramo", 4}});

    building::LlenaCombosHormigon(*this);
    cmbPart->clear();
    for (const char* t : {"Tabiques", "Muros", "Ninguna"})
        cmbPart->addItem(QString::fromLatin1(t));
    for (const char* t : {"Ninguno", "Greca", "Celosía", "Cercos"})
        cmbCercos(0)->addItem(QString::fromUtf8(t));

    // Design state: no addition to the bottom bars.
    UCArVig(0)->setVisible(false);
    for (platform::TextBox* box : {TxtRes1.get(), TxtRes2.get(), TxtRes3.get(), TxtRes4.get()})
        box->setLocked(true);
}

void frmForjSitu::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        return lb;
    };
    // 0-7 initial data, 8-11 results, 12 title, 13-15 the rib.
    for (const char* t : {"Hormigón", "Acero", "Control", "Planta", "Partición", "Recubrimiento (mm.)", "Expos.", "+"})
        label(QString::fromUtf8(t), UCframe1);
    for (const char* t : {"Vale canto", "Flecha act.", "Corte", "Flector"})
        label(QString::fromUtf8(t), UCframe2);
    label(QStringLiteral("Descripción:"), Frm1);
    label(QStringLiteral("Armado inferior:"), FrNervio);
    label(QStringLiteral("Armado a cortante:"), FrNervio);
    label(QStringLiteral("(ramas x Ø / sep. cm)"), FrNervio);

    // The two shear zones: their names, lengths and the check's note.
    Control* zones = &control(QStringLiteral("PctCortante"));
    const char* captions[] = {"Zona izquierda", "l =", "cm", "Zona derecha", "l =", "cm"};
    for (int k = 0; k < 6; ++k)
        create(lblCercos, k, zones)->setCaption(QString::fromUtf8(captions[k]));
    for (int k = 0; k < 2; ++k) {
        create(LbCort, k, zones)->setCaption(QStringLiteral("Necesita armado"));
        LbCort(k)->setForeColor(platform::RGB(200, 0, 0));
        LbCort(k)->setVisible(false);
    }

    // Unit captions: loads per rib (0), the tip loads (1, 3) and the span load (2).
    esquema_.creaEtiquetas({0, 1, 2, 3});
    for (int i : kCargas) {
        const bool force = i == 5 || i == 6;
        create(LbQSI, i, Frm1)->setCaption(force ? QStringLiteral("10") : QStringLiteral(".01"));
        LbQSI(i)->setVisible(false);
    }
}

void frmForjSitu::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto fixed = [](Control* c, int px) {
        c->widget()->setFixedWidth(px);
        return c->widget();
    };

    esquema_.colocaDatos(cmbPart);
    esquema_.coloca();

    // The rib: bottom bars, then the shear reinforcement of its end zones.
    auto* z = new QGridLayout(control(QStringLiteral("PctCortante")).clientWidget());
    z->setContentsMargins(6, 4, 6, 4);
    z->setHorizontalSpacing(4);
    z->setVerticalSpacing(3);
    for (int side = 0; side < 2; ++side) {
        const int col = side * 4;
        z->addWidget(lblCercos(3 * side)->widget(), 0, col, 1, 4);
        z->addWidget(lblCercos(3 * side + 1)->widget(), 1, col);
        z->addWidget(fixed(TxtV(side), 50), 1, col + 1);
        z->addWidget(lblCercos(3 * side + 2)->widget(), 1, col + 2);
        z->addWidget(UCArCer(side)->widget(), 2, col, 1, 3);
        z->addWidget(LbCort(side)->widget(), 3, col, 1, 3);
    }
    z->setColumnMinimumWidth(3, 24);
    z->setColumnStretch(8, 1);
    auto* n = new QGridLayout(FrNervio->clientWidget());
    n->setContentsMargins(8, 26, 8, 6);
    n->setVerticalSpacing(6);
    n->addWidget(lbl(13), 0, 0);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(UCArVig(7)->widget());
    bottom->addWidget(ChMas1->widget());
    bottom->addWidget(UCArVig(0)->widget());
    bottom->addStretch(1);
    n->addLayout(bottom, 0, 1);
    n->addWidget(lbl(14), 1, 0);
    auto* kind = new QHBoxLayout;
    kind->addWidget(cmbCercos(0)->widget());
    kind->addWidget(lbl(15));
    kind->addStretch(1);
    n->addLayout(kind, 1, 1);
    n->addWidget(control(QStringLiteral("PctCortante")).widget(), 2, 0, 1, 2);
    n->setRowStretch(3, 1);
    n->setColumnStretch(1, 1);

    esquema_.colocaMarco(FrNervio);
}

void frmForjSitu::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    CmbAmbGral->onClick([this] { CmbAmbGral_Click(); });
    ChMas1->onClick([this] { ChMas1_Click(); });
    cmbCercos(0)->onClick([this] { cmbCercos_Click(); });
    esquema_.conecta([this] { esquema_.cargasPorVigueta(2); });
}

void frmForjSitu::comboDefaults() { CmbRecub->setListIndex(3); }

void frmForjSitu::ownDefaults()
{
    // The unit change stops at the first load index the window lacks (3):
    // the tip loads after it are shown in kN here.
    if (!core::Units.technical())
        for (int k : {5, 6}) {
            QString factor = LbQSI(k)->caption();
            TxtQ(k)->setText(core::rescaledLoad(TxtQ(k)->text(), core::ValPunto(factor)));
        }
    {
        core::LeyendoGuard reformatting;
        for (int k = 0; k <= 3; ++k)
            TxCota(k)->setText(core::Formato2(ValorCaja(*TxCota(k))));
        for (int k : kCargas)
            TxtQ(k)->setText(platform::generalNumber(ValorCaja(*TxtQ(k))));
    }
    esquema_.tomaColores();
    CmbPlanta_Click();
}

void frmForjSitu::CmbPlanta_Click() { esquema_.plantaElegida(*cmbPart, 2); }

void frmForjSitu::CmbAmbGral_Click()
{
    // The stored cover of an element being read stays as it was saved.
    if (core::Run.LeyendoElem)
        return;
    const int cover = building::RecubPorExposicion(CmbAmbGral->listIndex());
    if (cover >= 0)
        CmbRecub->setListIndex(cover);
}

void frmForjSitu::ChMas1_Click() { UCArVig(0)->setVisible(ChMas1->value() != 0); }

void frmForjSitu::cmbCercos_Click()
{
    const int k = cmbCercos(0)->listIndex();
    if (k >= 0 && k <= 3) {
        const bool shown = k != 0;
        for (int i = 0; i < 6; ++i)
            lblCercos(i)->setVisible(shown);
        for (int i = 0; i < 2; ++i) {
            TxtV(i)->setVisible(shown);
            UCArCer(i)->setVisible(shown);
        }
    }
    for (int i = 0; i < 2; ++i)
        LbCort(i)->setVisible(false);
}

void frmForjSitu::mainValues()
{
    esquema_.valoresCalculo();
    controls::Calc.CatUsoPlanta = building::LeeCargasPlanta(CmbPlanta->listIndex()).CatUso;
}

} // namespace concrete_floors
