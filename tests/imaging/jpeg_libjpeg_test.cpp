// Our files read back by libjpeg: the coefficients it decodes must be exactly
// the ones we quantised (tables, grouping, MCU order, padding blocks, Huffman
// coding and stuffing all take part), and the decoded pixels must be close to
// the picture.
#include "imaging/jpeg/cJpeg.h"
#include "imaging/jpeg/ScanCoder.h"
#include "jpeg_test_support.h"

#include <gtest/gtest.h>

using imaging::cJpeg;

namespace {

struct Sampling {
    const char* name;
    int f[6];
    int scans;          // expected number of scans
    double psnrFloor;   // dB on the sharp test picture at quality 98, where libjpeg's own
                        // encoder lands within 0.1 dB; 0: no pixel check (libjpeg cannot
                        // upsample fractional ratios)
};

const Sampling kSamplings[] = {
    {"4:2:0", {2, 2, 1, 1, 1, 1}, 1, 24},
    {"4:4:4", {1, 1, 1, 1, 1, 1}, 1, 41},
    {"grey", {2, 2, 0, 0, 0, 0}, 1, 47},
    {"4:2:2", {2, 1, 1, 1, 1, 1}, 1, 25.5},
    {"chroma larger than luma", {1, 1, 2, 2, 1, 2}, 1, 15},
    {"3x3 luma: 9 + 1, then 1", {3, 3, 1, 1, 1, 1}, 2, 0},
    {"4x4 luma alone, chroma together", {4, 4, 1, 1, 1, 1}, 2, 22.5},
    {"2x2 each: 4 + 4, then 4", {2, 2, 2, 2, 2, 2}, 2, 41},
    {"4x3 alone, 4x2 and 1x1, 3x3", {4, 3, 4, 2, 1, 1}, 2, 0},
    {"4x4 everywhere: three scans", {4, 4, 4, 4, 4, 4}, 3, 41},
};

struct Case {
    int width, height;
};

// Every size 1..70 occurs as a width and as a height, paired so that block
// and MCU edges fall in different places.
std::vector<Case> sizeCases()
{
    std::vector<Case> cases;
    for (int n = 1; n <= 70; ++n) {
        cases.push_back({n, (n * 37) % 70 + 1});
        cases.push_back({(n * 53) % 70 + 1, n});
    }
    return cases;
}

// Our coefficients (zig-zag) against libjpeg's (natural order) for the blocks
// both hold; returns the first difference as text.
std::string compareCoefficients(const cJpeg& encoder, const jpegtest::ReadCoefficients& read)
{
    const auto& ours = encoder.Components();
    if (read.components.size() != ours.size()) return "component count";
    for (std::size_t c = 0; c < ours.size(); ++c) {
        const auto& theirs = read.components[c];
        if (theirs.id != ours[c].Id || theirs.h != ours[c].H || theirs.v != ours[c].V || theirs.quantTable != ours[c].Tq)
            return "component header " + std::to_string(c);
        if (std::size_t(theirs.blocksAcross * theirs.blocksDown) * 64 != ours[c].Coef.size())
            return "block count of component " + std::to_string(c);
        for (std::size_t b = 0; b < ours[c].Coef.size() / 64; ++b)
            for (int k = 0; k < 64; ++k)
                if (ours[c].Coef[b * 64 + std::size_t(k)] != theirs.coef[b * 64 + std::size_t(jpegtest::kNaturalOfZigZag[k])])
                    return "component " + std::to_string(c) + " block " + std::to_string(b) + " position " + std::to_string(k);
    }
    return "";
}

} // namespace

