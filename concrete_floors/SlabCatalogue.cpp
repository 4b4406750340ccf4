#include "concrete_floors/SlabCatalogue.h"

#include "building/common/PrintUsing.h"
#include "core/Subrut.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"

#include <algorithm>
#include <cmath>

namespace concrete_floors {

using building::LineaFichero;

namespace {

const QByteArray& separatorBytes()
{
    static const QByteArray bytes = platform::encodeCp1252(SeparadorForjados);
    return bytes;
}

bool isSeparator(const LineaFichero& line) { return line.content == separatorBytes(); }

QString field(const QString& line, int n)
{
    QString text;
    core::Campo(n, line, text, u' ');
    return text;
}

QString lineText(const std::vector<LineaFichero>& lines, std::size_t i)
{
    return i < lines.size() ? platform::decodeCp1252(lines[i].content) : QString();
}

// A line's own end, or CR LF for a last line without one (or with a bare CR).
QByteArrayView endOf(const LineaFichero& line) { return line.end.endsWith('\n') ? line.end : QByteArrayView("\r\n"); }

} // namespace

QString FicheroCatalogo(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("ForjArma.txt");
    case 1: return QStringLiteral("ForjPret.txt");
    case 2: return QStringLiteral("ForjAlve.txt");
    default: return {};
    }
}

QString RutaCatalogo(int kind) { return platform::programFile(FicheroCatalogo(kind)); }

QStringList ListaForjados(const QByteArray& bytes)
{
    const std::vector<LineaFichero> lines = building::LineasFichero(bytes);
    QStringList names;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isSeparator(lines[i]))
            names << lineText(lines, i + 1);
    return names;
}

std::optional<LecturaForjado> LeeForjado(const QByteArray& bytes, int n)
{
    const std::vector<LineaFichero> lines = building::LineasFichero(bytes);
    std::size_t i = 0;
    int found = 0;
    while (i < lines.size() && found < n)
        if (isSeparator(lines[i++]))
            ++found;
    if (n < 1 || found < n)
        return std::nullopt;

    LecturaForjado r;
    r.ficha.nombre = lineText(lines, i++);
    const QString dimensions = lineText(lines, i++);
    for (int k = 0; k < 4; ++k)
        r.ficha.dimensiones[std::size_t(k)] = field(dimensions, k + 1);
    QString count = field(lineText(lines, i++), 1);
    const double value = core::ValPunto(count);
    r.filas = value > MaxFilasForjado ? MaxFilasForjado + 1 : int(std::lround(value));
    if (r.filas > MaxFilasForjado) {
        r.filas = MaxFilasForjado;
        r.recortada = true;
    }
    for (int row = 0; row < r.filas; ++row)
        r.ficha.viguetas.push_back(building::CamposVigueta(lineText(lines, i++)));
    return r;
}

QByteArray LineasForjado(const FichaForjado& ficha)
{
    std::vector<double> dims;
    for (QString text : ficha.dimensiones)
        dims.push_back(std::fabs(core::ValPunto(text)));
    QString text = SeparadorForjados + QStringLiteral("\r\n") + ficha.nombre + QStringLiteral("\r\n")
                 + building::PrintUsing(MascaraDimensiones, dims, building::Blanco::Cero) + QStringLiteral("\r\n")
                 + QStringLiteral(" %1 \r\n").arg(ficha.viguetas.size());
    for (const building::FichaVigueta& row : ficha.viguetas)
        text += building::LineaVigueta(row) + QStringLiteral("\r\n");
    return platform::encodeCp1252(text);
}

int FilaSinNombre(const FichaForjado& ficha)
{
    for (std::size_t i = 0; i < ficha.viguetas.size(); ++i)
        if (ficha.viguetas[i][0].trimmed().isEmpty())
            return int(i) + 1;
    return 0;
}

QByteArray RenuevaCatalogo(const QByteArray& bytes, int k, const std::optional<QByteArray>& record)
{
    if (k < 1)
        return bytes;
    const std::vector<LineaFichero> lines = building::LineasFichero(bytes);
    QByteArray out;
    out.reserve(bytes.size() + (record ? record->size() : 0));
    std::size_t i = 0;
    int count = 0;
    bool reached = false;
    // Every line before the k-th separator stays.
    while (i < lines.size()) {
        const LineaFichero& line = lines[i++];
        if (isSeparator(line) && ++count == k) {
            reached = true;
            break;
        }
        out.append(line.content).append(endOf(line));
    }
    if (record)
        out += *record;
    // The old record k goes, up to the next separator; from there on every line stays.
    if (reached) {
        while (i < lines.size() && !isSeparator(lines[i]))
            ++i;
        for (; i < lines.size(); ++i)
            out.append(lines[i].content).append(endOf(lines[i]));
    }
    return out;
}

building::GuardadoViguetas GuardaCatalogo(const QString& path, int k, const std::optional<QByteArray>& record)
{
    using building::GuardadoViguetas;
    if (k < 1)
        return GuardadoViguetas::Hecho;
    if (!platform::fileExists(path)) {
        try {
            platform::writeFileAtomically(path, record.value_or(QByteArray()));
        } catch (const platform::RunError&) {
            return GuardadoViguetas::FalloEscritura;
        }
        return GuardadoViguetas::Hecho;
    }
    QByteArray old;
    try {
        old = platform::readFileBytes(path);
    } catch (const platform::RunError&) {
        return GuardadoViguetas::FalloEscritura;
    }
    return building::RenuevaConCopia(path, old, RenuevaCatalogo(old, k, record));
}

} // namespace concrete_floors
