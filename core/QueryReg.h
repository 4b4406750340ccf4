#pragma once
// Named user folders, looked up by name without regard to case. Of the
// folder names only "Personal" (the documents folder) is used; the collection
// is filled on first use and never refreshed. Names without an entry give "".
#include <QMap>
#include <QString>

namespace core {

class cQueryReg {
public:
    QString GetFolder(const QString& name);

private:
    void ShellFolders();
    QMap<QString, QString> folders;   // keys in capitals
};

} // namespace core
