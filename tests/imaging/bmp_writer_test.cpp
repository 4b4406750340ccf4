// The BMP writer: pixels read back by Qt, row layout, file replacement.
#include "png_test_support.h"

#include "imaging/bmp/SaveBMP.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

using namespace png_test;
using imaging::PixelBuffer;
using imaging::WriteStatus;

namespace {

// Each byte is widened to 32 bits before its shift, so the top byte cannot run into a sign bit and
// the result does not depend on the host's byte order. It reads four bytes from at without a range
// check, so callers check the size first.
std::uint32_t little32(const Bytes& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

} // namespace

TEST(BmpWriter, PixelsReadBackExactly)
{
    // These widths need 1, 2, 3, 1 and 1 padding bytes a row.
    for (const int w : {1, 2, 3, 5, 101}) {
        for (const int h : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            const PixelBuffer pic = randomPicture(w, h, unsigned(w * 7 + h));
            const Bytes file = imaging::encodeBMP(pic);
            // Rows are rounded up to a multiple of four: width 5 has 15 bytes of pixels, and (15 +
            // 3) / 4 * 4 gives 16.
            const std::size_t stride = (std::size_t(w) * 3 + 3) / 4 * 4;
            // An ASSERT, because the fixed offsets read below rely on this size.
            ASSERT_EQ(file.size(), 54 + stride * std::size_t(h));
            EXPECT_EQ(little32(file, 2), file.size());
            EXPECT_EQ(little32(file, 10), 54u);
            EXPECT_EQ(file[28], 24); // bits a pixel
            EXPECT_TRUE(sameColours(qimageOf(file, "BMP"), pic));
            // The first stored row is the bottom one, blue first; padding is zero.
            const std::uint8_t* bottomLeft = pic.pixel(0, h - 1);
            // The buffer holds red at index 0 and blue at index 2, so the two ends swap places in
            // the file.
            EXPECT_EQ(file[54], bottomLeft[2]);
            EXPECT_EQ(file[56], bottomLeft[0]);
            for (std::size_t k = std::size_t(w) * 3; k < stride; ++k)
                EXPECT_EQ(file[54 + k], 0);
        }
    }
}

TEST(BmpWriter, ReplacesAFileOnlyWhenTheNewOneIsComplete)
{
    QTemporaryDir dir;
    const std::string target = dir.filePath("datos.bmp").toStdString();
    writeFile(target, deflate_test::fromText("older image"));
    const PixelBuffer pic = randomPicture(3, 2, 9);
    ASSERT_TRUE(imaging::SaveBMP(pic, target).ok());
    EXPECT_EQ(readFile(target), imaging::encodeBMP(pic));

    // A folder in the way cannot be replaced: refused before anything is
    // written, and left as it was.
    const std::string blocked = dir.filePath("blocked.bmp").toStdString();
    // The inner folder makes the target non-empty and shows afterwards whether its contents
    // survived.
    std::filesystem::create_directories(blocked + "/inside");
    const imaging::WriteResult result = imaging::SaveBMP(pic, blocked);
    EXPECT_EQ(result.status, WriteStatus::CannotHandle);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
    // The exact list also catches a stray visible file left by the refused save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"blocked.bmp", "datos.bmp"}));

    EXPECT_EQ(imaging::SaveBMP(pic, dir.filePath("missing/a.bmp").toStdString()).status, WriteStatus::CannotHandle);
    // An empty picture has its own status and must not create the target.
    EXPECT_EQ(imaging::SaveBMP(PixelBuffer(), dir.filePath("none.bmp").toStdString()).status,
              WriteStatus::EmptyPicture);
    EXPECT_FALSE(std::filesystem::exists(dir.filePath("none.bmp").toStdString()));
}
