#include "foundations/frmPlantillas.h"

#include "core/warnings/CalcEntries.h"
#include "foundations/FoundationParts.h"
#include "platform/forms/Forms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;

const std::vector<frmPlantilla::Tipo>& frmPlantilla::Tipos()
{
    static const std::vector<Tipo> tipos{
        {"frmEnBlanco", "En Blanco", "En Blanco 01", false},
        {"frmLosCime", "Soleras Armadas", "Losa Cimentación 01", true},
        {"frmMArco", "Arcos Fábrica", "Arco Fábrica 01", false},
        {"frmMArma", "Fábrica Armada", "Fábrica Armada 01", false},
        {"frmSolArma", "Soleras Armadas", "Solera Armada 01", true},
        {"frmUniAto", "Uniones Atornilladas", "Unión Atornillada 01", false},
        {"frmUniSol", "Uniones Soldadas", "Unión Soldada 01", false},
        {"frmVigFlot", "Soleras Armadas", "Viga Flotante 01", true},
    };
    return tipos;
}

void frmPlantilla::Registra()
{
    for (const Tipo& t : Tipos())
        platform::Forms::registerClass(QString::fromUtf8(t.form),
                                       [t] { return std::unique_ptr<platform::Form>(new frmPlantilla(t)); });
}

frmPlantilla::frmPlantilla(const Tipo& tipo) : TemplateForm(QString::fromUtf8(tipo.form)), tipo_(tipo) {}

bool frmPlantilla::enBlanco() const { return name() == QLatin1String("frmEnBlanco"); }

QStringList frmPlantilla::OrdenControles() const
{
    if (enBlanco())
        return {"CmbRecub",   "CmbHorm",    "CmbAcero",  "cmbControl", "TxtRes1(0)", "TxtRes1(1)",
                "TxtRes1(2)", "TxtRes1(3)", "txCuelgue", "TxCercos",   "txtTitulo"};
    QStringList o{"CmbHorm", "CmbAcero", "cmbControl", "CmbRecub", "TxTq(0)", "TxtRes1(0)", "TxtRes1(1)"};
    if (tipo_.armados)
        o << "UCArmZap(0)" << "UCArmZap(1)";
    return o << "txtTitulo";
}

QList<Control*> frmPlantilla::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

bool frmPlantilla::selectsFirstEntries() const { return !enBlanco(); }

void frmPlantilla::comboDefaults()
{
    if (!enBlanco())
        CmbRecub->setListIndex(7);
}

void frmPlantilla::calculationEntry()
{
    if (!enBlanco())
        core::Calc_matricial::InicAvisos(avisos_);
}

void frmPlantilla::buildTemplate()
{
    setCaption(QString::fromUtf8(tipo_.caption));
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("RESULTADOS"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(enBlanco() ? QStringLiteral("Ménsulas Cortas") : QString::fromUtf8(tipo_.caption));
    if (enBlanco())
        creaEnBlanco();
    else
        creaMarcador();
}

void frmPlantilla::creaEnBlanco()
{
    create(CmbRecub, UCframe1);
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    LlenaCombosCimentacion(*this);
    HormigonesSiete(*CmbHorm);
    for (int i = 0; i <= 3; ++i)
        create(TxtRes1, i, UCframe2);
    auto* frm = &control(QStringLiteral("Frm1"));
    create(txCuelgue, frm)->setVisible(false);
    create(TxCercos, frm)->setVisible(false);
    create(txtTitulo, frm)->setText(QString::fromUtf8(tipo_.titulo));

    DisponMateriales(UCframe1, {{QStringLiteral("Recubrimiento (mm.)"), CmbRecub},
                                {QStringLiteral("Hormigón"), CmbHorm},
                                {QStringLiteral("Acero"), CmbAcero},
                                {QStringLiteral("Control"), cmbControl}});
    DisponResultados(UCframe2, {{QStringLiteral("Bielas"), TxtRes1(0)},
                                {QStringLiteral("Armadura"), nullptr},
                                {QStringLiteral("Principal"), TxtRes1(1)},
                                {QStringLiteral("Cercos horiz"), TxtRes1(2)},
                                {QStringLiteral("Cuelgue"), TxtRes1(3)}});
    disponTitulo(false);
}

void frmPlantilla::creaMarcador()
{
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    LlenaCombosCimentacion(*this);
    auto* tension = create<platform::TextBox>(QStringLiteral("TxTq"), 0, UCframe1);
    tension->setText(QStringLiteral("2.5"));
    tension->setEnabled(false);
    UnitLabels(*this, 0, UCframe1, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("0.1"));
    create(TxtRes1, 0, UCframe2);
    create(TxtRes1, 1, UCframe2);
    auto* frm = &control(QStringLiteral("Frm1"));
    if (tipo_.armados) {
        for (int i = 0; i <= 1; ++i) {
            auto* z = create(UCArmZap, i, frm);
            z->setPor_metro(true);
            z->widget()->setFixedSize(150, 24);
        }
    }
    create(txtTitulo, frm)->setText(QString::fromUtf8(tipo_.titulo));

    DisponMateriales(UCframe1, {{QStringLiteral("Hormigón"), CmbHorm},
                                {QStringLiteral("Acero"), CmbAcero},
                                {QStringLiteral("Control"), cmbControl},
                                {QStringLiteral("Recubrimiento (mm.)"), CmbRecub}});
    auto* g = static_cast<QGridLayout*>(UCframe1->clientWidget()->layout());
    const int row = 4;
    g->setRowStretch(row, 0);
    g->addWidget(Etiqueta(*this, UCframe1, QStringLiteral("Tensión admisible terreno:"))->widget(), row, 0);
    auto* unidad = new QHBoxLayout;
    tension->widget()->setFixedWidth(60);
    unidad->addWidget(tension->widget());
    unidad->addWidget(lbST(0)->widget());
    unidad->addWidget(lbSI(0)->widget());
    g->addLayout(unidad, row, 1);
    g->setRowStretch(row + 1, 1);
    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr},
                                {QStringLiteral("Terreno"), TxtRes1(0)},
                                {QStringLiteral("Zapata"), TxtRes1(1)}});
    disponTitulo(tipo_.armados);
}

void frmPlantilla::disponTitulo(bool armados)
{
    Control& frm = control(QStringLiteral("Frm1"));
    auto* f = new QVBoxLayout(frm.clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, &frm, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    if (armados) {
        auto* g = new QGridLayout;
        g->addWidget(Etiqueta(*this, &frm, QStringLiteral("Armado:"))->widget(), 0, 0, 1, 3);
        g->addWidget(Etiqueta(*this, &frm, QStringLiteral("Longitudinal"))->widget(), 1, 0);
        g->addWidget(UCArmZap(0)->widget(), 1, 1);
        g->addWidget(Etiqueta(*this, &frm, QStringLiteral("por metro"))->widget(), 1, 2);
        g->addWidget(Etiqueta(*this, &frm, QStringLiteral("Transversal"))->widget(), 2, 0);
        g->addWidget(UCArmZap(1)->widget(), 2, 1);
        g->addWidget(Etiqueta(*this, &frm, QStringLiteral("por metro"))->widget(), 2, 2);
        g->setColumnStretch(3, 1);
        f->addLayout(g);
    }
    f->addStretch(1);
}

} // namespace foundations
