#include "platform/files/WriteLeftovers.h"

#include "imaging/io/AtomicFile.h"

#include <QFile>

namespace platform {

int removeWriteLeftovers(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    return imaging::io::removeLeftovers(QFile::encodeName(folder).toStdString());
}

} // namespace platform
