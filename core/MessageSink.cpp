#include "core/MessageSink.h"

#include <QDebug>

namespace core {
namespace {

MessageSink& sink()
{
    static MessageSink current;
    return current;
}

} // namespace

void setMessageSink(MessageSink newSink) { sink() = std::move(newSink); }

void ShowMessage(const QString& prompt, int style, const QString& title)
{
    if (sink())
        sink()(prompt, style, title);
    else
        qWarning().noquote() << title << prompt;
}

} // namespace core
