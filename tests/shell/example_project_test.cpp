// The shipped example project holds an element of every type the converter
// handles, each with its listing, and "CONVERTIR" converts all of them
// through the program's own windows.
#include "support/language_support.h"
#include "support/menu_Fixture.h"
#include "support/run_SnowTableHere.h"

#include "core/projectfiles/ProjectFiles.h"
#include "shell/RegisterWindows.h"
#include "shell/converter/ConversionTable.h"

namespace {

// A converted element file has to begin with exactly these bytes, tab and line end included.
// DATOS.~CE gets a first line of its own in another form, so the conversion test checks that file
// apart.
const QByteArray kTag = "Vericasta 3\t3.50\r\n";

class ExampleProject : public menu_support::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        shell::RegistraVentanas();   // the program's own windows
    }

    static QString exampleFolder()
    {
        static const QString folder =
            QDir(language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo")).absolutePath();
        return folder;
    }

    // The element files of the example, by element code.
    static QMap<QString, QStringList> elements()
    {
        QMap<QString, QStringList> byCode;
        // The pattern allows exactly two characters after ".~", so the last two of the name are
        // the code: "DATOS.~CE" is filed under "CE".
        for (const QString& name : QDir(exampleFolder()).entryList({QStringLiteral("*.~??")}, QDir::Files))
            byCode[name.right(2)] << name;
        return byCode;
    }
};

TEST_F(ExampleProject, HoldsAListedElementOfEveryCodeAndBuildingDataWithStoreys)
{
    const QMap<QString, QStringList> byCode = elements();
    int codes = 0;
    for (const QString& code : core::Tabla.TablaCodigo) {
        // A code without a conversion row is not counted. "CE" is left out because its files hold
        // building data, which are checked by name below.
        if (!shell::FilaDeCodigo(code) || code == QLatin1String("CE"))
            continue;
        ++codes;
        // Stops here when the code is missing, since the loop over an empty list would pass
        // without checking a listing.
        ASSERT_TRUE(byCode.contains(code)) << "no element of code " << code.toStdString();
        for (const QString& name : byCode[code]) {
            // Four characters go: the dot, the tilde and the two of the code. "X.~AB" becomes
            // "X.lAB".
            const QString listing = name.chopped(4) + QStringLiteral(".l") + code;
            EXPECT_TRUE(QFile::exists(exampleFolder() + u'/' + listing)) << listing.toStdString();
        }
    }
    // An exact count, so a further code with a conversion row needs this number changed as well as
    // an example element.
    EXPECT_EQ(codes, 30);
    EXPECT_TRUE(byCode["CE"].contains(QStringLiteral("DATOS.~CE")));
    EXPECT_TRUE(byCode["CE"].contains(QStringLiteral("DESCR.~CE")));

    QFile datos(exampleFolder() + QStringLiteral("/DATOS.~CE"));
    ASSERT_TRUE(datos.open(QIODevice::ReadOnly));
    core::DatosObra obra;
    ASSERT_TRUE(core::LeeDatos(datos.readAll(), obra));
    EXPECT_GE(obra.NumPlantas, 2);
    EXPECT_GE(obra.NumSotanos, 1);
}

TEST_F(ExampleProject, ConvertsEveryListedElementIntoTheTabLayout)
{
    QDir(root).mkpath(QStringLiteral("Obra-ejemplo"));
    // The conversion rewrites files in place, so it works on a copy under the test's root.
    // QFile::copy refuses to overwrite, so the target must not hold these names yet.
    for (const QString& name : QDir(exampleFolder()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(exampleFolder() + u'/' + name, root + QStringLiteral("/Obra-ejemplo/") + name));
    const testsupport::SnowTableHere snow;
    ASSERT_TRUE(snow.ready());
    shell::Menu& m = open();
    pick(m, "Obra-ejemplo");
    ASSERT_EQ(m.Lbvers->caption(), "3.01");
    ASSERT_TRUE(m.UCBconvertir->enabled());

    QString shown;
    // Registered before the click, which brings the message up. The match takes any text beginning
    // with M1307 and keeps it, so the comparison below shows the whole text if more follows the
    // code.
    ui.expectMsgMatching([&](const QString& text) {
        shown = text;
        return text.startsWith("M1307");
    }).style(platform::MsgStyle::Information);
    m.UCBconvertir->click();

    EXPECT_EQ(shown, "M1307");
    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_FALSE(m.UCBconvertir->enabled());
    int converted = 0;
    // The names come from the shipped folder, the contents from the converted copy.
    for (const QStringList& names : elements())
        for (const QString& name : names) {
            const QString code = name.right(2);
            if (code == QLatin1String("CE") || !shell::FilaDeCodigo(code))
                continue;
            EXPECT_TRUE(read(QStringLiteral("Obra-ejemplo/") + name).startsWith(kTag)) << name.toStdString();
            ++converted;
        }
    // A lower bound, because one code may have several element files.
    EXPECT_GE(converted, 30);
    EXPECT_TRUE(read("Obra-ejemplo/DATOS.~CE").startsWith("\"Vericasta 3\",3.5\r\n"));
}

} // namespace
