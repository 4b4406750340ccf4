#include "shell/dialogs/Copiar.h"
#include "shell/dialogs/DialogButtons.h"

#include "core/Messages.h"
#include "core/language/TraduceForm.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Responder.h"
#include "shell/dialogs/DialogMessages.h"
#include "shell/dialogs/ModIcono.h"
#include "shell/dialogs/ObrasPrincipal.h"
#include "shell/dialogs/modDisco.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>

namespace shell {

using namespace platform;

void Copiar::build()
{
    setCaption(QStringLiteral("Copiar Obra"));
    create(Label1)->setCaption(QStringLiteral("Carpeta:"));
    create(direct)->setBorder(true);
    create(Label2)->setCaption(QStringLiteral("Obra a copiar:"));
    create(NombAct);
    create(Label3)->setCaption(QStringLiteral("Nombre de la copia:"));
    create(Nuev)->setText(QStringLiteral("NoNombre"));
    create(si)->setCaption(QStringLiteral("Aceptar"));
    create(Cancelar)->setCaption(QStringLiteral("Cancelar"));

    auto* grid = new QGridLayout(client());
    grid->addWidget(Label1->widget(), 0, 0);
    grid->addWidget(direct->widget(), 0, 1);
    grid->addWidget(Label2->widget(), 1, 0);
    grid->addWidget(NombAct->widget(), 1, 1);
    grid->addWidget(Label3->widget(), 2, 0);
    grid->addWidget(Nuev->widget(), 2, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(FilaBotones({si.get(), Cancelar.get()}), 3, 0, 1, 2);
    resizeTwips(6000, 2200);

    si->onClick([this] { si_Click(); });
    Cancelar->onClick([this] { unload(); });
    // Enter in the copy's name accepts, as in the new-project dialog.
    Nuev->onKeyPress([this](int& key) {
        if (key == '\r') {
            key = 0;
            si_Click();
        }
    });
}

void Copiar::Form_Load()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        direct->setCaption(CarpetaObras());
        NombAct->setText(ObraElegida());
        Nuev->setText(NombAct->text());
        Nuev->selectAll();
        // What the user types is the copy's name, never the source's.
        Nuev->setFocus();
    });
}

void CopiaObra(const QString& origen, const QString& destino)
{
    if (!QDir().mkdir(destino))
        throw RunError(75, {}, destino);
    const QDir desde(origen);
    for (const QString& nombre : listFolder(origen, QDir::Files)) {
        if (ArchivoDeSistema(nombre))
            continue;
        try {
            copyFileAtomically(desde.filePath(nombre), joinPath(destino, nombre));
        } catch (const RunError& e) {
            QDir(destino).removeRecursively();   // only the copy made here
            throw RunError(e.number, e.description, joinPath(destino, nombre));
        }
    }
}

void Copiar::si_Click()
{
    const QString origen = NombAct->text();
    const QString copia = Nuev->text();
    const QString carpeta = CarpetaObras();
    const QString cr = QStringLiteral("\r");
    if (origen.isEmpty() || carpeta.isEmpty()) {
        unload();
        return;
    }
    if (!NombreValido(origen) || !NombreValido(copia)) {
        MsgBox(core::Msg(MsgNombreObraNoValido), MsgStyle::Exclamation, core::Msg(165));
        return;
    }
    const QString fuente = resolvePath(joinPath(carpeta, origen));
    const QString destino = joinPath(carpeta, copia);
    if (!folderExists(fuente)) {
        MsgBox(core::Msg(203), MsgStyle::Exclamation, core::Msg(165));
    } else if (pathExists(destino)) {
        MsgBox(core::Msg(202), MsgStyle::Exclamation, core::Msg(165));
    } else {
        try {
            CopiaObra(fuente, destino);
        } catch (const RunError& e) {
            MsgBox(core::Msg(160) + cr + core::Msg(161) + cr + e.source, MsgStyle::Exclamation, core::Msg(165));
            return;
        }
        RefrescaObras();
    }
    unload();
}

} // namespace shell
