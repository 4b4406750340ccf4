// The concrete beam window's own inputs: control order, default state and
// the handlers of its sketch.
#include "beam_fixture.h"

#include "core/elementfiles/FormStateTab.h"
#include "platform/forms/Twips.h"
#include "support/example_Project.h"
#include "support/forms_FocusAway.h"
#include "support/forms_TypeKeys.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace beam_test;
using platform::Control;

namespace {

// The stored controls of the window, as the element file lists them.
const QStringList kFileOrder = {
    "CmbAmbGral", "CmbAmbEspec", "cmbPart",    "CmbHorm",     "CmbAcero",   "cmbControl", "CmbRecub",
    "CmbPlanta",  "TxtRes4",     "TxtRes1",    "TxtRes2",     "TxtRes3",    "txtTitulo",  "UCArVig(9)",
    "txtPil(7)",  "txtPil(6)",   "txtPil(3)",  "txtPil(2)",   "ChVigDer",   "TxLv(8)",    "txtCort(1)",
    "txtCort(0)", "TxCota(4)",   "TxCota(0)",  "TxtQ(6)",     "TxtQ(5)",    "UCArCer(2)", "CmTramos",
    "TxtQ(4)",    "TxtQ(0)",     "TxtQ(3)",    "TxCota(3)",   "TxtQ(2)",    "TxCota(2)",  "UCArVig(6)",
    "UCArVig(5)", "UCArVig(3)",  "UCArVig(2)", "UCArCer(1)",  "UCArVig(7)", "ChPilDer",   "ChPilIzq",
    "ChVigIzq",   "TxLv(7)",     "ChArV(8)",   "ChArV(6)",    "ChArV(5)",   "ChArV(4)",   "ChArV(3)",
    "ChArV(2)",   "ChArV(1)",    "TxLv(6)",    "TxLv(3)",     "UCArVig(1)", "UCArVig(4)", "UCArVig(0)",
    "txtPil(1)",  "txtPil(0)",   "TxLv(5)",    "TxLv(4)",     "TxLv(2)",    "TxLv(1)",    "TextDviga(1)",
    "TextDviga(0)", "TxCota(1)", "TxtQ(1)",    "UCArCer(0)",  "UCArVig(8)", "TxCota(5)",  "TxCota(6)",
    "ChTrans",    "UCArVig(10)", "txtPil(5)",  "txtPil(4)",
};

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

// A click of the user on a check box (0 -> 1, 1 -> 0, 2 -> 0).
void userClick(platform::CheckBox& box) { box.checkBox()->click(); }

} // namespace

TEST_F(BeamWindow, StoredControlsFollowTheWindowsControlOrder)
{
    ASSERT_EQ(kFileOrder.size(), 74);
    EXPECT_EQ(frmVigHorm::OrdenControles(), kFileOrder);
    QStringList created;
    for (Control* c : window().controls())
        if (stored(c))
            created << nameOf(c);
    EXPECT_EQ(created, kFileOrder);
}

TEST_F(BeamWindow, LoadShowsTheDefaultBeamOnTheRoof)
{
    frmVigHorm& f = window();
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmbPlanta->listCount(), 6);   // roof, 3 storeys, 2 basements ... first entry the roof
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_FALSE(f.ChPilIzq->visible());
    EXPECT_EQ(f.ChPilIzq->value(), 0);
    EXPECT_EQ(f.ChPilDer->value(), 0);
    EXPECT_EQ(f.ChVigIzq->value(), 1);
    EXPECT_EQ(f.ChVigDer->value(), 1);
    EXPECT_EQ(f.CmTramos->listIndex(), 0);
    EXPECT_EQ(f.TxCota(1)->text(), "5.50");
    EXPECT_EQ(f.TxtQ(1)->text(), "2.1");
    EXPECT_FALSE(f.TxCota(2)->visible());
    EXPECT_FALSE(f.ChTrans->enabled());
    EXPECT_EQ(f.ChTrans->value(), 0);
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_EQ(f.ColorPresente, platform::RGB(128, 128, 128));
    EXPECT_EQ(f.ColorAusente, platform::RGB(180, 192, 176));
    EXPECT_EQ(f.List1->listCount(), 0);
    EXPECT_FALSE(core::Run.LeyendoElem);
}

