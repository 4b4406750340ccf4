// libFuzzer target for the masonry tool's state file: any bytes are either
// refused by the tool's check or read completely into the tool, without a
// crash, a hang or a sanitizer report.
#include "building/tools/FabricaEstado.h"
#include "building/tools/frmFabrica.h"
#include "core/elementfiles/FormStateRecords.h"
#include "fuzz/elementfile_FuzzWindow.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    elementfile_fuzz::window();   // the application and the silent responder
    // Kept to the end of the process, outside the window registry, which
    // must not outlive it at exit.
    static building::tools::frmFabrica& tool = [] () -> building::tools::frmFabrica& {
        auto* f = new building::tools::frmFabrica;
        f->load();
        return *f;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (building::tools::EstadoFabricaValido(bytes) && core::LeeRegistros(tool, bytes) != core::LoadStatus::Loaded)
        std::abort();   // an accepted file did not read completely
    return 0;
}
