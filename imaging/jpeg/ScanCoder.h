#pragma once
// Two passes over the quantised components: symbol statistics that build the
// optimised tables (and give the exact coded size), then the coded scans.
#include "imaging/jpeg/HuffmanTables.h"
#include "imaging/jpeg/JpegComponent.h"
#include "imaging/jpeg/SegmentWriter.h"

#include <array>
#include <cstddef>
#include <vector>

namespace imaging::jpeg {

// One position of the scan description: component index and its tables.
struct ScanEntry {
    int Cs = 0, Td = 0, Ta = 0;
};

struct HuffTableSet {
    std::array<HuffTable, 4> dc, ac;
    std::array<bool, 4> dcUsed{}, acUsed{};
};

// Builds every DC and AC table the description uses from the symbols the
// scans will emit and returns the entropy-coded size in bytes, before
// stuffing bytes.
std::size_t OptimizeTables(const Frame& frame, const std::vector<ScanEntry>& scan, HuffTableSet& tables);

// Writes every scan, SOS segment included.
void WriteScans(const Frame& frame, const std::vector<ScanEntry>& scan, const HuffTableSet& tables, Bytes& out);

} // namespace imaging::jpeg