TEST_F(BeamWindow, EachClickOnABeamEndAdvancesAdjacentCantileverFreeEnd)
{
    frmVigHorm& f = window();
    struct Step {
        int value;
        bool mask, cantilever;
    };
    const Step steps[] = {{2, false, true}, {0, true, false}, {1, false, false}, {2, false, true}};
    for (const Step& s : steps) {
        userClick(*f.ChVigDer);
        EXPECT_EQ(f.ChVigDer->value(), s.value);
        EXPECT_EQ(f.ShVigDer->visible(), s.mask);
        EXPECT_EQ(f.LnVigDer->visible(), s.mask);
        EXPECT_EQ(f.TxCota(4)->visible(), s.cantilever);
        EXPECT_EQ(f.ShQ(4)->visible(), s.cantilever);
        EXPECT_EQ(f.PtP(4)->visible(), s.cantilever);
        EXPECT_EQ(f.PictDer->visible(), s.cantilever);
    }
    EXPECT_EQ(f.TxCota(4)->text(), "1.10");
    // The left end keeps its own state.
    EXPECT_EQ(f.ChVigIzq->value(), 1);
    EXPECT_FALSE(f.TxCota(0)->visible());
}

TEST_F(BeamWindow, ALoadedEndStateIsTakenAsItIs)
{
    frmVigHorm& f = window();
    core::LeyendoGuard reading;
    f.ChVigIzq->setValue(0);
    EXPECT_EQ(f.ChVigIzq->value(), 0);
    EXPECT_TRUE(f.ShVigIzq->visible());
}

TEST_F(BeamWindow, SectionOutlineFollowsWidthOverDepthUpToThreeAndAHalf)
{
    frmVigHorm& f = window();
    const double H = f.Shape2->height();
    struct Case {
        const char *b, *h;
        double ratio;
    };
    for (const Case& c : {Case{"30", "40", 0.75}, Case{"150", "25", 3.5}, Case{"40", "40", 1.0}}) {
        f.TextDviga(0)->setText(QString::fromLatin1(c.b));
        f.TextDviga(1)->setText(QString::fromLatin1(c.h));
        EXPECT_NEAR(f.Shape2->width(), c.ratio * H, platform::TwipsPerPixel) << c.b << "x" << c.h;
        EXPECT_EQ(f.Shape2->height(), H);
        EXPECT_NEAR(f.TextDviga(1)->left(), f.Shape2->left() + f.Shape2->width() + 60, platform::TwipsPerPixel);
    }
    const double before = f.Shape2->width();
    f.TextDviga(1)->setText(QStringLiteral("0"));
    f.TextDviga(0)->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.Shape2->width(), before);
}

