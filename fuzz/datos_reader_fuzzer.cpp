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
    core::BuildingData datos;
    datos.TipoHormigon = 7;
    bool read = false;
    try {
        read = core::LeeDatos(bytes, datos);
    } catch (const platform::RunError&) {
        if (datos.TipoHormigon != 7 || datos.VersionDatos != 0.0f)
            std::abort();   // a failed read changed the data
        return 0;
    }
    if (read) {
        if (datos.NumPlantas < 0 || datos.NumPlantas > core::BuildingData::MaxPlantas || datos.NumSotanos < 0
            || datos.NumSotanos > core::BuildingData::MaxSotanos)
            std::abort();
        core::BytesDatos(datos);
    }
    return 0;
}
