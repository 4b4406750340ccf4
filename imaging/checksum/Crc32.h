#pragma once
// CRC-32 of ISO 3309 / ITU-T V.42 (reflected polynomial 0xEDB88320), as used
// by PNG chunks. The running value is inverted on entry and on exit, so a
// checksum can be continued over several buffers starting from 0.
#include <cstddef>
#include <cstdint>

namespace imaging {

std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t count);

} // namespace imaging
