// Opening windows from the main window: every menu code through the window
// registry, closing the program, the dialogs and tools opened over it, and
// the project search.
#include "support/menu_Fixture.h"

#include "core/projectfiles/ProjectFiles.h"
#include "core/units/SistUnid.h"
#include "platform/RunError.h"
#include "platform/files/ProgramFolder.h"
#include "shell/RegisterWindows.h"
#include "shell/menu/MenuCodes.h"
#include "support/forms_ShowActive.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

using menu_support::datos;
using menu_support::MenuTest;
using menu_support::registerStandIn;
using menu_support::StandIn;
using platform::Form;
using platform::Forms;

namespace {

// Contents of a minimal DESCR.~CE: one line ended by CR LF, the same form in which the main window
// writes an edited description back.
const QByteArray kDescr = "Nave\r\n";

// Each test starts from one valid project, acts on the main window as a user would, then reads the
// outcome from the form registry, core::Principal, the settings or the scripted ui. Messages and
// modal windows have to be announced to ui before the click, because they come up inside it.
class MenuDispatch : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        project(QStringLiteral("Obra"), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
        // Set before the tests call open(), so the main window starts with this project as the
        // current one; several tests compare List1 with it without picking anything.
        core::Obra.NombreObra = QStringLiteral("Obra");
    }
};

// No listing window is registered here: there is nothing to open.
TEST_F(MenuDispatch, AWindowNotAvailableOpensNothingAndSaysSo)
{
    // Precondition: with a Listado window registered the click would have something to open and
    // the expected message would not be the right outcome.
    ASSERT_FALSE(Forms::isRegistered(QStringLiteral("Listado")));
    shell::Menu& m = open();
    ui.expectMsg(core::Msg(shell::MsgVentanaNoDisponible), platform::MsgStyle::Exclamation);
    m.Listad->click();
    EXPECT_TRUE(m.isLoaded());
    EXPECT_TRUE(m.isVisible());
    // The refused code must not linger in either place, or the program would hold a window as
    // requested or current that was never opened.
    EXPECT_EQ(m.CodigoMenu, QString());
    EXPECT_EQ(core::Principal.CodigoActual, QString());
}

TEST_F(MenuDispatch, EveryMenuCodeOpensItsWindowTopmostAndRecordsTheCode)
{
    for (const shell::CodigoMenuFila& fila : shell::CodigosMenu)
        registerStandIn(QString::fromLatin1(fila.ventana));
    // Written before open(), because the main window takes its preferences from the settings when
    // it loads.
    platform::writeSetting(platform::setting::SiempreVisible, QStringLiteral("Si"));

    QStringList opened;
    for (const shell::CodigoMenuFila& fila : shell::CodigosMenu) {
        SCOPED_TRACE(fila.codigo);
        shell::Menu& m = open();
        ASSERT_EQ(m.List1->text(), QStringLiteral("Obra"));
        // Enabled by hand, so the test does not depend on which items the project at hand makes
        // available.
        m.control(QString::fromLatin1(fila.item)).set(QStringLiteral("Enabled"), QStringLiteral("True"));
        // control() returns the general control type. The cast holds only while the item column of
        // the table names menu items.
        static_cast<platform::Menu&>(m.control(QString::fromLatin1(fila.item))).click();

        // The main window unloads itself to give way, but the object stays alive, so m can still
        // be asked and is shown again further down.
        EXPECT_FALSE(m.isLoaded());
        Form* w = Forms::instance(QString::fromLatin1(fila.ventana));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->topmost());
        EXPECT_EQ(core::Principal.CodigoActual, QString::fromLatin1(fila.codigo));
        // The code has moved on: CodigoMenu is only the pending request and is empty again once
        // CodigoActual holds the code.
        EXPECT_EQ(m.CodigoMenu, QString());
        // Nothing else was opened with it.
        for (const QString& other : opened)
            EXPECT_FALSE(Forms::instance(other)->isLoaded()) << other.toStdString();
        // Closing it brings the main window back, loaded anew.
        w->unload();
        EXPECT_TRUE(m.isVisible());
        EXPECT_EQ(m.List1->text(), QStringLiteral("Obra"));
        // Hidden so that the next turn starts from open() and not from the window that just came
        // back.
        m.hide();
        opened << QString::fromLatin1(fila.ventana);
    }
    // Pins the size of the table and shows that the loop ran to its end. A new menu code needs
    // this number raised.
    EXPECT_EQ(opened.size(), 36);
}

