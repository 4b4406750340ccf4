// The timber column window: control order, the fresh window, the span check
// with the section sizes (also for an element saved while it held a load
// back), the factors each handler refreshes, a version-3 element converted
// through the window with every stored value kept, the main button's values,
// a damaged file, and a picture of a loaded element.
#include "concrete_floors/floors_fixture.h"
#include "steel_timber/buckling_clicks.h"
#include "steel_timber/column_rows.h"
#include "steel_timber/example_fixture.h"
#include "support/element_TypedFresh.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include "building/common/ColumnLoads.h"
#include "core/Subrut.h"
#include "steel_timber/CalculoAcero.h"
#include "steel_timber/RegisterWindows.h"
#include "steel_timber/frmPilMade.h"

#include <functional>

using namespace floors_test;
using steel_timber::frmPilMade;

namespace {

const QStringList kFileOrder = {
    "CmbPlanta",  "CmbServi",   "CmbResis",  "TxtRes1",   "TxtRes2",  "TxtRes3",     "TxtBetaX",
    "TxtBetaY",   "ChkArriostradaX", "ChkArriostradaY", "CmbForma", "txtTramo(4)", "txtTramo(3)",
    "txtTramo(0)", "CmbUso",    "TxtEF",     "TxtPorcent", "LePil(8)", "LePil(9)",    "LePil(10)",
    "LePil(11)",  "LePil(0)",   "LePil(1)",  "LePil(2)",  "LePil(3)", "LePil(4)",    "LePil(5)",
    "LePil(6)",   "LePil(7)",   "cmbesviada", "LePil(12)", "ChRotI",  "ChRotS",      "TxtQ(2)",
    "TxtQ(1)",    "TxtQ(3)",    "TxtQ(0)",   "ChPilSup",  "OpPosPil(2)", "OpPosPil(1)", "OpPosPil(0)",
    "txtTitulo",
};

using TimberColumn = FloorsWindow<frmPilMade>;

// N, Mx, My, betaX, betaY as shown.
QStringList shown(frmPilMade& f)
{
    return {f.TxtQ(3)->text(), f.TxtQ(1)->text(), f.TxtQ(2)->text(), f.TxtBetaX->text(), f.TxtBetaY->text()};
}

Stored text(const char* name, const char* v)
{
    return {name, Text, {u'"' + QString::fromUtf8(v) + u'"'}, {QString::fromUtf8(v)}};
}

// Every stored control with a value other than the window's own: a circular
// corner column of the first storey below the top, both ends hinged, no
// column above (which the storey would tick), and results of the old version.
std::vector<Stored> columnRows()
{
    return {
        {"CmbPlanta", Combo, {"1"}, {"1"}},
        {"CmbServi", Combo, {"2"}, {"2"}},
        {"CmbResis", Combo, {"17"}, {"17"}},
        text("TxtRes1", "1.25"),
        text("TxtRes2", "1,40"),
        text("TxtRes3", "0.95"),
        text("TxtBetaX", "0.91"),
        text("TxtBetaY", "1,12"),
        {"ChkArriostradaX", Check, {"0"}, {"0"}},
        {"ChkArriostradaY", Check, {"0"}, {"0"}},
        {"CmbForma", Combo, {"1"}, {"1"}},
        text("txtTramo(4)", "24"),
        text("txtTramo(3)", "36"),
        text("txtTramo(0)", "28"),
        {"CmbUso", Combo, {"1"}, {"1"}},
        text("TxtEF", "60"),
        text("TxtPorcent", "75"),
        text("LePil(8)", "5.25"),
        text("LePil(9)", "1.10"),
        text("LePil(10)", "4.70"),
        text("LePil(11)", "4.40"),
        text("LePil(0)", "4.20"),
        text("LePil(1)", "4.80"),
        text("LePil(2)", "5.50"),
        text("LePil(3)", "5.30"),
        text("LePil(4)", "4.40"),
        text("LePil(5)", "5.20"),
        text("LePil(6)", "1.20"),
        text("LePil(7)", "0.90"),
        {"cmbesviada", Combo, {"3"}, {"3"}},
        text("LePil(12)", "3.25"),
        {"ChRotI", Check, {"1"}, {"1"}},
        {"ChRotS", Check, {"1"}, {"1"}},
        text("TxtQ(2)", "1,25"),
        text("TxtQ(1)", "3.40"),
        text("TxtQ(3)", "65.19"),
        text("TxtQ(0)", "1200"),
        {"ChPilSup", Check, {"0"}, {"0"}},
        {"OpPosPil(2)", Option, {"#TRUE#"}, {"True"}},
        {"OpPosPil(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpPosPil(0)", Option, {"#FALSE#"}, {"False"}},
        {"txtTitulo", Text, {}, {}},
    };
}

} // namespace