// Wide sections (120 x 30 and wider) keep the depth box and its unit inside
// the picture, clear of the outline; a short first segment keeps the point
// load "P1=" clear of the column check boxes. Pictures for a look are kept
// by testsupport::lookFile (frmVigHorm_*.png).
TEST_F(BeamWindow, WideSectionsAndAShortFirstSegmentStayClearAndVisible)
{
    frmVigHorm& f = window();
    f.CmbPlanta->setListIndex(1);   // a storey: both column check boxes shown
    f.show();
    ASSERT_TRUE(f.ChPilIzq->visible());
    ASSERT_TRUE(f.ChPilDer->visible());
    const QRect picture(QPoint(0, 0), f.PctViga->widget()->size());
    auto rect = [](platform::Control* c) { return c->widget()->geometry(); };
    struct Case {
        const char *b, *h, *picture;
    };
    for (const Case& c : {Case{"120", "30", "frmVigHorm_120x30.png"}, Case{"320", "100", "frmVigHorm_320x100.png"},
                          Case{"150", "25", "frmVigHorm_150x25.png"}}) {
        SCOPED_TRACE(c.picture);
        f.TextDviga(0)->setText(QString::fromLatin1(c.b));
        f.TextDviga(1)->setText(QString::fromLatin1(c.h));
        QApplication::processEvents();
        const QRect depth = rect(f.TextDviga(1)), unit = rect(f.lblCerc1(5)), outline = rect(f.Shape2);
        EXPECT_TRUE(picture.contains(depth));
        EXPECT_TRUE(picture.contains(unit));
        EXPECT_TRUE(picture.contains(outline));
        EXPECT_FALSE(depth.intersects(outline));
        EXPECT_FALSE(depth.intersects(unit));
        EXPECT_TRUE(f.TextDviga(1)->widget()->isVisible());
        // The width box below stays clear of the point load over the right end.
        EXPECT_FALSE(rect(f.TextDviga(0)).intersects(rect(f.PtP(4))));
        EXPECT_FALSE(outline.intersects(rect(f.PtP(4))));
        f.window()->grab().save(testsupport::lookFile(QString::fromLatin1(c.picture)));
    }

    f.CmTramos->setListIndex(2);
    f.TxCota(1)->setText(QStringLiteral("6"));
    f.TxCota(2)->setText(QStringLiteral("0.3"));
    f.TxCota(3)->setText(QStringLiteral("5"));
    QApplication::processEvents();
    for (int k : {2, 3})
        for (platform::CheckBox* check : {f.ChPilIzq.get(), f.ChPilDer.get()})
            EXPECT_FALSE(rect(f.PtP(k)).intersects(rect(check))) << k << " " << check->name().toStdString();
    // The column boxes keep clear of their check boxes and of each other.
    const QRect columnControls[] = {rect(f.ChPilIzq), rect(f.txtPil(0)), rect(f.txtPil(2)), rect(f.ChPilDer),
                                    rect(f.txtPil(1)), rect(f.txtPil(3))};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            EXPECT_FALSE(columnControls[i].intersects(columnControls[j])) << i << " " << j;
    f.window()->grab().save(testsupport::lookFile(QStringLiteral("frmVigHorm_tramo_corto.png")));
}

TEST_F(BeamWindow, TransverseBendingNeedsTwiceTheDepthPlusTheNarrowerColumn)
{
    frmVigHorm& f = window();
    f.txtPil(2)->setText(QStringLiteral("30"));
    f.txtPil(3)->setText(QStringLiteral("40"));
    f.TextDviga(1)->setText(QStringLiteral("30"));
    f.TextDviga(0)->setText(QStringLiteral("120"));
    EXPECT_TRUE(f.ChTrans->enabled());
    EXPECT_TRUE(f.UCframeT->enabled());
    EXPECT_FALSE(f.TxCota(5)->enabled());
    f.ChTrans->setValue(1);
    EXPECT_TRUE(f.TxCota(5)->enabled());
    EXPECT_TRUE(f.TxCota(6)->enabled());

    f.TextDviga(0)->setText(QStringLiteral("80"));
    EXPECT_FALSE(f.ChTrans->enabled());
    EXPECT_FALSE(f.UCframeT->enabled());
    EXPECT_EQ(f.ChTrans->value(), 0);
    EXPECT_FALSE(f.TxCota(5)->enabled());

    // A support's width alone reaches the switch: 80 x 30 on supports of 30
    // and 10, then of 30 and 30.
    f.txtPil(3)->setText(QStringLiteral("10"));
    f.txtPil(2)->setText(QStringLiteral("10"));
    EXPECT_TRUE(f.ChTrans->enabled());
    f.ChTrans->setValue(1);
    f.txtPil(3)->setText(QStringLiteral("30"));
    f.txtPil(2)->setText(QStringLiteral("30"));
    EXPECT_FALSE(f.UCframeT->enabled());
    EXPECT_EQ(f.ChTrans->value(), 0);

    // Either support alone, the other staying at 30.
    for (int support : {2, 3}) {
        SCOPED_TRACE(support);
        f.txtPil(support)->setText(QStringLiteral("10"));
        EXPECT_TRUE(f.ChTrans->enabled());
        EXPECT_TRUE(f.UCframeT->enabled());
        f.ChTrans->setValue(1);
        f.txtPil(support)->setText(QStringLiteral("30"));
        EXPECT_FALSE(f.ChTrans->enabled());
        EXPECT_EQ(f.ChTrans->value(), 0);
    }
}

