// The example project's steel column, timber column, steel beam and timber
// beam: each file is the version-3 record file of the rows below, it is
// listed in its window and converts with the example's building data, every
// stored value kept.
#include "steel_timber/example_fixture.h"

#include "steel_timber/frmPilMade.h"
#include "steel_timber/frmPilMet.h"
#include "steel_timber/frmVigMade.h"
#include "steel_timber/frmVigMet.h"

using namespace example_test;

namespace {

// An interior HEB 200 of S 275 under the roof.
std::vector<Stored> exampleRows()
{
    const Stored ipe300{"UCviga", Section, {"\"1\"", "\"IPE\"", "\"300\"", "\"15\""}, {"1", "IPE", "15", "300"}};
    auto beam = [&](const char* name) {
        Stored s = ipe300;
        s.name = name;
        return s;
    };
    auto text = [](const char* name, const char* v) {
        return Stored{name, Text, {u'"' + QString::fromLatin1(v) + u'"'}, {QString::fromLatin1(v)}};
    };
    return {
        beam("UCviga(1)"), beam("UCviga(3)"), {"cmbClase", Combo, {"0"}, {"0"}}, beam("UCviga(0)"),
        text("txtCurvaY", "c"), text("txtCurvaX", "b"), text("TxtBetaX", "0.62"), text("TxtBetaY", "0.66"),
        {"ChkArriostradaX", Check, {"1"}, {"1"}}, {"ChkArriostradaY", Check, {"1"}, {"1"}},
        {"UCPerfil1", Section, {"\"1\"", "\"HEB\"", "\"200\"", "\"20\""}, {"1", "HEB", "20", "200"}},
        {"txtTitulo", Text, {}, {}}, {"OpPosPil(0)", Option, {"#TRUE#"}, {"True"}},
        {"OpPosPil(1)", Option, {"#FALSE#"}, {"False"}}, {"OpPosPil(2)", Option, {"#FALSE#"}, {"False"}},
        text("LePil(12)", "3.00"), {"ChRotS", Check, {"0"}, {"0"}}, {"ChRotI", Check, {"0"}, {"0"}},
        {"ChPilSup", Check, {"0"}, {"0"}}, text("TxtQ(0)", "0"), text("TxtQ(3)", "24.60"), text("TxtQ(1)", "0.00"),
        text("TxtQ(2)", "0.00"), text("LePil(7)", "1.10"), text("LePil(6)", "1.10"), text("LePil(5)", "4.50"),
        text("LePil(4)", "5.00"), text("LePil(3)", "5.00"), text("LePil(2)", "5.00"), text("LePil(1)", "4.50"),
        text("LePil(0)", "4.50"), text("LePil(11)", "4.50"), text("LePil(10)", "4.50"), text("LePil(9)", "1.00"),
        text("LePil(8)", "5.15"), beam("UCviga(2)"), {"CmbPlanta", Combo, {"0"}, {"0"}},
        {"CmbAcero", Combo, {"5"}, {"5"}}, {"CmbCaso", Combo, {"0"}, {"0"}}, text("TxtRes2", ""), text("TxtRes1", ""),
    };
}

Stored text(const char* name, const char* v)
{
    return {name, Text, {u'"' + QString::fromLatin1(v) + u'"'}, {QString::fromLatin1(v)}};
}

Stored number(const char* name, Kind kind, const char* v)
{
    return {name, kind, {QString::fromLatin1(v)}, {QString::fromLatin1(v)}};
}

// An interior C24 column of 20 x 20 cm under the roof.
std::vector<Stored> timberColumnRows()
{
    return {
        number("CmbPlanta", Combo, "0"), number("CmbServi", Combo, "1"), number("CmbResis", Combo, "5"),
        text("TxtRes1", ""), text("TxtRes2", ""), text("TxtRes3", ""), text("TxtBetaX", "0.78"),
        text("TxtBetaY", "0.80"), number("ChkArriostradaX", Check, "1"), number("ChkArriostradaY", Check, "1"),
        number("CmbForma", Combo, "0"), text("txtTramo(4)", "20"), text("txtTramo(3)", "20"),
        text("txtTramo(0)", "30"), number("CmbUso", Combo, "0"), text("TxtEF", "30"), text("TxtPorcent", "100"),
        text("LePil(8)", "5.15"), text("LePil(9)", "1.00"), text("LePil(10)", "4.50"), text("LePil(11)", "4.50"),
        text("LePil(0)", "4.00"), text("LePil(1)", "4.00"), text("LePil(2)", "4.50"), text("LePil(3)", "4.50"),
        text("LePil(4)", "4.50"), text("LePil(5)", "5.00"), text("LePil(6)", "1.10"), text("LePil(7)", "1.00"),
        number("cmbesviada", Combo, "0"), text("LePil(12)", "3.00"), number("ChRotI", Check, "0"),
        number("ChRotS", Check, "0"), text("TxtQ(2)", "0.00"), text("TxtQ(1)", "0.00"), text("TxtQ(3)", "12.40"),
        text("TxtQ(0)", "0"), number("ChPilSup", Check, "0"), {"OpPosPil(2)", Option, {"#FALSE#"}, {"False"}},
        {"OpPosPil(1)", Option, {"#FALSE#"}, {"False"}}, {"OpPosPil(0)", Option, {"#TRUE#"}, {"True"}},
        {"txtTitulo", Text, {}, {}},
    };
}

// An IPE 270 of S 275 on the first storey, span 5.00 m, nothing beyond its right end.
std::vector<Stored> steelBeamRows()
{
    return {
        {"txtTitulo", Text, {}, {}}, number("cmbPart", Combo, "0"), number("CmbPlanta", Combo, "1"),
        number("CmbCaso", Combo, "0"), number("CmbAcero", Combo, "5"), number("cmbClase", Combo, "0"),
        number("CmTramos", Combo, "0"),
        {"UCPerfil1", Section, {"\"1\"", "\"IPE\"", "\"270\"", "\"13,5\""}, {"1", "IPE", "13.5", "270"}},
        text("TxCota(0)", "1.10"), text("TxCota(1)", "5.00"), text("TxCota(2)", "2.00"), text("TxCota(3)", "2.00"),
        text("TxCota(4)", "1.10"), text("TxtQ(1)", "2.6"), text("TxtQ(2)", "1.2"), text("TxtQ(3)", "1.5"),
        text("TxtQ(0)", "1"), text("TxtQ(4)", "1"), text("TxtQ(5)", "40"), text("TxtQ(6)", "40"),
        text("txtPil(0)", "30"), text("txtPil(1)", "30"), number("ChPilIzq", Check, "1"),
        number("ChPilder", Check, "1"), number("ChVigIzq", Check, "1"), number("ChVigDer", Check, "0"),
        text("TxtRes1", ""), text("TxtRes2", ""), text("TxtRes3", ""), text("TxtRes4", ""),
    };
}

// A GL24 beam of 20 x 40 cm on the roof, span 4.50 m, free ends.
std::vector<Stored> timberBeamRows()
{
    return {
        {"txtTitulo", Text, {}, {}}, number("CmbPlanta", Combo, "0"), number("cmbPart", Combo, "2"),
        number("CmbResis", Combo, "16"), number("CmbServi", Combo, "1"), number("CmbCargaComp", Combo, "0"),
        text("txtEF", "30"), number("CmbUso", Combo, "0"), text("txtResF1", ""), text("txtResF2", ""),
        text("TextDviga(0)", "20"), text("TextDviga(1)", "40"), number("CmTramos", Combo, "0"),
        text("TxCota(0)", "1.10"), text("TxCota(1)", "4.50"), text("TxCota(2)", "2.00"), text("TxCota(3)", "2.00"),
        text("TxCota(4)", "1.10"), text("TxtQ(0)", "1"), text("TxtQ(1)", "0.9"), text("TxtQ(2)", "1.2"),
        text("TxtQ(3)", "1.5"), text("TxtQ(4)", "1"), text("TxtQ(5)", "4"), text("TxtQ(6)", "4"),
        number("ChPilIzq", Check, "0"), number("ChPilDer", Check, "0"), number("ChVigIzq", Check, "0"),
        number("ChVigDer", Check, "0"), text("TxtRes1", ""), text("TxtRes2", ""), text("TxtRes3", ""),
        text("TxtRes4", ""),
    };
}

using ExampleSteelColumn = ExampleElement<steel_timber::frmPilMet>;
using ExampleTimberColumn = ExampleElement<steel_timber::frmPilMade>;
using ExampleSteelBeam = ExampleElement<steel_timber::frmVigMet>;
using ExampleTimberBeam = ExampleElement<steel_timber::frmVigMade>;

} // namespace

