// Without its data and language packs beside it the program cannot show a
// text: the start tells the user, in words of its own, where it looked for
// them and ends.
#include "core/Messages.h"
#include "platform/files/InstalledFolders.h"
#include "platform/forms/Responder.h"
#include "shell/splash/FicherosDistribuidos.h"
#include "support/forms_ScriptedResponder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::ScriptedResponder;

TEST(ShippedFilesNotice, EachMissingFolderIsNamed)
{
    core::Msg.reset();   // no pack loaded: the notice needs none
    struct Case {
        QStringList present;
        QStringList missing;
    };
    const Case cases[] = {
        {{}, {"data", "lng"}},
        {{"data"}, {"lng"}},
        {{"lng"}, {"data"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (const QString& name : c.present)
            ASSERT_TRUE(QDir(root.path()).mkdir(name));
        QStringList named;
        for (const QString& name : c.missing)
            named << root.path() + u'/' + name;
        ASSERT_EQ(shell::CarpetasDistribuidasQueFaltan(root.path()), named);

        const QString notice = shell::AvisoSinFicherosDistribuidos(named);
        EXPECT_TRUE(notice.startsWith(QStringLiteral("No se encuentran los archivos"))) << notice.toStdString();
        for (const QString& folder : named)
            EXPECT_TRUE(notice.contains(QStringLiteral("\r\n") + folder + QStringLiteral("\r\n"))) << notice.toStdString();

        ScriptedResponder ui;
        ui.expectMsg(notice, platform::MsgStyle::Critical);
        EXPECT_FALSE(shell::CompruebaFicherosDistribuidos(root.path()));
        ui.verify();
    }
}

TEST(ShippedFilesNotice, FoundBesideTheProgramNothingIsSaid)
{
    ScriptedResponder ui;   // fails on any prompt
    ASSERT_TRUE(shell::CarpetasDistribuidasQueFaltan(platform::installedFilesFolder()).isEmpty());
    EXPECT_TRUE(shell::CompruebaFicherosDistribuidos());
    EXPECT_TRUE(ui.prompts().empty());
}

} // namespace
