// The example project's timber floor and steel-profile floor: each file is
// the version-3 record file of the rows below, listed in its window, and
// converts with the example's building data, every stored value kept.
#include "steel_timber/example_fixture.h"

#include "steel_timber/frmForMade.h"
#include "steel_timber/frmForjAcer.h"

using namespace example_test;

namespace {

Stored text(const char* name, const char* v)
{
    return Stored{name, Text, {u'"' + QString::fromUtf8(v) + u'"'}, {QString::fromUtf8(v)}};
}
Stored combo(const char* name, const char* v) { return Stored{name, Combo, {v}, {v}}; }
Stored check(const char* name, const char* v) { return Stored{name, Check, {v}, {v}}; }
Stored option(const char* name, bool on) { return Stored{name, Option, {on ? "#TRUE#" : "#FALSE#"}, {on ? "True" : "False"}}; }

// Timber joists of 10 x 22 at 50 cm on the first storey, C24, an interior span.
std::vector<Stored> maderaRows()
{
    return {
        combo("Combo1", "2"), combo("CmbPlanta", "1"), combo("CmbServi", "0"), combo("CmbResis", "4"),
        text("TxtRes3", ""), text("TxtRes2", ""), text("TxtRes1", ""), text("TxtRes4", ""),
        option("OpFlexLat(0)", false), option("OpFlexLat(1)", false), option("OpFlexLat(2)", true),
        text("LblTab", "TABLERO INSUFICIENTE"), check("ChInclinado", "0"), text("txtForj(4)", "0"),
        text("txtForj(3)", "2.5"), text("txtForj(2)", "22"), text("txtForj(0)", "10"), text("txtForj(1)", "50"),
        {"txtTitulo", Text, {}, {}}, option("OpTramo(5)", false), text("TxTrAd(1)", "4.8"), text("TxTrAd(0)", "4.8"),
        option("OpTramo(0)", false), option("OpTramo(1)", false), option("OpTramo(2)", true),
        option("OpTramo(3)", false), option("OpTramo(4)", false), text("TxCota(2)", "1.10"), text("TxCota(3)", "1.10"),
        check("ChVigDer", "2"), text("TxtQ(4)", "0.2"), text("TxtQ(3)", "0.2"), check("ChVigIzq", "2"),
        text("TextDviga(0)", "10"), text("TextDviga(1)", "22"), text("TxtPil(1)", "30"), text("TxtPil(0)", "30"),
        text("TxtQ(2)", "150"), text("TxtQ(1)", "250"), text("TxCota(0)", "2.00"), text("TxtQ(0)", "0"),
        text("TxCota(1)", "4.20"), text("txtEF", "30"), combo("CmbUso", "0"), text("txtResF1", ""),
        text("txtResF2", ""),
    };
}

// Roof purlins IPE 120 of S 275 at 110 cm on a 30 degree roof, an isolated span.
std::vector<Stored> aceroRows()
{
    return {
        combo("cmbPart", "2"), combo("CmbPlanta", "0"), combo("CmbAcero", "5"), combo("CmbCaso", "0"),
        text("TxtRes3", ""), text("TxtRes2", ""), text("TxtRes1", ""), text("TxtRes4", ""),
        option("OpFlexLat(2)", false), option("OpFlexLat(1)", true), option("OpFlexLat(0)", false),
        check("ChInclinado", "1"), text("txtForj(4)", "30"), text("txtForj(3)", "2.5"), text("txtForj(2)", "18"),
        text("txtForj(1)", "110"), {"txtTitulo", Text, {}, {}}, option("OpTramo(5)", true),
        text("TxTrAd(1)", "4.8"), text("TxTrAd(0)", "4.8"), option("OpTramo(0)", false), option("OpTramo(1)", false),
        option("OpTramo(2)", false), option("OpTramo(3)", false), option("OpTramo(4)", false),
        combo("cmbClase", "0"), text("TxCota(3)", "1.10"), text("TxCota(2)", "1.10"), check("ChVigDer", "0"),
        check("ChVigIzq", "0"), text("TxtQ(4)", "0.2"), text("TxtQ(3)", "0.2"), text("TxtQ(2)", "88"),
        text("TxtQ(1)", "165"), text("TxCota(0)", "2.50"), text("TxtQ(0)", "0"), text("TxCota(1)", "5.00"),
        {"UCPerfil1", Section, {"\"1\"", "\"IPE\"", "\"120\"", "\"6,4\""}, {"1", "IPE", "6.4", "120"}},
    };
}

using ExampleTimberFloor = ExampleElement<steel_timber::frmForMade>;
using ExampleSteelFloor = ExampleElement<steel_timber::frmForjAcer>;

} // namespace

TEST_F(ExampleTimberFloor, ConvertsWithEveryValue)
{
    ASSERT_EQ(maderaRows().size(), 46u);
    converts(QStringLiteral("FM-1"), QStringLiteral("MD"), maderaRows());
    EXPECT_FLOAT_EQ(controls::Calc.CantoViga, 0.22f);
}

TEST_F(ExampleSteelFloor, ConvertsWithEveryValue)
{
    ASSERT_EQ(aceroRows().size(), 38u);
    converts(QStringLiteral("FA-1"), QStringLiteral("LQ"), aceroRows());
    EXPECT_FLOAT_EQ(controls::Calc.Fyk, 28000);
    EXPECT_FLOAT_EQ(controls::Calc.LuzElem3, 2.5f);
}
