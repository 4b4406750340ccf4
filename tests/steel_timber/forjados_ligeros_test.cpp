// The timber floor and the steel-profile floor windows: control orders, the
// loads per joist, the section sketch for level and inclined floors, the
// purlin and floor layouts, storey rules, the point load kept inside the
// span (also typed key by key), the main button's values, version-3 elements
// converted with every stored value kept, damaged files and unsafe titles,
// and pictures.
#include "concrete_floors/floors_fixture.h"

#include "core/Messages.h"
#include "core/projectfiles/BuildingData.h"
#include "steel_timber/CalculoAcero.h"
#include "steel_timber/CalculoForjado.h"
#include "steel_timber/RegisterWindows.h"
#include "steel_timber/frmForMade.h"
#include "steel_timber/frmForjAcer.h"

#include <QDir>

using namespace floors_test;
using steel_timber::frmForjAcer;
using steel_timber::frmForMade;

namespace {

// The 46 names stand in file order, not in index order: OpTramo(5) comes before OpTramo(0), and
// txtForj runs 4, 3, 2, 0, 1. The same order is compared with OrdenControles(), with the controls
// the window creates and with maderaRows(), so a control added or moved has to change in this list
// and in the rows together.
const QStringList kMadera = {
    "Combo1",     "CmbPlanta",  "CmbServi",   "CmbResis",   "TxtRes3",    "TxtRes2",      "TxtRes1",
    "TxtRes4",    "OpFlexLat(0)", "OpFlexLat(1)", "OpFlexLat(2)", "LblTab", "ChInclinado",  "txtForj(4)",
    "txtForj(3)", "txtForj(2)", "txtForj(0)", "txtForj(1)", "txtTitulo",  "OpTramo(5)",   "TxTrAd(1)",
    "TxTrAd(0)",  "OpTramo(0)", "OpTramo(1)", "OpTramo(2)", "OpTramo(3)", "OpTramo(4)",   "TxCota(2)",
    "TxCota(3)",  "ChVigDer",   "TxtQ(4)",    "TxtQ(3)",    "ChVigIzq",   "TextDviga(0)", "TextDviga(1)",
    "TxtPil(1)",  "TxtPil(0)",  "TxtQ(2)",    "TxtQ(1)",    "TxCota(0)",  "TxtQ(0)",      "TxCota(1)",
    "txtEF",      "CmbUso",     "txtResF1",   "txtResF2",
};

// The steel list has its own order and can't be derived from the timber one: OpFlexLat runs 2, 1,
// 0 here, there is no txtForj(0), and UCPerfil1, the one control with several stored values,
// closes it.
const QStringList kAcero = {
    "cmbPart",    "CmbPlanta",  "CmbAcero",   "CmbCaso",    "TxtRes3",    "TxtRes2",    "TxtRes1",
    "TxtRes4",    "OpFlexLat(2)", "OpFlexLat(1)", "OpFlexLat(0)", "ChInclinado", "txtForj(4)", "txtForj(3)",
    "txtForj(2)", "txtForj(1)", "txtTitulo",  "OpTramo(5)", "TxTrAd(1)",  "TxTrAd(0)",  "OpTramo(0)",
    "OpTramo(1)", "OpTramo(2)", "OpTramo(3)", "OpTramo(4)", "cmbClase",   "TxCota(3)",  "TxCota(2)",
    "ChVigDer",   "ChVigIzq",   "TxtQ(4)",    "TxtQ(3)",    "TxtQ(2)",    "TxtQ(1)",    "TxCota(0)",
    "TxtQ(0)",    "TxCota(1)",  "UCPerfil1",
};

using TimberFloor = FloorsWindow<frmForMade>;
using SteelFloor = FloorsWindow<frmForjAcer>;

// Every stored control of the timber floor with a value other than the
// window's own. The partition "Muros" of storey 1 (whose rule gives
// "Tabiques"), a joist width typed over the copy of the section's, and a
// point load beyond the span all stay as stored.
std::vector<Stored> maderaRows()
{
    // A row gives the control, its kind, the tokens written to the old file and the values
    // expected after conversion. Quotes and the # marks go, #TRUE# becomes True, but the text
    // itself is not tidied: "4,2" keeps its comma. txtTitulo has no values because the title is
    // passed separately to addElement and expectedTabLines.
    return {
        {"Combo1", Combo, {"0"}, {"0"}},
        {"CmbPlanta", Combo, {"1"}, {"1"}},
        {"CmbServi", Combo, {"2"}, {"2"}},
        {"CmbResis", Combo, {"17"}, {"17"}},
        {"TxtRes3", Text, {"\"1.2\""}, {"1.2"}},
        {"TxtRes2", Text, {"\"1.4\""}, {"1.4"}},
        {"TxtRes1", Text, {"\"0.9\""}, {"0.9"}},
        {"TxtRes4", Text, {"\"Sí\""}, {"Sí"}},
        {"OpFlexLat(0)", Option, {"#TRUE#"}, {"True"}},
        {"OpFlexLat(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpFlexLat(2)", Option, {"#FALSE#"}, {"False"}},
        {"LblTab", Text, {"\"TABLERO INSUFICIENTE\""}, {"TABLERO INSUFICIENTE"}},
        {"ChInclinado", Check, {"1"}, {"1"}},
        {"txtForj(4)", Text, {"\"25\""}, {"25"}},      // not the "30" of the tick
        {"txtForj(3)", Text, {"\"3\""}, {"3"}},
        {"txtForj(2)", Text, {"\"22\""}, {"22"}},
        {"txtForj(0)", Text, {"\"12\""}, {"12"}},
        {"txtForj(1)", Text, {"\"60\""}, {"60"}},
        {"txtTitulo", Text, {}, {}},
        {"OpTramo(5)", Option, {"#FALSE#"}, {"False"}},
        {"TxTrAd(1)", Text, {"\"5.1\""}, {"5.1"}},
        {"TxTrAd(0)", Text, {"\"4,2\""}, {"4,2"}},
        {"OpTramo(0)", Option, {"#TRUE#"}, {"True"}},
        {"OpTramo(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(3)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(4)", Option, {"#FALSE#"}, {"False"}},
        {"TxCota(2)", Text, {"\"0.90\""}, {"0.90"}},
        {"TxCota(3)", Text, {"\"1.30\""}, {"1.30"}},
        {"ChVigDer", Check, {"2"}, {"2"}},
        {"TxtQ(4)", Text, {"\"0.3\""}, {"0.3"}},
        {"TxtQ(3)", Text, {"\"0.25\""}, {"0.25"}},
        {"ChVigIzq", Check, {"0"}, {"0"}},
        {"TextDviga(0)", Text, {"\"11\""}, {"11"}},
        {"TextDviga(1)", Text, {"\"24\""}, {"24"}},
        {"TxtPil(1)", Text, {"\"35\""}, {"35"}},
        {"TxtPil(0)", Text, {"\"25\""}, {"25"}},
        {"TxtQ(2)", Text, {"\"150\""}, {"150"}},
        {"TxtQ(1)", Text, {"\"275\""}, {"275"}},
        {"TxCota(0)", Text, {"\"7.00\""}, {"7.00"}},
        {"TxtQ(0)", Text, {"\"120\""}, {"120"}},
        {"TxCota(1)", Text, {"\"6.20\""}, {"6.20"}},
        {"txtEF", Text, {"\"90\""}, {"90"}},
        {"CmbUso", Combo, {"1"}, {"1"}},
        {"txtResF1", Text, {"\"1.05\""}, {"1.05"}},
        {"txtResF2", Text, {"\"1.10\""}, {"1.10"}},
    };
}

// Every stored control of the steel floor, values other than the window's
// own; "Tab. frágil" and category " F" on storey 2 (rules: "Tabiques", " A").
std::vector<Stored> aceroRows()
{
    // UCPerfil1 is the row whose values change places: the old file holds 1, IPE, 200, 10 and the
    // converted one 1, IPE, 10, 200. Sorting the two lists alike would break the comparison.
    return {
        {"cmbPart", Combo, {"1"}, {"1"}},
        {"CmbPlanta", Combo, {"2"}, {"2"}},
        {"CmbAcero", Combo, {"5"}, {"5"}},
        {"CmbCaso", Combo, {"5"}, {"5"}},
        {"TxtRes3", Text, {"\"1.2\""}, {"1.2"}},
        {"TxtRes2", Text, {"\"1.4\""}, {"1.4"}},
        {"TxtRes1", Text, {"\"0.9\""}, {"0.9"}},
        {"TxtRes4", Text, {"\"No\""}, {"No"}},
        {"OpFlexLat(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpFlexLat(1)", Option, {"#TRUE#"}, {"True"}},
        {"OpFlexLat(0)", Option, {"#FALSE#"}, {"False"}},
        {"ChInclinado", Check, {"1"}, {"1"}},
        {"txtForj(4)", Text, {"\"20\""}, {"20"}},
        {"txtForj(3)", Text, {"\"3\""}, {"3"}},
        {"txtForj(2)", Text, {"\"20\""}, {"20"}},
        {"txtForj(1)", Text, {"\"125\""}, {"125"}},    // not the "110" of the tick
        {"txtTitulo", Text, {}, {}},
        {"OpTramo(5)", Option, {"#TRUE#"}, {"True"}},
        {"TxTrAd(1)", Text, {"\"5.1\""}, {"5.1"}},
        {"TxTrAd(0)", Text, {"\"4.2\""}, {"4.2"}},
        {"OpTramo(0)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(3)", Option, {"#FALSE#"}, {"False"}},
        {"OpTramo(4)", Option, {"#FALSE#"}, {"False"}},
        {"cmbClase", Combo, {"2"}, {"2"}},
        {"TxCota(3)", Text, {"\"1.30\""}, {"1.30"}},
        {"TxCota(2)", Text, {"\"0.90\""}, {"0.90"}},
        {"ChVigDer", Check, {"0"}, {"0"}},
        {"ChVigIzq", Check, {"1"}, {"1"}},
        {"TxtQ(4)", Text, {"\"0.3\""}, {"0.3"}},
        {"TxtQ(3)", Text, {"\"0.25\""}, {"0.25"}},
        {"TxtQ(2)", Text, {"\"250\""}, {"250"}},
        {"TxtQ(1)", Text, {"\"400\""}, {"400"}},
        {"TxCota(0)", Text, {"\"2.00\""}, {"2.00"}},
        {"TxtQ(0)", Text, {"\"80\""}, {"80"}},
        {"TxCota(1)", Text, {"\"4.50\""}, {"4.50"}},
        {"UCPerfil1", Section, {"\"1\"", "\"IPE\"", "\"200\"", "\"10\""}, {"1", "IPE", "10", "200"}},
    };
}

} // namespace