// SiempreVisible is not written here, so the absent setting has to count as no.
TEST_F(MenuDispatch, WithoutThePreferenceTheWindowIsNotTopmost)
{
    registerStandIn(QStringLiteral("frmForjUnid"));
    shell::Menu& m = open();
    m.Forjado_Unidireccional->click();
    Form* w = Forms::instance(QStringLiteral("frmForjUnid"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->topmost());
}

TEST_F(MenuDispatch, ClosingEndsTheProgramAfterSavingDescriptionAndFolder)
{
    project(QStringLiteral("Otra"), {{"DESCR.~CE", kDescr}});
    shell::Menu& m = open();
    // Leaves Obra for Otra, so the saved name and path below can only come from the project chosen
    // in the window.
    pick(m, QStringLiteral("Otra"));
    m.descr->setText(QStringLiteral("Cambiada"));
    // The end of the program arrives as an exception, which lets the checks on the saved files and
    // settings run afterwards.
    EXPECT_THROW(m.unload(Form::FromControlMenu), platform::ProgramEnded);
    // The box holds the text without a line end; saving adds the CR LF.
    EXPECT_EQ(read(QStringLiteral("Otra/DESCR.~CE")), QByteArray("Cambiada\r\n"));
    EXPECT_TRUE(exists(QStringLiteral("Otra/Descripcion.lCE")));
    // Folder and project are stored apart: root goes to Directorio and "Otra" to Nombre, while
    // RutaObra joins the two as root/Otra.
    EXPECT_EQ(platform::readSetting(platform::setting::Directorio), root);
    EXPECT_EQ(platform::readSetting(platform::setting::Nombre), QStringLiteral("Otra"));
    EXPECT_EQ(core::Obra.RutaObra, root + QStringLiteral("/Otra"));
}

TEST_F(MenuDispatch, SalirAndAnUnknownCodeEndTheProgram)
{
    shell::Menu& m = open();
    EXPECT_THROW(m.Salir->click(), platform::ProgramEnded);
    // The exception cut the first window's closing short, so the forms are reset and a fresh
    // window is taken; m is not used after this.
    Forms::reset();
    shell::Menu& again = open();
    // Set by hand, as a code that no menu item gives. Unloading with it must end the program
    // instead of leaving it with no window.
    again.CodigoMenu = QStringLiteral("XXXX");
    EXPECT_THROW(again.unload(), platform::ProgramEnded);
}

// Closing with the project folder gone and the description changed in the
// box that has the focus: the failed save is told once, and the program ends.
TEST_F(MenuDispatch, SalirWithTheProjectFolderGoneTellsTheFailedSaveOnce)
{
    shell::Menu& m = open();
    ASSERT_TRUE(testsupport::ShowActive(m));
    QPlainTextEdit* box = m.descr->textEdit();
    box->setFocus();
    // Focus arrives through the event loop, so the test waits for it; without focus the box would
    // have none to lose when the message appears.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }, testsupport::kWaitCeilingMs));
    m.descr->setText(QStringLiteral("Cambiada"));
    // The rename takes the folder away under the open project, whose path still says Obra; that
    // old path is the one the message must name.
    ASSERT_TRUE(QDir(root).rename(QStringLiteral("Obra"), QStringLiteral("Otra")));

    // The whole text is compared: the message codes, error number 76, the path that could not be
    // written and the description of that same error.
    const QString told = QStringLiteral("M160\rM161\r\rM32 76\rM33") + root + QStringLiteral("/Obra/DESCR.~CE\r")
                         + platform::errorDescription(76);
    bool shown = false;
    ui.expectMsgMatching([&](const QString& text) {
          if (shown)
              return false;   // told again while the first box is up
          // Set before the focus is cleared, because losing the focus may start another save and
          // call this matcher again within the same call. That second call then finds true and is
          // refused.
          shown = true;
          // A message box that is shown takes the focus.
          if (QWidget* focused = QApplication::focusWidget())
              focused->clearFocus();
          return text == told;
      }).style(platform::MsgStyle::Critical);
    EXPECT_THROW(m.Salir->click(), platform::ProgramEnded);
    // Makes sure the message did come; the matcher alone would say nothing if it were never
    // called.
    ui.verify();
    // The failed save must not have made the folder anew.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Obra")));
}

TEST_F(MenuDispatch, NewProjectOpensTheBuildingDataWhenOneWasCreated)
{
    registerStandIn(QStringLiteral("DatosGen"));
    registerStandIn(QStringLiteral("NuevaEst"));
    shell::Menu& m = open();
    // The first time the dialog closes without setting NuevaObra, as when the user cancels: the
    // main window stays and DatosGen is not loaded.
    ui.expectModal(QStringLiteral("NuevaEst"), [](Form& f) { f.unload(); });
    m.Nueva->click();
    EXPECT_TRUE(m.isVisible());
    EXPECT_FALSE(Forms::instance(QStringLiteral("DatosGen"))->isLoaded());

    ui.expectModal(QStringLiteral("NuevaEst"), [](Form& f) {
        // Stands for the dialog having created a project. The main window reads the flag once the
        // modal call returns, and goes on to the building data.
        core::Principal.NuevaObra = true;
        f.unload();
    });
    m.Nueva->click();
    EXPECT_FALSE(m.isLoaded());
    EXPECT_TRUE(Forms::instance(QStringLiteral("DatosGen"))->isVisible());
    EXPECT_EQ(core::Principal.CodigoActual, QStringLiteral("DAGE"));
}

TEST_F(MenuDispatch, DialogsAndToolsOpenModallyOverTheMainWindow)
{
    for (const char* name : {"Copiar", "BorraEst", "frmHormigon", "Instrucc", "frmHelp"})
        registerStandIn(QString::fromLatin1(name));
    platform::writeSetting(platform::setting::SiempreVisible, QStringLiteral("Si"));
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra"));
    struct Case {
        platform::Menu* item;
        const char* window;
    };
    const Case cases[] = {{m.Copi, "Copiar"},          {m.Eliminar, "BorraEst"},      {m.mnuHormig, "frmHormigon"},
                          {m.HelpPreguntas, "Instrucc"}, {m.HelpEstructura, "frmHelp"}};
    for (const Case& c : cases) {
        // Starts false for each case, so a dialog that never opened fails the check. It is read
        // inside the handler because the dialog is gone once click() returns.
        bool topmost = false;
        ui.expectModal(QString::fromLatin1(c.window), [&](Form& f) {
            topmost = f.topmost();
            f.unload();
        });
        c.item->click();
        EXPECT_TRUE(topmost) << c.window;
        EXPECT_TRUE(m.isVisible()) << c.window;
    }
    // Read after the whole run, so a new case that sets either value changes what is compared
    // here.
    EXPECT_EQ(core::Principal.TemaInstrucc, QStringLiteral("faq"));
    EXPECT_EQ(core::Principal.CodigoActual, QStringLiteral("GRAL"));

    // The Delete key in the project list opens the delete dialog.
    ui.expectModal(QStringLiteral("BorraEst"), [](Form& f) { f.unload(); });
    // Sent straight to the list's widget, so the test needs neither an active window nor the
    // keyboard focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(m.List1->widget(), &press);
    // Sending the key gives no sign of what it opened; an expectation left over would mean that
    // the dialog never came.
    EXPECT_EQ(ui.remaining(), 0);
}

TEST_F(MenuDispatch, UnitsWindowIsShownWithTheMainWindowOutOfTheTopmostBand)
{
    platform::writeSetting(platform::setting::SiempreVisible, QStringLiteral("Si"));
    shell::Menu& m = open();
    EXPECT_TRUE(m.topmost());
    // Starts true, so the check fails if the dialog is not shown. The main window leaves the
    // topmost band only while the dialog is open and is back in it afterwards.
    bool menuTopmost = true;
    ui.expectModal(QStringLiteral("SistUnid"), [&](Form& f) {
        menuTopmost = m.topmost();
        f.unload();
    });
    m.Sistema_Unidades->click();
    EXPECT_FALSE(menuTopmost);
    EXPECT_TRUE(m.topmost());
}

TEST_F(MenuDispatch, CreditsAndAboutHideTheMainWindowUntilTheyClose)
{
    registerStandIn(QStringLiteral("Autor"));
    registerStandIn(QStringLiteral("Splash"));
    shell::Menu& m = open();
    // get() is needed because a braced list in a for loop takes its type from its elements and
    // converts nothing.
    for (platform::Menu* item : {m.ElAutor.get(), m.Acerca.get()}) {
        item->click();
        // Unlike the windows opened by a menu code, these only hide the main window; it stays
        // loaded and is shown again when they unload.
        EXPECT_TRUE(m.isLoaded());
        EXPECT_FALSE(m.isVisible());
        Form* w = Forms::instance(item == m.ElAutor.get() ? QStringLiteral("Autor") : QStringLiteral("Splash"));
        EXPECT_TRUE(w->isVisible());
        w->unload();
        EXPECT_TRUE(m.isVisible());
    }
}

TEST_F(MenuDispatch, SearchToolHandsBackTheChosenProject)
{
    // Placed in a subfolder, so that both the working folder and the project have to change. The
    // version 3.5 must appear as 3.50.
    project(QStringLiteral("Lejos/Encontrada"), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos("Vericasta 3", "3.5")}});
    // The tool writes the working folder and project into the settings file.
    const QString tool = platform::programFile(QStringLiteral("buscar"));
    // A shell script takes the place of the tool. It replaces the whole settings file with the
    // section [Obra] and its two keys. The doubled backslashes reach the shell as \n, which printf
    // turns into line ends.
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '[Obra]\\nDirectorio=" + (root + QStringLiteral("/Lejos")).toUtf8()
                 + "\\nNombre=Encontrada\\n' > \"" + platform::settingsFilePath().toUtf8() + "\"\n");
    // Closed before it is run: this flushes the text, and Linux refuses to execute a file still
    // open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    shell::Menu& m = open();
    m.Busca->click();
    // Removed before the checks, because the program folder outlives this test and the next one
    // needs the tool to be missing.
    QFile::remove(tool);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.Dire->path(), root + QStringLiteral("/Lejos"));
    EXPECT_EQ(m.List1->text(), QStringLiteral("Encontrada"));
    EXPECT_EQ(m.Lbvers->caption(), QStringLiteral("3.50"));
}

