#include "controls/button/ButtonLayout.h"

namespace controls {

ButtonLayout layoutButton(int w, int h, int picW, int picH, int position, const QString& caption,
                          bool anyPicture, const TextMeasure& measure, const ButtonLayout& previous)
{
    if (position < 0 || position > 4)
        position = 4;
    Rect start;
    switch (position) {
    case 0: start = {picW + 1, 1, w - 2, h - 2}; break;
    case 1: start = {1, 1, w - 2 - picW, h - 2}; break;
    case 2: start = {1, picH + 1, w - 2, h - 2}; break;
    case 3: start = {1, 1, w - 2, h - 2 - picH}; break;
    default: start = {1, 1, w - 2, h - 2}; break;
    }
    const Rect text = measure(start);

    ButtonLayout out = previous;
    out.textWidth = text.right - text.left;
    out.textHeight = text.bottom - text.top;
    int dx = (w - text.right) / 2, dy = (h - text.bottom) / 2;
    if (position == 1)
        dx = (w - text.right - picW - 4) / 2;
    else if (position == 3)
        dy = (h - text.bottom - picH - 4) / 2;
    out.textRect = text.moved(dx, dy);
    out.textRectDown = out.textRect.moved(1, 1);

    if (!anyPicture)
        return out;
    if (!caption.trimmed().isEmpty() && position != 4) {
        switch (position) {
        case 0:
            out.picLeft = out.textRect.left - picW - 4;
            out.picTop = (h - picH) / 2;
            break;
        case 1:
            out.picLeft = out.textRect.right + 4;
            out.picTop = (h - picH) / 2;
            break;
        case 2:
            out.picLeft = (w - picW) / 2;
            out.picTop = out.textRect.top - picH - 2;
            break;
        default:
            out.picLeft = (w - picW) / 2;
            out.picTop = out.textRect.bottom + 2;
            break;
        }
    } else {
        out.picLeft = (w - picW) / 2;
        out.picTop = (h - picH) / 2;
    }
    return out;
}

} // namespace controls