// These checks call the calculation functions directly, with no window, so a failure here points
// at the rule and not at a handler.
TEST(CalculoForjado, LoadsPerJoistPointLoadPartitionsAndSpans)
{
    using namespace steel_timber;
    // 0.3 t/m2 per joist: 120 kg/m at 40 cm, 180 at 60.
    EXPECT_NEAR(0.3 * FactorVigueta(40), 120, 1e-9);
    // The factor turns t/m2 into kg/m for a spacing in cm, so it is ten times the spacing: 60 cm
    // gives 600, and 0.3 x 600 = 180.
    EXPECT_NEAR(0.3 * FactorVigueta(60), 180, 1e-9);

    // box is the box just edited, 0 for the distance of the load and 1 for the span. target is the
    // other box, which has to be rewritten with value, or nullopt when nothing needs to change.
    struct Case {
        int box;
        double distance, span;
        std::optional<int> target;
        double value;
    };
    // The edited box wins and the other one follows. A load exactly at the end of the span, 4.5 on
    // 4.5, counts as inside, and box 2 is no part of the pair, so 6 against 4.5 changes nothing
    // there.
    const Case cases[] = {
        {0, 6, 4.5, 1, 6},        // the distance lengthens the span
        {1, 2, 1.5, 0, 1.5},      // the span pulls the load back
        {1, 2, 0, 0, 0},          // also at 0
        {0, -6, 4.5, 1, 6},       // read as absolute values
        {0, 4.5, 4.5, std::nullopt, 0},
        {0, 2, 4.5, std::nullopt, 0},
        {2, 6, 4.5, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto a = CargaDentroDeLuz(c.box, c.distance, c.span);
        // This has to be an assertion that stops the test: the lines below dereference c.target,
        // which holds nothing in the cases that expect no change.
        ASSERT_EQ(a.has_value(), c.target.has_value()) << c.box << ' ' << c.distance << ' ' << c.span;
        if (a) {
            EXPECT_EQ(a->caja, *c.target);
            EXPECT_DOUBLE_EQ(a->valor, c.value);
        }
    }
    // Roof, storeys, basements of a building of three storeys.
    const int madera[] = {1, 2, 2, 2, 1, 1};
    // The values are list positions, and the two windows order their partitions differently.
    // "Ninguna" is 1 in the timber list and 2 in the steel one; "Tabiques" is 2 in timber and 0 in
    // steel.
    const int acero[] = {2, 0, 0, 0, 2, 2};
    // With three storeys, index 0 is the roof, 1 to 3 are the storeys and 4 starts the basements,
    // so indexes 3 and 4 test both sides of that limit.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ParticionMadera(i, 3), madera[i]) << i;
        EXPECT_EQ(ParticionAcero(i, 3), acero[i]) << i;
    }
    // The third length is what remains of the span beyond the load: 4.5 - 2 = 2.5.
    const LucesVigueta l = Luces(4.5, 2);
    EXPECT_DOUBLE_EQ(l.LuzElem3, 2.5);
}

