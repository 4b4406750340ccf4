// Exact bytes of the headers and tables, and the settings that shape them.
#include "imaging/jpeg/cJpeg.h"
#include "imaging/jpeg/SegmentWriter.h"
#include "jpeg_test_support.h"

#include <gtest/gtest.h>

using imaging::cJpeg;
using Bytes = std::vector<std::uint8_t>;

namespace {

// One marker segment cut out of a file, so that tests can compare it byte for byte.
struct Segment {
    int marker;
    Bytes bytes;   // the whole segment, marker included
};

// Segments up to and including SOS.
std::vector<Segment> headerSegments(const Bytes& file)
{
    // The walk trusts the length fields and expects a well-formed file that starts with SOI.
    std::vector<Segment> segments;
    std::size_t i = 0;
    while (i + 1 < file.size()) {
        const int marker = file[i + 1];
        std::size_t length = 2;
        // SOI (0xD8) has no length field. In the other segments the big-endian length counts its
        // own two bytes but not the marker: a table segment with length 0x0043 = 67 takes 69 bytes
        // in all.
        if (marker != 0xD8) length += std::size_t(file[i + 2]) << 8 | file[i + 3];
        segments.push_back({marker, Bytes(file.begin() + long(i), file.begin() + long(i + length))});
        i += length;
        // Entropy-coded data follow SOS and have no length, so the walk cannot continue past it.
        if (marker == 0xDA) break;
    }
    return segments;
}

Bytes encodeUniform(cJpeg& encoder, int width, int height)
{
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_EQ(encoder.SampleHDC(jpegtest::uniformPicture(width, height, 90, 160, 200)), cJpeg::kSampled);
    return encoder.Encode();
}

Bytes dqt(int table, const std::vector<int>& entries)
{
    // The length 0x43 = 67 is 2 for itself, 1 for the table byte and 64 entries. A table byte
    // below 16 has a zero high half, which marks 8-bit entries. Entries are in zig-zag order, as
    // in the file.
    Bytes b = {0xFF, 0xDB, 0x00, 0x43, std::uint8_t(table)};
    for (int e : entries) b.push_back(std::uint8_t(e));
    return b;
}

std::vector<int> repeat(int value) { return std::vector<int>(64, value); }

} // namespace

// The scale is 5000 / quality below 50 and 200 - 2 x quality from there on. Each entry is (base x
// scale + 50) / 100, rounded half to even and held within 1..255. At quality 75 the scale is 50,
// so base 16 gives 8.5 and becomes 8, while base 14 gives 7.5 and also becomes 8. Quality 1 pushes
// every entry to 255, and quality 100, with scale 0, lifts every entry to 1.
TEST(JpegSegments, QuantisationTablesFollowTheQuality)
{
    struct Row {
        int quality;
        std::vector<int> luminance, chrominance;
    };
    // In zig-zag order the chrominance table is constant after its first 14 entries, so resize
    // fills in the other 50.
    const std::vector<int> chroma50 = [] {
        std::vector<int> v = {18, 18, 18, 24, 22, 24, 48, 26, 26, 48, 100, 66, 56, 66};
        v.resize(64, 100);
        return v;
    }();
    const std::vector<int> chroma75 = [] {
        std::vector<int> v = {9, 10, 10, 12, 11, 12, 24, 14, 14, 24, 50, 34, 28, 34};
        v.resize(64, 50);
        return v;
    }();
    const std::vector<int> chroma98 = [] {
        std::vector<int> v = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 3, 3, 3};
        v.resize(64, 4);
        return v;
    }();
    const Row rows[] = {
        {1, repeat(255), repeat(255)},
        {50,
         {16, 12, 12, 14, 12, 10, 16, 14, 14, 14, 18, 18, 16, 20, 24, 40, 26, 24, 22, 22, 24, 50,
          36, 38, 30, 40, 58, 52, 62, 60, 58, 52, 56, 56, 64, 72, 92, 78, 64, 68, 88, 70, 56, 56,
          80, 110, 82, 88, 96, 98, 104, 104, 104, 62, 78, 114, 122, 112, 100, 120, 92, 102, 104, 100},
         chroma50},
        {75,
         {8, 6, 6, 8, 6, 6, 8, 8, 7, 8, 10, 9, 8, 10, 12, 20, 14, 12, 12, 12, 12, 25, 18, 19, 15, 20,
          30, 26, 31, 30, 29, 26, 28, 28, 32, 36, 46, 40, 32, 34, 44, 35, 28, 28, 40, 55, 41, 44,
          48, 50, 52, 52, 52, 32, 39, 57, 61, 56, 50, 60, 46, 51, 52, 50},
         chroma75},
        {98,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3,
          3, 3, 3, 3, 4, 4, 3, 3, 4, 3, 3, 3, 4, 5, 4, 4, 4, 4, 5, 5, 5, 3, 4, 5, 5, 5, 4, 5, 4, 5, 5, 4},
         chroma98},
        {100, repeat(1), repeat(1)},
    };
    for (const Row& row : rows) {
        cJpeg encoder;
        encoder.Quality(row.quality);
        const auto segments = headerSegments(encodeUniform(encoder, 8, 8));
        std::vector<Bytes> tables;
        for (const Segment& s : segments)
            if (s.marker == 0xDB) tables.push_back(s.bytes);
        // Fatal, because the lines below index both tables.
        ASSERT_EQ(tables.size(), 2u) << row.quality;
        EXPECT_EQ(tables[0], dqt(0, row.luminance)) << "quality " << row.quality;
        EXPECT_EQ(tables[1], dqt(1, row.chrominance)) << "quality " << row.quality;
    }
}

