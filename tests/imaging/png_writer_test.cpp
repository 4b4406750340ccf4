// The PNG writer: file layout, pixels read back by libpng and Qt, chunk
// splitting, optional chunks and the file handling of SavePNGinFile.
#include "png_test_support.h"

#include "imaging/bmp/SaveBMP.h"
#include "imaging/deflate/Deflate.h"
#include "imaging/png/SavePNG.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace png_test;
using imaging::cSavePNG;
using imaging::PixelBuffer;
using imaging::WriteStatus;

namespace {

// The writer as the capture sets it up.
cSavePNG captureWriter()
{
    cSavePNG png;
    png.HasTrans = false;
    png.HasbkgdColor = false;
    png.HasAlpha = false;
    return png;
}

Bytes textChunkData()
{
    Bytes b = deflate_test::fromText("Comment");
    b.push_back(0);
    const char* credit = cSavePNG::kCredit;
    b.insert(b.end(), credit, credit + std::strlen(credit));
    return b;
}

std::vector<std::string> filesIn(const QString& dir)
{
    std::vector<std::string> names;
    for (const QString& n : QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        names.push_back(n.toStdString());
    return names;
}

} // namespace

TEST(PngWriter, LayoutOfAOnePixelFile)
{
    PixelBuffer pic(1, 1);
    std::memcpy(pic.pixel(0, 0), "\x10\x20\x30\xFF", 4);
    const Bytes file = captureWriter().encode(pic);

    const Bytes signature = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    ASSERT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
    const auto chunks = chunksOf(file);
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "tEXt");
    EXPECT_EQ(chunks[2].data, textChunkData());
    for (const Chunk& c : chunks)
        EXPECT_TRUE(c.crcOk) << c.type;
    // zlib header 78 9C, then the Adler-32 of the scanline 00 10 20 30 at the end.
    EXPECT_EQ(chunks[1].data[0], 0x78);
    EXPECT_EQ(chunks[1].data[1], 0x9C);
    const Bytes scanline = {0, 0x10, 0x20, 0x30};
    EXPECT_EQ(big32(&chunks[1].data[chunks[1].data.size() - 4]), ::adler32(1, scanline.data(), 4));
    EXPECT_EQ(scanlinesOf(file), scanline);
    const Bytes iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    EXPECT_TRUE(std::equal(iend.begin(), iend.end(), file.end() - 12));
}

TEST(PngWriter, PixelsReadBackExactly)
{
    for (const int w : {1, 2, 3, 101, 257}) {
        for (const int h : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
            const PixelBuffer pic = randomPicture(w, h, unsigned(w * 10 + h));
            const Bytes file = captureWriter().encode(pic);
            EXPECT_EQ(chunkTypes(file), (std::vector<std::string>{"IHDR", "IDAT", "tEXt", "IEND"}));

            // Every row: filter byte 0, then width x 3 samples.
            const Bytes lines = scanlinesOf(file);
            ASSERT_EQ(lines.size(), std::size_t(h) * (1 + 3 * std::size_t(w)));
            for (int y = 0; y < h; ++y)
                EXPECT_EQ(lines[std::size_t(y) * (1 + 3 * std::size_t(w))], 0);

            int dw = 0, dh = 0;
            const Bytes rgba = decodeWithLibpng(file, dw, dh);
            ASSERT_EQ(dw, w);
            ASSERT_EQ(dh, h);
            for (std::size_t i = 0; i < rgba.size(); ++i)
                ASSERT_EQ(rgba[i], i % 4 == 3 ? 255 : pic.rgba[i]) << i;
            EXPECT_TRUE(sameColours(qimageOf(file, "PNG"), pic));
        }
    }
}

