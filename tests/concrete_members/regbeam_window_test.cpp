// The regular-frame beam window's own inputs: control order, the load
// sequence, the storey and its enclosure load, the handlers of the beam
// sketch and the main button.
#include "regbeam_fixture.h"

#include "core/elementfiles/StoredControls.h"
#include "core/projectfiles/ProjectFiles.h"
#include "core/warnings/Warnings.h"
#include "platform/forms/Twips.h"
#include "support/element_TypedFresh.h"
#include "support/example_Project.h"
#include "support/forms_FocusAway.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QCoreApplication>
#include <QKeyEvent>

using namespace regbeam_test;
using platform::Control;

namespace {

// Filters on the control's type name alone; a kind of None keeps the control out of the order
// comparison.
bool stored(const Control* c) { return core::storedKind(c->typeName()) != core::StoredKind::None; }

// An index below zero marks a control outside any array, which gives its bare name; others read
// like "TxCota(3)", the spelling partOrder() uses.
QString nameOf(const Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// Every stored value of the window, as the element file takes them.
QStringList storedValues(platform::Form& f)
{
    QStringList values;
    // stored() is not asked here: a control adds one line for each property tabProperties gives
    // for its kind, and nothing where that list is empty. Lines keep the order of f.controls(), so
    // two snapshots are equal only if both values and order agree.
    for (Control* c : f.controls())
        for (const QString& property : core::tabProperties(core::storedKind(c->typeName())))
            values << nameOf(c) + property + u'=' + c->get(property);
    return values;
}

// The window's stored controls as the element file lists them, ranges
// written out.
QStringList partOrder()
{
    // Written out by hand on purpose of comparison: taking it from OrdenControles() would make the
    // test compare that list with itself.
    QStringList order{"CmbAmbEspec", "cmbPart", "CmbHorm", "CmbAcero", "cmbControl", "CmbRecub", "CmbPlanta",
                      "CmbAmbGral",  "TxtRes4", "TxtRes1", "TxtRes2",  "TxtRes3",    "txtCotHz(5)"};
    // The options run downwards from 8 and stop at 1; optViga(0) comes later, between txtCotHz(3)
    // and txtCotHz(4).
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
    // ChArV(8) closed the run before and there is no ChArV(7) in the list, so this loop starts at
    // 6.
    for (int i = 6; i >= 1; --i)
        order << QStringLiteral("ChArV(%1)").arg(i);
    order << "TxLv(6)" << "TxLv(3)" << "UCArVig(1)" << "UCArVig(4)" << "UCArVig(0)" << "TxLv(5)" << "TxLv(4)"
          << "TxLv(2)" << "TxLv(1)" << "TextDviga(1)" << "TextDviga(0)" << "TxCota(1)" << "TxtQ(1)" << "txtPil(5)"
          << "txtPil(4)" << "txtPil(7)" << "txtPil(6)" << "UCArVig(9)" << "UCArVig(10)" << "TxCota(5)"
          << "TxCota(6)" << "ChTrans";
    return order;
}

// The example project's building with its beam VR-1 of storey 1 (0.80 t/m2,
// the roof 0.68; enclosure 720 kg/m).
struct ExampleBeam : RegBeamWindow {
    // GoogleTest builds a new fixture for each test, so the building data and VR-1 are put in
    // place again before each body runs. The base class is constructed first, which is why
    // project.path() can be used here.
    ExampleBeam()
    {
        testsupport::shareExampleBuildingData();
        testsupport::putExampleElement(project.path(), QStringLiteral("VR-1"), QStringLiteral("HK"));
    }
    // Releases the window before asking for it again, so that edits of an earlier pass are not
    // carried over; then picks the first listed element. Files are not put back: a beam saved by
    // an earlier pass is what the next call reads. Take a new reference from each call and stop
    // using the previous one.
    frmVigRegHorm& picked()
    {
        platform::Forms::release(QStringLiteral("frmVigRegHorm"));
        frmVigRegHorm& f = window();
        f.List1->setListIndex(0);
        return f;
    }
};

// The cast is unchecked, so the form must be a frmVigRegHorm. Both window sources in the
// typed-fresh steps below return one.
frmVigRegHorm& beam(platform::Form& f) { return static_cast<frmVigRegHorm&>(f); }

} // namespace

TEST_F(RegBeamWindow, StoredControlsFollowTheWindowsControlOrder)
{
    const QStringList order = partOrder();
    // Counts the hand-written list first; a dropped or doubled name stops the test here rather
    // than showing up as a long list difference.
    ASSERT_EQ(order.size(), 104);
    EXPECT_EQ(frmVigRegHorm::OrdenControles(), order);
    // Third view of the same order: the controls as the window holds them, without those that have
    // no stored kind. Creating a control in another place breaks this even when OrdenControles()
    // is untouched.
    QStringList created;
    for (Control* c : window().controls())
        if (stored(c))
            created << nameOf(c);
    EXPECT_EQ(created, order);
}

TEST_F(RegBeamWindow, LoadShowsTheRoofWithTheCoverOfThirty)
{
    frmVigRegHorm& f = window();
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_FALSE(f.ChPilIzq->visible());
    EXPECT_EQ(f.ChPilIzq->value(), 0);
    EXPECT_EQ(f.ChPilDer->value(), 0);
    EXPECT_EQ(f.TxtQ(7)->text(), "0");
    for (int i = 4; i <= 7; ++i)
        EXPECT_FALSE(f.txtPil(i)->visible()) << i;
    EXPECT_FALSE(f.lbPil(0)->visible());
    // Choice 0 of CmTramos needs no segment boxes, so TxCota(2) is hidden. Choice 2, used further
    // down, shows what they are for: TxCota(2) and TxCota(3) add up to TxCota(1).
    EXPECT_EQ(f.CmTramos->listIndex(), 0);
    EXPECT_FALSE(f.TxCota(2)->visible());
    EXPECT_FALSE(f.TxCota(1)->enabled());
    EXPECT_FALSE(f.ChTrans->enabled());
    EXPECT_FALSE(f.ChVigIzq->visible());
    // The layer lines take these two colours: ColorPresente while a layer's box is ticked,
    // ColorAusente while it is clear.
    EXPECT_EQ(f.ColorPresente, platform::RGB(128, 128, 128));
    EXPECT_EQ(f.ColorAusente, platform::RGB(180, 192, 176));
    // A bare load leaves the button off. Tests that press it by its key pick an element first;
    // others call CmdCalcular_Click directly.
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_FALSE(core::Run.LeyendoElem);
}

TEST_F(RegBeamWindow, StoreyDecidesSupportsPartitionsAndTheEnclosureLoad)
{
    struct Case {
        int system, storey;
        bool supports;
        const char *partitions, *enclosure;
    };
    // Enclosure 0.25 t/m2; storey 2 is 3.0 m high, the first basement 2.8 m.
    const Case cases[] = {
        {1, 2, true, "Tabiques", "750"}, {1, 4, true, "Ninguna", "700"}, {1, 0, false, "Ninguna", "0"},
        {0, 2, true, "Tabiques", "7.5"}, {0, 0, false, "Ninguna", "0"},
    };
    for (const Case& c : cases) {
        // The unit system is global, so the forms are reset before it changes and window() is
        // asked for only afterwards. Rows of one system stand together to keep such changes few.
        if (core::Units.SistUnidades != c.system) {
            platform::Forms::reset();
            core::Units.SistUnidades = std::int16_t(c.system);
        }
        frmVigRegHorm& f = window();
        // Goes to a different storey first, so that the next line is a real change of index:
        // storey 0 is reached from 1, the others from 0.
        f.CmbPlanta->setListIndex(c.storey == 0 ? 1 : 0);
        f.CmbPlanta->setListIndex(c.storey);
        // The roof, storey 0, has no supports: their boxes are hidden and cleared, and ShpilIzq
        // shows instead. It must be the exact opposite of ChPilIzq.
        EXPECT_EQ(f.ChPilIzq->visible(), c.supports) << c.storey;
        EXPECT_EQ(f.ChPilDer->value(), c.supports ? 1 : 0) << c.storey;
        EXPECT_EQ(f.ShpilIzq->visible(), !c.supports) << c.storey;
        EXPECT_EQ(f.txtPil(6)->visible(), c.supports) << c.storey;
        EXPECT_EQ(f.lbPil(3)->visible(), c.supports) << c.storey;
        // Partitions do not simply follow the supports: the first basement, storey 4, has supports
        // but "Ninguna" here.
        EXPECT_EQ(f.cmbPart->text(), QString::fromUtf8(c.partitions)) << c.storey;
        // Load per metre is the enclosure load times the storey height: 0.25 x 3.0 = 0.75 t/m,
        // shown as 750 in system 1 and 7.5 in system 0; the basement gives 0.25 x 2.8 = 0.70,
        // shown as 700.
        EXPECT_EQ(f.TxtQ(7)->text(), c.enclosure) << c.system << "/" << c.storey;
    }
    // A typed enclosure load reaches the beam's loads.
    frmVigRegHorm& f = window();
    // The last rows leave system 0 in force. Zero reads the same in both systems, so this check
    // does not depend on that.
    f.CmbPlanta->setListIndex(1);
    f.TxtQ(7)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxtQ(5)->text(), "0");
}

