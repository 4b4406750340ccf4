// An actions element the user marked read-only is left whole: the main
// button neither saves it nor rewrites its listing, and the message names
// the data file and why. Seen as an ordinary user: the superuser may write
// anything.
#include "AccionesFixture.h"
#include "OrdinaryUser.h"

#include "core/elementfiles/ElementMessages.h"
#include "platform/RunError.h"

#include <sys/stat.h>

namespace acciones_test {
namespace {

TEST_F(AccionesTest, AnElementMarkedReadOnlyKeepsItsListingAndIsNamedWithItsReason)
{
    ordinary_user::run({}, [this] {
        frmAccio& f = window();
        f.CmdCalcular->click();
        ASSERT_TRUE(f.grabado());
        const QString data = inProject("Acciones.~CK");
        const QByteArray oldData = readBytes(data);
        const QByteArray oldListing = readBytes(inProject("Acciones.lCK"));
        ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0444), 0);

        // Snow on: a listing written now would have a section more.
        f.ChNieve->setValue(1);
        ui.expectMsg(QStringLiteral("M%1 ").arg(core::MsgNoEscrito) + data + QStringLiteral("\r\n")
                         + platform::errorDescription(75) + QStringLiteral(": el archivo es de solo lectura"),
                     platform::MsgStyle::Exclamation)
            .title(QStringLiteral("M34"));
        f.CmdCalcular->click();
        ui.verify();
        EXPECT_FALSE(f.grabado());
        EXPECT_EQ(readBytes(data), oldData);
        EXPECT_EQ(readBytes(inProject("Acciones.lCK")), oldListing);
        EXPECT_EQ(f.ChNieve->value(), 1) << "the entries stay";
        EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
    });
}

} // namespace
} // namespace acciones_test
