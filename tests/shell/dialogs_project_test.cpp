/*
 * Drives the dialogs that create, copy and delete project folders through their controls, and
 * checks the outcome on disk, in the main window's list and in shared state such as
 * core::Principal and core::Obra. A test first prepares projects under root, then opens the main
 * window with main(), and only then fetches the dialog, which fills its captions and boxes from
 * what the main window shows. Expected messages are announced through ui before the click that
 * raises them. The last test applies the Spanish texts to these dialogs and to the help windows.
 */
#include "core/Shell.h"
#include "core/language/TraduceForm.h"
#include "core/projectfiles/ProjectFiles.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"
#include "shell/dialogs/BorraEst.h"
#include "shell/dialogs/Copiar.h"
#include "shell/dialogs/DialogMessages.h"
#include "shell/dialogs/NuevaEst.h"
#include "shell/help/Autor.h"
#include "shell/help/Instrucc.h"
#include "shell/help/frmHelp.h"
#include "support/dialogs_Fixture.h"
#include "support/forms_ShowActive.h"
#include "support/language_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using dialogs_support::DialogTest;
using platform::Forms;
using platform::MsgStyle::Critical;
using platform::MsgStyle::Exclamation;
using shell::BorraEst;
using shell::Copiar;
using shell::NuevaEst;

