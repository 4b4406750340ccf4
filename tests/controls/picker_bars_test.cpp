// Bars and diameter, stirrups and mesh pickers: picks, trailing blanks,
// matching stored values, Click rules, mouse buttons and colours.
#include "core/materials/BarAreas.h"
#include "support/forms_FocusAway.h"
#include "support/pickers_Form.h"

#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace controls;
using testsupport::frmPickers;

namespace {

struct Bars : ::testing::Test {
    frmPickers& f = platform::Forms::get<frmPickers>();
    UCNumDiam& nd = *f.UCArVig;
    UCNumDiamSep& nds = *f.UCCercos;
    UCMallazo& m = *f.UCMall;
    void SetUp() override
    {
        f.show();
        f.log.clear();
    }
    void TearDown() override { platform::Forms::reset(); }
    static QListWidget* list(BarPicker& p, const char* name) { return static_cast<QListWidget*>(p.part(name)); }
    static QString label(BarPicker& p, const char* name) { return static_cast<QLabel*>(p.part(name))->text(); }
    // Opens a list from its label with the left button and clicks a row.
    static void pick(BarPicker& p, const char* labelName, const char* listName, int row)
    {
        QTest::mouseClick(p.part(labelName), Qt::LeftButton);
        testsupport::ClickItem(list(p, listName), row);
    }
    static double whole(double twips) { return platform::PxToTwips(platform::TwipsToPx(twips)); }
    // The row stands whole in the list, without scrolling.
    static bool wholeRow(QListWidget* l, int row)
    {
        const QRect r = l->visualItemRect(l->item(row));
        return r.top() >= 0 && r.bottom() < l->viewport()->height();
    }
};

} // namespace

TEST_F(Bars, PicksCopyTheItemWithOrWithoutItsBlank)
{
    pick(nd, "LbNum", "LstNum", 11);                     // "12 "
    EXPECT_EQ(nd.NumBarras(), "12");
    pick(nd, "LbDiam", "LstDiam", 3);                    // "12 "
    EXPECT_EQ(nd.get(".Diametro"), "12 ");
    pick(nds, "LbNum", "LstNum", 2);
    EXPECT_EQ(nds.NumBarras(), "3");
    pick(nds, "LbDiam", "LstDiam", 0);
    EXPECT_EQ(nds.Diametro(), "6 ");
    pick(m, "LbDiam", "LstDiam", 1);                     // "4.5 "
    EXPECT_EQ(m.Diametro(), "4.5");
    EXPECT_EQ(f.log, QStringList({"UCArVig_Click", "UCArVig_Click", "UCCercos_Click", "UCCercos_Click"}));
}

TEST_F(Bars, StoredValuesMatchTheLists)
{
    const struct {
        BarPicker* picker;
        PickerBag bag;
        const char* count;
        const char* diameter;
        int countRow;
    } cases[] = {
        {&nd, {{"Diametro", "13"}}, "2", "14 ", 1},
        {&nd, {{"NumBarras", "20"}, {"Diametro", "50"}}, "12", "40 ", 11},
        {&nd, {{"NumBarras", "0"}, {"Diametro", "abc"}}, "1", "6 ", 0},
        {&nds, {{"NumBarras", "3"}}, "3", "12 ", 2},
        {&nds, {{"NumBarras", "9"}, {"Diametro", "7"}}, "4", "8 ", 3},
        {&m, {{"Diametro", "4,2"}}, "", "4.5", -1},
        {&m, {}, "", "5", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker->typeName().toStdString() + " " + c.count + " " + c.diameter);
        c.picker->ReadProperties(c.bag);
        EXPECT_EQ(c.picker->NumBarras(), c.count);
        EXPECT_EQ(c.picker->Diametro(), c.diameter);
        if (c.countRow >= 0) {
            EXPECT_EQ(list(*c.picker, "LstNum")->currentRow(), c.countRow);
        }
        EXPECT_TRUE(list(*c.picker, "LstDiam")->isHidden());
    }
    // Creation raises Click for each list of the pickers that declare it.
    EXPECT_EQ(f.log.count("UCArVig_Click"), 6);
    EXPECT_EQ(f.log.count("UCCercos_Click"), 4);
    EXPECT_EQ(f.log.count("UCMall_Click"), 0);
}

