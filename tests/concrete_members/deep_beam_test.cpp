// The deep-beam window: control order, default state, the one- or
// two-segment load diagram with its minimum share, the length rules, the
// supports and adjacent beams, and what the main button stores.
#include "special_fixture.h"

#include "building/RegistroVentanas.h"
#include "concrete_members/VigaParedCalc.h"
#include "platform/forms/Twips.h"
#include "support/example_Project.h"
#include "support/forms_FocusAway.h"
#include "support/forms_TypeKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

using namespace special_test;
using concrete_members::LuzContigua;
using concrete_members::TramosVigaPared;

namespace {

constexpr double Px = platform::TwipsPerPixel;

// The stored controls of the window, as the element file lists them.
const QStringList kOrder = {
    "TxCota(0)",  "TxCota(1)",  "TxCota(2)",  "TxCota(3)",  "TxCota(4)",  "TextDviga(0)", "TextDviga(1)",
    "txtPil(0)",  "txtPil(1)",  "txtDat2",    "TxtQ(1)",    "TxtQ(2)",    "TxtQ(0)",      "TxtQ(3)",
    "TxtQ(4)",    "ChkPuntual", "CmTramos",   "Check1",     "ChPilIzq",   "ChPilDer",     "ChVigIzq",
    "ChVigDer",   "UCArVigCen", "UCArVigIzq", "UCArVigder", "UCMallazo1", "UCMallazo2",   "CmbHorm",
    "CmbAcero",   "cmbControl", "CmbRecub",   "CmbPlanta",  "TxtRes1",    "TxtRes2",      "TxtRes3",
    "txtTitulo",
};

double boundary(frmVigPared& f) { return f.ShQ(1)->left() + f.ShQ(1)->width(); }

} // namespace

TEST_F(SpecialWindow, DeepBeamStoredControlsFollowTheControlOrder)
{
    ASSERT_EQ(kOrder.size(), 36);
    EXPECT_EQ(frmVigPared::OrdenControles(), kOrder);
    EXPECT_EQ(createdStored(beam()), kOrder);
}

TEST_F(SpecialWindow, DeepBeamOpensWithOneSegmentOnTheRoof)
{
    frmVigPared& f = beam();
    const char* cotas[] = {"4.00", "3.50", "2.00", "1.00", "4.00"};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(f.TxCota(i)->text(), cotas[i]) << i;
    const char* loads[] = {"1", "2.1", "2.1", "1.5", "1"};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(f.TxtQ(i)->text(), loads[i]) << i;
    EXPECT_EQ(f.CmbRecub->text(), "30");
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmTramos->listIndex(), 0);
    EXPECT_FALSE(f.CmTramos->visible());
    EXPECT_FALSE(f.TxCota(2)->visible());
    EXPECT_FALSE(f.TxCota(3)->visible());
    EXPECT_FALSE(f.PtP(2)->visible());
    EXPECT_FALSE(f.TxtQ(3)->visible());
    EXPECT_NEAR(f.ShQ(1)->width(), f.ShMaster->width(), Px);
    // The roof: no columns above the beam.
    EXPECT_FALSE(f.ChPilIzq->visible());
    EXPECT_EQ(f.ChPilIzq->value(), 0);
    EXPECT_EQ(f.ChPilDer->value(), 0);
    EXPECT_TRUE(f.ShpilIzq->visible());
    EXPECT_TRUE(f.UCArVigIzq->visible());
    EXPECT_EQ(f.txtTitulo->text(), "Viga Pared. Pilar 01-02");
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_FALSE(core::Run.LeyendoElem);
}