TEST_F(TimberFloor, StoredControlsFollowTheOrderAndItIsRegistered)
{
    // The size is checked first, so that a name lost from the list shows as a wrong table before
    // it shows as a wrong window.
    ASSERT_EQ(kMadera.size(), 46);
    EXPECT_EQ(frmForMade::OrdenControles(), kMadera);
    EXPECT_EQ(createdStored(window()), kMadera);
    EXPECT_EQ(window().elementCode(), "MD");
    // The cast gives null both when the name finds no form and when it finds a form of another
    // class, so one check covers the two.
    EXPECT_NE(dynamic_cast<frmForMade*>(platform::Forms::instance(QStringLiteral("FRMFORMADE"))), nullptr);
}

TEST_F(TimberFloor, LoadsPerJoistFollowTheStoreyAndTheSpacing)
{
    frmForMade& f = window();
    EXPECT_EQ(f.caption(), "Forjados de madera y correas de cubierta");
    EXPECT_EQ(f.txtTitulo->text(), "Forjado Madera 01");
    // The roof: no partitions; 0.45 and 0.18 t/m2 at 40 cm.
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.Combo1->list(f.Combo1->listIndex()), "Ninguna");
    // At 40 cm the factor is 400: 0.45 x 400 = 180 for the permanent load and, below, 0.18 x 400 =
    // 72.
    EXPECT_EQ(f.TxtQ(1)->text(), "180");
    EXPECT_EQ(f.TxtQ(2)->text(), "72");
    EXPECT_FALSE(f.LblTab->visible());
    EXPECT_EQ(f.TxCota(1)->text(), "4.50");
    EXPECT_EQ(f.TxtQ(3)->text(), "0.2");

    f.CmbPlanta->setListIndex(1);   // 0.5 and 0.3 t/m2
    EXPECT_EQ(f.Combo1->list(f.Combo1->listIndex()), "Tabiques");
    EXPECT_EQ(f.TxtQ(1)->text(), "200");
    EXPECT_EQ(f.TxtQ(2)->text(), "120");
    // A new spacing changes the loads, not the partitions picked.
    f.Combo1->setListIndex(0);
    f.txtForj(1)->setText(QStringLiteral("60"));
    // The storey's 0.3 and 0.5 t/m2 are multiplied again by the new factor of 600, giving 180 and
    // 300. "Muros", picked just before, must survive this, since the storey rule would put
    // "Tabiques" back.
    EXPECT_EQ(f.TxtQ(2)->text(), "180");
    EXPECT_EQ(f.TxtQ(1)->text(), "300");
    EXPECT_EQ(f.Combo1->list(f.Combo1->listIndex()), "Muros");
    f.CmbPlanta->setListIndex(4);   // a basement
    EXPECT_EQ(f.Combo1->list(f.Combo1->listIndex()), "Ninguna");
    // The spacing is still the 60 cm typed above, so 240 stands for 0.4 t/m2 x 600. The result
    // depends on the steps before it.
    EXPECT_EQ(f.TxtQ(2)->text(), "240");

    // SI units: one decimal, kN/m.
    core::Units.SistUnidades = 0;
    // The unit is a plain global, so a storey is picked after changing it to make the window write
    // its loads again. The 180 kg/m of this storey at 60 cm then reads 1.8.
    f.CmbPlanta->setListIndex(1);
    EXPECT_EQ(f.TxtQ(2)->text(), "1.8");

    // The joist's sizes follow the section's.
    f.txtForj(0)->setText(QStringLiteral("14"));
    // The indexes do not match between the two groups: txtForj(0) feeds TextDviga(0), but
    // txtForj(2) feeds TextDviga(1).
    f.txtForj(2)->setText(QStringLiteral("26"));
    EXPECT_EQ(f.TextDviga(0)->text(), "14");
    EXPECT_EQ(f.TextDviga(1)->text(), "26");
}