TEST_F(RegBeamWindow, SegmentsBalanceOnLeavingABoxOrPressingEnter)
{
    frmVigRegHorm& f = window();
    f.CmTramos->setListIndex(2);
    // The span of 5.50 disagrees with its segments, 2.00 + 4.00 = 6.00, on purpose; the difference
    // of -0.5 is what leaving a box has to settle.
    f.TxCota(1)->setText(QStringLiteral("5.50"));
    f.TxCota(2)->setText(QStringLiteral("2.00"));
    f.TxCota(3)->setText(QStringLiteral("4.00"));
    EXPECT_EQ(f.TxCota(1)->text(), "5.50");        // typing alone balances nothing
    // Leaving a segment box corrects the span, not the segments: TxCota(1) becomes 2 + 4 = 6.
    f.TxCota_LostFocus(3);
    EXPECT_EQ(f.TxCota(1)->text(), "6");
    const double drawn = f.ShQ(1)->width();
    // The sketch's 7005 twips stand for 6 + 0.6 = 6.6, so the segment of 2 is about 2123 wide. One
    // pixel of tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(drawn, 7005 * 2.0 / 6.6, platform::TwipsPerPixel);   // the last segment drawn a tenth

    // The remaining length was -0.5 and is now 0: drawn again; then nothing
    // changes any more and nothing is redrawn.
    f.TxCota_LostFocus(2);
    // A width of 300 is a marker no redraw would produce: if the second leaving drew again, the
    // width would go back to about 2123.
    f.ShQ(1)->move(f.ShQ(1)->left(), f.ShQ(1)->top(), 300, f.ShQ(1)->height());
    f.TxCota_LostFocus(2);
    EXPECT_EQ(f.ShQ(1)->width(), 300);

    f.TxCota(2)->setText(QStringLiteral("3"));
    f.TxCota(2)->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the results can be read on the next line. Enter balances as leaving does: 3 + 4 = 7, and
    // the scale becomes 7.7.
    QCoreApplication::sendEvent(f.TxCota(2)->widget(), &enter);
    EXPECT_EQ(f.TxCota(1)->text(), "7");
    EXPECT_NEAR(f.ShQ(1)->width(), 7005 * 3.0 / 7.7, platform::TwipsPerPixel);
}

