#pragma once
// The details of a run-time error as the error report shows them: product
// and version, date and time, number, cause, origin, line and the failing
// routine, lines ended by CR LF.
#include <QDateTime>
#include <QString>

#include <functional>

namespace platform {
struct RunError;
}

namespace core {

// The clock of the report (tests install a fixed one; an empty function
// goes back to the system clock).
using RelojError = std::function<QDateTime()>;
void SetRelojError(RelojError clock);
QDateTime AhoraError();

// Date and time in the regional short format, with seconds.
QString FechaHoraCorta(const QDateTime& when);

// Major + minor / 100 + revision / 1000 with three decimals and the
// regional decimal separator ("3,500").
QString VersionInforme();

// The details text; `rutina` ends it without a line break.
QString DetallesError(const platform::RunError& error, const QString& rutina, const QDateTime& when);

} // namespace core
