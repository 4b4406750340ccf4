// The cantilever retaining wall window: control order, the fresh window,
// SI cohesions, the footing width and the pictures for zero values, the
// clamp of the front soil, both preset lists and the wall friction, the
// masonry type, the shared design values and the conversion of a version-3
// element.
#include "foundation_support.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include "foundations/frmMuroCont.h"
#include "support/element_TypedFresh.h"

using namespace foundation_test;
using foundations::frmMuroCont;

namespace {

// The masonry values go into the project data in the constructor, ahead of the first window()
// call, because the form reads them on loading: 450 appears as "45" in TxtQ(5) and 2.5 as "2,50"
// in TxCoefAcc.
struct Cont : Project {
    Cont()
    {
        core::Datos.ResFabrica = 450;
        core::Datos.CoefFabrica = 2.5f;
        core::Datos.DensFabrica = 1900;
    }
    frmMuroCont& window() { return platform::Forms::get<frmMuroCont>(); }
};

// The order is not numeric: TxtRes1 runs 0 to 2 and then 4, 3, and TxCotaMuro(10) down to (6)
// comes near the end. Sorting the entries would break the match with the stored files.
const char* kOrder =
    "CmbTipo C | ChkMortero K | TxtDensFabr T | TxCoefAcc T | TxtQ(5) T | CmbHorm C | CmbAcero C | cmbControl C | "
    "CmbRecub C | TxtRes1(0..2) T | TxtRes1(4,3) T | Text2 T | Text3 T | CmbTerreno C | Text4 T | Text5 T | "
    "TxtQ(2) T | Check1 K | chkEmpPasivo K | Text1 T | OptDelta(0..2) O | CmbTerr C | TxtDensidad T | "
    "TxtAngulo T | TxtCohesion T | TxtQ(0) T | TxtQ(1) T | txtTitulo T | TxtCotaTacon T | TxtCotaSuelo T | "
    "UCArmMuro(0) Z | UCArmMuro(2) Z | UCArmMuro(3) Z | UCArmZap(3,2,1) Z | TxCotaMuro(3) T | TxCotaAlto T | "
    "TxCotaAncho T | TxCotaMuro(2) T | TxCotaMuro(0) T | TxVuelo(0) T | TxVuelo(1) T | TxCotaMuro(1) T | "
    "TxtQ(3) T | UCArmMuro(1) Z | UCArmZap(0) Z | TxCotaMuro(10,9,8,7,6) T | TxtQ(4) T | TxCotaMuro(5) T | "
    "TxCotaMuro(4) T";

} // namespace

TEST_F(Cont, StoredControlsFollowTheFileOrder)
{
    const QStringList order = expandOrder(QString::fromLatin1(kOrder));
    // Checks that the shorthand expands to the full 60 names before it is used as the reference.
    ASSERT_EQ(order.size(), 60);
    EXPECT_EQ(frmMuroCont::OrdenControles(), order);
    EXPECT_EQ(storedOrder(window()), order);
}

// The starting point that the other tests build on: concrete sketches shown, masonry ones hidden,
// and no moment arrow of either sign because the moment is zero.
TEST_F(Cont, FreshWindowShowsTheConcreteWall)
{
    Separator comma(",");
    frmMuroCont& f = window();
    EXPECT_TRUE(f.PictMurHor->visible());
    EXPECT_FALSE(f.PictMurFab->visible());
    EXPECT_TRUE(f.PictDatHor->visible());
    EXPECT_EQ(f.Text1->text(), "20");
    EXPECT_EQ(f.CmbRecub->text(), "50");
    // The stem of 35 and the toes of 60 and 55 add up to 150.
    EXPECT_EQ(f.TxCotaAncho->text(), "150");
    EXPECT_TRUE(f.ImgAxil(0)->visible());
    EXPECT_FALSE(f.ImgMtoMas(0)->visible());
    EXPECT_FALSE(f.ImgMtoMenos(0)->visible());
    // The soil stress keeps two decimals, "2,50", while the load in TxtQ(3) is written as "0,3"
    // without padding.
    EXPECT_EQ(f.TxtQ(2)->text(), "2,50");
    EXPECT_EQ(f.TxtQ(5)->text(), "45");
    EXPECT_EQ(f.TxCoefAcc->text(), "2,50");
    EXPECT_EQ(f.TxtDensFabr->text(), "1900");
    EXPECT_EQ(f.TxtCohesion->text(), "1");
    EXPECT_EQ(f.Text4->text(), "1");
    EXPECT_EQ(f.TxtQ(3)->text(), "0,3");
    EXPECT_FALSE(f.LblRes1(3)->visible());
    EXPECT_FALSE(f.LblRes1(5)->visible());
    EXPECT_TRUE(f.ShFabrica->visible());
    // This dimension belongs to joints without mortar, so it stays hidden until the stored element
    // further down brings it up.
    EXPECT_FALSE(f.TxCotaMuro(6)->visible());
    EXPECT_EQ(f.UCArmMuro(0)->Separacion(), "18");
    EXPECT_EQ(f.UCArmZap(0)->NumBarras(), "6");
    grabForALook(f, "frmMuroCont.png");
}

