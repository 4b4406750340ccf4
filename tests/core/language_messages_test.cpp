/*
 * Checks how numbered messages are loaded from language packs, where line N of a pack's message
 * file becomes text N. Most tests write small packs to disk, name one with GuardaIdioma, let
 * CargaMensajes fill the shared table core::Msg and read it back by number. The line tests skip
 * the disk and pass string lists to a table of their own. The last test looks at which folders
 * count as installed languages.
 */
#include <gtest/gtest.h>

#include "core/language/CargaMensajes.h"
#include "core/language/PackFiles.h"
#include "support/language_support.h"

using namespace language_support;

namespace {

// Packs on disk, the stored language and core::Msg outlive a single test, so they are cleared
// before and after each one. Otherwise a test could pass on texts another one loaded.
class MessageLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        removePacks();
        forgetLanguageSetting();
        core::Msg.reset();
    }
    void TearDown() override
    {
        removePacks();
        forgetLanguageSetting();
        core::Msg.reset();
    }
};

TEST_F(MessageLoading, AbsentSettingReadsTheSpanishFolder)
{
    writePackFile(QStringLiteral("Español"), QStringLiteral("MsgVericasta.txt"), crlf({"uno", "dos"}));
    EXPECT_EQ(core::IdiomaActual(), QStringLiteral("Español"));
    ASSERT_TRUE(core::CargaMensajes());
    EXPECT_EQ(core::Msg(1), QStringLiteral("uno"));
    EXPECT_EQ(core::Msg(2), QStringLiteral("dos"));
}

TEST_F(MessageLoading, LineNIsTextNAndShorterFilesKeepLaterTexts)
{
    installPack(QStringLiteral("tests/fixtures/lng/Test"), QStringLiteral("Test"));
    // Three lines, the second empty, against a first pack that reaches at least text 2000. This
    // separates a line that is present but empty, which clears text 2, from a line that is absent,
    // which leaves text 4 alone.
    writePackFile(QStringLiteral("Corto"), QStringLiteral("MsgVericasta.txt"), crlf({"a", "", "c"}));
    writePackFile(QStringLiteral("Corto"), QStringLiteral("LngForms.txt"), crlf({""}));

    core::GuardaIdioma(QStringLiteral("Test"));
    ASSERT_TRUE(core::CargaMensajes());
    EXPECT_EQ(core::Msg(1), QStringLiteral("M1"));
    EXPECT_EQ(core::Msg(1307), QStringLiteral("M1307"));
    EXPECT_EQ(core::Msg(2000), QStringLiteral("M2000"));

    core::GuardaIdioma(QStringLiteral("Corto"));
    ASSERT_TRUE(core::CargaMensajes());
    EXPECT_EQ(core::Msg(1), QStringLiteral("a"));
    EXPECT_EQ(core::Msg(2), QString()); // an empty line is an empty text
    EXPECT_EQ(core::Msg(3), QStringLiteral("c"));
    EXPECT_EQ(core::Msg(4), QStringLiteral("M4")); // beyond the file: the previous language's text
    EXPECT_EQ(core::Msg(2000), QStringLiteral("M2000"));
}

TEST_F(MessageLoading, MissingOrEmptyFileChangesNothing)
{
    // A text set by hand shows whether loading touched the table. A missing folder gives false and
    // an empty message file gives true, yet text 5 survives both.
    core::Msg.set(5, QStringLiteral("antes"));
    core::GuardaIdioma(QStringLiteral("Ninguno"));
    EXPECT_FALSE(core::CargaMensajes());
    EXPECT_EQ(core::Msg(5), QStringLiteral("antes"));

    writePackFile(QStringLiteral("Vacio"), QStringLiteral("MsgVericasta.txt"), QByteArray());
    writePackFile(QStringLiteral("Vacio"), QStringLiteral("LngForms.txt"), crlf({""}));
    core::GuardaIdioma(QStringLiteral("Vacio"));
    EXPECT_TRUE(core::CargaMensajes());
    EXPECT_EQ(core::Msg(5), QStringLiteral("antes"));
}

TEST_F(MessageLoading, FileNamesAreMatchedWithoutRegardToCase)
{
    writePackFile(QStringLiteral("español"), QStringLiteral("MSGVERICASTA.TXT"), crlf({"hola"}));
    core::GuardaIdioma(QStringLiteral("Español"));
    ASSERT_TRUE(core::CargaMensajes());
    EXPECT_EQ(core::Msg(1), QStringLiteral("hola"));
}

TEST(MessageLines, LinesBeyondTheTableAreIgnored)
{
    core::MessageTable table;
    QStringList lines;
    // Three lines more than the 2000 the table holds, so 2001 to 2003 must be dropped without
    // disturbing text 2000.
    for (int n = 1; n <= 2003; ++n)
        lines << QStringLiteral("t%1").arg(n);
    core::CargaLineasMensajes(lines, table);
    EXPECT_EQ(table(2000), QStringLiteral("t2000"));
    EXPECT_EQ(table(2001), QString());
}

// A kept pack's texts stay; what it leaves empty or does not reach comes
// from the shipped pack, unless that is empty too.
TEST(MessageLines, TextsAKeptPackLacksComeFromTheShippedOne)
{
    core::MessageTable table;
    table.set(5, QStringLiteral("antes"));
    const QStringList kept = {"propio", "", "", "propio 4"};
    core::CargaLineasMensajes(kept, table);
    core::CompletaMensajes(kept, {"uno", "dos", "", "cuatro", "cinco", ""}, table);
    const QStringList expected = {"propio", "dos", "", "propio 4", "cinco", ""};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(table(n), expected[n - 1]) << n;
}

} // namespace

namespace {

TEST_F(MessageLoading, OnlyFoldersWithBothFilesAreLanguages)
{
    writePackFile(QStringLiteral("Galego"), QStringLiteral("msgvericasta.txt"), crlf({"a"}));
    writePackFile(QStringLiteral("Galego"), QStringLiteral("lngforms.TXT"), crlf({""}));
    writePackFile(QStringLiteral("Català"), QStringLiteral("LngForms.txt"), crlf({""}));
    writePackFile(QStringLiteral("Català"), QStringLiteral("MsgVericasta.txt"), crlf({"a"}));
    writePackFile(QStringLiteral("SoloMensajes"), QStringLiteral("MsgVericasta.txt"), crlf({"a"}));
    writePackFile(QStringLiteral("SoloVentanas"), QStringLiteral("LngForms.txt"), crlf({""}));
    writePackFile(QStringLiteral("alemán"), QStringLiteral("MsgVericasta.txt"), crlf({"a"}));
    writePackFile(QStringLiteral("alemán"), QStringLiteral("LngForms.txt"), crlf({""}));
    // The order ignores case, since comparing character codes would put "alemán" after "Galego".
    // The two folders holding a single file are left out.
    EXPECT_EQ(core::IdiomasInstalados(), QStringList({"alemán", "Català", "Galego"}));

    removePacks();
    EXPECT_TRUE(core::IdiomasInstalados().isEmpty());
}

} // namespace
