#include "core/Shell.h"

#include "core/MessageSink.h"
#include "core/Messages.h"
#include "platform/files/FileNames.h"
#include "platform/files/Trash.h"
#include "platform/numbers/NumberText.h"
#include "platform/system/Desktop.h"

#include <QUrl>

namespace core {

bool EnviaMail(QString& direccion)
{
    direccion.prepend(QStringLiteral("mailto:"));
    return platform::openUrl(QUrl(direccion, QUrl::TolerantMode));
}

bool AbreWeb(QString& direccion)
{
    QUrl url(direccion, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url = QUrl::fromUserInput(direccion);
    return platform::openUrl(url);
}

std::int32_t AbreDocumento(QString& ruta)
{
    const QString path = platform::resolvePath(ruta);
    if (!platform::pathExists(path))
        return 2;
    return platform::openUrl(QUrl::fromLocalFile(path)) ? 33 : 31;
}

bool EjecutaPrograma(const QString& programa, const QStringList& argumentos)
{
    const platform::RunResult run = platform::runAndWait(platform::resolvePath(programa), argumentos);
    if (run.started)
        return true;
    ShowMessage(Msg(667) + QStringLiteral("\r\n") + Msg(668) + platform::plainNumber(run.errorNumber)
                    + u' ' + run.errorDescription,
                0, {});
    return false;
}

bool EnviaPapelera(const QString& ruta)
{
    switch (platform::moveToTrash(ruta)) {
    case platform::TrashResult::Moved:
        return true;
    case platform::TrashResult::Missing:
        return false;
    case platform::TrashResult::Failed:
        break;
    }
    ShowMessage(Msg(MsgPapeleraFallida) + QStringLiteral("\r\n") + ruta, 48, {});
    return false;
}

} // namespace core
