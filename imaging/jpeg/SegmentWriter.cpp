/*
 * Appends the marker segments of a baseline JPEG file to a byte vector. Each function writes one
 * complete segment and keeps no state, so the caller is responsible for their order. Segment
 * lengths count their own two bytes but not the marker.
 */
#include "imaging/jpeg/SegmentWriter.h"

#include "imaging/jpeg/JpegError.h"

namespace imaging::jpeg {

namespace {

void marker(Bytes& out, std::uint8_t code)
{
    out.push_back(0xFF);
    out.push_back(code);
}

// JPEG stores 16-bit values high byte first.
void word(Bytes& out, unsigned value)
{
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

} // namespace

void WriteSOI(Bytes& out) { marker(out, 0xD8); }

void WriteEOI(Bytes& out) { marker(out, 0xD9); }

void WriteAPP0(Bytes& out)
{
    // The length 0x0010 covers the 16 bytes that follow the marker.
    static const std::uint8_t app0[] = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00,
                                        0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    out.insert(out.end(), std::begin(app0), std::end(app0));
}

void WriteCOM(Bytes& out, const std::string& text)
{
    marker(out, 0xFE);
    word(out, unsigned(text.size() + 2));
    out.insert(out.end(), text.begin(), text.end());
}

void WriteDQT(Bytes& out, int tableIndex, const std::array<std::uint16_t, 64>& Qk)
{
    marker(out, 0xDB);
    // 2 length bytes, 1 table byte and 64 entries.
    word(out, 67);
    // The upper four bits stay 0, which declares 8-bit entries; that is why larger values are
    // refused below. By then part of the segment is already in out.
    out.push_back(std::uint8_t(tableIndex));
    for (std::uint16_t q : Qk) {
        if (q > 255) throw JpegError(jpeg_errors::kFormatError, "Illegal precission in Quantization Table");
        out.push_back(std::uint8_t(q));
    }
}

void WriteSOF0(Bytes& out, const Frame& frame)
{
    // Tested before anything is written, so out is unchanged when this throws.
    if (frame.X > 65535 || frame.Y > 65535) throw JpegError(jpeg_errors::kOverflow, "Overflow");
    const auto& components = *frame.components;
    marker(out, 0xC0);
    // 8 fixed bytes plus 3 per component: 17 for three components.
    word(out, unsigned(8 + 3 * components.size()));
    out.push_back(8);
    // Height comes before width in this segment.
    word(out, unsigned(frame.Y));
    word(out, unsigned(frame.X));
    out.push_back(std::uint8_t(components.size()));
    for (const JpegComponent& c : components) {
        out.push_back(std::uint8_t(c.Id));
        // Both sampling factors share a byte: H = 2 and V = 1 give 0x21.
        out.push_back(std::uint8_t(c.H * 16 + c.V));
        out.push_back(std::uint8_t(c.Tq));
    }
}

void WriteDHT(Bytes& out, int tableClass, int tableIndex, const HuffTable& table)
{
    marker(out, 0xC4);
    // 2 length bytes, 1 class and index byte and 16 code counts, then the symbols. HUFFVAL must
    // hold as many symbols as BITS adds up to, or a reader would lose its place.
    word(out, unsigned(3 + 16 + table.HUFFVAL.size()));
    out.push_back(std::uint8_t(tableClass * 16 + tableIndex));
    out.insert(out.end(), table.BITS.begin(), table.BITS.end());
    out.insert(out.end(), table.HUFFVAL.begin(), table.HUFFVAL.end());
}

void WriteSOS(Bytes& out, const std::vector<ScanComponent>& components)
{
    marker(out, 0xDA);
    // 6 fixed bytes plus 2 per component: 12 for three components.
    word(out, unsigned(6 + 2 * components.size()));
    out.push_back(std::uint8_t(components.size()));
    for (const ScanComponent& c : components) {
        out.push_back(std::uint8_t(c.Id));
        out.push_back(std::uint8_t(c.Td * 16 + c.Ta));
    }
    // Coefficients 0 to 63 without successive approximation: a sequential scan carries whole
    // blocks.
    out.push_back(0x00);   // Ss
    out.push_back(0x3F);   // Se
    out.push_back(0x00);   // Ah, Al
}

} // namespace imaging::jpeg
