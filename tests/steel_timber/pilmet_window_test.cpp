// The steel column window's own inputs: control order, the fresh window,
// which boxes each input refreshes, storey changes with their use
// category, the section's class and curves, inputs that make the formulas
// undefined, the three buttons, and the example's column edited one box at
// a time against the same column typed fresh.
#include "concrete_floors/floors_fixture.h"
#include "steel_timber/buckling_clicks.h"
#include "steel_timber/example_fixture.h"
#include "support/element_TypedFresh.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"

#include "building/tools/frmClaseAcero.h"
#include "core/Messages.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Units.h"
#include "building/common/InfoBoxes.h"
#include "steel_timber/RegisterWindows.h"
#include "steel_timber/frmPilMet.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>

using namespace floors_test;
using steel_timber::frmPilMet;

namespace {

// The stored controls of the window, as its element file lists them.
const QStringList kFileOrder = {
    "UCviga(1)",  "UCviga(3)", "cmbClase",  "UCviga(0)", "txtCurvaY", "txtCurvaX", "TxtBetaX",  "TxtBetaY",
    "ChkArriostradaX", "ChkArriostradaY", "UCPerfil1", "txtTitulo", "OpPosPil(0)", "OpPosPil(1)", "OpPosPil(2)",
    "LePil(12)",  "ChRotS",    "ChRotI",    "ChPilSup",  "TxtQ(0)",   "TxtQ(3)",   "TxtQ(1)",   "TxtQ(2)",
    "LePil(7)",   "LePil(6)",  "LePil(5)",  "LePil(4)",  "LePil(3)",  "LePil(2)",  "LePil(1)",  "LePil(0)",
    "LePil(11)",  "LePil(10)", "LePil(9)",  "LePil(8)",  "UCviga(2)", "CmbPlanta", "CmbAcero",  "CmbCaso",
    "TxtRes2",    "TxtRes1",
};

using SteelColumnWindow = FloorsWindow<frmPilMet>;

// N, Mx, My, betaX, betaY as shown.
QStringList shown(frmPilMet& f)
{
    return {f.TxtQ(3)->text(), f.TxtQ(1)->text(), f.TxtQ(2)->text(), f.TxtBetaX->text(), f.TxtBetaY->text()};
}

// A single section of the picker.
void single(frmPilMet& f, const char* serie, const char* size)
{
    f.UCPerfil1->setNum(QStringLiteral("1"));
    f.UCPerfil1->setPerfil(QString::fromLatin1(serie));
    f.UCPerfil1->setTamano(QString::fromLatin1(size));
}

} // namespace

TEST_F(SteelColumnWindow, StoredControlsFollowTheFileOrder)
{
    ASSERT_EQ(kFileOrder.size(), 41);
    EXPECT_EQ(frmPilMet::OrdenControles(), kFileOrder);
    EXPECT_EQ(createdStored(window()), kFileOrder);
    EXPECT_EQ(window().elementCode(), "LP");
}

TEST_F(SteelColumnWindow, RegisteredUnderItsFormName)
{
    steel_timber::registerSteelTimberWindows();
    EXPECT_NE(dynamic_cast<frmPilMet*>(platform::Forms::instance(QStringLiteral("FRMPILMET"))), nullptr);
}

TEST_F(SteelColumnWindow, FreshWindowShowsTheTopColumnAsACentreColumn)
{
    core::Datos.CatUsoP[0] = QStringLiteral("C");   // the load sets the use category to " A" all the same
    frmPilMet& f = window();
    EXPECT_EQ(f.caption(), "Pilares de Acero Laminado");
    EXPECT_EQ(f.Frm1->get(QStringLiteral("Caption")), "Pilares Metálicos");
    EXPECT_EQ(f.txtTitulo->text(), "Pilar Acero 01");
    ASSERT_EQ(f.CmbPlanta->listCount(), 5);   // levels 1 .. 5: no roof entry
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_EQ(f.CmbAcero->listCount(), 8);
    EXPECT_EQ(f.CmbAcero->list(7), "S 450");
    EXPECT_EQ(f.CmbCaso->list(2), " C");
    EXPECT_EQ(f.CmbCaso->listIndex(), 0);
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "C");
    EXPECT_EQ(f.cmbClase->listIndex(), 0);
    EXPECT_EQ(f.cmbClase->list(3), "Clase 4");
    EXPECT_TRUE(f.OpPosPil(0)->value());
    EXPECT_EQ(f.ChPilSup->value(), 0);
    EXPECT_FALSE(f.ChPilSup->visible());
    EXPECT_EQ(f.LePil(12)->text(), "3.00");
    EXPECT_EQ(f.LePil(7)->text(), "1.10");
    EXPECT_EQ(f.TxtQ(0)->text(), "0");
    EXPECT_EQ(f.UCPerfil1->Num(), "2");
    EXPECT_EQ(f.UCPerfil1->Perfil(), "IPE");
    EXPECT_EQ(f.UCPerfil1->Tamano(), "200");
    EXPECT_EQ(f.UCViga(3)->Tamano(), "300");
    EXPECT_EQ(f.txtCurvaX->text(), "c");
    EXPECT_EQ(f.txtCurvaY->text(), "c");
    EXPECT_EQ(f.ChkArriostradaX->value(), 1);
    for (const char* name : {"ShRotS", "LnRotS", "ShRotI", "LnRotI"})
        EXPECT_FALSE(f.control(QString::fromLatin1(name)).visible()) << name;
    EXPECT_TRUE(f.UCViga(0)->visible());
    EXPECT_FALSE(f.TxtQ(0)->visible());
    // The roof's loads on 22.5 m2 with the steel factors: (1.35 x 0.45 + 1.5 x 0.18) x 22.5.
    EXPECT_EQ(shown(f), (QStringList{"19.74", "0.00", "0.00", "0.62", "0.75"}));
    EXPECT_TRUE(ui.prompts().empty());
}

