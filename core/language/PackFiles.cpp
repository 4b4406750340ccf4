#include "core/language/PackFiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace core {

namespace {

const QString DefaultLanguage = QStringLiteral("Español");

QSettings& store()
{
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                              QStringLiteral("Vericasta 3"), QStringLiteral("Vericasta 3"));
    return settings;
}

const QString LanguageKey = QStringLiteral("Preferencias/Lenguaje");

QString programFolder()
{
    const QString home = qEnvironmentVariable("VERICASTA_HOME");
    if (!home.isEmpty())
        return home;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Windows-1252 bytes 0x80..0x9F; the other bytes are the same as Latin-1.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decode(const char* data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = byte >= 0x80 && byte < 0xA0 ? QChar(HighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

} // namespace

QString IdiomaActual()
{
    return store().value(LanguageKey, DefaultLanguage).toString();
}

void GuardaIdioma(const QString& language)
{
    store().setValue(LanguageKey, language);
    store().sync();
}

QString CarpetaPaquetes()
{
    return withSlash(programFolder()) + QStringLiteral("lng/");
}

QString CarpetaIdioma()
{
    const QString lng = CarpetaPaquetes();
    const QString language = IdiomaActual();
    // The folder name is matched without regard to case, as the files are.
    const QStringList folders = QDir(lng).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        if (folder.compare(language, Qt::CaseInsensitive) == 0)
            return lng + folder + QLatin1Char('/');
    return lng + language + QLatin1Char('/');
}

QString BuscaArchivo(const QString& folder, const QString& name)
{
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files)
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return withSlash(folder) + file;
    return {};
}

QStringList PartirLineas(const QByteArray& bytes)
{
    QStringList lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines << decode(data + start, i - start);
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << decode(data + start, size - start);
    return lines;
}

std::optional<QStringList> LeeLineas(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return PartirLineas(file.readAll());
}

} // namespace core

namespace core {

QStringList IdiomasInstalados()
{
    const QString lng = CarpetaPaquetes();
    QStringList languages = QDir(lng).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    languages.removeIf([&](const QString& language) {
        const QString folder = lng + language;
        return BuscaArchivo(folder, QStringLiteral("LngForms.txt")).isEmpty()
            || BuscaArchivo(folder, QStringLiteral("MsgVericasta.txt")).isEmpty();
    });
    std::sort(languages.begin(), languages.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return languages;
}

} // namespace core