TEST_F(ExampleSteelColumn, ConvertsWithEveryValue)
{
    ASSERT_EQ(exampleRows().size(), 41u);
    converts(QStringLiteral("PA-1"), QStringLiteral("LP"), exampleRows());
    EXPECT_FLOAT_EQ(controls::Calc.Fyk, 28000);
}

TEST_F(ExampleTimberColumn, ConvertsWithEveryValue)
{
    EXPECT_EQ(rowNames(timberColumnRows()), steel_timber::frmPilMade::OrdenControles());
    converts(QStringLiteral("PM-1"), QStringLiteral("MC"), timberColumnRows());
    EXPECT_FLOAT_EQ(controls::Calc.AnchoViga, 0.20f);
}

TEST_F(ExampleSteelBeam, ConvertsWithEveryValue)
{
    EXPECT_EQ(rowNames(steelBeamRows()), steel_timber::frmVigMet::OrdenControles());
    converts(QStringLiteral("VA-1"), QStringLiteral("LJ"), steelBeamRows());
    EXPECT_FLOAT_EQ(controls::Calc.Fyk, 28000);
    EXPECT_FLOAT_EQ(controls::Calc.LuzElem, 5.0f);
}

TEST_F(ExampleTimberBeam, ConvertsWithEveryValue)
{
    EXPECT_EQ(rowNames(timberBeamRows()), steel_timber::frmVigMade::OrdenControles());
    converts(QStringLiteral("VM-1"), QStringLiteral("MB"), timberBeamRows());
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 0.40f);
}
