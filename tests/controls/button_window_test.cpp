// What a window gives its buttons: the look it declares, access keys for
// captions without one (shared with the menus of its bar), and the disabled
// look while the window itself takes no input.
#include "controls/button/AccessKey.h"
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "controls/button/WindowAccessKeys.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using controls::UCButton;

namespace {

// Three buttons and a menu bar; the look is declared by the class.
class frmTeclas : public Form, public controls::Botones<7> {
public:
    frmTeclas() : Form(QStringLiteral("frmTeclas")) {}

    Ctl<platform::Menu> mnuArchivo{this, "mnuArchivo"}, mnuAbrir{this, "mnuAbrir"}, mnuCerrar{this, "mnuCerrar"};
    Ctl<UCButton> Aceptar{this, "Aceptar"}, Cancelar{this, "Cancelar"}, Salir{this, "Salir"}, Ayuda{this, "Ayuda"};
    QStringList log;

protected:
    void build() override
    {
        create(mnuArchivo)->setCaption(QStringLiteral(" Archivo "));
        create(mnuAbrir, mnuArchivo)->setCaption(QStringLiteral("Abrir"));
        create(mnuCerrar, mnuArchivo)->setCaption(QStringLiteral("Abrir otra"));
        create(Aceptar)->setCaption(QStringLiteral("Aceptar"));
        create(Cancelar)->setCaption(QStringLiteral("&Cancelar"));
        create(Salir)->setCaption(QStringLiteral("Salir"));
        create(Ayuda)->setCaption(QString());
        Aceptar->move(120, 120, 1200, 400);
        Cancelar->move(1440, 120, 1200, 400);
        Salir->move(2760, 120, 1200, 400);
        Ayuda->move(4080, 120, 400, 400);
        Salir->button()->setButtonType(3);   // set apart after its creation
        for (auto* b : {Aceptar.get(), Cancelar.get(), Salir.get()})
            b->onClick([this, b] { log << b->name(); });
        resizeTwips(4800, 1200);
    }
};

// A window that declares nothing.
class frmSinDeclarar : public Form {
public:
    frmSinDeclarar() : Form(QStringLiteral("frmSinDeclarar")) {}
    Ctl<UCButton> Boton{this, "Boton"};

protected:
    void build() override { create(Boton)->setCaption(QStringLiteral("Boton")); }
};

struct WindowButtons : ::testing::Test {
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST(AccessKeys, EachCaptionOfAGroupGetsAKeyOfItsOwn)
{
    const struct {
        QStringList captions;
        QString taken;
        QList<int> at;
    } cases[] = {
        // Initials first; a taken initial moves on to the caption's other letters.
        {{"Aceptar", "Cancelar", "Ayuda"}, "", {0, 0, 1}},
        // An own key is kept and counts as taken for the others.
        {{"Salir", "&Sobre"}, "", {1, -1}},
        // Initials of later words before inner letters; accents are skipped.
        {{"Abrir carpeta obra", "Abrir otra", "Año nuevo"}, "", {0, 6, 4}},
        {{"Ñu"}, "u", {-1}},
        // Keys already taken by the group outside (the window's menus).
        {{"CONVERTIR"}, "co", {2}},
        // Nothing to give: empty, a separator, only taken letters or symbols.
        {{"", "-", "Oo", "?"}, "o", {-1, -1, -1, -1}},
        // A literal ampersand makes a caption its own.
        {{"Luz && sombra"}, "", {-1}},
    };
    for (const auto& c : cases) {
        QString taken = c.taken;
        EXPECT_EQ(controls::AutoAccessKeys(c.captions, taken), c.at) << c.captions.join('|').toStdString();
    }
    EXPECT_EQ(controls::WithAccessKey(QStringLiteral("Abrir otra"), 6), QStringLiteral("Abrir &otra"));
    EXPECT_EQ(controls::WithAccessKey(QStringLiteral("Abrir"), -1), QStringLiteral("Abrir"));
}

TEST_F(WindowButtons, ButtonsTakeTheLookTheirWindowDeclares)
{
    frmTeclas& f = Forms::get<frmTeclas>();
    EXPECT_EQ(f.Aceptar->button()->buttonType(), 7);
    EXPECT_EQ(f.Aceptar->button()->colorScheme(), 2);
    EXPECT_EQ(f.Salir->button()->buttonType(), 3);
    EXPECT_EQ(f.Salir->button()->colorScheme(), 2);
    frmSinDeclarar& g = Forms::get<frmSinDeclarar>();
    EXPECT_EQ(g.Boton->button()->buttonType(), 2);
    EXPECT_EQ(g.Boton->button()->colorScheme(), 1);
}

TEST_F(WindowButtons, ShownWindowsGiveKeysToButtonsAndMenus)
{
    frmTeclas& f = Forms::get<frmTeclas>();
    f.show();
    QApplication::processEvents();
    // The menu chooses first; the buttons take what is left.
    EXPECT_EQ(f.mnuArchivo->caption(), QStringLiteral(" &Archivo "));
    EXPECT_EQ(f.mnuAbrir->caption(), QStringLiteral("&Abrir"));
    EXPECT_EQ(f.mnuCerrar->caption(), QStringLiteral("Abrir &otra"));
    EXPECT_EQ(f.Aceptar->button()->effectiveAccessKey(), QChar(u'e'));
    EXPECT_EQ(f.Cancelar->button()->effectiveAccessKey(), QChar(u'c'));
    EXPECT_EQ(f.Salir->button()->effectiveAccessKey(), QChar(u's'));
    EXPECT_TRUE(f.Ayuda->button()->effectiveAccessKey().isNull());
    // Captions keep their text; only the drawing marks the key.
    EXPECT_EQ(f.Aceptar->caption(), QStringLiteral("Aceptar"));
    EXPECT_EQ(f.Aceptar->button()->face().shownCaption(), QStringLiteral("Ac&eptar"));

    // Alt with the letter presses the button.
    f.window()->activateWindow();
    QTest::keyClick(f.window(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(f.window(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(f.log, QStringList({"Aceptar", "Salir"}));

    // A caption changed while shown gets its key again, not the old one.
    f.Salir->setCaption(QStringLiteral("Terminar"));
    QApplication::processEvents();
    EXPECT_EQ(f.Salir->button()->effectiveAccessKey(), QChar(u't'));
    EXPECT_EQ(f.Salir->button()->face().shownCaption(), QStringLiteral("&Terminar"));
}

TEST_F(WindowButtons, ADisabledWindowDrawsItsButtonsDisabled)
{
    frmTeclas& f = Forms::get<frmTeclas>();
    f.show();
    const QImage before = f.Aceptar->widget()->grab().toImage();
    EXPECT_FALSE(f.Aceptar->button()->face().looksDisabled());
    f.setEnabled(false);
    EXPECT_TRUE(f.Aceptar->button()->face().looksDisabled());
    EXPECT_NE(f.Aceptar->widget()->grab().toImage(), before);
    EXPECT_TRUE(f.Aceptar->enabled());   // its own Enabled is untouched
    // Enabled from code meanwhile: still disabled while the window is.
    f.Cancelar->setEnabled(false);
    f.Cancelar->setEnabled(true);
    EXPECT_TRUE(f.Cancelar->button()->face().looksDisabled());
    f.setEnabled(true);
    EXPECT_FALSE(f.Aceptar->button()->face().looksDisabled());
    EXPECT_FALSE(f.Cancelar->button()->face().looksDisabled());
    EXPECT_EQ(f.Aceptar->widget()->grab().toImage(), before);
}
