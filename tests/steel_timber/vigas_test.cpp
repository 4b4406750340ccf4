// The steel and timber beam windows: control orders, the fresh windows, the
// end-state cycle, the storey rules with the use category, the support
// symbol, the timber section sketch and its least size, version-3 elements
// converted through the windows with every stored value kept, the main
// buttons' values, damaged files, and pictures of loaded elements.
#include "concrete_floors/floors_fixture.h"
#include "example_fixture.h"

#include "building/RegistroVentanas.h"
#include "building/tools/frmClaseAcero.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/forms/Twips.h"
#include "steel_timber/CalculoAcero.h"
#include "steel_timber/RegisterWindows.h"
#include "steel_timber/frmVigMade.h"
#include "steel_timber/frmVigMet.h"

#include "support/forms_TypeKeys.h"

#include <QCheckBox>

using namespace floors_test;
using steel_timber::frmVigMade;
using steel_timber::frmVigMet;

namespace {

const QStringList kSteelOrder = {
    "txtTitulo", "cmbPart",   "CmbPlanta", "CmbCaso",   "CmbAcero",  "cmbClase",  "CmTramos",  "UCPerfil1",
    "TxCota(0)", "TxCota(1)", "TxCota(2)", "TxCota(3)", "TxCota(4)", "TxtQ(1)",   "TxtQ(2)",   "TxtQ(3)",
    "TxtQ(0)",   "TxtQ(4)",   "TxtQ(5)",   "TxtQ(6)",   "txtPil(0)", "txtPil(1)", "ChPilIzq",  "ChPilder",
    "ChVigIzq",  "ChVigDer",  "TxtRes1",   "TxtRes2",   "TxtRes3",   "TxtRes4",
};

const QStringList kTimberOrder = {
    "txtTitulo", "CmbPlanta", "cmbPart",   "CmbResis",  "CmbServi",  "CmbCargaComp", "txtEF",     "CmbUso",
    "txtResF1",  "txtResF2",  "TextDviga(0)", "TextDviga(1)", "CmTramos", "TxCota(0)", "TxCota(1)", "TxCota(2)",
    "TxCota(3)", "TxCota(4)", "TxtQ(0)",   "TxtQ(1)",   "TxtQ(2)",   "TxtQ(3)",      "TxtQ(4)",   "TxtQ(5)",
    "TxtQ(6)",   "ChPilIzq",  "ChPilDer",  "ChVigIzq",  "ChVigDer",  "TxtRes1",      "TxtRes2",   "TxtRes3",
    "TxtRes4",
};

Stored text(const char* name, const char* v)
{
    return {name, Text, {u'"' + QString::fromUtf8(v) + u'"'}, {QString::fromUtf8(v)}};
}

// A steel beam of the second storey: partitions "Tab. frágil" and category
// " D" where the storey would give "Tabiques" and " A", an IPE 300 of
// S 450, three segments, a left cantilever, no column over the left support.
std::vector<Stored> steelRows()
{
    return {
        {"txtTitulo", Text, {}, {}},
        {"cmbPart", Combo, {"1"}, {"1"}},
        {"CmbPlanta", Combo, {"2"}, {"2"}},
        {"CmbCaso", Combo, {"3"}, {"3"}},
        {"CmbAcero", Combo, {"7"}, {"7"}},
        {"cmbClase", Combo, {"2"}, {"2"}},
        {"CmTramos", Combo, {"2"}, {"2"}},
        {"UCPerfil1", Section, {"\"1\"", "\"IPE\"", "\"300\"", "\"15\""}, {"1", "IPE", "15", "300"}},
        text("TxCota(0)", "1.20"),
        text("TxCota(1)", "6.00"),
        text("TxCota(2)", "2.50"),
        text("TxCota(3)", "1.50"),
        text("TxCota(4)", "0.80"),
        text("TxtQ(1)", "2.4"),
        text("TxtQ(2)", "1.6"),
        text("TxtQ(3)", "1,8"),
        text("TxtQ(0)", "2"),
        text("TxtQ(4)", "3"),
        text("TxtQ(5)", "12"),
        text("TxtQ(6)", "15"),
        text("txtPil(0)", "45,5"),
        text("txtPil(1)", "0"),
        {"ChPilIzq", Check, {"0"}, {"0"}},
        {"ChPilder", Check, {"1"}, {"1"}},
        {"ChVigIzq", Check, {"2"}, {"2"}},
        {"ChVigDer", Check, {"0"}, {"0"}},
        text("TxtRes1", "1.45"),
        text("TxtRes2", "2.10"),
        text("TxtRes3", "0,85"),
        text("TxtRes4", "Sí"),
    };
}

// A timber beam of the first basement, GL28 of service class 2, connected,
// 90 minutes of public use, two segments and a right cantilever.
std::vector<Stored> timberRows()
{
    return {
        {"txtTitulo", Text, {}, {}},
        {"CmbPlanta", Combo, {"4"}, {"4"}},
        {"cmbPart", Combo, {"1"}, {"1"}},
        {"CmbResis", Combo, {"17"}, {"17"}},
        {"CmbServi", Combo, {"2"}, {"2"}},
        {"CmbCargaComp", Combo, {"1"}, {"1"}},
        text("txtEF", "90"),
        {"CmbUso", Combo, {"1"}, {"1"}},
        text("txtResF1", "1.30"),
        text("txtResF2", "2,05"),
        text("TextDviga(0)", "16"),
        text("TextDviga(1)", "36"),
        {"CmTramos", Combo, {"1"}, {"1"}},
        text("TxCota(0)", "0.90"),
        text("TxCota(1)", "4.80"),
        text("TxCota(2)", "2.20"),
        text("TxCota(3)", "2.00"),
        text("TxCota(4)", "1.00"),
        text("TxtQ(0)", "1.5"),
        text("TxtQ(1)", "1.8"),
        text("TxtQ(2)", "0.9"),
        text("TxtQ(3)", "1.1"),
        text("TxtQ(4)", "2"),
        text("TxtQ(5)", "3"),
        text("TxtQ(6)", "3.5"),
        {"ChPilIzq", Check, {"0"}, {"0"}},
        {"ChPilDer", Check, {"1"}, {"1"}},
        {"ChVigIzq", Check, {"0"}, {"0"}},
        {"ChVigDer", Check, {"2"}, {"2"}},
        text("TxtRes1", "1.10"),
        text("TxtRes2", "3.05"),
        text("TxtRes3", "0.70"),
        text("TxtRes4", "No"),
    };
}

// A click of the user on a box, as the check box itself takes it.
void userClick(platform::CheckBox& box) { box.checkBox()->click(); }

using SteelBeam = FloorsWindow<frmVigMet>;
using TimberBeam = FloorsWindow<frmVigMade>;
using ExampleSteelBeam = example_test::ExampleElement<frmVigMet>;
using ExampleTimberBeam = example_test::ExampleElement<frmVigMade>;

// A span typed key by key ends as the same span set whole: the example's
// beam `title` on three load segments of 1.50 and 2.00, its span typed
// over, the segments moved only by a whole span shorter than them.
template <class W>
void expectSpanTypedAsSetWhole(example_test::ExampleElement<W>& test, const QString& title, const QString& code)
{
    testsupport::putExampleElement(test.project.path(), title, code);
    struct Row {
        const char *span, *first, *second;
    };
    const Row rows[] = {{"12", "1.50", "2.00"}, {"3", "1.5", "1.5"}};
    for (const Row& r : rows)
        for (bool keys : {false, true}) {
            SCOPED_TRACE(std::string(r.span) + (keys ? " typed key by key" : " set whole"));
            platform::Forms::release(test.window().name());
            W& f = test.window();
            f.List1->setListIndex(0);
            f.CmTramos->setListIndex(2);
            f.TxCota(2)->setText(QStringLiteral("1.50"));
            f.TxCota(3)->setText(QStringLiteral("2.00"));
            const QString span = QString::fromLatin1(r.span);
            ASSERT_TRUE(testsupport::EnterValue(*f.TxCota(1), span, keys));
            EXPECT_EQ(f.TxCota(1)->text(), span);
            EXPECT_EQ(f.TxCota(2)->text(), r.first);
            EXPECT_EQ(f.TxCota(3)->text(), r.second);
        }
    EXPECT_TRUE(test.ui.prompts().empty());
}

} // namespace

