#include "building/common/JoistFile.h"

#include "building/common/PrintUsing.h"
#include "core/Subrut.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ShippedFiles.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"

#include <cmath>
#include <vector>

namespace building {

namespace {

QString joistName(const QString& text)
{
    QString name = text.trimmed();
    name.replace(u' ', u'_');
    return name.left(LongitudNombreVigueta).leftJustified(LongitudNombreVigueta, u' ');
}

std::optional<QByteArray> readAll(const QString& path)
{
    try {
        QByteArray bytes = platform::readFileBytes(path);
        if (bytes.isEmpty())
            return std::nullopt;
        return bytes;
    } catch (const platform::RunError&) {
        return std::nullopt;
    }
}

QString firstField(const QString& line)
{
    QString field;
    core::Campo(1, line, field, u' ');
    return field;
}

} // namespace

std::vector<LineaFichero> LineasFichero(const QByteArray& bytes)
{
    std::vector<LineaFichero> lines;
    const QByteArrayView all(bytes);
    lines.reserve(size_t(all.count('\n')) + 1);
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype lf = all.indexOf('\n', start);
        const qsizetype stop = lf < 0 ? all.size() : lf;                  // where the content ends
        const qsizetype next = lf < 0 ? all.size() : lf + 1;              // where the next line starts
        const qsizetype cr = stop > start && all[stop - 1] == '\r' ? 1 : 0;
        lines.push_back({all.sliced(start, stop - cr - start), all.sliced(stop - cr, next - stop + cr)});
        start = next;
    }
    return lines;
}

QString LineaVigueta(const FichaVigueta& sheet)
{
    std::vector<double> values;
    for (int k = 1; k < 13; ++k) {
        QString text = sheet[std::size_t(k)];
        values.push_back(std::fabs(core::ValPunto(text)));
    }
    values.push_back(0);
    return QStringLiteral("    ") + joistName(sheet[0]) + PrintUsing(MascaraVigueta, values, Blanco::Cero);
}

FichaVigueta CamposVigueta(const QString& line)
{
    FichaVigueta sheet;
    for (int k = 0; k < 13; ++k)
        core::Campo(k + 1, line, sheet[std::size_t(k)], u' ');
    return sheet;
}

QString RutaViguetas() { return platform::shippedFilePath(platform::ShippedFile::JoistCatalogue); }

QString RutaCopiaViguetas(const QString& path) { return platform::resolvePath(path + QStringLiteral("_00")); }

std::optional<QString> LineaViguetas(const QByteArray& bytes, int n)
{
    if (bytes.isEmpty())
        return std::nullopt;
    const std::vector<LineaFichero> lines = LineasFichero(bytes);
    const std::size_t last = lines.size() - 1;
    const std::size_t k = n >= 1 ? std::min(std::size_t(n - 1), last) : 0;
    return platform::decodeCp1252(lines[k].content);
}

QByteArray RenuevaViguetas(const QByteArray& bytes, const QString& key, const QString& line)
{
    const QByteArray replacement = platform::encodeCp1252(line);
    QByteArray renewed;
    renewed.reserve(bytes.size() + 128);
    for (const LineaFichero& l : LineasFichero(bytes)) {
        const bool match = !key.isEmpty() && firstField(platform::decodeCp1252(l.content)) == key;
        renewed.append(match ? QByteArrayView(replacement) : l.content);
        renewed.append(l.end);
    }
    return renewed;
}

std::optional<QString> LeeLineaViguetas(const QString& path, int n)
{
    const std::optional<QByteArray> bytes = readAll(path);
    return bytes ? LineaViguetas(*bytes, n) : std::nullopt;
}

GuardadoViguetas GuardaLineaViguetas(const QString& path, const QString& key, const QString& line)
{
    const std::optional<QByteArray> old = readAll(path);
    if (!old)
        return GuardadoViguetas::SinFichero;
    return RenuevaConCopia(path, *old, RenuevaViguetas(*old, key, line));
}

GuardadoViguetas RenuevaConCopia(const QString& path, const QByteArray& old, const QByteArray& renewed)
{
    try {
        platform::writeFileAtomically(path, renewed);
    } catch (const platform::RunError&) {
        return GuardadoViguetas::FalloEscritura;
    }
    try {
        platform::writeFileAtomically(RutaCopiaViguetas(path), old);
    } catch (const platform::RunError&) {
        return GuardadoViguetas::FalloCopia;
    }
    return GuardadoViguetas::Hecho;
}

} // namespace building