TEST_F(TimberColumn, StoredControlsFollowTheFileOrderAndTheWindowIsRegistered)
{
    ASSERT_EQ(kFileOrder.size(), 42);
    EXPECT_EQ(frmPilMade::OrdenControles(), kFileOrder);
    EXPECT_EQ(createdStored(window()), kFileOrder);
    EXPECT_EQ(window().elementCode(), "MC");
    steel_timber::registerSteelTimberWindows();
    EXPECT_NE(dynamic_cast<frmPilMade*>(platform::Forms::instance(QStringLiteral("FRMPILMADE"))), nullptr);
}

TEST_F(TimberColumn, FreshWindowShowsTheTopColumnAtTheCentre)
{
    frmPilMade& f = window();
    EXPECT_EQ(f.caption(), "Pilares de Madera");
    EXPECT_EQ(f.txtTitulo->text(), "Pilar Madera 01");
    ASSERT_EQ(f.CmbPlanta->listCount(), 5);
    EXPECT_EQ(f.CmbResis->listCount(), 20);
    EXPECT_EQ(f.CmbResis->list(19), "GL36");
    EXPECT_EQ(f.CmbServi->list(3), "Clase 3");
    EXPECT_EQ(f.cmbesviada->listCount(), 12);
    EXPECT_TRUE(f.OpPosPil(0)->value());
    EXPECT_EQ(f.ChPilSup->value(), 0);
    EXPECT_FALSE(f.ChPilSup->visible());
    EXPECT_EQ(f.LePil(12)->text(), "3.00");
    EXPECT_EQ(f.LePil(8)->text(), "5.15");
    EXPECT_EQ(f.TxtQ(0)->text(), "0");
    // No enclosure box at the centre, nor its unit; the forces keep theirs.
    EXPECT_FALSE(f.TxtQ(0)->visible());
    EXPECT_FALSE(f.lbST(0)->visible());
    EXPECT_FALSE(f.lbSI(0)->visible());
    EXPECT_TRUE(f.lbST(1)->visible());
    EXPECT_TRUE(f.PctCuadr->visible());
    EXPECT_FALSE(f.PctCir->visible());
    // The top floor on 22.5 m2: (1.35 x 0.45 + 1.5 x 0.18) x 22.5; no column
    // above, a column of 3.00 m below, both directions braced.
    EXPECT_EQ(shown(f), (QStringList{"19.74", "0.00", "0.00", "0.78", "0.80"}));
    EXPECT_FLOAT_EQ(controls::Calc.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(controls::Calc.GammaQ, 1.5f);
    EXPECT_TRUE(ui.prompts().empty());
    f.OpPosPil(1)->setValue(true);
    EXPECT_TRUE(f.TxtQ(0)->visible());
    EXPECT_TRUE(f.lbST(0)->visible());
}

TEST_F(TimberColumn, WorkedExampleInTheWindowAndBothHinges)
{
    frmPilMade& f = window();
    f.CmbPlanta->setListIndex(1);   // 3.00 m with 3.00 m above and below
    f.LePil(2)->setText(QStringLiteral("5.00"));
    EXPECT_EQ(f.TxtBetaX->text(), "0.83");
    EXPECT_EQ(f.TxtBetaY->text(), "0.84");
    f.ChkArriostradaX->setValue(0);
    f.ChkArriostradaY->setValue(0);
    EXPECT_EQ(f.TxtBetaX->text(), "1.48");
    EXPECT_EQ(f.TxtBetaY->text(), "1.53");

    // Both hinges: no moments; sway with both ends free is a mechanism,
    // with no factor at all.
    f.OpPosPil(1)->setValue(true);
    EXPECT_NE(f.TxtQ(1)->text(), "0.00");
    f.ChRotS->setValue(1);
    f.ChRotI->setValue(1);
    EXPECT_EQ(f.TxtQ(1)->text(), "0.00");
    EXPECT_EQ(f.TxtQ(2)->text(), "0.00");
    EXPECT_EQ(f.TxtBetaX->text(), "");
    EXPECT_EQ(f.TxtBetaY->text(), "");
    f.ChkArriostradaY->setValue(1);
    EXPECT_EQ(f.TxtBetaY->text(), "1.00");
    EXPECT_EQ(f.TxtBetaX->text(), "");

    // Whatever the order of the clicks, the mechanism shows empty boxes and
    // every other state the factors it always had.
    f.ChRotS->setValue(0);
    f.ChRotI->setValue(0);
    f.ChkArriostradaX->setValue(1);
    buckling_clicks::ExpectFactorsAfterEachStep(f, {
        {"top hinge, braced", f.ChRotS.get(), 1, "0.95", "0.91"},
        {"sway in X", f.ChkArriostradaX.get(), 0, "3.08", "0.91"},
        {"sway in Y", f.ChkArriostradaY.get(), 0, "3.08", "2.53"},
        {"bottom hinge too", f.ChRotI.get(), 1, "", ""},
        {"braced in X", f.ChkArriostradaX.get(), 1, "1.00", ""},
        {"sway in X again", f.ChkArriostradaX.get(), 0, "", ""},
        {"top hinge off", f.ChRotS.get(), 0, "3.08", "2.53"},
        {"top hinge on again", f.ChRotS.get(), 1, "", ""},
    });

    // "CONVERTIR" stores no factor, and the element read back shows none.
    f.CmdCalcular_Click();
    const QString title = f.txtTitulo->text();
    const QStringList file = lines(readFile(path(title + ".~MC")));
    EXPECT_TRUE(file.contains("TxtBetaX [TextBox]\t.Text\t"));
    EXPECT_TRUE(file.contains("TxtBetaY [TextBox]\t.Text\t"));
    writeFile(path(title + ".lMC"), kListing);   // so that the list shows it
    f.unload();
    frmPilMade& again = window();
    ASSERT_EQ(again.List1->listCount(), 1);
    again.List1->setListIndex(0);
    EXPECT_EQ(again.TxtBetaX->text(), "");
    EXPECT_EQ(again.TxtBetaY->text(), "");
    EXPECT_TRUE(ui.prompts().empty());
}

// The span check holds the forces back while the section has no size or
// a span of the position none; the factors follow the spans all the same.
TEST_F(TimberColumn, SpanCheckTakesTheSectionSizesIn)
{
    frmPilMade& f = window();
    f.CmbPlanta->setListIndex(1);
    f.ChkArriostradaX->setValue(0);   // sway: a factor that shows a span's every step
    const QStringList before = shown(f);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool forces;
    };
    // Each case moves a centre span; whether the forces follow.
    const Case cases[] = {
        {"side 0", [&] { f.txtTramo(3)->setText(QStringLiteral("0")); }, false},
        {"side back", [&] { f.txtTramo(3)->setText(QStringLiteral("30")); }, true},
        {"circular, diameter 0", [&] { f.CmbForma->setListIndex(1); f.txtTramo(0)->setText(QStringLiteral("0")); }, false},
        {"circular, diameter 25", [&] { f.txtTramo(0)->setText(QStringLiteral("25")); }, true},
    };
    double span = 4.60;
    for (const Case& c : cases) {
        c.act();
        const QStringList was = shown(f);
        span += 0.5;
        f.LePil(0)->setText(core::Formato2(span));
        const QStringList now = shown(f);
        EXPECT_EQ(now.mid(0, 3) != was.mid(0, 3), c.forces) << c.what;
        EXPECT_NE(now[3], was[3]) << c.what;
        EXPECT_EQ(now[4], was[4]) << c.what;   // about Y the X spans do not count
    }
    EXPECT_NE(shown(f), before);

    // A centre span of 0 keeps the forces and gives no factor about X; at
    // the edge LePil(9) may be 0 but not below.
    const QStringList centre = shown(f);
    f.LePil(1)->setText(QStringLiteral("0"));
    EXPECT_EQ(shown(f), (QStringList{centre[0], centre[1], centre[2], "", centre[4]}));
    f.OpPosPil(1)->setValue(true);
    const QStringList edge = shown(f);
    f.LePil(9)->setText(QStringLiteral("0"));
    EXPECT_NE(shown(f), edge);
    const QStringList zero = shown(f);
    f.LePil(9)->setText(QStringLiteral("-1"));
    EXPECT_EQ(shown(f), zero);
    // LePil(11) may not be 0: the forces stay, and about Y there is no factor.
    f.LePil(9)->setText(QStringLiteral("0"));
    ASSERT_EQ(shown(f), zero);
    ASSERT_NE(zero[4], "");
    f.LePil(11)->setText(QStringLiteral("0"));
    EXPECT_EQ(shown(f), (QStringList{zero[0], zero[1], zero[2], zero[3], ""}));
}

