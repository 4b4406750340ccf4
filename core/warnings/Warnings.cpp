#include "core/warnings/Warnings.h"

#include "platform/forms/ErrorTrap.h"

namespace core {

void WarningsList::add(const QString& text)
{
    if (IndAviso < 0 || IndAviso > kLast)
        platform::Raise(9);
    Avisos[static_cast<std::size_t>(IndAviso)] = text;
    ++IndAviso;
}

int WarningsList::close()
{
    TotalAvisos = IndAviso - 1;
    return TotalAvisos;
}

void WarningsList::reset()
{
    Avisos.fill(QString());
    IndAviso = 1;
    TotalAvisos = 0;
}

} // namespace core
