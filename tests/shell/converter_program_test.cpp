// The "CONVERTIR" button with the program's own windows: on the shipped
// example project, and on beams whose old files cannot be loaded
// completely, which are left byte for byte as they were and named.
#include "support/converter_StandIns.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"

#include "building/RegistroVentanas.h"
#include "concrete_floors/RegisterWindows.h"
#include "concrete_members/RegisterWindows.h"
#include "concrete_members/frmVigHorm.h"
#include "core/elementfiles/FormStateRecords.h"
#include "foundations/RegisterWindows.h"
#include "shell/converter/Converter.h"
#include "steel_timber/RegisterWindows.h"

using menu_support::datos;
using menu_support::MenuTest;

namespace {

const QByteArray kTag = "Vericasta 3\t3.50\r\n";
const QByteArray kDescr = "Nave\r\n";

class ConverterProgramTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        building::registerBuildingWindows();
        concrete_members::registerConcreteMemberWindows();
        concrete_floors::registerConcreteFloorWindows();
        foundations::registerFoundationWindows();
        steel_timber::registerSteelTimberWindows();
    }

    // A fresh copy of the example project in the working folder.
    void copyExample()
    {
        const QString from = language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo");
        QDir(root).mkpath(QStringLiteral("Obra-ejemplo"));
        for (const QString& name : QDir(from).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(from + u'/' + name, root + QStringLiteral("/Obra-ejemplo/") + name));
            before[name] = read(QStringLiteral("Obra-ejemplo/") + name);
        }
    }

    // A beam in the record layout of version 3, written by the beam window.
    QByteArray oldBeam(const QString& title, const QString& load)
    {
        auto& beam = platform::Forms::get<concrete_members::frmVigHorm>();
        beam.txtTitulo->setText(title);
        beam.TxtQ(1)->setText(load);
        const QByteArray bytes = core::BytesRegistros(beam);
        beam.unload();
        return bytes;
    }

    // Runs the button and gives the completion message.
    QString convert(shell::Menu& m)
    {
        QString shown;
        ui.expectMsgMatching([&](const QString& text) {
            shown = text;
            return text.startsWith("M1307");
        }).style(platform::MsgStyle::Information);
        m.UCBconvertir->click();
        return shown;
    }

    QMap<QString, QByteArray> before;
};