// Each input refreshes the boxes computed from it, and only those: a box
// typed over keeps its text until one of its own inputs changes.
TEST_F(SteelColumnWindow, EachInputRefreshesTheBoxesThatFollowIt)
{
    frmPilMet& f = window();
    f.CmbPlanta->setListIndex(2);
    f.OpPosPil(1)->setValue(true);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool n, moments, betaX, betaY, classAndCurves;
    };
    auto toggleSpan = [&](int k) { f.LePil(k)->setText(f.LePil(k)->text() == "4.50" ? "4.80" : "4.50"); };
    const Case cases[] = {
        {"storey", [&] { f.CmbPlanta->setListIndex(f.CmbPlanta->listIndex() == 2 ? 1 : 2); }, true, true, true, true, false},
        {"upper column", [&] { f.ChPilSup->setValue(1 - f.ChPilSup->value()); }, true, true, true, true, false},
        {"position", [&] { f.OpPosPil(f.OpPosPil(1)->value() ? 2 : 1)->setValue(true); }, true, true, true, true, false},
        {"span", [&] { toggleSpan(f.OpPosPil(1)->value() ? 11 : 4); }, true, true, true, true, false},
        {"span of another position", [&] { toggleSpan(0); }, false, false, false, false, false},
        {"top hinge", [&] { f.ChRotS->setValue(1 - f.ChRotS->value()); }, false, true, true, true, false},
        {"bottom hinge", [&] { f.ChRotI->setValue(1 - f.ChRotI->value()); }, false, true, true, true, false},
        {"braced in X", [&] { f.ChkArriostradaX->setValue(1 - f.ChkArriostradaX->value()); }, false, false, true, false, false},
        {"braced in Y", [&] { f.ChkArriostradaY->setValue(1 - f.ChkArriostradaY->value()); }, false, false, false, true, false},
        {"enclosure", [&] { f.TxtQ(0)->setText(f.TxtQ(0)->text() == "900" ? "950" : "900"); }, false, false, false, false, false},
        {"height", [&] { f.LePil(12)->setText("4.20"); }, false, false, true, true, false},
        {"beam", [&] { f.UCViga(3)->setTamano(f.UCViga(3)->Tamano() == "300" ? "330" : "300"); }, false, false, true, true, false},
        {"grade", [&] { f.CmbAcero->setListIndex(6); }, false, false, false, false, true},
        {"category", [&] { f.CmbCaso->setListIndex(3); }, false, false, false, false, false},
        {"section", [&] { single(f, "HEB", "240"); }, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        for (int k : {3, 1, 2})
            f.TxtQ(k)->setText(QStringLiteral("typed"));
        f.TxtBetaX->setText(QStringLiteral("typed"));
        f.TxtBetaY->setText(QStringLiteral("typed"));
        f.cmbClase->setListIndex(3);
        f.txtCurvaX->setText(QStringLiteral("d"));
        f.txtCurvaY->setText(QStringLiteral("d"));
        c.act();
        const QStringList now = shown(f);
        EXPECT_EQ(now[0] != "typed", c.n) << c.what;
        EXPECT_EQ(now[1] != "typed", c.moments) << c.what;
        EXPECT_EQ(now[2] != "typed", c.moments) << c.what;
        EXPECT_EQ(now[3] != "typed", c.betaX) << c.what;
        EXPECT_EQ(now[4] != "typed", c.betaY) << c.what;
        EXPECT_EQ(f.cmbClase->listIndex() != 3, c.classAndCurves) << c.what;
        EXPECT_EQ(f.txtCurvaX->text() != "d", c.classAndCurves) << c.what;
        EXPECT_EQ(f.txtCurvaY->text() != "d", c.classAndCurves) << c.what;
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelColumnWindow, HingesShowTheirSymbolsAndTwoHingesReleaseTheMoments)
{
    frmPilMet& f = window();
    f.CmbPlanta->setListIndex(2);
    f.OpPosPil(2)->setValue(true);
    // A corner column carrying floors 0 to 2: both moments.
    EXPECT_NE(f.TxtQ(1)->text(), "0.00");
    EXPECT_NE(f.TxtQ(2)->text(), "0.00");
    f.ChRotS->setValue(1);
    EXPECT_TRUE(f.control(QStringLiteral("ShRotS")).visible());
    EXPECT_TRUE(f.control(QStringLiteral("LnRotS")).visible());
    EXPECT_FALSE(f.control(QStringLiteral("ShRotI")).visible());
    EXPECT_NE(f.TxtQ(1)->text(), "0.00");
    f.TxtQ(3)->setText(QStringLiteral("typed"));
    f.ChRotI->setValue(1);
    EXPECT_TRUE(f.control(QStringLiteral("LnRotI")).visible());
    EXPECT_EQ(f.TxtQ(1)->text(), "0.00");
    EXPECT_EQ(f.TxtQ(2)->text(), "0.00");
    EXPECT_EQ(f.TxtQ(3)->text(), "typed");
    // Braced: length factor 1; sway and free to turn at both ends, a
    // mechanism: no factor at all.
    EXPECT_EQ(f.TxtBetaX->text(), "1.00");
    f.ChkArriostradaX->setValue(0);
    EXPECT_EQ(f.TxtBetaX->text(), "");
    EXPECT_EQ(f.TxtBetaY->text(), "1.00");
    f.ChRotS->setValue(0);
    EXPECT_NE(f.TxtBetaX->text(), "");
    EXPECT_FALSE(f.control(QStringLiteral("ShRotS")).visible());

    // Whatever the order of the clicks, the mechanism shows empty boxes and
    // every other state the factors it always had.
    f.ChRotI->setValue(0);
    f.ChkArriostradaX->setValue(1);
    buckling_clicks::ExpectFactorsAfterEachStep(f, {
        {"top hinge, braced", f.ChRotS.get(), 1, "0.83", "0.93"},
        {"sway in X", f.ChkArriostradaX.get(), 0, "2.67", "0.93"},
        {"sway in Y", f.ChkArriostradaY.get(), 0, "2.67", "3.96"},
        {"bottom hinge too", f.ChRotI.get(), 1, "", ""},
        {"braced in X", f.ChkArriostradaX.get(), 1, "1.00", ""},
        {"sway in X again", f.ChkArriostradaX.get(), 0, "", ""},
        {"top hinge off", f.ChRotS.get(), 0, "2.71", "4.07"},
        {"top hinge on again", f.ChRotS.get(), 1, "", ""},
    });

    // "CONVERTIR" stores no factor, and the element read back shows none.
    f.CmdCalcular_Click();
    const QStringList file = lines(readFile(path(f.txtTitulo->text() + ".~LP")));
    EXPECT_TRUE(file.contains("TxtBetaX [TextBox]\t.Text\t"));
    EXPECT_TRUE(file.contains("TxtBetaY [TextBox]\t.Text\t"));
    writeFile(path(f.txtTitulo->text() + ".lLP"), kListing);   // so that the list shows it
    f.unload();
    frmPilMet& again = window();
    ASSERT_EQ(again.List1->listCount(), 1);
    again.List1->setListIndex(0);
    EXPECT_EQ(again.TxtBetaX->text(), "");
    EXPECT_EQ(again.TxtBetaY->text(), "");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelColumnWindow, StoreyChangeSetsUpperColumnEnclosureAndUseCategory)
{
    core::Datos.CatUsoP[1] = QStringLiteral("B");
    core::Datos.CatUsoP[2] = QStringLiteral("H");   // no entry of the combo
    core::Datos.CatUsoP[3] = QString();
    frmPilMet& f = window();
    f.OpPosPil(1)->setValue(true);
    struct Case {
        int item;
        int upper;
        const char* enclosure;
        const char* height;
        int caso;
        const char* letter;
    };
    for (const Case& c : {Case{1, 1, "750", "3.00", 1, "B"}, Case{2, 1, "750", "3.00", 1, "H"},
                          Case{3, 1, "0", "3.50", 1, ""}, Case{4, 1, "0", "3.20", 6, "G"},
                          Case{0, 0, "0", "3.00", 0, "A"}}) {
        f.CmbPlanta->setListIndex(c.item);
        EXPECT_EQ(f.ChPilSup->value(), c.upper) << c.item;
        EXPECT_EQ(f.ChPilSup->visible(), c.item != 0) << c.item;
        EXPECT_EQ(f.TxtQ(0)->text(), c.enclosure) << c.item;
        EXPECT_EQ(f.LePil(12)->text(), c.height) << c.item;
        EXPECT_EQ(f.CmbCaso->listIndex(), c.caso) << c.item;
        EXPECT_EQ(controls::Calc.CatUsoPlanta, c.letter) << c.item;
        EXPECT_EQ(f.control(QStringLiteral("ShZap")).visible(), c.item == 4) << c.item;
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelColumnWindow, StoreyFactorsUseTheStoreysHeight)
{
    frmPilMet& f = window();
    f.LePil(12)->setText(QStringLiteral("9"));
    f.CmbPlanta->setListIndex(1);
    EXPECT_EQ(f.LePil(12)->text(), "3.00");
    const QString after = f.TxtBetaY->text();
    f.ChkArriostradaY->setValue(0);
    f.ChkArriostradaY->setValue(1);
    EXPECT_EQ(f.TxtBetaY->text(), after);
}

TEST_F(SteelColumnWindow, SiProjectShowsTheEnclosureWithOneDecimalAndForcesTimesTen)
{
    core::Units.SistUnidades = 0;
    platform::setDecimalSeparator(QStringLiteral(","));
    frmPilMet& f = window();
    EXPECT_TRUE(f.lbSI(1)->visible());
    EXPECT_FALSE(f.lbSI(0)->visible());   // no enclosure box at the centre
    EXPECT_EQ(f.LePil(0)->text(), "4,50");
    EXPECT_EQ(f.TxtQ(3)->text(), "197,44");
    EXPECT_EQ(f.TxtBetaX->text(), "0,62");
    f.CmbPlanta->setListIndex(1);
    EXPECT_EQ(f.TxtQ(0)->text(), "7,5");   // 3 m x 0.25 t/m2 = 750 kg/m, 7.5 kN/m
    f.OpPosPil(2)->setValue(true);
    EXPECT_TRUE(f.lbSI(0)->visible());
    EXPECT_FALSE(f.lbST(0)->visible());
}

TEST_F(SteelColumnWindow, PositionShowsTheBeamsOrTheFacade)
{
    frmPilMet& f = window();
    for (int k : {1, 2, 0}) {
        f.OpPosPil(k)->setValue(true);
        EXPECT_EQ(f.UCViga(0)->visible(), k == 0) << k;
        EXPECT_EQ(f.UCViga(2)->visible(), k == 0) << k;
        EXPECT_TRUE(f.UCViga(1)->visible());
        EXPECT_EQ(f.TxtQ(0)->visible(), k > 0) << k;
        EXPECT_EQ(f.lbST(0)->visible(), k > 0) << k;   // the box's unit goes with it
        EXPECT_FALSE(f.lbSI(0)->visible()) << k;
        EXPECT_TRUE(f.lbST(1)->visible()) << k;
        EXPECT_EQ(f.Ptpilar(k)->visible(), true) << k;
        EXPECT_EQ(f.control(QStringLiteral("ShSis")).visible(), k == 0) << k;
    }
}

TEST_F(SteelColumnWindow, SectionAndGradeSetClassAndCurves)
{
    frmPilMet& f = window();
    f.CmbAcero->setListIndex(7);   // S 450: the web of the default pair of IPE 200
    EXPECT_EQ(f.cmbClase->listIndex(), 2);
    EXPECT_EQ(f.txtCurvaX->text() + f.txtCurvaY->text(), QStringLiteral("cc"));
    single(f, "IPE", "200");
    EXPECT_EQ(f.cmbClase->listIndex(), 2);
    EXPECT_EQ(f.txtCurvaX->text(), "a0");
    EXPECT_EQ(f.txtCurvaY->text(), "a0");
    EXPECT_NEAR(steel_timber::CalcAcero.AuxEsbeltez, 29.643, 1e-3);

    f.CmbAcero->setListIndex(5);   // S 275
    EXPECT_EQ(f.cmbClase->listIndex(), 0);
    EXPECT_EQ(f.txtCurvaX->text(), "a");
    EXPECT_EQ(f.txtCurvaY->text(), "b");
    // A curve box typed over gets the curves back unless it holds a curve name.
    f.txtCurvaX->setText(QStringLiteral("e"));
    EXPECT_EQ(f.txtCurvaX->text(), "a");
    EXPECT_EQ(f.txtCurvaY->text(), "b");
    f.txtCurvaY->setText(QStringLiteral("d"));
    EXPECT_EQ(f.txtCurvaY->text(), "d");

    // "Idem gral." follows the project's grade.
    core::Datos.TipoAceroLam = 6;
    f.CmbAcero->setListIndex(0);
    EXPECT_EQ(f.cmbClase->listIndex(), 2);
    EXPECT_EQ(f.txtCurvaX->text(), "a0");
    single(f, "HEB", "240");
    EXPECT_EQ(f.txtCurvaX->text(), "a");
    EXPECT_EQ(f.txtCurvaY->text(), "a");
    EXPECT_EQ(f.cmbClase->listIndex(), 0);
    f.UCPerfil1->setNum(QStringLiteral("2"));
    EXPECT_EQ(f.txtCurvaX->text(), "c");
    EXPECT_EQ(f.txtCurvaY->text(), "c");
}

// A curve box's check waits for the whole text: a curve typed over the
// emptied box stays; any other text gets the curves of the section back in
// both boxes once it is left.
TEST_F(SteelColumnWindow, ACurveTypedKeyByKeyIsCheckedOnceWhole)
{
    frmPilMet& f = window();
    ASSERT_TRUE(testsupport::ShowActive(f));
    single(f, "IPE", "200");
    const QStringList computed{f.txtCurvaX->text(), f.txtCurvaY->text()};
    ASSERT_EQ(computed, (QStringList{"a", "b"}));
    testsupport::TypeKeys(*f.txtCurvaX, QString(), testsupport::Leave::Stay);
    EXPECT_EQ(f.txtCurvaX->text(), "");
    QTest::keyClicks(f.txtCurvaX->lineEdit(), "d");
    QTest::keyClick(f.txtCurvaX->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(f.txtCurvaX->text(), "d");
    testsupport::TypeKeys(*f.txtCurvaY, QStringLiteral("a0x"), testsupport::Leave::Return);
    EXPECT_EQ((QStringList{f.txtCurvaX->text(), f.txtCurvaY->text()}), computed);
}

// A single rolled I or H section leaves its depth and width in cm; any other
// section (a channel, a typed one, a pair) keeps the class's depth in mm.
TEST_F(SteelColumnWindow, SectionDepthInCmOnlyForASingleRolledISection)
{
    frmPilMet& f = window();
    single(f, "IPE", "200");
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 20);
    EXPECT_FLOAT_EQ(controls::Calc.AnchoViga, 10);
    single(f, "UPN", "200");
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 200);
    EXPECT_FLOAT_EQ(controls::Calc.AnchoViga, 10);   // left as it was
    f.UCPerfil1->setPerfil(QStringLiteral("otro"));
    f.UCPerfil1->setCanto(QStringLiteral("25"));
    f.UCPerfil1->setNum(QStringLiteral("2"));   // any change event recomputes
    f.UCPerfil1->setNum(QStringLiteral("1"));
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 250);
    f.UCPerfil1->setPerfil(QStringLiteral("HEB"));
    f.UCPerfil1->setTamano(QStringLiteral("300"));
    f.UCPerfil1->setNum(QStringLiteral("2"));
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 300);
}

