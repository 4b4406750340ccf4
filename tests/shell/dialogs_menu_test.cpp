// The project dialogs driven from the real main window.
#include "shell/dialogs/BorraEst.h"
#include "shell/dialogs/Copiar.h"
#include "shell/dialogs/NuevaEst.h"
#include "shell/RegisterWindows.h"
#include "support/forms_ShowActive.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QListWidget>
#include <QTest>

#include <functional>

using menu_support::MenuTest;
using platform::Form;
using platform::Forms;

namespace {

class DialogsFromTheMainWindow : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        menu_support::registerStandIn(QStringLiteral("DatosGen"));
        Forms::registerClass<shell::NuevaEst>(QStringLiteral("NuevaEst"));
        Forms::registerClass<shell::Copiar>(QStringLiteral("Copiar"));
        Forms::registerClass<shell::BorraEst>(QStringLiteral("BorraEst"));
    }
    void TearDown() override
    {
        MenuTest::TearDown();
        // Other tests of the main window expect stand-ins under these names.
        for (const char* name : {"NuevaEst", "Copiar", "BorraEst"}) {
            // The factory is kept after the loop has ended, so it captures its own copy of the
            // name.
            const QString n = QString::fromLatin1(name);
            Forms::registerClass(n, [n] { return std::make_unique<menu_support::StandIn>(n); });
        }
    }
};

// The steps build on each other: Obra_01 is copied, then deleted, and the new project dialog can
// offer the name Obra_01 only because the deletion freed it.
TEST_F(DialogsFromTheMainWindow, CopyDeleteAndCreateUpdateTheProjectList)
{
    project(QStringLiteral("Obra_01"), {{"DESCR.~CE", "x\r\n"}, {"DATOS.~CE", menu_support::datos("Vericasta 3", "3.01")}});
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra_01"));
    showItems({m.Nueva, m.Copi, m.Eliminar});

    // The script for a dialog is set before the click, because the dialog runs inside that click.
    ui.expectModal(QStringLiteral("Copiar"), [](Form& f) {
        auto& d = static_cast<shell::Copiar&>(f);
        EXPECT_EQ(d.NombAct->text(), QStringLiteral("Obra_01"));
        d.Nuev->setText(QStringLiteral("Copia"));
        d.si->click();
    });
    m.Copi->click();
    EXPECT_EQ(items(*m.List1), QStringList({"Copia", "Obra_01"}));

    // Picked again because the refresh after the copy leaves no project selected, and the delete
    // dialog must show this one.
    pick(m, QStringLiteral("Obra_01"));
    ui.expectModal(QStringLiteral("BorraEst"), [](Form& f) {
        auto& d = static_cast<shell::BorraEst&>(f);
        EXPECT_EQ(d.Borr->caption(), QStringLiteral("Obra_01"));
        d.si->click();
    });
    m.Eliminar->click();
    EXPECT_EQ(items(*m.List1), QStringList({"Copia"}));

    ui.expectModal(QStringLiteral("NuevaEst"), [](Form& f) {
        auto& d = static_cast<shell::NuevaEst&>(f);
        EXPECT_EQ(d.Nuev->text(), QStringLiteral("Obra_01"));   // free again
        d.si->click();
    });
    m.Nueva->click();
    // The building data of the new project come next.
    EXPECT_FALSE(m.isLoaded());
    EXPECT_TRUE(Forms::instance(QStringLiteral("DatosGen"))->isVisible());
    EXPECT_TRUE(exists(QStringLiteral("Obra_01/DESCR.~CE")));
    EXPECT_TRUE(exists(QStringLiteral("Obra_01/Descripcion.lCE")));
    // The new project is also the current one, so the building data window works on it.
    EXPECT_EQ(core::Obra.NombreObra, QStringLiteral("Obra_01"));
}

