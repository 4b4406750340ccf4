// An element file the user marked read-only, in a project folder they may
// write: the conversion names it with the reason of a file that cannot be
// opened for writing, leaves it byte for byte as it was and converts the
// rest; the element window's own save says the same and changes nothing.
// A protected soil or actions element keeps its listing too.
#include "building/OrdinaryUser.h"
#include "support/converter_ProgramWindows.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"

#include "building/actions/frmAccio.h"
#include "concrete_members/frmVigHorm.h"
#include "core/elementfiles/ElementMessages.h"
#include "platform/RunError.h"
#include "shell/converter/ConversionTable.h"

#include <sys/stat.h>

using menu_support::MenuTest;

namespace {

const QByteArray kTag = "Vericasta 3\t3.50\r\n";
const QString kProject = QStringLiteral("Obra-ejemplo");
const QString kProtected = QStringLiteral("V-1.~HJ");

class ConverterProtectedFileTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        converter_support::registerProgramWindows();
        ASSERT_NO_FATAL_FAILURE(copyExample(before));
    }
    QString folder() const { return QDir(root).filePath(kProject); }

    QMap<QString, QByteArray> before;
};

TEST_F(ConverterProtectedFileTest, AnElementMarkedReadOnlyIsNamedLeftAsItWasAndTheRestConverted)
{
    const QString path = folder() + u'/' + kProtected;
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const QString why = platform::errorDescription(75) + QStringLiteral(": el archivo es de solo lectura");

    shell::Menu& m = open();
    pick(m, kProject);
    const auto snow = [](const QString& t) { return t == u'M' + QString::number(building::MsgSinTablaNieve); };
    ui.expectMsgMatching(snow);
    ui.expectMsgMatching(snow);
    ui.expectMsg(QStringLiteral("M1307\r\n\r\nM1909\r\n") + kProtected + QStringLiteral(" (M1913: ") + why + u')',
                 platform::MsgStyle::Information);
    m.UCBconvertir->click();
    ui.verify();
    EXPECT_FALSE(platform::ProgramEndRequested());
    EXPECT_EQ(read(kProject + u'/' + kProtected), before[kProtected]);
    int converted = 0;
    for (const QString& name : before.keys())
        if (name != kProtected && shell::IndiceUnaVez(shell::CodigoDeFichero(name)) >= 0) {
            EXPECT_TRUE(read(kProject + u'/' + name).startsWith(kTag)) << name.toStdString();
            ++converted;
        }
    EXPECT_GE(converted, 28);
    EXPECT_TRUE(m.UCBconvertir->enabled()) << "offered again for the element left";

    // Saved from its own window: the same reason, and the file stays.
    auto& beam = platform::Forms::get<concrete_members::frmVigHorm>();
    ASSERT_EQ(beam.List1->list(0), QStringLiteral("V-1"));
    beam.List1->setListIndex(0);
    ui.expectMsg(core::Msg(core::MsgNoEscrito) + u' ' + path + QStringLiteral("\r\n") + why,
                 platform::MsgStyle::Exclamation);
    beam.CmdCalcular->click();
    ui.verify();
    EXPECT_EQ(read(kProject + u'/' + kProtected), before[kProtected]);
    EXPECT_EQ(QFileInfo(path).permissions() & QFile::WriteOwner, 0);
}

// The soil and the actions write their listings before their data: a
// protected data file keeps its listing as it was too, as an element's
// does, so that the completion message tells the truth. Seen as an ordinary
// user, who cannot write over what the user protected.
TEST_F(ConverterProtectedFileTest, ProtectedSoilActionsAndElementKeepTheirListingsAndAreNamed)
{
    ordinary_user::run({}, [this] {
        const QStringList kept{QStringLiteral("Acciones.~CK"), QStringLiteral("Terreno.~CS"), kProtected};
        for (const QString& name : kept)
            ASSERT_EQ(::chmod(QFile::encodeName(folder() + u'/' + name).constData(), 0444), 0);
        const QString why = platform::errorDescription(75) + QStringLiteral(": el archivo es de solo lectura");

        shell::Menu& m = open();
        pick(m, kProject);
        const auto snow = [](const QString& t) { return t == u'M' + QString::number(building::MsgSinTablaNieve); };
        ui.expectMsgMatching(snow);
        ui.expectMsgMatching(snow);
        QString said = QStringLiteral("M1307\r\n\r\nM1909");
        for (const QString& name : kept)
            said += QStringLiteral("\r\n") + name + QStringLiteral(" (M1913: ") + why + u')';
        ui.expectMsg(said, platform::MsgStyle::Information);
        m.UCBconvertir->click();
        ui.verify();
        for (const QString& name : kept) {
            const QString listing = name.left(name.size() - 3) + u'l' + name.right(2);
            EXPECT_EQ(read(kProject + u'/' + name), before[name]) << name.toStdString();
            EXPECT_EQ(read(kProject + u'/' + listing), before[listing]) << listing.toStdString();
        }
        EXPECT_TRUE(read(kProject + QStringLiteral("/V-2.~HJ")).startsWith(kTag)) << "the rest converted";
    });
}

} // namespace