TEST_F(SteelBeam, StoredControlsFollowTheFileOrderAndTheWindowIsRegistered)
{
    ASSERT_EQ(kSteelOrder.size(), 30);
    EXPECT_EQ(frmVigMet::OrdenControles(), kSteelOrder);
    EXPECT_EQ(createdStored(window()), kSteelOrder);
    EXPECT_EQ(window().elementCode(), "LJ");
    steel_timber::registerSteelTimberWindows();
    EXPECT_NE(dynamic_cast<frmVigMet*>(platform::Forms::instance(QStringLiteral("FRMVIGMET"))), nullptr);
    EXPECT_NE(dynamic_cast<frmVigMade*>(platform::Forms::instance(QStringLiteral("FRMVIGMADE"))), nullptr);
}

TEST_F(SteelBeam, FreshWindowIsTheRoofBeam)
{
    core::Datos.CatUsoP[0] = QStringLiteral("F");
    frmVigMet& f = window();
    EXPECT_EQ(f.caption(), "Vigas de Acero Laminado");
    EXPECT_EQ(f.txtTitulo->text(), "Viga Acero. Pilar 01-02");
    EXPECT_EQ(f.CmbPlanta->listCount(), 6);   // the roof, 3 storeys, 2 basements
    EXPECT_EQ(f.CmbPlanta->listIndex(), 0);
    EXPECT_FALSE(f.ChPilIzq->visible());
    EXPECT_EQ(f.ChPilDer->value(), 0);
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_EQ(f.CmbCaso->listIndex(), 5);
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "F");
    EXPECT_EQ(f.CmbAcero->list(7), "S 450");
    EXPECT_EQ(f.TxCota(1)->text(), "5.50");
    EXPECT_EQ(f.ChVigDer->value(), 1);
    EXPECT_FALSE(f.TxCota(4)->visible());
    EXPECT_FALSE(f.TxCota(2)->visible());
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelBeam, RoofLetterOutsideTheListOpensTheWindowAndKeepsTheCategory)
{
    core::Datos.CatUsoP[0] = QStringLiteral("H");
    core::Datos.CatUsoP[1] = QString();
    core::Datos.CatUsoP[2] = QStringLiteral("C");
    frmVigMet& f = window();
    EXPECT_EQ(f.CmbCaso->listIndex(), 0);
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "H");
    f.CmbPlanta->setListIndex(2);
    EXPECT_EQ(f.CmbCaso->listIndex(), 2);
    f.CmbPlanta->setListIndex(1);
    EXPECT_EQ(f.CmbCaso->listIndex(), 2);
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelBeam, EndBoxesCycleBeamCantileverNothing)
{
    frmVigMet& f = window();
    struct Step {
        int value;
        bool mask, cantilever;
    };
    f.ChVigDer->setValue(0);   // clear: a click on it ticks it
    EXPECT_EQ(f.ChVigDer->value(), 2);
    const Step steps[] = {{0, true, false}, {1, false, false}, {2, false, true}, {0, true, false}};
    for (const Step& s : steps) {
        userClick(*f.ChVigDer);
        EXPECT_EQ(f.ChVigDer->value(), s.value);
        EXPECT_EQ(f.ShVigDer->visible(), s.mask);
        EXPECT_EQ(f.LnVigDer->visible(), s.mask);
        EXPECT_EQ(f.TxCota(4)->visible(), s.cantilever);
        EXPECT_EQ(f.PtP(4)->visible(), s.cantilever);   // with TxtQ(6)
        EXPECT_EQ(f.ShQ(4)->visible(), s.cantilever);
    }
    EXPECT_EQ(f.ChVigIzq->value(), 1);
    EXPECT_FALSE(f.TxCota(0)->visible());
}

