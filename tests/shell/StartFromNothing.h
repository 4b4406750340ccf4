#pragma once
// The run-time state a start begins with: no project, no messages, no
// element table, the start's own steps, and the program's Spanish pack
// installed in the program folder.
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/rtf/MRtf.h"
#include "core/units/Units.h"
#include "shell/splash/Arranque.h"
#include "support/language_support.h"

#include <QString>

inline void resetForAStart()
{
    core::Run.reset();
    core::Obra.reset();
    core::Msg.reset();
    core::Tabla.reset();
    core::Units.reset();
    core::mRtf.reset();
    shell::Inicio.reset();
    shell::RestablecePasos();
    language_support::removePacks();
    language_support::installPack(QStringLiteral("lng/Español"), QStringLiteral("Español"));
}
