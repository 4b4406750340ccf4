// A soil element the user protected is left whole: the conversion of the
// window neither saves it nor rewrites its listing, and the message names
// the data file and why. Seen as an ordinary user: the superuser may write
// anything.
#include "OrdinaryUser.h"
#include "SueloFixture.h"

#include "core/elementfiles/ElementMessages.h"
#include "platform/RunError.h"

#include <sys/stat.h>

using namespace suelo_test;

namespace {

const QByteArray kOldData = "Vericasta 3\t3.50\r\nText6 [TextBox]\t.Text\t2,50\r\n";
const QByteArray kOldListing = "{\\rtf1 2,50 m}\r\n";

struct Protected {
    const char* title;
    bool anotherOwner;   // else the user's own file, marked read-only
    const char* why;
};
const Protected kCases[] = {
    {"Suelo 01", false, "el archivo es de solo lectura"},
    {"Suelo 02", true, "no tiene permiso para escribir en el archivo"},
};

TEST_F(SueloWindow, AProtectedElementKeepsItsListingAndIsNamedWithItsReason)
{
    const bool twoOwners = ordinary_user::superuser();
    const auto put = [this](const Protected& c) {
        const QString title = QString::fromLatin1(c.title);
        writeFile(path(title + ".~CS"), kOldData);
        writeFile(path(title + ".lCS"), kOldListing);
    };
    ordinary_user::run(
        [&] {
            // Another owner's files can be made only while this is the superuser.
            for (const Protected& c : kCases)
                if (c.anotherOwner) {
                    put(c);
                    const QString title = QString::fromLatin1(c.title);
                    for (const QString& file : {path(title + ".~CS"), path(title + ".lCS")})
                        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 0, 0), 0);
                }
        },
        [&] {
            frmSuelo& f = window();
            for (const Protected& c : kCases) {
                if (c.anotherOwner && !twoOwners)
                    continue;
                const QString title = QString::fromLatin1(c.title);
                const QString data = path(title + ".~CS");
                if (!c.anotherOwner) {
                    put(c);
                    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0444), 0);
                }
                f.txtTitulo->setText(title);
                f.Text6->setText(QStringLiteral("3.75"));
                ui.expectMsg(M(core::MsgNoEscrito) + u' ' + data + QStringLiteral("\r\n")
                                 + platform::errorDescription(75) + QStringLiteral(": ") + QString::fromLatin1(c.why),
                             platform::MsgStyle::Exclamation)
                    .title(M(34));
                f.CmdCalcular_Click();
                ui.verify();
                EXPECT_FALSE(f.lastSaveDone()) << c.title;
                EXPECT_EQ(readFile(data), kOldData) << c.title;
                EXPECT_EQ(readFile(path(title + ".lCS")), kOldListing) << c.title;
                EXPECT_EQ(f.Text6->text(), "3.75") << "the entries stay";
            }
            EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      twoOwners ? 4 : 2) << "no temporary file left";
        });
}

} // namespace
