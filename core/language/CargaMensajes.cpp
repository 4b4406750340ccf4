#include "core/language/CargaMensajes.h"

#include "core/language/PackFiles.h"

namespace core {

void CargaLineasMensajes(const QStringList& lines, MessageTable& table)
{
    const qsizetype count = std::min<qsizetype>(lines.size(), MessageTable::Count);
    for (qsizetype i = 0; i < count; ++i)
        table.set(static_cast<int>(i) + 1, lines[i]);
}

bool CargaMensajes()
{
    const auto lines = LeeLineas(ArchivoIdioma(QStringLiteral("MsgVericasta.txt")));
    if (!lines)
        return false;
    CargaLineasMensajes(*lines, Msg);
    return true;
}

} // namespace core