TEST_F(TimberFloor, InclinedAndLevelSectionsPlaceTheirBoxes)
{
    frmForMade& f = window();
    EXPECT_TRUE(f.PtForH->visible());
    EXPECT_FALSE(f.PtForI->visible());
    EXPECT_FALSE(f.txtForj(4)->visible());
    // Left and top are compared as one pair, so a failure shows both coordinates of the box.
    auto place = [&](int k) { return std::pair{f.txtForj(k)->left(), f.txtForj(k)->top()}; };

    f.ChInclinado->setValue(1);
    EXPECT_TRUE(f.PtForI->visible());
    EXPECT_FALSE(f.PtForH->visible());
    // The tick writes 30 over whatever the box held. That is why the stored rows use 25: a load
    // that let the tick have the last word would be noticed.
    EXPECT_EQ(f.txtForj(4)->text(), "30");
    EXPECT_TRUE(f.txtForj(4)->visible());
    // Row k is the left and top of txtForj(k), so the rows follow the index of the box and not its
    // place in the sketch.
    const double inclined[5][2] = {{840, 2040}, {1890, 1890}, {1155, 1380}, {2250, 885}, {2340, 330}};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(place(k), (std::pair{inclined[k][0], inclined[k][1]})) << k;
    EXPECT_EQ(f.PtForI->left(), 45);
    EXPECT_EQ(f.PtForI->top(), 240);

    f.ChInclinado->setValue(0);
    EXPECT_EQ(f.txtForj(4)->text(), "0");
    EXPECT_FALSE(f.txtForj(4)->visible());
    EXPECT_TRUE(f.PtForH->visible());
    // There are four rows because the level layout does not move txtForj(4), which is hidden. It
    // keeps its inclined place, as checked after the loop.
    const double level[4][2] = {{585, 1530}, {1710, 1785}, {1065, 990}, {2325, 780}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(place(k), (std::pair{level[k][0], level[k][1]})) << k;
    EXPECT_EQ(place(4), (std::pair{2340.0, 330.0}));   // left where it was
}

TEST_F(TimberFloor, PointLoadStaysInsideTheSpanAlsoAtZero)
{
    frmForMade& f = window();
    // The steps build on each other. A load at 6 exceeds the initial span of 4.50 and lengthens it
    // to 6; the load then goes to 2, so that the span of 1.5 falls below it and pulls it back.
    f.TxCota(0)->setText(QStringLiteral("6"));
    EXPECT_EQ(f.TxCota(1)->text(), "6");
    f.TxCota(0)->setText(QStringLiteral("2"));
    f.TxCota(1)->setText(QStringLiteral("1.5"));
    EXPECT_EQ(f.TxCota(0)->text(), "1.5");
    f.TxCota(1)->setText(QStringLiteral("0.5"));
    // The rule writes the number in its own form, without the leading zero, although the span was
    // typed as 0.5. The comparison is with text, so "0.5" would fail here.
    EXPECT_EQ(f.TxCota(0)->text(), ".5");
    f.TxCota(1)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.TxCota(0)->text(), "0");
    EXPECT_DOUBLE_EQ(f.AuxCota, 0);
}

