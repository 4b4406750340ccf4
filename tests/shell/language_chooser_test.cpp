/*
 * Exercises the language chooser form against language packs written to disk, then checks the
 * stored language, the loaded messages and the element table. The fixture installs two complete
 * packs and two half ones, and each test drives the form through its list and buttons. The
 * setting, core::Msg and core::Tabla are global, so they are cleared between tests to keep one
 * language from leaking into the next.
 */
#include <gtest/gtest.h>

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/language/CargaMensajes.h"
#include "core/language/PackFiles.h"
#include "platform/forms/Forms.h"
#include "shell/frmIdioma.h"
#include "support/forms_ScriptedResponder.h"
#include "support/language_support.h"

using namespace language_support;
using shell::frmIdioma;

namespace {

QStringList items(platform::ListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i)
        out << list.list(i);
    return out;
}

class LanguageChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        removePacks();
        forgetLanguageSetting();
        core::Msg.reset();
        installPack(QStringLiteral("lng/Español"), QStringLiteral("Español"));
        installPack(QStringLiteral("tests/fixtures/lng/Test"), QStringLiteral("Test"));
        // Each of these two packs has just one of the two required files, so neither may appear in
        // the list.
        writePackFile(QStringLiteral("SoloMensajes"), QStringLiteral("MsgVericasta.txt"), crlf({"x"}));
        writePackFile(QStringLiteral("SoloVentanas"), QStringLiteral("LngForms.txt"), crlf({""}));
    }
    void TearDown() override
    {
        // Some tests end with the form still loaded, for example after accepting with nothing
        // selected.
        platform::Forms::instance<frmIdioma>().unload();
        removePacks();
        forgetLanguageSetting();
        core::Msg.reset();
        core::Tabla.reset();
    }
    frmIdioma& chooser() { return platform::Forms::get<frmIdioma>(); }
};

TEST_F(LanguageChooser, ListsFoldersWithBothFilesAndMarksTheCurrentOne)
{
    frmIdioma& f = chooser();
    EXPECT_EQ(items(*f.List1), QStringList({"Español", "Test"}));
    EXPECT_EQ(f.List1->text(), QStringLiteral("Español"));
    EXPECT_EQ(f.caption(), QStringLiteral("Elegir idioma "));
}

TEST_F(LanguageChooser, AcceptStoresTheLanguageAndLoadsItsMessages)
{
    frmIdioma& f = chooser();
    // Row 1 is "Test", since the list holds "Español" and then "Test".
    f.List1->setListIndex(1);
    f.Cmdacepta->click();
    EXPECT_EQ(core::IdiomaActual(), QStringLiteral("Test"));
    // The Test pack's text for a message is M plus its number, so the value shows which message
    // was looked up.
    EXPECT_EQ(core::Msg(1307), QStringLiteral("M1307"));
    EXPECT_FALSE(f.isLoaded());

    // The next time, the chooser speaks the new language.
    EXPECT_EQ(chooser().caption(), QStringLiteral("T-frmIdioma"));
    EXPECT_EQ(chooser().List1->text(), QStringLiteral("Test"));
}

TEST_F(LanguageChooser, NothingSelectedOrCancelChangesNothing)
{
    // No installed pack has this name, so no row matches and the index is -1.
    core::GuardaIdioma(QStringLiteral("Ninguno"));
    frmIdioma& f = chooser();
    EXPECT_EQ(f.List1->listIndex(), -1);
    f.Cmdacepta->click();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(core::IdiomaActual(), QStringLiteral("Ninguno"));

    f.List1->setListIndex(1);
    f.Cmdcancela->click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(core::IdiomaActual(), QStringLiteral("Ninguno"));
    // SetUp emptied the messages, so an empty text here shows that neither button loaded a pack.
    EXPECT_EQ(core::Msg(1), QString());
}

TEST_F(LanguageChooser, WithoutCompletePacksTheListIsEmpty)
{
    removePacks();
    writePackFile(QStringLiteral("SoloMensajes"), QStringLiteral("MsgVericasta.txt"), crlf({"x"}));
    frmIdioma& f = chooser();
    EXPECT_EQ(f.List1->listCount(), 0);
    f.Cmdacepta->click();
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(LanguageChooser, AfterAChangeTheElementTableHasTheNewNamesAndTheSameCodes)
{
    core::CargaMensajes();
    core::TablaElementos();
    // A copy, so rebuilding the global table leaves it unchanged for the comparison below.
    const auto before = core::Tabla;
    EXPECT_EQ(before.TablaNombre[3], QStringLiteral("Vigas de hormigón armado"));

    testsupport::ScriptedResponder ui;
    // Scripted before ElegirIdioma is called, because the answer has to be ready when the modal
    // form opens.
    ui.expectModal(QStringLiteral("frmIdioma"), [](platform::Form& form) {
        auto& f = static_cast<frmIdioma&>(form);
        f.List1->setListIndex(f.List1->listCount() - 1);
        f.Cmdacepta->click();
    });
    shell::ElegirIdioma();

    EXPECT_EQ(core::IdiomaActual(), QStringLiteral("Test"));
    EXPECT_EQ(core::Tabla.TablaNombre[0], QStringLiteral("M145"));
    EXPECT_EQ(core::Tabla.TablaNombre[3], QStringLiteral("M181"));
    EXPECT_EQ(core::Tabla.TablaNombre[34], QStringLiteral("M1188"));
    EXPECT_EQ(core::Tabla.TablaCodigo, before.TablaCodigo);
    EXPECT_EQ(core::Tabla.TablaForm, before.TablaForm);
}

} // namespace
