// Steel column elements: version-3 files converted through the window as
// the converter does it (never shown), every stored value kept (also the
// stored class and curves after an element of another grade), the main
// button's values, damaged files, and a picture of a loaded element.
#include "concrete_floors/floors_fixture.h"
#include "steel_timber/column_rows.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include "building/common/ColumnLoads.h"
#include "steel_timber/frmPilMet.h"

#include <QDir>

#include <functional>

using namespace floors_test;
using steel_timber::frmPilMet;

namespace {

using SteelColumnElements = FloorsWindow<frmPilMet>;

// Every stored control of the window in its control order, with a value
// other than the window's own wherever its list allows. A single IPE 200 of
// S 450 on a corner of the first storey below the roof: class 3, curves a0.
std::vector<Stored> columnRows(const char* grade = "7", const char* clase = "2", const char* curve = "a0",
                               Stored section = {"UCPerfil1", Section, {"\"1\"", "\"IPE\"", "\"200\"", "\"10\""},
                                                 {"1", "IPE", "10", "200"}})
{
    const QString c = QString::fromLatin1(curve);
    return {
        {"UCviga(1)", Section, {"\"1\"", "\"IPE\"", "\"270\"", "\"13,5\""}, {"1", "IPE", "13.5", "270"}},
        {"UCviga(3)", Section, {"\"1\"", "\"IPE\"", "\"330\"", "\"16\""}, {"1", "IPE", "16", "330"}},
        {"cmbClase", Combo, {clase}, {clase}},
        {"UCviga(0)", Section, {"\"1\"", "\"HEB\"", "\"200\"", "\"20\""}, {"1", "HEB", "20", "200"}},
        {"txtCurvaY", Text, {u'"' + c + u'"'}, {c}},
        {"txtCurvaX", Text, {u'"' + c + u'"'}, {c}},
        {"TxtBetaX", Text, {"\"0.71\""}, {"0.71"}},
        {"TxtBetaY", Text, {"\"1,35\""}, {"1,35"}},   // typed over, with a comma
        {"ChkArriostradaX", Check, {"0"}, {"0"}},
        {"ChkArriostradaY", Check, {"1"}, {"1"}},
        section,
        {"txtTitulo", Text, {}, {}},
        {"OpPosPil(0)", Option, {"#FALSE#"}, {"False"}},
        {"OpPosPil(1)", Option, {"#FALSE#"}, {"False"}},
        {"OpPosPil(2)", Option, {"#TRUE#"}, {"True"}},
        {"LePil(12)", Text, {"\"3.25\""}, {"3.25"}},
        {"ChRotS", Check, {"1"}, {"1"}},
        {"ChRotI", Check, {"0"}, {"0"}},
        {"ChPilSup", Check, {"0"}, {"0"}},            // before the storey, which would tick it
        {"TxtQ(0)", Text, {"\"1200\""}, {"1200"}},    // before the storey, which would put 750
        {"TxtQ(3)", Text, {"\"65.19\""}, {"65.19"}},
        {"TxtQ(1)", Text, {"\"3.40\""}, {"3.40"}},
        {"TxtQ(2)", Text, {"\"1,25\""}, {"1,25"}},
        {"LePil(7)", Text, {"\"0.90\""}, {"0.90"}},
        {"LePil(6)", Text, {"\"1.20\""}, {"1.20"}},
        {"LePil(5)", Text, {"\"5.20\""}, {"5.20"}},
        {"LePil(4)", Text, {"\"4.40\""}, {"4.40"}},
        {"LePil(3)", Text, {"\"5.30\""}, {"5.30"}},
        {"LePil(2)", Text, {"\"5.50\""}, {"5.50"}},
        {"LePil(1)", Text, {"\"4.80\""}, {"4.80"}},
        {"LePil(0)", Text, {"\"4.20\""}, {"4.20"}},
        {"LePil(11)", Text, {"\"4.40\""}, {"4.40"}},
        {"LePil(10)", Text, {"\"4.70\""}, {"4.70"}},
        {"LePil(9)", Text, {"\"1.10\""}, {"1.10"}},
        {"LePil(8)", Text, {"\"5.25\""}, {"5.25"}},
        {"UCviga(2)", Section, {"\"1\"", "\"IPE\"", "\"240\"", "\"12\""}, {"1", "IPE", "12", "240"}},
        {"CmbPlanta", Combo, {"1"}, {"1"}},
        {"CmbAcero", Combo, {grade}, {grade}},
        {"CmbCaso", Combo, {"3"}, {"3"}},             // after the storey, whose letter is A
        {"TxtRes2", Text, {"\"1.10\""}, {"1.10"}},
        {"TxtRes1", Text, {"\"1.45\""}, {"1.45"}},
    };
}

} // namespace

