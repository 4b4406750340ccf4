// libFuzzer target for the tab-separated element file reader. Inputs start
// with an accepted tag line half of the time, so the fuzzer reaches the
// blocks quickly.
#include "core/elementfiles/FormStateTab.h"
#include "fuzz/elementfile_FuzzWindow.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& form = elementfile_fuzz::window();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && (data[0] & 1))
        bytes.prepend("Vericasta 3\t3.50\r\n");
    core::LeeTab(form, bytes);
    return 0;
}
