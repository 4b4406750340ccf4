#include "controls/button/ButtonFace.h"

#include "controls/button/ButtonPicture.h"

#include <QFontMetrics>
#include <cmath>

namespace controls {

namespace {

enum Look { LookUp, LookDown, LookDisabled };

constexpr int captionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

int roundEven(double v) { return int(std::nearbyint(v)); }

Rect measureWithFont(const QFont& font, const QString& text, const Rect& start)
{
    const QFontMetrics metrics(font);
    const QRect area(start.left, start.top, std::max(start.width(), 1), 1 << 20);
    const QRect used = metrics.boundingRect(
        area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    if (text.isEmpty())
        return {start.left, start.top, start.left, start.top};
    return {start.left, start.top, start.left + used.width(), start.top + used.height()};
}

} // namespace

void ButtonFace::setColours()
{
    ButtonColourInputs in;
    in.scheme = props.colorScheme;
    in.backColor = props.backColor;
    in.foreColor = props.foreColor;
    in.foreOver = props.foreOver;
    in.maskColor = props.maskColor;
    in.softBevel = props.softBevel;
    in.buttonType = props.buttonType;
    in.parentBack = parentBack;
    in.parentText = parentText;
    colours = buttonColours(in);
}

QString ButtonFace::shownCaption() const
{
    if (autoKeyAt < 0 || autoKeyAt >= props.caption.size())
        return props.caption;
    QString shown = props.caption;
    shown.insert(autoKeyAt, QLatin1Char('&'));
    return shown;
}

void ButtonFace::calcPicSize()
{
    picWidth = props.pictureNormal.isNull() ? 0 : props.pictureNormal.size().width();
    picHeight = props.pictureNormal.isNull() ? 0 : props.pictureNormal.size().height();
}

void ButtonFace::calcTextRects()
{
    const QFont font = props.font;
    const QString caption = shownCaption();
    auto measure = [&](const Rect& start) {
        return measureText ? measureText(font, caption, start)
                           : measureWithFont(font, caption, start);
    };
    layout = layoutButton(width, height, picWidth, picHeight, props.picturePosition, caption,
                          !props.pictureNormal.isNull() || !props.pictureOver.isNull(), measure,
                          layout);
}

void ButtonFace::resize(int w, int h)
{
    width = std::max(w, 0);
    height = std::max(h, 0);
    focusRect = {0, 0, width, height};
    const int style = props.buttonType;
    if (style >= 7 && style <= 13)
        focusRect = focusRect.shrunk(3);
    else if (style == 14)
        focusRect = focusRect.shrunk(5).moved(1, 1);
    else
        focusRect = focusRect.shrunk(4);
    calcTextRects();
}

// ---- primitives in the notation of the styles --------------------------------

void ButtonFace::fill(int x, int y, int w, int h, Colour c) { gdi::fillRect(surface, {x, y, x + w, y + h}, c); }
void ButtonFace::box(int x, int y, int w, int h, Colour c) { gdi::frameRect(surface, {x, y, x + w, y + h}, c); }
void ButtonFace::ln(int x1, int y1, int x2, int y2, Colour c) { gdi::line(surface, x1, y1, x2, y2, c); }
void ButtonFace::dot(int x, int y, Colour c) { gdi::setPixel(surface, x, y, c); }

void ButtonFace::drawFrame(Colour c1, Colour c2, Colour c3, Colour c4, int inset, bool single)
{
    const int a = inset, r = width - 1 - inset, b = height - 1 - inset;
    ln(a, b, a, a, c1);
    ln(a, a, r, a, c1);
    ln(r, a, r, b, c2);
    ln(r, b, a, b, c2);
    dot(a, b, c2);
    if (single)
        return;
    ln(a + 1, b - 1, a + 1, a + 1, c3);
    ln(a + 1, a + 1, r - 1, a + 1, c3);
    ln(r - 1, a + 1, r - 1, b - 1, c4);
    ln(r - 1, b - 1, a + 1, b - 1, c4);
    dot(a + 1, b - 1, c4);
}

void ButtonFace::focus()
{
    if (props.showFocusRect && hasFocus)
        gdi::focusRect(surface, focusRect, colours.text);
}

// ---- caption ------------------------------------------------------------------

void ButtonFace::captionIn(const Rect& r, Colour c)
{
    gdi::drawText(surface, props.font, r, shownCaption(), c, captionFlags);
}

void ButtonFace::captionEffect(const Rect& r)
{
    const int fx = props.specialEffect;
    if (fx <= 0)
        return;
    const int style = props.buttonType;
    Colour base = colours.face;
    if (style == 3 || style == 4 || style == 14)
        base = colours.xpFace;
    else if (style == 9 && lastState == Up && isOver && props.colorScheme != 2)
        base = colours.selectionLight;
    captionIn(r.moved(1, 1), S(base, fx == 2 ? 40 : -40));
    if (fx < 3)
        captionIn(r.moved(-1, -1), S(base, fx == 2 ? -40 : 40));
}

void ButtonFace::text(int mode)
{
    captionMode = mode;
    const Rect& up = layout.textRect;
    const Rect& down = layout.textRectDown;
    switch (mode) {
    case 0:
        captionEffect(up);
        captionIn(up, colours.text);
        break;
    case 1:
        captionEffect(up);
        captionIn(up, colours.textOver);
        break;
    case 2:
        captionEffect(down);
        captionIn(down, props.buttonType == 4 ? colours.light : colours.textOver);
        break;
    case 3:
        captionIn(down, colours.highlight);
        captionIn(up, colours.shadow);
        break;
    case 4:
        captionIn(up, colours.shadow);
        break;
    case 5:
        captionIn(up, X(colours.xpFace, -104));
        break;
    case 6:
        captionIn(down, colours.highlight);
        captionIn(up, colours.face);
        break;
    case 7:
        captionIn(down, S(colours.shadow, -50));
        captionIn(up, colours.highlight);
        break;
    default:
        break;
    }
}

// ---- pictures -----------------------------------------------------------------

void ButtonFace::picture(int x, int y, const Picture& p, std::optional<Colour> solid, bool darkOnly,
                         bool greyscale, bool blend)
{
    PictureInk ink;
    ink.maskColour = colours.mask;
    ink.useMask = props.useMaskColor;
    ink.iconBackground = buttonTranslateColour(props.maskColor);
    ink.solid = solid;
    ink.darkOnly = darkOnly;
    ink.greyscale = greyscale;
    ink.blend = blend;
    drawButtonPicture(surface, x, y, picWidth, picHeight, p, ink);
}

void ButtonFace::pictureEffect(int k, const Picture& p)
{
    const int fx = props.specialEffect;
    if (fx <= 0)
        return;
    Colour base = colours.face;
    if (props.buttonType == 3)
        base = colours.xpFace;
    else if (k == -1 && props.colorScheme != 2)
        base = colours.selectionLight;
    const int x = layout.picLeft, y = layout.picTop;
    picture(x + 1 + k, y + 1 + k, p, S(base, fx == 2 ? 40 : -40));
    if (fx < 3)
        picture(x - 1 + k, y - 1 + k, p, S(base, fx == 2 ? -40 : 40));
}

void ButtonFace::pictures(int state)
{
    const Picture& normal = props.pictureNormal;
    if (normal.isNull())
        return;
    const Picture& over = props.pictureOver;
    const int style = props.buttonType;
    const int x = layout.picLeft, y = layout.picTop;
    if (state == 0 && !isOver) {
        pictureEffect(0, normal);
        picture(x, y, normal, {}, false, props.useGreyscale, style == 9);
    } else if (state == 0 && style == 9) {
        pictureEffect(-1, normal);
        picture(x + 1, y + 1, normal, colours.shadow);
        picture(x - 1, y - 1, normal);
    } else if (state == 0) {
        const Picture& p = over.isNull() ? normal : over;
        pictureEffect(0, p);
        picture(x, y, p);
    } else if (state == 1) {
        if (!over.isNull() && style != 9) {
            const int d = style == 5 ? 0 : 1;
            picture(x + d, y + d, over);
        } else if (style != 5 && style != 9) {
            pictureEffect(1, normal);
            picture(x + 1, y + 1, normal);
        } else {
            pictureEffect(0, normal);
            picture(x, y, normal);
        }
    } else {
        if (style == 3 || style == 5 || style == 6 || style == 9) {
            picture(x, y, normal, style == 9 ? S(colours.shadow, 13) : colours.shadow, true);
        } else {
            picture(x + 1, y + 1, normal, colours.highlight, true);
            picture(x, y, normal, colours.shadow, true);
        }
    }
    if (props.picturePosition == 4)
        text(captionMode);
}

// ---- the painter ----------------------------------------------------------------

void ButtonFace::drawButton(int state, bool force)
{
    if (props.checkBoxBehaviour && props.value)
        state = Down;
    if (!force && state == lastState && props.caption == lastCaption)
        return;
    if (height == 0 || width == 0 || !isShown)
        return;
    lastState = state;
    lastCaption = props.caption;
    surface = gdi::makeSurface(width, height);
    ++paintCount;

    // While hovered in the derived scheme every colour comes from BackOver.
    const bool overLook = isOver && props.colorScheme == 2 && !looksDisabled();
    const Colour keptBack = props.backColor;
    if (overLook) {
        props.backColor = props.backOver;
        setColours();
    }

    fill(0, 0, width, height, colours.face);
    int look = -1;
    if (looksDisabled())
        look = LookDisabled;
    else if (state == Up)
        look = LookUp;
    else if (state == Down)
        look = LookDown;

    if (look >= 0) {
        switch (props.buttonType) {
        case 1: style1(look); break;
        case 2: style2(look); break;
        case 3: style3(look); break;
        case 4: style4(look); break;
        case 5: style5(look); break;
        case 6: style6(look); break;
        case 7: style7(look); break;
        case 8: style8(look); break;
        case 9: style9(look); break;
        case 11: style11(look); break;
        case 12: style12(look); break;
        case 13: style13(look); break;
        case 14: style14(look); break;
        default: break; // style 10 and unknown styles: face and picture only
        }
        pictures(look == LookDisabled ? 2 : look == LookDown ? 1 : 0);
    }

    if (overLook) {
        props.backColor = keptBack;
        setColours();
    }
}

// ---- the styles -----------------------------------------------------------------

void ButtonFace::style1(int look)
{
    const auto& k = colours;
    const int u = isOver ? 1 : 0;
    if (look == LookDown) {
        text(2);
        frame(k.shadow, k.highlight, k.shadow, k.highlight, 1);
    } else {
        text(look == LookUp ? u : 3);
        frame(k.highlight, k.shadow, k.highlight, k.shadow, 1);
    }
    box(0, 0, width, height, k.darkShadow);
    if (look != LookDisabled)
        focus();
}

void ButtonFace::style2(int look)
{
    const auto& k = colours;
    const int u = isOver ? 1 : 0;
    const bool defaultLook = props.showFocusRect && displayAsDefault;
    if (look == LookUp) {
        text(u);
        if (defaultLook) {
            frame(k.highlight, k.darkShadow, k.light, k.shadow, 1);
            focus();
            box(0, 0, width, height, k.darkShadow);
        } else {
            frame(k.highlight, k.darkShadow, k.light, k.shadow, 0);
        }
    } else if (look == LookDown) {
        text(2);
        if (defaultLook) {
            box(0, 0, width, height, k.darkShadow);
            box(1, 1, width - 2, height - 2, k.shadow);
            focus();
        } else {
            frame(k.darkShadow, k.highlight, k.shadow, k.light, 0);
        }
    } else {
        text(3);
        frame(k.highlight, k.darkShadow, k.light, k.shadow, 0);
    }
}

void ButtonFace::style3(int look)
{
    const auto& k = colours;
    const int W = width, H = height;
    const float step = 25.0f / float(H);
    auto corners = [&](Colour c) {
        dot(1, 1, c), dot(1, H - 2, c), dot(W - 2, 1, c), dot(W - 2, H - 2, c);
    };
    auto outline = [&] {
        box(0, 0, W, H, rgb(0, 60, 115));
        corners(rgb(16, 77, 123));
    };
    auto ring = [&](Colour a, Colour b, Colour c, Colour d, Colour e, Colour f) {
        box(1, 2, W - 2, H - 4, a);
        ln(2, H - 2, W - 2, H - 2, b);
        ln(2, 1, W - 2, 1, c);
        ln(1, 2, W - 1, 2, d);
        ln(2, 3, 2, H - 3, e);
        ln(W - 3, 3, W - 3, H - 3, f);
    };
    if (look == LookUp) {
        for (int i = 1; i <= H; ++i)
            ln(0, i, W, i, X(k.xpFace, -roundEven(double(step * float(i)))));
        text(isOver ? 1 : 0);
        outline();
        if (isOver) {
            ring(rgb(255, 178, 49), rgb(231, 150, 0), rgb(255, 243, 206), rgb(255, 219, 140),
                 rgb(255, 203, 107), rgb(255, 203, 107));
        } else if (props.showFocusRect && (hasFocus || displayAsDefault)) {
            ring(rgb(140, 174, 231), rgb(107, 130, 239), rgb(206, 231, 255), rgb(189, 215, 247),
                 rgb(181, 209, 240), rgb(181, 209, 240));
        } else {
            ln(2, H - 2, W - 2, H - 2, X(k.xpFace, -48));
            ln(1, H - 3, W - 2, H - 3, X(k.xpFace, -32));
            ln(W - 2, 2, W - 2, H - 2, X(k.xpFace, -36));
            ln(W - 3, 3, W - 3, H - 3, X(k.xpFace, -24));
            ln(2, 1, W - 2, 1, X(k.xpFace, 16));
            ln(1, 2, W - 2, 2, X(k.xpFace, 10));
            ln(1, 2, 1, H - 2, X(k.xpFace, -5));
            ln(2, 3, 2, H - 3, X(k.xpFace, -10));
        }
    } else if (look == LookDown) {
        const Colour B = X(k.xpFace, -32);
        for (int i = 1; i <= H; ++i)
            ln(0, H - i, W, H - i, X(B, -roundEven(double(step * float(i)))));
        text(2);
        outline();
        ln(2, H - 2, W - 2, H - 2, X(B, 16));
        ln(1, H - 3, W - 2, H - 3, X(B, 10));
        ln(W - 2, 2, W - 2, H - 2, X(B, 5));
        ln(W - 3, 3, W - 3, H - 3, k.xpFace);
        ln(2, 1, W - 2, 1, X(B, -32));
        ln(1, 2, W - 2, 2, X(B, -24));
        ln(1, 2, 1, H - 2, X(B, -32));
        ln(2, 2, 2, H - 2, X(B, -22));
    } else {
        fill(0, 0, W, H, X(k.xpFace, -24));
        text(5);
        box(0, 0, W, H, X(k.xpFace, -84));
        corners(X(k.xpFace, -72));
    }
}

void ButtonFace::style4(int look)
{
    auto& k = colours;
    const int W = width, H = height;
    if (look == LookDown) {
        const Colour sunk = S(k.shadow, -16);
        fill(1, 1, W - 2, H - 2, sunk);
        const Colour keptXp = k.xpFace;
        k.xpFace = sunk;
        text(2);
        k.xpFace = keptXp;
        box(0, 0, W, H, k.darkShadow);
        box(1, 1, W - 2, H - 2, S(k.shadow, -64));
        box(2, 2, W - 4, H - 4, S(k.shadow, -32));
        dot(2, 2, S(k.shadow, -64));
        dot(3, 3, S(k.shadow, -32));
        dot(1, 1, k.darkShadow), dot(1, H - 2, k.darkShadow), dot(W - 2, 1, k.darkShadow),
            dot(W - 2, H - 2, k.darkShadow);
        ln(W - 3, 1, W - 3, H - 3, k.shadow);
        ln(1, H - 3, W - 2, H - 3, k.shadow);
        dot(W - 4, H - 4, k.shadow);
        ln(W - 2, 3, W - 2, H - 2, sunk);
        ln(3, H - 2, W - 2, H - 2, sunk);
        ln(W - 2, H - 3, W - 4, H - 1, S(k.shadow, -32));
        dot(2, H - 2, S(k.shadow, -32));
        dot(W - 2, 2, S(k.shadow, -32));
        return;
    }
    fill(1, 1, W - 2, H - 2, k.light);
    text(look == LookUp ? (isOver ? 1 : 0) : 3);
    box(0, 0, W, H, k.darkShadow);
    dot(1, 1, k.darkShadow), dot(1, H - 2, k.darkShadow), dot(W - 2, 1, k.darkShadow),
        dot(W - 2, H - 2, k.darkShadow);
    ln(1, 2, 2, 0, k.face);
    ln(3, 2, W - 3, 2, k.highlight);
    ln(2, 2, 2, H - 3, k.highlight);
    dot(3, 3, k.highlight);
    ln(W - 3, 1, W - 3, H - 3, k.face);
    ln(1, H - 3, W - 3, H - 3, k.face);
    dot(W - 4, H - 4, k.face);
    ln(W - 2, 2, W - 2, H - 2, k.shadow);
    ln(2, H - 2, W - 2, H - 2, k.shadow);
    dot(W - 3, H - 3, k.shadow);
}

void ButtonFace::style5(int look)
{
    const auto& k = colours;
    const int W = width, H = height;
    auto focusBox = [&] {
        if (hasFocus && props.showFocusRect)
            box(layout.textRect.left - 2, layout.textRect.top - 1, layout.textWidth + 4,
                layout.textHeight + 2, rgb(153, 153, 204));
    };
    if (look == LookUp) {
        fill(1, 1, W - 1, H - 1, S(k.face, 12));
        text(isOver ? 1 : 0);
        box(1, 1, W - 1, H - 1, k.highlight);
        box(0, 0, W - 1, H - 1, S(k.shadow, -26));
        dot(1, H - 2, S(k.shadow, 26));
        dot(W - 2, 1, S(k.shadow, 26));
        focusBox();
    } else if (look == LookDown) {
        fill(1, 1, W - 2, H - 2, S(k.shadow, 16));
        box(0, 0, W - 1, H - 1, S(k.shadow, -26));
        ln(W - 1, 1, W - 1, H, k.highlight);
        ln(1, H - 1, W - 1, H - 1, k.highlight);
        captionIn(layout.textRect, k.textOver);
        focusBox();
    } else {
        text(4);
        box(0, 0, W, H, k.shadow);
    }
}

void ButtonFace::style6(int look)
{
    const auto& k = colours;
    const Colour lit = S(k.light, 8);
    if (look == LookDown) {
        text(2);
        frame(k.shadow, lit, k.shadow, lit, 0);
        focus();
    } else {
        text(look == LookUp ? (isOver ? 1 : 0) : 4);
        frame(lit, k.shadow, lit, k.shadow, 0);
        if (look == LookUp)
            focus();
    }
}

void ButtonFace::style7(int look)
{
    const auto& k = colours;
    if (look == LookDown) {
        text(2);
        edge(k.shadow, k.highlight);
        focus();
    } else {
        text(look == LookUp ? (isOver ? 1 : 0) : 3);
        edge(k.highlight, k.shadow);
        if (look == LookUp)
            focus();
    }
}

void ButtonFace::style8(int look)
{
    const auto& k = colours;
    if (look == LookUp) {
        text(isOver ? 1 : 0);
        if (isOver)
            edge(k.highlight, k.shadow);
        focus();
    } else if (look == LookDown) {
        text(2);
        edge(k.shadow, k.highlight);
        focus();
    } else {
        text(3);
    }
}

void ButtonFace::style9(int look)
{
    const auto& k = colours;
    if (look == LookUp) {
        if (isOver)
            fill(1, 1, width, height, k.selectionLight);
        text(isOver ? 1 : 0);
        if (isOver)
            box(0, 0, width, height, k.selection);
        focus();
    } else if (look == LookDown) {
        if (isOver)
            fill(0, 0, width, height,
                 props.colorScheme == 2 ? S(k.selectionLight, -32)
                                        : lightenColour(k.selection, 128));
        text(2);
        box(0, 0, width, height, k.selection);
        focus();
    } else {
        text(4);
    }
}

void ButtonFace::style11(int look)
{
    if (look == LookDisabled) {
        text(3);
        return;
    }
    text(look == LookDown ? 2 : (isOver ? 1 : 0));
    focus();
}

void ButtonFace::style12(int look)
{
    const auto& k = colours;
    if (look == LookUp) {
        text(isOver ? 1 : 0);
        if (isOver)
            frame(k.highlight, k.darkShadow, k.light, k.shadow, 0);
        focus();
    } else if (look == LookDown) {
        text(2);
        frame(k.darkShadow, k.highlight, k.shadow, k.light, 0);
        focus();
    } else {
        text(3);
    }
}

void ButtonFace::style13(int look)
{
    const auto& k = colours;
    const Rect all{0, 0, width, height};
    if (look == LookUp) {
        gdi::ellipse(surface, all, isOver ? k.shadow : k.face, 2, k.face);
        text(isOver ? 1 : 0);
    } else if (look == LookDown) {
        gdi::ellipse(surface, all, k.darkShadow, 2, S(k.face, -32));
        text(2);
    } else {
        text(3);
    }
}

void ButtonFace::style14(int look)
{
    const auto& k = colours;
    const int W = width, H = height;
    const float step = 58.0f / float(H);
    auto gradient = [&] {
        for (int i = 1; i <= H; ++i)
            ln(0, i, W, i, S(k.highlight, -roundEven(double(step * float(i)))));
    };
    auto rim = [&] {
        box(0, 0, W, H, S(k.shadow, -50));
        box(1, 1, W - 2, H - 2, S(k.face, -9));
        fill(2, 2, W - 4, 2, k.highlight);
        fill(2, 4, 2, H - 6, k.highlight);
    };
    if (look == LookUp) {
        if (isOver)
            fill(0, 0, W, H, k.light);
        else
            gradient();
        const int u = isOver ? 1 : 0;
        if (displayAsDefault) {
            // The default button shows its caption bold, leaving the font as it was.
            isShown = false;
            const bool wasBold = props.font.bold();
            props.font.setBold(true);
            calcTextRects();
            text(u);
            props.font.setBold(wasBold);
            calcTextRects();
            isShown = true;
        } else {
            text(u);
        }
        rim();
        focus();
    } else if (look == LookDown) {
        fill(1, 1, W, H, S(k.face, -9));
        box(0, 0, W, H, S(k.shadow, -48));
        ln(2, H - 2, W - 2, H - 2, k.highlight);
        ln(W - 2, 2, W - 2, H - 1, k.highlight);
        text(7);
        focus();
    } else {
        gradient();
        rim();
        text(6);
    }
}

} // namespace controls
