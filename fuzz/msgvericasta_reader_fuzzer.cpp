// libFuzzer target for the message file MsgVericasta.txt: any bytes fill the
// table, line n into text n, up to the table's last text.
#include "core/Messages.h"
#include "core/language/CargaMensajes.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = platform::splitLines(
        platform::decodeTextFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    static core::MessageTable table;
    table.reset();
    core::CargaLineasMensajes(lines, table);
    for (qsizetype n = 0; n < lines.size() && n < core::MessageTable::Count; ++n)
        if (table(int(n) + 1) != lines[n])
            std::abort();
    return 0;
}
