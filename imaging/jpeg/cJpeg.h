#pragma once
// Baseline JPEG (JFIF) encoder with Huffman tables optimised for each image:
// sequential DCT, 8-bit samples, no restart intervals.
//
// Use: set Quality and SetSamplingFrequencies, sample the picture with
// SampleHDC, set Comment, then SaveFile (repeatable). Coefficients are
// quantised with the tables current at sampling time.
#include "imaging/PixelBuffer.h"
#include "imaging/jpeg/HuffmanTables.h"
#include "imaging/jpeg/JpegComponent.h"
#include "imaging/jpeg/JpegError.h"
#include "imaging/jpeg/QuantTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace imaging {

class cJpeg {
public:
    // SampleHDC results.
    static constexpr int kSampled = 0;
    static constexpr int kNoWorkingBitmap = 1;
    // SaveFile results.
    static constexpr int kWritten = 0;
    static constexpr int kEmptyName = 1;
    static constexpr int kFileExists = 2;

    // Quality 75, 4:2:0 colour, empty comment.
    cJpeg();

    // Values outside 1..100 are ignored; others rescale both quantisation tables.
    void Quality(int vData);
    int Quality() const { return quality_; }

    // Luminance H1 x V1, chrominance H2 x V2 and H3 x V3, each 1..4; all four
    // chrominance values 0 selects one grey component sampled 1 x 1. Throws
    // JpegError 1 "Invalid Sampling Value" and changes nothing for a bad value.
    // Drops any sampled data.
    void SetSamplingFrequencies(int H1, int V1, int H2, int V2, int H3, int V3);

    // Samples the lWidth x lHeight rectangle of source at (lSrcLeft, lSrcTop);
    // parts of it outside the picture read as black. Returns kNoWorkingBitmap,
    // keeping the previous coefficients, when the rectangle is empty or the
    // working memory cannot be had.
    int SampleHDC(const PixelBuffer& source, int lWidth, int lHeight, int lSrcLeft, int lSrcTop);
    int SampleHDC(const PixelBuffer& source) { return SampleHDC(source, source.width, source.height, 0, 0); }

    // Single-byte (Windows-1252) text. Throws JpegError 1 "Illegal Comment
    // Length" and keeps the old comment when longer than 65533 bytes.
    void Comment(const std::string& Value);
    const std::string& Comment() const { return comment_; }

    // kWritten, kEmptyName, or kFileExists (an existing file is never
    // replaced). Throws JpegError 9 before any sampling or when the sampled
    // data do not fit the frame, JpegError 6 for a side above 65535, and
    // std::filesystem::filesystem_error when the file cannot be written;
    // nothing is left under FileName then.
    int SaveFile(const std::string& FileName);

    // The whole file SaveFile would write.
    std::vector<std::uint8_t> Encode();

    // Inspection.
    const std::vector<jpeg::JpegComponent>& Components() const { return components_; }
    const jpeg::QuantTable& QuantTableAt(int index) const { return quant_[std::size_t(index)]; }
    int Width() const { return X_; }
    int Height() const { return Y_; }

    // The three lines of the second comment segment, written in every file.
    static const char* const kCreditText;

private:
    void checkSampledData() const;

    int quality_ = 0;
    std::string comment_;
    int P_ = 0, X_ = 0, Y_ = 0;
    int Hmax_ = 1, Vmax_ = 1;
    std::vector<jpeg::JpegComponent> components_;
    std::array<jpeg::QuantTable, 4> quant_{};
};

// The name the capture code knows the encoder by.
using cSaveJpeg = cJpeg;

} // namespace imaging