TEST_F(SteelColumnWindow, InputsWithoutAValueShowAndStoreNoFactor)
{
    frmPilMet& f = window();
    f.CmbAcero->setListIndex(7);
    single(f, "IPE", "200");
    f.OpPosPil(1)->setValue(true);
    f.OpPosPil(0)->setValue(true);
    const QStringList before = shown(f);

    // No factor follows from the height 0 or a span emptied (the span box
    // refuses it for the forces), braced or sway, and none is stored.
    const struct {
        const char* what;
        platform::TextBox* box;
        const char* undefined;
        const char* back;
    } cases[] = {
        {"height 0", f.LePil(12), "0", "3.00"},
        {"height below 0", f.LePil(12), "-3", "3.00"},
        {"span emptied", f.LePil(2), "", "5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.box->setText(QString::fromLatin1(c.undefined));
        EXPECT_EQ(shown(f), (QStringList{before[0], before[1], before[2], "", ""}));
        f.ChkArriostradaX->setValue(0);
        f.ChkArriostradaY->setValue(0);
        EXPECT_EQ(f.TxtBetaX->text() + f.TxtBetaY->text(), "");
        f.CmdCalcular_Click();
        const QStringList file = lines(readFile(path(f.txtTitulo->text() + ".~LP")));
        EXPECT_TRUE(file.contains("TxtBetaX [TextBox]\t.Text\t"));
        EXPECT_TRUE(file.contains("TxtBetaY [TextBox]\t.Text\t"));
        f.ChkArriostradaX->setValue(1);
        f.ChkArriostradaY->setValue(1);
        c.box->setText(QString::fromLatin1(c.back));
        EXPECT_EQ(shown(f), before);
    }

    // A section of another kind without width or web: class and curves kept,
    // and a curve box typed over gets its curve back.
    f.UCPerfil1->setPerfil(QStringLiteral("otro"));
    f.UCPerfil1->setAncho(QStringLiteral("0"));
    EXPECT_EQ(f.cmbClase->listIndex(), 2);
    EXPECT_EQ(f.txtCurvaX->text() + f.txtCurvaY->text(), QStringLiteral("cc"));   // a typed section: "c", "c"
    f.txtCurvaY->setText(QStringLiteral("z"));
    EXPECT_EQ(f.txtCurvaY->text(), "c");
    // No grade chosen: no strength, the class stays.
    f.CmbAcero->setListIndex(-1);
    single(f, "HEB", "240");
    EXPECT_EQ(f.cmbClase->listIndex(), 2);
    EXPECT_EQ(f.txtCurvaX->text() + f.txtCurvaY->text(), QStringLiteral("bc"));

    // A number too large to hold recalculates nothing and reports no error:
    // the forces typed over stay, none from the take-down before is shown.
    for (int k = 1; k <= 3; ++k)
        f.TxtQ(k)->setText(QStringLiteral("typed"));
    const QStringList kept = shown(f);
    f.LePil(0)->setText(QStringLiteral("1E+400"));
    f.LePil(12)->setText(QStringLiteral("1E+400"));
    f.ChRotS->setValue(1);
    f.CmbPlanta->setListIndex(f.CmbPlanta->listIndex() == 0 ? 1 : 0);
    EXPECT_EQ(shown(f), kept);
    EXPECT_TRUE(ui.prompts().empty());

    for (platform::Control* c : f.controls()) {
        auto* box = dynamic_cast<platform::TextBox*>(c);
        if (!box)
            continue;
        const QString t = box->text();
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) || t.contains(QStringLiteral("inf")))
            << c->name().toStdString() << " " << t.toStdString();
    }
}