// A click (or a double click) on the entry of a list that shows `text`.
void clickEntry(QListWidget* list, const QString& text, bool twice = false)
{
    // Compares the end of the entry's text, so an entry with something before the name is found as
    // well. The first match is used.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchEndsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    // Clicks go to a point in the viewport, so the entry has to be scrolled into view before its
    // rectangle is taken.
    list->scrollToItem(found.front());
    const QPoint at = list->visualItemRect(found.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Every file under a folder, by its path below it.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    // Keyed by relative path, so two snapshots are equal only if the same files exist with the
    // same bytes. Hidden files are included; a file that cannot be opened counts as empty.
    QMap<QString, QByteArray> out;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        out[QDir(folder).relativeFilePath(path)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return out;
}

// After a copy, a delete or a change of folder the main window, shown and
// made active again as a desktop does, shows no project until the user
// picks one, and "CONVERTIR" converts nothing: not the project that
// happens to come first in the list.
TEST_F(DialogsFromTheMainWindow, AfterARefreshNoProjectIsPickedUntilTheUserPicksOne)
{
    shell::RegistraVentanas();   // the program's own windows, which the converter drives
    const QString example = language_support::sourceRoot() + QStringLiteral("/examples/Obra-ejemplo");
    // Copies the example's files into a folder. QFile::copy does not overwrite, so the folder must
    // not hold them yet.
    auto versionThree = [&](const QString& folder) {
        QDir().mkpath(folder);
        for (const QString& name : QDir(example).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(example + u'/' + name, folder + u'/' + name));
    };
    // Each action ends with a refreshed list. firstListed is the project a wrong automatic pick
    // would convert, which is why its files are the ones compared.
    const struct {
        const char* what;
        std::function<void(testsupport::ScriptedResponder&, shell::Menu&)> act;
        const char* firstListed;   // below the working folder
    } cases[] = {
        {"copy",
         [](testsupport::ScriptedResponder& ui, shell::Menu& m) {
             ui.expectModal(QStringLiteral("Copiar"), [](Form& f) {
                 // The dialog is really shown and made active, so that the main window loses and
                 // regains activation as it does on a desktop.
                 ASSERT_TRUE(testsupport::ShowActive(f));
                 auto& d = static_cast<shell::Copiar&>(f);
                 d.Nuev->setText(QStringLiteral("Zeta-copia"));
                 d.si->click();
             });
             m.Copi->click();
         },
         "Obra-ejemplo"},
        {"delete",
         [](testsupport::ScriptedResponder& ui, shell::Menu& m) {
             ui.expectModal(QStringLiteral("BorraEst"), [](Form& f) {
                 ASSERT_TRUE(testsupport::ShowActive(f));
                 static_cast<shell::BorraEst&>(f).si->click();
             });
             m.Eliminar->click();
         },
         "Obra-ejemplo"},
        {"change of folder",
         [](testsupport::ScriptedResponder&, shell::Menu& m) {
             clickEntry(static_cast<QListWidget*>(m.Dire->widget()), QStringLiteral("Archivo"), true);
             m.List1->listWidget()->setFocus(Qt::TabFocusReason);   // Tab into "Obras"
         },
         "Archivo/Obra-ejemplo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The action before changed the folder, so the whole tree is built again for each case.
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        versionThree(root + QStringLiteral("/Obra-ejemplo"));
        versionThree(root + QStringLiteral("/Archivo/Obra-ejemplo"));
        project(QStringLiteral("Zeta"), {{"DESCR.~CE", "x\r\n"}, {"DATOS.~CE", menu_support::datos("Vericasta 3", "3.01")}});
        // Taken before the window opens, so a change made at any later step shows up.
        const QMap<QString, QByteArray> before = filesUnder(root + u'/' + QLatin1String(c.firstListed));

        shell::Menu& m = open();
        ASSERT_TRUE(testsupport::ShowActive(m));
        // A real mouse click and not an assigned index, so the list has a current entry just as it
        // has after a user's choice.
        clickEntry(m.List1->listWidget(), QStringLiteral("Zeta"));
        ASSERT_EQ(m.List1->text(), QStringLiteral("Zeta"));
        showItems({m.Copi, m.Eliminar});
        c.act(ui, m);
        ui.verify();
        ASSERT_TRUE(testsupport::ShowActive(m));
        // A Qt item view without a current entry can make its first one current when it gets the
        // focus. The checks below prove something only if the focus really is in the list.
        ASSERT_EQ(QApplication::focusWidget(), m.List1->listWidget());

        // With no project picked the window also has to fall back to its plain caption, 136, and
        // show neither a description nor a version.
        EXPECT_EQ(m.List1->listIndex(), -1);
        EXPECT_EQ(m.caption(), core::Msg(136));
        EXPECT_FALSE(m.descr->enabled());
        EXPECT_EQ(m.descr->text(), QString());
        EXPECT_EQ(m.Lbvers->caption(), QString());
        EXPECT_FALSE(m.UCBconvertir->enabled());
        // Sent to the widget although it is disabled: the click must reach no conversion, which
        // the file comparison confirms.
        QTest::mouseClick(m.UCBconvertir->widget(), Qt::LeftButton);
        EXPECT_EQ(filesUnder(root + u'/' + QLatin1String(c.firstListed)), before);
        // Drops this main window so that the next case opens a new one on the rebuilt folder.
        Forms::release(QStringLiteral("Menu"));
    }
}

} // namespace