TEST_F(MenuDispatch, MissingSearchToolIsReported)
{
    shell::Menu& m = open();
    // Said over the main window: hidden, the message's closing would leave
    // no window and end the program.
    bool shownOver = false;
    ui.expectMsgMatching([&](const QString& text) {
        shownOver = m.isVisible();
        // Only the beginning is compared; whatever follows the two known messages is left open.
        return text.startsWith(core::Msg(667) + "\r\n" + core::Msg(668));
    });
    m.Busca->click();
    EXPECT_TRUE(shownOver);
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.List1->text(), QStringLiteral("Obra"));
}

} // namespace

TEST_F(MenuDispatch, EveryWindowOpensWhenTheBuildingListsNoStorey)
{
    shell::RegistraVentanas();   // the program's own windows
    core::DatosObra edificio;
    edificio.SistUnidades = 1;
    // Three floors and one basement give the four entries expected in the storey list further
    // down.
    edificio.NumPlantas = 3;
    edificio.NumSotanos = 1;
    project(QStringLiteral("Edificio"), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", core::BytesDatos(edificio)}});
    // Just made by the new-project dialog: no building data yet.
    project(QStringLiteral("Nueva"), {{"DESCR.~CE", kDescr}});

    // The windows whose storey list starts below the roof.
    const QStringList columns{"frmPilHorm", "frmAbaco", "frmPilMet", "frmPilMade"};
    // Looks the window up by name at each call, so it gives the list of the instance registered at
    // that moment.
    auto storeyList = [](const QString& window) -> platform::ComboBox& {
        return static_cast<platform::ComboBox&>(Forms::instance(window)->control(QStringLiteral("CmbPlanta")));
    };
    // Opens the windows from the menu as the user does, and closes them.
    auto openWindows = [&](shell::Menu& m, bool onlyColumns) {
        // An ASSERT in this lambda leaves only the lambda; the test itself goes on with its next
        // step.
        for (const shell::CodigoMenuFila& fila : shell::CodigosMenu) {
            const QString window = QString::fromLatin1(fila.ventana);
            if (onlyColumns && !columns.contains(window))
                continue;
            SCOPED_TRACE(fila.codigo);
            m.control(QString::fromLatin1(fila.item)).set(QStringLiteral("Enabled"), QStringLiteral("True"));
            static_cast<platform::Menu&>(m.control(QString::fromLatin1(fila.item))).click();
            Form* w = Forms::instance(window);
            ASSERT_TRUE(w->isVisible());
            if (columns.contains(window)) {
                EXPECT_EQ(storeyList(window).listCount(), 0);
            }
            w->unload();
            ASSERT_TRUE(m.isVisible());
        }
    };

    // At start, a new project whose building data were never accepted.
    shell::Menu& m = open();
    pick(m, QStringLiteral("Nueva"));
    openWindows(m, true);

    // After working on a building with storeys (the concrete column on its
    // lowest one), a project whose building data list none.
    pick(m, QStringLiteral("Edificio"));
    m.PilaresH->click();
    ASSERT_EQ(storeyList(QStringLiteral("frmPilHorm")).listCount(), 4);
    // Index 3 is the last of the four entries, counted from 0. If it were kept for the next
    // project, it would point outside an empty list.
    storeyList(QStringLiteral("frmPilHorm")).setListIndex(3);
    Forms::instance(QStringLiteral("frmPilHorm"))->unload();
    pick(m, QStringLiteral("Obra"));
    // Precondition for the last pass: the data of Obra must really list no storey, or the windows
    // would not meet the empty case.
    ASSERT_EQ(core::Storeys.NumPlantas + core::Storeys.NumSotanos, 0);
    openWindows(m, false);
}
