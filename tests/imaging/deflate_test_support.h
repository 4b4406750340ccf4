#pragma once
// Helpers shared by the deflate and PNG tests: zlib as the reference
// decoder, and deterministic test inputs.
#include <zlib.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace deflate_test {

using Bytes = std::vector<std::uint8_t>;

// Inflates raw deflate data (windowBits -15) or a zlib stream (15); throws
// when zlib reports an error or the stream does not end.
inline Bytes inflateWithZlib(const Bytes& packed, int windowBits = -15)
{
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        throw std::runtime_error("inflateInit2");
    Bytes out;
    std::uint8_t buffer[65536];
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    int rc = Z_OK;
    do {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break;
    } while (rc == Z_OK);
    const bool trailing = z.avail_in != 0;
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("inflate failed: " + std::to_string(rc));
    if (trailing)
        throw std::runtime_error("bytes after the end of the stream");
    return out;
}

inline Bytes fromText(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

inline Bytes randomBytes(std::size_t n, unsigned seed, int alphabet = 256)
{
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b)
        x = std::uint8_t(rng() % unsigned(alphabet));
    return b;
}

// A repeating pattern of the given period with an occasional changed byte.
inline Bytes periodic(std::size_t n, std::size_t period, unsigned seed, int noiseEvery = 0)
{
    std::mt19937 rng(seed);
    Bytes pattern(period);
    for (auto& x : pattern)
        x = std::uint8_t(rng());
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = pattern[i % period];
    if (noiseEvery > 0)
        for (std::size_t i = 0; i < n; i += std::size_t(noiseEvery) + rng() % std::size_t(noiseEvery))
            b[i] = std::uint8_t(rng());
    return b;
}

// Runs of random bytes with random lengths.
inline Bytes runs(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes b;
    while (b.size() < n) {
        const std::size_t len = 1 + rng() % 400;
        b.insert(b.end(), std::min(len, n - b.size()), std::uint8_t(rng() % 5));
    }
    return b;
}

inline Bytes sampleText(std::size_t n)
{
    static const std::string words[] = {"viga ", "pilar ", "zapata ", "muro ", "carga ", "de ", "la ", "hormigon ",
                                        "armadura ", "acero\r\n", "forjado ", "y "};
    Bytes b;
    unsigned k = 7;
    while (b.size() < n) {
        k = k * 1103515245u + 12345u;
        const std::string& w = words[(k >> 16) % 12];
        b.insert(b.end(), w.begin(), w.end());
    }
    b.resize(n);
    return b;
}

} // namespace deflate_test
