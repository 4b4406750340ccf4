#pragma once
// Which components share a scan, and the order of blocks in an interleaved
// scan, padding blocks included.
#include <cstdint>
#include <vector>

namespace imaging::jpeg {

// Groups component positions 0..count-1 into scans: a group takes components
// in order while the sum of H * V stays at most 10 and it holds fewer than
// three; a component that alone exceeds 10 forms a single-component scan.
// hv[i] = H * V of position i.
std::vector<std::vector<int>> GroupComponents(const std::vector<int>& hv);

struct ScanMember {
    int H = 1, V = 1;
    int blocksAcross = 0, blocksDown = 0;   // blocks held in the component's array
};

struct ScanBlock {
    std::int32_t member;   // index into the group
    std::int32_t block;    // block index in the member's array, or kPaddingBlock
};
inline constexpr std::int32_t kPaddingBlock = -1;

// Blocks of an interleaved scan in MCU order: MCU rows from the top, MCUs from
// the left, members in order, V block rows of H blocks each. A block the
// member's array does not hold (right of its last block column or below its
// last block row) is a padding block.
std::vector<ScanBlock> McuBlockOrder(int X, int Y, int Hmax, int Vmax, const std::vector<ScanMember>& members);

} // namespace imaging::jpeg