// No factor follows from a length of 0, braced or sway: the boxes show
// none and the main button stores none.
TEST_F(TimberColumn, LengthsOfZeroShowAndStoreNoFactor)
{
    frmPilMade& f = window();
    f.CmbPlanta->setListIndex(1);
    const QStringList before = shown(f);
    f.LePil(0)->setText(QString());   // a centre span emptied: none about X
    EXPECT_EQ(shown(f), (QStringList{before[0], before[1], before[2], "", before[4]}));
    f.ChkArriostradaX->setValue(0);
    EXPECT_EQ(f.TxtBetaX->text(), "");
    f.LePil(0)->setText(QStringLiteral("4.50"));
    f.ChkArriostradaX->setValue(1);
    EXPECT_EQ(shown(f), before);

    core::Datos.AltPlanta[1] = 0;   // a storey of no height
    f.ChkArriostradaX->setValue(0);
    f.ChkArriostradaY->setValue(0);
    EXPECT_EQ(f.TxtBetaX->text() + f.TxtBetaY->text(), "");
    for (const QString& s : shown(f))
        EXPECT_FALSE(s.contains(QStringLiteral("nan")) || s.contains(QStringLiteral("inf"))) << qPrintable(s);
    f.CmdCalcular_Click();
    const QStringList file = lines(readFile(path(f.txtTitulo->text() + ".~MC")));
    EXPECT_TRUE(file.contains("TxtBetaX [TextBox]\t.Text\t"));
    EXPECT_TRUE(file.contains("TxtBetaY [TextBox]\t.Text\t"));
}

