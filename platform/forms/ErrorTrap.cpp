#include "platform/forms/ErrorTrap.h"

#include "platform/forms/Responder.h"

#include <cstdlib>

namespace platform {

namespace {

EndFunction& endFunction()
{
    static EndFunction end;
    return end;
}

bool& endRequested()
{
    static bool requested = false;
    return requested;
}

// Turns whatever was thrown into a RunError; ProgramEnded passes through.
template <class Fn>
bool runCaught(Fn&& fn, RunError& caught)
{
    try {
        fn();
        return true;
    } catch (const ProgramEnded&) {
        throw;
    } catch (const RunError& e) {
        caught = e;
    } catch (const std::exception& e) {
        caught = RunError(51, ErrorDescription(51), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        caught = RunError(51, ErrorDescription(51));
    }
    return false;
}

} // namespace

RunError::RunError(int number_, QString description_, QString source_, int line_)
    : number(number_), description(std::move(description_)), source(std::move(source_)), line(line_),
      what_(QStringLiteral("%1: %2").arg(number).arg(description).toUtf8())
{
}

const char* RunError::what() const noexcept { return what_.constData(); }

QString ErrorDescription(int number)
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

void Raise(int number, const QString& detail)
{
    QString text = ErrorDescription(number);
    if (!detail.isEmpty())
        text = text.isEmpty() ? detail : text + QStringLiteral(": ") + detail;
    throw RunError(number, text);
}

EndFunction SetEndProgram(EndFunction end)
{
    EndFunction previous = std::move(endFunction());
    endFunction() = std::move(end);
    return previous;
}

void EndProgram()
{
    if (endFunction())
        endFunction()();
    // The real end, also when a replaced function returned.
    if (endFunction())
        throw ProgramEnded{};
    std::exit(0);
}

bool ReportError(const QString& routine, const RunError& error)
{
    return responder().errorReport(routine, error);
}

bool Trap(const QString& routine, const std::function<void()>& body)
{
    RunError error(0, {});
    if (runCaught(body, error))
        return true;
    if (ReportError(routine, error))
        return false;
    EndProgram();
}

void TrapRetry(const QString& routine, std::initializer_list<std::function<void()>> steps)
{
    for (const auto& step : steps) {
        for (;;) {
            RunError error(0, {});
            if (runCaught(step, error))
                break;
            if (!ReportError(routine, error))
                EndProgram();
        }
    }
}

void RunHandler(const QString& routine, const std::function<void()>& handler)
{
    Trap(routine, handler);
}

namespace {
int depth = 0;
}

void FromEventLoop(const std::function<void()>& fn)
{
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } inside;
    try {
        fn();
    } catch (const ProgramEnded&) {
        endRequested() = true;
    } catch (...) {
        // Handlers run trapped; nothing else may reach the event loop.
    }
}

int EventLoopDepth() { return depth; }

bool ProgramEndRequested() { return endRequested(); }
void ClearProgramEndRequest() { endRequested() = false; }

} // namespace platform
