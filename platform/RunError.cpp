#include "platform/RunError.h"

namespace platform {

QString errorDescription(int number)
{
    switch (number) {
    case 5: return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case 6: return QStringLiteral("Desbordamiento");
    case 9: return QStringLiteral("El subíndice está fuera del intervalo");
    case 11: return QStringLiteral("División por cero");
    case 13: return QStringLiteral("No coinciden los tipos");
    case 52: return QStringLiteral("Nombre o número de archivo incorrecto");
    case 53: return QStringLiteral("No se encontró el archivo");
    case 61: return QStringLiteral("Disco lleno");
    case 62: return QStringLiteral("La entrada pasa del final del archivo");
    case 68: return QStringLiteral("Dispositivo no disponible");
    case 70: return QStringLiteral("Permiso denegado");
    case 75: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case 76: return QStringLiteral("No se encontró la ruta de acceso");
    default: return {};
    }
}

} // namespace platform
