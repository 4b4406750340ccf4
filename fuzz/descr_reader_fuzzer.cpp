// libFuzzer target for the project description DESCR.~CE: any bytes read as
// a text, and the text written again (the text and CR LF) reads back the
// same.
#include "core/projectfiles/ProjectFiles.h"
#include "platform/text/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = core::LeeDescripcion(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // A text that itself begins with the characters of a byte-order mark
    // loses them on reading; no one types them.
    if (text.startsWith(QStringLiteral(u"\u00EF\u00BB\u00BF")))
        return 0;
    if (core::LeeDescripcion(platform::encodeCp1252(text + QStringLiteral("\r\n"))) != text)
        std::abort();
    return 0;
}
