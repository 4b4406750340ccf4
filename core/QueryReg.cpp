#include "core/QueryReg.h"

#include "platform/system/Desktop.h"

#include <QStandardPaths>

namespace core {

void cQueryReg::ShellFolders()
{
    folders.clear();
    folders.insert(QStringLiteral("PERSONAL"), platform::documentsFolder());
    const struct { const char* name; QStandardPaths::StandardLocation location; } others[] = {
        {"DESKTOP", QStandardPaths::DesktopLocation},
        {"MY PICTURES", QStandardPaths::PicturesLocation},
        {"MY MUSIC", QStandardPaths::MusicLocation},
        {"MY VIDEO", QStandardPaths::MoviesLocation},
    };
    for (const auto& o : others) {
        const QString path = QStandardPaths::writableLocation(o.location);
        if (!path.isEmpty())
            folders.insert(QString::fromLatin1(o.name), path);
    }
}

QString cQueryReg::GetFolder(const QString& name)
{
    if (folders.isEmpty())
        ShellFolders();
    return folders.value(name.toUpper());
}

} // namespace core