TEST_F(SteelColumnWindow, ClassButtonOpensTheToolWithGradeAndSeries)
{
    frmPilMet& f = window();
    single(f, "HEB", "240");
    f.CmbAcero->setListIndex(6);   // S 355
    int series = -1, grade = -1;
    ui.expectModal(QStringLiteral("frmClaseAcero"), [&](platform::Form& tool) {
        auto& t = dynamic_cast<building::tools::frmClaseAcero&>(tool);
        series = t.CmbPerfil->listIndex();
        grade = t.CmbAcero->listIndex();
        tool.unload();
    });
    f.cmdClase->click();
    ui.verify();
    EXPECT_EQ(series, 4);
    EXPECT_EQ(grade, 6);

    f.UCPerfil1->setPerfil(QStringLiteral("otro"));
    ui.expectMsg(QStringLiteral("Sección no soportada"), 0);
    f.cmdClase->click();
    ui.verify();
}

TEST_F(SteelColumnWindow, UseCategoryButtonShowsTheBuiltInTexts)
{
    frmPilMet& f = window();
    ui.expectMsgMatching([](const QString& t) {
          const QStringList lines = t.split(QStringLiteral("\r\n"));
          return lines.size() == 10 && lines[0] == QStringLiteral("DEFINICIÓN DE SOBRECARGAS Y COEF. DE SIMULTANEIDAD")
              && lines[5] == QStringLiteral("        (a excepción de las de categorías A, B y D)")
              && lines[9] == QStringLiteral("  G.- Cubiertas accesibles sólo para conservación.");
      })
        .style(platform::MsgStyle::Question);
    f.cmdCatUso->click();
    ui.verify();
    // They stand in the message table for the rest of the run, whichever window shows them next.
    EXPECT_EQ(core::Msg(1039), QStringLiteral("  B.- Zonas administrativas."));
    core::Msg.set(1036, QStringLiteral("M1036"));
    ui.expectMsgMatching([](const QString& t) { return t.startsWith(QStringLiteral("M1036\r\nCATEGOR")); });
    building::MuestraCategoriasUso(building::TextosCategoria::Idioma);
    ui.verify();
}