TEST_F(TimberFloor, VersionThreeElementConvertsWithEveryStoredValue)
{
    ASSERT_EQ(maderaRows().size(), 46u);
    // A row out of place would be a fault of the table, so the test stops here before the window
    // is blamed for it.
    ASSERT_EQ(rowNames(maderaRows()), kMadera);
    const QString title = QStringLiteral("Forjado ático");
    // The element is added before window() is first called, and the list of the opened window then
    // holds that one entry, which ConvertElement(0) takes.
    addElement(QStringLiteral("MD"), maderaRows(), title);
    frmForMade& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);
    ASSERT_TRUE(f.ConvertElement(0));
    // Conversion replaces the file under its own name, so the path that held the old format is
    // read again here in the tab format.
    EXPECT_EQ(lines(readFile(path(title + ".~MD"))), expectedTabLines(maderaRows(), title));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    // Loaded: the inclined sketch shows, the first end is free.
    EXPECT_TRUE(f.PtForI->visible());
    EXPECT_TRUE(f.txtForj(4)->visible());
    EXPECT_TRUE(f.control(QStringLiteral("ShVigIzq")).visible());
    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.TituloElem, title);
    // The widths go from cm to m and come from the joist's own boxes, 11 and 24, not from the
    // section's 12 and 22. Had loading copied the section over them, this would be 0.12.
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.11f);
    EXPECT_FLOAT_EQ(c.CantoViga, 0.24f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(TimberFloor, ShortFileAndUnsafeTitleChangeNothing)
{
    std::vector<Stored> rows = maderaRows();
    // Twenty rows of 46 leave the reader without values halfway through the controls.
    rows.resize(20);
    addElement(QStringLiteral("MD"), rows, QStringLiteral("Corto"));
    const QByteArray before = readFile(path("Corto.~MD"));
    frmForMade& f = window();
    // The expected error and its answer have to be set before the conversion, which raises the
    // error while it runs. ConvertElement then returns false, and the bytes taken before must
    // still be in the file.
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(readFile(path("Corto.~MD")), before);

    // The titles would leave the project folder, name a subfolder, or give no usable file name.
    // Verifying inside the loop ties a missing M1905 message to the title that caused it.
    for (const char* t : {"../fuera", "a/b", "", ".."}) {
        ui.expectMsgMatching([](const QString& m) { return m.startsWith(QStringLiteral("M1905")); });
        f.txtTitulo->setText(QString::fromLatin1(t));
        f.CmdCalcular_Click();
        ui.verify();
    }
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files).size(), 2);
    // A file written for "../fuera" would land in the parent folder, where the count above cannot
    // see it, so it is looked for by name.
    EXPECT_FALSE(QFile::exists(project.path() + QStringLiteral("/../fuera.~MD")));
}

