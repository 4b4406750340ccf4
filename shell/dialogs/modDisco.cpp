#include "shell/dialogs/modDisco.h"

#include "platform/files/FileNames.h"

namespace shell {

void SiguienteNombre(QString& nombre)
{
    const int n = int(nombre.size());
    if (n >= 3 && nombre[n - 3] == u'_' && nombre[n - 2].isDigit() && nombre[n - 1].isDigit()
        && nombre[n - 2].unicode() < 128 && nombre[n - 1].unicode() < 128) {
        const QString base = nombre.left(n - 3);
        const int siguiente = nombre.right(2).toInt() + 1;
        if (siguiente < 100)
            nombre = base + u'_' + QStringLiteral("%1").arg(siguiente, 2, 10, QLatin1Char('0'));
        else
            nombre = base + QStringLiteral("__00");
        return;
    }
    nombre += QStringLiteral("_00");
}

void NombreLibre(const QString& carpeta, QString& nombre)
{
    while (platform::pathExists(platform::joinPath(carpeta, nombre)))
        SiguienteNombre(nombre);
}

bool CaracterProhibido(QChar c)
{
    return QStringView(u"\\/:*?\"<>|").contains(c) || c.unicode() < 32 || c.unicode() == 127;
}

QString QuitaProhibidos(const QString& nombre)
{
    QString limpio;
    limpio.reserve(nombre.size());
    for (QChar c : nombre)
        if (!CaracterProhibido(c))
            limpio += c;
    return limpio;
}

bool NombreValido(const QString& nombre)
{
    const QString recortado = nombre.trimmed();
    if (recortado.isEmpty() || recortado == u"." || recortado == u"..")
        return false;
    for (QChar c : nombre)
        if (CaracterProhibido(c))
            return false;
    return true;
}

} // namespace shell
