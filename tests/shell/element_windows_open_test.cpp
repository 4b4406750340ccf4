// Every element window, opened from the main window's menu over a project
// that holds elements of its type and made active as a desktop does, opens
// with nothing picked: its own defaults shown, "CONVERTIR" disabled, and
// the Delete key in its list asking nothing and removing nothing.
#include "support/forms_ShowActive.h"
#include "support/menu_Fixture.h"
#include "support/run_SnowTableHere.h"

#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/TemplateForm.h"
#include "shell/RegisterWindows.h"
#include "shell/menu/MenuCodes.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace {

class ElementWindowsOpen : public menu_support::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        shell::RegistraVentanas();   // the program's own windows
    }
};

TEST_F(ElementWindowsOpen, EveryElementWindowOpensWithNothingPicked)
{
    QMap<QString, QByteArray> before;
    copyExample(before);
    core::Obra.NombreObra = QStringLiteral("Obra-ejemplo");
    const testsupport::SnowTableHere snow;
    ASSERT_TRUE(snow.ready());

    int windows = 0;
    for (const QString& form : core::Tabla.TablaForm) {
        const auto fila = std::find_if(shell::CodigosMenu.begin(), shell::CodigosMenu.end(), [&](const auto& f) {
            return QString::fromLatin1(f.ventana).toUpper() == form;
        });
        if (fila == shell::CodigosMenu.end())
            continue;
        const QString name = QString::fromLatin1(fila->ventana);
        auto* w = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(name));
        if (!w)
            continue;   // not built on the element frame
        SCOPED_TRACE(name.toStdString());

        shell::Menu& m = open();
        ASSERT_EQ(m.List1->text(), QStringLiteral("Obra-ejemplo"));
        auto& item = static_cast<platform::Menu&>(m.control(QString::fromLatin1(fila->item)));
        item.set(QStringLiteral("Enabled"), QStringLiteral("True"));
        item.click();
        ASSERT_TRUE(testsupport::ShowActive(*w));

        if (!w->List1->listWidget()->isVisibleTo(w->window())) {
            w->unload();   // one element only and no list: the actions
            continue;
        }
        ++windows;
        // The windows that only keep their data have "CALCULAR" enabled from
        // the start, and the example holds no element of theirs.
        if (!dynamic_cast<controls::TemplateForm*>(w)) {
            ASSERT_GT(w->List1->listCount(), 0);
            EXPECT_FALSE(w->CmdCalcular->enabled());
        }
        EXPECT_EQ(w->List1->listIndex(), -1);
        for (int i = 0; i < w->List1->listCount(); ++i)
            EXPECT_NE(w->txtTitulo->text(), w->List1->list(i));

        // Tab into the list, then Delete: no question, nothing removed.
        w->List1->listWidget()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w->List1->listWidget());
        QTest::keyClick(w->List1->listWidget(), Qt::Key_Delete);
        EXPECT_EQ(w->List1->listIndex(), -1);
        EXPECT_EQ(ui.prompts().size(), 0u);
        w->unload();
        ASSERT_TRUE(m.isVisible());
    }
    EXPECT_EQ(windows, 32);   // every element window with a list of saved elements
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(read(QStringLiteral("Obra-ejemplo/") + it.key()), it.value()) << it.key().toStdString();
}

} // namespace