// The unit system is chosen before the window loads. Cohesions and loads are then ten times the
// other system's figures (1 becomes 10, 0.3 becomes 3), while stresses are a tenth (2.50 becomes
// 0.25, 45 becomes 4.5).
TEST_F(Cont, SiProjectCohesionsAndLoads)
{
    core::Units.SistUnidades = 0;
    frmMuroCont& f = window();
    EXPECT_EQ(f.TxtCohesion->text(), "10");
    EXPECT_EQ(f.Text4->text(), "10");
    EXPECT_EQ(f.TxtQ(3)->text(), "3");
    EXPECT_EQ(f.TxtQ(0)->text(), "50");
    EXPECT_EQ(f.TxtQ(2)->text(), "0.25");
    EXPECT_EQ(f.TxtQ(5)->text(), "4.5");
    f.CmbTerreno->setListIndex(4);   // "Arcilla blanda"
    // The same entry writes "2.5" in the other unit system, so the presets are converted as well
    // as the initial values.
    EXPECT_EQ(f.Text4->text(), "25");
}

// The width is recomputed whenever the stem base or a toe changes, and each picture has a variant
// for a zero value.
TEST_F(Cont, FootingWidthAndPicturesForZeroValues)
{
    frmMuroCont& f = window();
    f.TxVuelo(0)->setText("0");
    EXPECT_FALSE(f.ImgIzqSi->visible());
    EXPECT_TRUE(f.ImgIzqNo->visible());
    EXPECT_EQ(f.TxCotaAncho->text(), "90");   // 35 + 55
    // An empty box counts as zero: the toe's picture changes and the width falls to the stem
    // alone, 35.
    f.TxVuelo(1)->setText("");
    EXPECT_TRUE(f.ImgDerNo->visible());
    EXPECT_EQ(f.TxCotaAncho->text(), "35");
    // With both toes at zero the width is the stem base, and 40.4 is shown rounded as "40".
    f.TxCotaMuro(2)->setText("40,4");
    EXPECT_EQ(f.TxCotaAncho->text(), "40");
    f.TxtCotaTacon->setText("0");
    EXPECT_TRUE(f.ImgTaconNo->visible());
    EXPECT_FALSE(f.ImgTaconSi->visible());
    // Both signs of the slope use the inclined picture; the horizontal one is for zero alone.
    for (const char* v : {"0", "-10", "15"}) {
        f.TxCotaMuro(3)->setText(QString::fromLatin1(v));
        EXPECT_EQ(f.ImgHQHoriz->visible(), QLatin1String(v) == QLatin1String("0")) << v;
        EXPECT_EQ(f.ImgHQIncli->visible(), QLatin1String(v) != QLatin1String("0")) << v;
    }
    f.TxCotaMuro(4)->setText("0");
    EXPECT_TRUE(f.ImgFQHoriz->visible());
    f.TxtQ(1)->setText("-1");
    // The arrow exists twice in the control array, and both copies must follow the sign of the
    // moment.
    EXPECT_TRUE(f.ImgMtoMenos(0)->visible());
    EXPECT_TRUE(f.ImgMtoMenos(1)->visible());
    f.TxtQ(0)->setText("0");
    EXPECT_FALSE(f.ImgAxil(1)->visible());
}

