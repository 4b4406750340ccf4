#include "shell/dialogs/NuevaEst.h"
#include "shell/dialogs/DialogButtons.h"

#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/language/TraduceForm.h"
#include "core/projectfiles/ProjectFiles.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"
#include "shell/DescripcionRtf.h"
#include "shell/dialogs/DialogMessages.h"
#include "shell/dialogs/ElidedPath.h"
#include "shell/dialogs/ModIcono.h"
#include "shell/dialogs/ObrasPrincipal.h"
#include "shell/dialogs/modDisco.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace shell {

using namespace platform;

void NuevaEst::build()
{
    setCaption(QStringLiteral("Nueva Obra a Vericasta"));
    create(Label7)->setCaption(QStringLiteral("Carpeta:"));
    create(direct);
    create(Label6)->setCaption(QStringLiteral("Nombre de la obra:"));
    create(Nuev)->setText(QStringLiteral("Obra_01"));
    create(Label1)->setCaption(QStringLiteral("Proyecto:"));
    create(Text1);
    create(Label2)->setCaption(QStringLiteral("Promotor:"));
    create(Text2);
    create(Label3)->setCaption(QStringLiteral("Arquitecto:"));
    create(Text3);
    create(Label4)->setCaption(QStringLiteral("Situación:"));
    create(Text4);
    create(Label5)->setCaption(QStringLiteral("Descripción:"));
    create(descrN)->setMultiLine(true);
    create(Frame1)->setCaption(QStringLiteral("Sistema de unidades"));
    create(OpSistema, 0, Frame1)->setCaption(QStringLiteral("Internacional"));
    create(OpSistema, 1, Frame1)->setCaption(QStringLiteral("Técnico"));
    create(lbST, 0, Frame1)->setCaption(QStringLiteral("Unidades: t, t/m, m·t, kg/m², kp/cm²"));
    create(lbSI, 0, Frame1)->setCaption(QStringLiteral("Unidades: kN, kN/m, m·kN, kN/m², N/mm²"));
    create(ChUsarIco)->setCaption(QStringLiteral("Usar icono de Vericasta en la carpeta de esta obra"));
    create(si)->setCaption(QStringLiteral("Aceptar"));
    create(Cancelar)->setCaption(QStringLiteral("Cancelar"));
    direct->setBorder(true);
    ShowPathElidedInTheMiddle(*direct);

    auto* grid = new QGridLayout(client());
    int row = 0;
    auto pair = [&](Label* label, QWidget* field) {
        grid->addWidget(label->widget(), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    pair(Label7, direct->widget());
    pair(Label6, Nuev->widget());
    pair(Label1, Text1->widget());
    pair(Label2, Text2->widget());
    pair(Label3, Text3->widget());
    pair(Label4, Text4->widget());
    grid->addWidget(Label5->widget(), row, 0, Qt::AlignTop);
    grid->addWidget(descrN->widget(), row, 1);
    grid->setRowStretch(row++, 1);
    auto* unidades = new QGridLayout(Frame1->clientWidget());
    unidades->addWidget(OpSistema(0)->widget(), 0, 0);
    unidades->addWidget(OpSistema(1)->widget(), 0, 1);
    unidades->addWidget(lbST(0)->widget(), 1, 0, 1, 2);
    unidades->addWidget(lbSI(0)->widget(), 2, 0, 1, 2);
    grid->addWidget(Frame1->widget(), row++, 0, 1, 2);
    grid->addWidget(ChUsarIco->widget(), row++, 0, 1, 2);
    grid->addLayout(FilaBotones({si.get(), Cancelar.get()}), row, 0, 1, 2);
    resizeTwips(7200, 6900);

    for (int i = 0; i <= 1; ++i)
        OpSistema(i)->onClick([this, i] { OpSistema_Click(i); });
    Nuev->onKeyPress([this](int& key) { Nuev_KeyPress(key); });
    Nuev->onChange([this] { Nuev_Change(); });
    si->onClick([this] { si_Click(); });
    Cancelar->onClick([this] { unload(); });
}

void NuevaEst::Form_Load()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        core::Principal.NuevaObra = false;
        const QString carpeta = CarpetaObras();
        direct->setCaption(carpeta);
        QString nombre = Nuev->text();
        NombreLibre(carpeta, nombre);
        Nuev->setText(nombre);
        Nuev->selectAll();
        OpSistema(core::normalisedSystem(core::Units.SistUnidades))->setValue(true);
        const bool icono = readSetting(setting::IconoCarpeta) != u"No";
        ChUsarIco->setValue(icono ? 1 : 0);
        core::Principal.UsarIconoCarpeta = icono;
    });
}

