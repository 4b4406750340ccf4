// Soil elements of version 3: listed, picked and converted through the
// window as the converter drives it, every stored value kept and the
// results recalculated to the same texts; a damaged file is left alone.
#include "SueloFixture.h"

#include "core/elementfiles/ElementMessages.h"

#include <QDir>

using namespace suelo_test;

namespace {

enum Kind { Text, Combo, Check };

struct Stored {
    const char* name;
    Kind kind;
    const char* value;   // as the version-3 record holds it, and the tab line must
};

// A circular footing of 3.50 m on silt, 2.20 m deep, with an inclined load
// and a slope, the granular method ticked; written by a version 3 with a
// decimal comma, its results those of its inputs.
const std::vector<Stored>& elementRows()
{
    static const std::vector<Stored> rows = {
        {"txtV", Text, "300"},          {"txtHy", Text, "10"},           {"txtIg", Text, "0,93"},
        {"txtIq", Text, "0,93"},        {"txtIc", Text, "0,93"},         {"txtHx", Text, "20"},
        {"txtB", Text, "3,50"},         {"txtSg", Text, "0,70"},         {"txtSq", Text, "1,70"},
        {"txtSc", Text, "1,20"},        {"txtA", Text, "3,50"},          {"txtDg", Text, "1,05"},
        {"txtDq", Text, "1,19"},        {"txtDc", Text, "1,19"},         {"txtD", Text, "2,20"},
        {"txtTg", Text, "0,53"},        {"txtTq", Text, "0,53"},         {"txtTc", Text, "0,80"},
        {"txtAng", Text, "14"},         {"txtQd", Text, "3100"},         {"txtKsp", Text, "0,16"},
        {"txtQu", Text, "25000"},       {"txtS", Text, "400"},           {"txtAp", Text, "3"},
        {"chkServ", Check, "1"},        {"txtSPT", Text, "25"},          {"txtAnchoEfect", Text, "3,50"},
        {"txtAsiento", Text, "20"},     {"ComboCim", Combo, "2"},        {"Text6", Text, "3.5"},
        {"Text1", Text, "42"},          {"txtNg", Text, "6,75829648491125"},
        {"txtNq", Text, "10,6621423884984"}, {"txtNc", Text, "20,7205312190836"},
        {"txtTa", Text, "909,784266955527"}, {"txtTaServ", Text, "228,121127308066"},
        {"Text5", Text, "0,35"},        {"txtTitulo", Text, "Suelo v3"}, {"txtTadm", Text, "909,78"},
        {"txtServ", Text, "228,12"},    {"Text4", Text, "100"},          {"CmbTerreno", Combo, "3"},
        {"Text3", Text, "1900"},        {"Text2", Text, "25"},
    };
    return rows;
}

QByteArray recordFile(const std::vector<Stored>& rows)
{
    QString text;
    for (const Stored& r : rows) {
        const QString v = QString::fromLatin1(r.value);
        text += u'"' + QString::fromLatin1(r.name) + QStringLiteral("\",") + (r.kind == Text ? u'"' + v + u'"' : v)
            + QStringLiteral("\r\n");
    }
    return platform::encodeCp1252(text);
}

QStringList expectedTabLines()
{
    QStringList out{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& r : elementRows()) {
        const char* type = r.kind == Text ? " [TextBox]\t.Text\t" : r.kind == Combo ? " [ComboBox]\t.ListIndex\t"
                                                                                    : " [CheckBox]\t.Value\t";
        out << QString::fromLatin1(r.name) + QString::fromLatin1(type) + QString::fromLatin1(r.value);
    }
    return out;
}

const QByteArray kListing = "{\\rtf1\\ansi Suelo\\par}\r\n";

} // namespace

struct SueloElements : SueloWindow {
    SueloElements() { platform::setDecimalSeparator(QStringLiteral(",")); }
};

