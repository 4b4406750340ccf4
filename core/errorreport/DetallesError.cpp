/*
 * Builds the text of a run-time error from the error record, the routine name and a moment the
 * caller passes in. DetallesError formats that date and the version itself but never reads the
 * clock, so the caller fixes which moment is reported. The replaceable clock is one function-local
 * static shared by its setter and AhoraError.
 */
#include "core/errorreport/DetallesError.h"

#include "core/errorreport/AppVersion.h"
#include "platform/RunError.h"
#include "platform/numbers/NumberText.h"

#include <QLocale>

namespace core {
namespace {

RelojError& reloj()
{
    static RelojError r;
    return r;
}

} // namespace

void SetRelojError(RelojError clock) { reloj() = std::move(clock); }

QDateTime AhoraError() { return reloj() ? reloj()() : QDateTime::currentDateTime(); }

QString FechaHoraCorta(const QDateTime& when)
{
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // A short format without seconds gets them behind the minutes: "H:mm" becomes "H:mm:ss".
    if (!timeFormat.contains(u's'))
        timeFormat.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' + locale.toString(when.time(), timeFormat);
}

QString VersionInforme()
{
    // 3 + 50 / 100 + 0 / 1000 gives 3.5. The parts share one number, so a revision of 10 would
    // read as 3.510 and a minor of 100 as 4.000.
    const double version = AppVersion::Major + AppVersion::Minor / 100.0 + AppVersion::Revision / 1000.0;
    return platform::fixedNumber(version, 3);
}

QString DetallesError(const platform::RunError& error, const QString& rutina, const QDateTime& when)
{
    const QString nl = QStringLiteral("\r\n");
    return QStringLiteral("Vericasta 3") + QStringLiteral(" v.") + VersionInforme() + QStringLiteral("  ")
        + QStringLiteral("Se produjo un error el ") + FechaHoraCorta(when) + nl
        + QStringLiteral("Número: ") + QString::number(error.number) + nl
        + QStringLiteral("Causa: ") + error.description + nl
        + QStringLiteral("Origen: ") + error.source + nl
        + QStringLiteral("Línea: ") + QString::number(error.line) + nl
        + rutina;
}

} // namespace core
