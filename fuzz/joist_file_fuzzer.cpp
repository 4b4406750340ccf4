// libFuzzer target for the joist type file Viguetas: any bytes give a line
// or nothing, split into at most thirteen fields; rewriting the lines of a
// name keeps the number of lines, and a name no line bears changes no byte;
// the number columns take any mask and values without a locale comma.
#include "building/common/JoistFile.h"
#include "building/common/PrintUsing.h"
#include "platform/RunError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int n = size > 0 ? data[0] % 16 : 1;
    const std::optional<QString> line = building::LineaViguetas(bytes, n);
    if (line.has_value() == bytes.isEmpty())
        std::abort();
    if (!line)
        return 0;
    const building::FichaVigueta sheet = building::CamposVigueta(*line);
    try {
        const QString rebuilt = building::LineaVigueta(sheet);
        // The name is text; the number columns after it never hold a comma.
        if (rebuilt.size() < 107 || rebuilt.mid(11).contains(u','))
            std::abort();
    } catch (const platform::RunError&) {
        // a number too large to read: nothing is written
    }
    const QByteArray renewed = building::RenuevaViguetas(bytes, sheet[0], QStringLiteral("    X"));
    if (renewed.count('\n') != bytes.count('\n'))
        std::abort();
    if (building::RenuevaViguetas(bytes, QStringLiteral("no name has blanks"), QStringLiteral("x")) != bytes)
        std::abort();
    if (building::RenuevaViguetas(bytes, QString(), QStringLiteral("x")) != bytes)
        std::abort();

    // The mask from the first line, the values from the bytes.
    std::vector<double> values;
    for (std::size_t k = 0; k + sizeof(double) <= size && values.size() < 13; k += sizeof(double)) {
        double v;
        std::memcpy(&v, data + k, sizeof v);
        values.push_back(v);
    }
    QString mask = line->left(200);
    mask.remove(u',');
    if (building::PrintUsing(mask, values).contains(u','))
        std::abort();
    return 0;
}