namespace {

QByteArray savedBytes(const QString& path)
{
    // Opened without the Text flag, so the \r\n line ends the tests search for arrive unchanged. A
    // file that cannot be opened gives empty bytes, and the search then fails.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A support's minimum is a rule on leaving its box: another window or the
// box's own context menu taking the focus for a while leaves "4" unread,
// and "0" typed on makes 40, which CONVERTIR stores.
TEST_F(ExampleBeam, ASupportTypedAcrossAnotherWindowOrItsContextMenuIsStoredWhole)
{
    using testsupport::Away;
    const QString file = QDir(project.path()).filePath(QStringLiteral("VR-1.~HK"));
    for (const Away away : {Away::AnotherWindow, Away::ContextMenu}) {
        SCOPED_TRACE(testsupport::AwayName(away));
        frmVigRegHorm& f = picked();
        ASSERT_EQ(f.txtTitulo->text(), "VR-1");
        // Qt gives keyboard focus only within the active window, so the window must be active
        // before the typing and the focus changes mean anything.
        ASSERT_TRUE(testsupport::ShowActive(f));
        QLineEdit* edit = f.txtPil(0)->lineEdit();
        edit->setFocus();
        // Selecting all makes the "4" replace the stored width. The second pass needs this too,
        // since it reads the 40 saved by the first.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("4"));
        ASSERT_TRUE(testsupport::AwayAndBack(*f.txtPil(0), away));
        // Typed without selecting again, so it joins the "4". Had the minimum been applied during
        // the absence, the "4" would already be another number by now.
        QTest::keyClicks(edit, QStringLiteral("0"));
        testsupport::PressAltKey(f.CmdCalcular->button()->effectiveAccessKey());
        EXPECT_EQ(f.txtPil(0)->text(), "40");
        // The trailing \r\n pins the whole value: "40" alone would also match a stored 400.
        EXPECT_TRUE(savedBytes(file).contains("txtPil(0) [TextBox]\t.Text\t40\r\n"));
    }
}

// CONVERTIR pressed by its letter from a segment's box leaves the box
// first, as Tab does: a segment of 9 beside one of 2 makes the span 11.
TEST_F(ExampleBeam, CONVERTIRByItsLetterBalancesTheSegmentsAsTabDoes)
{
    const QString file = QDir(project.path()).filePath(QStringLiteral("VR-1.~HK"));
    using testsupport::Press;
    for (const Press how : {Press::TabThenClick, Press::ByLetter}) {
        SCOPED_TRACE(testsupport::PressName(how));
        frmVigRegHorm& f = picked();
        f.CmTramos->setListIndex(2);
        // Sets the span back to 6.00 in each pass. The second pass reads a beam already saved with
        // 11, and without this line its result would prove nothing.
        f.TxCota(1)->setText(QStringLiteral("6.00"));
        f.TxCota(2)->setText(QStringLiteral("2.00"));
        ASSERT_TRUE(testsupport::ShowActive(f));
        QLineEdit* edit = f.TxCota(3)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("9"));
        // Both ways must take the focus out of the box before the conversion reads the span: 2 + 9
        // = 11 has to be in the window and in the file.
        testsupport::PressFromBox(edit, f.CmdCalcular->widget(),
                                  f.CmdCalcular->button()->effectiveAccessKey(), how);
        EXPECT_EQ(f.TxCota(1)->text(), "11");
        EXPECT_TRUE(savedBytes(file).contains("TxCota(1) [TextBox]\t.Text\t11\r\n"));
    }
}

TEST_F(RegBeamWindow, SectionSketchTransverseBendingAndMinimumSizes)
{
    frmVigRegHorm& f = window();
    const double H = f.Shape2->height();
    // The ratio is b / h up to a limit of 3.5: 30 / 40 gives 0.75, while 120 / 30 = 4 and 100 / 20
    // = 5 are both drawn at 3.5. The height H stays fixed and the width alone changes.
    struct Case {
        const char *b, *h, *left, *right;
        double ratio;
        bool transverse;
    };
    // Transverse bending needs b >= 2 h + the narrower of txtPil(0), txtPil(2).
    const Case cases[] = {
        {"30", "40", "30", "30", 0.75, false},
        {"120", "30", "40", "50", 3.5, true},
        {"60", "20", "30", "10", 3.0, true},
        {"100", "20", "70", "70", 3.5, false},
    };
    for (const Case& c : cases) {
        f.txtPil(0)->setText(QString::fromLatin1(c.left));
        f.txtPil(2)->setText(QString::fromLatin1(c.right));
        f.TextDviga(1)->setText(QString::fromLatin1(c.h));
        f.TextDviga(0)->setText(QString::fromLatin1(c.b));
        EXPECT_NEAR(f.Shape2->width(), c.ratio * H, platform::TwipsPerPixel) << c.b << "x" << c.h;
        EXPECT_NEAR(f.TextDviga(1)->left(), f.Shape2->left() + f.Shape2->width() + 60, platform::TwipsPerPixel);
        // Traced by the rule: 120 >= 2 x 30 + 40 = 100 holds and so does 60 >= 2 x 20 + 10 = 50,
        // but 100 falls short of 2 x 20 + 70 = 110.
        EXPECT_EQ(f.ChTrans->enabled(), c.transverse) << c.b << "x" << c.h;
        EXPECT_EQ(f.UCframeT->enabled(), c.transverse) << c.b << "x" << c.h;
        if (c.transverse) {
            // The tick is left on for the next row. The last row therefore starts ticked and shows
            // that losing the condition clears the box, not just disables it.
            f.ChTrans->setValue(1);
            EXPECT_TRUE(f.TxCota(5)->enabled());
        } else {
            EXPECT_EQ(f.ChTrans->value(), 0);
            EXPECT_FALSE(f.TxCota(6)->enabled());
        }
    }
    // A support's width alone reaches the switch: 100 x 20 on supports of 70
    // and 50, then of 70 and 70.
    f.txtPil(2)->setText(QStringLiteral("50"));
    // With supports of 70 and 50 the limit is 2 x 20 + 50 = 90, below the width of 100; with 70
    // and 70 it is 110 and the switch goes off.
    EXPECT_TRUE(f.ChTrans->enabled());
    f.ChTrans->setValue(1);
    f.txtPil(2)->setText(QStringLiteral("70"));
    EXPECT_FALSE(f.UCframeT->enabled());
    EXPECT_EQ(f.ChTrans->value(), 0);
    for (platform::TextBox* box : {f.TextDviga(0), f.txtPil(3), f.txtPil(5)}) {
        for (const char* typed : {"12", "15", "16"}) {
            box->setText(QString::fromLatin1(typed));
            // setText does not leave the box, so the rule is called by hand. The limit of 15
            // itself must stay as typed; just 12 is raised.
            f.BoxLostFocus(*box);
            // Comparing through QByteArray compares the characters; two plain char pointers would
            // compare addresses.
            EXPECT_EQ(box->text(), QString::fromLatin1(typed == QByteArray("12") ? "15" : typed)) << box->name().toStdString();
        }
    }
}

TEST_F(RegBeamWindow, EndStatesShowTheirItemsWithoutCycling)
{
    frmVigRegHorm& f = window();
    struct State {
        int value;
        bool mask, cantilever, bars, line;
    };
    // The order 0, 2, 1 makes the cantilever's items appear and then go away again. State 1 keeps
    // the bar line but has no bars of its own.
    for (const State& s : {State{0, true, false, false, false}, State{2, false, true, true, true},
                           State{1, false, false, false, true}}) {
        f.ChVigDer->setValue(s.value);
        EXPECT_EQ(f.ChVigDer->value(), s.value);     // a clear box is not turned grey
        EXPECT_EQ(f.ShVigDer->visible(), s.mask) << s.value;
        EXPECT_EQ(f.LnVigDer->visible(), s.mask) << s.value;
        EXPECT_EQ(f.TxCota(4)->visible(), s.cantilever) << s.value;
        EXPECT_EQ(f.PtP(4)->visible(), s.cantilever) << s.value;
        EXPECT_EQ(f.ShQ(4)->visible(), s.cantilever) << s.value;
        EXPECT_EQ(f.UCArVig(10)->visible(), s.bars) << s.value;
        EXPECT_EQ(f.LnAv(10)->visible(), s.line) << s.value;
    }
}

TEST_F(RegBeamWindow, ExtraLayersFollowTheirBoxes)
{
    frmVigRegHorm& f = window();
    f.ChArV(1)->setValue(0);
    EXPECT_FALSE(f.UCArVig(1)->visible());
    EXPECT_FALSE(f.ChArV(2)->visible());
    EXPECT_EQ(f.LnAv(1)->borderColor, f.ColorAusente);
    f.ChArV(1)->setValue(1);
    EXPECT_TRUE(f.UCArVig(1)->visible());
    EXPECT_TRUE(f.TxLv(1)->visible());
    EXPECT_TRUE(f.ChArV(2)->visible());
    EXPECT_EQ(f.LnAv(1)->borderColor, f.ColorPresente);
    // Ticking the second layer offers the third and locks the first, so a layer cannot be cleared
    // while the one after it is on.
    f.ChArV(2)->setValue(1);
    EXPECT_TRUE(f.ChArV(3)->visible());
    EXPECT_FALSE(f.ChArV(1)->enabled());
    // One box serves two layers here: ChArV(8) brings up both TxLv(7) and TxLv(8).
    f.ChArV(8)->setValue(1);
    EXPECT_TRUE(f.TxLv(7)->visible());
    EXPECT_TRUE(f.TxLv(8)->visible());
}

TEST_F(RegBeamWindow, MainButtonStoresTheBeamHidesTheWarningsAndChangesNoInput)
{
    frmVigRegHorm& f = window();
    f.CmbPlanta->setListIndex(1);
    f.CmbHorm->setListIndex(5);
    f.cmbControl->setListIndex(1);     // reduced control
    f.txtPil(1)->setText(QStringLiteral("35"));
    f.txtPil(3)->setText(QStringLiteral("45"));
    // Shown by hand so that the later check can see the click hide them; the same goes for the 7
    // in IndAviso, which must return to 1.
    f.txtCort(0)->setVisible(true);
    f.LbFlexTrans->setVisible(true);
    f.txtTitulo->setText(QStringLiteral("Viga R"));
    const QStringList before = storedValues(f);
    core::Warnings.IndAviso = 7;

    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(QFile::exists(project.path() + QStringLiteral("/Viga R.~HK")));
    EXPECT_EQ(core::Warnings.IndAviso, 1);
    EXPECT_FALSE(f.txtCort(0)->visible());
    EXPECT_FALSE(f.LbFlexTrans->visible());
    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.TituloElem, "Viga R");
    // The boxes are in centimetres and the calculation data in metres: txtPil(1) with 35 becomes
    // 0.35, txtPil(3) with 45 becomes 0.45.
    EXPECT_FLOAT_EQ(c.CantoPilIzq, 0.35f);
    EXPECT_FLOAT_EQ(c.CantoPilDer, 0.45f);
    EXPECT_FLOAT_EQ(c.Fcd, 1000.0f);
    EXPECT_NEAR(c.CargaPerm + c.CargaVar, 0.8, 1e-6);
    EXPECT_FLOAT_EQ(c.LuzElem, 6.0f);
    // Covers each stored property in order, so a result written back into an input box would fail
    // here.
    EXPECT_EQ(storedValues(f), before);
}

