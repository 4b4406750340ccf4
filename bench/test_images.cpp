/*
 * Makes the pictures the image benchmarks work on and moves them to and from binary PPM files. The
 * screenshot is drawn through Canvas, whose shapes end in one clipped pixel write, while the noisy
 * and random pictures fill the buffer directly. The pseudo-random values start from fixed seeds,
 * so repeated runs work on the same picture. Buffers hold four bytes a pixel and PPM three, so
 * alpha is dropped on writing and set to 255 on reading.
 */
#include "test_images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace bench {

namespace {

struct Rgb {
    // Plain ints, so that differences between two colours may be negative in the gradients. The
    // values must be 0 to 255 by the time set() narrows them to bytes.
    int r, g, b;
};

// Draws into a buffer it does not own, which must outlive it. Later shapes cover earlier ones;
// there is no blending.
class Canvas {
public:
    explicit Canvas(imaging::PixelBuffer& pic) : pic_(pic) {}

    void set(int x, int y, Rgb c)
    {
        // The shapes do no clipping of their own and rely on this test, so they may reach past any
        // edge of the picture.
        if (x < 0 || y < 0 || x >= pic_.width || y >= pic_.height)
            return;
        std::uint8_t* p = pic_.pixel(x, y);
        p[0] = std::uint8_t(c.r);
        p[1] = std::uint8_t(c.g);
        p[2] = std::uint8_t(c.b);
        p[3] = 255;
    }
    void fill(int x0, int y0, int w, int h, Rgb c)
    {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                set(x, y, c);
    }
    void frame(int x0, int y0, int w, int h, Rgb c)
    {
        // The border lies inside the w by h area: frame(10, 60, 480, 180) draws rows 60 and 239
        // and columns 10 and 489.
        fill(x0, y0, w, 1, c);
        fill(x0, y0 + h - 1, w, 1, c);
        fill(x0, y0, 1, h, c);
        fill(x0 + w - 1, y0, 1, h, c);
    }
    void hGradient(int x0, int y0, int w, int h, Rgb a, Rgb b)
    {
        // Dividing by w - 1 makes the last column exactly b, and max keeps a width of 1 from
        // dividing by zero. From red 0 to 166 over 101 columns, column 50 gets 166 * 50 / 100 =
        // 83.
        for (int x = 0; x < w; ++x) {
            const Rgb c{a.r + (b.r - a.r) * x / std::max(1, w - 1), a.g + (b.g - a.g) * x / std::max(1, w - 1),
                        a.b + (b.b - a.b) * x / std::max(1, w - 1)};
            fill(x0 + x, y0, 1, h, c);
        }
    }
    void vGradient(int x0, int y0, int w, int h, Rgb a, Rgb b)
    {
        // Works by rows as hGradient does by columns. A falling channel is rounded towards its
        // start: from 252 to 215 over 30 rows, row 10 gets 252 - 370 / 29 = 240.
        for (int y = 0; y < h; ++y) {
            const Rgb c{a.r + (b.r - a.r) * y / std::max(1, h - 1), a.g + (b.g - a.g) * y / std::max(1, h - 1),
                        a.b + (b.b - a.b) * y / std::max(1, h - 1)};
            fill(x0, y0 + y, w, 1, c);
        }
    }
    void line(int x0, int y0, int x1, int y1, Rgb c)
    {
        // Stepping along the longer axis leaves no gaps, and both ends are drawn. From (540, 300)
        // to (980, 120) there are 440 steps, and step 220 falls on (760, 210). Equal ends give a
        // single point.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i)
            set(x0 + (x1 - x0) * i / std::max(1, steps), y0 + (y1 - y0) * i / std::max(1, steps), c);
    }
    // Text of pseudo-glyphs 6 x 9 pixels, chosen by a seed like letters.
    void text(int x, int y, int letters, unsigned seed, Rgb c)
    {
        for (int i = 0; i < letters; ++i) {
            // Unsigned arithmetic wraps, so the sequence depends on the seed alone. The glyph is
            // taken from the upper bits, as the low bits of such a generator repeat after a short
            // cycle.
            seed = seed * 1103515245u + 12345u;
            const unsigned glyph = (seed >> 16) % 40;
            if (glyph == 39) { // a blank between words
                x += 4;
                continue;
            }
            // Derived from the glyph number only, so the same glyph has the same shape wherever it
            // appears, as letters do.
            unsigned bits = glyph * 2654435761u;
            for (int gy = 0; gy < 9; ++gy) {
                for (int gx = 0; gx < 5; ++gx) {
                    // A stem on the left, a middle bar for multiples of 3, a bar at the top for
                    // odd glyphs or at the bottom for even ones, and scattered dots. The % 31
                    // keeps the shift below the 32 bits of the value.
                    const bool stroke = gx == 0 || (gy == 4 && glyph % 3 == 0) || gy == (glyph % 2 ? 0 : 8) ||
                                        ((bits >> ((gy * 5 + gx) % 31)) & 1 && (gx + gy) % 3 == 0);
                    if (stroke)
                        set(x + gx, y + gy, c);
                }
                bits = bits * 1664525u + 1013904223u;
            }
            x += 6;
        }
    }

private:
    imaging::PixelBuffer& pic_;
};

} // namespace