TEST_F(TimberColumn, VersionThreeColumnConvertsWithEveryStoredValue)
{
    ASSERT_EQ(columnRows().size(), 42u);
    EXPECT_EQ(rowNames(columnRows()), kFileOrder);
    const QString title = QStringLiteral("PM-2 Esquina");
    addElement(QStringLiteral("MC"), columnRows(), title);
    frmPilMade& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(lines(readFile(path(title + ".~MC"))), expectedTabLines(columnRows(), title));
    EXPECT_FALSE(f.Leyendo);

    // Loaded: the sketches follow the stored values, nothing is computed.
    EXPECT_TRUE(f.PctCir->visible());
    EXPECT_FALSE(f.PctCuadr->visible());
    EXPECT_TRUE(f.Ptpilar(2)->visible());
    EXPECT_TRUE(f.ChPilSup->visible());
    EXPECT_TRUE(f.control(QStringLiteral("ShRotS")).visible());

    // The main button: corner spans 7, 5, 4, 6; the diameter; the forces as shown.
    const building::DatosPilar& p = building::CalcPilar;
    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_FLOAT_EQ(p.CargaPil1, 0.90f);
    EXPECT_FLOAT_EQ(p.CargaPil2, 5.20f);
    EXPECT_FLOAT_EQ(p.CargaPil3, 4.40f);
    EXPECT_FLOAT_EQ(p.CargaPil4, 1.20f);
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.28f);
    EXPECT_FLOAT_EQ(c.CantoViga, -1);
    EXPECT_FLOAT_EQ(p.AxilPilar, 65.19f);
    EXPECT_FLOAT_EQ(p.MomentoX, 3.4f);
    EXPECT_FLOAT_EQ(p.MomentoY, 1.25f);
    EXPECT_TRUE(ui.prompts().empty());
}

