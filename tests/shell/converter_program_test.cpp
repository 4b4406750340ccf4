// The "CONVERTIR" button on the shipped example project, with the program's
// own windows: what has a window is converted, the rest is left as it was
// and named in the completion message.
#include "support/converter_StandIns.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"

#include "building/RegistroVentanas.h"
#include "core/projectfiles/ProjectFiles.h"
#include "shell/converter/Converter.h"

#include <QDirIterator>

using converter_support::readBytes;
using menu_support::MenuTest;

namespace {

class ConverterProgramTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        building::registerBuildingWindows();
        // A fresh copy of the example project in the working folder.
        const QString from = language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo");
        QDir(root).mkpath(QStringLiteral("Obra-ejemplo"));
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + u'/' + name, root + QStringLiteral("/Obra-ejemplo/") + name));
        for (const QString& name : QDir(from).entryList(QDir::Files))
            before[name] = read(QStringLiteral("Obra-ejemplo/") + name);
    }
    QMap<QString, QByteArray> before;
};

TEST_F(ConverterProgramTest, ExampleProjectConvertsWhatHasAWindowAndNamesTheRest)
{
    ASSERT_TRUE(before.contains("DATOS.~CE"));
    put("Obra-ejemplo/Acciones.~CK", "\"Frm1\",\"\"\r\n");
    shell::Menu& m = open();
    pick(m, "Obra-ejemplo");
    EXPECT_EQ(m.Lbvers->caption(), "3.01");
    ASSERT_TRUE(m.UCBconvertir->enabled());

    QString shown;
    ui.expectMsgMatching([&](const QString& text) {
        shown = text;
        return text.startsWith("M1307");
    }).style(platform::MsgStyle::Information);
    m.UCBconvertir->click();

    // The building data are saved in this edition's layout.
    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_FALSE(m.UCBconvertir->enabled());
    EXPECT_TRUE(m.enabled());
    EXPECT_TRUE(read("Obra-ejemplo/DATOS.~CE").startsWith("\"Vericasta 3\",3.5\r\n"));
    EXPECT_EQ(read("Obra-ejemplo/DESCR.~CE"), before["DESCR.~CE"]);
    // The actions window is not in this edition yet: named, left as it was.
    EXPECT_TRUE(shown.contains("Acciones.~CK M1909")) << shown.toStdString();
    EXPECT_EQ(read("Obra-ejemplo/Acciones.~CK"), "\"Frm1\",\"\"\r\n");
    EXPECT_FALSE(shown.contains("DATOS.~CE"));
    // The data file without a listing stays in the old layout and is not named.
    EXPECT_EQ(read("Obra-ejemplo/Sin listado.~HJ"), before["Sin listado.~HJ"]);
    EXPECT_FALSE(shown.contains("Sin listado"));
}

} // namespace