// Positions are fixed apart from the title, menu and status bars, which follow the size. The
// panels reach x = 1010 and the buttons y = 630, so a picture of at least 1010 x 652 shows them
// whole with the status bar clear below; a smaller one is clipped.
imaging::PixelBuffer makeScreenshot(int width, int height)
{
    imaging::PixelBuffer pic(width, height);
    Canvas c(pic);
    const Rgb face{240, 240, 240}, white{255, 255, 255}, grey{160, 160, 160}, dark{30, 30, 30};
    c.fill(0, 0, width, height, face);
    c.hGradient(0, 0, width, 30, {0, 84, 153}, {166, 202, 240});
    c.text(10, 10, 30, 1, white);
    c.fill(0, 30, width, 20, {250, 250, 250});
    c.text(8, 36, 60, 2, dark);

    // Raised for each text, so the labels differ from each other. Adding a text in the middle
    // changes those drawn after it.
    unsigned seed = 3;
    for (int group = 0; group < 3; ++group) {
        const int gy = 60 + group * 190;
        c.frame(10, gy, 480, 180, grey);
        c.text(20, gy - 4, 12, seed++, {0, 0, 128});
        for (int row = 0; row < 7; ++row) {
            const int y = gy + 14 + row * 23;
            c.text(20, y + 5, 14, seed++, dark);
            for (int box = 0; box < 2; ++box) {
                c.fill(200 + box * 120, y, 100, 19, white);
                c.frame(200 + box * 120, y, 100, 19, grey);
                c.text(204 + box * 120, y + 5, 6, seed++, dark);
            }
            c.text(440, y + 5, 4, seed++, dark);
        }
    }

    // Sketch panel: a beam with loads and two diagonals.
    c.fill(510, 60, 500, 300, white);
    c.frame(510, 60, 500, 300, grey);
    c.fill(540, 220, 440, 24, {128, 128, 128});
    for (int i = 0; i < 20; ++i)
        c.line(550 + i * 22, 150, 550 + i * 22, 218, {200, 0, 0});
    c.line(540, 300, 980, 120, {0, 0, 200});
    c.line(540, 120, 980, 300, {0, 120, 0});

    // List box with a selected row and a scroll bar.
    c.fill(510, 370, 300, 200, white);
    c.frame(510, 370, 300, 200, grey);
    for (int row = 0; row < 12; ++row) {
        const bool selected = row == 4;
        if (selected)
            c.fill(511, 372 + row * 16, 280, 16, {0, 120, 215});
        c.text(516, 375 + row * 16, 20, seed++, selected ? white : dark);
    }
    c.fill(792, 371, 17, 198, {225, 225, 225});
    c.fill(794, 400, 13, 60, {190, 190, 190});

    // Text panel with headings.
    c.fill(820, 370, 190, 200, white);
    for (int line = 0; line < 16; ++line)
        c.text(826, 376 + line * 12, 28, seed++, line % 5 == 0 ? Rgb{128, 0, 0} : dark);

    // Buttons and status bar.
    for (int b = 0; b < 5; ++b) {
        c.vGradient(510 + b * 100, 600, 90, 30, {252, 252, 252}, {215, 215, 215});
        c.frame(510 + b * 100, 600, 90, 30, grey);
        c.text(525 + b * 100, 611, 9, seed++, dark);
    }
    c.hGradient(0, height - 22, width, 22, {220, 220, 220}, {245, 245, 245});
    c.text(8, height - 16, 50, seed++, dark);
    return pic;
}

