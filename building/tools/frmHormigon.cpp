#include "building/tools/frmHormigon.h"

#include "building/Compartidos.h"
#include "core/Messages.h"
#include "core/language/TraduceForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace building::tools {

using namespace platform;

namespace {

struct FilaResultado {
    const char* texto;
    const char* simbolo;
};

constexpr FilaResultado kFilas[] = {
    {"Resistencia característica a los j días", "f<sub>ck,j</sub>"},
    {"Resistencia media", "f<sub>cm</sub>"},
    {"Resistencia media a los j días", "f<sub>cm,j</sub>"},
    {"Módulo tangente", "E<sub>oj</sub>"},
    {"Módulo secante", "E<sub>j</sub>"},
    {"Resistencia característica a tracción", "f<sub>ct,k,j</sub>"},
    {"Resistencia media a tracción", "f<sub>ct,m,j</sub>"},
    {"Resistencia característica superior a tracción", "f<sub>ct,0.95,j</sub>"},
};

} // namespace

void frmHormigon::build()
{
    setCaption(QStringLiteral("Características mecánicas del hormigón"));
    create(FrmDatos)->setCaption(QStringLiteral("Datos"));
    create(FrmResultados)->setCaption(QStringLiteral("Resultados"));
    create(CmbEdad, FrmDatos);
    create(CmbEndur, FrmDatos);
    create(CmbArido, FrmDatos);
    create(TxFck28, FrmDatos)->setText(QStringLiteral("25"));
    TxFck28->lineEdit()->setAlignment(Qt::AlignRight);
    TxFck28->widget()->setFixedWidth(70);
    const char* datos[] = {"Edad en días (j):", "Endurecimiento:", "Tipo de árido:", "Res.caract. a 28 días",
                           "f<sub>ck28</sub>", "N/mm2"};
    int n = 0;
    for (const char* t : datos)
        create<Label>(QStringLiteral("Etiqueta"), n++, FrmDatos)->setCaption(QString::fromUtf8(t));
    for (Ctl<Label>* r : {&Lbfckj, &Lbfcm, &Lbfcmj, &LbE0j, &LbEj, &Lbfctk, &Lbfctm, &Lbfct95}) {
        create(*r, FrmResultados)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*r)->setBorder(true);
        (*r)->widget()->setFixedWidth(80);
    }
    for (const FilaResultado& f : kFilas) {
        create<Label>(QStringLiteral("Etiqueta"), n++, FrmResultados)->setCaption(QString::fromUtf8(f.texto));
        create<Label>(QStringLiteral("Etiqueta"), n++, FrmResultados)->setCaption(QString::fromUtf8(f.simbolo));
        create<Label>(QStringLiteral("Etiqueta"), n++, FrmResultados)->setCaption(QStringLiteral("N/mm2"));
    }
    for (Control* c : members(QStringLiteral("Etiqueta")))
        if (auto* l = static_cast<Label*>(c); l->caption().contains(QLatin1String("<sub>")))
            l->label()->setTextFormat(Qt::RichText);   // a symbol with its subscript
    create(CmdCalcular)->setCaption(QStringLiteral("CALCULAR"));
    create(CmdSalir)->setCaption(QStringLiteral("SALIR"));
    layOut();

    CmbArido->onClick([this] {
        if (const auto c = CoefAridoDe(CmbArido->listIndex()))
            CalcHorm.CoefArido = *c;
        CalculaCMH();
    });
    CmbEdad->onClick([this] {
        Edad = CmbEdad->listIndex();
        CalculaBetas(Edad, Endurecimiento);
        CalculaCMH();
    });
    // The hardening goes by its place in the list, whatever the language calls it.
    CmbEndur->onClick([this] {
        Endurecimiento = CmbEndur->listIndex() == 0 ? 0 : 1;
        CalculaBetas(Edad, Endurecimiento);
        CalculaCMH();
    });
    TxFck28->onChange([this] { CalculaCMH(); });
    CmdCalcular->onClick([this] { CalculaCMH(); });
    CmdSalir->onClick([this] { unload(); });
}