// The soil in front may not stand above the stem, TxCotaMuro(0). The limit works from both sides:
// a soil set too high is cut down, and lowering the stem pulls the soil down with it.
TEST_F(Cont, FrontSoilIsHeldToTheStemHeight)
{
    frmMuroCont& f = window();
    // The stem starts at 220, so 250 is cut to 220. A stem of 150 then takes the soil to 150, and
    // a soil of 100 is below the limit and stays.
    f.TxtCotaSuelo->setText("250");
    EXPECT_EQ(f.TxtCotaSuelo->text(), "220");
    f.TxCotaMuro(0)->setText("150");
    EXPECT_EQ(f.TxtCotaSuelo->text(), "150");
    f.TxtCotaSuelo->setText("100");
    EXPECT_EQ(f.TxtCotaSuelo->text(), "100");

    // Typed key by key, the soil is held to the stem once the value is
    // whole: a stem of 300 passes through 3 and leaves the soil alone; a
    // soil of 250 over a stem of 220 ends at the stem, as set whole.
    using testsupport::Leave;
    // A new window brings back the stem of 220 and drops the values set above.
    platform::Forms::reset();
    frmMuroCont& g = window();
    g.TxtCotaSuelo->setText("150");
    ASSERT_TRUE(testsupport::ShowActive(g));
    // Leave::Stay keeps the focus in the box, so the soil is checked before the entry is finished
    // and again after Tab. A limit applied at every key would cut 150 to 3 at the first digit.
    testsupport::TypeKeys(*g.TxCotaMuro(0), "300", Leave::Stay);
    EXPECT_EQ(g.TxtCotaSuelo->text(), "150");
    QTest::keyClick(g.TxCotaMuro(0)->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(g.TxtCotaSuelo->text(), "150");
    testsupport::TypeKeys(*g.TxCotaMuro(0), "220");
    testsupport::TypeKeys(*g.TxtCotaSuelo, "250", Leave::Stay);
    // While the focus is still in the box the value above the stem stands; Return completes the
    // entry and cuts it to 220.
    EXPECT_EQ(g.TxtCotaSuelo->text(), "250");
    QTest::keyClick(g.TxtCotaSuelo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(g.TxtCotaSuelo->text(), "220");
    // Leaving the box here completes the entry, so the lower stem of 90 pulls the soil down at
    // once.
    testsupport::TypeKeys(*g.TxCotaMuro(0), "90");
    EXPECT_EQ(g.TxtCotaSuelo->text(), "90");
}

// Two soils and one friction are linked here. The friction comes from the backfill angle, two
// thirds of it under OptDelta(0) and one third under OptDelta(1), with decimals dropped. The
// backfill depends on the foundation soil only under entry 7.
TEST_F(Cont, BackfillAndFoundationPresetsAndTheFriction)
{
    frmMuroCont& f = window();
    f.CmbTerr->setListIndex(6);   // "Pedraplén"
    EXPECT_EQ(f.TxtAngulo->text(), "40");
    EXPECT_EQ(f.TxtCohesion->text(), "0");
    // Two thirds of 40 is 26.67, shown as 26; one third is 13.33, shown as 13.
    EXPECT_EQ(f.Text1->text(), "26");
    EXPECT_FALSE(f.TxtAngulo->enabled());
    f.OptDelta(1)->setValue(true);
    EXPECT_EQ(f.Text1->text(), "13");
    // Under OptDelta(2) the friction is the user's own, so changing the backfill preset leaves the
    // 9 alone.
    f.OptDelta(2)->setValue(true);
    f.Text1->setText("9");
    f.CmbTerr->setListIndex(1);
    EXPECT_EQ(f.Text1->text(), "9");
    f.OptDelta(1)->setValue(true);

    f.CmbTerreno->setListIndex(1);   // "Arenas": the friction stays with the backfill "Grava"
    EXPECT_EQ(f.Text2->text(), "32");
    // A third of the foundation soil's angle of 32 would be 10, so a 13 here proves that the
    // backfill angle is still the one in use.
    EXPECT_EQ(f.Text1->text(), "13");
    EXPECT_EQ(f.Text5->text(), "0.55");
    EXPECT_FALSE(f.Text2->enabled());
    f.OptDelta(0)->setValue(true);
    f.CmbTerreno->setListIndex(3);   // "Limos", under "Alto" too
    EXPECT_EQ(f.Text1->text(), "26");
    f.CmbTerreno->setListIndex(4);
    EXPECT_EQ(f.Text4->text(), "2.5");
    // The backfill copies density, cohesion and angle from the foundation soil, and the friction
    // follows: two thirds of 20 is 13.
    f.CmbTerr->setListIndex(7);   // "Idem Terreno"
    EXPECT_EQ(f.TxtDensidad->text(), "2000");
    EXPECT_EQ(f.TxtCohesion->text(), "2.5");
    EXPECT_EQ(f.TxtAngulo->text(), "20");
    EXPECT_EQ(f.Text1->text(), "13");
    f.CmbTerreno->setListIndex(3);   // the backfill follows the foundation soil, the friction the backfill
    EXPECT_EQ(f.TxtDensidad->text(), "1900");
    EXPECT_EQ(f.TxtCohesion->text(), "10");
    EXPECT_EQ(f.TxtAngulo->text(), "25");
    // The change passes through two links, foundation soil to backfill and backfill angle to
    // friction: 25 gives 16.67, shown as 16.
    EXPECT_EQ(f.Text1->text(), "16");
    f.CmbTerreno->setListIndex(0);
    EXPECT_TRUE(f.Text2->enabled());
    // Entry 0 unlocks the foundation boxes, and a typed angle travels the same path as a preset:
    // 36 reaches the backfill and gives a friction of 24.
    f.Text2->setText("36");
    EXPECT_EQ(f.TxtAngulo->text(), "36");
    EXPECT_EQ(f.Text1->text(), "24");

    f.CmbTerr->setListIndex(0);
    f.Text2->setText("30");   // a backfill of its own no longer follows
    EXPECT_EQ(f.TxtAngulo->text(), "36");
    // An empty angle must give an empty friction, not "0", and must not raise a prompt, since the
    // box is also empty for a moment while a new value is typed.
    f.TxtAngulo->setText("");   // cleared: no friction
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_TRUE(ui.prompts().empty());
}

// Covers the change of sketches first, and then the values that the main button places in
// controls::Calc for use outside the window.
TEST_F(Cont, MasonryTypeSwapsSketchesAndTheMainButtonSharesTheDesignValues)
{
    frmMuroCont& f = window();
    f.CmbTipo->setListIndex(1);
    EXPECT_TRUE(f.PictMurFab->visible());
    EXPECT_TRUE(f.PictDatFab->visible());
    EXPECT_FALSE(f.PictMurHor->visible());
    EXPECT_FALSE(f.TxtRes1(2)->visible());
    EXPECT_FALSE(f.LblRes2(1)->visible());
    // The material lists have not been touched yet, so the first calculation takes concrete, steel
    // and control level from these project values.
    core::Datos.TipoHormigon = 3;
    core::Datos.TipoArmadura = 1;
    core::Datos.NivelControl = 0;
    f.CmbRecub->setListIndex(5);
    // A negative stem and a small footing do not stop the main button: the element is still saved.
    f.TxCotaMuro(0)->setText("-100");
    f.TxCotaAlto->setText("10");
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    // A reference to the shared data, not a copy, so after the second click the same name shows
    // the new results.
    const controls::CalculationData& c = controls::Calc;
    EXPECT_FLOAT_EQ(c.Fck, 2500);
    EXPECT_FLOAT_EQ(c.Fyk, 51000);
    EXPECT_FLOAT_EQ(c.GammaG, 1.6f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.8f);
    EXPECT_FLOAT_EQ(c.Fcd, 1000);   // reduced control
    EXPECT_FLOAT_EQ(c.Fyd, 0.75f * 51000 / 1.15f);
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.04f);
    // Entries chosen in the window now take the place of the project's values: Fck rises to 5000,
    // Fcd becomes 5000 / 1.5, and the load factor drops from 1.6 to 1.35.
    f.CmbHorm->setListIndex(9);
    f.cmbControl->setListIndex(3);
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(c.Fck, 5000);
    EXPECT_FLOAT_EQ(c.Fcd, 5000 / 1.5f);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
}

namespace {

// Stored values for a masonry wall, in the order of kOrder. The width agrees with its parts, 40 +
// 0 + 130 = 170, and so does the friction: a third of 37 is 12. The foundation boxes do not hold
// what the CmbTerreno preset would write, so a preset applied again on loading would show.
std::vector<Stored> contRows()
{
    std::vector<Stored> rows{
        C("CmbTipo", 1), K("ChkMortero", 0), T("TxtDensFabr", "2100"), T("TxCoefAcc", "2,00"), T("TxtQ(5)", "55"),
        C("CmbHorm", 2, 5), C("CmbAcero", 1), C("cmbControl", 2), C("CmbRecub", 6), T("TxtRes1(0)", ""),
        T("TxtRes1(1)", ""), T("TxtRes1(2)", ""), T("TxtRes1(4)", ""), T("TxtRes1(3)", ""), T("Text2", "33"),
        T("Text3", "1850"), C("CmbTerreno", 3), T("Text4", "1,5"), T("Text5", "0,4"), T("TxtQ(2)", "1.8"),
        K("Check1", 0), K("chkEmpPasivo", 1), T("Text1", "12"), O("OptDelta(0)", false), O("OptDelta(1)", true),
        O("OptDelta(2)", false), C("CmbTerr", 2), T("TxtDensidad", "1550"), T("TxtAngulo", "37"),
        T("TxtCohesion", "0,2"), T("TxtQ(0)", "6"), T("TxtQ(1)", "-2"), T("txtTitulo", "x"),
        T("TxtCotaTacon", "0"), T("TxtCotaSuelo", "300"),   // above the stem: kept as stored
        Z("UCArmMuro(0)", "7", "16", "15"), Z("UCArmMuro(2)", "5", "10", "22"), Z("UCArmMuro(3)", "4", "20", "30"),
        Z("UCArmZap(3)", "8", "12", "12"), Z("UCArmZap(2)", "9", "12", "11"), Z("UCArmZap(1)", "3", "25", "45"),
        T("TxCotaMuro(3)", "0"), T("TxCotaAlto", "60"), T("TxCotaAncho", "170"), T("TxCotaMuro(2)", "40"),
        T("TxCotaMuro(0)", "250"), T("TxVuelo(0)", "0"), T("TxVuelo(1)", "130"), T("TxCotaMuro(1)", "25"),
        T("TxtQ(3)", "0,6"), Z("UCArmMuro(1)", "6", "8", "18"), Z("UCArmZap(0)", "10", "16", "10"),
        T("TxCotaMuro(10)", "15"), T("TxCotaMuro(9)", "70"), T("TxCotaMuro(8)", "100"), T("TxCotaMuro(7)", "200"),
        T("TxCotaMuro(6)", "45"), T("TxtQ(4)", "2"), T("TxCotaMuro(5)", "35"), T("TxCotaMuro(4)", "10"),
    };
    return rows;
}

} // namespace

// The pictures must follow the stored values just as they follow typed ones, yet the values must
// reach the new file untouched, including a front soil of 300 over a stem of 250.
TEST_F(Cont, VersionThreeElementConvertsWithEveryStoredValue)
{
    addElement(*this, contRows(), "Muro C-1", "ZO");
    frmMuroCont& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_TRUE(f.PictMurFab->visible());
    EXPECT_TRUE(f.TxCotaMuro(6)->visible());   // no mortar in the joints
    EXPECT_TRUE(f.ImgIzqNo->visible());
    EXPECT_TRUE(f.ImgHQHoriz->visible());
    EXPECT_EQ(lines(readFile(path("Muro C-1.~ZO"))), expectedTabLines(contRows(), "Muro C-1"));
}

namespace {

// contRows() as a concrete wall whose computed boxes agree with their
// inputs, the foundation soil typed ("Definir datos..."), with `changes`.
std::vector<Stored> consistentRows(const std::vector<Stored>& changes)
{
    std::vector<Stored> rows = contRows();
    // The soil height of 40 lies below the stem of 250, so the limit on the front soil has nothing
    // to correct in these rows.
    const std::vector<Stored> base{C("CmbTipo", 0), C("CmbTerreno", 0), T("TxtCotaSuelo", "40")};
    // The base comes first and the caller's changes second, so a change wins where both name the
    // same control. A name that matches no row is ignored without notice, so spelling matters.
    for (const std::vector<Stored>* list : {&base, &changes})
        for (const Stored& change : *list)
            for (Stored& row : rows)
                if (row.name == change.name)
                    row = change;
    return rows;
}

} // namespace

// Compares two routes to the same wall: a stored element that is loaded and then changed, and a
// new window where everything is typed. Each dependent box should end with the same value on both.
TEST_F(Cont, BackfillAndFrictionOfAStoredWallFollowTheSoilLikeTypedFresh)
{
    // The backfill repeats the foundation soil's 1850, "1,5" and 33, and the friction of 22 is two
    // thirds of 33, so the rows are consistent before the change is made.
    const std::vector<Stored> idemTerreno = consistentRows(
        {C("CmbTerr", 7), T("TxtDensidad", "1850"), T("TxtCohesion", "1,5"), T("TxtAngulo", "33"),
         O("OptDelta(0)", true), O("OptDelta(1)", false), T("Text1", "22")});
    // The friction of 10 is a third of 30. OptDelta(1) and the backfill entry come unchanged from
    // contRows().
    const std::vector<Stored> arenaBajo =
        consistentRows({T("TxtDensidad", "1500"), T("TxtCohesion", "0"), T("TxtAngulo", "30"), T("Text1", "10")});
    // Packs what the comparison needs: a maker for the loaded window, a maker for the empty one,
    // the controls to type in order, and the click that saves.
    const auto steps = [this](const std::vector<Stored>& rows) {
        // The rows are captured by copy, so the returned functions do not depend on how long the
        // argument lives. TxCotaAncho is left out of the typed list because it is computed from
        // the stem and the toes.
        return testsupport::TypedFresh{
            [this, rows]() -> platform::Form& {
                // Each maker resets the forms first, so nothing from the previous run remains in
                // the window it returns.
                platform::Forms::reset();
                addElement(*this, rows, "Muro C-2", "ZO");
                frmMuroCont& f = window();
                f.List1->setListIndex(0);
                return f;
            },
            [this]() -> platform::Form& {
                platform::Forms::reset();
                return window();
            },
            // The backfill under a preset and the friction under "Alto" or
            // "Bajo" are computed; the foundation soil is typed before the
            // backfill that may copy it.
            {"CmbTipo", "ChkMortero", "TxtDensFabr", "TxCoefAcc", "TxtQ(5)", "CmbHorm", "CmbAcero", "cmbControl",
             "CmbRecub", "CmbTerreno", "Text2", "Text3", "Text4", "Text5", "Check1", "TxtQ(2)", "chkEmpPasivo",
             "OptDelta(0)", "OptDelta(1)", "OptDelta(2)", "CmbTerr", "TxtQ(0)", "TxtQ(1)", "txtTitulo",
             "TxtCotaTacon", "TxtCotaSuelo", "UCArmMuro(0)", "UCArmMuro(2)", "UCArmMuro(3)", "UCArmZap(3)",
             "UCArmZap(2)", "UCArmZap(1)", "TxCotaMuro(3)", "TxCotaAlto", "TxCotaMuro(2)", "TxCotaMuro(0)",
             "TxVuelo(0)", "TxVuelo(1)", "TxCotaMuro(1)", "TxtQ(3)", "UCArmMuro(1)", "UCArmZap(0)", "TxCotaMuro(10)",
             "TxCotaMuro(9)", "TxCotaMuro(8)", "TxCotaMuro(7)", "TxCotaMuro(6)", "TxtQ(4)", "TxCotaMuro(5)",
             "TxCotaMuro(4)"},
            [](platform::Form& f) { static_cast<frmMuroCont&>(f).CmdCalcular_Click(); }};
    };
    auto soil = [](int entry) {
        return [entry](platform::Form& f) { static_cast<frmMuroCont&>(f).CmbTerreno->setListIndex(entry); };
    };
    // Sets the box through its "Text" property by control name, which lets one helper serve all
    // the typed changes.
    auto typed = [](const char* box, const char* text) {
        return [box, text](platform::Form& f) { f.control(QString::fromLatin1(box)).set(QStringLiteral("Text"), text); };
    };
    // Each row changes one property of the foundation soil, so a link that is missing for density,
    // angle or cohesion is reported by its own name.
    const testsupport::FollowRow underIdemTerreno[] = {
        {"foundation soil \"Limos\"", soil(3)},
        {"foundation angle 33 -> 28", typed("Text2", "28")},
        {"foundation density 1850 -> 1950", typed("Text3", "1950")},
        {"foundation cohesion 1,5 -> 2", typed("Text4", "2")},
    };
    for (const testsupport::FollowRow& row : underIdemTerreno)
        testsupport::expectFollowsLikeTypedFresh(steps(idemTerreno), row);
    // A backfill of its own ("Arena") keeps its friction under "Bajo".
    testsupport::expectFollowsLikeTypedFresh(steps(arenaBajo), {"foundation soil \"Arenas\"", soil(1)});
}

// Loads the masonry element through the list, giving a second picture beside the concrete one of
// the fresh window.
TEST_F(Cont, PictureForALook)
{
    addElement(*this, contRows(), "Muro C-1", "ZO");
    frmMuroCont& f = window();
    f.List1->setListIndex(0);
    grabForALook(f, "frmMuroCont-fabrica.png");
}
