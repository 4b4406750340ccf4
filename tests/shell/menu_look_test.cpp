// The main window in Spanish on a folder with two projects, grabbed
// offscreen to look at (menu_window.png in the test folder).
#include "support/language_support.h"
#include "support/menu_Fixture.h"
#include "support/run_Scratch.h"

#include "core/language/CargaMensajes.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTest>

using menu_support::datos;
using menu_support::MenuTest;

namespace {

class MenuLook : public MenuTest {
protected:
    void TearDown() override
    {
        MenuTest::TearDown();
        language_support::removePacks();
    }
};

TEST_F(MenuLook, TwoProjectsInSpanishFitTheSmallestScreen)
{
    language_support::installPack(QStringLiteral("lng/Español"), QString::fromUtf8("Español"));
    ASSERT_TRUE(core::CargaMensajes());
    core::TablaElementos();
    project(QStringLiteral("Nave Polígono"),
            {{"DESCR.~CE", "Nave industrial de estructura met\xe1lica\r\ncon forjado de hormig\xf3n en oficinas.\r\n"},
             {"DATOS.~CE", datos("Vericasta 3", "3.01")},
             {"Viga 1.~HJ", "x"},
             {"Viga 2.~HJ", "x"},
             {"Zapata A.~ZA", "x"}});
    project(QStringLiteral("Vivienda Unifamiliar"), {{"DESCR.~CE", "Vivienda de dos plantas\r\n"},
                                                      {"DATOS.~CE", datos("Vericasta 3", "3.5")}});
    core::Obra.NombreObra = QStringLiteral("Nave Polígono");

    shell::Menu& m = open();
    QApplication::processEvents();
    // Every menu of the bar has its key, and the items of a menu theirs.
    EXPECT_EQ(m.Carpeta->caption(), QStringLiteral("   &Obra "));
    EXPECT_EQ(m.Preferencias->caption(), QStringLiteral(" &Preferencias"));
    EXPECT_EQ(m.Copi->caption(), QStringLiteral("&Copiar"));
    EXPECT_EQ(m.Eliminar->caption(), QStringLiteral("&Borrar"));
    // The buttons share the keys of the bar, none twice; their captions keep
    // their text, the key is only drawn.
    const QChar convertir = m.UCBconvertir->button()->effectiveAccessKey();
    const QChar explorer = m.UCBexplorer->button()->effectiveAccessKey();
    EXPECT_FALSE(convertir.isNull());
    EXPECT_FALSE(explorer.isNull());
    EXPECT_NE(convertir, explorer);
    EXPECT_EQ(convertir, QChar(u'n'));   // C and O belong to Cimentación and Obra
    EXPECT_EQ(m.UCBconvertir->caption(), QStringLiteral("CONVERTIR"));
    EXPECT_TRUE(m.UCBconvertir->enabled());
    const QPixmap shot = m.window()->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(testsupport::lookFile(QStringLiteral("menu_window.png"))));
    EXPECT_LE(shot.width(), 800);
    EXPECT_LE(shot.height(), 600);
}

TEST_F(MenuLook, MenusOpenFromTheKeyboard)
{
    project(QStringLiteral("Obra"), {{"DESCR.~CE", "x\r\n"}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
    shell::Menu& m = open();
    QApplication::processEvents();
    QWidget* top = m.window();
    top->activateWindow();
    QTest::keyClick(top, Qt::Key_O, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_NE(m.Carpeta->submenu(), nullptr);
    EXPECT_TRUE(m.Carpeta->submenu()->isVisible());
    m.Carpeta->submenu()->hide();
}

} // namespace
