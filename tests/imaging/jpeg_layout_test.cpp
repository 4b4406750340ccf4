// Component sizes and padding, scan grouping, MCU order with padding blocks,
// and what sampling makes of known pictures.
#include "imaging/jpeg/ColourSampling.h"
#include "imaging/jpeg/ScanLayout.h"
#include "imaging/jpeg/cJpeg.h"
#include "jpeg_test_support.h"

#include <gtest/gtest.h>

using namespace imaging::jpeg;
using imaging::cJpeg;
using imaging::PixelBuffer;

// Each size is the picture's side times H / Hmax or V / Vmax, rounded up; the padded size rounds
// that up again to whole 8-sample blocks. Width 70 at 3 of 4 gives 52.5, so 53, padded to 56. A 1
// x 1 picture at 1 of 4 still keeps one sample.
TEST(JpegLayout, ComponentSizesAndPadding)
{
    struct Row {
        int X, Y, H, V, Hmax, Vmax, xi, yi, xpad, ypad;
    };
    const Row rows[] = {
        {13, 10, 2, 2, 2, 2, 13, 10, 16, 16},
        {13, 10, 1, 1, 2, 2, 7, 5, 8, 8},
        {8, 8, 1, 1, 2, 2, 4, 4, 8, 8},
        {1, 1, 1, 1, 4, 4, 1, 1, 8, 8},
        {70, 9, 3, 1, 4, 2, 53, 5, 56, 8},
    };
    for (const Row& r : rows) {
        const ComponentSize s = ComputeComponentSize(r.X, r.Y, r.H, r.V, r.Hmax, r.Vmax);
        EXPECT_EQ((std::vector<int>{s.xi, s.yi, s.xpad, s.ypad}), (std::vector<int>{r.xi, r.yi, r.xpad, r.ypad}))
            << r.X << "x" << r.Y << " " << r.H << "x" << r.V;
    }
}

// hv holds each component's H x V, its number of blocks in one MCU. Components are taken in order,
// and a new scan starts when the sum would pass 10 or the scan already has three. {4, 4, 4} stops
// at 8 because 12 is too many; {1, 16, 1} does not join 0 and 2 across the large one.
TEST(JpegLayout, ComponentsAreGroupedIntoScans)
{
    struct Row {
        std::vector<int> hv;
        std::vector<std::vector<int>> groups;
    };
    const Row rows[] = {
        {{4, 1, 1}, {{0, 1, 2}}},
        {{1}, {{0}}},
        {{9, 1, 1}, {{0, 1}, {2}}},        // 10 is allowed, 11 is not
        {{16, 1, 1}, {{0}, {1, 2}}},       // alone above 10: a scan of its own
        {{4, 4, 4}, {{0, 1}, {2}}},
        {{1, 16, 1}, {{0}, {1}, {2}}},
        {{16, 16, 16}, {{0}, {1}, {2}}},
        {{1, 1, 1, 1}, {{0, 1, 2}, {3}}},  // at most three to a scan
    };
    for (const Row& r : rows) EXPECT_EQ(GroupComponents(r.hv), r.groups);
}

// A member is {H, V, blocks across, blocks down}, and its real blocks are numbered row by row. In
// the first picture the second MCU needs luminance columns 2 and 3; column 3 does not exist, so
// blocks 2 and 5 are each followed by padding, which keeps the MCU at H x V blocks per member.
TEST(JpegLayout, McuOrderAddsPaddingBlocksAtTheRightAndBottom)
{
    const int P = kPaddingBlock;
    auto blocks = [](const std::vector<ScanBlock>& order) {
        std::vector<std::pair<int, int>> v;
        for (const ScanBlock& b : order) v.push_back({b.member, b.block});
        return v;
    };
    // 24 x 16 at 4:2:0: 2 x 1 MCUs; luminance has 3 block columns, chrominance 2.
    EXPECT_EQ(blocks(McuBlockOrder(24, 16, 2, 2, {{2, 2, 3, 2}, {1, 1, 2, 1}, {1, 1, 2, 1}})),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {2, 0},
                                                {0, 2}, {0, P}, {0, 5}, {0, P}, {1, 1}, {2, 1}}));
    // 16 x 20 at 4:2:0: 1 x 2 MCUs; luminance has 3 block rows, chrominance 2.
    EXPECT_EQ(blocks(McuBlockOrder(16, 20, 2, 2, {{2, 2, 2, 3}, {1, 1, 1, 2}, {1, 1, 1, 2}})),
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0},
                                                {0, 4}, {0, 5}, {0, P}, {0, P}, {1, 1}, {2, 1}}));
}

// Samples are shifted down by 128 before the transform, and the DC term of a flat 8 x 8 block is 8
// times its level. White gives 8 x 127 = 1016 and black 8 x -128 = -1024, both unchanged because
// the first luminance divisor at quality 98 is 1. Equal red, green and blue give zero chrominance.
TEST(JpegSampling, UniformPicturesGiveKnownCoefficients)
{
    struct Row {
        const char* name;
        std::uint8_t value;
        int quality;
        int lumaDc;
    };
    const Row rows[] = {{"grey 128", 128, 75, 0}, {"white", 255, 98, 1016}, {"black", 0, 98, -1024}};
    for (const Row& row : rows) {
        cJpeg encoder;
        encoder.Quality(row.quality);
        ASSERT_EQ(encoder.SampleHDC(jpegtest::uniformPicture(21, 11, row.value, row.value, row.value)), cJpeg::kSampled);
        for (std::size_t c = 0; c < 3; ++c) {
            const auto& coef = encoder.Components()[c].Coef;
            // Entry 0 of each 64 is the DC term, stored as its full value and not as a difference
            // from the block before. 21 x 11 does not fill its blocks, so the padding must not add
            // AC terms either.
            for (std::size_t i = 0; i < coef.size(); ++i)
                ASSERT_EQ(coef[i], i % 64 == 0 && c == 0 ? row.lumaDc : 0) << row.name << " component " << c << " entry " << i;
        }
    }
}

