#pragma once
#include <QStringList>

#include "core/Messages.h"

namespace core {

// Loads the message table of the current language: line n of its
// MsgVericasta.txt becomes text n. Texts the file does not reach keep what
// they held; without the file nothing changes. But when the program ships a
// pack of that language, a text the file lacks or leaves empty (or every
// text, without the file) is taken from the shipped one: a pack the user
// changed, kept from an earlier version, leaves no message of this version
// blank. Returns whether the program folder's file was read.
bool CargaMensajes();

// Line n of the list becomes text n; lines beyond the table are ignored.
void CargaLineasMensajes(const QStringList& lines, MessageTable& table);

// Text n := line n of `shipped` wherever line n of `kept` is empty or missing
// and the shipped line is not.
void CompletaMensajes(const QStringList& kept, const QStringList& shipped, MessageTable& table);

} // namespace core