TEST(DeepBeamCalc, SegmentsKeepAMinimumShareOfTheSpan)
{
    struct Case {
        double span, first;
        double a1, a2;
    };
    const Case cases[] = {
        {4.0, 2.0, 2.0, 2.0},                      // no share below 12 %
        {4.0, 0.4, 0.12 * 4.2, 3.6},               // T = 0.15 x 4 + 3.6
        {4.0, 3.8, 3.8, 0.12 * 4.4},               // the rest widened: T = 0.15 x 4 + 3.8
        {4.0, 0.48, 0.48, 3.52},                   // exactly 12 %: kept
        {4.0, 0.0, 0.12 * 4.6, 4.0},               // no first segment
        {4.0, 5.0, 5.0, 0.12 * 5.6},               // longer than the span: the rest drawn positive
    };
    for (const Case& c : cases) {
        const controls::SegmentLengths s = TramosVigaPared(2, c.span, c.first, 0);
        EXPECT_NEAR(s.a1, c.a1, 1e-9) << c.first;
        EXPECT_NEAR(s.a2, c.a2, 1e-9) << c.first;
        EXPECT_EQ(s.a3, 0);
        EXPECT_GT(s.total(), 0);
    }
    EXPECT_EQ(TramosVigaPared(1, 3.5, 2.0, 0).a1, 3.5);
    EXPECT_EQ(TramosVigaPared(1, 3.5, 2.0, 0).a2, 0);
}

TEST_F(SpecialWindow, PointLoadSplitsTheLoadAtItsMinimumShareBoundary)
{
    frmVigPared& f = beam();
    f.TxCota(1)->setText(QStringLiteral("4.00"));
    f.ChkPuntual->setValue(1);
    EXPECT_EQ(f.CmTramos->listIndex(), 1);
    EXPECT_TRUE(f.TxCota(2)->visible());
    EXPECT_TRUE(f.PtP(2)->visible());
    EXPECT_TRUE(f.TxtQ(2)->visible());
    EXPECT_FALSE(f.TxCota(3)->visible());
    EXPECT_FALSE(f.PtP(3)->visible());

    const double x0 = f.ShMaster->left(), W = f.ShMaster->width();
    f.TxCota(2)->setText(QStringLiteral("2.00"));
    EXPECT_NEAR(boundary(f), x0 + W / 2, Px);
    EXPECT_NEAR(f.LnV(2)->x1(), x0 + W / 2, 1e-6);
    EXPECT_NEAR(f.PtP(2)->left(), x0 + W / 2 - 100, Px);

    // 0.40 of 4.00 is drawn as 0.504 against 3.60: about an eighth of the width.
    f.TxCota(2)->setText(QStringLiteral("0.40"));
    const double at = x0 + W * 0.504 / 4.104;
    EXPECT_NEAR(boundary(f), at, Px);
    EXPECT_NEAR(f.ShQ(2)->left(), at, Px);
    EXPECT_NEAR(f.LnH(2)->x2(), at + 100, 1e-6);
    EXPECT_NEAR(f.LbQ(2)->left(), (at + x0 + W) / 2 - 330, Px);
    EXPECT_NEAR((at - x0) / W, 1.0 / 8, 0.005);

    f.ChkPuntual->setValue(0);
    EXPECT_EQ(f.CmTramos->listIndex(), 0);
    EXPECT_FALSE(f.TxCota(2)->visible());
    EXPECT_FALSE(f.PtP(2)->visible());
    EXPECT_NEAR(f.ShQ(1)->width(), W, Px);
}

TEST_F(SpecialWindow, DeepBeamDiagramStaysAsItIsForASpanOfZero)
{
    frmVigPared& f = beam();
    f.ChkPuntual->setValue(1);
    f.TxCota(2)->setText(QStringLiteral("1.00"));
    const double before = boundary(f);
    f.TxCota(1)->setText(QStringLiteral("0"));
    f.CmTramos->setListIndex(0);       // a redraw with no span does nothing at all
    EXPECT_TRUE(f.TxCota(2)->visible());
    EXPECT_TRUE(f.PtP(2)->visible());
    EXPECT_NEAR(boundary(f), before, Px);
}

TEST_F(SpecialWindow, SegmentAndSpanLengthsStayConsistent)
{
    frmVigPared& f = beam();
    f.TxCota(0)->setText(QStringLiteral("1.00"));
    f.ChkPuntual->setValue(1);
    f.TxCota(2)->setText(QStringLiteral("5"));     // longer than the span 3.50
    EXPECT_EQ(f.TxCota(1)->text(), "5");
    f.TxCota(1)->setText(QStringLiteral("3"));     // shorter than the segment
    EXPECT_EQ(f.TxCota(2)->text(), "1.5");
    EXPECT_EQ(f.TxCota(3)->text(), "1.5");          // the hidden box takes half the span too
}

