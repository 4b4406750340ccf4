// libFuzzer target for the slab catalogues ForjArma.txt, ForjPret.txt and
// ForjAlve.txt: any bytes give one name per separator line and records of
// at most the capped number of joist lines; replacing a record keeps the
// number of records, appending adds one, removing takes one away, and no
// record number below 1 changes a byte.
#include "concrete_floors/SlabCatalogue.h"
#include "platform/text/Cp1252.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace concrete_floors;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList names = ListaForjados(bytes);
    const int count = int(names.size());
    if (count > int(bytes.count(platform::encodeCp1252(SeparadorForjados))))
        std::abort();
    FichaForjado ficha;
    ficha.nombre = QStringLiteral("x");
    for (int n = 1; n <= std::min(count, 4); ++n) {
        const std::optional<LecturaForjado> r = LeeForjado(bytes, n);
        if (!r || r->filas > MaxFilasForjado || int(r->ficha.viguetas.size()) != std::max(r->filas, 0))
            std::abort();
        if (n == 1)
            ficha.viguetas = r->ficha.viguetas, ficha.dimensiones = r->ficha.dimensiones;
    }
    if (LeeForjado(bytes, count + 1) || LeeForjado(bytes, 0))
        std::abort();
    const QByteArray record = LineasForjado(ficha);
    const int k = size > 0 ? 1 + data[0] % 6 : 1;
    if (ListaForjados(RenuevaCatalogo(bytes, k, record)).size() != (k <= count ? count : count + 1))
        std::abort();
    if (ListaForjados(RenuevaCatalogo(bytes, k, std::nullopt)).size() != (k <= count ? count - 1 : count))
        std::abort();
    if (RenuevaCatalogo(bytes, 0, record) != bytes)
        std::abort();
    return 0;
}
