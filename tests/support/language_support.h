#pragma once
// Language packs for tests: the packs of the source tree, and packs written
// into the test's program folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <initializer_list>

namespace language_support {

// The top folder of the source tree.
inline QString sourceRoot()
{
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines joined with CR LF, each given as Windows-1252 bytes.
inline QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

inline QString programFolder()
{
    return qEnvironmentVariable("VERICASTA_HOME");
}

// Writes <program folder>/lng/<language>/<file>.
inline void writePackFile(const QString& language, const QString& file, const QByteArray& bytes)
{
    const QString folder = programFolder() + QStringLiteral("/lng/") + language;
    QDir().mkpath(folder);
    QFile out(folder + QLatin1Char('/') + file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

// Copies a pack of the source tree (lng/<name> or tests/fixtures/lng/<name>).
inline void installPack(const QString& sourceFolder, const QString& language)
{
    for (const char* file : {"MsgVericasta.txt", "LngForms.txt"}) {
        const QString from = sourceRoot() + QLatin1Char('/') + sourceFolder + QLatin1Char('/') + QLatin1String(file);
        if (QFile::exists(from))
            writePackFile(language, QLatin1String(file), readFile(from));
    }
}

inline void removePacks()
{
    QDir(programFolder() + QStringLiteral("/lng")).removeRecursively();
}

// The stored language setting, absent again.
inline void forgetLanguageSetting()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vericasta 3"),
                       QStringLiteral("Vericasta 3"));
    settings.remove(QStringLiteral("Preferencias/Lenguaje"));
    settings.sync();
}

} // namespace language_support