// A span typed key by key ends as the same span set whole: over the
// example's VP-1 (left span 3.60, point load at 1.80 of 4.50), neither the
// segment nor the left span takes the span of the first digit.
TEST_F(SpecialWindow, ASpanTypedKeyByKeyEndsAsTheWholeSpan)
{
    testsupport::shareExampleBuildingData();
    testsupport::putExampleElement(project.path(), QStringLiteral("VP-1"), QStringLiteral("HY"));
    struct Row {
        const char *span, *left, *segment;
    };
    for (const Row& r : {Row{"12", "3.60", "1.80"}, Row{"1", "1", ".5"}})
        for (bool keys : {false, true}) {
            SCOPED_TRACE(std::string(r.span) + (keys ? " typed key by key" : " set whole"));
            platform::Forms::reset();
            frmVigPared& f = beam();
            f.List1->setListIndex(0);
            ASSERT_EQ(f.txtTitulo->text(), "VP-1");
            const QString span = QString::fromLatin1(r.span);
            ASSERT_TRUE(testsupport::EnterValue(*f.TxCota(1), span, keys));
            EXPECT_EQ(f.TxCota(1)->text(), span);
            EXPECT_EQ(f.TxCota(0)->text(), r.left);
            EXPECT_EQ(f.TxCota(2)->text(), r.segment);
        }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST(DeepBeamCalc, LeftAdjacentSpanIsNeverLongerThanTheSpan)
{
    struct Case {
        int edited;
        double left, span;
        int box;
        double value;
    };
    const Case cases[] = {
        {0, 5.0, 3.5, 1, 5.0},    // a longer left span raises the span
        {1, 5.0, 3.0, 0, 3.0},    // a shorter span lowers the left span
        {0, 3.0, 3.5, -1, 0},     // shorter: nothing
        {0, -5.0, 3.5, 1, -5.0},  // compared by absolute values, copied as they stand
        {4, 5.0, 3.5, -1, 0},     // the right span is free
    };
    for (const Case& c : cases) {
        const double edited = c.edited == 1 ? c.span : c.left;
        const concrete_members::LuzAjustada r = LuzContigua(c.edited, edited, c.left, c.span);
        EXPECT_EQ(r.caja, c.box) << c.edited << " " << c.left;
        if (r.caja >= 0) {
            EXPECT_EQ(r.valor, c.value);
        }
    }
    EXPECT_EQ(LuzContigua(0, 0, 0, -1).caja, -1);  // the edited box holds no length
}

TEST_F(SpecialWindow, AdjacentSpansFollowTheSpanInTheWindow)
{
    frmVigPared& f = beam();
    f.TxCota(0)->setText(QStringLiteral("5,5"));
    EXPECT_EQ(f.TxCota(1)->text(), "5.5");
    f.TxCota(1)->setText(QStringLiteral("3.25"));
    EXPECT_EQ(f.TxCota(0)->text(), "3.25");
    f.TxCota(4)->setText(QStringLiteral("9"));
    EXPECT_EQ(f.TxCota(1)->text(), "3.25");
}

TEST_F(SpecialWindow, LeavingTheFirstLoadCopiesItAndScalesTheBars)
{
    frmVigPared& f = beam();
    const double H = f.ShMaster->height(), bottom = f.ShMaster->top() + H;
    f.TxtQ(1)->setText(QStringLiteral("3"));
    EXPECT_EQ(f.TxtQ(2)->text(), "2.1");   // only on leaving the box
    f.TxtQ_LostFocus(1);
    EXPECT_EQ(f.TxtQ(2)->text(), "3");
    EXPECT_NEAR(f.ShQ(1)->height(), H, Px);
    EXPECT_NEAR(f.ShQ(1)->top() + f.ShQ(1)->height(), bottom, Px);
    EXPECT_NEAR(f.TxtQ(1)->top(), f.ShQ(1)->top() - f.TxtQ(1)->height() - 20, Px);

    // The hidden third load still counts.
    f.TxtQ(3)->setText(QStringLiteral("6"));
    f.TxtQ_LostFocus(1);
    EXPECT_NEAR(f.ShQ(1)->height(), H / 2, Px);

    // Enter in the first box does the same as leaving it.
    f.TxtQ(1)->setText(QStringLiteral("0"));
    f.TxtQ(3)->setText(QStringLiteral("0"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(f.TxtQ(1)->widget(), &enter);
    EXPECT_EQ(f.TxtQ(2)->text(), "0");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(f.ShQ(k)->height(), 0, Px) << k;
        EXPECT_NEAR(f.ShQ(k)->top(), bottom, Px) << k;
    }
}

// CONVERTIR pressed by its letter from the first load leaves the box first,
// as Tab does: the example's VP-1 stores both loads at the 5.1 typed over
// its 4.2.
TEST_F(SpecialWindow, CONVERTIRByItsLetterCopiesTheFirstLoadAsTabDoes)
{
    testsupport::shareExampleBuildingData();
    using testsupport::Press;
    for (const Press how : {Press::TabThenClick, Press::ByLetter}) {
        SCOPED_TRACE(testsupport::PressName(how));
        testsupport::putExampleElement(project.path(), QStringLiteral("VP-1"), QStringLiteral("HY"));
        platform::Forms::reset();
        frmVigPared& f = beam();
        f.List1->setListIndex(0);
        ASSERT_EQ(f.txtTitulo->text(), "VP-1");
        ASSERT_EQ(f.TxtQ(2)->text(), "4.2");
        ASSERT_TRUE(testsupport::ShowActive(f));
        QLineEdit* edit = f.TxtQ(1)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("5.1"));
        testsupport::PressFromBox(edit, f.CmdCalcular->widget(),
                                  f.CmdCalcular->button()->effectiveAccessKey(), how);
        EXPECT_EQ(f.TxtQ(2)->text(), "5.1");
        EXPECT_TRUE(fileLines(path(QStringLiteral("VP-1.~HY"))).contains("TxtQ(2) [TextBox]\t.Text\t5.1"));
    }
}

TEST_F(SpecialWindow, SectionAndSupportDepthsAreAtLeastFifteen)
{
    frmVigPared& f = beam();
    f.TextDviga(0)->setText(QStringLiteral("10"));
    f.TextDviga(1)->setText(QStringLiteral("abc"));
    f.txtPil(1)->setText(QStringLiteral("14,9"));
    f.TextDviga_LostFocus(0);
    f.TextDviga_LostFocus(1);
    f.TxtPil_LostFocus(1);
    EXPECT_EQ(f.TextDviga(0)->text(), "15");
    EXPECT_EQ(f.TextDviga(1)->text(), "15");
    EXPECT_EQ(f.txtPil(1)->text(), "15");
    f.txtPil(0)->setText(QStringLiteral("15"));
    f.TxtPil_LostFocus(0);
    EXPECT_EQ(f.txtPil(0)->text(), "15");
}

TEST_F(SpecialWindow, ColumnsAboveFollowTheStoreyAndAdjacentBeamsTheirBoxes)
{
    frmVigPared& f = beam();
    f.CmbPlanta->setListIndex(2);
    EXPECT_TRUE(f.ChPilIzq->visible());
    EXPECT_EQ(f.ChPilIzq->value(), 1);
    EXPECT_EQ(f.ChPilDer->value(), 1);
    EXPECT_FALSE(f.ShpilIzq->visible());
    EXPECT_FALSE(f.LnPilDer->visible());
    f.ChPilDer->setValue(0);
    EXPECT_TRUE(f.ShPilDer->visible());
    EXPECT_TRUE(f.LnPilDer->visible());
    f.CmbPlanta->setListIndex(0);
    EXPECT_FALSE(f.ChPilDer->visible());
    EXPECT_EQ(f.ChPilIzq->value(), 0);

    f.ChVigIzq->setValue(0);
    EXPECT_TRUE(f.ShVigIzq->visible());
    EXPECT_TRUE(f.LnVigIzq->visible());
    EXPECT_FALSE(f.UCArVigIzq->visible());
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(f.LnT2dizq(k)->visible()) << k;
    EXPECT_TRUE(f.UCArVigder->visible());
    f.ChVigIzq->setValue(2);                     // neither: nothing changes
    EXPECT_TRUE(f.ShVigIzq->visible());
    f.ChVigIzq->setValue(1);
    EXPECT_FALSE(f.ShVigIzq->visible());
    EXPECT_TRUE(f.UCArVigIzq->visible());
    EXPECT_TRUE(f.LnT2dizq(3)->visible());
}

TEST_F(SpecialWindow, DeepBeamMainButtonStoresItsValues)
{
    building::registerBuildingWindows();   // the building data window exists, and stays unread
    core::Datos.PesoPropP[2] = 0.3f;
    core::Datos.CargaPermP[2] = 0.15f;
    core::Datos.SobrUsoP[2] = 0.2f;
    core::Datos.TabiqNieveP[2] = 0.1f;
    frmVigPared& f = beam();
    f.CmbPlanta->setListIndex(2);
    f.CmbHorm->setListIndex(5);        // HA-30
    f.CmbAcero->setListIndex(2);       // B-500-S
    f.cmbControl->setListIndex(1);     // reduced
    f.TextDviga(0)->setText(QStringLiteral("25"));
    f.txtPil(1)->setText(QStringLiteral("40"));
    f.txtDat2->setText(QStringLiteral("750"));
    f.UCMallazo2->setSeparacion(QStringLiteral("0"));   // no spacing: no capacity, no failure
    f.ChVigDer->setValue(0);
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());

    const controls::CalculationData& c = controls::Calc;
    const double fyd = 0.75 * 51000 / 1.15;
    EXPECT_EQ(c.TituloElem, "Viga Pared. Pilar 01-02");
    EXPECT_FLOAT_EQ(c.Fck, 3000);
    EXPECT_FLOAT_EQ(c.Fcd, 1000);
    EXPECT_FLOAT_EQ(c.Fyd, float(fyd));
    EXPECT_FLOAT_EQ(c.GammaG, 1.6f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.8f);
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.45f);
    EXPECT_FLOAT_EQ(c.CargaVar, 0.3f);
    EXPECT_EQ(c.CatUsoPlanta, "");               // the building data window is not consulted
    for (const platform::Form* loaded : platform::Forms::loaded())
        EXPECT_NE(loaded->name(), "DatosGen");
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.03f);
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.25f);
    EXPECT_FLOAT_EQ(c.CantoViga, 2.0f);
    EXPECT_FLOAT_EQ(c.CantoPilDer, 0.4f);
    EXPECT_FLOAT_EQ(c.LimiteFlecha, 750);
    EXPECT_FLOAT_EQ(c.LuzElem, 3.5f);
    EXPECT_FLOAT_EQ(c.LuzElem2, 2.0f);
    const double pi = 3.14159265358979;
    EXPECT_NEAR(c.ArmInfCont, 3 * pi * 0.01 * 0.01 * fyd, 1e-3);
    EXPECT_NEAR(c.ArmSupIzq, 2 * pi * 0.008 * 0.008 * fyd, 1e-3);
    EXPECT_EQ(c.ArmSupDer, 0);                   // no adjacent beam on the right
    EXPECT_GT(c.ArmReparto[0], 0);
    EXPECT_EQ(c.ArmReparto[1], 0);
}

TEST_F(SpecialWindow, DeepBeamInSiUnitsShowsLoadsTimesTen)
{
    core::Units.SistUnidades = 0;
    frmVigPared& f = beam();
    EXPECT_TRUE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(1)->visible());
    const char* loads[] = {"10", "21", "21", "15", "10"};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(f.TxtQ(i)->text(), loads[i]) << i;
}
