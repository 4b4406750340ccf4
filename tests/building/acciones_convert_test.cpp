// The actions element in its files: the stored-control order, a version-3
// "Acciones.~CK" converted as the converter does with every stored value
// kept, and files the converter must leave alone.
#include "AccionesFixture.h"

#include "core/elementfiles/StoredControls.h"
#include "support/example_Project.h"

namespace acciones_test {
namespace {

enum Kind { Text, Combo, Check };

struct Stored {
    const char* name;
    Kind kind;
    const char* value;   // the version-3 record's value; the same in the tab layout
};

// One row per stored control of a project of two storeys and one basement,
// in the window's control order. Results agree with their inputs, as the
// program that wrote them left them.
const std::vector<Stored>& rows()
{
    static const std::vector<Stored> r = {
        {"ChNieve", Check, "1"},           {"ChViento", Check, "1"},         {"ChSismo", Check, "1"},
        {"cmbNieve", Combo, "3"},          {"txtNieve", Text, "650"},        {"txtSobrNieve", Text, "5.4"},
        {"cmbZonEol", Combo, "1"},         {"cmbEntorno", Combo, "2"},       {"txtAlt", Text, "6.2"},
        {"txtAnch", Text, "10"},           {"txtLong", Text, "25"},          {"txtEsb", Text, "0.62"},
        {"txtPres", Text, ".75"},          {"txtSuc", Text, "-.4"},          {"txtEsby", Text, "0.25"},
        {"txtPresy", Text, ".7"},          {"txtSucy", Text, "-.3"},         {"TextAb", Text, "0.12"},
        {"txtSismoK", Text, "1.1"},        {"cmbImportSismo", Combo, "1"},   {"cmbEstruct", Combo, "1"},
        {"cmbSueloSismo", Combo, "2"},     {"txtSismoC", Text, "1.60"},      {"cmbCompart", Combo, "1"},
        {"cmbDuct", Combo, "1"},           {"txtBeta", Text, "0.55"},        {"txtRo", Text, "1.30"},
        {"txtS", Text, "1.23"},            {"TextAc", Text, "0.19"},         {"txtTf", Text, "0.22"},
        {"txtModo", Text, "  1  "},        {"txtPant1", Text, "0"},
        {"TxtSupeP(0)", Text, "240"},      {"TxtSupeP(1)", Text, "310"},     {"TxtSupeP(2)", Text, "320"},
        {"TxtSupeS(0)", Text, "300"},      {"TxtSupeS(1)", Text, "280"},
        {"TxtLongP(0)", Text, "60"},       {"TxtLongP(1)", Text, "80"},      {"TxtLongP(2)", Text, "85"},
        {"TxtLongS(0)", Text, "0"},        {"TxtLongS(1)", Text, "10"},
        {"TxtSingP(0)", Text, "90"},       {"TxtSingP(1)", Text, "5"},       {"TxtSingP(2)", Text, "7"},
        {"TxtSingS(0)", Text, "0"},        {"TxtSingS(1)", Text, "3"},
        {"txtEstratos", Text, "2"},
        {"cmbSuelo(0)", Combo, "2"},       {"cmbSuelo(1)", Combo, "1"},      {"cmbSuelo(2)", Combo, "3"},
        {"cmbSuelo(3)", Combo, "2"},       {"cmbSuelo(4)", Combo, "1"},
        {"txtEspesor(0)", Text, "12"},     {"txtEspesor(1)", Text, "18"},    {"txtEspesor(2)", Text, "0"},
        {"txtEspesor(3)", Text, "0"},      {"txtEspesor(4)", Text, "0"},     {"txtC", Text, "1.42"},
        {"txtTitulo", Text, "Acciones"},
    };
    return r;
}

QByteArray recordFile()
{
    QString text;
    for (const Stored& s : rows()) {
        const QString name = QString::fromLatin1(s.name).section(u'(', 0, 0);
        const QString value = s.kind == Text ? u'"' + QString::fromLatin1(s.value) + u'"' : QString::fromLatin1(s.value);
        text += u'"' + name + QStringLiteral("\",") + value + QStringLiteral("\r\n");
    }
    return platform::encodeCp1252(text);
}

QStringList expectedTabLines()
{
    QStringList out{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& s : rows()) {
        const char* type = s.kind == Text ? " [TextBox]\t.Text\t" : s.kind == Combo ? " [ComboBox]\t.ListIndex\t"
                                                                                     : " [CheckBox]\t.Value\t";
        out << QString::fromLatin1(s.name) + QLatin1String(type) + QString::fromLatin1(s.value);
    }
    return out;
}

// The window's stored controls, named as the tab layout names them.
QStringList storedControls(frmAccio& f)
{
    QStringList names;
    for (platform::Control* c : f.controls()) {
        if (core::storedKind(c->typeName()) == core::StoredKind::None)
            continue;
        names << (c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()));
    }
    return names;
}

TEST_F(AccionesTest, StoredControlsFollowTheControlOrderOfTheActionsElement)
{
    QStringList expected;
    for (const Stored& s : rows())
        expected << QString::fromLatin1(s.name);
    EXPECT_EQ(storedControls(window()), expected);
    EXPECT_EQ(frmAccio::OrdenControles(2, 1), expected);

    // Three storeys and one basement: rows 0..3 and 0..1, 63 controls.
    platform::Forms::reset();
    core::Storeys.NumPlantas = 3;
    const QStringList order = storedControls(window());
    EXPECT_EQ(order.size(), 63);
    EXPECT_EQ(order, frmAccio::OrdenControles(3, 1));
    EXPECT_EQ(order[32 + 4], "TxtSupeS(0)");
}

TEST_F(AccionesTest, VersionThreeActionsConvertWithEveryStoredValue)
{
    writeBytes(inProject("Acciones.~CK"), recordFile());
    writeBytes(inProject("Acciones.lCK"), "{\\rtf1\\ansi Acciones\\par}");
    const std::optional<bool> saved = building::ConvierteAcciones();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(*saved);
    EXPECT_EQ(lines(readBytes(inProject("Acciones.~CK"))), expectedTabLines());
    const QStringList listing = lines(readBytes(inProject("Acciones.lCK")));
    ASSERT_FALSE(listing.isEmpty());
    EXPECT_TRUE(listing.contains(core::LineaRtf("Tex1", "M1047", "4 ")));
    EXPECT_FALSE(platform::Forms::isLoaded(platform::Forms::instance("frmAccio")));

    // Converting the converted file again changes nothing.
    const QByteArray once = readBytes(inProject("Acciones.~CK"));
    EXPECT_EQ(building::ConvierteAcciones(), std::optional<bool>(true));
    EXPECT_EQ(readBytes(inProject("Acciones.~CK")), once);
}

TEST_F(AccionesTest, ConverterLeavesADamagedOrMissingActionsFileAlone)
{
    // No data file: nothing is written.
    EXPECT_EQ(building::ConvierteAcciones(), std::optional<bool>(false));
    EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files).isEmpty());

    // A record missing: the file no longer matches the window.
    QByteArray shifted = recordFile();
    const int second = shifted.indexOf("\r\n") + 2;
    shifted.remove(second, shifted.indexOf("\r\n", second) + 2 - second);
    writeBytes(inProject("Acciones.~CK"), shifted);
    ui.expectMsg("M1355", platform::MsgStyle::Exclamation);
    EXPECT_EQ(building::ConvierteAcciones(), std::optional<bool>(false));
    EXPECT_EQ(readBytes(inProject("Acciones.~CK")), shifted);
    EXPECT_FALSE(QFile::exists(inProject("Acciones.lCK")));

    // Another title inside the file: not the element "Acciones".
    QByteArray renamed = recordFile();
    renamed.replace("\"txtTitulo\",\"Acciones\"", "\"txtTitulo\",\"Viejas\"");
    writeBytes(inProject("Acciones.~CK"), renamed);
    EXPECT_EQ(building::ConvierteAcciones(), std::optional<bool>(false));
    EXPECT_EQ(readBytes(inProject("Acciones.~CK")), renamed);
}

TEST_F(AccionesTest, ExampleProjectActionsConvert)
{
    core::Storeys.NumPlantas = 2;   // as the example's building data
    core::Storeys.NumSotanos = 1;
    testsupport::putExampleElement(project.path(), QStringLiteral("Acciones"), QStringLiteral("CK"));
    EXPECT_EQ(building::ConvierteAcciones(), std::optional<bool>(true));
    const QStringList data = lines(readBytes(inProject("Acciones.~CK")));
    ASSERT_EQ(data.size(), 61);   // a row more in each storey column
    EXPECT_EQ(data[5], "txtNieve [TextBox]\t.Text\t690");
    EXPECT_EQ(data.last(), "txtTitulo [TextBox]\t.Text\tAcciones");
}

} // namespace
} // namespace acciones_test