TEST_F(SteelBeam, StoreyRulesAndTheSupportSymbol)
{
    core::Datos.CatUsoP[2] = QStringLiteral("D");
    frmVigMet& f = window();
    struct Case {
        int storey;
        bool columns;
        const char* partitions;
        int category;
    };
    // Entries 1..3 the storeys, 4 and 5 the basements (letter G).
    for (const Case& c : {Case{2, true, "Tabiques", 3}, Case{0, false, "Ninguna", 0}, Case{4, true, "Ninguna", 6},
                          Case{1, true, "Tabiques", 0}}) {
        f.CmbPlanta->setListIndex(c.storey);
        EXPECT_EQ(f.ChPilIzq->visible(), c.columns) << c.storey;
        EXPECT_EQ(f.ChPilIzq->value(), c.columns ? 1 : 0) << c.storey;
        EXPECT_EQ(f.ChPilDer->value(), c.columns ? 1 : 0) << c.storey;
        EXPECT_EQ(f.cmbPart->text(), QString::fromUtf8(c.partitions)) << c.storey;
        EXPECT_EQ(f.CmbCaso->listIndex(), c.category) << c.storey;
    }
    f.TxtPil(0)->setText(QStringLiteral("0"));
    EXPECT_TRUE(f.ImgApo(0)->visible());
    EXPECT_FALSE(f.ImgApo(1)->visible());
    f.TxtPil(0)->setText(QStringLiteral("25"));
    EXPECT_FALSE(f.ImgApo(0)->visible());
}

