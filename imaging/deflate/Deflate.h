#pragma once
// Raw deflate compressor (RFC 1951). The whole input becomes one final
// block (a stored result over 65,535 bytes takes several stored blocks);
// the block type is chosen from size estimates after a greedy LZ77 pass.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imaging::deflate {

enum class BlockType { Stored = 0, Fixed = 1, Dynamic = 2 };

// How the block type was chosen, for callers that want to look inside.
struct BlockChoice {
    BlockType type = BlockType::Stored;
    std::uint64_t fixedBits = 0;   // estimate before the rounding to bytes
    std::uint64_t dynamicBits = 0; // 0 when level 0
    std::uint64_t fixedSize = 0;
    std::uint64_t dynamicSize = 0;
};

// Compresses `n` bytes at the given level (0 stores, 9 compresses most).
std::vector<std::uint8_t> compress(const std::uint8_t* data, std::size_t n, int level, BlockChoice* choice = nullptr);

inline std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& data, int level,
                                          BlockChoice* choice = nullptr)
{
    return compress(data.data(), data.size(), level, choice);
}

} // namespace imaging::deflate
