#include "building/tools/frmFabrica.h"

#include "building/Compartidos.h"
#include "building/common/BoxValue.h"
#include "building/tools/DevuelveFabrica.h"
#include "building/tools/FabricaCalc.h"
#include "building/tools/FabricaEstado.h"
#include "building/tools/MensajesHerramientas.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/language/TraduceForm.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Responder.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace building::tools {

using namespace platform;

namespace {

void rellena(ComboBox* combo, const QStringList& items)
{
    for (const QString& item : items)
        combo->addItem(item);
}

// The boxes the calculation writes, each with its caption and symbol.
struct FilaResultado {
    int caja;
    const char* texto;
    const char* simbolo;
};

} // namespace

const QStringList& frmFabrica::OrdenControles() { return OrdenFabrica(); }

void frmFabrica::build()
{
    setCaption(QStringLiteral("Definición de las características de la fábrica"));
    create(FrmDatos)->setCaption(QStringLiteral("Fábrica"));
    create(FrmResultados)->setCaption(QStringLiteral("Resultados"));
    create(FrmDeform, FrmResultados)->setCaption(QStringLiteral("Parámetros deformabilidad"));
    create(FrmSeguridad, FrmResultados)->setCaption(QStringLiteral("Coef. parcial seguridad"));
    createStored();
    createLabels();
    create(cmdAyuda)->setCaption(QStringLiteral("AYUDA"));
    create(CmdSalir)->setCaption(QStringLiteral("SALIR"));
    layOut();
    wireHandlers();
}

// The stored controls, in Fabrica.dat's order.
void frmFabrica::createStored()
{
    create(txtFk)->setText(QStringLiteral("txtFk"));
    txtFk->setVisible(false);
    create(TxtQ, 3, FrmResultados)->setText(QStringLiteral("..."));
    create(TxtQ, 4, FrmResultados)->setText(QStringLiteral("????"));
    create(TxtQ, 5, FrmResultados)->setText(QStringLiteral("..."));
    create(TxtQ, 2, FrmDeform)->setText(QStringLiteral("..."));
    create(txtCoefFluencia, FrmDeform)->setText(QStringLiteral("..."));
    create(txtGm, FrmSeguridad)->setText(QStringLiteral("..."));
    create(TxtQ, 6, FrmResultados)->setText(QStringLiteral("..."));
    create(TxtQ, 0, FrmDatos)->setText(QStringLiteral("200"));
    create(TxtDensidad, FrmDatos)->setText(QStringLiteral("1500"));
    create(TxtQ, 1, FrmDatos)->setText(QStringLiteral("100"));
    rellena(create(cmbTipoFabr, FrmDatos), ListaTipoFabrica());
    rellena(create(cmbTipo, FrmDatos), ListaMaterial());
    rellena(create(cmbMuro, FrmDatos), ListaMuro());
    rellena(create(cmbMortero, FrmDatos), ListaMortero());
    rellena(create(cmbCatControl, FrmDatos), ListaCatControl());
    rellena(create(CmbCatEjec, FrmDatos), ListaCatEjecucion());

    for (int i = 0; i <= 6; ++i) {
        TextBox* box = TxtQ(i);
        box->lineEdit()->setAlignment(Qt::AlignRight);
        box->widget()->setFixedWidth(70);
        if (i >= 2)
            box->setLocked(true);
    }
    for (TextBox* box : {txtCoefFluencia.get(), txtGm.get()}) {
        box->lineEdit()->setAlignment(Qt::AlignRight);
        box->widget()->setFixedWidth(70);
        box->setLocked(true);
    }
    TxtDensidad->lineEdit()->setAlignment(Qt::AlignRight);
    TxtDensidad->widget()->setFixedWidth(70);
}