TEST_F(SteelBeam, SegmentsShowTheirLengthsAndLoads)
{
    frmVigMet& f = window();
    struct Case {
        int segments;
        bool second, third;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{0, false, false}}) {
        f.CmTramos->setListIndex(c.segments);
        EXPECT_EQ(f.TxCota(2)->visible(), c.second) << c.segments;
        EXPECT_EQ(f.TxtQ(2)->visible(), c.second) << c.segments;
        EXPECT_EQ(f.PtP(2)->visible(), c.second) << c.segments;   // "P1=" with TxtQ(0)
        EXPECT_EQ(f.TxCota(3)->visible(), c.third) << c.segments;
        EXPECT_EQ(f.TxtQ(3)->visible(), c.third) << c.segments;
        EXPECT_EQ(f.PtP(3)->visible(), c.third) << c.segments;   // "P2=" with TxtQ(4)
    }
}

TEST_F(SteelBeam, VersionThreeBeamConvertsWithEveryStoredValue)
{
    ASSERT_EQ(rowNames(steelRows()), kSteelOrder);
    const QString title = QStringLiteral("VA-2 Pórtico");
    addElement(QStringLiteral("LJ"), steelRows(), title);
    frmVigMet& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(lines(readFile(path(title + ".~LJ"))), expectedTabLines(steelRows(), title));
    EXPECT_FALSE(core::Run.LeyendoElem);
    // Loaded: the sketch follows the stored states.
    EXPECT_TRUE(f.TxCota(0)->visible());
    EXPECT_FALSE(f.TxCota(4)->visible());
    EXPECT_TRUE(f.ShVigDer->visible());
    EXPECT_TRUE(f.TxCota(3)->visible());
    EXPECT_TRUE(f.ImgApo(1)->visible());

    const controls::CalculationData& c = controls::Calc;
    const steel_timber::DatosAcero& a = steel_timber::CalcAcero;
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.50f);
    EXPECT_FLOAT_EQ(c.CargaVar, 0.30f);
    EXPECT_EQ(c.CatUsoPlanta, "A");
    EXPECT_FLOAT_EQ(c.Fyk, 45500);
    EXPECT_NEAR(c.Fyd, 43333.33, 0.01);
    EXPECT_FLOAT_EQ(c.GammaG, 1.35f);
    EXPECT_FLOAT_EQ(c.GammaQ, 1.33f);
    EXPECT_FLOAT_EQ(c.LuzElem, 6.0f);
    EXPECT_FLOAT_EQ(c.LuzElem2, 2.5f);
    EXPECT_FLOAT_EQ(c.LuzElem3, 1.5f);
    EXPECT_FLOAT_EQ(c.CantoPilIzq, 0.455f);
    EXPECT_FLOAT_EQ(c.CantoPilDer, 0);
    EXPECT_FLOAT_EQ(a.PerfilTamano, 300);
    EXPECT_FLOAT_EQ(a.PerfilAncho, 15);
    EXPECT_FLOAT_EQ(a.PerfilIx, 8360);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(SteelBeam, ProjectGradeAndCategoryWhereTheWindowSaysIdemGral)
{
    core::Datos.TipoAceroLam = 4;
    frmVigMet& f = window();
    f.CmbPlanta->setListIndex(1);
    f.CmbAcero->setListIndex(0);
    f.CmbCaso->setListIndex(1);
    f.CmdCalcular_Click();
    EXPECT_FLOAT_EQ(controls::Calc.Fyk, 28000);
    EXPECT_NEAR(controls::Calc.Fyd, 26666.67, 0.01);
    EXPECT_FLOAT_EQ(controls::Calc.GammaQ, 1.5f);
    EXPECT_TRUE(QFile::exists(path("Viga Acero. Pilar 01-02.~LJ")));
}

