// The picture writers on a disk that fills up and with a FIFO where the
// picture goes: the older file, or the FIFO, is left as it was, and no
// temporary file stays behind.
#include "png_test_support.h"
#include "jpeg_test_support.h"
#include "support/files_SizeLimit.h"

#include "imaging/bmp/SaveBMP.h"
#include "imaging/jpeg/cJpeg.h"
#include "imaging/png/SavePNG.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace png_test;
using imaging::PixelBuffer;
using imaging::WriteResult;
using imaging::WriteStatus;

namespace {

bool isFifo(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

TEST(PictureFiles, AFailedWriteKeepsTheOlderFileAndAFifoIsLeftAlone)
{
    const PixelBuffer pic = randomPicture(64, 48, 5);
    std::vector<std::string> recycled;
    imaging::cSavePNG png;
    png.EnviaPapelera = [&](const std::string& path) {
        recycled.push_back(path);
        std::filesystem::remove(path);
    };
    const struct {
        const char* name;
        std::function<WriteResult(const std::string&)> save;
    } writers[] = {
        {"bmp", [&](const std::string& path) { return imaging::SaveBMP(pic, path); }},
        {"png", [&](const std::string& path) { return png.SavePNGinFile(pic, path); }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        QTemporaryDir dir;
        const std::string target = dir.filePath(QStringLiteral("Viga 1.~HJ.") + w.name).toStdString();
        const Bytes old = deflate_test::fromText("older image");
        writeFile(target, old);
        WriteResult result;
        {
            testsupport::FileSizeLimit full(1024);
            result = w.save(target);
        }
        EXPECT_EQ(result.status, WriteStatus::WriteFailed);
        EXPECT_NE(result.detail.find("File too large"), std::string::npos) << result.detail;
        EXPECT_EQ(readFile(target), old);

        const std::string fifo = dir.filePath(QStringLiteral("Tubo.") + w.name).toStdString();
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);   // so no write can block
        result = w.save(fifo);
        EXPECT_EQ(result.status, WriteStatus::CannotHandle);
        EXPECT_NE(result.detail.find("not a regular file"), std::string::npos) << result.detail;
        char byte = 0;
        EXPECT_LE(::read(reader, &byte, 1), 0);
        ::close(reader);
        EXPECT_TRUE(isFifo(fifo));
        EXPECT_TRUE(recycled.empty());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
                  (QStringList{QStringLiteral("Tubo.") + w.name, QStringLiteral("Viga 1.~HJ.") + w.name}))
            << "no temporary file left";
    }

    // The JPEG writer makes new files only: a FIFO counts as a file there,
    // and a full disk throws, leaving nothing.
    imaging::cJpeg jpeg;
    ASSERT_EQ(jpeg.SampleHDC(jpegtest::testPicture(64, 48, 5)), imaging::cJpeg::kSampled);
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("Tubo.jpg")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(jpeg.SaveFile(fifo), imaging::cJpeg::kFileExists);
    EXPECT_TRUE(isFifo(fifo));
    {
        testsupport::FileSizeLimit full(256);
        EXPECT_THROW(jpeg.SaveFile(dir.filePath(QStringLiteral("Nueva.jpg")).toStdString()),
                     std::filesystem::filesystem_error);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("Tubo.jpg")});
}