imaging::PixelBuffer makeNoisy(int width, int height)
{
    imaging::PixelBuffer pic(width, height);
    std::uint32_t x = 12345;
    // Gives -6 to 6. The sum of three calls lies between -18 and 18 and favours the middle, more
    // like sensor noise than a single even draw.
    auto uniform = [&]() {
        x = x * 1103515245u + 12345u;
        return int((x >> 16) % 13) - 6;
    };
    for (int y = 0; y < height; ++y)
        for (int px = 0; px < width; ++px) {
            std::uint8_t* p = pic.pixel(px, y);
            for (int ch = 0; ch < 3; ++ch) {
                // The waves stay within 128 ± 115, that is 13 to 243. With the noise the range is
                // -5 to 261, so the clamp below is needed. Each channel has its own wavelengths,
                // so the colours do not move together.
                const double v = 128 + 50 * std::sin(px / (29.0 + ch * 7)) + 40 * std::cos(y / (53.0 + ch * 11)) +
                                 25 * std::sin((px + y) / (113.0 - ch * 5));
                const int noisy = int(v) + uniform() + uniform() + uniform();
                p[ch] = std::uint8_t(std::clamp(noisy, 0, 255));
            }
            p[3] = 255;
        }
    return pic;
}

imaging::PixelBuffer makeRandom(int width, int height)
{
    imaging::PixelBuffer pic(width, height);
    std::uint32_t x = 777;
    // Runs over the bytes and not the pixels, so alpha is random too and does not survive a trip
    // through PPM.
    for (auto& b : pic.rgba) {
        x = x * 1103515245u + 12345u;
        b = std::uint8_t(x >> 23);
    }
    return pic;
}

bool writePPM(const imaging::PixelBuffer& pic, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pic.width << ' ' << pic.height << "\n255\n";
    // Steps four bytes and writes three, leaving alpha out.
    for (std::size_t i = 0; i < pic.rgba.size(); i += 4)
        out.write(reinterpret_cast<const char*>(&pic.rgba[i]), 3);
    return bool(out);
}

bool readPPM(const std::string& path, imaging::PixelBuffer& pic)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    in >> magic;
    // Comments are accepted before the width, the height and the maximum value, but not after the
    // last, where the pixels begin.
    auto skipComments = [&]() {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string ignored;
            std::getline(in, ignored);
            in >> std::ws;
        }
    };
    skipComments();
    in >> w;
    skipComments();
    in >> h;
    skipComments();
    in >> maxval;
    // Takes exactly one byte after the maximum value. Skipping all white space would also eat
    // first pixel bytes that happen to be 10 or 32.
    in.get();
    // Checked before the buffer is replaced, so a bad header leaves the caller's picture as it
    // was.
    if (!in || magic != "P6" || w <= 0 || h <= 0 || maxval != 255)
        return false;
    pic = imaging::PixelBuffer(w, h);
    for (std::size_t i = 0; i < pic.rgba.size(); i += 4) {
        in.read(reinterpret_cast<char*>(&pic.rgba[i]), 3);
        pic.rgba[i + 3] = 255;
    }
    // False when the file ends early; by then pic already has the new size and is only partly
    // filled.
    return bool(in);
}

} // namespace bench
