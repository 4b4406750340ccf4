// Concrete column elements: a version-3 file converted through the window as
// the converter does it (never shown), with every stored value kept and the
// main button's values; a file without a section shape; a short file; and a
// picture of a loaded element for a look.
#include "floors_fixture.h"

#include "building/common/ColumnLoads.h"
#include "concrete_floors/frmPilHorm.h"
#include "steel_timber/column_rows.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include <QApplication>
#include <QDir>

#include <cmath>
#include <functional>

using concrete_floors::frmPilHorm;
using namespace floors_test;

namespace {

using ColumnElements = FloorsWindow<frmPilHorm>;

// Every stored control of the window in its control order, with a value
// other than the window's own wherever its list allows.
std::vector<Stored> columnRows(const char* shape = "0")
{
    return {
        {"CmbPlanta", Combo, {"1"}, {"1"}},
        {"CmbRecub", Combo, {"4"}, {"4"}},          // "35"
        {"CmbControl", Combo, {"2"}, {"2"}},        // normal
        {"CmbAcero", Combo, {"2"}, {"2"}},          // B-500-S
        {"CmbHorm", Combo, {"2"}, {"5"}},           // the older grade list: HA-30
        {"TxtRes1", Text, {"\"1.35\""}, {"1.35"}},
        {"TxtRes2", Text, {"\"1.80\""}, {"1.80"}},
        {"TxtRes3", Text, {"\"2.10\""}, {"2.10"}},
        {"txtW", Text, {"\"Cuantía excesiva\""}, {"Cuantía excesiva"}},
        {"LePil(0)", Text, {"\"4.20\""}, {"4.20"}},
        {"LePil(1)", Text, {"\"4.80\""}, {"4.80"}},
        {"LePil(2)", Text, {"\"5.50\""}, {"5.50"}},
        {"LePil(3)", Text, {"\"5.30\""}, {"5.30"}},
        {"LePil(4)", Text, {"\"4.40\""}, {"4.40"}},
        {"LePil(5)", Text, {"\"5.20\""}, {"5.20"}},
        {"LePil(6)", Text, {"\"1.20\""}, {"1.20"}},
        {"LePil(7)", Text, {"\"0.90\""}, {"0.90"}},
        {"LePil(8)", Text, {"\"5.25\""}, {"5.25"}},
        {"LePil(9)", Text, {"\"1.10\""}, {"1.10"}},
        {"LePil(10)", Text, {"\"4.70\""}, {"4.70"}},
        {"LePil(11)", Text, {"\"4.40\""}, {"4.40"}},
        {"CmbForma", Combo, {shape}, {shape}},
        {"cmbesviada", Combo, {"2"}, {"2"}},
        {"OpPosPil(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpPosPil(1)", Option, {"#TRUE#"}, {"True"}},
        {"OpPosPil(0)", Option, {"#FALSE#"}, {"False"}},
        {"txtTitulo", Text, {}, {}},
        {"UCArmPilar(1)", Bars, {"\"2\"", "\"25 \""}, {"2", "25"}},
        {"UCArmPilar(3)", Bars, {"\"2\"", "\"12 \""}, {"2", "12"}},
        {"UCArmPilar(2)", Bars, {"\"3\"", "\"20 \""}, {"3", "20"}},
        {"UCArmPilar(4)", Bars, {"\"2\"", "\"8 \""}, {"2", "8"}},   // hidden: its 8 mm do not count
        {"ChPil(4)", Check, {"0"}, {"0"}},
        {"ChPil(3)", Check, {"1"}, {"1"}},
        {"txtTramo(4)", Text, {"\"30\""}, {"30"}},
        {"txtTramo(3)", Text, {"\"40\""}, {"40"}},
        {"UCCercos", Stirrups, {"\"2\"", "\"6 \"", "\"12\""}, {"2", "6", "12"}},
        {"txtTramo(0)", Text, {"\"35\""}, {"35"}},
        {"UCArmPilar(0)", Bars, {"\"8\"", "\"16 \""}, {"8", "16"}},
        {"UCNumDiamSep1", Stirrups, {"\"1\"", "\"10 \"", "\"20\""}, {"1", "10", "20"}},
        {"LePil(12)", Text, {"\"3.25\""}, {"3.25"}},
        {"TxtQ(2)", Text, {"\"1,25\""}, {"1,25"}},     // typed over, with a comma
        {"TxtQ(1)", Text, {"\"3.40\""}, {"3.40"}},
        {"TxtQ(3)", Text, {"\"65.19\""}, {"65.19"}},
        {"TxtQ(0)", Text, {"\"1200\""}, {"1200"}},
        {"ChPilSup", Check, {"0"}, {"0"}},            // after the storey, which ticks it
    };
}

double capacity(int bars, double diameter, double fyd) { return bars * 3.14159265358979 * std::pow(diameter / 2000, 2) * fyd; }

} // namespace

