// The main window's project browser: which folders are projects, the
// version and the "CONVERTIR" button, the description box, the screen check
// and saving the working folder.
#include "support/forms_FocusAway.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"
#include "support/hang_Guard.h"
#include "support/menu_Fixture.h"

#include "core/Subrut.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Responder.h"
#include "platform/system/Desktop.h"
#include "platform/text/LongText.h"
#include "platform/text/TextFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/stat.h>

using menu_support::datos;
using menu_support::MenuTest;

namespace {

const QByteArray kDescr = "Nave industrial\r\n";

void loseFocus(platform::TextBox& box) { ASSERT_TRUE(testsupport::LeaveByTab(box)); }

TEST_F(MenuTest, ListsOnlySubfoldersHoldingTheDescriptionInAnyCase)
{
    put(QStringLiteral("DESCR.~CE"), kDescr);   // the working folder itself is no project
    project(QStringLiteral("Obra B"), {{"DESCR.~CE", kDescr}});
    project(QStringLiteral("obra a"), {{"descr.~ce", kDescr}});
    project(QStringLiteral("Solo datos"), {{"DATOS.~CE", datos("Vericasta 3", "3.01")}});
    project(QStringLiteral("Vacia"), {});
    project(QStringLiteral(".oculta"), {{"DESCR.~CE", kDescr}});

    shell::Menu& m = open();
    EXPECT_EQ(items(*m.List1), QStringList({"obra a", "Obra B"}));
    EXPECT_EQ(m.List1->listIndex(), -1);
    EXPECT_EQ(m.caption(), core::Msg(136));
    EXPECT_FALSE(m.UCBconvertir->enabled());
    EXPECT_FALSE(m.descr->enabled());
    EXPECT_EQ(m.Lbvers->caption(), QString());
    EXPECT_TRUE(m.isVisible());
}

TEST_F(MenuTest, NoProjectInTheFolderLeavesTheProjectCommandsDisabled)
{
    project(QStringLiteral("Vacia"), {{"notas.txt", "x"}});
    shell::Menu& m = open();
    EXPECT_TRUE(items(*m.List1).isEmpty());
    for (platform::Control* c : {static_cast<platform::Control*>(m.UCBconvertir.get()),
                                 static_cast<platform::Control*>(m.UCBexplorer.get()), static_cast<platform::Control*>(m.Copi.get()),
                                 static_cast<platform::Control*>(m.Eliminar.get()), static_cast<platform::Control*>(m.VigasH.get()),
                                 static_cast<platform::Control*>(m.Listad.get())})
        EXPECT_FALSE(c->enabled()) << c->name().toStdString();
    // Items that do not need a project stay enabled.
    showItems({m.Nueva, m.Busca});
    for (platform::Menu* item : {m.mnuForjSitu.get(), m.Taludes.get(), m.Nueva.get(), m.Busca.get()})
        EXPECT_TRUE(item->enabled()) << item->name().toStdString();
}

TEST_F(MenuTest, VersionDecidesTheConvertButton)
{
    struct Case {
        const char* project;
        QByteArray datos;
        bool convert;
        const char* shown;
    };
    const Case cases[] = {
        {"v301", datos("Vericasta 3", "3.01"), true, "3.01"},
        {"v300", datos("Vericasta 3", "3.00"), true, "3.00"},
        {"v350", datos("Vericasta 3", "3.5"), false, "3.50"},
        {"otro", datos("Otro programa", "3.01"), false, "0.00"},
    };
    for (const Case& c : cases)
        project(QString::fromLatin1(c.project), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", c.datos}});
    project(QStringLiteral("sin datos"), {{"DESCR.~CE", kDescr}});

    shell::Menu& m = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        pick(m, QString::fromLatin1(c.project));
        EXPECT_EQ(m.UCBconvertir->enabled(), c.convert);
        EXPECT_EQ(m.Lbvers->caption(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(m.Copi->enabled());
        EXPECT_EQ(core::Obra.RutaObra, root + u'/' + QString::fromLatin1(c.project));
        EXPECT_EQ(m.caption(), core::AbreviaRuta(core::Obra.RutaObra, 70) + QStringLiteral("   "));
    }
    // No building data: nothing to convert; the label keeps what it showed.
    pick(m, QStringLiteral("sin datos"));
    EXPECT_FALSE(m.UCBconvertir->enabled());
    EXPECT_EQ(m.Lbvers->caption(), QStringLiteral("0.00"));
}

TEST_F(MenuTest, ContentsListTheProjectFilesAndHideTheCrossedPicture)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", kDescr}, {"Viga 1.~HJ", "x"}, {"Viga 1.lHJ", "x"}});
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    const QStringList contents = items(*m.Outlin);
    EXPECT_TRUE(contents.contains(QStringLiteral(" \u00B7 Viga 1"))) << contents.join(u'|').toStdString();
    EXPECT_FALSE(m.tachado->visible());
}

TEST_F(MenuTest, DescriptionHintClearsOnAKeyAndOnlyAChangeIsWritten)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", ""}});
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    ASSERT_TRUE(m.descr->enabled());
    EXPECT_EQ(m.descr->text(), core::Msg(140));
    EXPECT_TRUE(m.muestraPista());
    EXPECT_EQ(m.DescrCambiada, 0);

    // Leaving the box without typing writes nothing.
    loseFocus(*m.descr);
    EXPECT_FALSE(exists(QStringLiteral("Obra/Descripcion.lCE")));
    EXPECT_EQ(read(QStringLiteral("Obra/DESCR.~CE")), QByteArray());

    // A key replaces the hint with what is typed.
    QTest::keyClicks(m.descr->textEdit(), QStringLiteral("Nave"));
    EXPECT_FALSE(m.muestraPista());
    EXPECT_EQ(m.descr->text(), QStringLiteral("Nave"));
    EXPECT_EQ(m.DescrCambiada, 1);

    loseFocus(*m.descr);
    EXPECT_EQ(read(QStringLiteral("Obra/DESCR.~CE")), QByteArray("Nave\r\n"));
    EXPECT_TRUE(exists(QStringLiteral("Obra/Descripcion.lCE")));
    EXPECT_EQ(m.DescrCambiada, 0);

    // Once: leaving again without a change writes neither file.
    QFile::remove(QDir(root).filePath(QStringLiteral("Obra/Descripcion.lCE")));
    put(QStringLiteral("Obra/DESCR.~CE"), "otra\r\n");
    loseFocus(*m.descr);
    EXPECT_FALSE(exists(QStringLiteral("Obra/Descripcion.lCE")));
    EXPECT_EQ(read(QStringLiteral("Obra/DESCR.~CE")), QByteArray("otra\r\n"));
}

// Another window taking the focus leaves the description as it was, typed
// and unsaved. What was typed is saved once it is left, and before a menu's
// command or another project's pick can act on the project.
TEST_F(MenuTest, ATypedDescriptionIsSavedBeforeAMenuOrAnotherProjectActs)
{
    const struct {
        const char* what;
        std::function<void(shell::Menu&)> then;
        bool saved;
    } cases[] = {
        {"another window", [](shell::Menu& m) { ASSERT_TRUE(testsupport::AnotherWindowForAWhile(m)); }, false},
        {"a menu opened",
         [](shell::Menu& m) {
             QMenu* menu = m.Carpeta->submenu();
             menu->popup(QPoint(0, 0));
             menu->close();
         },
         true},
        {"another project picked", [this](shell::Menu& m) { pick(m, QStringLiteral("Otra")); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        project(QStringLiteral("Obra"), {{"DESCR.~CE", "antes\r\n"}});
        project(QStringLiteral("Otra"), {{"DESCR.~CE", "otra\r\n"}});
        shell::Menu& m = open();
        pick(m, QStringLiteral("Obra"));
        ASSERT_TRUE(testsupport::ShowActive(m));
        m.descr->textEdit()->setFocus();
        m.descr->textEdit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(m.descr->textEdit(), QStringLiteral(" y despues"));
        c.then(m);
        EXPECT_EQ(read(QStringLiteral("Obra/DESCR.~CE")), c.saved ? "antes y despues\r\n" : "antes\r\n");
        EXPECT_EQ(read(QStringLiteral("Otra/DESCR.~CE")), "otra\r\n");
        m.hide();
        platform::Forms::release(QStringLiteral("Menu"));
    }
}

// Tab and Shift+Tab go on to the next box: the description takes no TAB
// from them, and leaving it so writes nothing. Over the hint, Tab is no key
// that clears it.
TEST_F(MenuTest, TabAndShiftTabLeaveTheDescriptionTypingAndWritingNothing)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", kDescr}});
    project(QStringLiteral("Vacia"), {{"DESCR.~CE", ""}});
    shell::Menu& m = open();
    ASSERT_TRUE(testsupport::ShowActive(m));
    struct Case {
        const char* project;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Obra", Qt::Key_Tab, Qt::NoModifier},
        {"Obra", Qt::Key_Backtab, Qt::ShiftModifier},
        {"Vacia", Qt::Key_Tab, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + (c.key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
        const QString name = QString::fromLatin1(c.project);
        pick(m, name);
        const QString shown = m.descr->text();
        const QByteArray file = read(name + QStringLiteral("/DESCR.~CE"));
        QPlainTextEdit* edit = m.descr->textEdit();
        edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_NE(QApplication::focusWidget(), edit);
        EXPECT_EQ(m.descr->text(), shown);
        EXPECT_EQ(read(name + QStringLiteral("/DESCR.~CE")), file);
        EXPECT_FALSE(exists(name + QStringLiteral("/Descripcion.lCE")));
    }
}

// A description that cannot be written is reported once, by the writer;
// its listing is not attempted, so no error report follows.
TEST_F(MenuTest, AFailedDescriptionSaveGivesOneMessage)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", "antes\r\n"}});
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    QTest::keyClicks(m.descr->textEdit(), QStringLiteral(" y despues"));
    ASSERT_EQ(m.DescrCambiada, 1);
    // The folder stops being writable for that name: a folder stands there.
    const QString file = QDir(root).filePath(QStringLiteral("Obra/DESCR.~CE"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    ui.expectMsgMatching([](const QString& text) { return text.startsWith(QStringLiteral("M160\rM161")); });
    loseFocus(*m.descr);
    ui.verify();
    EXPECT_FALSE(exists(QStringLiteral("Obra/Descripcion.lCE")));
    EXPECT_EQ(m.DescrCambiada, 0);
}

TEST_F(MenuTest, ExistingDescriptionIsShownAsText)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", "Linea 1\r\nLinea 2\r\n"}});
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    EXPECT_EQ(m.descr->text(), QStringLiteral("Linea 1\r\nLinea 2"));
    EXPECT_FALSE(m.muestraPista());
    QTest::keyClick(m.descr->textEdit(), Qt::Key_End);
    EXPECT_EQ(m.descr->text(), QStringLiteral("Linea 1\r\nLinea 2"));
}

// A description no one could have typed (a line of 10 MB, a file beyond
// the limit), or a folder or FIFO where a project file should be: as the
// window starts (it selects the last project) and as projects are picked,
// each is reported with its reason and the file is left as it is; nothing
// freezes or waits. A project whose description cannot be read stays
// selected, and convertible when its building data say so; its description
// box is empty and takes no edits. Building data that cannot be read drop
// the project, as their message says, and it is forgotten for the next
// start.
TEST_F(MenuTest, ProjectFilesThatCannotBeReadAreReportedAndOnlyBadBuildingDataUndoTheSelection)
{
    enum Kind { File, Fifo, Folder };
    const struct {
        const char* project;
        const char* file;
        Kind kind;
        QString reason;
        bool convertible;   // else not, or not selected when the file is DATOS.~CE
    } cases[] = {
        {"Linea", "DESCR.~CE", File, platform::lineTooLong(), false},
        {"Linea con datos", "DESCR.~CE", File, platform::lineTooLong(), true},
        {"Grande", "DESCR.~CE", File, platform::fileTooLarge(), false},
        {"Fifo", "DESCR.~CE", Fifo, platform::notARegularFile(), false},
        {"Carpeta", "DESCR.~CE", Folder, platform::isAFolder(), true},
        {"Datos fifo", "DATOS.~CE", Fifo, platform::notARegularFile(), false},
        {"Datos carpeta", "DATOS.~CE", Folder, platform::isAFolder(), false},
    };
    const QByteArray datos301 = menu_support::datos("Vericasta 3", "3.01");
    project(QStringLiteral("Linea"), {{"DESCR.~CE", QByteArray(10'000'000, 'a') + "\r\n"}});
    project(QStringLiteral("Linea con datos"),
            {{"DESCR.~CE", "Nave\r\n" + QByteArray(2'000'000, 'a') + "\r\n"}, {"DATOS.~CE", datos301}});
    QByteArray lines;
    while (lines.size() <= platform::MaxFileBytes)
        lines += "Una linea corta de la descripcion\r\n";
    project(QStringLiteral("Grande"), {{"DESCR.~CE", lines}});
    project(QStringLiteral("Fifo"), {});
    project(QStringLiteral("Carpeta"), {{"DATOS.~CE", datos301}});
    QDir(root).mkpath(QStringLiteral("Carpeta/DESCR.~CE"));
    for (const char* name : {"Datos fifo", "Datos carpeta"})
        project(QString::fromLatin1(name), {{"DESCR.~CE", kDescr}});
    QDir(root).mkpath(QStringLiteral("Datos carpeta/DATOS.~CE"));
    for (const char* fifo : {"Fifo/DESCR.~CE", "Datos fifo/DATOS.~CE"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(root).filePath(QString::fromLatin1(fifo))).constData(), 0644), 0);
    project(QStringLiteral("Buena"), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos301}});
    core::Obra.NombreObra = QStringLiteral("Linea");

    hang_guard::expectFinishesWithin(60, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.project);
            const QString name = QString::fromLatin1(c.project);
            const QString relative = name + u'/' + QString::fromLatin1(c.file);
            const QString path = QDir(root).filePath(relative);
            const bool dropped = QByteArray(c.file) == "DATOS.~CE";
            const QByteArray before = c.kind == File ? read(relative) : QByteArray();
            ui.expectMsg(QStringLiteral("M160\rM161\r") + (dropped ? QStringLiteral("M162M163\r") : QString())
                             + QStringLiteral("\rM32 75\rM33") + path + u'\r' + platform::errorDescription(75)
                             + QStringLiteral(": ") + c.reason,
                         platform::MsgStyle::Critical)
                .title(QStringLiteral("M34"));
            shell::Menu& m = &c == &cases[0] ? open() : menu();
            if (&c != &cases[0]) {
                // From a project that is selected.
                pick(m, QStringLiteral("Buena"));
                ASSERT_TRUE(m.UCBconvertir->enabled());
                pick(m, name);
            }
            ui.verify();
            EXPECT_EQ(m.UCBconvertir->enabled(), c.convertible);
            EXPECT_FALSE(m.descr->enabled());
            EXPECT_EQ(m.descr->text(), QString());
            if (dropped) {
                EXPECT_EQ(m.List1->listIndex(), -1);
                EXPECT_EQ(m.Lbvers->caption(), QString());
                EXPECT_EQ(m.Outlin->listCount(), 0);
                EXPECT_FALSE(m.Eliminar->enabled());
                EXPECT_EQ(core::Obra.RutaObra, core::ConBarra(root));
                EXPECT_EQ(platform::readSetting(platform::setting::Nombre), QString());
            } else {
                EXPECT_EQ(m.List1->text(), name);
                if (c.convertible) {
                    EXPECT_EQ(m.Lbvers->caption(), QStringLiteral("3.01"));
                }
                EXPECT_TRUE(m.Eliminar->enabled());
                EXPECT_EQ(core::Obra.RutaObra, QDir(root).filePath(name));
            }
            m.descr->widget()->grab();
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
            EXPECT_EQ(S_ISFIFO(st.st_mode), c.kind == Fifo);
            EXPECT_EQ(S_ISDIR(st.st_mode), c.kind == Folder);
            if (c.kind == File) {
                EXPECT_TRUE(read(relative) == before);
            }
        }
        // What this child process made goes with it.
        QDir(root).removeRecursively();
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
}