TEST_F(SueloElements, VersionThreeElementConvertsWithEveryStoredValueAndItsListing)
{
    writeFile(path("Suelo v3.~CS"), recordFile(elementRows()));
    writeFile(path("Suelo v3.lCS"), kListing);
    frmSuelo& f = window();
    ASSERT_EQ(f.List1->listCount(), 1);

    // The pick shows the stored element as it is: the circular footing keeps
    // its diameter, the silt its data, the factors their stored values.
    f.List1->setListIndex(0);
    EXPECT_EQ(ui.prompts().size(), 0u);
    EXPECT_TRUE(f.lastLoadComplete());
    EXPECT_EQ(f.txtA->text(), "3,50");
    EXPECT_EQ(f.lblLargo->caption(), "Diámetro");
    EXPECT_FALSE(f.txtB->visible());
    EXPECT_EQ(f.txtSq->text(), "1,70");
    EXPECT_EQ(f.txtDc->text(), "1,19");
    EXPECT_EQ(f.Text1->text(), "42");
    EXPECT_EQ(f.Text4->text(), "100");
    EXPECT_FALSE(f.Text3->enabled());
    EXPECT_TRUE(f.txtSPT->enabled());
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");

    // The converter's step: the cohesion and the slope warn, and the
    // conversion waits for the box to be acknowledged.
    expectWarnings({1221, 1030, 1174, 1175});
    EXPECT_TRUE(f.ConvertElement(0));
    ui.verify();
    const QStringList expected = expectedTabLines();
    ASSERT_EQ(expected.size(), 45);
    EXPECT_EQ(lines(readFile(path("Suelo v3.~CS"))), expected);

    const QStringList listed = lines(readFile(path("Suelo v3.lCS")));
    ASSERT_EQ(listed.size(), 50);   // 32 lines of data and factors, 8 granular, 5 of results, 4 warnings, the end
    EXPECT_EQ(listed[2], L("Tit2", M(1001) + "Suelo v3"));
    EXPECT_TRUE(listed.contains(L("Tex1", M(1019), "2729,35 kN/m2")));
    EXPECT_TRUE(listed.contains(L("Tex1", M(1020), "909,78 kN/m2")));
    EXPECT_TRUE(listed.contains(L("Tex1", M(1021), "228,12 kN/m2")));
    EXPECT_EQ(listed.mid(44), QStringList({L("Tit3", M(29)), L("Tex1", M(1221)), L("Tex1", M(1030)),
                                           L("Tex1", M(1174)), L("Tex1", M(1175)), L("FinD")}));
}

TEST_F(SueloElements, SoundRockElementConvertsWithItsServiceListing)
{
    std::vector<Stored> rows = elementRows();
    for (Stored& r : rows) {
        const QLatin1String name(r.name);
        if (name == QLatin1String("CmbTerreno"))
            r.value = "7";
        else if (name == QLatin1String("txtKsp"))
            r.value = "0,17";
        else if (name == QLatin1String("txtQd") || name == QLatin1String("txtTadm") || name == QLatin1String("txtServ"))
            r.value = "4319";
        else if (name == QLatin1String("txtTitulo"))
            r.value = "Roca";
    }
    writeFile(path("Roca.~CS"), recordFile(rows));
    writeFile(path("Roca.lCS"), kListing);
    frmSuelo& f = window();
    EXPECT_TRUE(f.ConvertElement(0));
    EXPECT_EQ(ui.prompts().size(), 0u);   // a rock calculation warns of nothing
    EXPECT_EQ(f.txtKsp->text(), "0,17");
    EXPECT_EQ(f.txtQd->text(), "4319");   // 25000 x 0.17275 with s = 400, a = 3, B' = 3.5
    EXPECT_TRUE(f.FraRoca->visible());
    const QStringList data = lines(readFile(path("Roca.~CS")));
    ASSERT_EQ(data.size(), 45);
    EXPECT_EQ(data[42], "CmbTerreno [ComboBox]\t.ListIndex\t7");
    EXPECT_EQ(data[3], "txtIg [TextBox]\t.Text\t0,93");   // the bearing factors are kept as stored
    const QStringList listed = lines(readFile(path("Roca.lCS")));
    ASSERT_EQ(listed.size(), 18);
    EXPECT_EQ(listed[2], L("Tit2", "Suelo:  Roca"));
    EXPECT_EQ(listed[14], L("Tex1", M(1021), "4319,00 kN/m2"));
}

TEST_F(SueloElements, DamagedFileIsReportedAndLeftAsItWas)
{
    std::vector<Stored> rows = elementRows();
    rows[28].value = "9";   // ComboCim beyond its list
    const QByteArray damaged = recordFile(rows);
    writeFile(path("Suelo v3.~CS"), damaged);
    writeFile(path("Suelo v3.lCS"), kListing);
    frmSuelo& f = window();
    // A list index the combo does not offer is told plainly, naming the element.
    ui.expectMsg(core::Msg(core::MsgFueraDeOtraLista) + QStringLiteral(" ComboCim\r\nSuelo v3"),
                 platform::MsgStyle::Exclamation);
    EXPECT_FALSE(f.ConvertElement(0));
    ui.verify();
    EXPECT_EQ(readFile(path("Suelo v3.~CS")), damaged);
    EXPECT_EQ(readFile(path("Suelo v3.lCS")), kListing);
}
