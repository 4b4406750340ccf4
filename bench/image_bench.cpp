// image_bench IN.ppm OUTDIR: writes OUTDIR/ours.png and OUTDIR/ours.bmp with
// the program's writers and compares our deflate with zlib level 9 on the
// same PNG scanlines (size of the zlib stream and time).
// image_bench --make-images DIR: writes the test pictures screenshot.ppm,
// noisy.ppm and random.ppm (1024 x 768) into DIR.
#include "jpeg_bench.h"
#include "test_images.h"

#include "imaging/bmp/SaveBMP.h"
#include "imaging/deflate/Deflate.h"
#include "imaging/png/SavePNG.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// An odd number of runs gives a true middle value: index 5 / 2 = 2, the third of five.
constexpr int kRuns = 5;

struct Timing {
    double best = 0;
    double median = 0;
};

// Runs the work kRuns times and times each run by itself. Whatever the work stores through its
// captures is overwritten each time, so the caller is left with the last run's output.
Timing timeIt(const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

int makeImages(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    // The chain stops at the first picture that cannot be written, leaving those already made in
    // the folder.
    const bool ok = bench::writePPM(bench::makeScreenshot(), dir + "/screenshot.ppm") &&
                    bench::writePPM(bench::makeNoisy(), dir + "/noisy.ppm") &&
                    bench::writePPM(bench::makeRandom(), dir + "/random.ppm");
    // Both formats take the folder as their single argument, so one call serves success and
    // failure.
    std::printf(ok ? "wrote %s/{screenshot,noisy,random}.ppm\n" : "cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--make-images")
        return makeImages(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: image_bench IN.ppm OUTDIR\n       image_bench --make-images DIR\n");
        return 2;
    }
    imaging::PixelBuffer pic;
    if (!bench::readPPM(argv[1], pic)) {
        std::fprintf(stderr, "cannot read %s (binary PPM, maxval 255)\n", argv[1]);
        return 1;
    }
    const std::string outDir = argv[2];
    std::filesystem::create_directories(outDir);

    imaging::cSavePNG png;
    // Built once, outside the timing, so that both coders get identical input and only compression
    // is measured.
    const std::vector<std::uint8_t> lines = png.MakeScanlines(pic);

    // zlib streams: header (2) + deflate + Adler-32 (4) for ours, compress2 for zlib.
    std::vector<std::uint8_t> ours;
    const Timing oursTime = timeIt([&] { ours = imaging::deflate::compress(lines, 9); });
    // Our compress returns the bare deflate data, while compress2 returns a complete zlib stream.
    // Adding the 6 wrapper bytes makes the sizes comparable: 1000 bytes of deflate count as 1006.
    const std::size_t oursSize = ours.size() + 6;

    // compressBound gives the largest size compress2 can need, so the buffer is allocated once and
    // never grows during the timing.
    std::vector<std::uint8_t> theirs(compressBound(uLong(lines.size())));
    uLongf theirsSize = 0;
    const Timing zlibTime = timeIt([&] {
        // compress2 reads this as the room available and overwrites it with the bytes produced.
        // Without the reset, a second run would be offered only the size of the first result.
        theirsSize = uLongf(theirs.size());
        compress2(theirs.data(), &theirsSize, lines.data(), uLong(lines.size()), 9);
    });

    std::printf("%s: %d x %d, scanlines %zu bytes\n", argv[1], pic.width, pic.height, lines.size());
    std::printf("  %-14s %10s %8s %10s %10s\n", "coder", "bytes", "ratio", "best ms", "median ms");
    // The ratio is relative to zlib, not to the raw scanlines: 1.02 means our stream is 2% larger,
    // and zlib's own row is 1 by definition.
    std::printf("  %-14s %10zu %8.4f %10.1f %10.1f\n", "ours level 9", oursSize, double(oursSize) / double(theirsSize),
                oursTime.best, oursTime.median);
    std::printf("  %-14s %10lu %8.4f %10.1f %10.1f\n", "zlib level 9", static_cast<unsigned long>(theirsSize), 1.0,
                zlibTime.best, zlibTime.median);

    // The files, through the writers as the program calls them.
    png.EnviaPapelera = [](const std::string& path) { std::filesystem::remove(path); };
    imaging::WriteResult written;
    // Each run writes the same path again, so runs after the first meet an existing file. The
    // check below sees the result of the last run.
    const Timing pngTime = timeIt([&] { written = png.SavePNGinFile(pic, outDir + "/ours.png"); });
    if (!written.ok())
        std::fprintf(stderr, "ours.png: %s %s\n", written.message.c_str(), written.detail.c_str());
    const Timing bmpTime = timeIt([&] { written = imaging::SaveBMP(pic, outDir + "/ours.bmp"); });
    if (!written.ok())
        std::fprintf(stderr, "ours.bmp: %s\n", written.detail.c_str());
    std::printf("  ours.png %ju bytes, %.1f ms; ours.bmp %ju bytes, %.1f ms (best of %d)\n",
                std::uintmax_t(std::filesystem::file_size(outDir + "/ours.png")), pngTime.best,
                std::uintmax_t(std::filesystem::file_size(outDir + "/ours.bmp")), bmpTime.best, kRuns);

    // The JPEG comparison comes last and prints its own table, using the same picture and the
    // folder created above.
    benchJpeg(pic, outDir);
    return 0;
}
