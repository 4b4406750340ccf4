// The "CONVERTIR" button with the program's own windows: on the shipped
// example project, and on beams whose old files cannot be loaded
// completely, which are left byte for byte as they were and named.
#include "support/converter_StandIns.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"

#include "building/RegistroVentanas.h"
#include "concrete_members/frmVigHorm.h"
#include "core/elementfiles/FormStateRecords.h"
#include "shell/converter/Converter.h"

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
        platform::Forms::registerClass<concrete_members::frmVigHorm>(QStringLiteral("frmVigHorm"));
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

    const QString shown = convert(m);

    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_FALSE(m.UCBconvertir->enabled());
    EXPECT_TRUE(m.enabled());
    EXPECT_EQ(m.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_TRUE(read("Obra-ejemplo/DATOS.~CE").startsWith("\"Vericasta 3\",3.5\r\n"));
    EXPECT_EQ(read("Obra-ejemplo/DESCR.~CE"), before["DESCR.~CE"]);
    for (const char* beam : {"Obra-ejemplo/V-1.~HJ", "Obra-ejemplo/V-2.~HJ"}) {
        const QByteArray now = read(QString::fromLatin1(beam));
        EXPECT_TRUE(now.startsWith(kTag)) << beam;
        EXPECT_TRUE(now.contains("txtTitulo [TextBox]\t.Text\t")) << beam;
    }
    // The loads of each beam survive the conversion.
    EXPECT_TRUE(read("Obra-ejemplo/V-2.~HJ").contains("TxtQ(1) [TextBox]\t.Text\t1.5\r\n"));
    // The data file without a listing stays in the old layout and is named;
    // so is the actions element, whose window is not in this edition yet.
    EXPECT_EQ(read("Obra-ejemplo/Sin listado.~HJ"), before["Sin listado.~HJ"]);
    EXPECT_EQ(shown, "M1307\r\n\r\nM1909\r\nAcciones.~CK M1910\r\nSin listado.~HJ M1914");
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

} // namespace