// A column stored with no position chosen, on a storey where the take-down
// finds none either: edits that run it keep the results shown.
TEST_F(TimberColumn, ColumnWithoutAPositionKeepsItsResults)
{
    const std::vector<Stored> rows = column_rows::withoutPosition(columnRows(), "2");
    addElement(QStringLiteral("MC"), rows, QStringLiteral("Sin posicion"));
    frmPilMade& f = window();
    f.List1->setListIndex(0);
    const QStringList stored = shown(f);
    ASSERT_EQ(stored, (QStringList{"65.19", "3.40", "1,25", "0.91", "1,12"}));
    f.ChRotI->setValue(0);
    f.ChkArriostradaX->setValue(1);
    f.LePil(5)->setText(QStringLiteral("5.60"));
    EXPECT_EQ(shown(f), stored);
    f.CmbPlanta->setListIndex(3);
    EXPECT_EQ(shown(f), stored);
    EXPECT_EQ(f.LePil(12)->text(), "3.50");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(TimberColumn, CentreMainButtonTakesTheFourthSpanThird)
{
    frmPilMade& f = window();
    f.LePil(2)->setText(QStringLiteral("5.40"));
    f.LePil(3)->setText(QStringLiteral("5.60"));
    f.txtTramo(3)->setText(QStringLiteral("20"));
    f.txtTramo(4)->setText(QStringLiteral("32"));
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(building::CalcPilar.CargaPil3, 5.60f);
    EXPECT_FLOAT_EQ(building::CalcPilar.CargaPil4, 5.40f);
    EXPECT_FLOAT_EQ(controls::Calc.AnchoViga, 0.20f);
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 0.32f);
    EXPECT_TRUE(QFile::exists(path("Pilar Madera 01.~MC")));
}

TEST_F(TimberColumn, ShortFileLeavesTheOldFileAsItWas)
{
    std::vector<Stored> rows = columnRows();
    rows.resize(20);
    addElement(QStringLiteral("MC"), rows, QStringLiteral("Corto"));
    const QByteArray before = readFile(path("Corto.~MC"));
    frmPilMade& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();   // read past its end
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(readFile(path("Corto.~MC")), before);
}

TEST_F(TimberColumn, LooksRightWithALoadedElement)
{
    addElement(QStringLiteral("MC"), columnRows(), QStringLiteral("PM-2"));
    frmPilMade& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    f.CmbForma->setListIndex(0);
    lookAt(f, QStringLiteral("frmPilMade.png"));
}