TEST_F(ConverterProgramTest, ExampleProjectConvertsBothBeamsAndTheBuildingData)
{
    copyExample();
    ASSERT_TRUE(before.contains("V-1.~HJ"));
    put("Obra-ejemplo/Acciones.~CK", "\"Frm1\",\"\"\r\n");
    shell::Menu& m = open();
    pick(m, "Obra-ejemplo");
    EXPECT_EQ(m.Lbvers->caption(), "3.01");
    ASSERT_TRUE(m.UCBconvertir->enabled());

    // The damaged actions file is refused when the actions window reads it.
    ui.expectMsg("M1355", platform::MsgStyle::Exclamation);
    const QString shown = convert(m);

    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_FALSE(m.UCBconvertir->enabled());
    EXPECT_TRUE(m.enabled());
    EXPECT_EQ(m.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_TRUE(read("Obra-ejemplo/DATOS.~CE").startsWith("\"Vericasta 3\",3.5\r\n"));
    EXPECT_EQ(read("Obra-ejemplo/DESCR.~CE"), before["DESCR.~CE"]);
    for (const char* beam : {"Obra-ejemplo/V-1.~HJ", "Obra-ejemplo/V-2.~HJ", "Obra-ejemplo/P-3.~HP",
                             "Obra-ejemplo/F-1.~HU", "Obra-ejemplo/PA-1.~LP", "Obra-ejemplo/FM-1.~MD",
                             "Obra-ejemplo/FA-1.~LQ"}) {
        const QByteArray now = read(QString::fromLatin1(beam));
        EXPECT_TRUE(now.startsWith(kTag)) << beam;
        EXPECT_TRUE(now.contains("txtTitulo [TextBox]\t.Text\t")) << beam;
    }
    for (const char* element : {"Z-1.~ZA", "ZB-3-4.~ZB", "ZC-1.~ZC", "MS-1.~ZM", "MA-1.~ZR", "MC-1.~ZO", "T-1.~ZT"})
        EXPECT_TRUE(read(QStringLiteral("Obra-ejemplo/") + QLatin1String(element)).startsWith(kTag)) << element;
    // The loads of each beam survive the conversion.
    EXPECT_TRUE(read("Obra-ejemplo/V-2.~HJ").contains("TxtQ(1) [TextBox]\t.Text\t1.5\r\n"));
    // The deep beam and the corbel keep their values, the corbel its own grade entry.
    EXPECT_TRUE(read("Obra-ejemplo/VP-1.~HY").startsWith(kTag));
    EXPECT_TRUE(read("Obra-ejemplo/VP-1.~HY").contains("TxtQ(0) [TextBox]\t.Text\t18\r\n"));
    EXPECT_TRUE(read("Obra-ejemplo/M-1.~HW").startsWith(kTag));
    EXPECT_TRUE(read("Obra-ejemplo/M-1.~HW").contains("CmbHorm [ComboBox]\t.ListIndex\t2\r\n"));
    // The regular-frame beam keeps its enclosure load and its beam loads.
    const QByteArray frame = read("Obra-ejemplo/VR-1.~HK");
    EXPECT_TRUE(frame.startsWith(kTag));
    EXPECT_TRUE(frame.contains("TxtQ(7) [TextBox]\t.Text\t720\r\n"));
    EXPECT_TRUE(frame.contains("TxtQ(1) [TextBox]\t.Text\t3.11\r\n"));
    // The stair and the lintel.
    EXPECT_TRUE(read("Obra-ejemplo/Escalera E-1.~HZ").startsWith(kTag + "OptLosa(0) [OptionButton]\t.Value\tFalse\r\n"));
    EXPECT_TRUE(read("Obra-ejemplo/Escalera E-1.~HZ").contains("txtAncho(2) [TextBox]\t.Text\t2.50\r\n"));
    EXPECT_TRUE(read("Obra-ejemplo/Dintel D-1.~MI").contains("TxtQ(1) [TextBox]\t.Text\t2.86\r\n"));
    // The data file without a listing stays in the old layout and is not named.
    EXPECT_EQ(read("Obra-ejemplo/Sin listado.~HJ"), before["Sin listado.~HJ"]);
    EXPECT_FALSE(shown.contains("Sin listado"));
    // The damaged actions file: named, left as it was.
    EXPECT_EQ(shown, "M1307\r\n\r\nM1909\r\nAcciones.~CK M1911");
    EXPECT_EQ(read("Obra-ejemplo/Acciones.~CK"), "\"Frm1\",\"\"\r\n");
}

TEST_F(ConverterProgramTest, BeamsNotLoadedCompletelyStayByteForByteAndAreNamed)
{
    project("Obra", {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
    const QByteArray good = oldBeam("Buena", "1,5");
    // A record missing: the file no longer matches the window.
    QByteArray shifted = oldBeam("Desfasada", "2");
    const int second = shifted.indexOf("\r\n") + 2;
    shifted.remove(second, shifted.indexOf("\r\n", second) + 2 - second);
    // Renamed outside the program: the title inside names another element.
    const QByteArray renamed = oldBeam("Otra", "3");
    const QByteArray other = oldBeam("Otra", "4");
    const struct {
        const char* title;
        QByteArray bytes;
    } beams[] = {{"Buena", good}, {"Desfasada", shifted}, {"Renombrada", renamed}, {"Otra", other}, {"Sin datos", {}}};
    for (const auto& b : beams) {
        const QString title = QString::fromLatin1(b.title);
        if (!b.bytes.isEmpty())
            put("Obra/" + title + ".~HJ", b.bytes);
        put("Obra/" + title + ".lHJ", "{\\rtf1}");
    }
    shell::Menu& m = open();
    pick(m, "Obra");
    ui.expectMsgMatching([](const QString& text) { return text.startsWith("M1355"); });

    const QString shown = convert(m);

    EXPECT_TRUE(read("Obra/Buena.~HJ").startsWith(kTag));
    EXPECT_EQ(read("Obra/Desfasada.~HJ"), shifted);
    EXPECT_EQ(read("Obra/Renombrada.~HJ"), renamed);
    EXPECT_TRUE(read("Obra/Otra.~HJ").contains("TxtQ(1) [TextBox]\t.Text\t4\r\n"));
    EXPECT_FALSE(exists("Obra/Sin datos.~HJ"));
    EXPECT_FALSE(exists("Obra/.~HJ"));
    EXPECT_EQ(shown, "M1307\r\n\r\nM1909\r\nDesfasada.~HJ M1911\r\nRenombrada.~HJ M1911\r\nSin datos.~HJ M1911");
}

TEST_F(ConverterProgramTest, ElementsOfTheWindowsInDevelopmentStayByteForByte)
{
    // A base plate, a steel stair and a timber stair, each with its listing:
    // the converter has no window for their codes and leaves them alone.
    copyExample();
    const QByteArray old = "\"CmbTornillos\",3\r\n\"CmbAcero\",1\r\n";
    const QByteArray tab = "Vericasta 3\t3.50\r\nCmbAcero [ComboBox]\t.ListIndex\t2\r\n";
    const QByteArray timber = "\"CmbPlanta\",-1\r\n";
    put("Obra-ejemplo/B-1.~LS", old);
    put("Obra-ejemplo/B-1.lLS", "{\\rtf1 B-1}");
    put("Obra-ejemplo/E-1.~LZ", tab);
    put("Obra-ejemplo/E-1.lLZ", "{\\rtf1 E-1}");
    put("Obra-ejemplo/E-2.~ME", timber);
    put("Obra-ejemplo/E-2.lME", "{\\rtf1 E-2}");
    put("Obra-ejemplo/Acciones.~CK", "\"Frm1\",\"\"\r\n");
    shell::Menu& m = open();
    pick(m, "Obra-ejemplo");
    ui.expectMsg("M1355", platform::MsgStyle::Exclamation);
    convert(m);
    EXPECT_EQ(read("Obra-ejemplo/B-1.~LS"), old);
    EXPECT_EQ(read("Obra-ejemplo/E-1.~LZ"), tab);
    EXPECT_EQ(read("Obra-ejemplo/E-2.~ME"), timber);
    EXPECT_TRUE(read("Obra-ejemplo/FM-1.~MD").contains("TextDviga(1) [TextBox]\t.Text\t22\r\n"));
}

} // namespace
