// A modal window opened over the main window belongs to it: the desktop is
// told the main window is its owner (a transient parent on X11) and is
// offered no minimise button for it, so that it can never be minimised
// apart from the window it blocks and leave that one deaf to every click.
#include "building/tools/frmHormigon.h"
#include "core/errorreport/ErrorFrm.h"
#include "platform/RunError.h"
#include "shell/dialogs/Copiar.h"
#include "shell/help/frmHelp.h"
#include "support/forms_ShowActive.h"
#include "support/menu_Fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

using platform::Form;
using platform::Forms;

namespace {

// How a modal window stood while it was open.
struct Seen {
    bool shown = false;
    QWindow* owner = nullptr;
    Qt::WindowFlags flags;
};

Seen Look(QWidget* window)
{
    return {window->isVisible(), window->windowHandle() ? window->windowHandle()->transientParent() : nullptr,
            window->windowFlags()};
}

class ModalOwner : public menu_support::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        saved_ = Forms::registrations();
        Forms::registerClass<shell::Copiar>(QStringLiteral("Copiar"));
        Forms::registerClass<building::tools::frmHormigon>(QStringLiteral("frmHormigon"));
        Forms::registerClass<shell::frmHelp>(QStringLiteral("frmHelp"));
        Forms::registerClass<core::ErrorFrm>(QStringLiteral("ErrorFrm"));
    }
    void TearDown() override
    {
        MenuTest::TearDown();
        Forms::restoreRegistrations(saved_);
    }

private:
    Forms::Registrations saved_;
};

TEST_F(ModalOwner, EveryKindOfModalWindowIsADialogOfTheMainWindowWithNoMinimiseButton)
{
    project(QStringLiteral("Obra_01"), {{"DESCR.~CE", "x\r\n"}, {"DATOS.~CE", menu_support::datos("Vericasta 3", "3.01")}});
    shell::Menu& m = open();
    ASSERT_TRUE(testsupport::ShowActive(m));
    pick(m, QStringLiteral("Obra_01"));
    showItems({m.Copi});
    QWindow* mainWindow = m.window()->windowHandle();

    struct Kind {
        const char* what;
        const char* form;
        std::function<void()> open;
    };
    const Kind kinds[] = {
        {"project dialog", "Copiar", [&] { m.Copi->click(); }},
        {"tool", "frmHormigon", [&] { m.mnuHormig->click(); }},
        {"help", "frmHelp", [&] { m.HelpEstructura->click(); }},
        {"error report", "ErrorFrm",
         [] { core::MuestraError(QStringLiteral("Menu_Prueba"), platform::RunError(53)); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        Seen seen;
        ui.expectModal(QString::fromLatin1(k.form), [&](Form& f) { seen = Look(f.window()); });
        k.open();
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.owner, mainWindow);
        EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(seen.flags.testFlag(Qt::WindowCloseButtonHint));
    }

    // A message box of the program's own responder, closed as soon as it shows.
    Seen box;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = Look(shown);
            shown->done(0);
        }
    });
    answer.start(10);
    platform::Responder* scripted = platform::installResponder(nullptr);
    platform::MsgBox(QStringLiteral("Hecho"));
    platform::installResponder(scripted);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.owner, mainWindow);
    EXPECT_FALSE(box.flags.testFlag(Qt::WindowMinimizeButtonHint));
}

// Once closed, a window shown modal from a menu is a plain window again,
// shown later without an owner (the help window opened on its own).
TEST_F(ModalOwner, AWindowIsOwnedOnlyWhileItIsModal)
{
    shell::Menu& m = open();
    ASSERT_TRUE(testsupport::ShowActive(m));
    ui.expectModal(QStringLiteral("frmHelp"), [](Form&) {});
    m.HelpEstructura->click();
    Form& help = *Forms::instance(QStringLiteral("frmHelp"));
    ASSERT_TRUE(help.isLoaded());
    help.show();
    const Seen seen = Look(help.window());
    EXPECT_EQ(seen.owner, nullptr);
    EXPECT_EQ(seen.flags & Qt::WindowType_Mask, Qt::Window);
}

} // namespace
