// The load-bearing masonry wall window: control order, the state after
// loading, storey and position, the openings and their kept heights, the
// derived heights and section clamps, the thin-section warning, the load
// take-down, the masonry tool's write-back and the conversion of a
// version-3 element.
#include "foundation_support.h"

#include "building/RegistroVentanas.h"
#include "building/tools/frmFabrica.h"
#include "core/Messages.h"
#include "foundations/MurosCalc.h"
#include "foundations/RegisterWindows.h"
#include "foundations/frmMuros.h"
#include "support/forms_FocusAway.h"
#include "support/forms_RealMessages.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include <QFocusEvent>

using namespace foundation_test;
using foundations::frmMuros;

namespace {

// Fixed project data behind the expected texts, so that a changed default elsewhere does not move
// them. AltPlanta has one height for each entry of the storey list: index 0 gives 3.00, index 2
// gives 3.20 with 2.80 from the entry before it. window() hands back the same window until
// platform::Forms::reset(), so edits add up within a test. The messages that a test sets are
// cleared again by the destructor.
struct Muros : Project {
    Muros()
    {
        core::Datos.ResFabrica = 400;
        core::Datos.CoefFabrica = 2.5f;
        core::Datos.DensFabrica = 1800;
        core::Datos.AltPlanta = {3.0f, 2.8f, 3.2f, 3.5f, 3.6f};
    }
    ~Muros() override { core::Msg.reset(); }
    frmMuros& window() { return platform::Forms::get<frmMuros>(); }
};

std::vector<Stored> wallRows()
{
    return {
        C("CmbCatEjec", 2),         T("TxCoefMin", "2.2"),     T("TxtQ(0)", "45"),        C("CmbPlanta", 3),
        T("TxtDensidad", "1650"),   T("TxtRes1", "r1"),        T("TxtRes2", "r2"),        T("TxtCota(24)", "0.95"),
        T("TxtCota(23)", "1.45"),   K("CheckI", 1),            K("CheckS", 0),            T("TxtCota(0)", "0.95"),
        T("TxtCota(1)", "2.10"),    T("TxtCota(2)", "0"),      T("TxtCota(3)", "2.58"),   T("TxtCota(22)", "7.25"),
        O("OptArr(2)", true),       O("OptArr(1)", false),     O("OptArr(0)", false),     T("TxtCota(21)", "3.10"),
        O("OpTramo(2)", false),     T("TxtCota(17)", "5.20"),  O("OpTramo(0)", false),    O("OpTramo(3)", true),
        O("OpTramo(1)", false),     T("TxtCota(20)", "2.90"),  T("TxtCota(19)", "4.40"),  T("TxtCota(18)", "3,90"),
        T("txtTitulo", ""),         T("TxtCota(16)", "35"),    T("TxtCota(15)", "22"),    T("TxtCota(14)", "0"),
        T("TxtCota(13)", "24"),     T("TxtCota(8)", "38"),     T("TxtCota(7)", "21"),     T("TxtCota(6)", "36"),
        T("TxtCota(5)", "26"),      T("TxtCota(4)", "20"),     T("TxtCota(12)", "45"),    T("TxtCota(11)", "30"),
        T("TxtCota(10)", "8"),      T("TxtCota(9)", "28"),
    };
}

} // namespace