TEST_F(SteelBeam, ShortFileLeavesTheOldFileAsItWas)
{
    std::vector<Stored> rows = steelRows();
    rows.resize(10);
    addElement(QStringLiteral("LJ"), rows, QStringLiteral("Corto"));
    const QByteArray before = readFile(path("Corto.~LJ"));
    frmVigMet& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();   // read past its end
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(readFile(path("Corto.~LJ")), before);
}

TEST_F(SteelBeam, LooksRightWithALoadedElement)
{
    addElement(QStringLiteral("LJ"), steelRows(), QStringLiteral("VA-2"));
    frmVigMet& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    lookAt(f, QStringLiteral("frmVigMet.png"));
}

TEST_F(TimberBeam, StoredControlsFollowTheFileOrder)
{
    ASSERT_EQ(kTimberOrder.size(), 33);
    EXPECT_EQ(frmVigMade::OrdenControles(), kTimberOrder);
    EXPECT_EQ(createdStored(window()), kTimberOrder);
    EXPECT_EQ(window().elementCode(), "MB");
}

TEST_F(TimberBeam, FreshWindowIsTheRoofBeam)
{
    frmVigMade& f = window();
    EXPECT_EQ(f.caption(), "Vigas de Madera");
    EXPECT_EQ(f.txtTitulo->text(), "Viga Madera. Pilar 01-02");
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_FALSE(f.ChPilIzq->visible());
    EXPECT_EQ(f.CmbResis->list(16), "GL24");
    EXPECT_EQ(f.CmbServi->listIndex(), 0);
    EXPECT_EQ(f.CmbCargaComp->list(1), "Elemento conectado");
    EXPECT_EQ(f.CmbUso->list(0), "viv. y ofic.");
    EXPECT_EQ(f.txtEF->text(), "60");
    EXPECT_EQ(f.TextDviga(0)->text(), "30");
    EXPECT_EQ(f.TextDviga(1)->text(), "50");
    EXPECT_EQ(f.TxtQ(5)->text(), "4");
    EXPECT_EQ(f.TxCota(1)->text(), "5.50");
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(TimberBeam, SectionOutlineFollowsWidthOverDepthAndSizesKeepTwoCentimetres)
{
    frmVigMade& f = window();
    const double H = f.Shape2->height();
    const double centre = f.Shape2->left() + f.Shape2->width() / 2;
    struct Case {
        const char *b, *h;
        double ratio;
    };
    for (const Case& c : {Case{"30", "50", 0.6}, Case{"200", "20", 3.5}, Case{"1,5", "3", 0.5}}) {
        f.TextDviga(0)->setText(QString::fromLatin1(c.b));
        f.TextDviga(1)->setText(QString::fromLatin1(c.h));
        EXPECT_NEAR(f.Shape2->width(), c.ratio * H, platform::TwipsPerPixel) << c.b << "x" << c.h;
        EXPECT_EQ(f.Shape2->height(), H);
        EXPECT_NEAR(f.Shape2->left() + f.Shape2->width() / 2, centre, platform::TwipsPerPixel);
        EXPECT_NEAR(f.TextDviga(1)->left(), f.Shape2->left() + f.Shape2->width() + 60, platform::TwipsPerPixel);
        EXPECT_NEAR(f.lblCerc1(5)->left(), f.TextDviga(1)->left() + f.TextDviga(1)->width() + 60,
                    platform::TwipsPerPixel);
    }
    // "0" leaves the sketch as it was; leaving the box makes it "2". "1,5" becomes "2" too.
    const double before = f.Shape2->width();
    f.TextDviga(1)->setText(QStringLiteral("0"));
    EXPECT_EQ(f.Shape2->width(), before);
    f.TextDviga_LostFocus(1);
    EXPECT_EQ(f.TextDviga(1)->text(), "2");
    f.TextDviga_LostFocus(0);
    EXPECT_EQ(f.TextDviga(0)->text(), "2");
    f.TextDviga(0)->setText(QStringLiteral("24"));
    f.TextDviga_LostFocus(0);
    EXPECT_EQ(f.TextDviga(0)->text(), "24");
}

TEST_F(TimberBeam, EndBoxesAndStoreyRulesAsTheSteelBeam)
{
    frmVigMade& f = window();
    userClick(*f.ChVigIzq);
    EXPECT_EQ(f.ChVigIzq->value(), 2);
    EXPECT_TRUE(f.TxCota(0)->visible());
    userClick(*f.ChVigIzq);
    EXPECT_EQ(f.ChVigIzq->value(), 0);
    EXPECT_TRUE(f.ShVigIzq->visible());
    f.CmbPlanta->setListIndex(5);
    EXPECT_EQ(f.cmbPart->text(), "Ninguna");
    EXPECT_EQ(f.ChPilIzq->value(), 1);
    EXPECT_EQ(controls::Calc.CatUsoPlanta, "G");
    f.CmbPlanta->setListIndex(3);
    EXPECT_EQ(f.cmbPart->text(), "Tabiques");
}

TEST_F(TimberBeam, VersionThreeBeamConvertsWithEveryStoredValueAndTheBasementsCategory)
{
    building::registerBuildingWindows();
    core::Datos.CatUsoS[1] = QStringLiteral("E");
    ASSERT_EQ(rowNames(timberRows()), kTimberOrder);
    const QString title = QStringLiteral("VM-1 Sótano");
    addElement(QStringLiteral("MB"), timberRows(), title);
    frmVigMade& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);
    for (const platform::Form* w : platform::Forms::loaded())
        ASSERT_NE(w->name(), "DatosGen");
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(title + ".~MB"))), expectedTabLines(timberRows(), title));

    // The letter of the building data window's first basement box, that window loaded hidden.
    const controls::CalculationData& c = controls::Calc;
    EXPECT_EQ(c.CatUsoPlanta, "E");
    platform::Form* datosGen = platform::Forms::instance(QStringLiteral("DatosGen"));
    ASSERT_NE(datosGen, nullptr);
    EXPECT_TRUE(datosGen->isLoaded());
    EXPECT_FALSE(datosGen->isVisible());
    EXPECT_EQ(c.TituloElem, title);
    EXPECT_FLOAT_EQ(c.CargaPerm, 0.50f);
    EXPECT_FLOAT_EQ(c.CargaVar, 0.40f);
    EXPECT_FLOAT_EQ(c.AnchoViga, 0.16f);
    EXPECT_FLOAT_EQ(c.CantoViga, 0.36f);
    EXPECT_FLOAT_EQ(c.LuzElem, 4.8f);
    EXPECT_FLOAT_EQ(c.LuzElem2, 2.2f);
    EXPECT_FLOAT_EQ(c.LuzElem3, 2.0f);
    // The section drawn for 16 x 36.
    EXPECT_NEAR(f.Shape2->width(), 16.0 / 36.0 * f.Shape2->height(), platform::TwipsPerPixel);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(TimberBeam, ShortFileLeavesTheOldFileAsItWas)
{
    std::vector<Stored> rows = timberRows();
    rows.resize(14);
    addElement(QStringLiteral("MB"), rows, QStringLiteral("Corto"));
    const QByteArray before = readFile(path("Corto.~MB"));
    frmVigMade& f = window();
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();   // read past its end
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(readFile(path("Corto.~MB")), before);
}