void frmHormigon::layOut()
{
    auto etiqueta = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };

    auto* d = new QGridLayout(FrmDatos->clientWidget());
    d->setContentsMargins(10, 26, 10, 10);
    d->setHorizontalSpacing(8);
    d->setVerticalSpacing(5);
    ComboBox* combos[] = {CmbEdad, CmbEndur, CmbArido};
    for (int k = 0; k < 3; ++k) {
        d->addWidget(etiqueta(k), k, 0, 1, 2);
        combos[k]->widget()->setMinimumWidth(k == 0 ? 70 : 190);
        d->addWidget(combos[k]->widget(), k, 2, 1, 2, Qt::AlignLeft);
    }
    d->addWidget(etiqueta(3), 3, 0);
    d->addWidget(etiqueta(4), 3, 1);
    d->addWidget(TxFck28->widget(), 3, 2, Qt::AlignLeft);
    d->addWidget(etiqueta(5), 3, 3);
    d->setColumnStretch(0, 1);
    d->setColumnStretch(3, 1);

    auto* r = new QGridLayout(FrmResultados->clientWidget());
    r->setContentsMargins(10, 26, 10, 10);
    r->setHorizontalSpacing(8);
    r->setVerticalSpacing(5);
    Label* valores[] = {Lbfckj, Lbfcm, Lbfcmj, LbE0j, LbEj, Lbfctk, Lbfctm, Lbfct95};
    for (int k = 0; k < 8; ++k) {
        r->addWidget(etiqueta(6 + 3 * k), k, 0);
        r->addWidget(etiqueta(7 + 3 * k), k, 1);
        r->addWidget(valores[k]->widget(), k, 2);
        r->addWidget(etiqueta(8 + 3 * k), k, 3);
    }
    r->setColumnStretch(0, 1);

    auto* page = new QVBoxLayout(client());
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    page->addWidget(FrmDatos->widget());
    page->addWidget(FrmResultados->widget(), 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (controls::UCButton* b : {CmdCalcular.get(), CmdSalir.get()}) {
        b->widget()->setFixedSize(110, 28);
        botones->addWidget(b->widget());
    }
    page->addLayout(botones);
    window()->setFixedSize(window()->sizeHint().expandedTo(QSize(520, 400)));
}

void frmHormigon::Form_Load()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        Edad = 2;
        Endurecimiento = 0;
        for (int n = 1250; n <= 1257; ++n)
            CmbArido->addItem(core::Msg(n));
        CmbArido->setListIndex(6);
        for (int dias : kEdades)
            CmbEdad->addItem(QString::number(dias));
        CmbEdad->setListIndex(2);
        CmbEndur->addItem(core::Msg(169));
        CmbEndur->addItem(core::Msg(1258));
        CmbEndur->setListIndex(0);
        CalculaBetas(Edad, Endurecimiento);
        CalculaCMH();
    });
}

void frmHormigon::CalculaBetas(int j, int endurecimiento)
{
    if (const auto b = tools::CalculaBetas(j, endurecimiento)) {
        Betas = *b;
        CalcHorm.CoefEdadE = b->coefEdadE;
    }
}

void frmHormigon::CalculaCMH()
{
    const auto r = tools::CalculaCMH(TxFck28->text(), {Betas.betaCC, CalcHorm.CoefEdadE}, CalcHorm.CoefArido);
    auto muestra = [&r](Label* l, float v) { l->setCaption(r ? TextoResultado(v) : QString()); };
    muestra(Lbfckj, r ? r->fckj : 0);
    muestra(Lbfcm, r ? r->fcm : 0);
    muestra(Lbfcmj, r ? r->fcmj : 0);
    muestra(LbE0j, r ? std::floor(r->E0j) : 0);
    muestra(LbEj, r ? std::floor(r->Ej) : 0);
    muestra(Lbfctk, r ? r->fctk : 0);
    muestra(Lbfctm, r ? r->fctm : 0);
    muestra(Lbfct95, r ? r->fct95 : 0);
}

} // namespace building::tools
