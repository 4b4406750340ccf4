#include "shell/splash/FicherosDistribuidos.h"

#include "platform/files/InstalledFolders.h"
#include "platform/forms/Responder.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

QStringList CarpetasDistribuidasQueFaltan(const QString& carpeta)
{
    QStringList faltan;
    for (const QString& name : {QStringLiteral("data"), QStringLiteral("lng")}) {
        const QString folder = QDir::cleanPath(carpeta + QLatin1Char('/') + name);
        if (!QFileInfo(folder).isDir())
            faltan << folder;
    }
    return faltan;
}

QString AvisoSinFicherosDistribuidos(const QStringList& faltan)
{
    const QString nl = QStringLiteral("\r\n");
    return QStringLiteral("No se encuentran los archivos que acompañan al programa: sus datos y sus paquetes de "
                          "idioma. Se han buscado en:")
        + nl + nl + faltan.join(nl) + nl + nl
        + QStringLiteral("Sin ellos el programa no puede mostrar sus textos y se cerrará. Vuelva a instalarlo "
                         "completo: esas carpetas van en \"share/vericasta\", junto a la carpeta \"bin\" del "
                         "programa.");
}

bool CompruebaFicherosDistribuidos(const QString& carpeta)
{
    const QStringList faltan = CarpetasDistribuidasQueFaltan(carpeta);
    if (faltan.isEmpty())
        return true;
    platform::MsgBox(AvisoSinFicherosDistribuidos(faltan), platform::MsgStyle::Critical);
    return false;
}

bool CompruebaFicherosDistribuidos() { return CompruebaFicherosDistribuidos(platform::installedFilesFolder()); }

} // namespace shell