TEST_F(TimberColumn, EachHandlerRefreshesItsOwnBoxes)
{
    frmPilMade& f = window();
    f.CmbPlanta->setListIndex(2);
    f.OpPosPil(1)->setValue(true);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool n, moments, betaX, betaY;
    };
    auto toggleSpan = [&](int k) { f.LePil(k)->setText(f.LePil(k)->text() == "4.50" ? "4.80" : "4.50"); };
    const Case cases[] = {
        {"storey", [&] { f.CmbPlanta->setListIndex(f.CmbPlanta->listIndex() == 2 ? 1 : 2); }, true, true, true, true},
        {"upper column", [&] { f.ChPilSup->setValue(1 - f.ChPilSup->value()); }, true, true, true, true},
        {"position", [&] { f.OpPosPil(f.OpPosPil(1)->value() ? 2 : 1)->setValue(true); }, true, true, true, true},
        {"span", [&] { toggleSpan(f.OpPosPil(1)->value() ? 11 : 4); }, true, true, true, true},
        {"span of another position", [&] { toggleSpan(0); }, false, false, false, false},
        {"top hinge", [&] { f.ChRotS->setValue(1 - f.ChRotS->value()); }, false, true, true, true},
        {"bottom hinge", [&] { f.ChRotI->setValue(1 - f.ChRotI->value()); }, false, true, true, true},
        {"braced in X", [&] { f.ChkArriostradaX->setValue(1 - f.ChkArriostradaX->value()); }, false, false, true, false},
        {"braced in Y", [&] { f.ChkArriostradaY->setValue(1 - f.ChkArriostradaY->value()); }, false, false, false, true},
        {"enclosure", [&] { f.TxtQ(0)->setText(f.TxtQ(0)->text() == "900" ? "950" : "900"); }, false, false, false, false},
        {"moment typed", [&] { f.TxtQ(1)->setText("2.00"); }, false, false, false, false},
        {"height", [&] { f.LePil(12)->setText("4.20"); }, false, false, false, false},
        {"shape", [&] { f.CmbForma->setListIndex(1 - f.CmbForma->listIndex()); }, false, false, false, false},
        {"classes", [&] { f.CmbResis->setListIndex(4); f.CmbServi->setListIndex(2); }, false, false, false, false},
    };
    for (const Case& c : cases) {
        for (int k : {3, 1, 2})
            f.TxtQ(k)->setText(QStringLiteral("typed"));
        f.TxtBetaX->setText(QStringLiteral("typed"));
        f.TxtBetaY->setText(QStringLiteral("typed"));
        c.act();
        const QStringList now = shown(f);
        EXPECT_EQ(now[0] != "typed", c.n) << c.what;
        EXPECT_EQ(now[2] != "typed", c.moments) << c.what;
        EXPECT_EQ(now[3] != "typed", c.betaX) << c.what;
        EXPECT_EQ(now[4] != "typed", c.betaY) << c.what;
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(TimberColumn, StoreyDecidesUpperColumnFootingAndEnclosure)
{
    frmPilMade& f = window();
    struct Case {
        int storey;
        bool upper;
        const char* enclosure;
    };
    // Entries 0..2 above ground (0.25 t/m x 3.00 m = 750 kg/m), 3 and 4 the basements.
    for (const Case& c : {Case{1, true, "750"}, Case{0, false, "0"}, Case{3, true, "0"}, Case{2, true, "750"}}) {
        f.CmbPlanta->setListIndex(c.storey);
        EXPECT_EQ(f.ChPilSup->visible(), c.upper) << c.storey;
        EXPECT_EQ(f.ChPilSup->value(), c.upper ? 1 : 0) << c.storey;
        EXPECT_EQ(f.TxtQ(0)->text(), c.enclosure) << c.storey;
    }
    EXPECT_FALSE(f.control(QStringLiteral("ShZap")).visible());
    f.CmbPlanta->setListIndex(4);
    EXPECT_TRUE(f.control(QStringLiteral("ShZap")).visible());
    EXPECT_EQ(f.LePil(12)->text(), "3.20");
}

namespace {

using TimberColumnOfTheExample = example_test::ExampleElement<frmPilMade>;

} // namespace

// The example's column edited while a side of its section is empty or 0: a
// span edited then waits, and the side typed again gives the forces and
// factors of the same column typed fresh.
TEST_F(TimberColumnOfTheExample, ASideTypedAgainRunsWhatASpanEditHeldBack)
{
    testsupport::putExampleElement(project.path(), QStringLiteral("PM-1"), QStringLiteral("MC"));
    auto open = [this]() -> frmPilMade& {
        platform::Forms::release(QStringLiteral("frmPilMade"));
        return window();
    };
    QStringList typed = frmPilMade::OrdenControles();
    for (const char* computed : {"TxtQ(1)", "TxtQ(2)", "TxtQ(3)", "TxtBetaX", "TxtBetaY"})
        typed.removeAll(QString::fromLatin1(computed));
    const testsupport::TypedFresh steps{
        [&]() -> platform::Form& {
            frmPilMade& f = open();
            f.List1->setListIndex(0);
            return f;
        },
        open, typed, [](platform::Form& f) { dynamic_cast<frmPilMade&>(f).CmdCalcular_Click(); },
        [](platform::Form& f) { return shown(dynamic_cast<frmPilMade&>(f)); }};
    auto type = [](platform::Form& form, const char* box, int k, const char* text) {
        auto& f = dynamic_cast<frmPilMade&>(form);
        EXPECT_TRUE(testsupport::ShowActive(f));
        platform::TextBox* b = QLatin1String(box) == QLatin1String("LePil") ? f.LePil(k) : f.txtTramo(k);
        testsupport::TypeKeys(*b, QString::fromLatin1(text));
    };
    const testsupport::FollowRow rows[] = {
        {"a side emptied, a span, the side again", [&](platform::Form& f) {
             type(f, "txtTramo", 3, "");
             type(f, "LePil", 0, "5.00");
             type(f, "txtTramo", 3, "25");
         }},
        {"a side of 0, two spans, the side again", [&](platform::Form& f) {
             type(f, "txtTramo", 4, "0");
             type(f, "LePil", 1, "3.80");
             type(f, "LePil", 3, "5.20");
             type(f, "txtTramo", 4, "20");
         }},
        {"circular of diameter 0, a span, the diameter", [&](platform::Form& f) {
             dynamic_cast<frmPilMade&>(f).CmbForma->setListIndex(1);
             type(f, "txtTramo", 0, "0");
             type(f, "LePil", 2, "5.50");
             type(f, "txtTramo", 0, "30");
         }},
        {"circular of diameter 0, a span, back to the rectangle", [&](platform::Form& f) {
             auto& c = dynamic_cast<frmPilMade&>(f);
             c.CmbForma->setListIndex(1);
             type(f, "txtTramo", 0, "0");
             type(f, "LePil", 2, "5.50");
             c.CmbForma->setListIndex(0);
         }},
    };
    for (const testsupport::FollowRow& row : rows)
        testsupport::expectFollowsLikeTypedFresh(steps, row);
    EXPECT_TRUE(ui.prompts().empty());
}

// The example's column saved with a side emptied after a span was edited:
// its load waits for the section. Typing the side back gives the load its
// spans give, whether the window was closed and opened again in between or
// not, shown and stored, as the same column with only the span typed. A
// column read with its section complete keeps its stored values, also in a
// window where a span edit was held back a moment before.
TEST_F(TimberColumnOfTheExample, AHeldLoadFollowsItsSpansOnceTheElementIsOpenedAgain)
{
    const QString file = path(QStringLiteral("PM-1.~MC"));
    auto type = [](frmPilMade& f, platform::TextBox& box, const char* text) {
        ASSERT_TRUE(testsupport::ShowActive(f));
        testsupport::TypeKeys(box, QString::fromLatin1(text));
    };
    // The window closed, opened again and PM-1 picked.
    auto pick = [this]() -> frmPilMade& {
        frmPilMade& open = platform::Forms::instance<frmPilMade>();
        if (open.isLoaded())
            open.unload();
        frmPilMade& f = window();
        f.List1->setListIndex(0);
        return f;
    };
    auto storedLoad = [](const char* load) {
        return QStringLiteral("TxtQ(3) [TextBox]\t.Text\t") + QString::fromLatin1(load);
    };

    struct Row {
        int span;
        const char* load;
    };
    for (const Row& row : {Row{0, "21.26"}, Row{2, "19.85"}}) {
        SCOPED_TRACE(row.span);
        testsupport::putExampleElement(project.path(), QStringLiteral("PM-1"), QStringLiteral("MC"));
        frmPilMade& spanOnly = pick();
        type(spanOnly, *spanOnly.LePil(row.span), "6");
        spanOnly.CmdCalcular_Click();
        EXPECT_EQ(spanOnly.TxtQ(3)->text(), row.load);
        const QStringList expected = lines(readFile(file));
        EXPECT_TRUE(expected.contains(storedLoad(row.load)));

        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "closed and opened again" : "one session");
            testsupport::putExampleElement(project.path(), QStringLiteral("PM-1"), QStringLiteral("MC"));
            frmPilMade& f = pick();
            type(f, *f.txtTramo(3), "");
            type(f, *f.LePil(row.span), "6");
            EXPECT_EQ(f.TxtQ(3)->text(), "12.40");
            f.CmdCalcular_Click();
            ASSERT_TRUE(lines(readFile(file)).contains(QStringLiteral("txtTramo(3) [TextBox]\t.Text\t")));
            frmPilMade& again = reopened ? pick() : f;
            EXPECT_EQ(again.TxtQ(3)->text(), "12.40");
            type(again, *again.txtTramo(3), "20");
            EXPECT_EQ(again.TxtQ(3)->text(), row.load);
            again.CmdCalcular_Click();
            EXPECT_EQ(lines(readFile(file)), expected);
        }
    }

    // The section complete: read and converted as stored, and the sides
    // typed run nothing, though the window held a span edit before the pick.
    testsupport::putExampleElement(project.path(), QStringLiteral("PM-1"), QStringLiteral("MC"));
    frmPilMade& f = pick();
    ASSERT_TRUE(f.ConvertElement(0));
    const QStringList asStored = lines(readFile(file));
    ASSERT_TRUE(asStored.contains(storedLoad("12.40")));
    type(f, *f.txtTramo(3), "");
    type(f, *f.LePil(0), "6");
    ASSERT_TRUE(f.ConvertElement(0));   // PM-1 read again, its section complete
    EXPECT_EQ(lines(readFile(file)), asStored);
    type(f, *f.txtTramo(3), "25");
    type(f, *f.txtTramo(4), "25");
    EXPECT_EQ(f.TxtQ(3)->text(), "12.40");
    EXPECT_EQ(f.TxtBetaX->text(), "0.78");
    EXPECT_TRUE(ui.prompts().empty());
}