// The order is the file format: values are read and written by position in this sequence. The
// literal is compared both with the declared list and with the order found in a live window, so
// neither can drift alone.
TEST_F(Muros, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QStringLiteral(
        "CmbCatEjec C | TxCoefMin T | TxtQ(0) T | CmbPlanta C | TxtDensidad T | TxtRes1 T | TxtRes2 T | "
        "TxtCota(24,23) T | CheckI K | CheckS K | TxtCota(0..3) T | TxtCota(22) T | OptArr(2..0) O | TxtCota(21) T | "
        "OpTramo(2) O | TxtCota(17) T | OpTramo(0,3,1) O | TxtCota(20..18) T | txtTitulo T | TxtCota(16..13) T | "
        "TxtCota(8,7) T | TxtCota(6..4) T | TxtCota(12..9) T"));
    // Checks the expansion of the shorthand itself, descending ranges such as 16..13 included,
    // before it serves as the reference. It matches the 42 rows of wallRows().
    ASSERT_EQ(order.size(), 42);
    EXPECT_EQ(frmMuros::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

TEST_F(Muros, LoadedWindowShowsTheTopStoreyAndTheProjectsMasonry)
{
    frmMuros& f = window();
    EXPECT_EQ(f.caption(), "Muros de Fábrica");
    EXPECT_EQ(f.txtTitulo->text(), "Muro fábrica 01");
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmbPlanta->listCount(), 5);   // storeys 1 .. 3 and two basements
    EXPECT_TRUE(f.PctTapaCub->visible());
    EXPECT_FALSE(f.LbCotaPuedeValorCero->visible());
    EXPECT_TRUE(f.PctCotas(0)->visible());
    EXPECT_FALSE(f.PctCotas(1)->visible());
    EXPECT_EQ(f.boceto().at("PctCotas(0)").left, 195);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(f.PctSeccMuro(k)->visible(), k == 0) << k;
    // Half of each opening plus the part between them: 0.80 / 2 + 1.55 + 1.30 / 2 = 2.60.
    EXPECT_EQ(f.TxtCota(3)->text(), "2.60");
    EXPECT_EQ(f.TxtCota(22)->text(), "6.00");
    EXPECT_EQ(f.TxtCota(1)->text(), "1.55");
    EXPECT_EQ(f.TxtCota(4)->text(), "25.00");
    EXPECT_EQ(f.TxtCota(21)->text(), "3.00");
    EXPECT_EQ(f.TxtCota(20)->text(), "0.00");   // not set for the top storey
    // ResFabrica 400 is shown divided by ten here, and divided by a hundred in the SI project of
    // the next test.
    EXPECT_EQ(f.TxtQ(0)->text(), " 40");
    EXPECT_EQ(f.TxCoefMin->text(), "2.50");
    EXPECT_EQ(f.TxtDensidad->text(), "1800");
    EXPECT_TRUE(f.OptArr(0)->value());
    EXPECT_TRUE(f.OpTramo(0)->value());
    EXPECT_EQ(f.CmbCatEjec->listIndex(), 0);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Muros, SiProjectShowsTheStrengthInNewtonPerSquareMillimetre)
{
    core::Units.SistUnidades = 0;
    EXPECT_EQ(window().TxtQ(0)->text(), "4");
    EXPECT_TRUE(window().lbSI(0)->visible());
}

// The section follows from two choices: a storey below the top one adds 2, and position 2 or 3
// adds 1. Storey index 2 with position 3 gives section 3, the top storey with position 2 gives
// section 1. The same split of positions picks which PctCotas is shown, while its left edge has
// three places: 195, 2145 and 3075.
TEST_F(Muros, StoreyAndPositionChooseTheSectionAndTheDimensions)
{
    frmMuros& f = window();
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(f.TxtCota(21)->text(), "3.20");
    EXPECT_EQ(f.TxtCota(20)->text(), "2.80");
    EXPECT_FALSE(f.PctTapaCub->visible());
    EXPECT_TRUE(f.LbCotaPuedeValorCero->visible());
    EXPECT_TRUE(f.PctSeccMuro(2)->visible());
    struct Case {
        int option;
        int shown;
        double left;
        int section;
    } cases[] = {{3, 1, 3075, 3}, {1, 0, 2145, 2}, {2, 1, 2145, 3}, {0, 0, 195, 2}};
    // Starts with position 3 because position 0 is already chosen in a new window; each step is
    // then a real change, and the last one returns to 0.
    for (const Case& c : cases) {
        f.OpTramo(c.option)->setValue(true);
        EXPECT_TRUE(f.PctCotas(c.shown)->visible()) << c.option;
        EXPECT_FALSE(f.PctCotas(1 - c.shown)->visible()) << c.option;
        EXPECT_EQ(f.boceto().at(QStringLiteral("PctCotas(%1)").arg(c.shown)).left, c.left) << c.option;
        // The sketch keeps the exact coordinate, but the control itself is placed to the pixel,
        // hence the tolerance of 15.
        EXPECT_NEAR(f.PctCotas(c.shown)->left(), c.left, 15) << c.option;
        for (int k = 0; k <= 3; ++k)
            EXPECT_EQ(f.PctSeccMuro(k)->visible(), k == c.section) << c.option << " " << k;
    }
    f.OpTramo(2)->setValue(true);
    f.CmbPlanta->setListIndex(0);
    EXPECT_TRUE(f.PctSeccMuro(1)->visible());
    // Asked directly, without the window: top storey with position 3, then a lower storey with
    // position 1.
    EXPECT_EQ(foundations::SeccionMuro(0, 3), 1);
    EXPECT_EQ(foundations::SeccionMuro(4, 1), 2);
}