TEST_F(TimberBeam, LooksRightWithALoadedElement)
{
    addElement(QStringLiteral("MB"), timberRows(), QStringLiteral("VM-1"));
    frmVigMade& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    lookAt(f, QStringLiteral("frmVigMade.png"));
}

TEST_F(SteelBeam, ButtonsShowTheCategoriesOfTheLanguageAndOpenTheClassTool)
{
    frmVigMet& f = window();
    ui.expectMsgMatching([](const QString& t) {
          const QStringList lines = t.split(QStringLiteral("\r\n"));
          return lines.size() == 10 && lines[0] == QStringLiteral("M1036") && lines[9] == QStringLiteral("M1045");
      }).answer(platform::Answer::Ok);
    f.cmdCatUso->click();
    ui.verify();

    f.UCPerfil1->setNum(QStringLiteral("1"));
    f.UCPerfil1->setPerfil(QStringLiteral("HEB"));
    f.UCPerfil1->setTamano(QStringLiteral("240"));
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
}

TEST_F(TimberBeam, ClassesButtonShowsTheTimberInformation)
{
    frmVigMade& f = window();
    ui.expectMsg(QStringLiteral("M696\r\nM697\r\nM698\r\nM699\r\n\r\nM700\r\nM701\r\nM702\r\nM703"), 32)
        .answer(platform::Answer::Ok);
    f.cmdAyuda->click();
    ASSERT_EQ(ui.prompts().size(), 1u);
    EXPECT_EQ(ui.prompts()[0].title, "M704");
    ui.verify();
}

TEST_F(SteelBeam, NegativeSpanIsSavedAsItStands)
{
    std::vector<Stored> rows = steelRows();
    rows[9] = text("TxCota(1)", "-6.00");
    ASSERT_EQ(QString::fromLatin1(rows[9].name), "TxCota(1)");
    addElement(QStringLiteral("LJ"), rows, QStringLiteral("Negativa"));
    frmVigMet& f = window();
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path("Negativa.~LJ"))), expectedTabLines(rows, QStringLiteral("Negativa")));
    EXPECT_FLOAT_EQ(controls::Calc.LuzElem, -6.0f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ExampleSteelBeam, ASpanTypedKeyByKeyKeepsTheSegmentsAsTheWholeSpan)
{
    expectSpanTypedAsSetWhole(*this, QStringLiteral("VA-1"), QStringLiteral("LJ"));
}

TEST_F(ExampleTimberBeam, ASpanTypedKeyByKeyKeepsTheSegmentsAsTheWholeSpan)
{
    expectSpanTypedAsSetWhole(*this, QStringLiteral("VM-1"), QStringLiteral("MB"));
}
