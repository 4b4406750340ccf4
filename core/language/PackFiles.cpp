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

QString CarpetaIdioma()
{
    return platform::resolvePath(CarpetaPaquetes() + IdiomaActual()) + QLatin1Char('/');
}

QString ArchivoIdioma(const QString& name)
{
    const QString path = platform::resolvePath(CarpetaIdioma() + name);
    return platform::fileExists(path) ? platform::shippedFileToRead(path) : QString();
}

QString ArchivoIdiomaDistribuido(const QString& name)
{
    const QString lng = platform::installedFolder(QStringLiteral("lng"));
    if (lng.isEmpty() || IdiomaActual().isEmpty())
        return {};
    const QString path = platform::resolvePath(platform::joinPath(lng, IdiomaActual() + QLatin1Char('/') + name));
    return platform::fileExists(path) ? path : QString();
}

std::optional<QStringList> LeeLineas(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    try {
        return platform::readTextLines(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QStringList IdiomasInstalados()
{
    const QString lng = CarpetaPaquetes();
    QStringList languages = platform::listFolder(lng, QDir::Dirs);
    languages.removeIf([&](const QString& language) {
        const QString folder = lng + language;
        return !holds(folder, MessageFile) || !holds(folder, WindowTextFile);
    });
    return languages;
}

} // namespace core