TEST_F(SteelColumnElements, VersionThreeColumnConvertsWithEveryStoredValueAfterAnElementOfAnotherGrade)
{
    ASSERT_EQ(columnRows().size(), 41u);
    // Listed first: an A37 column whose class and curves the later element must not take.
    const std::vector<Stored> a37 = columnRows("1", "0", "a");
    addElement(QStringLiteral("LP"), a37, QStringLiteral("A-37"));
    const QString title = QStringLiteral("P-450 Pórtico");
    addElement(QStringLiteral("LP"), columnRows(), title);
    frmPilMet& f = window();
    ASSERT_EQ(f.List1->listCount(), 2);
    ASSERT_EQ(f.List1->list(0), "A-37");

    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path("A-37.~LP"))), expectedTabLines(a37, QStringLiteral("A-37")));
    ASSERT_TRUE(f.ConvertElement(1));
    EXPECT_FALSE(f.isVisible());
    const QStringList written = lines(readFile(path(title + ".~LP")));
    EXPECT_EQ(written, expectedTabLines(columnRows(), title));
    EXPECT_TRUE(written.contains(QStringLiteral("UCviga(1) [UCPerfil]\t.Num\t1")));
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    EXPECT_FALSE(core::Run.LeyendoElem);

    // Loaded: the sketches follow, nothing is computed.
    EXPECT_TRUE(f.Ptpilar(2)->visible());
    EXPECT_FALSE(f.UCViga(0)->visible());
    EXPECT_TRUE(f.control(QStringLiteral("ShRotS")).visible());
    EXPECT_TRUE(f.control(QStringLiteral("ShpilSup")).visible());
    EXPECT_TRUE(f.ChPilSup->visible());
    EXPECT_EQ(f.control(QStringLiteral("LbP1"), 2).get(QStringLiteral("Caption")), "1200");

    // The main button's values: the boxes' factors, the picker's values, S 450, category D.
    const controls::CalculationData& c = controls::Calc;
    const steel_timber::DatosAcero& a = steel_timber::CalcAcero;
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_FLOAT_EQ(building::CalcPilar.AlturaPilar, 3.25f);
    EXPECT_FLOAT_EQ(a.BetaX, 0.71f);
    EXPECT_FLOAT_EQ(a.BetaY, 1.35f);
    EXPECT_FLOAT_EQ(a.PerfilArea, 28.5f);
    EXPECT_FLOAT_EQ(a.PerfilIx, 1940);
    EXPECT_FLOAT_EQ(a.PerfilIy, 142);
    EXPECT_FLOAT_EQ(a.PerfilTamano, 200);
    EXPECT_FLOAT_EQ(a.PerfilAncho, 10);
    EXPECT_FLOAT_EQ(c.Fyk, 45500);
    EXPECT_NEAR(c.Fyd, 43333.33, 0.01);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.33f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelColumnElements, SectionOfItsOwnKeepsItsValuesAndGivesItsDepthAsSize)
{
    const Stored own{"UCPerfil1", Section, {"\"1\"", "\"xxx\"", "\"18\"", "\"9,5\"", "\"20,25\"", "\"300\"", "\"40\""},
                     {"1", "xxx", "9.5", "18", "20.25", "300", "40"}};
    const std::vector<Stored> rows = columnRows("0", "3", "e", own);   // curve boxes hold no curve
    addElement(QStringLiteral("LP"), rows, QStringLiteral("Propio"));
    frmPilMet& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path("Propio.~LP"))), expectedTabLines(rows, QStringLiteral("Propio")));
    const steel_timber::DatosAcero& a = steel_timber::CalcAcero;
    EXPECT_FLOAT_EQ(a.PerfilTamano, 18);
    EXPECT_FLOAT_EQ(a.PerfilAncho, 9.5f);
    EXPECT_FLOAT_EQ(a.PerfilArea, 20.25f);
    EXPECT_FLOAT_EQ(controls::Calc.Fyk, 24000);   // "Idem gral." with the project's A37
    // Once loaded, the user's curve box edits are checked again.
    f.txtCurvaX->setText(QStringLiteral("f"));
    EXPECT_EQ(f.txtCurvaX->text(), "c");
    EXPECT_EQ(f.txtCurvaY->text(), "c");
}

