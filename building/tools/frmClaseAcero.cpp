#include "building/tools/frmClaseAcero.h"

#include "building/tools/ClaseAceroCalc.h"
#include "controls/pickers/SectionTable.h"
#include "core/MainWindowState.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/language/TraduceForm.h"
#include "core/materials/Materials.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/rtf/RichTextEdit.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace building::tools {

using namespace platform;

namespace {

const QStringList kSeries = {QStringLiteral("UPN"), QStringLiteral("IPN"), QStringLiteral("IPE"),
                             QStringLiteral("HEA"), QStringLiteral("HEB"), QStringLiteral("HEM")};

const QString kNoSoportada = QStringLiteral("Sección no soportada");

} // namespace

void frmClaseAcero::build()
{
    setCaption(QStringLiteral(" Definición de la clase de acero"));
    create(UCframeINI)->setCaption(QStringLiteral("Datos iniciales"));
    create(lblAcer, UCframeINI)->setCaption(QStringLiteral("Acero"));
    create(CmbAcero, UCframeINI);
    for (const char* a : {"Idem gral.", "A37", "A42", "A52", "S 235", "S 275", "S 355", "S 450"})
        CmbAcero->addItem(QString::fromLatin1(a));
    create(LblPerfil, UCframeINI)->setCaption(QStringLiteral("Perfil"));
    create(CmbPerfil, UCframeINI);
    for (const QString& s : kSeries)
        CmbPerfil->addItem(s);
    create(UCPerfil1, UCframeINI);
    for (int i = 0; i < 6; ++i) {
        create(CmbTam, i, UCframeINI)->setVisible(false);
        for (const QString& tam : controls::TamanosSerie(i))
            CmbTam(i)->addItem(tam);
    }
    create(RichTextBox1);
    create(CmdCalcular)->setCaption(QStringLiteral("CALCULAR"));
    create(CmdSalir)->setCaption(QStringLiteral("SALIR"));
    layOut();

    CmbAcero->onClick([this] { CmdCalcular_Click(); });
    CmbPerfil->onClick([this] {
        UCPerfil1->setPerfil(CmbPerfil->text());
        CmdCalcular_Click();
    });
    CmdCalcular->onClick([this] { CmdCalcular_Click(); });
    CmdSalir->onClick([this] { unload(); });
    // The table is of one series: another series picked in the selector
    // leaves none until the table is computed again.
    UCPerfil1->onClick([this] {
        if (!calculando_ && UCPerfil1->Perfil() != serieTabla_) {
            RichTextBox1->setText(QString());
            serieTabla_.clear();
        }
    });
}

void frmClaseAcero::layOut()
{
    auto* g = new QGridLayout(UCframeINI->clientWidget());
    g->setContentsMargins(10, 26, 10, 10);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->addWidget(lblAcer->widget(), 0, 0);
    CmbAcero->widget()->setMinimumWidth(100);
    g->addWidget(CmbAcero->widget(), 0, 1);
    g->addWidget(LblPerfil->widget(), 1, 0);
    g->addWidget(CmbPerfil->widget(), 1, 1);
    UCPerfil1->widget()->setFixedSize(UCPerfil1->widget()->sizeHint().expandedTo(QSize(190, 120)));
    g->addWidget(UCPerfil1->widget(), 0, 2, 3, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(3, 1);
    auto* botones = new QVBoxLayout;
    for (controls::UCButton* b : {CmdCalcular.get(), CmdSalir.get()}) {
        b->widget()->setFixedSize(110, 28);
        botones->addWidget(b->widget());
    }
    botones->addStretch(1);
    g->addLayout(botones, 0, 4, 3, 1);

    RichTextEdit* edit = RichTextBox1->edit();
    edit->setReadOnly(true);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setTabStopDistance(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11);

    auto* page = new QVBoxLayout(client());
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(8);
    page->addWidget(UCframeINI->widget());
    page->addWidget(RichTextBox1->widget(), 1);
    window()->resize(QSize(820, 620));
}

void frmClaseAcero::Form_Load()
{
    Trap(QStringLiteral("Form_Load"), [this] { core::TraduceForm(*this); });
}

void frmClaseAcero::Form_Activate() { CmdCalcular_Click(); }

void frmClaseAcero::CmdCalcular_Click()
{
    const int lista = CmbAcero->listIndex();
    const int grado = lista == 0 ? core::Datos.TipoAceroLam : lista - 1;
    const auto limites = lista < 0 ? std::nullopt : LimitesAcero(core::FyAcero(grado));
    if (!limites) {
        RichTextBox1->setText(QString());
        serieTabla_.clear();
        return;
    }
    const int serie = kSeries.indexOf(UCPerfil1->Perfil());
    if (serie < 0) {
        MsgBox(kNoSoportada);
        return;
    }
    QString tabla = CabeceraClases();
    ComboBox* tamanos = CmbTam(serie);
    const QScopedValueRollback<bool> calculando(calculando_, true);
    for (int i = 0; i < tamanos->listCount(); ++i) {
        UCPerfil1->setTamano(tamanos->list(i));
        DoEvents();
        QString canto = UCPerfil1->Canto(), ancho = UCPerfil1->Ancho(), ala = UCPerfil1->EspAla(),
                alma = UCPerfil1->EspAlma();
        SeccionClase s;
        s.h = float(10 * core::ValPunto(canto));
        s.b = float(10 * core::ValPunto(ancho));
        s.tf = float(10 * core::ValPunto(ala));
        s.tw = float(10 * core::ValPunto(alma));
        const QString fila = FilaClase(kSeries[serie], s, *limites);
        if (!fila.isEmpty())
            tabla += QStringLiteral("\r\n") + fila;
    }
    RichTextBox1->setText(tabla);
    serieTabla_ = kSeries[serie];
}

bool AbreClaseAcero(int indiceAcero, const QString& perfil)
{
    frmClaseAcero& f = Forms::instance<frmClaseAcero>();
    f.CmbAcero->setListIndex(indiceAcero);
    f.UCPerfil1->setPerfil(perfil);
    const int serie = kSeries.indexOf(perfil);
    if (serie < 0) {
        MsgBox(kNoSoportada);
        // Nothing of this opening stays behind for the next one.
        f.unload();
        return false;
    }
    f.CmbPerfil->setListIndex(serie);
    core::SiempreEncima(core::Principal.SiempreVisible, f);
    f.show(Form::Modal);
    return true;
}

} // namespace building::tools
