#include "controls/frame/FramePainter.h"

#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace controls {

namespace {

constexpr Colour failed = 0xFFFFFFFFu;

QString displayText(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The nearest integer, halves going to the even one.
int roundEven(double v) { return int(std::nearbyint(v)); }

} // namespace

Colour frameTranslateColour(Colour c)
{
    Colour out = 0;
    return translateColour(c, out) ? out : failed;
}

Colour frameShiftColour(Colour c, int amount)
{
    if (c >= 0x1000000u)
        c = frameTranslateColour(c);
    if (amount == 0)
        return c;
    const auto v = std::int32_t(c);
    auto channel = [amount](std::int32_t ch) { return std::clamp(ch + amount, 0, 255); };
    const int r = channel(v % 256), g = channel((v / 256) % 256), b = channel((v / 65536) % 256);
    return rgb(r, g, b);
}

QSize frameCaptionSize(const QFont& font, const QString& caption)
{
    if (caption.isEmpty())
        return {1, 1};
    const QFontMetrics metrics(font);
    const QStringList lines = displayText(caption).split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {widest, int(lines.size()) * metrics.height()};
}

void drawFrameRelief(QImage& img, const Rect& r, Colour a, Colour b)
{
    if (r.isEmpty())
        return;
    a = frameTranslateColour(a);
    b = frameTranslateColour(b);
    gdi::fillRect(img, {r.left, r.top, r.right, r.top + 1}, a);
    gdi::fillRect(img, {r.left, r.top, r.left + 1, r.bottom - 1}, a);
    gdi::fillRect(img, {r.left, r.bottom - 1, r.right, r.bottom}, b);
    gdi::fillRect(img, {r.right - 1, r.top + 1, r.right, r.bottom}, b);
}

void drawFrameBorder(QImage& img, const Rect& rect, int width, int relief, Colour light, Colour dark,
                     Colour frameColour)
{
    Rect r = rect;
    int first = 1, last = width;
    if (relief >= 1 && relief <= 4) {
        r = r.shrunk(1);
        first = 2;
        if (relief >= 3)
            last = width - 1;
    }
    for (int ring = first; ring <= last; ++ring) {
        gdi::frameRect(img, r, frameColour);
        r = r.shrunk(1);
    }
    switch (relief) {
    case 1: drawFrameRelief(img, rect, light, dark); break;
    case 2: drawFrameRelief(img, rect, dark, light); break;
    case 3:
        drawFrameRelief(img, rect, dark, light);
        drawFrameRelief(img, r, light, dark);
        break;
    case 4:
        drawFrameRelief(img, rect, light, dark);
        drawFrameRelief(img, r, dark, light);
        break;
    default: break;
    }
}

void paintFrame(QImage& img, const FrameProperties& p, const FrameAmbient& ambient,
                QSize captionSize)
{
    const int W = img.width(), H = img.height();
    if (img.isNull())
        return;
    const int BW = p.borderWidth;
    const int TW = captionSize.width(), TH = captionSize.height();
    const bool hasCaption = !p.caption.isEmpty();

    // Colour roles.
    const Colour ambientBack = frameTranslateColour(ambient.backColor);
    Colour back, light, dark, text, frame1, frame2;
    if (p.colorStyle == 0) {
        back = frameTranslateColour(p.backColor);
    } else {
        back = ambientBack;
    }
    if (p.colorStyle == 2) {
        const bool raised = p.borderRelief == 1 || p.borderRelief == 4;
        light = frameShiftColour(back, 30);
        dark = frameShiftColour(back, -30);
        text = frameTranslateColour(ambient.windowForeColor);
        frame1 = frameShiftColour(back, raised ? 15 : -15);
        frame2 = frameShiftColour(back, raised ? -15 : 15);
    } else {
        light = frameShiftColour(p.borderCol1, 40);
        dark = frameShiftColour(p.borderCol1, -40);
        text = frameTranslateColour(p.foreColor);
        frame1 = frameTranslateColour(p.borderCol1);
        frame2 = frameTranslateColour(p.borderCol2);
    }

    const Rect whole{0, 0, W, H};
    Rect caption{BW + 8, BW, BW + 8 + TW, BW + TH};
    const Rect title{0, 0, W, 2 * BW + TH};
    Rect body{0, 2 * BW + TH, W, H};
    const Rect inner{BW, 2 * BW + TH, W - BW, H - BW};
    auto border = [&](const Rect& r) {
        drawFrameBorder(img, r, BW, p.borderRelief, light, dark, frame1);
    };
    // Group boxes: the border line runs through the middle of the caption.
    auto groupBodyTop = [&] {
        if (!hasCaption) {
            body.top = 0;
            return;
        }
        const int top = roundEven((TH - BW) / 2.0 + caption.top);
        if (top < 0) {
            caption.top = -top;
            body.top = 0;
        } else {
            body.top = top;
        }
    };

    gdi::fillRect(img, whole, back);

    switch (p.borderStyle) {
    case 0:
        break;
    case 1:
        caption.top = 0;
        caption.bottom = TH;
        groupBodyTop();
        border(body);
        break;
    case 2: {
        groupBodyTop();
        border(body);
        const Rect boxed{caption.left - BW - 2, caption.top - BW, caption.right + BW + 2,
                         caption.bottom + BW};
        gdi::fillRect(img, boxed, frame2);
        border(boxed);
        break;
    }
    case 3:
        border(whole);
        break;
    case 4:
        gdi::fillRect(img, title, frame1);
        border(title);
        break;
    case 5:
        body.top = title.bottom + BW;
        gdi::fillRect(img, {0, 2 * BW + TH, W, 4 * BW + TH}, ambientBack);
        gdi::fillRect(img, title, frame1);
        border(title);
        border(body);
        break;
    case 6:
    case 7: {
        body.top = title.bottom - BW;
        border(body);
        Rect bar = title;
        if (p.borderStyle == 7)
            bar.right = caption.right + 8 + BW;
        gdi::fillRect(img, bar, frame2);
        border(bar);
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11: {
        if (p.borderStyle == 8)
            gdi::fillRect(img, whole, frame1);
        else
            gdi::gradientFill(img, whole, frame1, frame2,
                              p.borderStyle == 11 ? gdi::Gradient::Vertical
                                                  : gdi::Gradient::Horizontal);
        if (p.borderStyle <= 9)
            gdi::fillRect(img, inner, back);
        else
            gdi::gradientFill(img, inner, frame1, back,
                              p.borderStyle == 11 ? gdi::Gradient::Vertical
                                                  : gdi::Gradient::Horizontal);
        auto relief = [&](const Rect& r, int kind) { drawFrameBorder(img, r, 1, kind, light, dark, frame1); };
        switch (p.borderRelief) {
        case 1: relief(whole, 1); break;
        case 4: relief(whole, 1), relief(inner, 2); break;
        case 2: relief(whole, 2); break;
        case 3: relief(whole, 2), relief(inner, 1); break;
        default: break;
        }
        break;
    }
    case 12: {
        gdi::fillRect(img, {0, 0, W - 1, 1}, rgb(0xE0, 0xE0, 0xE0));
        gdi::fillRect(img, {0, 0, 1, H - 1}, rgb(0xE0, 0xE0, 0xE0));
        gdi::fillRect(img, {W - 1, 0, W, H}, 0);
        gdi::fillRect(img, {0, H - 1, W, H}, 0);
        gdi::fillRect(img, {1, 1, W - 2, 2}, rgb(255, 255, 255));
        gdi::fillRect(img, {1, 1, 2, H - 2}, rgb(255, 255, 255));
        gdi::fillRect(img, {W - 2, 1, W - 1, H - 1}, rgb(0x80, 0x80, 0x80));
        gdi::fillRect(img, {1, H - 2, W - 2, H - 1}, rgb(0x80, 0x80, 0x80));
        const Rect bar{3, 3, W - 3, 3 + TH + 2 * BW};
        if (p.colorStyle == 0) {
            gdi::fillRect(img, bar, frame1);
        } else {
            Colour from = light, to = dark;
            if (!p.enabled) {
                from = SystemColours::get(sys::InactiveCaption);
                to = SystemColours::get(sys::GradientInactiveCaption);
            } else if (p.colorStyle == 1) {
                from = SystemColours::get(sys::ActiveCaption);
                to = SystemColours::get(sys::GradientActiveCaption);
            }
            gdi::gradientFill(img, bar, from, to, gdi::Gradient::Horizontal);
        }
        caption = caption.moved(3, 3);
        break;
    }
    default:
        break;
    }

    if (!hasCaption)
        return;
    if (p.borderStyle == 1) {
        const Rect cut{caption.left - 2, caption.top, caption.right + 2, caption.bottom};
        gdi::fillRect(img, cut, back);
    }
    const QString shown = displayText(p.caption);
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    if (p.enabled) {
        const Colour ink = (p.colorStyle == 1 && p.borderStyle == 12)
                               ? SystemColours::get(sys::CaptionText)
                               : text;
        gdi::drawText(img, p.font, caption, shown, ink, flags);
    } else {
        const Rect lifted{caption.left + 1, caption.top + 1, caption.right, caption.bottom};
        gdi::drawText(img, p.font, lifted, shown, rgb(255, 255, 255), flags);
        gdi::drawText(img, p.font, caption, shown, rgb(0x80, 0x80, 0x80), flags);
    }
}

} // namespace controls
