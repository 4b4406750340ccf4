// Whole files of pictures whose coefficients are known, and SaveFile's
// statuses and errors.
#include "imaging/jpeg/cJpeg.h"
#include "jpeg_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using imaging::cJpeg;
using imaging::JpegError;
using imaging::PixelBuffer;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

namespace {

// Compares whole encoded files byte for byte with files assembled here, then drives SaveFile
// through its statuses and errors. The expected bytes are appended in stream order:
// headerAtQuality100, frame header, one dht per code table, scan header, scan bits and end marker.
// The pictures compared this way consist of flat blocks, so their AC coefficients are zero and the
// tables can be worked out by hand. The saving tests share the JpegSaveFile fixture, whose folder
// listing also reveals leftover files.
void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// SOI, APP0, the comment, the credit, and DQT of the given tables at quality 100.
Bytes headerAtQuality100(const std::string& comment, int tables)
{
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    if (!comment.empty()) {
        // The segment length counts its own two bytes, so 11 characters give 13. The high byte is
        // fixed at 0, which limits a comment passed here to 253 bytes.
        append(b, {0xFF, 0xFE, 0x00, std::uint8_t(comment.size() + 2)});
        append(b, text(comment));
    }
    const std::string credit = cJpeg::kCreditText;
    append(b, {0xFF, 0xFE, std::uint8_t((credit.size() + 2) >> 8), std::uint8_t(credit.size() + 2)});
    append(b, text(credit));
    for (int t = 0; t < tables; ++t) {
        // 0x43 is 67: two length bytes, the table number and 64 divisors, all 1 at quality 100.
        append(b, {0xFF, 0xDB, 0x00, 0x43, std::uint8_t(t)});
        append(b, Bytes(64, 1));
    }
    return b;
}

Bytes dht(int classAndIndex, const Bytes& bits16, const Bytes& values)
{
    // 19 covers the two length bytes, the class and index byte and the 16 counts. The high half of
    // classAndIndex is 0 for DC and 1 for AC; the low half is the table number. bits16 must hold
    // exactly 16 entries.
    Bytes b = {0xFF, 0xC4, 0x00, std::uint8_t(19 + values.size()), std::uint8_t(classAndIndex)};
    append(b, bits16);
    append(b, values);
    return b;
}

Bytes bits(std::initializer_list<int> first)
{
    Bytes b(first.begin(), first.end());
    // The segment always carries counts for all 16 code lengths, so the lengths not given are
    // filled with zero.
    b.resize(16, 0);
    return b;
}

class JpegSaveFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name keeps the tests of one run in separate folders.
        dir = fs::temp_directory_path() / ("jpeg_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an interrupted run would make SaveFile report kFileExists, so the folder
        // starts empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
        // A directory is listed in no particular order; sorting makes the result comparable.
        std::sort(v.begin(), v.end());
        return v;
    }
    fs::path dir;
};

} // namespace