TEST(JpegSampling, EdgesRepeatTheLastColumnAndRow)
{
    // A 13 x 10 picture codes its luminance like the 16 x 16 picture made by
    // repeating column 12 and then row 9.
    const PixelBuffer small = jpegtest::testPicture(13, 10, 9);
    PixelBuffer padded(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) std::copy_n(small.pixel(std::min(x, 12), std::min(y, 9)), 4, padded.pixel(x, y));
    cJpeg a, b;
    ASSERT_EQ(a.SampleHDC(small), cJpeg::kSampled);
    ASSERT_EQ(b.SampleHDC(padded), cJpeg::kSampled);
    EXPECT_EQ(a.Components()[0].Coef, b.Components()[0].Coef);
    EXPECT_EQ(a.Components()[1].Coef.size(), 64u);   // chrominance 7 x 5 in one block
}

TEST(JpegSampling, ChromaAveragesEachArea)
{
    // Replacing every area a chrominance sample stands for (2 x 2, cut short
    // at the right and bottom edges) by its rounded average colour leaves the
    // chrominance unchanged.
    struct Row {
        int f[6];
        int w, h;
        int aw, ah;   // area size
    };
    const Row rows[] = {{{2, 2, 1, 1, 1, 1}, 13, 11, 2, 2}, {{4, 1, 1, 1, 2, 1}, 17, 3, 4, 1}};
    for (const Row& row : rows) {
        const PixelBuffer picture = jpegtest::testPicture(row.w, row.h, 4);
        PixelBuffer averaged(row.w, row.h);
        for (int y0 = 0; y0 < row.h; y0 += row.ah)
            for (int x0 = 0; x0 < row.w; x0 += row.aw) {
                const int x1 = std::min(x0 + row.aw, row.w), y1 = std::min(y0 + row.ah, row.h);
                // n shrinks at the edges: in the 13 x 11 picture the bottom right area is a single
                // pixel.
                const int n = (x1 - x0) * (y1 - y0);
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x) sum += picture.pixel(x, y)[c];
                    // Adding n / 2 rounds to nearest. Averaging the filled area again returns the
                    // same value, because its sum is exactly n times the average.
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x) averaged.pixel(x, y)[c] = std::uint8_t((sum + n / 2) / n);
                }
            }
        cJpeg a, b;
        a.SetSamplingFrequencies(row.f[0], row.f[1], row.f[2], row.f[3], 1, 1);
        b.SetSamplingFrequencies(row.f[0], row.f[1], row.f[2], row.f[3], 1, 1);
        ASSERT_EQ(a.SampleHDC(picture), cJpeg::kSampled);
        ASSERT_EQ(b.SampleHDC(averaged), cJpeg::kSampled);
        EXPECT_EQ(a.Components()[1].Coef, b.Components()[1].Coef) << row.w << "x" << row.h;
        EXPECT_EQ(a.Components()[2].Coef, b.Components()[2].Coef) << row.w << "x" << row.h;
        // Luminance is sampled at full resolution here, so it must differ. If it did not, the
        // averaging would have changed nothing and the chrominance checks would prove little.
        EXPECT_NE(a.Components()[0].Coef, b.Components()[0].Coef);
    }
}

TEST(JpegSampling, SourceRectangleIsReadWithBlackOutsideThePicture)
{
    const PixelBuffer picture = jpegtest::testPicture(30, 20, 2);
    // Inside: the same as sampling the cut-out picture.
    PixelBuffer cut(11, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) std::copy_n(picture.pixel(x + 17, y + 4), 4, cut.pixel(x, y));
    cJpeg a, b;
    ASSERT_EQ(a.SampleHDC(picture, 11, 9, 17, 4), cJpeg::kSampled);
    ASSERT_EQ(b.SampleHDC(cut), cJpeg::kSampled);
    // Whole files are compared, so the header has to carry the rectangle's size, not the
    // picture's.
    EXPECT_EQ(a.Encode(), b.Encode());
    // Partly outside: what lies outside reads black.
    PixelBuffer framed(12, 8);
    // The rectangle starts two columns left of the picture and runs past its bottom: y + 15
    // reaches the height, 20, at y = 5. Pixels the condition skips keep the buffer's initial
    // content, which must be black for this comparison.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            if (x >= 2 && y < 5) std::copy_n(picture.pixel(x - 2, y + 15), 4, framed.pixel(x, y));
    ASSERT_EQ(a.SampleHDC(picture, 12, 8, -2, 15), cJpeg::kSampled);
    ASSERT_EQ(b.SampleHDC(framed), cJpeg::kSampled);
    EXPECT_EQ(a.Encode(), b.Encode());
}

// SampleHDC does the quantising, so a later Quality call replaces the tables but leaves computed
// coefficients alone. Getting coefficients at the new quality takes another SampleHDC call.
TEST(JpegSampling, CoefficientsKeepTheQualityOfSamplingTime)
{
    cJpeg encoder;
    ASSERT_EQ(encoder.SampleHDC(jpegtest::testPicture(16, 16, 1)), cJpeg::kSampled);
    const auto before = encoder.Components()[0].Coef;
    encoder.Quality(20);
    EXPECT_EQ(encoder.Components()[0].Coef, before);
    const auto read = jpegtest::readCoefficients(encoder.Encode());
    // Entry 0 is the same in zig-zag and natural order, so these two tables can be compared
    // without reordering.
    EXPECT_EQ(read.quantTables[0][0], encoder.QuantTableAt(0).Qk[0]);   // the file carries the new table
}
