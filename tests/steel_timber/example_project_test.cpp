// The example project's steel column: its file is the version-3 record file
// of the rows below, it is listed in the window and converts with the
// example's building data, every stored value kept.
#include "concrete_floors/floors_fixture.h"

#include "core/projectfiles/ProjectFiles.h"
#include "steel_timber/frmPilMet.h"
#include "support/language_support.h"

using namespace floors_test;

namespace {

QString example(const QString& file)
{
    return language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo/") + file;
}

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

struct ExampleSteelColumn : FloorsWindow<steel_timber::frmPilMet> {
    ExampleSteelColumn()
    {
        core::DatosObra obra;
        EXPECT_TRUE(core::LeeDatos(readFile(example(QStringLiteral("DATOS.~CE"))), obra));
        obra.comparte();
    }
};

} // namespace

TEST_F(ExampleSteelColumn, ConvertsWithEveryValue)
{
    const QString title = QStringLiteral("PA-1");
    ASSERT_EQ(exampleRows().size(), 41u);
    EXPECT_EQ(readFile(example(title + ".~LP")), recordFile(exampleRows(), title));
    for (const QString& ext : {QStringLiteral(".~LP"), QStringLiteral(".lLP")})
        ASSERT_TRUE(QFile::copy(example(title + ext), path(title + ext)));
    steel_timber::frmPilMet& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);
    ASSERT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(lines(readFile(path(title + ".~LP"))), expectedTabLines(exampleRows(), title));
    EXPECT_FLOAT_EQ(controls::Calc.Fyk, 28000);
    EXPECT_TRUE(ui.prompts().empty());
}
