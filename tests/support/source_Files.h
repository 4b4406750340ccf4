#pragma once
// Files of the source tree, found from a source file's __FILE__. The
// compiler cache may make that path relative to the folder the tests were
// compiled in, which is also the test programs' folder; the programs run in
// a current folder of their own, so the path is taken from there.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testsupport {

// The folder that holds the source file `file` (pass __FILE__).
inline QDir sourceFolder(const char* file)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString::fromUtf8(file));
    return QFileInfo(path).absoluteDir();
}

} // namespace testsupport
