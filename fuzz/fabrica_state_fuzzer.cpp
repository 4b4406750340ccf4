// libFuzzer target for the masonry tool's state file: any bytes are either
// refused by the tool's check or read completely into the tool, without a
// crash, a hang or a sanitizer report.
#include "building/tools/FabricaEstado.h"
#include "building/tools/frmFabrica.h"
#include "core/elementfiles/FormStateRecords.h"
#include "fuzz/fuzz_Support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& tool = fuzz_support::window<building::tools::frmFabrica>();
    fuzz_support::beginInput();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (building::tools::EstadoFabricaValido(bytes) && core::LeeRegistros(tool, bytes) != core::LoadStatus::Loaded)
        std::abort();   // an accepted file did not read completely
    return 0;
}
