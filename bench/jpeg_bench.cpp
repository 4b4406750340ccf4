/*
 * Compares the program's JPEG encoder with libjpeg-turbo on one picture, by size, speed and PSNR.
 * benchJpeg times both encoders through medianMs, which also hands back the encoded bytes, and
 * psnr then decodes both results with libjpeg so that they are judged alike. For a fair match both
 * use the same quantisation tables, 2x2 chroma subsampling and 4-byte pixels. A separate encoder
 * object writes ours.jpg outside the timing.
 */
#include "jpeg_bench.h"

#include "imaging/jpeg/QuantTables.h"
#include "imaging/jpeg/cJpeg.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kRuns = 9;

// libjpeg expects error_exit not to return, and its default handler ends the process. Throwing
// instead passes the formatted message up to the caller.
[[noreturn]] void libjpegError(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    throw std::runtime_error(message);
}

// A new encoder is built on each call, so its setup and the sampling of the pixels are part of the
// measured time, as the setup of libjpeg is in encodeLibjpeg.
Bytes encodeOurs(const imaging::PixelBuffer& image)
{
    imaging::cJpeg encoder;
    encoder.Quality(98);
    encoder.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    encoder.Comment("Vericasta 3");
    encoder.SampleHDC(image, image.width, image.height, 0, 0);
    return encoder.Encode();
}

Bytes encodeLibjpeg(const imaging::PixelBuffer& image, const imaging::cJpeg& tablesFrom)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    err.error_exit = libjpegError;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer makes libjpeg allocate the output itself and enlarge it as
    // needed; the caller must free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width);
    info.image_height = JDIMENSION(image.height);
    info.input_components = 4;
    // Four bytes per pixel with the fourth ignored, so rows can be passed straight from the
    // PixelBuffer without conversion.
    info.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the input colour space, so that is set first; the choices below come
    // after, or this call would overwrite them.
    jpeg_set_defaults(&info);
    info.dct_method = JDCT_FLOAT;
    info.optimize_coding = TRUE;
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    for (int t = 0; t < 2; ++t) {
        unsigned int natural[64];
        // jpeg_add_quant_table takes its entries in natural order, so entry k of Qk is moved to
        // the position kNaturalOrder gives for it.
        for (int k = 0; k < 64; ++k) natural[imaging::jpeg::kNaturalOrder[std::size_t(k)]] = tablesFrom.QuantTableAt(t).Qk[std::size_t(k)];
        jpeg_add_quant_table(&info, t, natural, 100, TRUE);   // scale 100: the entries as they are
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, though compression only reads the samples.
        JSAMPROW row = const_cast<JSAMPROW>(image.pixel(0, int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The final buffer address and size are set by jpeg_finish_compress, so the copy comes after
    // it and before the free.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return out;
}

// PSNR over R, G, B of the file decoded by libjpeg against the image.
double psnr(const imaging::PixelBuffer& image, const Bytes& file)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    err.error_exit = libjpegError;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Has to be set between reading the header, which fills in a default, and starting the
    // decoder, which fixes the output format. It gives 3 bytes per pixel, as the row buffer
    // assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<std::uint8_t> row(std::size_t(info.output_width) * 3);
    double squares = 0;
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW p = row.data();
        jpeg_read_scanlines(&info, &p, 1);
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(image.pixel(x, y)[c]) - row[std::size_t(x) * 3 + std::size_t(c)];
                squares += d * d;
            }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    const double mse = squares / (3.0 * image.width * image.height);
    // Identical pictures would divide by zero, so 99 stands for a perfect match. A mean squared
    // error of 1 gives about 48.13 dB.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

template <class F>
double medianMs(F encode, Bytes& result)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        result = encode();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

void benchJpeg(const imaging::PixelBuffer& image, const std::string& outDir)
{
    Bytes ours, theirs;
    const double oursMs = medianMs([&] { return encodeOurs(image); }, ours);
    // This encoder never encodes; it only supplies the quality 98 tables to encodeLibjpeg, and is
    // prepared outside the timing.
    imaging::cJpeg tables;
    tables.Quality(98);
    const double theirsMs = medianMs([&] { return encodeLibjpeg(image, tables); }, theirs);

    const std::filesystem::path target = std::filesystem::path(outDir) / "ours.jpg";
    std::filesystem::remove(target);
    imaging::cJpeg writer;
    writer.Quality(98);
    writer.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    writer.Comment("Vericasta 3");
    writer.SampleHDC(image, image.width, image.height, 0, 0);
    writer.SaveFile(target.string());

    // Counts three colour bytes per pixel, not the four held in memory: 1024 x 768 gives about
    // 2.36 MB.
    const double inputMB = 3.0 * image.width * image.height / 1e6;
    const double oursPsnr = psnr(image, ours), theirsPsnr = psnr(image, theirs);
    // libjpeg-turbo itself obeys this variable; here it only selects the label of the row.
    const char* simd = std::getenv("JSIMD_FORCENONE");
    std::printf("JPEG %dx%d, quality 98, 4:2:0, optimised tables, float DCT (median of %d runs)\n", image.width, image.height, kRuns);
    std::printf("  %-26s %10s %9s %9s %9s\n", "encoder", "bytes", "ms", "MB/s", "PSNR dB");
    std::printf("  %-26s %10zu %9.2f %9.1f %9.2f\n", "ours", ours.size(), oursMs, inputMB / (oursMs / 1000), oursPsnr);
    std::printf("  %-26s %10zu %9.2f %9.1f %9.2f\n", simd && std::string(simd) == "1" ? "libjpeg-turbo (scalar)" : "libjpeg-turbo (SIMD)",
                theirs.size(), theirsMs, inputMB / (theirsMs / 1000), theirsPsnr);
    // Speed is their time over ours, so 2.00 means ours takes half as long; a size below 1 means
    // our file is smaller.
    std::printf("  ours/libjpeg-turbo: size %.3f, PSNR %+.2f dB, speed %.2f\n", double(ours.size()) / double(theirs.size()),
                oursPsnr - theirsPsnr, theirsMs / oursMs);
    std::printf("  wrote %s\n", target.string().c_str());
}