TEST(JpegFile, UniformGreyColourFile)
{
    // 16 x 16 grey 128 at 4:2:0: one MCU of six all-zero blocks, each coded
    // as DC category 0 and EOB with the one-bit code 0: twelve 0-bits.
    cJpeg encoder;
    encoder.Quality(100);
    encoder.Comment("Vericasta 3");
    ASSERT_EQ(encoder.SampleHDC(jpegtest::uniformPicture(16, 16, 128, 128, 128)), cJpeg::kSampled);

    Bytes expected = headerAtQuality100("Vericasta 3", 2);
    // The length 17 is 8 plus 3 for each component. Height comes before width, and 0x22 gives the
    // first component two samples each way against 0x11 for the other two.
    append(expected, {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
    append(expected, dht(0x00, bits({1}), {0x00}));
    append(expected, dht(0x10, bits({1}), {0x00}));
    append(expected, dht(0x01, bits({1}), {0x00}));
    append(expected, dht(0x11, bits({1}), {0x00}));
    append(expected, {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
    // The twelve 0-bits fill one byte and half of the next; four 1-bits complete it to 0F before
    // the end marker.
    append(expected, {0x00, 0x0F, 0xFF, 0xD9});
    EXPECT_EQ(encoder.Encode(), expected);
}

TEST(JpegFile, UniformColourAt444)
{
    // RGB (200, 100, 50) at quality 100: Y - 128 = -3.8, Cb = -41.874,
    // Cr = 54.0655; DC = 8 x those: -30, -335, 433 (categories 5, 9, 9).
    cJpeg encoder;
    encoder.Quality(100);
    encoder.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
    ASSERT_EQ(encoder.SampleHDC(jpegtest::uniformPicture(8, 8, 200, 100, 50)), cJpeg::kSampled);

    Bytes expected = headerAtQuality100("", 2);
    append(expected, {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
    // Each of the four tables has a single symbol to code, so categories 5 and 9 and EOB all get
    // the code 0. Cb and Cr share table 1, where category 9 occurs twice.
    append(expected, dht(0x00, bits({1}), {0x05}));
    append(expected, dht(0x10, bits({1}), {0x00}));
    append(expected, dht(0x01, bits({1}), {0x09}));
    append(expected, dht(0x11, bits({1}), {0x00}));
    append(expected, {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
    // -30 sends the low 5 bits of -31; -335 the low 9 bits of -336.
    append(expected, jpegtest::packBits("0" "00001" "0" "0" "010110000" "0" "0" "110110001" "0"));
    append(expected, {0xFF, 0xD9});
    EXPECT_EQ(encoder.Encode(), expected);
}

TEST(JpegFile, ConstantBlocksWithTheLargestDcDifference)
{
    // Grey file, quality 100: a white block (DC 1016) then a black one
    // (DC -1024), a difference of -2040 in category 11.
    PixelBuffer picture = jpegtest::uniformPicture(16, 8, 255, 255, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) std::fill_n(picture.pixel(x, y), 3, 0);
    cJpeg encoder;
    encoder.Quality(100);
    // Zero chroma frequencies select a grey file: one component, one quantisation table and one
    // pair of code tables.
    encoder.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
    ASSERT_EQ(encoder.SampleHDC(picture), cJpeg::kSampled);

    Bytes expected = headerAtQuality100("", 1);
    // With one component the length is 8 + 3 = 11; height 8 again precedes width 16.
    append(expected, {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00});
    // Categories 10 and 11 counted once each: codes 0 and 10.
    append(expected, dht(0x00, bits({1, 1}), {10, 11}));
    append(expected, dht(0x10, bits({1}), {0x00}));
    append(expected, {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
    // The white block is code 0, 1016 in ten bits and EOB. The black one is code 10, then the low
    // 11 bits of -2041, which are those of 7, and EOB.
    append(expected, jpegtest::packBits("0" "1111111000" "0" "10" "00000000111" "0"));
    append(expected, {0xFF, 0xD9});
    EXPECT_EQ(encoder.Encode(), expected);
}

TEST_F(JpegSaveFile, SaveFileWritesNewFilesOnly)
{
    cJpeg encoder;
    encoder.Quality(98);
    encoder.Comment("Vericasta 3");
    ASSERT_EQ(encoder.SampleHDC(jpegtest::testPicture(37, 29, 6)), cJpeg::kSampled);

    EXPECT_EQ(encoder.SaveFile(""), cJpeg::kEmptyName);
    EXPECT_EQ(encoder.SaveFile(path("a.jpg")), cJpeg::kWritten);
    EXPECT_EQ(encoder.SaveFile(path("b.jpg")), cJpeg::kWritten);
    // Encode after two saves still gives the same bytes, so saving does not use up the
    // coefficients.
    EXPECT_EQ(jpegtest::readFile(path("a.jpg")), encoder.Encode());
    EXPECT_EQ(jpegtest::readFile(path("a.jpg")), jpegtest::readFile(path("b.jpg")));

    // Existing files, whatever their attributes, are left as they are.
    for (const char* name : {"plain.jpg", ".hidden.jpg", "readonly.jpg"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // permissions are changed and SaveFile runs.
        std::ofstream(path(name)) << "old";
        if (std::string(name) == "readonly.jpg") fs::permissions(path(name), fs::perms::owner_read);
        EXPECT_EQ(encoder.SaveFile(path(name)), cJpeg::kFileExists) << name;
        EXPECT_EQ(jpegtest::readFile(path(name)), (Bytes{'o', 'l', 'd'})) << name;
    }
    EXPECT_EQ(encoder.SaveFile(path("a.jpg")), cJpeg::kFileExists);
    // The full listing also shows that the refused saves left no extra file.
    EXPECT_EQ(names(), (std::vector<std::string>{".hidden.jpg", "a.jpg", "b.jpg", "plain.jpg", "readonly.jpg"}));
}

TEST_F(JpegSaveFile, SaveFileFailuresLeaveNothingBehind)
{
    cJpeg encoder;
    ASSERT_EQ(encoder.SampleHDC(jpegtest::testPicture(9, 9, 1)), cJpeg::kSampled);
    fs::create_directory(dir / "folder.jpg");
    // A folder of that name raises an error instead of returning kFileExists.
    EXPECT_THROW(encoder.SaveFile(path("folder.jpg")), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(dir / "folder.jpg"));
    // A missing parent folder is not created, as the listing below confirms.
    EXPECT_THROW(encoder.SaveFile(path("missing/x.jpg")), fs::filesystem_error);
    EXPECT_EQ(names(), (std::vector<std::string>{"folder.jpg"}));
}

TEST_F(JpegSaveFile, MisuseRaisesErrorsAndWritesNothing)
{
    // Expects SaveFile to throw the given number and text and to leave no file. The name x.jpg
    // must be unused, or an existing file could decide the outcome.
    auto expectError = [this](cJpeg& encoder, int number, const char* description) {
        try {
            encoder.SaveFile(path("x.jpg"));
            ADD_FAILURE() << "no error for " << description;
        } catch (const JpegError& e) {
            EXPECT_EQ(e.number(), number);
            EXPECT_STREQ(e.what(), description);
        }
        EXPECT_FALSE(fs::exists(path("x.jpg")));
    };
    cJpeg fresh;
    expectError(fresh, 9, "Subscript out of range");   // never sampled

    cJpeg resampled;
    ASSERT_EQ(resampled.SampleHDC(jpegtest::testPicture(9, 9, 1)), cJpeg::kSampled);
    resampled.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);   // drops the sampled data
    expectError(resampled, 9, "Subscript out of range");

    // An empty rectangle cannot be sampled; the earlier coefficients stay but
    // no longer fit the frame, so nothing is written.
    cJpeg empty;
    ASSERT_EQ(empty.SampleHDC(jpegtest::testPicture(9, 9, 1)), cJpeg::kSampled);
    // A copy is taken so that the state before the failed call can be compared with the state
    // after it.
    const auto kept = empty.Components()[0].Coef;
    EXPECT_EQ(empty.SampleHDC(PixelBuffer(), 0, 5, 0, 0), cJpeg::kNoWorkingBitmap);
    EXPECT_EQ(empty.Components()[0].Coef, kept);
    expectError(empty, 9, "Subscript out of range");

    cJpeg wide;
    wide.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
    // The frame header stores the width in 16 bits, at most 65535. Sampling a width of 65536 still
    // succeeds; the overflow is raised only on saving.
    ASSERT_EQ(wide.SampleHDC(jpegtest::uniformPicture(65536, 1, 9, 9, 9)), cJpeg::kSampled);
    expectError(wide, 6, "Overflow");
}
