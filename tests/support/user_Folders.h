#pragma once
// Points the user's home, settings, data, cache, documents and the program
// folder at subfolders of `root`, so that nothing touches the real ones.
#include <QByteArray>
#include <QDir>
#include <QString>

namespace testsupport {

inline void pointUserFoldersAt(const QString& root)
{
    const QByteArray base = QDir(root).absolutePath().toUtf8();
    for (const char* sub : {"config", "data", "cache", "documents", "program"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_DOCUMENTS_DIR", base + "/documents");
    qputenv("XDG_RUNTIME_DIR", base);
    qputenv("VERICASTA_HOME", base + "/program");
}

} // namespace testsupport