TEST_F(TimberFloor, PictureForALook)
{
    addElement(QStringLiteral("MD"), maderaRows(), QStringLiteral("Forjado"));
    frmForMade& f = window();
    lookAt(f, QStringLiteral("frmForMade.png"));
    // Picking the entry loads the stored element, which is inclined, so the second picture shows
    // the other sketch.
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmForMade-inclinado.png"));
}

TEST_F(SteelFloor, StoredControlsFollowTheOrderAndItIsRegistered)
{
    ASSERT_EQ(kAcero.size(), 38);
    EXPECT_EQ(frmForjAcer::OrdenControles(), kAcero);
    EXPECT_EQ(createdStored(window()), kAcero);
    EXPECT_EQ(window().elementCode(), "LQ");
    EXPECT_NE(dynamic_cast<frmForjAcer*>(platform::Forms::instance(QStringLiteral("FRMFORJACER"))), nullptr);
}

TEST_F(SteelFloor, FloorAndPurlinDefaults)
{
    // The category is set before the window opens, because the roof is its first storey and picks
    // the entry at once. The list starts with A at 0, so C is expected at index 2.
    core::Datos.CatUsoP[0] = QStringLiteral("C");
    frmForjAcer& f = window();
    EXPECT_EQ(f.caption(), "Forjados y correas de cubierta de perfiles metálicos");
    EXPECT_EQ(f.txtTitulo->text(), "Forjado Metálico 01");
    // A floor: spacing 70, no angle, no lateral bending; the roof's loads at 70 cm.
    EXPECT_EQ(f.txtForj(1)->text(), "70");
    EXPECT_EQ(f.txtForj(4)->text(), "0");
    EXPECT_FALSE(f.txtForj(4)->visible());
    EXPECT_TRUE(f.txtForj(2)->visible());
    EXPECT_FALSE(f.PctFlexLat->visible());
    EXPECT_EQ(f.cmbPart->list(f.cmbPart->listIndex()), "Ninguna");
    EXPECT_EQ(f.CmbCaso->listIndex(), 2);
    // The factor at 70 cm is 700: 0.45 x 700 = 315 and 0.18 x 700 = 126.
    EXPECT_EQ(f.TxtQ(1)->text(), "315");
    EXPECT_EQ(f.TxtQ(2)->text(), "126");
    EXPECT_EQ(f.UCPerfil1->Perfil(), "IPE");
    EXPECT_EQ(f.UCPerfil1->Tamano(), "80");

    // For steel the tick changes the spacing as well as the angle, so the loads per joist move
    // with it: 0.18 x 1100 = 198. The two boxes that only a floor uses disappear.
    f.ChInclinado->setValue(1);
    EXPECT_EQ(f.txtForj(1)->text(), "110");
    EXPECT_EQ(f.txtForj(4)->text(), "30");
    EXPECT_EQ(f.TxtQ(2)->text(), "198");
    EXPECT_FALSE(f.txtForj(2)->visible());
    EXPECT_FALSE(f.txtForj(3)->visible());
    EXPECT_TRUE(f.txtForj(4)->visible());
    EXPECT_TRUE(f.PctFlexLat->visible());
    EXPECT_TRUE(f.PtForI->visible());
    EXPECT_EQ(f.txtForj(4)->left(), 2340);
    // Unticking writes 70 and 0 again, and txtForj(3) comes back into view.
    f.ChInclinado->setValue(0);
    EXPECT_EQ(f.txtForj(1)->text(), "70");
    EXPECT_EQ(f.txtForj(4)->text(), "0");
    EXPECT_FALSE(f.PctFlexLat->visible());
    EXPECT_TRUE(f.txtForj(3)->visible());
}