TEST_F(Bars, SettingValuesFromCode)
{
    pick(nd, "LbNum", "LstNum", 3);
    f.log.clear();
    nd.set("NumBarras", "7");
    EXPECT_EQ(label(nd, "LbNum"), "7");
    EXPECT_EQ(list(nd, "LstNum")->currentRow(), 3);      // the list keeps what was picked
    nds.set(".NumBarras", "2");
    nds.set(".Diametro", "10");
    EXPECT_TRUE(f.log.isEmpty());
    nds.set(".Separacion", "20");
    EXPECT_EQ(label(nds, "LbSep"), "20");
    EXPECT_EQ(f.log, QStringList({"UCCercos_Click"}));
    m.set(".Separacion", "25");
    EXPECT_EQ(label(m, "LbSep"), "25");
    EXPECT_EQ(f.log.size(), 1);
    // Each picker answers only its own properties.
    EXPECT_THROW(nd.set(".Separacion", "15"), platform::RunError);
    EXPECT_THROW(m.get(".NumBarras"), platform::RunError);
}

TEST_F(Bars, TypingTheSpacing)
{
    for (BarPicker* p : {static_cast<BarPicker*>(&nds), static_cast<BarPicker*>(&m)}) {
        QTest::mouseClick(p->part("LbSep"), Qt::LeftButton);
        auto* box = static_cast<QLineEdit*>(p->part("TxtSep"));
        ASSERT_FALSE(box->isHidden());
        box->clear();
        f.log.clear();
        QTest::keyClicks(box, "125");
        EXPECT_EQ(label(*p, "LbSep"), "125");
        EXPECT_EQ(p->Separacion(), "125");
    }
    // Only the stirrup picker reports each change: three for "125".
    EXPECT_TRUE(f.log.isEmpty());
    QTest::mouseClick(nds.part("LbSep"), Qt::LeftButton);
    auto* box = static_cast<QLineEdit*>(nds.part("TxtSep"));
    box->clear();
    f.log.clear();
    QTest::keyClicks(box, "125");
    EXPECT_EQ(f.log.count("UCCercos_Click"), 3);
}

TEST_F(Bars, RightButtonOpensOnlyTheMeshSpacing)
{
    for (BarPicker* p : {static_cast<BarPicker*>(&nd), static_cast<BarPicker*>(&nds)}) {
        QTest::mouseClick(p->part("LbNum"), Qt::RightButton);
        QTest::mouseClick(p->part("LbDiam"), Qt::RightButton);
        EXPECT_TRUE(list(*p, "LstNum")->isHidden());
        EXPECT_TRUE(list(*p, "LstDiam")->isHidden());
    }
    QTest::mouseClick(nds.part("LbSep"), Qt::RightButton);
    EXPECT_TRUE(nds.part("TxtSep")->isHidden());
    QTest::mouseClick(m.part("LbDiam"), Qt::RightButton);
    EXPECT_TRUE(list(m, "LstDiam")->isHidden());
    QTest::mouseClick(m.part("LbSep"), Qt::RightButton);
    EXPECT_FALSE(m.part("TxtSep")->isHidden());
}

// An open list shows every row it has, with the picker as tall as the list;
// where the window has no room below, the picker stands higher while open.
TEST_F(Bars, OpenAndClosedSizes)
{
    const struct {
        BarPicker* picker;
        const char* label;
        const char* list;
        double closedW, closedH, openW;
    } cases[] = {
        {&nd, "LbNum", "LstNum", 790, 270, 840},
        {&nd, "LbDiam", "LstDiam", 790, 270, 840},
        {&nds, "LbDiam", "LstDiam", 1200, 270, 1235},
        {&m, "LbDiam", "LstDiam", 940, 240, 940},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker->typeName().toStdString() + " " + c.list);
        EXPECT_EQ(c.picker->width(), whole(c.closedW));
        EXPECT_EQ(c.picker->height(), whole(c.closedH));
        const QPoint home = c.picker->widget()->pos();
        QTest::mouseClick(c.picker->part(c.label), Qt::LeftButton);
        QListWidget* l = list(*c.picker, c.list);
        EXPECT_FALSE(l->isHidden());
        EXPECT_EQ(c.picker->width(), whole(c.openW));
        for (int row = 0; row < l->count(); ++row)
            EXPECT_TRUE(wholeRow(l, row)) << row;
        const QRect open = c.picker->widget()->geometry();
        EXPECT_GE(open.bottom(), l->mapTo(c.picker->widget(), l->rect().bottomLeft()).y() + open.top());
        EXPECT_LE(open.bottom(), f.client()->height());          // all of it inside the window
        EXPECT_EQ(open.top() < home.y(), home.y() + open.height() > f.client()->height());
        l->setCurrentRow(0);
        EXPECT_TRUE(l->isHidden());
        EXPECT_EQ(c.picker->height(), whole(c.closedH));
        EXPECT_EQ(c.picker->widget()->pos(), home);               // back in its place
    }
    // Opening one list closes the other.
    QTest::mouseClick(nd.part("LbNum"), Qt::LeftButton);
    QTest::mouseClick(nd.part("LbDiam"), Qt::LeftButton);
    EXPECT_TRUE(list(nd, "LstNum")->isHidden());
    EXPECT_FALSE(list(nd, "LstDiam")->isHidden());
}