// Captions, symbols and the unit pairs of the strength boxes.
void frmFabrica::createLabels()
{
    for (int i = 0; i <= 6; ++i) {
        Control* in = i <= 1 ? static_cast<Control*>(FrmDatos)
                             : (i == 2 ? static_cast<Control*>(FrmDeform) : static_cast<Control*>(FrmResultados));
        create(lbST, i, in)->setCaption(QStringLiteral("Kg/cm2"));
        create(lbSI, i, in)->setCaption(QStringLiteral("N/mm2"));
        create(LbQSI, i, in)->setCaption(QStringLiteral("0.1"));
        LbQSI(i)->setVisible(false);
    }
    const char* textos[] = {
        "Res.básica piezas", "f<sub>b</sub>", "Res.mortero", "f<sub>m</sub>", "Densidad", "kg/m3",
        "Categoría control", "Categ. ejecución",
        "Res.compresión", "f<sub>k</sub>", "Res.cortante", "f<sub>vk0</sub>", "Res.flexión paralela",
        "f<sub>xk1</sub>", "Res.flexión perp.", "f<sub>xk2</sub>",
        "Módulo inst. (E)", "Coeficiente fluencia", "Coeficiente", "γ<sub>M</sub>",
    };
    int i = 0;
    for (const char* t : textos) {
        Control* in = i < 8 ? static_cast<Control*>(FrmDatos)
                            : (i < 16 ? static_cast<Control*>(FrmResultados)
                                      : (i < 18 ? static_cast<Control*>(FrmDeform)
                                                : static_cast<Control*>(FrmSeguridad)));
        Label* l = create<Label>(QStringLiteral("Etiqueta"), i, in);
        l->setCaption(QString::fromUtf8(t));
        if (l->caption().contains(QLatin1String("<sub>")))
            l->label()->setTextFormat(Qt::RichText);   // a symbol with its subscript
        ++i;
    }
}