// The switch is cleared by a whole width too narrow for it, never by the
// first digits of a wide one; typed key by key or set whole, the same.
TEST_F(BeamWindow, AWidthTypedKeyByKeyClearsTheTransverseTickOnlyWhenWholeAndTooNarrow)
{
    struct Row {
        const char* width;
        int tick;
    };
    for (const Row& r : {Row{"120", 1}, Row{"80", 0}})
        for (bool keys : {false, true}) {
            SCOPED_TRACE(std::string(r.width) + (keys ? " typed key by key" : " set whole"));
            platform::Forms::reset();
            frmVigHorm& f = window();
            f.TextDviga(1)->setText(QStringLiteral("30"));
            f.TextDviga(0)->setText(QStringLiteral("100"));   // 100 >= 2 x 30 + 30
            f.ChTrans->setValue(1);
            ASSERT_TRUE(testsupport::EnterValue(*f.TextDviga(0), QString::fromLatin1(r.width), keys));
            EXPECT_EQ(f.ChTrans->value(), r.tick);
            EXPECT_EQ(f.ChTrans->enabled(), r.tick == 1);
        }
    EXPECT_TRUE(ui.prompts().empty());
}

// A file may list the tick before the section: while it is read, a section
// that cannot study transverse bending leaves the stored tick alone.
TEST_F(BeamWindow, AStoredTransverseTickIsKeptWhateverTheSectionReadAfterIt)
{
    frmVigHorm& f = window();
    const QString file = QStringLiteral("Vericasta 3\t3.50\r\n"
                                        "ChTrans [CheckBox]\t.Value\t1\r\n"
                                        "TextDviga(0) [TextBox]\t.Text\t20\r\n"
                                        "txtPil(3) [TextBox]\t.Text\t45\r\n");
    core::LeeTexto(f, file);
    EXPECT_EQ(f.TextDviga(0)->text(), "20");
    EXPECT_FALSE(f.ChTrans->enabled());
    EXPECT_EQ(f.ChTrans->value(), 1);
}

// A span typed key by key ends as the same span set whole: the example's
// beam V-1 on three load segments of 1.50 and 2.00, the segments moved only
// by a whole span shorter than them.
TEST_F(BeamWindow, ASpanTypedKeyByKeyKeepsTheSegmentsAsTheWholeSpan)
{
    testsupport::shareExampleBuildingData();
    testsupport::putExampleElement(project.path(), QStringLiteral("V-1"), QStringLiteral("HJ"));
    struct Row {
        const char *span, *first, *second;
    };
    for (const Row& r : {Row{"12", "1.50", "2.00"}, Row{"3", "1.5", "1.5"}})
        for (bool keys : {false, true}) {
            SCOPED_TRACE(std::string(r.span) + (keys ? " typed key by key" : " set whole"));
            platform::Forms::reset();
            frmVigHorm& f = window();
            f.List1->setListIndex(0);
            ASSERT_EQ(f.txtTitulo->text(), "V-1");
            f.CmTramos->setListIndex(2);
            f.TxCota(2)->setText(QStringLiteral("1.50"));
            f.TxCota(3)->setText(QStringLiteral("2.00"));
            const QString span = QString::fromLatin1(r.span);
            ASSERT_TRUE(testsupport::EnterValue(*f.TxCota(1), span, keys));
            EXPECT_EQ(f.TxCota(1)->text(), span);
            EXPECT_EQ(f.TxCota(2)->text(), r.first);
            EXPECT_EQ(f.TxCota(3)->text(), r.second);
        }
    EXPECT_TRUE(ui.prompts().empty());
}

