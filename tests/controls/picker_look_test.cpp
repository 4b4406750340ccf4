// A window holding one of each picker, drawn offscreen: the closed pickers
// sit side by side without overlapping, and the pictures (pickers_look*.png,
// and three times as large) are kept for a look by eye (testsupport::lookFile).
#include "support/pickers_Form.h"
#include "support/run_Scratch.h"

#include "platform/forms/Forms.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using testsupport::frmPickers;

namespace {

QString keep(QWidget* w, const char* name)
{
    const QString path = testsupport::lookFile(QLatin1String(name));
    const QImage image = w->grab().toImage();
    image.save(path, "PNG");
    // Three times as large, for the eye.
    QString large = path;
    large.replace(QLatin1String(".png"), QLatin1String("_x3.png"));
    image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(large, "PNG");
    return path;
}

} // namespace

TEST(PickerLook, OneOfEachDrawnTidily)
{
    frmPickers& f = platform::Forms::get<frmPickers>();
    ASSERT_TRUE(testsupport::ShowActive(f));
    f.txtTitulo->setText(QStringLiteral("Zapata Z-1"));
    f.UCPerfil1->set("Num", "2");
    f.UCPerfil1->set("Perfil", "UPN");
    f.UCPerfil1->set("Tamano", "200");
    f.UCPerfil1->set("Ancho", "30");

    QList<QRect> boxes;
    for (platform::Control* c : f.controls()) {
        const QRect r = c->widget()->geometry();
        EXPECT_TRUE(f.client()->rect().contains(r)) << c->name().toStdString();
        for (const QRect& other : boxes)
            EXPECT_FALSE(r.intersects(other)) << c->name().toStdString();
        boxes << r;
    }
    const QImage closed(keep(f.window(), "pickers_look.png"));
    EXPECT_FALSE(closed.isNull());

    // Another section, and the bar list open over what lies below it.
    f.UCPerfil1->set("Perfil", "otro");
    f.UCArVig->part("LbNum")->setFocus();
    QTest::mouseClick(f.UCArVig->part("LbDiam"), Qt::LeftButton);
    EXPECT_FALSE(f.UCArVig->part("LstDiam")->isHidden());
    const QImage open(keep(f.window(), "pickers_look_open.png"));
    EXPECT_FALSE(open.isNull());
    platform::Forms::reset();
}
