#include "imaging/checksum/Adler32.h"

namespace imaging {

std::uint32_t adler32(std::uint32_t adler, const std::uint8_t* data, std::size_t count)
{
    constexpr std::uint32_t modulus = 65521;
    // Largest run of bytes whose sums cannot overflow 32 bits before reduction.
    constexpr std::size_t maxRun = 5552;
    std::uint32_t a = adler & 0xFFFF;
    std::uint32_t b = adler >> 16;
    while (count > 0) {
        std::size_t run = count < maxRun ? count : maxRun;
        count -= run;
        while (run--) {
            a += *data++;
            b += a;
        }
        a %= modulus;
        b %= modulus;
    }
    return b << 16 | a;
}

} // namespace imaging
