#include "shell/update/Infover.h"

#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"

#include <QStringList>

namespace shell {

void LimpiaCh13(QString& texto)
{
    if (texto.startsWith(QChar(13)))
        texto.remove(0, 1);
    if (texto.endsWith(QChar(13)))
        texto.chop(1);
}

Infover LeeInfover(const QByteArray& datos)
{
    const QStringList lineas = platform::decodeTextFile(datos).split(QChar(10), Qt::SkipEmptyParts);
    QString valores[4];
    for (int i = 0; i < 4 && i < lineas.size(); ++i) {
        QString linea = lineas[i];
        LimpiaCh13(linea);
        core::Campo(2, linea, valores[i], QChar(' '));
    }
    return {valores[0], valores[1], valores[2], valores[3]};
}

Comparacion ComparaVersion(const Infover& info)
{
    // A value that is no plain version number ("1e30", "x51") reads as 0.
    const double mayor = platform::versionNumber(info.mayor).value_or(0.0);
    const double menor = platform::versionNumber(info.menor).value_or(0.0);
    if (info.producto != QLatin1String(ProductoVericasta) || mayor != VersionMayor)
        return {};
    Comparacion c;
    c.versionWeb = core::FormatoPunto2(mayor + menor / 100);
    c.veredicto = menor > VersionMenor ? Veredicto::Nueva : Veredicto::SinNovedad;
    return c;
}

QString VersionPrograma() { return core::FormatoPunto2(VersionMayor + VersionMenor / 100.0); }

} // namespace shell