TEST(PngWriter, IdatChunksOf8192Bytes)
{
    struct Case {
        std::size_t stream;
        std::vector<std::size_t> chunks;
    };
    const std::vector<Case> cases = {
        {8191, {8191}}, {8192, {8192}}, {8193, {8192, 1}}, {16384, {8192, 8192}}, {16385, {8192, 8192, 1}}};
    for (const Case& c : cases)
        EXPECT_EQ(imaging::idatChunkSizes(c.stream), c.chunks) << c.stream;

    // A picture of noise: its stream spans several chunks.
    const PixelBuffer pic = randomPicture(64, 64, 5);
    const Bytes file = captureWriter().encode(pic);
    std::vector<std::size_t> sizes;
    for (const Chunk& c : chunksOf(file))
        if (c.type == "IDAT")
            sizes.push_back(c.data.size());
    ASSERT_GE(sizes.size(), 2u);
    std::size_t total = 0;
    for (std::size_t s : sizes)
        total += s;
    EXPECT_EQ(sizes, imaging::idatChunkSizes(total));
    EXPECT_TRUE(sameColours(qimageOf(file, "PNG"), pic));
}

TEST(PngWriter, BackgroundAndTransparentColourChunks)
{
    cSavePNG png;
    png.HasbkgdColor = true;
    png.bkgdColorLong = 0x00332211; // 0x00BBGGRR
    png.HasTrans = true;
    png.Transparent24 = 0x00665544;
    const PixelBuffer pic = randomPicture(5, 4, 1);
    const Bytes file = png.encode(pic);
    EXPECT_EQ(chunkTypes(file), (std::vector<std::string>{"IHDR", "bKGD", "tRNS", "IDAT", "tEXt", "IEND"}));
    const auto chunks = chunksOf(file);
    EXPECT_EQ(chunks[1].data, (Bytes{0, 0x11, 0, 0x22, 0, 0x33}));
    EXPECT_EQ(chunks[2].data, (Bytes{0, 0x44, 0, 0x55, 0, 0x66}));
    int w = 0, h = 0;
    EXPECT_FALSE(decodeWithLibpng(file, w, h).empty());
}

TEST(PngWriter, AlphaPlane)
{
    const int w = 7, h = 3;
    const PixelBuffer pic = randomPicture(w, h, 2);
    Bytes alpha(std::size_t(w * h));
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = std::uint8_t(i * 11);

    cSavePNG png;
    png.HasAlpha = true;
    png.HasTrans = true; // has no place beside an alpha channel
    png.SetAlphaBytes(alpha);
    const Bytes file = png.encode(pic);
    EXPECT_EQ(chunksOf(file)[0].data[9], 6); // colour type RGBA
    EXPECT_EQ(chunkTypes(file), (std::vector<std::string>{"IHDR", "IDAT", "tEXt", "IEND"}));
    int dw = 0, dh = 0;
    const Bytes rgba = decodeWithLibpng(file, dw, dh);
    ASSERT_EQ(rgba.size(), std::size_t(w * h * 4));
    for (std::size_t i = 0; i < rgba.size(); ++i)
        ASSERT_EQ(rgba[i], i % 4 == 3 ? alpha[i / 4] : pic.rgba[i]) << i;

    // A plane of the wrong size, or HasAlpha cleared: plain RGB.
    png.SetAlphaBytes(Bytes(alpha.begin(), alpha.end() - 1));
    EXPECT_EQ(chunksOf(png.encode(pic))[0].data[9], 2);
    png.SetAlphaBytes(alpha);
    png.HasAlpha = false;
    EXPECT_EQ(chunksOf(png.encode(pic))[0].data[9], 2);
}

TEST(PngWriter, CompressWithVB)
{
    Bytes data = deflate_test::sampleText(5000);
    const Bytes original = data;
    cSavePNG::Compress_with_VB(data, 9, false);
    EXPECT_EQ(data, imaging::deflate::compress(original, 9));
    EXPECT_EQ(deflate_test::inflateWithZlib(data), original);
    EXPECT_THROW(cSavePNG::Compress_with_VB(data, 9, true), std::invalid_argument);
}

