// libFuzzer target for the first reader of every element file: any bytes
// are read (records, or handed over to the tab reader) without a crash, a
// hang or a sanitizer report.
#include "core/elementfiles/FormStateRecords.h"
#include "fuzz/elementfile_FuzzWindow.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& form = elementfile_fuzz::window();
    core::LeeRegistros(form, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
