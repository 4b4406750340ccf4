#pragma once
// A watch over every event of the program, installed once for the run.
#include <QCoreApplication>
#include <QPointer>

namespace platform {

template <class Watch>
void InstallAppWatch()
{
    static QPointer<Watch> watch;
    if (watch || !qApp)
        return;
    watch = new Watch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace platform