TEST_F(ColumnElements, VersionThreeColumnConvertsWithEveryStoredValueAndItsForcesAsTyped)
{
    const QString title = QStringLiteral("P-12 Pórtico");
    addElement(QStringLiteral("HP"), columnRows(), title);
    ASSERT_EQ(columnRows().size(), 45u);
    frmPilHorm& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);
    ASSERT_FALSE(f.isVisible());

    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(lines(readFile(path(title + ".~HP"))), expectedTabLines(columnRows(), title));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_FALSE(f.Leyendo);
    EXPECT_FALSE(core::Run.LeyendoElem);
    // Loaded under the window's flag: sketches follow, nothing computed.
    EXPECT_TRUE(f.Ptpilar(1)->visible());
    EXPECT_TRUE(f.UCArmPilar(3)->visible());
    EXPECT_FALSE(f.UCArmPilar(4)->visible());
    EXPECT_TRUE(f.control(QStringLiteral("ShpilSup")).visible());
    EXPECT_EQ(f.control(QStringLiteral("LbP1"), 2).get(QStringLiteral("Caption")), "1200");

    const controls::CalculationData& c = controls::Calc;
    const building::DatosPilar& p = building::CalcPilar;
    const double fyd = 51000 / 1.15;
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_FLOAT_EQ(c.Fck, 3000);
    EXPECT_FLOAT_EQ(c.Fcd, 2000);
    EXPECT_FLOAT_EQ(c.Fyk, 51000);
    EXPECT_FLOAT_EQ(c.Fyd, float(fyd));
    EXPECT_FLOAT_EQ(c.GammaG, 1.5f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.6f);
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.40f);
    EXPECT_FLOAT_EQ(c.CantoViga, 0.30f);
    EXPECT_FLOAT_EQ(c.Recubrimiento, 0.035f);
    EXPECT_FLOAT_EQ(p.AlturaPilar, 3.25f);
    EXPECT_NEAR(p.CapMecArm1, capacity(2, 25, fyd), 1e-3);
    EXPECT_NEAR(p.CapMecArm1, 43.538, 1e-3);
    EXPECT_NEAR(p.CapMecArm2, capacity(3, 20, fyd), 1e-3);
    EXPECT_NEAR(p.AreaArmInf, 10.031, 1e-3);
    EXPECT_FLOAT_EQ(p.AreaArmSup, 0);
    EXPECT_FLOAT_EQ(p.DiamMax, 25);
    EXPECT_FLOAT_EQ(p.DiamMin, 12);   // visibility read from the groups' own flags
    EXPECT_FLOAT_EQ(p.AxilPilar, 65.19f);
    EXPECT_FLOAT_EQ(p.MomentoX, 3.40f);
    EXPECT_FLOAT_EQ(p.MomentoY, 1.25f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ColumnElements, CircularSectionCountsItsOwnBarsOnly)
{
    frmPilHorm& f = window();
    f.CmbForma->setListIndex(1);
    f.ChPil(3)->setValue(1);
    f.CmdCalcular_Click();
    ASSERT_TRUE(f.lastSaveDone());
    const building::DatosPilar& p = building::CalcPilar;
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, -1);
    EXPECT_FLOAT_EQ(controls::Calc.AnchoViga, 0.30f);
    EXPECT_NEAR(p.CapMecArm1, capacity(6, 12, controls::Calc.Fyd), 1e-3);
    EXPECT_FLOAT_EQ(p.CapMecArm2, 0);
    EXPECT_FLOAT_EQ(p.AreaArmInf, 0);
    EXPECT_FLOAT_EQ(p.DiamMax, 12);
    EXPECT_FLOAT_EQ(p.DiamMin, 12);
    // The boxes' forces, in technical units.
    EXPECT_FLOAT_EQ(p.AxilPilar, 21.67f);
}