// A column stored with no position chosen, on a storey where the take-down
// finds none either: each edit that runs it says so once, whatever the
// edit (a storey choice sets three boxes; a section pick computes several
// times; a box typed key by key says it once its value is whole). No
// factor follows without a position: the boxes show none and CONVERTIR
// stores none; the forces stay as they were.
TEST_F(SteelColumnElements, ColumnWithoutAPositionIsToldOnceAnEditAndGivesNoFactor)
{
    const std::vector<Stored> rows = column_rows::withoutPosition(columnRows(), "2");
    addElement(QStringLiteral("LP"), rows, QStringLiteral("Sin posicion"));
    frmPilMet& f = window();
    f.List1->setListIndex(0);
    ASSERT_TRUE(testsupport::ShowActive(f));
    ASSERT_EQ(f.TxtBetaX->text(), "0.71");
    const QStringList forces{f.TxtQ(3)->text(), f.TxtQ(1)->text(), f.TxtQ(2)->text()};
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"bottom hinge", [&] { f.ChRotI->setValue(1); }},
        {"storey", [&] { f.CmbPlanta->setListIndex(3); }},
        {"section", [&] { f.UCPerfil1->setPerfil(QStringLiteral("HEB")); }},
        {"beam", [&] { f.UCViga(1)->setTamano(QStringLiteral("300")); }},
        {"height typed", [&] { testsupport::TypeKeys(*f.LePil(12), QStringLiteral("-3")); }},
        {"span typed", [&] { testsupport::TypeKeys(*f.LePil(5), QStringLiteral("5.60")); }},
        {"bracing", [&] { f.ChkArriostradaY->setValue(0); }},
        {"upper column", [&] { f.ChPilSup->setValue(0); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        ui.expectMsg(QStringLiteral("M706"));
        e.edit();
        ui.verify();
        EXPECT_EQ(f.TxtBetaX->text(), "");
        EXPECT_EQ(f.TxtBetaY->text(), "");
        EXPECT_EQ((QStringList{f.TxtQ(3)->text(), f.TxtQ(1)->text(), f.TxtQ(2)->text()}), forces);
    }
    EXPECT_EQ(ui.prompts().size(), std::size(edits));
    // The enclosure box feeds no take-down: nothing to tell.
    f.TxtQ(0)->setText(QStringLiteral("900"));

    f.CmdCalcular_Click();
    const QStringList file = lines(readFile(path(QStringLiteral("Sin posicion.~LP"))));
    EXPECT_TRUE(file.contains("TxtBetaX [TextBox]\t.Text\t"));
    EXPECT_TRUE(file.contains("TxtBetaY [TextBox]\t.Text\t"));
    EXPECT_EQ(ui.prompts().size(), std::size(edits));
}

TEST_F(SteelColumnElements, ShortOrForeignFilesLeaveTheOldFileAsItWas)
{
    std::vector<Stored> shortRows = columnRows();
    shortRows.resize(12);
    addElement(QStringLiteral("LP"), shortRows, QStringLiteral("Corto"));
    std::vector<Stored> foreign = columnRows();
    foreign[2].name = "cmbClases";
    addElement(QStringLiteral("LP"), foreign, QStringLiteral("Otro"));
    const QByteArray shortBefore = readFile(path("Corto.~LP"));
    const QByteArray foreignBefore = readFile(path("Otro.~LP"));
    frmPilMet& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();   // read past its end
    ui.expectMsgMatching([](const QString& t) { return t.startsWith(QStringLiteral("M1355")); });
    for (int i = 0; i < f.List1->listCount(); ++i)
        EXPECT_FALSE(f.ConvertElement(i)) << i;
    ui.verify();
    EXPECT_EQ(readFile(path("Corto.~LP")), shortBefore);
    EXPECT_EQ(readFile(path("Otro.~LP")), foreignBefore);
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(SteelColumnElements, PictureOfALoadedColumnForALook)
{
    addElement(QStringLiteral("LP"), columnRows(), QStringLiteral("P-450"));
    frmPilMet& f = window();
    f.List1->setListIndex(0);
    lookAt(f, QStringLiteral("frmPilMet-esquina.png"));
    f.OpPosPil(1)->setValue(true);
    lookAt(f, QStringLiteral("frmPilMet-borde.png"));
}