TEST_F(SteelColumnWindow, PictureForALook)
{
    frmPilMet& f = window();
    lookAt(f, QStringLiteral("frmPilMet.png"));
}

namespace {

using SteelColumnOfTheExample = example_test::ExampleElement<frmPilMet>;

// The buckling factors, the class and the curves as shown.
QStringList buckling(frmPilMet& f)
{
    return {f.TxtBetaX->text(), f.TxtBetaY->text(), f.cmbClase->text(), f.txtCurvaX->text(), f.txtCurvaY->text()};
}

} // namespace

// The example's column made sway, and of other sections and grades, saved;
// each then edited in one box and saved again stores what the same column
// typed fresh stores.
TEST_F(SteelColumnOfTheExample, BucklingFollowsEachInputAsTheColumnTypedFresh)
{
    for (const QString& ext : {QStringLiteral(".~LP"), QStringLiteral(".lLP")})
        ASSERT_TRUE(QFile::copy(testsupport::exampleFile("PA-1" + ext), path("PA-1" + ext)));
    auto open = [this]() -> frmPilMet& {
        platform::Forms::release(QStringLiteral("frmPilMet"));
        return window();
    };
    auto pick = [&](const QString& title) -> frmPilMet& {
        frmPilMet& f = open();
        for (int k = 0; k < f.List1->listCount(); ++k)
            if (f.List1->list(k) == title)
                f.List1->setListIndex(k);
        EXPECT_EQ(f.txtTitulo->text(), title);
        return f;
    };
    // The columns as saved, written back before each pick: every main button saves.
    std::map<QString, QByteArray> saved;
    auto saveAs = [&](const QString& title, const std::function<void(frmPilMet&)>& edit) {
        frmPilMet& f = pick(QStringLiteral("PA-1"));
        edit(f);
        f.txtTitulo->setText(title);
        f.CmdCalcular_Click();
        writeFile(path(title + ".lLP"), kListing);
        saved[title] = readFile(path(title + ".~LP"));
    };
    saveAs(QStringLiteral("PA-1 sway"), [](frmPilMet& f) {
        f.ChkArriostradaX->setValue(0);
        f.ChkArriostradaY->setValue(0);
    });
    saveAs(QStringLiteral("IPE 200"), [](frmPilMet& f) { f.UCPerfil1->setPerfil(QStringLiteral("IPE")); });
    saveAs(QStringLiteral("IPE 300 S 235"), [](frmPilMet& f) {
        f.UCPerfil1->setPerfil(QStringLiteral("IPE"));
        f.UCPerfil1->setTamano(QStringLiteral("300"));
        f.CmbAcero->setListIndex(4);
    });

    QString title;
    const testsupport::TypedFresh steps{
        [&]() -> platform::Form& {
            writeFile(path(title + ".~LP"), saved[title]);
            return pick(title);
        },
        [&]() -> platform::Form& { return open(); },
        {"txtTitulo", "CmbPlanta", "ChPilSup", "TxtQ(0)", "CmbCaso", "LePil(12)", "CmbAcero", "OpPosPil(0)",
         "OpPosPil(1)", "OpPosPil(2)", "LePil(0)", "LePil(1)", "LePil(2)", "LePil(3)", "LePil(4)", "LePil(5)",
         "LePil(6)", "LePil(7)", "LePil(8)", "LePil(9)", "LePil(10)", "LePil(11)", "ChRotS", "ChRotI",
         "ChkArriostradaX", "ChkArriostradaY", "UCPerfil1", "UCviga(0)", "UCviga(1)", "UCviga(2)", "UCviga(3)",
         // The example's axial force is not the take-down's: typed over, last.
         "TxtQ(3)", "TxtQ(1)", "TxtQ(2)"},
        [](platform::Form& f) { dynamic_cast<frmPilMet&>(f).CmdCalcular_Click(); }};
    auto as = [](const std::function<void(frmPilMet&)>& change) {
        return [change](platform::Form& f) { change(dynamic_cast<frmPilMet&>(f)); };
    };
    const struct {
        const char* title;
        testsupport::FollowRow row;
        QStringList shown;   // factors, class, curves after the change
    } cases[] = {
        {"PA-1 sway", {"section HEB 200 to HEB 300", as([](frmPilMet& f) { f.UCPerfil1->setTamano("300"); })},
         {"2.19", "1.57", "Clase 1", "b", "c"}},
        {"PA-1 sway", {"beams IPE 300 to IPE 200", as([](frmPilMet& f) {
             for (int k = 0; k < 4; ++k)
                 f.UCViga(k)->setTamano(QStringLiteral("200"));
         })},
         {"2.17", "1.58", "Clase 1", "b", "c"}},
        {"PA-1 sway", {"height 3.00 to 2.00 m", as([](frmPilMet& f) { f.LePil(12)->setText("2.00"); })},
         {"1.48", "1.21", "Clase 1", "b", "c"}},
        {"IPE 200", {"IPE 200 from S 275 to S 450", as([](frmPilMet& f) { f.CmbAcero->setListIndex(7); })},
         {"0.57", "0.51", "Clase 3", "a0", "a0"}},
        {"IPE 300 S 235", {"IPE 300 from S 235 to S 450", as([](frmPilMet& f) { f.CmbAcero->setListIndex(7); })},
         {"0.69", "0.53", "Clase 4", "a0", "a0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.what);
        title = QString::fromLatin1(c.title);
        writeFile(path(title + ".~LP"), saved[title]);
        frmPilMet& f = pick(title);
        c.row.change(f);
        EXPECT_EQ(buckling(f), c.shown);
        testsupport::expectFollowsLikeTypedFresh(steps, c.row);
    }
    EXPECT_TRUE(ui.prompts().empty());
}

namespace {

// Types into a box of a section picker's face as a user does: the keys one
// by one, then Tab away (unless the box is to be left as it is).
void typeIntoPicker(controls::UCPerfil& picker, const char* box, const QString& text, bool leave = true)
{
    auto* edit = static_cast<QLineEdit*>(picker.part(QString::fromLatin1(box)));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
}

// Picks the series of that row of the picker's list, as a user does.
void pickSeries(controls::UCPerfil& picker, int row)
{
    QTest::mouseClick(picker.part(QStringLiteral("LbPerfil")), Qt::LeftButton);
    auto* list = static_cast<QListWidget*>(picker.part(QStringLiteral("LstPerfil")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace

// A section of another kind whose values are typed, key by key, into the
// picker gives the factors of the catalogue section of those values, for
// the column and for a beam framing in, and CONVERTIR stores them.
TEST_F(SteelColumnOfTheExample, ATypedSectionGivesTheFactorsOfTheSameCatalogueSection)
{
    for (const QString& ext : {QStringLiteral(".~LP"), QStringLiteral(".lLP")})
        ASSERT_TRUE(QFile::copy(testsupport::exampleFile("PA-1" + ext), path("PA-1" + ext)));
    // PA-1, a HEB 200 under IPE 300 beams, made sway.
    auto sway = [this]() -> frmPilMet& {
        platform::Forms::release(QStringLiteral("frmPilMet"));
        frmPilMet& f = window();
        f.List1->setListIndex(0);
        f.ChkArriostradaX->setValue(0);
        f.ChkArriostradaY->setValue(0);
        return f;
    };
    const struct {
        const char* what;
        std::function<controls::UCPerfil&(frmPilMet&)> picker;
        const char* serie;
        const char* size;
        QStringList factors;   // of the catalogue section
    } rows[] = {
        {"the column, HEB 300", [](frmPilMet& f) -> controls::UCPerfil& { return *f.UCPerfil1; }, "HEB", "300",
         {"2.19", "1.57"}},
        {"the beam at the head, IPE 200", [](frmPilMet& f) -> controls::UCPerfil& { return *f.UCViga(1); }, "IPE",
         "200", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        frmPilMet& catalogue = sway();
        controls::UCPerfil& picked = r.picker(catalogue);
        picked.setPerfil(QString::fromLatin1(r.serie));
        picked.setTamano(QString::fromLatin1(r.size));
        const QStringList factors{catalogue.TxtBetaX->text(), catalogue.TxtBetaY->text()};
        if (!r.factors.isEmpty()) {
            EXPECT_EQ(factors, r.factors);
        }
        const QStringList values{picked.Area(), picked.Ix(), picked.Iy(), picked.Canto(), picked.Ancho()};

        frmPilMet& f = sway();
        ASSERT_TRUE(testsupport::ShowActive(f));
        const QStringList before{f.TxtBetaX->text(), f.TxtBetaY->text()};
        ASSERT_NE(before, factors);
        controls::UCPerfil& typed = r.picker(f);
        pickSeries(typed, 6);
        ASSERT_EQ(typed.Perfil(), "otro");
        const char* boxes[] = {"TxArea", "TxIx", "TxIy", "TxtCanto", "txtAncho"};
        for (int k = 0; k < 5; ++k)
            typeIntoPicker(typed, boxes[k], values[k]);
        EXPECT_EQ((QStringList{f.TxtBetaX->text(), f.TxtBetaY->text()}), factors);
        // Ix typed again, the box not left: the main button enters it.
        typeIntoPicker(typed, "TxIx", QStringLiteral("1"));
        ASSERT_NE((QStringList{f.TxtBetaX->text(), f.TxtBetaY->text()}), factors);
        typeIntoPicker(typed, "TxIx", values[1], false);
        EXPECT_TRUE(typed.typing());
        f.CmdCalcular_Click();
        EXPECT_EQ((QStringList{f.TxtBetaX->text(), f.TxtBetaY->text()}), factors);
        const QStringList file = lines(readFile(path(QStringLiteral("PA-1.~LP"))));
        EXPECT_TRUE(file.contains("TxtBetaX [TextBox]\t.Text\t" + factors[0]));
        EXPECT_TRUE(file.contains("TxtBetaY [TextBox]\t.Text\t" + factors[1]));
    }
    EXPECT_TRUE(ui.prompts().empty());
}
