/*
 * Locates the files of the language packs and settles which language is really used. IdiomaEnUso
 * checks the stored setting, and the lookups for the current language go through it, so an
 * incomplete pack is replaced as a whole and not file by file. An empty path stands for "no such
 * file" throughout, and LeeLineas accepts it.
 */
#include "core/language/PackFiles.h"

#include <exception>

#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ShippedFiles.h"
#include "platform/settings/Settings.h"
#include "platform/text/TextFile.h"

namespace core {

namespace {

const QString MessageFile = QStringLiteral("MsgVericasta.txt");
const QString WindowTextFile = QStringLiteral("LngForms.txt");

bool holds(const QString& folder, const QString& name)
{
    return platform::fileExists(platform::joinPath(folder, name));
}

} // namespace

QString IdiomaActual()
{
    return platform::readSetting(platform::setting::Lenguaje);
}

void GuardaIdioma(const QString& language)
{
    platform::writeSetting(platform::setting::Lenguaje, language);
}

QString CarpetaPaquetes()
{
    return platform::languagePacksFolder();
}

namespace {

// A language names a folder directly inside "lng". A setting that would
// reach anywhere else (a path of either kind of separator, "..", an
// absolute path: a settings file from another machine, or edited by hand)
// names no pack, and nothing outside "lng" is read for it.
bool nombraCarpetaDeIdioma(const QString& language)
{
    return !language.isEmpty() && language != u"." && language != u".." && !language.contains(u'/')
        && !language.contains(u'\\') && !language.contains(QChar(0));
}

QString carpetaDe(const QString& language)
{
    // The language is appended directly, so the packs folder must already end in a separator.
    return platform::resolvePath(CarpetaPaquetes() + language) + QLatin1Char('/');
}

QString archivoDe(const QString& language, const QString& name)
{
    if (!nombraCarpetaDeIdioma(language))
        return {};
    const QString file = platform::shippedFileToRead(platform::resolvePath(carpetaDe(language) + name));
    // Existence is tested on the path shippedFileToRead returned, which is also the one handed to
    // the caller.
    return platform::fileExists(file) ? file : QString();
}

} // namespace

QStringList FaltanEnPaquete(const QString& language)
{
    QStringList missing;
    // A name refused by nombraCarpetaDeIdioma counts as lacking both files, which is how
    // IdiomaEnUso comes to reject such a setting.
    for (const QString& name : {MessageFile, WindowTextFile})
        if (archivoDe(language, name).isEmpty())
            missing << name;
    return missing;
}

QString IdiomaEnUso()
{
    const QString chosen = IdiomaActual();
    // IdiomaPropio is accepted without looking for its files, since it is also the fallback.
    return chosen == IdiomaPropio || FaltanEnPaquete(chosen).isEmpty() ? chosen : IdiomaPropio;
}

QString CarpetaIdioma()
{
    return carpetaDe(IdiomaEnUso());
}

QString ArchivoIdioma(const QString& name)
{
    return archivoDe(IdiomaEnUso(), name);
}

QString ArchivoIdiomaDistribuido(const QString& name)
{
    const QString lng = platform::installedFolder(QStringLiteral("lng"));
    const QString language = IdiomaEnUso();
    // With an empty language the path would point at a file directly inside "lng" and not in a
    // pack.
    if (lng.isEmpty() || language.isEmpty())
        return {};
    const QString path = platform::resolvePath(platform::joinPath(lng, language + QLatin1Char('/') + name));
    return platform::fileExists(path) ? path : QString();
}

std::optional<QStringList> LeeLineas(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    try {
        return platform::readTextLines(path);
    } catch (const std::exception&) {
        // A file that cannot be read is treated like a missing one, so callers have a single case
        // to handle.
        return std::nullopt;
    }
}

QStringList IdiomasInstalados()
{
    const QString lng = CarpetaPaquetes();
    QStringList languages = platform::listFolder(lng, QDir::Dirs);
    languages.removeIf([&](const QString& language) {
        const QString folder = lng + language;
        // Only folders with both files are offered, looked for directly in the packs folder.
        return !holds(folder, MessageFile) || !holds(folder, WindowTextFile);
    });
    return languages;
}

} // namespace core
