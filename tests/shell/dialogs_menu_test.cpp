// The project dialogs driven from the real main window.
#include "shell/dialogs/BorraEst.h"
#include "shell/dialogs/Copiar.h"
#include "shell/dialogs/NuevaEst.h"
#include "support/menu_Fixture.h"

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
            const QString n = QString::fromLatin1(name);
            Forms::registerClass(n, [n] { return std::make_unique<menu_support::StandIn>(n); });
        }
    }
};

TEST_F(DialogsFromTheMainWindow, CopyDeleteAndCreateUpdateTheProjectList)
{
    project(QStringLiteral("Obra_01"), {{"DESCR.~CE", "x\r\n"}, {"DATOS.~CE", menu_support::datos("Vericasta 3", "3.01")}});
    shell::Menu& m = open();
    pick(m, QStringLiteral("Obra_01"));
    showItems({m.Nueva, m.Copi, m.Eliminar});

    ui.expectModal(QStringLiteral("Copiar"), [](Form& f) {
        auto& d = static_cast<shell::Copiar&>(f);
        EXPECT_EQ(d.NombAct->text(), QStringLiteral("Obra_01"));
        d.Nuev->setText(QStringLiteral("Copia"));
        d.si->click();
    });
    m.Copi->click();
    EXPECT_EQ(items(*m.List1), QStringList({"Copia", "Obra_01"}));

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
    EXPECT_EQ(core::Obra.NombreObra, QStringLiteral("Obra_01"));
}

} // namespace