TEST_F(SteelFloor, StoreysSetPartitionsAndCategory)
{
    core::Datos.CatUsoP[2] = QStringLiteral("H");   // no entry for it
    core::Datos.CatUsoP[3] = QStringLiteral("");
    frmForjAcer& f = window();
    f.CmbPlanta->setListIndex(1);
    EXPECT_EQ(f.cmbPart->list(f.cmbPart->listIndex()), "Tabiques");
    EXPECT_EQ(f.CmbCaso->listIndex(), 0);
    // Storey 1 carries 0.3 t/m2, and at the default spacing of 70 cm that is 0.3 x 700 = 210.
    EXPECT_EQ(f.TxtQ(2)->text(), "210");
    // The section's boxes keep the partitions and the category picked; of
    // them only the spacing gives new loads per joist.
    f.cmbPart->setListIndex(1);
    f.CmbCaso->setListIndex(4);
    // 999 is a marker that no load here would produce: if one of the three boxes below ran the
    // load calculation, it would be overwritten.
    f.TxtQ(1)->setText(QStringLiteral("999"));
    for (int k : {2, 3, 4})
        f.txtForj(k)->setText(QStringLiteral("15"));
    EXPECT_EQ(f.TxtQ(1)->text(), "999");
    f.txtForj(1)->setText(QStringLiteral("60"));
    // Only now is the marker replaced, by 0.5 x 600 = 300, while the partition and category picked
    // by hand stay.
    EXPECT_EQ(f.TxtQ(1)->text(), "300");
    EXPECT_EQ(f.TxtQ(2)->text(), "180");
    EXPECT_EQ(f.cmbPart->list(f.cmbPart->listIndex()), "Tab. frágil");
    EXPECT_EQ(f.CmbCaso->listIndex(), 4);
    // Entry 2 has a category the list lacks and entry 3 an empty one. Neither finds a match, so
    // the pick of 4 must remain instead of falling to the first entry or to none.
    for (int i : {2, 3}) {
        f.CmbPlanta->setListIndex(i);
        EXPECT_EQ(f.CmbCaso->listIndex(), 4) << i;   // left as it was
    }
    // Entry 3 was picked last, so the shared value is its empty category, even though the combo
    // still shows another one.
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "");
    f.CmbPlanta->setListIndex(4);
    EXPECT_EQ(f.cmbPart->list(f.cmbPart->listIndex()), "Ninguna");
    EXPECT_EQ(f.CmbCaso->listIndex(), 6);
}

