#include "shell/dialogs/ModIcono.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/files/Trash.h"
#include "platform/text/Cp1252.h"

#include <QFileInfo>

namespace shell {

QByteArray ContenidoDesktopIni()
{
    const QString texto = QStringLiteral("[.ShellClassInfo]\r\nIconFile=") + kMiIcono
        + QStringLiteral("\r\nIconIndex=0\r\nInfoTip=") + kInfoTipObra + QStringLiteral("\r\n");
    return platform::encodeCp1252(texto);
}

namespace {

// An old file of the folder goes to the bin; false when it is still there.
bool Retira(const QString& ruta)
{
    return platform::moveToTrash(ruta) != platform::TrashResult::Failed;
}

} // namespace

void PonIconoCarpeta(const QString& carpeta, const QString& icono)
{
    try {
        if (!platform::fileExists(icono))
            return;
        const QByteArray imagen = platform::readFileBytes(icono);
        // Folders and files carry no hidden or system marks here: the names
        // of the two files are what keeps them out of project copies.
        const QString ini = platform::joinPath(carpeta, kDesktopIni);
        if (platform::pathExists(ini) && !Retira(ini))
            return;
        platform::writeFileAtomically(ini, ContenidoDesktopIni());
        const QString ico = platform::joinPath(carpeta, kMiIcono);
        if (platform::pathExists(ico) && !Retira(ico))
            return;
        platform::writeFileAtomically(ico, imagen);
    } catch (const platform::RunError&) {
        // No icon; the project itself is not affected.
    }
}

bool ArchivoDeSistema(const QString& nombre)
{
    return nombre.startsWith(u'.') || nombre.compare(kDesktopIni, Qt::CaseInsensitive) == 0
        || nombre.compare(kMiIcono, Qt::CaseInsensitive) == 0;
}

} // namespace shell