TEST(JpegSegments, ScaleIsRoundedHalfToEvenBelowQuality50)
{
    // 5000 / 16 = 312.5 gives 312 (313 would make the first entry 51); 5000 / 3 gives 1667.
    cJpeg encoder;
    encoder.Quality(16);
    EXPECT_EQ(std::vector<int>(encoder.QuantTableAt(0).Qk.begin(), encoder.QuantTableAt(0).Qk.begin() + 8),
              (std::vector<int>{50, 35, 38, 44, 38, 32, 50, 44}));
    // The scale 1667 takes the first entry to about 267, which is capped at 255; the second, from
    // base 11, is 183.87 and becomes 184.
    encoder.Quality(3);
    EXPECT_EQ(std::vector<int>(encoder.QuantTableAt(0).Qk.begin(), encoder.QuantTableAt(0).Qk.begin() + 8),
              (std::vector<int>{255, 184, 201, 234, 201, 167, 255, 234}));
}

// Quality accepts 1 to 100. Other values are ignored without an error, unlike bad comments and
// sampling factors, which throw.
TEST(JpegSegments, QualityOutsideTheRangeChangesNothing)
{
    cJpeg encoder;
    EXPECT_EQ(encoder.Quality(), 75);
    const auto before = encoder.QuantTableAt(0).Qk;
    for (int q : {0, -5, 101}) {
        encoder.Quality(q);
        EXPECT_EQ(encoder.Quality(), 75);
        EXPECT_EQ(encoder.QuantTableAt(0).Qk, before);
    }
}

TEST(JpegSegments, ColourFileHeaderBytes)
{
    cJpeg encoder;
    encoder.Comment("Vericasta 3");
    // Both sides exceed 255, so the frame header shows the order of the high and low bytes.
    const auto segments = headerSegments(encodeUniform(encoder, 300, 0x1A2));
    std::vector<int> markers;
    for (const Segment& s : segments) markers.push_back(s.marker);
    // In order: SOI, APP0, the caller's comment, the credit comment, two DQT, SOF0, four DHT, SOS.
    EXPECT_EQ(markers, (std::vector<int>{0xD8, 0xE0, 0xFE, 0xFE, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4, 0xDA}));

    EXPECT_EQ(segments[0].bytes, (Bytes{0xFF, 0xD8}));
    EXPECT_EQ(segments[1].bytes, (Bytes{0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}));
    EXPECT_EQ(segments[2].bytes, (Bytes{0xFF, 0xFE, 0x00, 0x0D, 'V', 'e', 'r', 'i', 'c', 'a', 's', 't', 'a', ' ', '3'}));
    // The text starts after four bytes, the marker and the length.
    const std::string credit(segments[3].bytes.begin() + 4, segments[3].bytes.end());
    EXPECT_EQ(credit, cJpeg::kCreditText);
    EXPECT_EQ(std::count(credit.begin(), credit.end(), '\n'), 2);
    // The first line feed must have a carriage return directly before it.
    EXPECT_EQ(credit.find("\r\n"), credit.find('\n') - 1);
    // 300 x 418, three components: luminance 2x2 on table 0, chrominance 1x1 on table 1.
    EXPECT_EQ(segments[6].bytes, (Bytes{0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xA2, 0x01, 0x2C, 0x03,
                                         0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01}));
    // Byte 4 of a DHT segment holds the class in its high half (0 DC, 1 AC) and the table number
    // in its low half, so the order is DC 0, AC 0, DC 1, AC 1.
    const Bytes tableClasses = {segments[7].bytes[4], segments[8].bytes[4], segments[9].bytes[4], segments[10].bytes[4]};
    EXPECT_EQ(tableClasses, (Bytes{0x00, 0x10, 0x01, 0x11}));
    // Each component number is followed by its DC and AC table numbers in one byte. The last three
    // bytes are fixed for a sequential scan: coefficients 0 to 63, no successive approximation.
    EXPECT_EQ(segments[11].bytes, (Bytes{0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00}));
}