// A spacing of three digits is read whole, in the label and in its box.
TEST_F(Bars, AThreeDigitSpacingIsNotClipped)
{
    for (BarPicker* p : {static_cast<BarPicker*>(&nds), static_cast<BarPicker*>(&m)}) {
        SCOPED_TRACE(p->typeName().toStdString());
        p->setSeparacion(QStringLiteral("150"));
        auto* lb = static_cast<QLabel*>(p->part("LbSep"));
        ASSERT_EQ(lb->text(), QStringLiteral("150"));
        const int needed = lb->fontMetrics().horizontalAdvance(QStringLiteral("150"));
        EXPECT_GE(lb->contentsRect().width(), needed);
        EXPECT_GE(p->part("TxtSep")->width(), needed);
        EXPECT_LE(lb->geometry().right(), p->widget()->width());   // inside the picker
    }
}

TEST_F(Bars, BackgroundColourSparesTheTypingBox)
{
    const QColor before = nds.part("TxtSep")->palette().color(QPalette::Base);
    nds.set("ColorFondo", "&HFF00");                     // green
    EXPECT_EQ(nds.ColorFondo(), 0xFF00);
    for (const char* name : {"LbNum", "LbDiam", "LbSep", "Label1"})
        EXPECT_EQ(nds.part(name)->palette().color(QPalette::Window), QColor(0, 255, 0)) << name;
    EXPECT_EQ(nds.part("LstDiam")->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(nds.part("TxtSep")->palette().color(QPalette::Base), before);
    // At creation the typing box takes it as well.
    nds.ReadProperties({{"ColorFondo", "255"}});
    EXPECT_EQ(nds.part("TxtSep")->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(Bars, BarAreasReadThePickedTexts)
{
    pick(nd, "LbNum", "LstNum", 3);                      // 4 bars
    pick(nd, "LbDiam", "LstDiam", 5);                    // "16 ", blank included
    EXPECT_NEAR(core::AreaBarras(nd, 1), 4 * core::kPi * 0.016 * 0.016 / 4, 1e-12);
    nds.set("Separacion", "20");
    pick(nds, "LbDiam", "LstDiam", 2);                   // "10 "
    EXPECT_NEAR(core::AreaBarrasSep(nds, 1), core::kPi * 0.01 * 0.01 / 4 * 100 / 20, 1e-12);
}

TEST_F(Bars, LeavingThePickerClosesWhatIsOpen)
{
    ASSERT_TRUE(testsupport::ShowActive(f));
    QTest::mouseClick(nd.part("LbDiam"), Qt::LeftButton);
    ASSERT_FALSE(list(nd, "LstDiam")->isHidden());
    QTest::mouseClick(nds.part("LbSep"), Qt::LeftButton);    // another picker takes the focus
    EXPECT_TRUE(list(nd, "LstDiam")->isHidden());
    EXPECT_EQ(nd.height(), whole(270));
    EXPECT_FALSE(nds.part("TxtSep")->isHidden());
    // Another window holding the focus for a while is no leaving: the
    // spacing box is there to type on.
    ASSERT_TRUE(testsupport::AnotherWindowForAWhile(f));
    EXPECT_FALSE(nds.part("TxtSep")->isHidden());
    EXPECT_TRUE(nds.part("TxtSep")->hasFocus());
    // Nor is the menu bar taking the focus, or the box's own context menu;
    // a spacing pasted from that menu is the picker's.
    ASSERT_TRUE(testsupport::ThroughMenuBar(f));
    EXPECT_FALSE(nds.part("TxtSep")->isHidden());
    auto* box = static_cast<QLineEdit*>(nds.part("TxtSep"));
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("25"));
    f.log.clear();
    ASSERT_TRUE(testsupport::ThroughContextMenu(box, QKeySequence::Paste));
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(nds.Separacion(), "25");
    EXPECT_EQ(label(nds, "LbSep"), "25");
    EXPECT_EQ(f.log, QStringList{"UCCercos_Click"});
    f.txtTitulo->setFocus();
    EXPECT_TRUE(nds.part("TxtSep")->isHidden());
    EXPECT_EQ(label(nds, "LbSep"), nds.Separacion());
}
