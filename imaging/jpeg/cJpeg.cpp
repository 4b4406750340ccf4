#include "imaging/jpeg/cJpeg.h"

#include "imaging/jpeg/ColourSampling.h"
#include "imaging/jpeg/ForwardDct.h"
#include "imaging/jpeg/NewFileWriter.h"
#include "imaging/jpeg/Quantize.h"
#include "imaging/jpeg/ScanCoder.h"
#include "imaging/jpeg/SegmentWriter.h"

#include <algorithm>
#include <new>

namespace imaging {

using namespace jpeg;

const char* const cJpeg::kCreditText =
    "Vericasta 3.50 window capture\r\n"
    "Baseline JPEG with Huffman tables optimised for the image\r\n"
    "JFIF 1.01";

cJpeg::cJpeg()
{
    SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    Quality(75);
}

void cJpeg::Quality(int vData)
{
    if (vData < 1 || vData > 100) return;
    QuantTable luminance, chrominance;
    luminance.Qk = ScaleTable(kBaseLuminance, vData);
    chrominance.Qk = ScaleTable(kBaseChrominance, vData);
    PrepareFactors(luminance);
    PrepareFactors(chrominance);
    luminance.defined = chrominance.defined = true;
    quant_[0] = luminance;
    quant_[1] = chrominance;
    quality_ = vData;
}

void cJpeg::SetSamplingFrequencies(int H1, int V1, int H2, int V2, int H3, int V3)
{
    auto check = [](int value) {
        if (value < 1 || value > 4) throw JpegError(jpeg_errors::kFormatError, "Invalid Sampling Value");
    };
    check(H1);
    check(V1);
    const bool grey = H2 == 0 && V2 == 0 && H3 == 0 && V3 == 0;
    if (!grey) {
        check(H2);
        check(V2);
        check(H3);
        check(V3);
    }

    components_.clear();
    if (grey) {
        components_.push_back({1, 1, 1, 0, {}});
    } else {
        components_.push_back({1, H1, V1, 0, {}});
        components_.push_back({2, H2, V2, 1, {}});
        components_.push_back({3, H3, V3, 1, {}});
    }
    Hmax_ = Vmax_ = 1;
    for (const JpegComponent& c : components_) {
        Hmax_ = std::max(Hmax_, c.H);
        Vmax_ = std::max(Vmax_, c.V);
    }
}

int cJpeg::SampleHDC(const PixelBuffer& source, int lWidth, int lHeight, int lSrcLeft, int lSrcTop)
{
    P_ = 8;
    X_ = lWidth;
    Y_ = lHeight;
    if (lWidth <= 0 || lHeight <= 0) return kNoWorkingBitmap;

    try {
        // The source rectangle, read in place when it lies inside the picture.
        RasterView picture;
        std::vector<std::uint8_t> copy;
        const long long right = static_cast<long long>(lSrcLeft) + lWidth;
        const long long bottom = static_cast<long long>(lSrcTop) + lHeight;
        if (lSrcLeft >= 0 && lSrcTop >= 0 && right <= source.width && bottom <= source.height) {
            picture = {source.pixel(lSrcLeft, lSrcTop), lWidth, lHeight, std::size_t(source.width) * 4};
        } else {
            copy.assign(std::size_t(lWidth) * std::size_t(lHeight) * 4, 0);
            for (int y = std::max(0, -lSrcTop); y < lHeight && lSrcTop + y < source.height; ++y)
                for (int x = std::max(0, -lSrcLeft); x < lWidth && lSrcLeft + x < source.width; ++x)
                    std::copy_n(source.pixel(lSrcLeft + x, lSrcTop + y), 3, &copy[(std::size_t(y) * lWidth + x) * 4]);
            picture = {copy.data(), lWidth, lHeight, std::size_t(lWidth) * 4};
        }

        std::vector<std::vector<std::int16_t>> coefs(components_.size());
        std::vector<std::uint8_t> resampled;
        RasterView raster;
        int drawn[4] = {-1, -1, -1, -1};   // xi, yi, H, V of the raster in use
        alignas(32) float block[64];
        for (std::size_t c = 0; c < components_.size(); ++c) {
            const JpegComponent& comp = components_[c];
            const ComponentSize size = ComputeComponentSize(X_, Y_, comp.H, comp.V, Hmax_, Vmax_);
            coefs[c].assign(size.coefCount(), 0);

            const int key[4] = {size.xi, size.yi, comp.H, comp.V};
            if (!std::equal(key, key + 4, drawn)) {
                if (size.xi == X_ && size.yi == Y_) {
                    raster = picture;
                } else {
                    resampled = ResampleArea(picture, size.xi, size.yi, comp.H, Hmax_, comp.V, Vmax_);
                    raster = {resampled.data(), size.xi, size.yi, std::size_t(size.xi) * 4};
                }
                std::copy(key, key + 4, drawn);
            }

            const ConversionRow& row = kConversionRows[c];
            const float* factor = quant_[std::size_t(comp.Tq)].Factor.data();
            std::int16_t* out = coefs[c].data();
            for (int by = 0; by < size.blocksDown(); ++by) {
                for (int bx = 0; bx < size.blocksAcross(); ++bx, out += 64) {
                    LoadBlock(raster, bx, by, row, block);
                    ForwardDct(block);
                    QuantizeBlock(block, factor, out);
                }
            }
        }

        for (std::size_t c = 0; c < components_.size(); ++c) {
            components_[c].Id = int(c) + 1;
            components_[c].Coef = std::move(coefs[c]);
        }
    } catch (const std::bad_alloc&) {
        return kNoWorkingBitmap;
    }
    return kSampled;
}

void cJpeg::Comment(const std::string& Value)
{
    if (Value.size() > 65533) throw JpegError(jpeg_errors::kFormatError, "Illegal Comment Length");
    comment_ = Value;
}

void cJpeg::checkSampledData() const
{
    const JpegError outOfRange(jpeg_errors::kOutOfRange, "Subscript out of range");
    if (P_ != 8 || X_ <= 0 || Y_ <= 0) throw outOfRange;
    for (const JpegComponent& c : components_) {
        const ComponentSize size = ComputeComponentSize(X_, Y_, c.H, c.V, Hmax_, Vmax_);
        if (c.Coef.empty() || c.Coef.size() != size.coefCount()) throw outOfRange;
    }
}

std::vector<std::uint8_t> cJpeg::Encode()
{
    checkSampledData();
    const Frame frame{X_, Y_, Hmax_, Vmax_, &components_};
    const bool colour = components_.size() > 1;

    std::vector<ScanEntry> scan;
    for (int i = 0; i < int(components_.size()); ++i) scan.push_back({i, i == 0 ? 0 : 1, i == 0 ? 0 : 1});
    HuffTableSet tables;
    const std::size_t estimate = OptimizeTables(frame, scan, tables);

    // The statistics give the coded size; stuffing bytes and headers come on top.
    Bytes out;
    out.reserve(estimate + estimate / 3 + 2000 + comment_.size());
    WriteSOI(out);
    WriteAPP0(out);
    if (!comment_.empty()) WriteCOM(out, comment_);
    WriteCOM(out, kCreditText);
    WriteDQT(out, 0, quant_[0].Qk);
    if (colour) WriteDQT(out, 1, quant_[1].Qk);
    WriteSOF0(out, frame);
    WriteDHT(out, 0, 0, tables.dc[0]);
    WriteDHT(out, 1, 0, tables.ac[0]);
    if (colour) {
        WriteDHT(out, 0, 1, tables.dc[1]);
        WriteDHT(out, 1, 1, tables.ac[1]);
    }
    WriteScans(frame, scan, tables, out);
    WriteEOI(out);
    return out;
}

int cJpeg::SaveFile(const std::string& FileName)
{
    if (FileName.empty()) return kEmptyName;
    if (IsExistingFile(FileName)) return kFileExists;
    const std::vector<std::uint8_t> bytes = Encode();
    return WriteNewFile(FileName, bytes) == NewFileResult::Written ? kWritten : kFileExists;
}

} // namespace imaging
