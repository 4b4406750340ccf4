#include "platform/forms/DoEvents.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

namespace {
int count = 0;
}

void DoEvents()
{
    ++count;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Windows unloaded from their own handlers go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int DoEventsCount() { return count; }
void ResetDoEventsCount() { count = 0; }

} // namespace platform
