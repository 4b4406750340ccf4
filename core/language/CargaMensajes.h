#pragma once
#include <QStringList>

#include "core/Messages.h"

namespace core {

// Loads the message table of the current language: line n of its
// MsgVericasta.txt becomes text n. Texts the file does not reach keep what
// they held; without the file nothing changes. Returns whether a file was read.
bool CargaMensajes();

// Line n of the list becomes text n; lines beyond the table are ignored.
void CargaLineasMensajes(const QStringList& lines, MessageTable& table);

} // namespace core
