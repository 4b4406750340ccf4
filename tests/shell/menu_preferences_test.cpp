// The preference items of the main window: how stored settings mark them
// and what a click stores.
#include "support/menu_Fixture.h"

#include <QAction>

using menu_support::MenuTest;
using menu_support::registerStandIn;
using platform::readSetting;
using platform::writeSetting;
namespace setting = platform::setting;

namespace {

// Checks both directions between the preference items and the settings: what a stored text marks
// when the main window loads, and what a click writes back at once. The marks are read when the
// window loads, so a test that changes a setting by hand writes it before open(), and calls
// Forms::reset() first when a window was already open. Most of the items are hidden by default,
// and showItems() brings out the ones a test needs visible.
class MenuPreferences : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        project(QStringLiteral("Obra"), {{"DESCR.~CE", "x\r\n"}});
    }
    // The marks in the fixed order BMP, JPG, PNG, which the expected lists follow: {false, true,
    // false} means that only JPG is marked.
    static std::vector<bool> formatMarks(shell::Menu& m)
    {
        return {m.CapturaPantallasBMP->checked(), m.CapturaPantallasJPG->checked(), m.CapturaPantallasPNG->checked()};
    }
    // Announces one message of five lines under its own title. It serves a single click on the PNG
    // item, so it is called again before each one.
    void expectPngNote()
    {
        const QString crlf = QStringLiteral("\r\n");
        ui.expectMsg(core::Msg(984) + crlf + core::Msg(985) + crlf + core::Msg(986) + crlf + core::Msg(987) + crlf
                         + core::Msg(988),
                     platform::MsgStyle::Information)
            .title(core::Msg(989));
    }
};

TEST_F(MenuPreferences, StoredTextsMarkTheItems)
{
    struct Case {
        const char* stored;   // nullptr: absent
        bool yes;
    };
    // Only an absent value and the exact text "No" leave an item unmarked. Any other text here
    // marks it, so "NO" in capitals counts as yes just like "Si".
    const Case yesNo[] = {{nullptr, false}, {"No", false}, {"Si", true}, {"si", true}, {"NO", true}};
    for (const Case& c : yesNo) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Drops the window of the previous turn, so that open() loads a new one from the settings
        // written below.
        platform::Forms::reset();
        // All six settings get the same text, so one turn checks that they share one rule; a null
        // QString stands for the absent value.
        for (const platform::SettingKey* key : {&setting::VerCarpetas, &setting::SiempreVisible, &setting::BuscaVersion,
                                                &setting::CapturaPantallas, &setting::IconoCarpeta, &setting::AsociarIcono})
            writeSetting(*key, c.stored ? QString::fromLatin1(c.stored) : QString());
        shell::Menu& m = open();
        // The PNG item is hidden by default, so it is shown before its enabled state is checked.
        showItems({m.CapturaPantallasPNG});
        EXPECT_EQ(m.VerCarp->checked(), c.yes);
        EXPECT_EQ(m.SiempreVisible->checked(), c.yes);
        EXPECT_EQ(core::Principal.SiempreVisible, c.yes);
        EXPECT_EQ(m.topmost(), c.yes);
        EXPECT_EQ(m.BuscaVer->checked(), c.yes);
        EXPECT_EQ(m.CapturaPantallas->checked(), c.yes);
        EXPECT_EQ(m.CapturaPantallasPNG->enabled(), c.yes);
        EXPECT_EQ(m.IconoCarp->checked(), c.yes);
        EXPECT_EQ(core::Principal.UsarIconoCarpeta, c.yes);
        EXPECT_EQ(m.AsociarIco->checked(), c.yes);
        EXPECT_EQ(core::Principal.AsociarIcono, c.yes);
    }

    struct Format {
        const char* stored;
        std::vector<bool> marks;
    };
    // Here the text must match exactly: absent falls back to BMP, but "png" in small letters or an
    // unknown format marks none of the three.
    const Format formats[] = {{nullptr, {true, false, false}}, {"BMP", {true, false, false}},
                              {"JPG", {false, true, false}},   {"PNG", {false, false, true}},
                              {"png", {false, false, false}},  {"GIF", {false, false, false}}};
    for (const Format& f : formats) {
        SCOPED_TRACE(f.stored ? f.stored : "(absent)");
        platform::Forms::reset();
        writeSetting(setting::CapturaPantallasFormato, f.stored ? QString::fromLatin1(f.stored) : QString());
        EXPECT_EQ(formatMarks(open()), f.marks);
    }
}

// Hidden items still answer click() from code, which is how the other tests reach them without
// showing them.
TEST_F(MenuPreferences, OnlyTheLanguageItemIsVisible)
{
    shell::Menu& m = open();
    EXPECT_TRUE(m.Idioma->visible());
    for (platform::Menu* item : {m.VerCarp.get(), m.SiempreVisible.get(), m.BuscaVer.get(), m.CapturaPantallas.get(),
                                 m.CapturaPantallasBMP.get(), m.CapturaPantallasJPG.get(), m.CapturaPantallasPNG.get(),
                                 m.IconoCarp.get(), m.AsociarIco.get()})
        EXPECT_FALSE(item->visible()) << item->name().toStdString();
}

