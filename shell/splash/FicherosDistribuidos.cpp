#include "shell/splash/FicherosDistribuidos.h"

#include "platform/RunError.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ShippedFiles.h"
#include "platform/forms/Responder.h"

#include <QDir>
#include <QFileInfo>

namespace shell {
namespace {

// "" when the file is the one this build ships, else the line naming it:
// missing, unreadable, or not what was shipped (emptied, cut short or
// damaged while installing). Every file is read whole and hashed: the
// shipped files come to a few hundred kilobytes, a millisecond or so.
QString faltaFichero(const platform::ShippedFileInfo& f, const QString& path)
{
    QString why;
    try {
        // Opened as the program folder's seed opens it: without waiting on
        // a FIFO, and a regular file only.
        const QByteArray bytes = platform::readFileBytes(path);
        if (f.isCurrentVersion(bytes))
            return {};
        why = bytes.isEmpty() ? QStringLiteral("está vacío") : QStringLiteral("está dañado o incompleto");
    } catch (const platform::RunError& e) {
        why = platform::unreadableReason(path);
        // 53 with no other reason: simply not there.
        if (why.isEmpty() && e.number == 53)
            return path;
        if (why.isEmpty())
            why = QStringLiteral("no se puede leer");
    }
    return path + QStringLiteral(" (") + why + u')';
}

} // namespace

QStringList DistribuidosQueFaltan(const QString& carpeta)
{
    const QString raiz = QDir::cleanPath(carpeta);
    QStringList faltan;
    QStringList carpetasQueFaltan;
    for (const QString& name : {QStringLiteral("data"), QStringLiteral("lng")}) {
        if (!QFileInfo(raiz + u'/' + name).isDir()) {
            carpetasQueFaltan << name;
            faltan << raiz + u'/' + name;
        }
    }
    for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
        const QString relative = f.installedPath();
        if (carpetasQueFaltan.contains(relative.section(u'/', 0, 0)))
            continue;   // the folder is named already
        const QString line = faltaFichero(f, raiz + u'/' + relative);
        if (!line.isEmpty())
            faltan << line;
    }
    return faltan;
}

QString AvisoSinFicherosDistribuidos(const QStringList& faltan)
{
    const QString nl = QStringLiteral("\r\n");
    return QStringLiteral("No se encuentran los archivos que acompañan al programa: sus datos y sus paquetes de "
                          "idioma. Faltan, no se pueden leer o están dañados:")
        + nl + nl + faltan.join(nl) + nl + nl
        + QStringLiteral("Sin ellos el programa no puede mostrar sus textos ni hacer sus cálculos, y se cerrará. "
                         "Vuelva a instalarlo completo: sus archivos van en \"share/vericasta\", junto a la carpeta "
                         "\"bin\" del programa.");
}

bool CompruebaFicherosDistribuidos(const QString& carpeta)
{
    const QStringList faltan = DistribuidosQueFaltan(carpeta);
    if (faltan.isEmpty())
        return true;
    platform::MsgBox(AvisoSinFicherosDistribuidos(faltan), platform::MsgStyle::Critical);
    return false;
}

bool CompruebaFicherosDistribuidos() { return CompruebaFicherosDistribuidos(platform::installedFilesFolder()); }

} // namespace shell