TEST(PngSaveFile, WritesAndReplacesThroughTheRecycleBin)
{
    QTemporaryDir dir;
    const std::string target = dir.filePath("datos.png").toStdString();
    const std::string trash = dir.filePath("trash").toStdString();
    std::filesystem::create_directory(trash);
    const PixelBuffer first = randomPicture(9, 5, 1);
    const PixelBuffer second = randomPicture(9, 5, 2);

    cSavePNG png = captureWriter();
    std::vector<std::string> recycled;
    png.EnviaPapelera = [&](const std::string& path) {
        recycled.push_back(path);
        std::filesystem::rename(path, trash + "/old.png");
    };
    ASSERT_TRUE(png.SavePNGinFile(first, target).ok());
    EXPECT_TRUE(recycled.empty());
    EXPECT_TRUE(sameColours(QImage(QString::fromStdString(target)), first));

    const imaging::WriteResult result = png.SavePNGinFile(second, target);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(recycled, std::vector<std::string>{target});
    EXPECT_TRUE(sameColours(QImage(QString::fromStdString(target)), second));
    EXPECT_TRUE(sameColours(QImage(QString::fromStdString(trash + "/old.png")), first));
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"datos.png", "trash"}));
}

TEST(PngSaveFile, FailuresWriteNothing)
{
    QTemporaryDir dir;
    const std::string target = dir.filePath("viga.~HA.png").toStdString();
    const Bytes old = deflate_test::fromText("older image");
    writeFile(target, old);
    const PixelBuffer pic = randomPicture(4, 4, 3);

    // The older file stays where it is: the new one is not written.
    for (const bool withRecycler : {true, false}) {
        cSavePNG png = captureWriter();
        if (withRecycler)
            png.EnviaPapelera = [](const std::string&) {};
        const imaging::WriteResult result = png.SavePNGinFile(pic, target);
        EXPECT_EQ(result.status, WriteStatus::CannotDelete);
        EXPECT_EQ(result.message, "No puedo borrar el archivo. SavePNG");
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"viga.~HA.png"});
    }

    // No file can be made in a folder that does not exist.
    const std::string nowhere = dir.filePath("missing/datos.png").toStdString();
    const imaging::WriteResult result = captureWriter().SavePNGinFile(pic, nowhere);
    EXPECT_EQ(result.status, WriteStatus::CannotHandle);
    EXPECT_EQ(result.message, "No puedo manejar el archivo. SavePNG");
    EXPECT_FALSE(std::filesystem::exists(dir.filePath("missing").toStdString()));

    // A symbolic link in the target's place is neither written through nor
    // replaced.
    QTemporaryDir outside;
    const std::string pointed = outside.filePath("fuera.png").toStdString();
    writeFile(pointed, old);
    const std::string linked = dir.filePath("enlace.png").toStdString();
    std::filesystem::create_symlink(pointed, linked);
    cSavePNG recycling = captureWriter();
    recycling.EnviaPapelera = [](const std::string& path) { std::filesystem::remove(path); };
    EXPECT_EQ(recycling.SavePNGinFile(pic, linked).status, WriteStatus::CannotHandle);
    EXPECT_TRUE(std::filesystem::is_symlink(linked));
    EXPECT_EQ(readFile(pointed), old);
    std::filesystem::remove(linked);

    // A picture without pixels (a collapsed window) writes nothing.
    const std::string empty = dir.filePath("vacio.png").toStdString();
    EXPECT_EQ(captureWriter().SavePNGinFile(PixelBuffer(0, 5), empty).status, WriteStatus::EmptyPicture);
    EXPECT_FALSE(std::filesystem::exists(empty));
}

TEST(PngWriter, RefusesAPictureShorterThanItsSize)
{
    PixelBuffer pic(4, 4);
    pic.rgba.resize(4 * 4 * 4 - 1);
    EXPECT_THROW(captureWriter().encode(pic), std::invalid_argument);
    EXPECT_THROW(imaging::encodeBMP(pic), std::invalid_argument);
}
