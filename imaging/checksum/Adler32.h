#pragma once
// Adler-32 of the zlib format (modulus 65521), continued from a previous
// value; a fresh checksum starts from 1.
#include <cstddef>
#include <cstdint>

namespace imaging {

std::uint32_t adler32(std::uint32_t adler, const std::uint8_t* data, std::size_t count);

} // namespace imaging
