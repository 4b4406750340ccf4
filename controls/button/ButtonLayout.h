#pragma once
// Where the button's caption and picture go.
#include "controls/drawing/Gdi.h"

#include <QString>
#include <functional>

namespace controls {

struct ButtonLayout {
    Rect textRect, textRectDown;
    int textWidth = 0, textHeight = 0;
    int picLeft = 0, picTop = 0;
};

// Given the rectangle the caption may use, the rectangle its text takes:
// same left and top, right and bottom at the text's extent.
using TextMeasure = std::function<Rect(const Rect& start)>;

// Measures and centres the caption for a picture of picW x picH at the
// given position (0 left, 1 right, 2 above, 3 below, 4 centred under the
// caption; any other value counts as 4), then places the picture. With no
// picture at all the picture's place is kept from `previous`.
ButtonLayout layoutButton(int w, int h, int picW, int picH, int position, const QString& caption,
                          bool anyPicture, const TextMeasure& measure,
                          const ButtonLayout& previous = {});

} // namespace controls