namespace {

const QString kTooLong = QString(300, u'x');   // no folder can have this name

class NewProject : public DialogTest {
protected:
    NuevaEst& dialog() { return Forms::get<NuevaEst>(); }
    void fill(NuevaEst& d, const QString& name)
    {
        d.Nuev->setText(name);
        d.Text1->setText(QStringLiteral("Bloque A"));
        d.Text2->setText(QStringLiteral("Promotora"));
        d.Text3->setText(QStringLiteral("Arquitecta"));
        d.Text4->setText(QStringLiteral("Soria"));
        d.descrN->setText(QStringLiteral("Línea 1\r\nLínea 2"));
    }
    // Removal here also happens when a test stops at an ASSERT, and it does no harm in tests that
    // never wrote the icon file.
    void TearDown() override
    {
        QFile::remove(platform::programFile(QStringLiteral("CarpVericasta")));
        DialogTest::TearDown();
    }
};

TEST_F(NewProject, ProposesTheFirstFreeNameOfTheFolderTheMainWindowShows)
{
    project(QStringLiteral("Obra_01"));
    project(QStringLiteral("Obra_02"));
    main();
    NuevaEst& d = dialog();
    EXPECT_EQ(d.direct->caption(), root);
    EXPECT_EQ(d.Nuev->text(), QStringLiteral("Obra_03"));
    // Opening the dialog must not set this flag; it turns true only once a project has really been
    // created, and stays false after a refusal, a failure or a cancel.
    EXPECT_FALSE(core::Principal.NuevaObra);
}

TEST_F(NewProject, CreatesTheProjectWithItsDescriptionAndSelectsIt)
{
    // The stored setting decides how the icon box starts, so it has to be written before the
    // dialog loads.
    platform::writeSetting(platform::setting::IconoCarpeta, QStringLiteral("No"));
    auto& m = main();
    NuevaEst& d = dialog();
    EXPECT_EQ(d.ChUsarIco->value(), 0);
    fill(d, QStringLiteral("Edificio"));
    d.si->click();

    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(core::Principal.NuevaObra);
    // The boxes are written in order, each behind its own M label, and the line break inside the
    // description is kept as it is. The byte \xed is í in Windows-1252; UTF-8 output would need
    // two bytes and fail here.
    EXPECT_EQ(read("Edificio/DESCR.~CE"), QByteArray("M204Bloque A\r\nM205Promotora\r\nM206Arquitecta\r\nM207Soria\r\n"
                                                     "M208L\xednea 1\r\nL\xednea 2\r\n"));
    EXPECT_TRUE(exists("Edificio/Descripcion.lCE"));
    EXPECT_FALSE(exists("Edificio/Desktop.ini"));
    EXPECT_EQ(core::Obra.NombreObra, QStringLiteral("Edificio"));
    EXPECT_EQ(core::Obra.RutaObra, root + QStringLiteral("/Edificio"));
    EXPECT_EQ(items(*m.List1), QStringList{"Edificio"});
    EXPECT_EQ(m.List1->text(), QStringLiteral("Edificio"));
    EXPECT_EQ(platform::readSetting(platform::setting::IconoCarpeta), QStringLiteral("No"));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(NewProject, EnterInTheNameBoxAcceptsAndTheIconIsGivenWhenWanted)
{
    QDir().mkpath(platform::programFolder());
    // This file is the source of MiIcono.ico. It must exist before the dialog is accepted, as
    // PonIconoCarpeta writes nothing without it.
    QFile icono(platform::programFolder() + QStringLiteral("/CarpVericasta"));
    ASSERT_TRUE(icono.open(QIODevice::WriteOnly));
    icono.write("ICO");
    icono.close();
    main();
    NuevaEst& d = dialog();
    EXPECT_EQ(d.ChUsarIco->value(), 0);   // the setting's default is "No"
    d.ChUsarIco->setValue(1);
    d.show();
    // No name is typed, so Enter accepts the proposed one: root holds no project yet, which makes
    // it Obra_01.
    QTest::keyClick(d.Nuev->lineEdit(), Qt::Key_Return);

    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(core::Principal.NuevaObra);
    EXPECT_TRUE(core::Principal.UsarIconoCarpeta);
    EXPECT_TRUE(exists("Obra_01/DESCR.~CE"));
    EXPECT_EQ(read("Obra_01/MiIcono.ico"), QByteArray("ICO"));
    EXPECT_TRUE(read("Obra_01/Desktop.ini").startsWith("[.ShellClassInfo]\r\nIconFile=MiIcono.ico\r\n"));
    // Accepting also stores the ticked box as the new setting, replacing the default "No".
    EXPECT_EQ(platform::readSetting(platform::setting::IconoCarpeta), QStringLiteral("Si"));
}

TEST_F(NewProject, NameInUseOrNotUsableKeepsTheDialogOpenAndWritesNothing)
{
    project(QStringLiteral("Obra_01"));
    put(QStringLiteral("Archivo"), "a file");
    main();
    NuevaEst& d = dialog();
    const QStringList before = entries({});

    ui.expectMsg(QStringLiteral("M209\rM210"), Exclamation).title(QStringLiteral("M165"));
    // Differs from the existing Obra_01 only in case, and still counts as in use.
    d.Nuev->setText(QStringLiteral("obra_01"));
    d.si->click();
    ui.expectMsg(QStringLiteral("M209\rM210"), Exclamation);
    d.Nuev->setText(QStringLiteral("Archivo"));
    d.si->click();
    // These names get past the box's own filter, which strips forbidden characters but lets blanks
    // and dots through, so they have to be refused on accepting. The first line of the message
    // differs from the one for a name in use; the M210 line is the same.
    for (const char* name : {"", "   ", ".", ".."}) {
        ui.expectMsg(core::Msg(shell::MsgNombreObraNoValido) + QStringLiteral("\rM210"), Exclamation)
            .title(QStringLiteral("M165"));
        d.Nuev->setText(QString::fromLatin1(name));
        d.si->click();
    }
    ui.verify();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(core::Principal.NuevaObra);
    EXPECT_EQ(entries({}), before);

    // Pasted text loses what a typed key could not add.
    d.Nuev->setText(QStringLiteral("../Obra:nueva*"));
    // The slash, colon and asterisk go but the dots stay. What is left holds no separator, so it
    // can no longer point to the parent folder.
    EXPECT_EQ(d.Nuev->text(), QStringLiteral("..Obranueva"));
}

TEST_F(NewProject, FailuresAreReportedAndLeaveNoHalfMadeProject)
{
    main();
    NuevaEst& d = dialog();
    const QString path = root + u'/' + kTooLong;
    ui.expectMsg(QStringLiteral("M160\rM161\r") + path, Exclamation).title(QStringLiteral("M165"));
    // The name holds only allowed characters, so it passes validation and the failure comes from
    // creating the folder. That is why the message carries the full path and is not the one for an
    // invalid name.
    d.Nuev->setText(kTooLong);
    d.si->click();
    ui.verify();
    EXPECT_TRUE(d.isLoaded());

    // The description cannot be written: its writer reports, the folder goes.
    platform::setWriteFailureHook([](const QString&) { return true; });
    // Only the start is compared, because the writer's own message follows the general one.
    ui.expectMsgMatching([](const QString& text) { return text.startsWith(QStringLiteral("M160\rM161\r\rM32")); });
    d.Nuev->setText(QStringLiteral("Nueva"));
    d.si->click();
    // The hook is global and refuses every write, so it is cleared as soon as the click is over.
    platform::setWriteFailureHook({});
    ui.verify();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(exists("Nueva"));
    EXPECT_FALSE(core::Principal.NuevaObra);
    // The failed project must not have become the current one.
    EXPECT_TRUE(core::Obra.NombreObra.isEmpty());
}

TEST_F(NewProject, UnitChoiceTakesEffectAtOnceEvenWhenCancelled)
{
    // Set before the dialog loads so that it opens on this system. Value 1 goes with OpSistema(1)
    // and the lbST labels, value 0 with OpSistema(0) and the lbSI labels.
    core::Units.SistUnidades = 1;
    main();
    NuevaEst& d = dialog();
    EXPECT_TRUE(d.OpSistema(1)->value());
    EXPECT_TRUE(d.lbST(0)->visible());
    EXPECT_FALSE(d.lbSI(0)->visible());
    d.OpSistema(0)->setValue(true);
    EXPECT_EQ(core::Units.SistUnidades, 0);
    EXPECT_EQ(core::Obra.UnidadesPref, 0);
    EXPECT_TRUE(d.lbSI(0)->visible());
    d.Cancelar->click();
    EXPECT_FALSE(d.isLoaded());
    // Still 0 and not the 1 it began with: Cancelar closes the dialog without undoing the choice.
    EXPECT_EQ(core::Units.SistUnidades, 0);
    EXPECT_FALSE(core::Principal.NuevaObra);
}

class CopyProject : public DialogTest {
protected:
    Copiar& dialog() { return Forms::get<Copiar>(); }
};

TEST_F(CopyProject, CopiesTheOrdinaryFilesOnly)
{
    project(QStringLiteral("Obra"));
    put(QStringLiteral("Obra/Viga 1.~HJ"), "datos");
    put(QStringLiteral("Obra/Viga 1.lHJ"), "{\\rtf1 x}");
    // From here on, the four entries must stay behind: the two files of the folder icon, a dot
    // file and a subfolder with its content.
    put(QStringLiteral("Obra/Desktop.ini"), "[.ShellClassInfo]");
    put(QStringLiteral("Obra/MiIcono.ico"), "ICO");
    put(QStringLiteral("Obra/.oculto"), "h");
    put(QStringLiteral("Obra/sub/dentro.txt"), "s");
    auto& m = main(QStringLiteral("Obra"));
    Copiar& d = dialog();
    EXPECT_EQ(d.direct->caption(), root);
    EXPECT_EQ(d.NombAct->text(), QStringLiteral("Obra"));
    EXPECT_EQ(d.Nuev->text(), QStringLiteral("Obra"));
    d.Nuev->setText(QStringLiteral("Copia"));
    d.si->click();

    EXPECT_FALSE(d.isLoaded());
    // The whole listing is compared, so one extra file fails the test. DESCR.~CE is there because
    // project() puts it in the source.
    EXPECT_EQ(entries(QStringLiteral("Copia")), QStringList({"DESCR.~CE", "Viga 1.lHJ", "Viga 1.~HJ"}));
    EXPECT_EQ(read("Copia/Viga 1.~HJ"), QByteArray("datos"));
    EXPECT_EQ(items(*m.List1), QStringList({"Copia", "Obra"}));
    EXPECT_TRUE(ui.prompts().empty());
}

// What the user types first is the copy's name, and Enter accepts.
TEST_F(CopyProject, TypingGoesToTheCopysNameAndEnterAccepts)
{
    project(QStringLiteral("Obra"));
    main(QStringLiteral("Obra"));
    Copiar& d = dialog();
    // QWidget::focusWidget answers for the window even before it is shown or active, so the
    // initial focus can be checked without help from the desktop.
    EXPECT_EQ(d.window()->focusWidget(), d.Nuev->lineEdit());
    d.show();
    QApplication::processEvents();
    QTest::keyClicks(d.window()->focusWidget(), QStringLiteral("Copia"));
    EXPECT_EQ(d.NombAct->text(), QStringLiteral("Obra"));
    EXPECT_EQ(d.Nuev->text(), QStringLiteral("Copia"));   // the selected name was replaced
    QTest::keyClick(d.Nuev->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(entries(QStringLiteral("Copia")), QStringList({"DESCR.~CE"}));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(CopyProject, RefusalsCopyNothing)
{
    project(QStringLiteral("Obra"));
    project(QStringLiteral("Otra"));
    main(QStringLiteral("Obra"));
    const QStringList before = entries({});

    // The proposed name is the source's own.
    ui.expectMsg(QStringLiteral("M202"), Exclamation).title(QStringLiteral("M165"));
    dialog().si->click();
    // Asked through instance, since dialog() would load the window again. This refusal closes the
    // dialog, unlike an invalid name, so each further attempt here fetches it anew.
    EXPECT_FALSE(Forms::instance<Copiar>().isLoaded());

    ui.expectMsg(QStringLiteral("M202"), Exclamation);
    Copiar& d = dialog();
    // Matches the existing Otra when case is ignored.
    d.Nuev->setText(QStringLiteral("OTRA"));
    d.si->click();

    ui.expectMsg(QStringLiteral("M203"), Exclamation).title(QStringLiteral("M165"));
    Copiar& d2 = dialog();
    // The source does not exist while the target name is free, so M203 can only be about the
    // source.
    d2.NombAct->setText(QStringLiteral("Ninguna"));
    d2.Nuev->setText(QStringLiteral("Copia"));
    d2.si->click();
    ui.verify();
    EXPECT_EQ(entries({}), before);
}

TEST_F(CopyProject, BadNamesAndFailuresKeepTheDialogOpen)
{
    project(QStringLiteral("Obra"));
    main(QStringLiteral("Obra"));
    Copiar& d = dialog();
    // This name box does not strip characters as the one for new projects does: a/b arrives whole
    // and has to be refused on accepting. Were it stripped to ab, a copy would be made without any
    // message.
    for (const char* name : {"", "..", "../fuera", "a/b"}) {
        ui.expectMsg(core::Msg(shell::MsgNombreObraNoValido), Exclamation).title(QStringLiteral("M165"));
        d.Nuev->setText(QString::fromLatin1(name));
        d.si->click();
    }
    ui.expectMsg(QStringLiteral("M160\rM161\r") + root + u'/' + kTooLong, Exclamation);
    d.Nuev->setText(kTooLong);
    d.si->click();
    ui.verify();
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(entries({}), QStringList{"Obra"});
    // A folder made from ../fuera would lie beside root, where the listing above cannot see it.
    EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath("../fuera")));
}

class DeleteProject : public DialogTest {
protected:
    BorraEst& dialog() { return Forms::get<BorraEst>(); }
};

TEST_F(DeleteProject, SendsTheProjectFolderToTheRecycleBin)
{
    project(QStringLiteral("Obra"));
    // A file in a subfolder shows that the tree moves as a whole; it is looked for again below
    // Trash/files/Obra.
    put(QStringLiteral("Obra/sub/x.txt"), "x");
    project(QStringLiteral("Otra"));
    auto& m = main(QStringLiteral("Obra"));
    BorraEst& d = dialog();
    EXPECT_EQ(d.Borr->caption(), QStringLiteral("Obra"));
    EXPECT_EQ(d.direct->caption(), root);
    d.show();
    QTest::keyClick(d.si->widget(), Qt::Key_Return);   // Enter accepts

    EXPECT_FALSE(d.isLoaded());
    EXPECT_FALSE(exists("Obra"));
    EXPECT_TRUE(exists("Otra"));
    EXPECT_EQ(items(*m.List1), QStringList{"Otra"});
    EXPECT_TRUE(QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/Obra/sub/x.txt"));
}

// Return presses the button that has the focus: on "Cancelar" it cancels.
TEST_F(DeleteProject, ReturnOnTheFocusedCancelKeepsTheProject)
{
    project(QStringLiteral("Obra"));
    auto& m = main(QStringLiteral("Obra"));
    BorraEst& d = dialog();
    // QApplication::focusWidget is null unless a window of the program is active, so the dialog
    // must be active before focus can be tested. The ASSERT on the focus below also keeps a null
    // widget from reaching keyClick.
    ASSERT_TRUE(testsupport::ShowActive(d));
    d.Cancelar->widget()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), d.Cancelar->widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(exists("Obra/DESCR.~CE"));
    EXPECT_EQ(items(*m.List1), QStringList{"Obra"});
}

TEST_F(DeleteProject, MissingOrUnnamedProjectDeletesNothing)
{
    project(QStringLiteral("Obra"));
    main(QStringLiteral("Obra"));
    // Renamed after the main window has picked it, so the dialog is left with the name of a folder
    // that is gone.
    QDir(root).rename(QStringLiteral("Obra"), QStringLiteral("Movida"));
    ui.expectMsg(QStringLiteral("M249") + root + QStringLiteral("/Obra"), Critical).title(QStringLiteral("M165"));
    dialog().si->click();
    EXPECT_FALSE(Forms::instance<BorraEst>().isLoaded());

    // No project picked: the working folder itself is never a target.
    main();
    BorraEst& d = dialog();
    EXPECT_TRUE(d.Borr->caption().isEmpty());
    // With an empty name, the path built from root and the name would be root itself. The dialog
    // just closes, with no message expected, and root must still exist with its content.
    d.si->click();
    EXPECT_FALSE(d.isLoaded());
    ui.verify();
    EXPECT_TRUE(QFileInfo::exists(root));
    EXPECT_EQ(entries({}), QStringList{"Movida"});
}

TEST_F(DeleteProject, ARefusalOfTheRecycleBinIsReportedAndTheProjectStays)
{
    project(QStringLiteral("Obra"));
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    put(QStringLiteral("bloqueo"), "a file where the data folder should be");
    // The data folder is placed below a plain file, so it cannot be created whatever rights the
    // user has, and the recycle bin has nowhere to put the project.
    qputenv("XDG_DATA_HOME", QDir(root).filePath("bloqueo/data").toUtf8());
    auto& m = main(QStringLiteral("Obra"));
    ui.expectMsg(QStringLiteral("M%1\r\n").arg(core::MsgPapeleraFallida) + root + QStringLiteral("/Obra"), Exclamation);
    dialog().si->click();
    // The environment belongs to the whole process, and other tests look for the Trash folder
    // through this variable, so it is restored before the checks.
    qputenv("XDG_DATA_HOME", saved);
    ui.verify();
    // A refused move must not turn into a permanent deletion: folder and list entry both remain.
    EXPECT_TRUE(exists("Obra/DESCR.~CE"));
    EXPECT_EQ(items(*m.List1), QStringList{"Obra"});
}

} // namespace

namespace {

// Every line of the Spanish pack for these windows names a control they have.
TEST_F(DialogTest, SpanishWindowTextsApplyToEveryWindow)
{
    language_support::installPack(QStringLiteral("lng/Español"), QStringLiteral("Español"));
    main();
    // Forms::get loads all six windows before the loop starts, so they are open together while the
    // texts are applied one by one.
    const std::pair<platform::Form*, const char*> ventanas[] = {
        {&Forms::get<NuevaEst>(), "Nueva Obra a Vericasta"}, {&Forms::get<Copiar>(), "Copiar Obra"},
        {&Forms::get<BorraEst>(), "Borrar obra"},            {&Forms::get<shell::frmHelp>(), "Cálculos de Vericasta"},
        {&Forms::get<shell::Instrucc>(), "Instrucciones"},   {&Forms::get<shell::Autor>(), "Autores"},
    };
    for (const auto& [ventana, caption] : ventanas) {
        EXPECT_EQ(core::TraduceForm(*ventana), 0) << ventana->name().toStdString();
        EXPECT_EQ(ventana->caption(), QString::fromUtf8(caption));
    }
    // Packs are shared state, and the other tests expect bare M numbers as texts, so none may be
    // left installed.
    language_support::removePacks();
}

} // namespace
