#include "platform/RunError.h"

namespace platform {

QString errorDescription(int number)
{
    switch (number) {
    case 5: return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case 6: return QStringLiteral("Desbordamiento");
    case 7: return QStringLiteral("Memoria insuficiente");
    case 9: return QStringLiteral("Subíndice fuera del intervalo");
    case 11: return QStringLiteral("División por cero");
    case 13: return QStringLiteral("No coinciden los tipos");
    case 51: return QStringLiteral("Error interno");
    case 52: return QStringLiteral("Nombre o número de archivo incorrecto");
    case 53: return QStringLiteral("No se ha encontrado el archivo");
    case 55: return QStringLiteral("El archivo ya está abierto");
    case 57: return QStringLiteral("Error de E/S en el dispositivo");
    case 58: return QStringLiteral("El archivo ya existe");
    case 61: return QStringLiteral("Disco lleno");
    case 62: return QStringLiteral("La entrada pasa del final del archivo");
    case 68: return QStringLiteral("Dispositivo no disponible");
    case 70: return QStringLiteral("Permiso denegado");
    case 75: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case 76: return QStringLiteral("No se ha encontrado la ruta de acceso");
    case 91: return QStringLiteral("Variable de objeto no establecida");
    case 340: return QStringLiteral("El elemento de la matriz de controles no existe");
    case 343: return QStringLiteral("El objeto no es una matriz");
    case 364: return QStringLiteral("Se descargó el objeto");
    case 380: return QStringLiteral("Valor de propiedad no válido");
    case 383: return QStringLiteral("Propiedad de sólo lectura");
    case 381: return QStringLiteral("Índice de matriz de propiedades no válido");
    case 438: return QStringLiteral("El objeto no admite esta propiedad o método");
    case 730: return QStringLiteral("No se encuentra el control");
    default: return {};
    }
}

} // namespace platform