TEST(JpegLibjpeg, DecodesExactlyOurCoefficientsForEverySizeAndGrouping)
{
    const auto cases = sizeCases();
    for (const Sampling& s : kSamplings) {
        int quality = 40;
        for (const Case& c : cases) {
            cJpeg encoder;
            encoder.Quality(quality);
            quality = quality % 100 + 7;   // walk through the qualities too
            encoder.SetSamplingFrequencies(s.f[0], s.f[1], s.f[2], s.f[3], s.f[4], s.f[5]);
            const auto picture = jpegtest::testPicture(c.width, c.height, unsigned(c.width * 71 + c.height));
            ASSERT_EQ(encoder.SampleHDC(picture), cJpeg::kSampled);
            const auto file = encoder.Encode();
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
            jpegtest::ReadCoefficients read;
            ASSERT_NO_THROW(read = jpegtest::readCoefficients(file));
            EXPECT_EQ(read.width, c.width);
            EXPECT_EQ(read.height, c.height);
            EXPECT_EQ(read.scans, s.scans);
            ASSERT_EQ(compareCoefficients(encoder, read), "");
            for (const auto& comp : encoder.Components()) {
                const auto& table = encoder.QuantTableAt(comp.Tq).Qk;
                for (int k = 0; k < 64; ++k)
                    ASSERT_EQ(read.quantTables[std::size_t(comp.Tq)][std::size_t(jpegtest::kNaturalOfZigZag[k])], table[std::size_t(k)]);
            }
        }
    }
}

TEST(JpegLibjpeg, DecodedPixelsStayCloseToThePicture)
{
    const Case sizes[] = {{1, 1}, {13, 10}, {33, 17}, {64, 48}, {70, 69}};
    for (const Sampling& s : kSamplings) {
        if (s.psnrFloor == 0) continue;
        for (const Case& c : sizes) {
            cJpeg encoder;
            encoder.Quality(98);
            encoder.SetSamplingFrequencies(s.f[0], s.f[1], s.f[2], s.f[3], s.f[4], s.f[5]);
            auto picture = jpegtest::testPicture(c.width, c.height, 5);
            if (s.f[2] == 0) {   // grey file: compare against a grey picture
                for (int y = 0; y < c.height; ++y)
                    for (int x = 0; x < c.width; ++x) {
                        auto* p = picture.pixel(x, y);
                        p[1] = p[2] = p[0];
                    }
            }
            ASSERT_EQ(encoder.SampleHDC(picture), cJpeg::kSampled);
            const double value = jpegtest::psnr(picture, jpegtest::decodePixels(encoder.Encode()));
            EXPECT_GE(value, s.psnrFloor) << s.name << " " << c.width << "x" << c.height;
        }
    }
}

// The statistics pass sizes the coded data exactly: a one-scan file's
// entropy-coded bytes, stuffing removed, are the estimate.
TEST(JpegLibjpeg, StatisticsGiveTheCodedSize)
{
    for (const Sampling& s : {kSamplings[0], kSamplings[2]}) {
        cJpeg encoder;
        encoder.Quality(100);
        encoder.SetSamplingFrequencies(s.f[0], s.f[1], s.f[2], s.f[3], s.f[4], s.f[5]);
        ASSERT_EQ(encoder.SampleHDC(jpegtest::testPicture(61, 45, 3)), cJpeg::kSampled);
        const auto file = encoder.Encode();

        std::vector<imaging::jpeg::ScanEntry> scan;
        for (int i = 0; i < int(encoder.Components().size()); ++i) scan.push_back({i, i ? 1 : 0, i ? 1 : 0});
        imaging::jpeg::HuffTableSet tables;
        const imaging::jpeg::Frame frame{61, 45, s.f[0] > 0 && s.f[2] > 0 ? 2 : 1, s.f[2] > 0 ? 2 : 1, &encoder.Components()};
        const std::size_t estimate = imaging::jpeg::OptimizeTables(frame, scan, tables);

        std::size_t sos = 0;
        for (std::size_t i = 0; i + 1 < file.size(); ++i)
            if (file[i] == 0xFF && file[i + 1] == 0xDA) { sos = i; break; }
        ASSERT_GT(sos, 0u);
        const std::size_t start = sos + 2 + (std::size_t(file[sos + 2]) << 8 | file[sos + 3]);
        std::size_t coded = 0, stuffing = 0;
        for (std::size_t i = start; i + 2 < file.size(); ++i, ++coded)
            if (file[i] == 0xFF) {
                ASSERT_EQ(file[i + 1], 0x00);
                ++stuffing;
            }
        EXPECT_GT(stuffing, 0u) << s.name;
        EXPECT_EQ(coded - stuffing, estimate) << s.name;
    }
}
