#pragma once
// Where the shared routines send a message for the user. The window layer
// installs a sink that shows it in its message box (through its responder);
// without one the text goes to the warning log. `style` is the classic
// message-box style (0 no icon, 16 critical, 48 exclamation, 64 information).
#include <QString>

#include <functional>

namespace core {

using MessageSink = std::function<void(const QString& prompt, int style, const QString& title)>;

void setMessageSink(MessageSink sink);   // an empty function restores the log
void ShowMessage(const QString& prompt, int style = 0, const QString& title = {});

} // namespace core
