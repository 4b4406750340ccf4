// libFuzzer target for the update information file Infover.txt: any bytes
// are judged without a run-time error, and a version is only ever shown as
// major.minor of a plain version number.
#include "shell/update/Infover.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const shell::Infover info = shell::LeeInfover(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const shell::Comparacion cmp = shell::ComparaVersion(info);
    if (cmp.veredicto == shell::Veredicto::OtroPrograma ? !cmp.versionWeb.isEmpty() : cmp.versionWeb.size() > 9)
        std::abort();
    return 0;
}