void NuevaEst::OpSistema_Click(int index)
{
    core::Units.SistUnidades = std::int16_t(index);
    core::CambiaUnidades(*this, index);
    core::Obra.UnidadesPref = std::int16_t(index);
}

void NuevaEst::Nuev_KeyPress(int& keyAscii)
{
    if (keyAscii == '\r') {
        keyAscii = 0;
        si_Click();
        return;
    }
    if (!platform::IsEditingKey(keyAscii) && CaracterProhibido(QChar(keyAscii)))
        keyAscii = 0;
}

// Pasted text gets the same filter as typed keys.
void NuevaEst::Nuev_Change()
{
    const QString limpio = QuitaProhibidos(Nuev->text());
    if (limpio != Nuev->text())
        Nuev->setText(limpio);
}

void NuevaEst::si_Click()
{
    const QString nombre = Nuev->text();
    const QString cr = QStringLiteral("\r");
    if (!NombreValido(nombre)) {
        MsgBox(core::Msg(MsgNombreObraNoValido) + cr + core::Msg(210), MsgStyle::Exclamation, core::Msg(165));
        return;
    }
    const QString ruta = joinPath(CarpetaObras(), nombre);
    if (pathExists(ruta)) {
        MsgBox(core::Msg(209) + cr + core::Msg(210), MsgStyle::Exclamation, core::Msg(165));
        return;
    }
    if (!creaObra(ruta, nombre))
        return;
    RefrescaObras();
    DescripcionRtf();
    MarcaObra(nombre);
    core::Principal.NuevaObra = true;
    unload();
}

// The folder, its icon and its description. On a failure the message is
// shown, nothing of the new project is left and the open project stays.
bool NuevaEst::creaObra(const QString& ruta, const QString& nombre)
{
    const QString cr = QStringLiteral("\r");
    if (!QDir().mkdir(ruta)) {
        MsgBox(core::Msg(160) + cr + core::Msg(161) + cr + ruta, MsgStyle::Exclamation, core::Msg(165));
        return false;
    }
    const bool icono = ChUsarIco->value() == 1;
    if (icono)
        PonIconoCarpeta(ruta, programFile(kIconoPrograma));
    core::Principal.UsarIconoCarpeta = icono;
    writeSetting(setting::IconoCarpeta, icono ? QStringLiteral("Si") : QStringLiteral("No"));

    const core::WorkingFolder antes = core::Obra;
    core::Obra.NombreObra = nombre;
    core::Obra.RutaObra = ruta;
    const QString crlf = QStringLiteral("\r\n");
    QString texto = core::Msg(204) + Text1->text() + crlf + core::Msg(205) + Text2->text() + crlf + core::Msg(206)
        + Text3->text() + crlf + core::Msg(207) + Text4->text() + crlf + core::Msg(208) + descrN->text();
    QString fichero = QStringLiteral("DESCR.~CE");
    QString modo = QStringLiteral("G");
    core::LeeGrabaObra(fichero, modo, texto);
    if (texto == u"No") {
        // The writer has told the user; the half-made project goes.
        QDir(ruta).removeRecursively();
        core::Obra.NombreObra = antes.NombreObra;
        core::Obra.RutaObra = antes.RutaObra;
        return false;
    }
    return true;
}

} // namespace shell
