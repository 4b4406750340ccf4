/*
 * Reads encoder output back through libjpeg and makes the pictures that the tests encode. Both
 * readers build a Decompressor, which parses the header, and then part ways: one collects the
 * quantised coefficients without an inverse transform, the other decodes to RGB for psnr to
 * compare with the source picture. A fatal libjpeg error surfaces as std::runtime_error. The
 * pictures depend only on their arguments, so a failing case can be repeated.
 */
#include "jpeg_test_support.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace jpegtest {

namespace {

// libjpeg requires error_exit not to return, and its default handler ends the process. Throwing
// lets the test report the message instead.
[[noreturn]] void throwError(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    throw std::runtime_error(message);
}

// info.err points at the member err, so the object must stay where it was built. The source
// manager keeps a pointer to the file's bytes, so the vector has to outlive it.
struct Decompressor {
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    explicit Decompressor(const std::vector<std::uint8_t>& file)
    {
        // The error manager must be in place before jpeg_create_decompress, which can already
        // report errors.
        info.err = jpeg_std_error(&err);
        err.error_exit = throwError;
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&info, TRUE);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
};

} // namespace

// Maps a zig-zag position to row x 8 + column: position 2 gives 8, the first column of the second
// row.
const int kNaturalOfZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

ReadCoefficients readCoefficients(const std::vector<std::uint8_t>& file)
{
    Decompressor d(file);
    ReadCoefficients result;
    result.width = int(d.info.image_width);
    result.height = int(d.info.image_height);
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&d.info);
    for (int t = 0; t < NUM_QUANT_TBLS; ++t) {
        std::vector<std::uint16_t> table;
        // Slots the file does not define are null. They become empty vectors, so an index still
        // equals the table number. quantval is in natural order.
        if (d.info.quant_tbl_ptrs[t])
            table.assign(d.info.quant_tbl_ptrs[t]->quantval, d.info.quant_tbl_ptrs[t]->quantval + 64);
        result.quantTables.push_back(table);
    }
    // jpeg_read_coefficients has read the file to its end, so the current scan number is the
    // number of scans.
    result.scans = d.info.input_scan_number;
    for (int c = 0; c < d.info.num_components; ++c) {
        jpeg_component_info& info = d.info.comp_info[c];
        ReadComponent comp;
        comp.id = info.component_id;
        comp.h = info.h_samp_factor;
        comp.v = info.v_samp_factor;
        comp.quantTable = info.quant_tbl_no;
        // These counts cover the component's real blocks and leave out the padding that completes
        // an MCU.
        comp.blocksAcross = int(info.width_in_blocks);
        comp.blocksDown = int(info.height_in_blocks);
        for (JDIMENSION row = 0; row < info.height_in_blocks; ++row) {
            JBLOCKARRAY blocks = (*d.info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&d.info), arrays[c], row, 1, FALSE);
            // The blocks belong to libjpeg and are released by jpeg_finish_decompress, so they are
            // copied before that call.
            for (JDIMENSION col = 0; col < info.width_in_blocks; ++col)
                comp.coef.insert(comp.coef.end(), blocks[0][col], blocks[0][col] + 64);
        }
        result.components.push_back(std::move(comp));
    }
    jpeg_finish_decompress(&d.info);
    return result;
}

Decoded decodePixels(const std::vector<std::uint8_t>& file)
{
    Decompressor d(file);
    // Has to come after the header is read, which sets a default, and before decompression starts.
    // Grey files are expanded to three equal channels.
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    Decoded out;
    out.width = int(d.info.output_width);
    out.height = int(d.info.output_height);
    out.rgb.resize(std::size_t(out.width) * std::size_t(out.height) * 3);
    while (d.info.output_scanline < d.info.output_height) {
        // jpeg_read_scanlines advances output_scanline, so the target row is worked out anew each
        // time. Rows are packed without padding.
        JSAMPROW row = out.rgb.data() + std::size_t(d.info.output_scanline) * std::size_t(out.width) * 3;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return out;
}

// Peak signal-to-noise ratio in dB over red, green and blue; alpha is ignored. A size mismatch
// returns 0, which fails any positive floor. Identical pictures return 99, since the formula would
// divide by zero. A mean squared error of 1 gives about 48.1.
double psnr(const imaging::PixelBuffer& picture, const Decoded& decoded)
{
    if (decoded.width != picture.width || decoded.height != picture.height) return 0;
    double squares = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = double(picture.pixel(x, y)[c]) - decoded.rgb[(std::size_t(y) * picture.width + x) * 3 + c];
                squares += d * d;
            }
    const double mse = squares / (3.0 * picture.width * picture.height);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

imaging::PixelBuffer testPicture(int width, int height, unsigned seed)
{
    imaging::PixelBuffer p(width, height);
    unsigned state = seed * 2654435761u + 1;
    // A small generator with wrapping unsigned arithmetic yields -4 to 4. Each call moves the
    // state on, so changing the order of calls changes the picture.
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % 9) - 4;
    };
    auto clamp = [](int v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 40 + (x * 170) / (width + 1) + int(30 * std::sin((x + seed) * 0.21));
            int g = 60 + (y * 150) / (height + 1) + int(25 * std::cos((y + 2 * seed) * 0.17));
            int b = 128 + int(90 * std::sin((x + y) * 0.09 + seed));
            // Cells of 5 x 7 pixels turn light along diagonals, one in six. With seed 1 the cell
            // indices must add up to 5, as at x = 25, y = 0.
            if ((x / 5 + y / 7 + int(seed)) % 6 == 0) { r = 250; g = 250; b = 245; }   // sharp light patches
            // Tested after the patches, so a dark line cuts through a light one.
            if ((x * 3 + y * 2) % 29 == int(seed % 29)) { r = 20; g = 30; b = 140; }   // thin dark lines
            uint8_t* px = p.pixel(x, y);
            px[0] = clamp(r + noise());
            px[1] = clamp(g + noise());
            px[2] = clamp(b + noise());
            px[3] = 255;
        }
    }
    return p;
}

imaging::PixelBuffer uniformPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    imaging::PixelBuffer p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = p.pixel(x, y);
            px[0] = r;
            px[1] = g;
            px[2] = b;
            px[3] = 255;
        }
    return p;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Turns text such as "101" into bytes, first bit highest, filling the last byte with ones as JPEG
// does: 10111111, or 0xBF. No zero byte is stuffed after 0xFF, and an empty string gives no bytes.
std::vector<std::uint8_t> packBits(const std::string& bits)
{
    std::vector<std::uint8_t> out;
    std::string all = bits;
    while (all.size() % 8) all += '1';
    for (std::size_t i = 0; i < all.size(); i += 8) {
        std::uint8_t byte = 0;
        for (std::size_t k = 0; k < 8; ++k) byte = std::uint8_t(byte << 1 | (all[i + k] == '1'));
        out.push_back(byte);
    }
    return out;
}

} // namespace jpegtest
