#include "imaging/PixelBuffer.h"
#include <gtest/gtest.h>

TEST(PixelBuffer, RowsAreTopDownWithFourBytesAPixel)
{
    imaging::PixelBuffer buffer(3, 2);
    buffer.pixel(2, 1)[0] = 7;
    EXPECT_EQ(buffer.rgba.size(), 24u);
    EXPECT_EQ(buffer.rgba[(1 * 3 + 2) * 4], 7);
    EXPECT_FALSE(buffer.empty());
    EXPECT_TRUE(imaging::PixelBuffer().empty());
}