TEST_F(MenuPreferences, ClicksToggleAndStoreAtOnce)
{
    shell::Menu& m = open();
    struct Case {
        platform::Menu* item;
        const platform::SettingKey* key;
    };
    const Case cases[] = {{m.VerCarp, &setting::VerCarpetas}, {m.SiempreVisible, &setting::SiempreVisible},
                          {m.CapturaPantallas, &setting::CapturaPantallas}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key->key);
        // Each item starts unmarked, as nothing is stored: the first click gives Si and the second
        // No. The setting is read straight after each click, with the window still open.
        c.item->click();
        EXPECT_TRUE(c.item->checked());
        EXPECT_EQ(readSetting(*c.key), QStringLiteral("Si"));
        c.item->click();
        EXPECT_FALSE(c.item->checked());
        EXPECT_EQ(readSetting(*c.key), QStringLiteral("No"));
    }
    // The two clicks in the loop left the item unmarked, so this one marks it, and the window has
    // to go topmost without being loaded again.
    m.SiempreVisible->click();
    EXPECT_TRUE(m.topmost());
    EXPECT_TRUE(core::Principal.SiempreVisible);

    // Chosen by the user from the menu: the entry's own mark must not flip twice.
    showItems({m.VerCarp});
    // trigger() takes the user's path, on which Qt flips the mark of a checkable action before it
    // sends the signal. A handler that flipped it once more would leave the item unmarked here.
    m.VerCarp->action()->trigger();
    EXPECT_TRUE(m.VerCarp->checked());
    EXPECT_EQ(readSetting(setting::VerCarpetas), QStringLiteral("Si"));
    m.VerCarp->action()->trigger();
    EXPECT_FALSE(m.VerCarp->checked());
    EXPECT_EQ(readSetting(setting::VerCarpetas), QStringLiteral("No"));

    // The folder-icon items follow the settings only.
    m.IconoCarp->click();
    m.AsociarIco->click();
    // Clicking these two neither marks them nor stores anything; their marks come from the
    // settings read at loading.
    EXPECT_FALSE(m.IconoCarp->checked());
    EXPECT_FALSE(m.AsociarIco->checked());
    EXPECT_EQ(readSetting(setting::IconoCarpeta), QStringLiteral("No"));
}

TEST_F(MenuPreferences, CaptureFormatsFollowTheCaptureItem)
{
    // The format items are enabled only while the capture item is marked, so the setting has to be
    // there before the window loads.
    writeSetting(setting::CapturaPantallas, QStringLiteral("Si"));
    shell::Menu& m = open();
    showItems({m.CapturaPantallasJPG, m.CapturaPantallasPNG});
    ASSERT_TRUE(m.CapturaPantallasJPG->enabled());
    m.CapturaPantallasJPG->click();
    // The three formats exclude each other: marking JPG takes the mark off BMP, the default. Only
    // PNG brings up a note.
    EXPECT_EQ(formatMarks(m), std::vector<bool>({false, true, false}));
    EXPECT_EQ(readSetting(setting::CapturaPantallasFormato), QStringLiteral("JPG"));

    expectPngNote();
    m.CapturaPantallasPNG->click();
    EXPECT_EQ(formatMarks(m), std::vector<bool>({false, false, true}));
    EXPECT_EQ(readSetting(setting::CapturaPantallasFormato), QStringLiteral("PNG"));

    // The marked PNG item again: the note again, nothing written.
    writeSetting(setting::CapturaPantallasFormato, QStringLiteral("XXX"));
    expectPngNote();
    m.CapturaPantallasPNG->click();
    // XXX is no format the window would write, so finding it again proves that the second click
    // stored nothing. The marks stay as they were because a click does not read the setting again.
    EXPECT_EQ(readSetting(setting::CapturaPantallasFormato), QStringLiteral("XXX"));
    EXPECT_EQ(formatMarks(m), std::vector<bool>({false, false, true}));

    // Unmarking the capture disables the formats and keeps their marks.
    m.CapturaPantallas->click();
    EXPECT_FALSE(m.CapturaPantallasPNG->enabled());
    EXPECT_EQ(formatMarks(m), std::vector<bool>({false, false, true}));
}

TEST_F(MenuPreferences, UpdateItemOpensTheUpdateWindowOnlyWhenMarked)
{
    registerStandIn(QStringLiteral("frmActualizaViaWeb"));
    shell::Menu& m = open();
    // The registry hands out the instance before it is shown, so one pointer serves for both
    // clicks.
    platform::Form* update = platform::Forms::instance(QStringLiteral("frmActualizaViaWeb"));
    m.BuscaVer->click();
    EXPECT_EQ(readSetting(setting::BuscaVersion), QStringLiteral("Si"));
    EXPECT_TRUE(update->isVisible());
    // Hidden by hand, so that if it is visible after the second click, that click must have opened
    // it.
    update->hide();
    m.BuscaVer->click();
    EXPECT_EQ(readSetting(setting::BuscaVersion), QStringLiteral("No"));
    EXPECT_FALSE(update->isVisible());
}

TEST_F(MenuPreferences, ClicksWhileLoadingAreIgnored)
{
    shell::Menu& m = open();
    // Cargando is the flag the click handlers check, so that marks set while the window loads are
    // not taken for choices of the user and stored.
    m.Cargando = true;
    m.VerCarp->click();
    m.CapturaPantallasJPG->click();
    m.Cargando = false;
    EXPECT_FALSE(m.VerCarp->checked());
    // The values are still the defaults, No and BMP; a click that got through would have left Si
    // or JPG.
    EXPECT_EQ(readSetting(setting::VerCarpetas), QStringLiteral("No"));
    EXPECT_EQ(readSetting(setting::CapturaPantallasFormato), QStringLiteral("BMP"));
}

} // namespace