// Clearing a box writes "0" as the opening's height and moves the old height to a second box,
// TxtCota(23) for the upper and TxtCota(24) for the lower opening; ticking it again brings the
// height back. The order of the four toggles visits every combination of the two openings, since
// the dimension lines shown depend on both boxes together.
TEST_F(Muros, OpeningsToggleAndKeepTheirHeights)
{
    frmMuros& f = window();
    // Read anew at each call, because every toggle redraws the wall rectangle.
    const auto wall = [&f] { return f.boceto().at("Shape1"); };
    const double bottom = frmMuros::MuroTop + frmMuros::MuroAlto;
    f.CheckS->setValue(0);
    EXPECT_EQ(f.TxtCota(2)->text(), "0");
    EXPECT_EQ(f.TxtCota(23)->text(), "1.30");
    EXPECT_EQ(wall().top, frmMuros::YSupArr);
    // Only the top edge may move when the upper opening goes: the height has to grow or shrink by
    // the same amount to leave the bottom edge in place.
    EXPECT_EQ(wall().top + wall().height, bottom);
    EXPECT_FALSE(f.TxtCota(2)->visible());
    EXPECT_TRUE(f.Line24->visible());
    EXPECT_TRUE(f.LineD(6)->visible());
    EXPECT_TRUE(f.TxtCota(1)->visible());

    f.CheckI->setValue(0);
    EXPECT_EQ(f.TxtCota(0)->text(), "0");
    EXPECT_EQ(f.TxtCota(24)->text(), "0.80");
    EXPECT_EQ(wall().top + wall().height, frmMuros::YInfArr);
    // With both openings gone there is nothing left to dimension, so even TxtCota(1), still shown
    // with one opening, is hidden. The casts give the list a single element type.
    for (platform::Control* c : {static_cast<platform::Control*>(f.TxtCota(1)), static_cast<platform::Control*>(f.Line19),
                                 static_cast<platform::Control*>(f.Line24), static_cast<platform::Control*>(f.LineD(7)),
                                 static_cast<platform::Control*>(f.TxtCota(0))})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();

    f.CheckS->setValue(1);
    // The upper height returns while the lower opening is still off, so the two kept heights do
    // not depend on each other.
    EXPECT_EQ(f.TxtCota(2)->text(), "1.30");
    EXPECT_EQ(wall().top, frmMuros::YSup);
    EXPECT_TRUE(f.Line27->visible());
    EXPECT_TRUE(f.LineD(7)->visible());
    EXPECT_FALSE(f.Line24->visible());
    f.CheckI->setValue(1);
    EXPECT_EQ(f.TxtCota(0)->text(), "0.80");
    EXPECT_EQ(wall().top + wall().height, frmMuros::YInf);
    EXPECT_FALSE(f.Line27->visible());
    EXPECT_TRUE(f.TxtCota(0)->visible());
    // A grey box counts as set.
    f.CheckS->setValue(2);
    EXPECT_EQ(f.TxtCota(2)->text(), "1.30");
}

