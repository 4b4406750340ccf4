// CRC-32 and Adler-32 against zlib's, whole and continued across pieces.
#include "deflate_test_support.h"

#include "imaging/checksum/Adler32.h"
#include "imaging/checksum/Crc32.h"

#include <gtest/gtest.h>

using namespace deflate_test;

TEST(Checksum, AgreesWithZlib)
{
    // The run of 0xFF makes Adler-32 reduce its sums midway: over 7000 bytes the second one would
    // reach about 6.2 billion, past 32 bits.
    const std::vector<Bytes> inputs = {{}, {0}, fromText("123456789"), Bytes(7000, 0xFF), randomBytes(100003, 1)};
    for (const Bytes& b : inputs) {
        SCOPED_TRACE(b.size());
        EXPECT_EQ(imaging::crc32(0, b.data(), b.size()), ::crc32(0, b.data(), uInt(b.size())));
        EXPECT_EQ(imaging::adler32(1, b.data(), b.size()), ::adler32(1, b.data(), uInt(b.size())));
        // Continued over two pieces, split at an odd place.
        const std::size_t cut = b.size() / 3;
        // The first result is the start value of the second call. Sizes 0 and 1 give a cut of 0,
        // so an empty piece must return its start value unchanged.
        const std::uint32_t crc = imaging::crc32(imaging::crc32(0, b.data(), cut), b.data() + cut, b.size() - cut);
        EXPECT_EQ(crc, ::crc32(0, b.data(), uInt(b.size())));
        const std::uint32_t adler =
            imaging::adler32(imaging::adler32(1, b.data(), cut), b.data() + cut, b.size() - cut);
        EXPECT_EQ(adler, ::adler32(1, b.data(), uInt(b.size())));
    }
    // Known values, checked without zlib.
    EXPECT_EQ(imaging::crc32(0, reinterpret_cast<const std::uint8_t*>("123456789"), 9), 0xCBF43926u);
    EXPECT_EQ(imaging::adler32(1, reinterpret_cast<const std::uint8_t*>("Wikipedia"), 9), 0x11E60398u);
}
