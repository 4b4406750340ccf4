// libFuzzer target for the building-data reader: any bytes are refused,
// rejected with a run-time error (the building data untouched) or read
// completely, with counts inside the arrays; what was read writes again.
#include "core/projectfiles/ProjectFiles.h"
#include "platform/RunError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    core::DatosObra obra;
    obra.datos.TipoHormigon = 7;
    const core::DatosObra before = obra;
    bool read = false;
    try {
        read = core::LeeDatos(bytes, obra);
    } catch (const platform::RunError&) {
        if (!(obra == before))
            std::abort();   // a failed read changed the data
        return 0;
    }
    if (read) {
        if (obra.NumPlantas < 0 || obra.NumPlantas > core::BuildingData::MaxPlantas || obra.NumSotanos < 0
            || obra.NumSotanos > core::BuildingData::MaxSotanos)
            std::abort();
        core::BytesDatos(obra);
    }
    return 0;
}