TEST_F(Muros, HeightsFollowTheOpeningsAndSectionsAreHeldToTheirWall)
{
    frmMuros& f = window();
    f.TxtCota(0)->setText("7");
    EXPECT_EQ(f.TxtCota(3)->text(), "5.7");
    // The clear height takes the openings whole, not halved: 7 + 1.55 + 1.30 = 9.85, above the
    // 6.00 shown before. With 1 in the box below, the sum is only 3.85 and the 9.85 stays.
    EXPECT_EQ(f.TxtCota(22)->text(), "9.85");
    f.TxtCota(0)->setText("1");
    EXPECT_EQ(f.TxtCota(3)->text(), "2.7");
    EXPECT_EQ(f.TxtCota(22)->text(), "9.85");   // never lowered
    f.TxtCota(4)->setText("50");
    EXPECT_EQ(f.TxtCota(4)->text(), "40.00");
    // The limit works from either side: lowering the wall pulls its section down, just as a
    // section that is too large is cut when it is set. The result takes the limit's own text, "8"
    // here.
    f.TxtCota(12)->setText("8");
    EXPECT_EQ(f.TxtCota(10)->text(), "8");
    f.TxtCota(14)->setText("0");
    EXPECT_EQ(f.TxtCota(14)->text(), "0");
    f.TxtCota(13)->setText("3");
    EXPECT_EQ(f.TxtCota(14)->text(), "0");
    // The comma is read as a decimal sign: 4.5 exceeds the wall's 3 and is cut, whereas the 0
    // above lies within the limit and stays.
    f.TxtCota(14)->setText("4,5");
    EXPECT_EQ(f.TxtCota(14)->text(), "3");

    // Typed key by key, these rules wait for the whole value: a wall of 40
    // passes through 4 and leaves its 25 cm alone, one of 12 holds its 15 cm
    // to 12 once entered, and the clear height is raised once the opening is
    // entered.
    using testsupport::Leave;
    // A new window with default values; f belongs to the old one and is not used from here on.
    // Texts set by code above applied the rules at once, typed keys need an active window with the
    // focus.
    platform::Forms::reset();
    frmMuros& g = window();
    ASSERT_TRUE(testsupport::ShowActive(g));
    testsupport::TypeKeys(*g.TxtCota(6), "40", Leave::Stay);
    EXPECT_EQ(g.TxtCota(4)->text(), "25.00");
    QTest::keyClick(g.TxtCota(6)->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(g.TxtCota(4)->text(), "25.00");
    testsupport::TypeKeys(*g.TxtCota(0), "7", Leave::Stay);
    EXPECT_EQ(g.TxtCota(3)->text(), "5.7");   // computed at each key
    EXPECT_EQ(g.TxtCota(22)->text(), "6.00");
    QTest::keyClick(g.TxtCota(0)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(g.TxtCota(22)->text(), "9.85");
    g.TxtCota(10)->setText("15");
    testsupport::TypeKeys(*g.TxtCota(12), "12", Leave::Stay);
    EXPECT_EQ(g.TxtCota(10)->text(), "15");
    QTest::keyClick(g.TxtCota(12)->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(g.TxtCota(10)->text(), "12");

    using foundations::AlturaCalculo;
    using foundations::AlturaLibre;
    // The text has no leading or trailing zeros. 0.01 / 2 = 0.005 rounds up to .01, and a negative
    // middle part is passed through.
    EXPECT_EQ(AlturaCalculo(0.8, 1.55, 1.3), "2.6");
    EXPECT_EQ(AlturaCalculo(0.01, 0, 0), ".01");   // half away from zero
    EXPECT_EQ(AlturaCalculo(0, -0.25, 0), "-.25");
    // Has a value only when the clear height must be raised, so an empty result tells the caller
    // to leave the box alone.
    EXPECT_EQ(*AlturaLibre(7, 1.55, 1.3, 6), "9.85");
    EXPECT_FALSE(AlturaLibre(1, 1.55, 1.3, 9.85));
    EXPECT_FALSE(AlturaLibre(3, 2, 1, 6));   // equal stays
}

namespace {

// The box loses the focus as when the user leaves it.
void leave(platform::TextBox* box) { ASSERT_TRUE(testsupport::LeaveByTab(*box)); }

} // namespace

TEST_F(Muros, ThinSectionWarningOnLeavingAThicknessBox)
{
    core::Msg.set(1105, QStringLiteral("Espesor escaso."));
    core::Msg.set(1106, QStringLiteral("No es muro de carga."));
    core::Msg.set(1107, QStringLiteral("Espesor"));
    frmMuros& f = window();
    // These are the thickness boxes. 11,5 warns and 11.6 does not, and the typed text is left as
    // it was: the warning corrects nothing.
    for (int i : {6, 7, 8, 9, 12, 13, 16}) {
        f.TxtCota(i)->setText("11,5");
        // Announced before the box is left, since the message comes up during the focus change
        // itself.
        ui.expectMsg(QStringLiteral("Espesor escaso.\rNo es muro de carga."), platform::MsgStyle::Exclamation)
            .title(QStringLiteral("Espesor"));
        leave(f.TxtCota(i));
        EXPECT_EQ(f.TxtCota(i)->text(), "11,5");
    }
    f.TxtCota(6)->setText("11.6");
    leave(f.TxtCota(6));
    f.TxtCota(5)->setText("5");
    leave(f.TxtCota(5));
    // One prompt for each of the seven boxes; neither 11.6 nor the 5 in TxtCota(5), which is not a
    // thickness box, adds another.
    EXPECT_EQ(ui.prompts().size(), 7u);
}

// The warning comes once each time a thin thickness box is left for another
// control: never while another window holds the focus, and never as the
// window closes with the focus in the box.
TEST_F(Muros, TheThinSectionWarningComesOnceForEachLeavingOnly)
{
    core::Msg.set(1105, QStringLiteral("Espesor escaso."));
    core::Msg.set(1106, QStringLiteral("No es muro de carga."));
    core::Msg.set(1107, QStringLiteral("Espesor"));
    const QString warning = QStringLiteral("Espesor escaso.\rNo es muro de carga.");
    frmMuros& f = window();
    ASSERT_TRUE(testsupport::ShowActive(f));
    testsupport::TypeKeys(*f.TxtCota(6), QStringLiteral("11,5"), testsupport::Leave::Stay);
    ASSERT_TRUE(testsupport::AwayAndBack(*f.TxtCota(6), testsupport::Away::AnotherWindow));
    EXPECT_TRUE(ui.prompts().empty());
    ui.expectMsg(warning, platform::MsgStyle::Exclamation).title(QStringLiteral("Espesor"));
    QTest::keyClick(f.TxtCota(6)->lineEdit(), Qt::Key_Tab);
    // Checked before the next expectation is queued, so that the two leavings are told apart.
    ui.verify();
    ui.expectMsg(warning, platform::MsgStyle::Exclamation).title(QStringLiteral("Espesor"));
    ASSERT_TRUE(testsupport::LeaveByTab(*f.TxtCota(6)));   // in again, and out
    ui.verify();

    // The box still holds 11,5 and has the focus, so closing takes the focus from a thin box. The
    // count must stay at the two warnings already given.
    f.TxtCota(6)->lineEdit()->setFocus();
    f.window()->close();
    QApplication::processEvents();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(ui.prompts().size(), 2u);
}

// CONVERTIR pressed with the mouse from a thin box: the warning raised as
// the box is left is answered, and the element is converted.
TEST_F(Muros, CONVERTIRPressedFromAThinBoxConvertsOnceTheWarningIsAnswered)
{
    addElement(*this, wallRows(), "Muro eje 4", "MF");
    frmMuros& f = window();
    f.List1->setListIndex(0);
    ASSERT_TRUE(f.CmdCalcular->enabled());
    ASSERT_TRUE(testsupport::ShowActive(f));
    testsupport::TypeKeys(*f.TxtCota(6), QStringLiteral("11,5"), testsupport::Leave::Stay);
    {
        // Lives only in this block. The message takes the focus in the middle of the mouse press,
        // and the press must still reach the button after the answer.
        testsupport::RealMessages messages;
        QTest::mousePress(f.CmdCalcular->widget(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(messages.answered().size(), 1);
    }
    EXPECT_TRUE(f.lastSaveDone());
    // The thin value is stored as typed, comma included.
    EXPECT_TRUE(readFile(path("Muro eje 4.~MF")).contains("TxtCota(6) [TextBox]\t.Text\t11,5\r\n"));
}

TEST_F(Muros, ExecutionCategoriesText)
{
    // Each message holds its own number, so the expected text shows the order directly. 1067 and
    // 1069 appear twice: once in the run up to 1071 and again before 1072.
    for (int i = 1060; i <= 1073; ++i)
        core::Msg.set(i, QStringLiteral("m%1").arg(i));
    QString expected = "m1060";
    for (int i = 1061; i <= 1071; ++i)
        expected += QStringLiteral("\r\nm%1").arg(i);
    expected += "\r\nm1067\r\nm1069\r\nm1072\r\nm1073";
    ui.expectMsg(expected, platform::MsgStyle::Question);
    window().cmdCatUso->click();
}

TEST(WallLoads, StoreySumsHeadSlabAndWeightedFactor)
{
    core::BuildingData d;
    d.CargaPermP = {0.1f, 0.2f, 0.3f, 0.4f};
    d.SobrUsoP = {0.05f, 0.15f, 0.25f, 0.35f};
    d.CargaPermS = {0, 0.5f, 0.6f};
    d.SobrUsoS = {0, 0.45f, 0.55f};
    struct Case {
        int p;
        float G, Q, GForj, QForj;
    } cases[] = {
        {0, 0.1f, 0.05f, 0.1f, 0.05f},
        {2, 0.6f, 0.45f, 0.3f, 0.25f},
        {4, 1.5f, 1.25f, 0.5f, 0.45f},   // the basement entry i - NumPlantas
        {5, 2.1f, 1.8f, 0.6f, 0.55f},
    };
    for (const Case& c : cases) {
        const auto r = foundations::CalCargas(c.p, d, 3, 2.5f);
        EXPECT_EQ(r.planta, c.p + 1);
        EXPECT_NEAR(r.G, c.G, 1e-6) << c.p;
        EXPECT_NEAR(r.Q, c.Q, 1e-6) << c.p;
        EXPECT_FLOAT_EQ(r.GForjado, c.GForj) << c.p;
        EXPECT_FLOAT_EQ(r.QForjado, c.QForj) << c.p;
        EXPECT_FLOAT_EQ(r.coefPonderacion, float((1.35 * double(r.G) + 1.5 * double(r.Q)) / (double(r.G) + double(r.Q))));
        EXPECT_EQ(r.gammaM, 2.5f);
    }
    // No carried load: the factor of the permanent load. Entries beyond the
    // building data count as none.
    const auto none = foundations::CalCargas(2, core::BuildingData{}, 3, 0);
    // With G + Q = 0 the weighted mean would divide by zero, so 1.35 is given instead.
    EXPECT_EQ(none.G + none.Q, 0);
    EXPECT_EQ(none.coefPonderacion, 1.35f);
    // An index far past the arrays keeps the full sum of 2.1, and its own slab counts as 0.
    const auto far = foundations::CalCargas(30, d, 3, 0);
    EXPECT_NEAR(far.G, 2.1f, 1e-6);
    EXPECT_EQ(far.GForjado, 0);
}

// A load of zero, a negative thickness and an empty one do not stop the saving; both texts reach
// the file exactly as they stand in the boxes.
TEST_F(Muros, WallWithNoCarriedLoadIsStillSaved)
{
    frmMuros& f = window();
    f.txtTitulo->setText("MF-0");
    f.TxtCota(6)->setText("-3");
    f.TxtCota(13)->setText("");
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_FALSE(f.LbInadmisible->visible());
    EXPECT_EQ(f.cargas().coefPonderacion, 1.35f);
    EXPECT_EQ(f.cargas().gammaM, 2.5f);
    const QStringList written = lines(readFile(path("MF-0.~MF")));
    EXPECT_TRUE(written.contains("TxtCota(6) [TextBox]\t.Text\t-3"));
    EXPECT_TRUE(written.contains("TxtCota(13) [TextBox]\t.Text\t"));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  0");   // the version of the element last read
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(Muros, MasonryToolWritesItsValuesBack)
{
    building::registerBuildingWindows();
    foundations::registerFoundationWindows();
    frmMuros& f = window();
    QString fk, gm, dens;
    // Runs while the tool is open as a modal window. The values are copied out before unload(),
    // which ends the modal call and lets the wall window take them over.
    ui.expectModal(QStringLiteral("frmFabrica"), [&](platform::Form& form) {
        auto& fab = static_cast<building::tools::frmFabrica&>(form);
        fab.CmbCatEjec->setListIndex(2);
        fk = fab.TxtQ(3)->text();
        gm = fab.txtGm->text();
        dens = fab.TxtDensidad->text();
        fab.unload();
    });
    f.cmdDefRes->click();
    // Without this, two empty texts would compare equal and the test would pass with nothing
    // written back.
    ASSERT_FALSE(fk.isEmpty());
    EXPECT_EQ(f.TxtQ(0)->text(), fk);
    EXPECT_EQ(f.TxCoefMin->text(), gm);
    EXPECT_EQ(f.TxtDensidad->text(), dens);
    EXPECT_EQ(f.CmbCatEjec->text(), " C");
}

TEST_F(Muros, VersionThreeElementConvertsWithEveryStoredValue)
{
    const auto rows = wallRows();
    addElement(*this, rows, "Muro eje 4", "MF");
    frmMuros& f = window();
    // Loaded over a window that shows other values.
    f.TxtCota(2)->setText("1.10");
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(f.TxtCota(23)->text(), "1.45");
    EXPECT_EQ(f.boceto().at("Shape1").top, frmMuros::YSupArr);   // drawn without the upper opening
    // Storey index 3 with position 3 gives section 3, and the dimensions stand at 3075.
    EXPECT_TRUE(f.PctSeccMuro(3)->visible());
    EXPECT_EQ(f.boceto().at("PctCotas(1)").left, 3075);
    EXPECT_EQ(lines(readFile(path("Muro eje 4.~MF"))), expectedTabLines(rows, "Muro eje 4"));
    EXPECT_TRUE(ui.prompts().empty());
}

// Compares nothing: it only leaves pictures of the window, empty and with an element loaded, to be
// judged by eye.
TEST_F(Muros, PictureForALook)
{
    addElement(*this, wallRows(), "Muro eje 4", "MF");
    frmMuros& f = window();
    grabForALook(f, "frmMuros.png");
    f.List1->setListIndex(0);
    grabForALook(f, "frmMuros-cargado.png");
}