TEST_F(ExampleBeam, PlanEditsOfAReadBeamTakeItsOwnStoreysLoadsAsTheBeamTypedFresh)
{
    // The first plan edit takes storey 1's loads, not the roof's that the
    // window's opening left: a slab span, the second frame's button.
    frmVigRegHorm& read = picked();
    EXPECT_EQ(read.TxtQ(1)->text(), "3.11");
    read.txtCotVert(1)->setText(QStringLiteral("5.50"));
    EXPECT_EQ(read.TxtQ(1)->text(), "3.29");
    // Picks the beam again so that the frame change starts from the stored plan and not from the
    // slab span of 5.50 typed above.
    frmVigRegHorm& again = picked();
    again.optViga(3)->setValue(true);
    EXPECT_EQ(again.TxtQ(1)->text(), "4.41");

    // What a user types: the stored controls less those the plan fills; the
    // partitions after the storey, the cover after the exposure that set them.
    QStringList typed = frmVigRegHorm::OrdenControles();
    for (const char* filled : {"TxCota(0)", "TxCota(1)", "TxCota(4)", "TxCota(5)", "TxCota(6)", "ChVigIzq",
                               "ChVigDer", "TxtQ(1)", "TxtQ(2)", "TxtQ(3)", "TxtQ(5)", "TxtQ(6)"})
        typed.removeAll(QString::fromLatin1(filled));
    // Both names stand ahead of the controls that reset them, so each is moved behind CmbAmbGral.
    // Inserting at the same place twice reverses them: the result is CmbAmbGral, cmbPart,
    // CmbRecub.
    for (const QString& follower : {QStringLiteral("CmbRecub"), QStringLiteral("cmbPart")}) {
        typed.removeAll(follower);
        typed.insert(typed.indexOf(QStringLiteral("CmbAmbGral")) + 1, follower);
    }
    // Two ways to the same beam: one read from its file, one typed into a newly opened window in
    // the order of typed, with CmdCalcular_Click as the conversion for both. The lambdas capture
    // this, so steps must not outlive the test body.
    const testsupport::TypedFresh steps{
        [this]() -> platform::Form& { return picked(); },
        [this]() -> platform::Form& {
            platform::Forms::release(QStringLiteral("frmVigRegHorm"));
            return window();
        },
        typed, [](platform::Form& form) { beam(form).CmdCalcular_Click(); }};
    const testsupport::FollowRow rows[] = {
        {"a slab span", [](platform::Form& form) { beam(form).txtCotVert(1)->setText(QStringLiteral("5.50")); }},
        {"the second frame", [](platform::Form& form) { beam(form).optViga(3)->setValue(true); }},
        {"the enclosure load", [](platform::Form& form) { beam(form).TxtQ(7)->setText(QStringLiteral("900")); }},
        {"the slab-span count", [](platform::Form& form) { beam(form).cmbTrForj->setListIndex(1); }},
        {"a frame span", [](platform::Form& form) { beam(form).txtCotHz(1)->setText(QStringLiteral("6.50")); }},
    };
    for (const testsupport::FollowRow& row : rows)
        testsupport::expectFollowsLikeTypedFresh(steps, row);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ExampleBeam, ValuesTypedOverAReadBeamStayUntilTheirOwnInputsChange)
{
    frmVigRegHorm& f = picked();
    f.TxtQ(1)->setText(QStringLiteral("5.00"));
    f.TxtQ(5)->setText(QStringLiteral("9"));
    f.TxCota(6)->setText(QStringLiteral("8"));
    // Neither the cantilever nor the other beam is an input of the three typed values, so
    // recomputing all the loads on any plan edit would fail here.
    f.txtCotHz(0)->setText(QStringLiteral("1.50"));   // the left cantilever
    f.optViga(1)->setValue(true);                     // another beam of the row
    EXPECT_EQ(f.TxtQ(1)->text(), "5.00");
    EXPECT_EQ(f.TxtQ(5)->text(), "9");
    EXPECT_EQ(f.TxCota(6)->text(), "8");
    f.txtCotVert(1)->setText(QStringLiteral("5.50"));   // the strip beyond the beam
    // The result is the same 3.29 that an untouched beam gives for this span, so nothing of the
    // typed 5.00 remains. TxCota(6) takes the new span itself, 5.5.
    EXPECT_EQ(f.TxtQ(1)->text(), "3.29");
    EXPECT_EQ(f.TxCota(6)->text(), "5.5");
}
