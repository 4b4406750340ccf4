// Renders every button style in every look onto one sheet, saved as
// button_sheet.png in the test folder of the build, to be looked at.
#include "controls/button/ButtonFace.h"
#include "support/run_Scratch.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace controls;

namespace {

Picture smallPicture()
{
    // A 16 x 16 disc on the mask colour, dark at the rim.
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(192, 192, 192));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = x - 8, dy = y - 8, d = dx * dx + dy * dy;
            if (d < 30)
                img.setPixel(x, y, qRgb(230, 180, 40));
            else if (d < 52)
                img.setPixel(x, y, qRgb(140, 70, 0));
        }
    return {img, false};
}

enum class LookKind { Normal, Hover, Pressed, Focused, Default, Disabled, Checked };

QImage render(int style, LookKind look, int w, int h, bool withPicture)
{
    ButtonFace face;
    face.props.buttonType = style;
    face.props.colorScheme = 2;
    face.props.backColor = face.props.backOver = rgb(212, 208, 200);
    face.props.foreColor = face.props.foreOver = 0;
    face.props.font = QFont(QStringLiteral("Arial"));
    face.props.font.setPointSizeF(8.25);
    face.props.caption = style == 10 ? QString() : QStringLiteral("&Aceptar");
    if (withPicture || style == 10)
        face.props.pictureNormal = smallPicture();
    face.isShown = true;
    face.calcPicSize();
    face.setColours();
    face.resize(w, h);
    int state = ButtonFace::Up;
    switch (look) {
    case LookKind::Hover: face.isOver = true; break;
    case LookKind::Pressed: state = ButtonFace::Down; break;
    case LookKind::Focused: face.hasFocus = true; break;
    case LookKind::Default: face.hasFocus = true, face.displayAsDefault = true; break;
    case LookKind::Disabled: face.props.enabled = false; break;
    case LookKind::Checked: face.props.checkBoxBehaviour = true, face.props.value = true; break;
    default: break;
    }
    face.drawButton(state, true);
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(qRgb(212, 208, 200));
    QPainter p(&out);
    p.setClipRegion(face.shape());
    p.drawImage(0, 0, face.surface);
    return out;
}

} // namespace

TEST(ButtonSheet, EveryStyleAndLookOnOneSheet)
{
    const std::vector<LookKind> looks{LookKind::Normal,  LookKind::Hover,    LookKind::Pressed,
                                      LookKind::Focused, LookKind::Default,  LookKind::Disabled,
                                      LookKind::Checked};
    const int cellW = 96, cellH = 44, bw = 84, bh = 26;
    const int rows = 14 * 2;
    QImage sheet(cellW * int(looks.size()) + 8, cellH * rows / 2 * 2 + 8, QImage::Format_RGB32);
    sheet.fill(qRgb(212, 208, 200));
    QPainter p(&sheet);
    int row = 0;
    for (int style = 1; style <= 14; ++style) {
        for (bool picture : {false, true}) {
            for (std::size_t col = 0; col < looks.size(); ++col) {
                const QImage cell = render(style, looks[col], bw, picture ? 34 : bh, picture);
                ASSERT_FALSE(cell.isNull());
                p.drawImage(int(col) * cellW + 8, row * cellH / 1 + 8 - (picture ? 0 : 0), cell);
            }
            ++row;
        }
    }
    p.end();
    EXPECT_TRUE(sheet.save(testsupport::lookFile(QStringLiteral("button_sheet.png"))));
    // The first styles four times larger, to see single pixels.
    const QImage detail = sheet.copy(0, 0, cellW * 4, cellH * 8);
    EXPECT_TRUE(detail.scaled(detail.size() * 4).save(testsupport::lookFile(QStringLiteral("button_sheet_detail.png"))));
}
