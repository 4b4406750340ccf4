// Renders every frame style, with each relief and disabled, onto one sheet
// saved as frame_sheet.png in the test folder of the build.
#include "controls/frame/FrameWidget.h"
#include "support/run_Scratch.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace controls;

TEST(FrameSheet, EveryStyleOnOneSheet)
{
    QWidget window;
    QPalette palette = window.palette();
    // Fixed colours keep the sheet from changing with the desktop's theme, as frames take some of
    // their colours from the window.
    palette.setColor(QPalette::Window, QColor(212, 208, 200));
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
    const int cellW = 170, cellH = 100;
    // Six variants across and styles 0 to 12 down, with a margin of 10: 1030 x 1310.
    window.resize(cellW * 6 + 10, cellH * 13 + 10);

    for (int style = 0; style <= 12; ++style) {
        for (int variant = 0; variant < 6; ++variant) {
            auto* frame = new FrameWidget(&window, QStringLiteral("Frame%1").arg(style));
            // A frame is 14 smaller than its cell each way, which leaves a gap between neighbours.
            frame->setGeometry(10 + variant * cellW, 10 + style * cellH, cellW - 14, cellH - 14);
            frame->setCaption(QStringLiteral("Estilo %1 &datos").arg(style));
            frame->setBorderStyle(style);
            switch (variant) {
            case 0: break;                                  // the default colours
            case 1: frame->setBorderRelief(1); break;
            case 2: frame->setBorderRelief(3); break;
            case 3:                                          // the element windows' panels
                frame->setColorStyle(0);
                frame->setBorderWidth(2);
                frame->setBorderCol1(rgb(0, 0, 128));
                frame->setBorderCol2(rgb(166, 202, 240));
                frame->setForeColor(style == 4 || style == 5 || style == 8 || style == 12
                                        ? rgb(255, 255, 255) : rgb(0, 0, 0));
                frame->setBackColor(rgb(236, 233, 216));
                {
                    // The braces around this font are needed: without them the later case labels
                    // would jump over its initialisation, which C++ does not allow.
                    QFont bold(QStringLiteral("Arial"));
                    bold.setPointSizeF(9.75);
                    bold.setBold(true);
                    frame->setFrameFont(&bold);
                }
                break;
            case 4: frame->setColorStyle(1), frame->setBorderRelief(4); break;
            case 5: frame->setEnabledProperty(false); break;
            }
            // A child label shows how contents sit inside each frame. It is created before the
            // window is shown, so it appears together with its parents.
            auto* label = new QLabel(QStringLiteral("contenido"), frame);
            label->move(16, 50);
        }
    }
    window.show();
    // grab() renders the window with all its children, whether or not other windows cover it.
    const QImage sheet = window.grab().toImage();
    ASSERT_FALSE(sheet.isNull());
    // The test passes once the picture is written; how the styles look is left to whoever opens
    // the sheet.
    EXPECT_TRUE(sheet.save(testsupport::lookFile(QStringLiteral("frame_sheet.png"))));
}