namespace {

QByteArray savedBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The example's V-1 picked in a fresh window shown active, its width box
// holding the focus.
frmVigHorm& exampleBeamInTheWidthBox(BeamWindow& t)
{
    platform::Forms::reset();
    frmVigHorm& f = t.window();
    f.List1->setListIndex(0);
    EXPECT_EQ(f.txtTitulo->text(), "V-1");
    EXPECT_TRUE(testsupport::ShowActive(f));
    f.TextDviga(0)->lineEdit()->setFocus();
    f.TextDviga(0)->lineEdit()->selectAll();
    return f;
}

} // namespace

// The width's minimum is a rule on leaving the box: another window or the
// box's own context menu taking the focus for a while leaves it unread, and
// the user types on; the value pasted from that menu is the width.
// CONVERTIR, pressed by its letter, stores what was typed.
TEST_F(BeamWindow, AWidthTypedAcrossAnotherWindowOrItsContextMenuIsStoredWhole)
{
    using testsupport::Away;
    testsupport::shareExampleBuildingData();
    testsupport::putExampleElement(project.path(), QStringLiteral("V-1"), QStringLiteral("HJ"));
    const QString file = QDir(project.path()).filePath(QStringLiteral("V-1.~HJ"));
    for (const Away away : {Away::AnotherWindow, Away::ContextMenu}) {
        SCOPED_TRACE(testsupport::AwayName(away));
        frmVigHorm& f = exampleBeamInTheWidthBox(*this);
        QTest::keyClicks(f.TextDviga(0)->lineEdit(), QStringLiteral("1"));
        ASSERT_TRUE(testsupport::AwayAndBack(*f.TextDviga(0), away));
        QTest::keyClicks(f.TextDviga(0)->lineEdit(), QStringLiteral("20"));
        testsupport::PressAltKey(f.CmdCalcular->button()->effectiveAccessKey());
        EXPECT_EQ(f.TextDviga(0)->text(), "120");
        EXPECT_TRUE(savedBytes(file).contains("TextDviga(0) [TextBox]\t.Text\t120\r\n"));
    }

    frmVigHorm& f = exampleBeamInTheWidthBox(*this);
    QTest::keyClick(f.TextDviga(0)->lineEdit(), Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("120"));
    ASSERT_TRUE(testsupport::ThroughContextMenu(f.TextDviga(0)->lineEdit(), QKeySequence::Paste));
    QTest::mouseClick(f.CmdCalcular->widget(), Qt::LeftButton);
    EXPECT_EQ(f.TextDviga(0)->text(), "120");
    EXPECT_TRUE(savedBytes(file).contains("TextDviga(0) [TextBox]\t.Text\t120\r\n"));
    EXPECT_TRUE(ui.prompts().empty());
}

// CONVERTIR pressed by its letter from the width box leaves the box first,
// as Tab then CONVERTIR does: a width of 12 is raised to 15 and stored so.
TEST_F(BeamWindow, CONVERTIRByItsLetterLeavesTheWidthAsTabThenCONVERTIRDoes)
{
    testsupport::shareExampleBuildingData();
    testsupport::putExampleElement(project.path(), QStringLiteral("V-1"), QStringLiteral("HJ"));
    const QString file = QDir(project.path()).filePath(QStringLiteral("V-1.~HJ"));
    using testsupport::Press;
    for (const Press how : {Press::TabThenClick, Press::ByLetter}) {
        SCOPED_TRACE(testsupport::PressName(how));
        frmVigHorm& f = exampleBeamInTheWidthBox(*this);
        QTest::keyClicks(f.TextDviga(0)->lineEdit(), QStringLiteral("12"));
        testsupport::PressFromBox(f.TextDviga(0)->lineEdit(), f.CmdCalcular->widget(),
                                  f.CmdCalcular->button()->effectiveAccessKey(), how);
        EXPECT_EQ(f.TextDviga(0)->text(), "15");
        EXPECT_TRUE(savedBytes(file).contains("TextDviga(0) [TextBox]\t.Text\t15\r\n"));
    }
}

