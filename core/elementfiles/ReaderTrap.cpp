#include "core/elementfiles/ReaderTrap.h"

#include "core/RunState.h"
#include "platform/forms/ErrorTrap.h"

namespace core {

bool TrapLector(const QString& routine, const std::function<void()>& body)
{
    platform::RunError error(0);
    try {
        body();
        return true;
    } catch (const platform::RunError& e) {
        error = e;
    } catch (const std::exception& e) {
        error = platform::RunError(51, {}, QString::fromLocal8Bit(e.what()));
    }
    Run.RutinaError = routine;
    if (platform::ReportError(routine, error)) {
        Run.RutinaError = QStringLiteral("Retry");
        return false;
    }
    Run.RutinaError = QStringLiteral("Ok");
    platform::EndProgram();
}

} // namespace core
