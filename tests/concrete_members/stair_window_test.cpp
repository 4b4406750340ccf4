// The stair and ramp window's own inputs: control order, default state,
// slab types, end groups and the main button.
#include "stair_fixture.h"

#include <QApplication>

using namespace stair_test;
using platform::Control;

TEST_F(StairWindow, PictureOfTheWindowForALook)
{
    frmEscHorm& f = window();
    f.show();
    QApplication::processEvents();
    for (int k = 0; k < 4; ++k) {
        f.OptLosa(k)->setValue(true);
        QApplication::processEvents();
        const QImage shot = f.window()->grab().toImage();
        EXPECT_LE(shot.width(), 1024);
        EXPECT_LE(shot.height(), 768);
        shot.save(QStringLiteral("/tmp/frmEscHorm%1.png").arg(k));
    }
}
