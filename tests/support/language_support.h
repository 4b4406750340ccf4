#pragma once
// Language packs for tests: the packs of the source tree, and packs written
// into the test's program folder.
#include "support/source_Files.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "platform/settings/Settings.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

namespace language_support {

// The top folder of the source tree.
inline QString sourceRoot()
{
    return testsupport::sourceFolder(__FILE__).absoluteFilePath(QStringLiteral("../.."));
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

// The lines of a pack file's bytes, read as the program reads them.
inline QStringList packLines(const QByteArray& bytes)
{
    return platform::splitLines(platform::decodeCp1252(bytes));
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
    platform::writeSetting(platform::setting::Lenguaje, QString());
}

} // namespace language_support