void frmFabrica::layOut()
{
    auto etiqueta = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto unidades = [this](int i) {
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        h->addWidget(lbST(i)->widget());
        h->addWidget(lbSI(i)->widget());
        h->addStretch(1);
        return h;
    };

    auto* d = new QGridLayout(FrmDatos->clientWidget());
    d->setContentsMargins(10, 26, 10, 10);
    d->setHorizontalSpacing(6);
    d->setVerticalSpacing(5);
    int fila = 0;
    for (ComboBox* c : {cmbTipoFabr.get(), cmbTipo.get(), cmbMortero.get(), cmbMuro.get()})
        d->addWidget(c->widget(), fila++, 0, 1, 4);
    d->setRowMinimumHeight(fila++, 6);
    d->addWidget(etiqueta(0), fila, 0);
    d->addWidget(etiqueta(1), fila, 1);
    d->addWidget(TxtQ(0)->widget(), fila, 2);
    d->addLayout(unidades(0), fila++, 3);
    d->addWidget(etiqueta(2), fila, 0);
    d->addWidget(etiqueta(3), fila, 1);
    d->addWidget(TxtQ(1)->widget(), fila, 2);
    d->addLayout(unidades(1), fila++, 3);
    d->addWidget(etiqueta(4), fila, 0);
    d->addWidget(TxtDensidad->widget(), fila, 2);
    d->addWidget(etiqueta(5), fila++, 3);
    d->setRowMinimumHeight(fila++, 6);
    d->addWidget(etiqueta(6), fila, 0);
    d->addWidget(cmbCatControl->widget(), fila++, 2, 1, 2);
    d->addWidget(etiqueta(7), fila, 0);
    d->addWidget(CmbCatEjec->widget(), fila++, 2, 1, 2);
    d->setRowStretch(fila, 1);
    d->setColumnStretch(0, 1);

    auto* r = new QGridLayout(FrmResultados->clientWidget());
    r->setContentsMargins(10, 26, 10, 10);
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(5);
    const int cajas[] = {3, 4, 5, 6};
    for (int k = 0; k < 4; ++k) {
        r->addWidget(etiqueta(8 + 2 * k), k, 0);
        r->addWidget(etiqueta(9 + 2 * k), k, 1);
        r->addWidget(TxtQ(cajas[k])->widget(), k, 2);
        r->addLayout(unidades(cajas[k]), k, 3);
    }
    auto* def = new QGridLayout(FrmDeform->clientWidget());
    def->setContentsMargins(10, 26, 10, 8);
    def->setHorizontalSpacing(6);
    def->addWidget(etiqueta(16), 0, 0);
    def->addWidget(TxtQ(2)->widget(), 0, 1);
    def->addLayout(unidades(2), 0, 2);
    def->addWidget(etiqueta(17), 1, 0);
    def->addWidget(txtCoefFluencia->widget(), 1, 1);
    def->setColumnStretch(0, 1);
    def->setColumnMinimumWidth(2, 50);
    r->addWidget(FrmDeform->widget(), 4, 0, 1, 4);
    auto* seg = new QGridLayout(FrmSeguridad->clientWidget());
    seg->setContentsMargins(10, 26, 10, 8);
    seg->setHorizontalSpacing(6);
    seg->addWidget(etiqueta(18), 0, 0);
    seg->addWidget(etiqueta(19), 0, 1);
    seg->addWidget(txtGm->widget(), 0, 2);
    seg->setColumnStretch(0, 1);
    seg->setColumnMinimumWidth(3, 50);
    r->addWidget(FrmSeguridad->widget(), 5, 0, 1, 4);
    r->setRowStretch(6, 1);
    r->setColumnStretch(0, 1);

    auto* page = new QVBoxLayout(client());
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    auto* grupos = new QHBoxLayout;
    grupos->setSpacing(10);
    grupos->addWidget(FrmDatos->widget(), 1);
    grupos->addWidget(FrmResultados->widget(), 1);
    page->addLayout(grupos, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (controls::UCButton* b : {cmdAyuda.get(), CmdSalir.get()}) {
        b->widget()->setFixedSize(100, 28);
        botones->addWidget(b->widget());
    }
    page->addLayout(botones);
    window()->setFixedSize(window()->sizeHint().expandedTo(QSize(640, 380)));
}

void frmFabrica::wireHandlers()
{
    cmbTipoFabr->onClick([this] { cmbTipoFabr_Click(); });
    for (ComboBox* c : {cmbTipo.get(), cmbMortero.get(), cmbMuro.get(), cmbCatControl.get(), CmbCatEjec.get()})
        c->onClick([this] { CalResFabrica(); });
    for (int i = 0; i <= 6; ++i)
        TxtQ(i)->onChange([this] { CalResFabrica(); });
    TxtDensidad->onChange([this] { CalResFabrica(); });
    CmdSalir->onClick([this] { CmdSalir_Click(); });
    cmdAyuda->onClick([this] { cmdAyuda_Click(); });
}

void frmFabrica::Form_Load()
{
    TrapRetry(QStringLiteral("Form_Load"), {
        [this] {
            core::TraduceForm(*this);
            cargando_ = true;
        },
        [this] { core::CambiaUnidades(*this, core::normalisedSystem(core::Units.SistUnidades)); },
        [this] {
            for (ComboBox* c : {cmbTipoFabr.get(), cmbTipo.get(), cmbMuro.get(), cmbMortero.get(),
                                cmbCatControl.get(), CmbCatEjec.get()})
                c->setListIndex(0);
            cmbTipoFabr->setListIndex(2);
        },
        [this] { leeEstado(); },
        [this] {
            cargando_ = false;
            CalResFabrica();
        },
    });
    cargando_ = false;
}

QString frmFabrica::RutaEstado()
{
    if (core::Obra.RutaObra.isEmpty())
        return {};
    return platform::resolvePath(core::ConBarra(core::Obra.RutaObra) + QStringLiteral("Fabrica.dat"));
}

// A missing state file leaves the defaults; a damaged one is not read at
// all, so that no half of it mixes with the defaults.
void frmFabrica::leeEstado()
{
    const QString ruta = RutaEstado();
    if (ruta.isEmpty() || !platform::fileExists(ruta))
        return;
    QByteArray bytes;
    bool legible = true;
    try {
        bytes = platform::readFileBytes(ruta);
    } catch (const RunError&) {
        legible = false;
    }
    if (!legible || !EstadoFabricaValido(bytes)) {
        MsgBox(core::Msg(MsgFabricaDanada), MsgStyle::Exclamation);
        return;
    }
    core::LeeRegistros(*this, bytes);
}

// The unit kind's material and density. While a state file is read the
// file's own values stand.
void frmFabrica::cmbTipoFabr_Click()
{
    if (!core::Run.LeyendoElem) {
        const int t = cmbTipoFabr->listIndex();
        if (const auto preset = PresetTipoFabrica(t)) {
            // Bricks (kinds 0 to 2) are clay units: their preset material is 0.
            cmbTipo->setListIndex(preset->material);
            TxtDensidad->setText(QString::number(preset->densidad));
        }
    }
    CalResFabrica();
}

void frmFabrica::CalResFabrica()
{
    if (cargando_ || calculando_)
        return;
    calculando_ = true;
    Trap(QStringLiteral("calcular"), [this] {
        EntradaFabrica e;
        e.fb = building::NumeroCaja(*TxtQ(0));
        e.fm = building::NumeroCaja(*TxtQ(1));
        e.tipoFabrica = cmbTipoFabr->listIndex();
        e.material = cmbTipo->listIndex();
        e.mortero = cmbMortero->listIndex();
        e.muro = cmbMuro->listIndex();
        e.catControl = cmbCatControl->listIndex();
        e.catEjecucion = CmbCatEjec->listIndex();
        e.tecnicas = core::Units.SistUnidades == 1;
        const ResultadoFabrica r = CalculaFabrica(e);

        if (e.catEjecucion >= 0)
            core::Datos.CatEjecFab = std::int16_t(e.catEjecucion);

        auto dos = [](const std::optional<double>& v) { return v ? core::Formato2(*v) : QString(); };
        auto flexion = [&dos](const std::optional<double>& v) {
            return v && *v == 0 ? QStringLiteral("No") : dos(v);
        };
        txtFk->setText(r.fk ? platform::generalNumber(*r.fk) : QString());
        TxtQ(3)->setText(dos(r.fk));
        TxtQ(4)->setText(dos(r.fvk));
        TxtQ(5)->setText(flexion(r.fxk1));
        TxtQ(6)->setText(flexion(r.fxk2));
        TxtQ(2)->setText(r.E ? core::Formato0(*r.E) : QString());
        txtCoefFluencia->setText(dos(r.fluencia));
        txtGm->setText(dos(r.gammaM));
    });
    calculando_ = false;
}

void frmFabrica::cmdAyuda_Click()
{
    QList<int> numeros;
    for (int n = 1060; n <= 1071; ++n)
        numeros << n;
    numeros << 1067 << 1069 << 1072 << 1073;
    QStringList lineas;
    for (int n : numeros)
        lineas << core::Msg(n);
    MsgBox(lineas.join(QStringLiteral("\r\n")), MsgStyle::Question);
}

void frmFabrica::CmdSalir_Click()
{
    const QString ruta = RutaEstado();
    if (!ruta.isEmpty()) {
        try {
            core::FormGrabaFile(*this, ruta);
        } catch (const RunError& e) {
            MsgBox(core::Msg(MsgFabricaNoGuardada) + QStringLiteral("\r") + e.description, MsgStyle::Critical);
            return;
        }
    }
    unload();
}

// The results go to the window that opened the tool, however it is closed.
void frmFabrica::Form_Unload(int&)
{
    TextosFabrica t;
    t.fk = TxtQ(3)->text();
    t.fxk1 = TxtQ(5)->text();
    t.fxk2 = TxtQ(6)->text();
    t.gammaM = txtGm->text();
    t.densidad = TxtDensidad->text();
    t.catControl = cmbCatControl->listIndex();
    t.catEjecucion = CmbCatEjec->listIndex();
    DevuelveFabrica(Estado.FormOrigen, t);
}

} // namespace building::tools