TEST_F(ColumnElements, ColumnWithoutASectionShapeIsNotSavedAndAMessageSaysWhy)
{
    const QString title = QStringLiteral("Dañado");
    addElement(QStringLiteral("HP"), columnRows("-1"), title);
    const QByteArray before = readFile(path(title + ".~HP"));
    frmPilHorm& f = window();
    ui.expectMsg(QStringLiteral("M1948 ") + title, platform::MsgStyle::Exclamation);
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_TRUE(f.lastLoadComplete());
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_EQ(readFile(path(title + ".~HP")), before);
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files).size(), 2);
}

// A column stored with no position chosen, on a storey where the take-down
// finds none either: each edit that runs it says so once (a storey choice
// sets three boxes; a span typed key by key says it once its value is
// whole), and the forces stay as they were.
TEST_F(ColumnElements, ColumnWithoutAPositionIsToldOnceAnEdit)
{
    addElement(QStringLiteral("HP"), column_rows::withoutPosition(columnRows(), "2"), QStringLiteral("Sin posicion"));
    frmPilHorm& f = window();
    f.List1->setListIndex(0);
    ASSERT_TRUE(testsupport::ShowActive(f));
    const QStringList forces{"65.19", "3.40", "1,25"};
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"storey", [&] { f.CmbPlanta->setListIndex(3); }},
        {"span typed", [&] { testsupport::TypeKeys(*f.LePil(5), QStringLiteral("5.60")); }},
        {"upper column", [&] { f.ChPilSup->setValue(0); }},
        {"control level", [&] { f.CmbControl->setListIndex(1); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        ui.expectMsg(QStringLiteral("M706"));
        e.edit();
        ui.verify();
        EXPECT_EQ((QStringList{f.TxtQ(3)->text(), f.TxtQ(1)->text(), f.TxtQ(2)->text()}), forces);
    }
    f.TxtQ(0)->setText(QStringLiteral("900"));   // read by no take-down: nothing to tell
    EXPECT_EQ(ui.prompts().size(), std::size(edits));
}

TEST_F(ColumnElements, ShortOrForeignFilesLeaveTheOldFileAsItWas)
{
    // Ten records only, then a file of another window.
    std::vector<Stored> shortRows = columnRows();
    shortRows.resize(10);
    addElement(QStringLiteral("HP"), shortRows, QStringLiteral("Corto"));
    std::vector<Stored> foreign = columnRows();
    foreign[3].name = "CmbArmado";
    addElement(QStringLiteral("HP"), foreign, QStringLiteral("Otro"));
    const QByteArray shortBefore = readFile(path("Corto.~HP"));
    const QByteArray foreignBefore = readFile(path("Otro.~HP"));
    frmPilHorm& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();   // read past its end
    ui.expectMsgMatching([](const QString& t) { return t.startsWith(QStringLiteral("M1355")); });
    for (int i = 0; i < f.List1->listCount(); ++i)
        EXPECT_FALSE(f.ConvertElement(i)) << i;
    ui.verify();
    EXPECT_EQ(readFile(path("Corto.~HP")), shortBefore);
    EXPECT_EQ(readFile(path("Otro.~HP")), foreignBefore);
}

TEST_F(ColumnElements, PictureOfALoadedColumnForALook)
{
    addElement(QStringLiteral("HP"), columnRows(), QStringLiteral("P-12"));
    frmPilHorm& f = window();
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmPilHorm.png"));
    f.OpPosPil(2)->setValue(true);
    f.CmbForma->setListIndex(1);
    lookAt(f, QStringLiteral("frmPilHorm-esquina.png"));
}
