// The regular-frame beam window's own inputs: control order, the load
// sequence, the storey and its enclosure load, the handlers of the beam
// sketch and the main button.
#include "regbeam_fixture.h"

#include "core/warnings/Warnings.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QKeyEvent>

using namespace regbeam_test;
using platform::Control;

namespace {

bool stored(const Control* c)
{
    static const QStringList kinds = {"TextBox", "ComboBox", "CheckBox", "OptionButton", "UCNumDiam",
                                      "UCNumDiamSep", "UCMallazo", "UCZapatas", "UCPerfil"};
    return kinds.contains(c->typeName());
}

QString nameOf(const Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// The window's stored controls as the element file lists them, ranges
// written out.
QStringList partOrder()
{
    QStringList order{"CmbAmbEspec", "cmbPart", "CmbHorm", "CmbAcero", "cmbControl", "CmbRecub", "CmbPlanta",
                      "CmbAmbGral",  "TxtRes4", "TxtRes1", "TxtRes2",  "TxtRes3",    "txtCotHz(5)"};
    for (int i = 8; i >= 1; --i)
        order << QStringLiteral("optViga(%1)").arg(i);
    order << "txtCotVert(0)" << "txtCotHz(0)" << "txtCotVert(1)" << "txtCotVert(2)" << "txtCotVert(3)"
          << "txtCotHz(1)" << "txtCotHz(2)" << "txtCotHz(3)" << "optViga(0)" << "txtCotHz(4)" << "TxRedistr"
          << "TxtQ(7)" << "cmbTrPort" << "cmbTrForj" << "txtTitulo" << "UCArCer(1)" << "UCArCer(0)" << "UCArCer(2)"
          << "UCArVig(7)" << "UCArVig(8)";
    for (int i = 0; i <= 3; ++i)
        order << QStringLiteral("txtPil(%1)").arg(i);
    for (int i = 0; i <= 2; ++i)
        order << QStringLiteral("txtMom(%1)").arg(i);
    order << "txtCor(0)" << "txtCor(1)" << "txtGiro(0)" << "txtGiro(1)" << "ChVigDer" << "TxLv(8)" << "txtCort(1)"
          << "txtCort(0)" << "TxCota(4)" << "TxCota(0)" << "TxtQ(6)" << "TxtQ(5)" << "CmTramos" << "TxtQ(4)"
          << "TxtQ(0)" << "TxtQ(3)" << "TxCota(3)" << "TxtQ(2)" << "TxCota(2)" << "UCArVig(6)" << "UCArVig(5)"
          << "UCArVig(3)" << "UCArVig(2)" << "ChPilDer" << "ChPilIzq" << "ChVigIzq" << "TxLv(7)" << "ChArV(8)";
    for (int i = 6; i >= 1; --i)
        order << QStringLiteral("ChArV(%1)").arg(i);
    order << "TxLv(6)" << "TxLv(3)" << "UCArVig(1)" << "UCArVig(4)" << "UCArVig(0)" << "TxLv(5)" << "TxLv(4)"
          << "TxLv(2)" << "TxLv(1)" << "TextDviga(1)" << "TextDviga(0)" << "TxCota(1)" << "TxtQ(1)" << "txtPil(5)"
          << "txtPil(4)" << "txtPil(7)" << "txtPil(6)" << "UCArVig(9)" << "UCArVig(10)" << "TxCota(5)"
          << "TxCota(6)" << "ChTrans";
    return order;
}

} // namespace

TEST_F(RegBeamWindow, StoredControlsFollowTheWindowsControlOrder)
{
    const QStringList order = partOrder();
    ASSERT_EQ(order.size(), 104);
    EXPECT_EQ(frmVigRegHorm::OrdenControles(), order);
    QStringList created;
    for (Control* c : window().controls())
        if (stored(c))
            created << nameOf(c);
    EXPECT_EQ(created, order);
}

TEST_F(RegBeamWindow, PictureOfTheWindowForALook)
{
    frmVigRegHorm& f = window();
    f.CmbPlanta->setListIndex(1);
    f.show();
    QApplication::processEvents();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(QStringLiteral("frmVigRegHorm.png"));
    const QImage plan = f.H->widget()->grab().toImage();
    plan.scaled(plan.size() * 3).save(QStringLiteral("frmVigRegHorm_planta.png"));
}