// A description of one word of 1 MB (the longest line the reader takes):
// the window starts with that project selected about as fast as with any
// other (it took minutes), shows the beginning of the word with the notice
// that it is cut, keeps the whole text and, as the box takes no edits then,
// never writes the file back.
TEST_F(MenuTest, ADescriptionOfOneHugeWordIsShownCutAtOnceAndKeptWhole)
{
    const QByteArray huge(1'000'000, 'a');
    project(QStringLiteral("Palabra"), {{"DESCR.~CE", huge + "\r\n"}});
    project(QStringLiteral("Otra"), {{"DESCR.~CE", kDescr}});
    core::Obra.NombreObra = QStringLiteral("Palabra");
    hang_guard::expectFinishesWithin(15, [&] {
        shell::Menu& m = open();
        m.descr->widget()->grab();
        EXPECT_EQ(m.List1->text(), QStringLiteral("Palabra"));
        EXPECT_TRUE(m.descr->shownCut());
        EXPECT_TRUE(m.descr->textEdit()->isReadOnly());
        EXPECT_TRUE(m.descr->textEdit()->toPlainText().endsWith(platform::cutNotice()));
        EXPECT_EQ(m.descr->text().toLatin1(), huge);
        pick(m, QStringLiteral("Otra"));
        EXPECT_FALSE(m.descr->textEdit()->isReadOnly());
        pick(m, QStringLiteral("Palabra"));
        m.hide();
        platform::Forms::release(QStringLiteral("Menu"));
        // What this child process made goes with it.
        QDir(root).removeRecursively();
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
    EXPECT_EQ(read(QStringLiteral("Palabra/DESCR.~CE")), huge + "\r\n");
}

// A description of half a million short lines, 7 MB (every start took
// seconds, and 10 MB of them a minute and gigabytes, to lay them all out): the window starts with that project
// selected and shows the beginning with the notice; a keystroke changes
// nothing, and the box still holds, and saves, every line.
TEST_F(MenuTest, ADescriptionOfManyShortLinesIsShownFromItsStartAndKeptWhole)
{
    QByteArray many;
    for (int i = 0; i < 500'000; ++i)
        many += "linea " + QByteArray::number(i) + "\r\n";
    project(QStringLiteral("Lineas"), {{"DESCR.~CE", many}});
    core::Obra.NombreObra = QStringLiteral("Lineas");
    hang_guard::expectFinishesWithin(30, [&] {
        shell::Menu& m = open();
        m.descr->widget()->grab();
        EXPECT_EQ(m.List1->text(), QStringLiteral("Lineas"));
        EXPECT_TRUE(m.descr->shownCut());
        QPlainTextEdit* edit = m.descr->textEdit();
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_TRUE(edit->toPlainText().startsWith(QStringLiteral("linea 0\nlinea 1\n")));
        EXPECT_TRUE(edit->toPlainText().endsWith(u'\n' + platform::cutNotice().trimmed()));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_X);
        loseFocus(*m.descr);
        EXPECT_EQ(m.DescrCambiada, 0);
        EXPECT_TRUE(m.descr->text().toLatin1() + "\r\n" == many);
        // Saved as it is, it is written back byte for byte.
        m.DescrCambiada = 1;
        m.GuardaDescr();
        m.hide();
        platform::Forms::release(QStringLiteral("Menu"));
        EXPECT_TRUE(read(QStringLiteral("Lineas/DESCR.~CE")) == many);
        // What this child process made goes with it.
        QDir(root).removeRecursively();
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
    EXPECT_TRUE(read(QStringLiteral("Lineas/DESCR.~CE")) == many);
}

TEST_F(MenuTest, SmallScreenIsReportedAndTolerated)
{
    struct Case {
        QSize size;
        bool message;
    };
    const Case cases[] = {{{1024, 768}, false}, {{800, 600}, false}, {{800, 599}, true}, {{640, 480}, true}};
    for (const Case& c : cases) {
        const QSize size = c.size;
        shell::Menu::SetScreenSize([size] { return size; });
        if (c.message)
            ui.expectMsg(core::Msg(137) + QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) + core::Msg(138),
                         platform::MsgStyle::Critical)
                .title(core::Msg(139));
        shell::Menu& m = open();
        EXPECT_TRUE(m.isVisible());
        ui.verify();
        m.hide();
        platform::Forms::release(QStringLiteral("Menu"));
    }
}

TEST_F(MenuTest, ChangingTheFolderListsItsProjects)
{
    project(QStringLiteral("Obras/Dentro"), {{"DESCR.~CE", kDescr}});
    project(QStringLiteral("Fuera"), {{"DESCR.~CE", kDescr}});
    shell::Menu& m = open();
    EXPECT_EQ(items(*m.List1), QStringList({"Fuera"}));
    m.Dire->setPath(root + QStringLiteral("/Obras"));
    EXPECT_EQ(items(*m.List1), QStringList({"Dentro"}));
}

TEST_F(MenuTest, AnUnavailableDriveLeavesTheFolderAsItWas)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", kDescr}});
    const QString volume = core::Obra.UnidadTrabajo;
    shell::Menu::SetVolumes([volume] { return QStringList{volume, QStringLiteral("/no/existe/unidad")}; });
    shell::Menu& m = open();
    m.Drive1->setDrive(QStringLiteral("/no/existe/unidad"));
    EXPECT_EQ(m.Drive1->drive(), volume);
    EXPECT_EQ(m.Dire->path(), root);
    EXPECT_EQ(core::Obra.UnidadTrabajo, volume);
    EXPECT_EQ(items(*m.List1), QStringList({"Obra"}));
}

TEST_F(MenuTest, AWorkingFolderRemovedMeanwhileStillShowsTheWindow)
{
    core::Obra.CarpetaTrabajo = root + QStringLiteral("/borrada");
    shell::Menu& m = open();
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(items(*m.List1).isEmpty());
    EXPECT_FALSE(m.Cargando);
}

TEST_F(MenuTest, ReloadingSelectsTheSavedProject)
{
    project(QStringLiteral("A"), {{"DESCR.~CE", kDescr}});
    project(QStringLiteral("B"), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
    core::Obra.NombreObra = QStringLiteral("B");
    shell::Menu& m = open();
    EXPECT_EQ(m.List1->text(), QStringLiteral("B"));
    EXPECT_EQ(m.Lbvers->caption(), QStringLiteral("3.01"));
    EXPECT_TRUE(m.UCBconvertir->enabled());
    EXPECT_FALSE(m.Cargando);
}

TEST_F(MenuTest, ExplorerButtonOpensTheProjectFolder)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", kDescr}});
    QList<QUrl> opened;
    platform::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    m.UCBexplorer->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(root + QStringLiteral("/Obra")));

    // No file manager to take it: the user is told, with the folder.
    platform::setUrlOpener([](const QUrl&) { return false; });
    ui.expectMsg(QStringLiteral("M1926\r\n") + root + QStringLiteral("/Obra"), platform::MsgStyle::Exclamation)
        .title(QStringLiteral("M34"));
    m.UCBexplorer->click();
    platform::setUrlOpener({});
    ui.verify();
}

} // namespace