// Closed with the focus in a box whose rule on leaving reads the window, by
// code or by its title bar, the window is gone without that rule running,
// and opens again as new; so does one unloaded from code after typing.
TEST_F(BeamWindow, AWindowClosedWithTheFocusInTheWidthRunsNoRuleAndOpensAgain)
{
    const struct {
        const char* what;
        std::function<void(frmVigHorm&)> close;
    } cases[] = {
        {"unloaded from code", [](frmVigHorm& f) { f.unload(); }},
        {"closed by its title bar", [](frmVigHorm& f) { f.window()->close(); }},
        {"its first load typed, Tab, then unloaded",
         [](frmVigHorm& f) {
             f.TxtQ(1)->lineEdit()->setFocus();
             QTest::keyClicks(f.TxtQ(1)->lineEdit(), QStringLiteral("3"));
             QTest::keyClick(f.TxtQ(1)->lineEdit(), Qt::Key_Tab);
             f.unload();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Forms::reset();
        frmVigHorm& f = window();
        ASSERT_TRUE(testsupport::ShowActive(f));
        const QString design = f.TextDviga(0)->text();
        f.TextDviga(0)->lineEdit()->setFocus();
        f.TextDviga(0)->lineEdit()->selectAll();
        QTest::keyClicks(f.TextDviga(0)->lineEdit(), QStringLiteral("8"));
        c.close(f);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(f.isLoaded());
        frmVigHorm& again = window();
        ASSERT_TRUE(testsupport::ShowActive(again));
        EXPECT_EQ(again.TextDviga(0)->text(), design);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(BeamWindow, SectionBoxesAreRaisedToFifteenOnLeavingColumnBoxesAreNot)
{
    frmVigHorm& f = window();
    f.TextDviga(0)->setText(QStringLiteral("10"));
    f.TextDviga_LostFocus(0);
    EXPECT_EQ(f.TextDviga(0)->text(), "15");
    f.TextDviga(1)->setText(QStringLiteral("25"));
    f.TextDviga_LostFocus(1);
    EXPECT_EQ(f.TextDviga(1)->text(), "25");
    f.txtPil(2)->setText(QStringLiteral("10"));
    EXPECT_EQ(f.txtPil(2)->text(), "10");
}

TEST_F(BeamWindow, ASupportOfNoDepthIsDrawnAsASimpleSupport)
{
    frmVigHorm& f = window();
    f.txtPil(1)->setText(QStringLiteral("0"));
    EXPECT_TRUE(f.ImgApo(1)->visible());
    EXPECT_TRUE(f.ShApo(1)->visible());
    EXPECT_FALSE(f.ImgApo(0)->visible());
    f.txtPil(1)->setText(QStringLiteral("25"));
    EXPECT_FALSE(f.ImgApo(1)->visible());
}

TEST_F(BeamWindow, StoreyDecidesColumnsAboveAndPartitions)
{
    frmVigHorm& f = window();
    struct Case {
        int storey;
        bool columns;
        const char* partitions;
    };
    // 3 storeys above ground: entries 1..3 storeys (3 the ground floor), 4
    // and 5 the basements.
    for (const Case& c : {Case{2, true, "Tabiques"}, Case{0, false, "Ninguna"}, Case{4, true, "Ninguna"},
                          Case{1, true, "Tabiques"}, Case{3, true, "Tabiques"}}) {
        f.CmbPlanta->setListIndex(c.storey);
        EXPECT_EQ(f.ChPilIzq->visible(), c.columns) << c.storey;
        EXPECT_EQ(f.ChPilDer->value(), c.columns ? 1 : 0) << c.storey;
        EXPECT_EQ(f.cmbPart->text(), QString::fromUtf8(c.partitions)) << c.storey;
        EXPECT_EQ(f.ShpilIzq->visible(), !c.columns) << c.storey;
    }
}

TEST_F(BeamWindow, ExtraLayersAreAddedAndRemovedInOrder)
{
    frmVigHorm& f = window();
    EXPECT_TRUE(f.ChArV(2)->visible());
    EXPECT_FALSE(f.ChArV(3)->visible());
    EXPECT_FALSE(f.UCArVig(2)->visible());

    f.ChArV(2)->setValue(1);
    EXPECT_TRUE(f.ChArV(3)->visible());
    EXPECT_FALSE(f.ChArV(1)->enabled());
    EXPECT_TRUE(f.UCArVig(2)->visible());
    EXPECT_TRUE(f.TxLv(2)->visible());
    EXPECT_EQ(f.LnAv(2)->borderColor, f.ColorPresente);

    f.ChArV(2)->setValue(0);
    EXPECT_FALSE(f.ChArV(3)->visible());
    EXPECT_TRUE(f.ChArV(1)->enabled());
    EXPECT_FALSE(f.UCArVig(2)->visible());
    EXPECT_EQ(f.LnAv(2)->borderColor, f.ColorAusente);

    f.ChArV(8)->setValue(1);
    EXPECT_TRUE(f.TxLv(7)->visible());
    EXPECT_TRUE(f.TxLv(8)->visible());
    EXPECT_FALSE(f.TxLv(7)->enabled());
}

TEST_F(BeamWindow, ExposureSetsTheCoverWhichStaysEditable)
{
    frmVigHorm& f = window();
    const char* covers[] = {"30", "35", "40", "45", "45", "50", "45"};
    for (int i = 0; i < 7; ++i) {
        f.CmbAmbGral->setListIndex(i == 0 ? 1 : 0);
        f.CmbAmbGral->setListIndex(i);
        EXPECT_EQ(f.CmbRecub->text(), covers[i]) << i;
    }
    f.CmbRecub->setListIndex(0);
    EXPECT_EQ(f.CmbRecub->text(), "15");
    core::LeyendoGuard reading;
    f.CmbAmbGral->setListIndex(5);
    EXPECT_EQ(f.CmbRecub->text(), "15");
}

TEST_F(BeamWindow, ListingToggleTwiceReturnsToTheData)
{
    frmVigHorm& f = window();
    f.Listado1->setValue(true);
    f.Listado1->click();
    const bool listing = f.Listado1->value();
    EXPECT_EQ(f.RichTextBox1->visible(), listing);
    EXPECT_EQ(f.Frm1->visible(), !listing);
    f.Listado1->click();
    EXPECT_EQ(f.RichTextBox1->visible(), f.Listado1->value());
    EXPECT_EQ(f.Frm1->visible(), !f.Listado1->value());
}

TEST_F(BeamWindow, TitleBoxDiscardsCharactersNoFileNameHolds)
{
    frmVigHorm& f = window();
    f.txtTitulo->setText(QStringLiteral("Viga"));
    f.txtTitulo->setFocus();
    for (QChar c : QStringLiteral("\\:/*?\"<>|")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(f.txtTitulo->widget(), &press);
    }
    EXPECT_EQ(f.txtTitulo->text(), "Viga");
    // Pasted text passes the same filter.
    f.txtTitulo->lineEdit()->setCursorPosition(4);
    f.txtTitulo->lineEdit()->insert(QStringLiteral(" a/b:1"));
    EXPECT_EQ(f.txtTitulo->text(), "Viga ab1");
}
