/*
 * Fills the message table in two passes, first from the current language's file and then from the
 * shipped pack. List indexes start at 0 and message numbers at 1, so lines[4] sets text 5.
 */
#include "core/language/CargaMensajes.h"

#include "core/language/PackFiles.h"

namespace core {

void CargaLineasMensajes(const QStringList& lines, MessageTable& table)
{
    const qsizetype count = std::min<qsizetype>(lines.size(), MessageTable::Count);
    for (qsizetype i = 0; i < count; ++i)
        table.set(static_cast<int>(i) + 1, lines[i]);
}

void CompletaMensajes(const QStringList& kept, const QStringList& shipped, MessageTable& table)
{
    const qsizetype count = std::min<qsizetype>(shipped.size(), MessageTable::Count);
    for (qsizetype i = 0; i < count; ++i)
        if ((i >= kept.size() || kept[i].isEmpty()) && !shipped[i].isEmpty())
            table.set(static_cast<int>(i) + 1, shipped[i]);
}

bool CargaMensajes()
{
    const QString file = QStringLiteral("MsgVericasta.txt");
    const auto lines = LeeLineas(ArchivoIdioma(file));
    if (lines)
        CargaLineasMensajes(*lines, Msg);
    // The first pass also stores empty lines, so this one must follow it to replace them with
    // shipped texts.
    if (const auto shipped = LeeLineas(ArchivoIdiomaDistribuido(file)))
        CompletaMensajes(lines.value_or(QStringList()), *shipped, Msg);
    return lines.has_value();
}

} // namespace core