// Zero factors for the second and third components select a grey file. An empty comment writes no
// segment, so the one 0xFE is the credit text. The frame header says 0x11 although 2 x 2 was
// requested.
TEST(JpegSegments, GreyFileHasOneTableOfEachKindAndNoEmptyComment)
{
    cJpeg encoder;
    encoder.SetSamplingFrequencies(2, 2, 0, 0, 0, 0);
    encoder.Comment("");
    const auto segments = headerSegments(encodeUniform(encoder, 5, 3));
    std::vector<int> markers;
    for (const Segment& s : segments) markers.push_back(s.marker);
    EXPECT_EQ(markers, (std::vector<int>{0xD8, 0xE0, 0xFE, 0xDB, 0xC0, 0xC4, 0xC4, 0xDA}));
    EXPECT_EQ(std::string(segments[2].bytes.begin() + 4, segments[2].bytes.end()), cJpeg::kCreditText);
    EXPECT_EQ(segments[4].bytes, (Bytes{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x03, 0x00, 0x05, 0x01, 0x01, 0x11, 0x00}));
    EXPECT_EQ(segments[7].bytes, (Bytes{0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00}));
}

TEST(JpegSegments, CommentLengthLimit)
{
    cJpeg encoder;
    // The segment length is 16 bits wide and counts itself, which leaves 65535 - 2 = 65533 bytes
    // for the text.
    encoder.Comment(std::string(65533, 'a'));
    EXPECT_EQ(encoder.Comment().size(), 65533u);
    encoder.Comment("kept");
    try {
        encoder.Comment(std::string(65534, 'a'));
        FAIL() << "no error";
    } catch (const imaging::JpegError& e) {
        EXPECT_EQ(e.number(), 1);
        EXPECT_STREQ(e.what(), "Illegal Comment Length");
    }
    // A refused comment leaves the former one in place.
    EXPECT_EQ(encoder.Comment(), "kept");
    // The longest comment still fits its segment.
    encoder.Comment(std::string(65533, '\xE9'));
    const auto segments = headerSegments(encodeUniform(encoder, 8, 8));
    // 65533 bytes of text plus marker and length. The character 0xE9 must take one byte; expanding
    // it to two would overflow the segment.
    EXPECT_EQ(segments[2].bytes.size(), 65537u);
    EXPECT_EQ(segments[2].bytes[2], 0xFF);
    EXPECT_EQ(segments[2].bytes[3], 0xFF);
}

// Factors run from 1 to 4. Zeros are accepted only as the grey form, so zeros for the third
// component alone are refused.
TEST(JpegSegments, SamplingFactorsAreChecked)
{
    struct Row {
        int f[6];
        bool valid;
        int components, H1;
    };
    const Row rows[] = {
        {{2, 2, 1, 1, 0, 0}, false, 0, 0},   // third component's H is 0
        {{0, 1, 0, 0, 0, 0}, false, 0, 0},   // luminance is always checked
        {{1, 5, 1, 1, 1, 1}, false, 0, 0},
        {{1, 1, 1, 1, 1, -1}, false, 0, 0},
        {{4, 4, 0, 0, 0, 0}, true, 1, 1},    // grey: one component sampled 1x1 whatever H1, V1
        {{4, 1, 1, 4, 3, 2}, true, 3, 4},
    };
    for (const Row& row : rows) {
        cJpeg encoder;
        // Sampling comes first so that both outcomes can be seen: a refused call must keep these
        // data, an accepted one must drop them.
        ASSERT_EQ(encoder.SampleHDC(jpegtest::uniformPicture(9, 9, 1, 2, 3)), cJpeg::kSampled);
        if (!row.valid) {
            try {
                encoder.SetSamplingFrequencies(row.f[0], row.f[1], row.f[2], row.f[3], row.f[4], row.f[5]);
                FAIL() << "accepted " << row.f[0] << row.f[1] << row.f[2] << row.f[3] << row.f[4] << row.f[5];
            } catch (const imaging::JpegError& e) {
                EXPECT_EQ(e.number(), 1);
                EXPECT_STREQ(e.what(), "Invalid Sampling Value");
            }
            // Nothing changed: the sampled data still encode.
            EXPECT_EQ(encoder.Components().size(), 3u);
            EXPECT_NO_THROW(encoder.Encode());
        } else {
            encoder.SetSamplingFrequencies(row.f[0], row.f[1], row.f[2], row.f[3], row.f[4], row.f[5]);
            ASSERT_EQ(int(encoder.Components().size()), row.components);
            EXPECT_EQ(encoder.Components()[0].H, row.H1);
            EXPECT_TRUE(encoder.Components()[0].Coef.empty());   // sampled data dropped
        }
    }
}

TEST(JpegSegments, InvalidTablesAreRefused)
{
    imaging::jpeg::QuantTable table;
    table.Qk.fill(1);
    // A zero divisor in the last position is found only if the check covers the whole table.
    table.Qk[63] = 0;
    try {
        imaging::jpeg::PrepareFactors(table);
        FAIL();
    } catch (const imaging::JpegError& e) {
        EXPECT_STREQ(e.what(), "Bad Quantization Table");
    }
    std::array<std::uint16_t, 64> wide{};
    wide.fill(1);
    // 256 is the smallest value that does not fit an 8-bit entry.
    wide[5] = 256;
    Bytes out;
    try {
        imaging::jpeg::WriteDQT(out, 0, wide);
        FAIL();
    } catch (const imaging::JpegError& e) {
        EXPECT_STREQ(e.what(), "Illegal precission in Quantization Table");
    }
}
