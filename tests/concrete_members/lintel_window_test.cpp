// The lintel window's own inputs: control order, defaults, panels per
// lintel type, bar groups, the slab option and the masonry tool.
#include "lintel_fixture.h"

#include <QApplication>

using namespace lintel_test;
using platform::Control;

TEST_F(LintelWindow, PictureOfTheWindowForALook)
{
    frmMDint& f = window();
    f.show();
    for (int t = 0; t < 4; ++t) {
        f.CmbDintel->setListIndex(t);
        QApplication::processEvents();
        const QImage shot = f.window()->grab().toImage();
        EXPECT_LE(shot.width(), 1024);
        EXPECT_LE(shot.height(), 768);
        shot.save(QStringLiteral("/tmp/frmMDint%1.png").arg(t));
    }
}