TEST_F(SteelFloor, MainButtonValues)
{
    frmForjAcer& f = window();
    f.CmbPlanta->setListIndex(1);
    f.CmbAcero->setListIndex(5);   // S 275
    struct Case {
        int caso;
        float gammaQ;
    };
    // With the general category at 2, only entry 1 of those tried gives 1.5. Further down the
    // general category becomes 0 and entry 0, which gave 1.33 here, gives 1.5 too: the factor
    // depends on both values.
    core::Datos.CatUsoGral = 2;
    for (const Case c : {Case{0, 1.33f}, Case{1, 1.5f}, Case{2, 1.33f}, Case{6, 1.33f}}) {
        f.CmbCaso->setListIndex(c.caso);
        f.CmdCalcular_Click();
        EXPECT_FLOAT_EQ(controls::Calc.GammaQ, c.gammaQ) << c.caso;
    }
    core::Datos.CatUsoGral = 0;
    f.CmbCaso->setListIndex(0);
    f.CmdCalcular_Click();
    const controls::CalculationData& c = controls::Calc;
    EXPECT_FLOAT_EQ(c.GammaQ, 1.5f);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(c.Fyk, 28000);
    // The design strength is the characteristic one divided by 1.05: 28000 / 1.05 = 26666.67,
    // hence the tolerance of 0.05.
    EXPECT_NEAR(c.Fyd, 26666.7, 0.05);
    EXPECT_FLOAT_EQ(c.LuzElem, 4.5f);
    EXPECT_FLOAT_EQ(c.LuzElem2, 2.0f);
    // The span of 4.5 is split by the load at 2.0, which leaves 2.5.
    EXPECT_FLOAT_EQ(c.LuzElem3, 2.5f);
    // The calculation takes the load per square metre, 0.5, and not the load per joist, which at
    // 70 cm would be 0.5 x 700 = 350.
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.5f);
    EXPECT_FLOAT_EQ(c.CargaPlaSU, 0.2f);
    EXPECT_EQ(c.CatUsoPlanta, "A");
    EXPECT_FLOAT_EQ(steel_timber::CalcAcero.PerfilTamano, 80);
    EXPECT_TRUE(QFile::exists(path("Forjado Metálico 01.~LQ")));
}

TEST_F(SteelFloor, VersionThreeElementConvertsWithEveryStoredValue)
{
    // The names are checked against kAcero before anything is written, as in the timber test.
    ASSERT_EQ(rowNames(aceroRows()), kAcero);
    const QString title = QStringLiteral("Correas nave");
    addElement(QStringLiteral("LQ"), aceroRows(), title);
    frmForjAcer& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(title + ".~LQ"))), expectedTabLines(aceroRows(), title));
    // The stored tick reaches the layout as well as the file: the lateral bending options show and
    // txtForj(2) is hidden, as after a click.
    EXPECT_TRUE(f.PctFlexLat->visible());
    EXPECT_FALSE(f.txtForj(2)->visible());
    const controls::CalculationData& c = controls::Calc;
    EXPECT_FLOAT_EQ(c.Fyk, 28000);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.33f);
    // The size comes from the third stored value of UCPerfil1, 200, which the converted file holds
    // in fourth place.
    EXPECT_FLOAT_EQ(steel_timber::CalcAcero.PerfilTamano, 200);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelFloor, PictureForALook)
{
    addElement(QStringLiteral("LQ"), aceroRows(), QStringLiteral("Correas"));
    frmForjAcer& f = window();
    lookAt(f, QStringLiteral("frmForjAcer.png"));
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmForjAcer-correas.png"));
}

namespace {

// The fixture is built on the timber window, but its test opens forms of both materials by name.
// The constructor therefore registers them and shares the example's building data before the test
// body runs.
struct LightFloors : FloorsWindow<frmForMade> {
    LightFloors()
    {
        testsupport::shareExampleBuildingData();
        steel_timber::registerSteelTimberWindows();
    }
};

} // namespace

// The load stays inside the span once the span is whole, not at its first digit.
TEST_F(LightFloors, ASpanTypedKeyByKeyEndsAsTheSpanSetWhole)
{
    using testsupport::Leave;
    // A row holds the form, the element and its code, the span typed, how the box is left, and the
    // load and span expected. Typing 12 passes through 1, which is below the load of 2.50: a rule
    // run at each key would pull the load to 1 and leave it there. Typing 1.5 would likewise stop
    // the load at 1.
    const TypedSpan rows[] = {
        {"steel: a longer span keeps the load", "frmForjAcer", "FA-1", "LQ", "12", Leave::Tab, "2.50", "12"},
        {"steel: a span below the load pulls it back", "frmForjAcer", "FA-1", "LQ", "1.5", Leave::Return, "1.5",
         "1.5"},
        {"timber: a longer span keeps the load", "frmForMade", "FM-1", "MD", "12", Leave::Tab, "2.00", "12"},
        {"timber: a span below the load pulls it back", "frmForMade", "FM-1", "MD", "1.5", Leave::Stay, "1.5",
         "1.5"},
    };
    // The rows differ in how the box is left, by Tab, by Return or not at all, and the end result
    // must not depend on that.
    for (const TypedSpan& row : rows)
        expectSpanTypedAsSetWhole(project.path(), row);
    EXPECT_TRUE(ui.prompts().empty());
}
