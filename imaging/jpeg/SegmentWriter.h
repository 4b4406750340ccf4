#pragma once
// Marker segments of a baseline JFIF file, appended to a byte buffer.
#include "imaging/jpeg/HuffmanTables.h"
#include "imaging/jpeg/JpegComponent.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace imaging::jpeg {

using Bytes = std::vector<std::uint8_t>;

void WriteSOI(Bytes& out);
void WriteEOI(Bytes& out);
// JFIF 1.01, aspect ratio 1:1 without units, no thumbnail.
void WriteAPP0(Bytes& out);
// text holds single-byte characters; at most 65533 of them.
void WriteCOM(Bytes& out, const std::string& text);
// Throws "Illegal precission in Quantization Table" for an entry above 255.
void WriteDQT(Bytes& out, int tableIndex, const std::array<std::uint16_t, 64>& Qk);
// Throws an overflow JpegError when X or Y exceeds 65535.
void WriteSOF0(Bytes& out, const Frame& frame);
// tableClass 0 = DC, 1 = AC.
void WriteDHT(Bytes& out, int tableClass, int tableIndex, const HuffTable& table);

struct ScanComponent {
    int Id, Td, Ta;
};
void WriteSOS(Bytes& out, const std::vector<ScanComponent>& components);

} // namespace imaging::jpeg
