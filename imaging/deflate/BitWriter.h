#pragma once
// Output bit stream of the deflate format: bits are packed into bytes least
// significant bit first.
#include <cstdint>
#include <vector>

namespace imaging::deflate {

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // Appends the low `count` bits of `value` (count <= 32).
    void putBits(std::uint32_t value, int count)
    {
        buffer_ |= std::uint64_t(value) << bitCount_;
        bitCount_ += count;
        while (bitCount_ >= 8) {
            out_.push_back(std::uint8_t(buffer_));
            buffer_ >>= 8;
            bitCount_ -= 8;
        }
    }

    // Pads with zero bits up to the next byte boundary.
    void FlushBits()
    {
        if (bitCount_ > 0)
            putBits(0, 8 - bitCount_);
    }

    // Appends whole bytes; the stream must be on a byte boundary.
    void putBytes(const std::uint8_t* data, std::size_t count) { out_.insert(out_.end(), data, data + count); }

    int pendingBits() const { return bitCount_; }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t buffer_ = 0;
    int bitCount_ = 0;
};

} // namespace imaging::deflate
