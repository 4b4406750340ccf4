// A notice the start has to give (the settings store's: its file or its
// lock set aside, a value it could not store; or a chosen language missing
// its pack), read by a user who takes longer than the start-up window
// stays: the start still ends in the main window with the project named on
// the command line, and nothing else is said, then or when "Acerca de"
// closes later.
#include "core/ElementTable.h"
#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/rtf/MRtf.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "shell/AvisosConfiguracion.h"
#include "shell/RegisterWindows.h"
#include "shell/menu/Menu.h"
#include "shell/splash/Arranque.h"
#include "shell/splash/Splash.h"
#include "StartFromNothing.h"
#include "support/forms_ScriptedResponder.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"
#include "support/run_Waits.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testsupport::ScriptedResponder;

// Answers each message box only after a while longer than the start-up
// window's timer, the events running meanwhile as under a real box.
class ReadingUser : public ScriptedResponder {
public:
    int msgBox(const QString& text, int style, const QString& title) override
    {
        QEventLoop reading;
        QTimer::singleShot(shell::Splash::IntervaloTimer + 500, &reading, &QEventLoop::quit);
        reading.exec();
        return ScriptedResponder::msgBox(text, style, title);
    }
};

class StartNoticeHeld : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { finish(); }

    // A start from nothing: the program's windows, its pack, no settings.
    void start()
    {
        platform::Forms::reset();
        shell::RegistraVentanas();
        resetForAStart();
        const QString volume = QStorageInfo(work.path()).rootPath();
        volumes_ = shell::Menu::SetVolumes([volume] { return QStringList{volume}; });
        screen_ = shell::Menu::SetScreenSize([] { return QSize(1024, 768); });
        platform::setSettingsNoticeHandler({});
        platform::resetSettingsState();
        QFile::remove(platform::settingsFilePath());
    }
    void finish()
    {
        platform::Forms::reset();
        platform::setSettingsNoticeHandler({});
        platform::resetSettingsState();
        shell::Menu::SetVolumes(volumes_);
        shell::Menu::SetScreenSize(screen_);
        shell::Inicio.reset();
        shell::RestablecePasos();
        language_support::removePacks();
        const QString config = QFileInfo(platform::settingsFilePath()).absolutePath();
        if (!QFileInfo(config).isDir()) {
            QFile::remove(config);
            QDir().mkpath(config);
        }
        for (const QString& name : QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            const QString entry = config + u'/' + name;
            if (QFileInfo(entry).isSymLink() || !QDir(entry).removeRecursively())
                QFile::remove(entry);
        }
        core::Obra.reset();
        core::Msg.reset();
        core::Tabla.reset();
        core::Datos.reset();
        core::Principal.reset();
    }

    // A version-3.01 project, ready to convert, and the command line naming
    // a file of it.
    void writeProject()
    {
        ASSERT_TRUE(QDir(work.path()).mkpath(project));
        for (const auto& [name, bytes] : {std::pair{"DESCR.~CE", QByteArray("Nave\r\n")},
                                          std::pair{"DATOS.~CE", menu_support::datos("Vericasta 3", "3.01")}}) {
            QFile file(work.path() + u'/' + project + u'/' + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
    }
    QString commandLine() const { return work.path() + u'/' + project + QStringLiteral("/DESCR.~CE"); }

    // The start over: the main window shows the project, ready to convert,
    // and nothing but the scripted boxes was said.
    void expectMainWindowWithTheProject(const ScriptedResponder& user)
    {
        auto& menu = platform::Forms::instance<shell::Menu>();
        EXPECT_FALSE(platform::Forms::instance<shell::Splash>().isLoaded());
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(core::Obra.NombreObra, project);
        EXPECT_EQ(menu.List1->text(), project);
        EXPECT_EQ(menu.Lbvers->caption(), QStringLiteral("3.01"));
        EXPECT_TRUE(menu.UCBconvertir->enabled());
        EXPECT_EQ(user.prompts().size(), 1u);
    }

    const QString project = QStringLiteral("Obra A");
    QTemporaryDir work;
    shell::Menu::Volumes volumes_;
    shell::Menu::ScreenSize screen_;
};

TEST_F(StartNoticeHeld, TheStartEndsInTheMainWindowWithTheProjectOfTheCommandLine)
{
    const QString settings = platform::settingsFilePath();
    const QString config = QFileInfo(settings).absolutePath();
    const struct {
        const char* what;
        std::function<bool()> arrange;
        int message;             // the notice's first line
        const char* own = "";    // or its first words, for a notice in the program's own words
        int last = 0;            // and its last line, where it tells what follows
    } cases[] = {
        {"a FIFO as the lock", [&] { return ::mkfifo(QFile::encodeName(settings + ".lock").constData(), 0644) == 0; },
         shell::MsgBloqueoConfiguracionApartado},
        {"a folder as the settings file", [&] { return QDir().mkpath(settings); }, shell::MsgConfiguracionNoLeida},
        // Read fine, but the working folder the start stores cannot be.
        {"a file as the settings folder",
         [&] {
             QFile blocker(config);
             return QDir(config).removeRecursively() && blocker.open(QIODevice::WriteOnly);
         },
         shell::MsgConfiguracionNoGuardada},
        // Not the settings store's: the chosen language's pack is not there.
        {"a language without its pack",
         [&] {
             QSettings(settings, QSettings::IniFormat).setValue("Preferencias/Lenguaje", QString::fromUtf8("Català"));
             return true;
         },
         0, "El idioma elegido, \"Català\", no está completo"},
        // Read as the earlier platform wrote it (its language is there), and
        // the copy kept as it was told once, when the start stores the working folder.
        {"a Windows-1252 settings file",
         [&] {
             QFile file(settings);
             const QByteArray earlier = "[Preferencias]\r\nLenguaje=Espa\xF1ol\r\n";
             return file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size();
         },
         shell::MsgConfiguracionEnWindows1252},
        // Kept as it is, and told once, though the start stores the working folder.
        {"a link to nothing as the settings file",
         [&] { return QFile::link(work.path() + QStringLiteral("/sin-montar/vericasta.ini"), settings); },
         shell::MsgConfiguracionNoLeida, "", shell::MsgEnlaceConfiguracionSeDeja},
    };
    ASSERT_NO_FATAL_FAILURE(writeProject());

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finish();
        start();
        ASSERT_TRUE(c.arrange());
        shell::Inicio.LineaComandos = commandLine();
        ReadingUser user;
        user.expectMsgMatching([&](const QString& text) {
                return (*c.own ? text.startsWith(QString::fromUtf8(c.own))
                               : text.startsWith(core::Msg(c.message) + QStringLiteral("\r\n")))
                       && (c.last == 0 || text.endsWith(QStringLiteral("\r\n") + core::Msg(c.last)));
            }).style(platform::MsgStyle::Exclamation);

        platform::Forms::instance<shell::Splash>().show();
        platform::Form& splash = platform::Forms::instance<shell::Splash>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return (user.remaining() == 0 && !splash.isLoaded()) || HasFailure(); },
                                    testsupport::kWaitCeilingMs));
        expectMainWindowWithTheProject(user);

        // "Acerca de" shows the start-up window again; however often it
        // closes, what the start told is not told again.
        auto& menu = platform::Forms::instance<shell::Menu>();
        for (int shown = 0; shown < 2; ++shown) {
            menu.Acerca->click();
            auto& about = platform::Forms::instance<shell::Splash>();
            ASSERT_TRUE(about.isVisible());
            about.Form_Click();
            EXPECT_FALSE(about.isLoaded());
            EXPECT_TRUE(menu.isVisible());
        }
        EXPECT_EQ(user.prompts().size(), 1u);
        user.verify();
    }
}

// Closed by a click, the start-up window hands over at once; a box of the
// main window's load read for a while (a screen below the size the windows
// need) must not let its timer close it a second time.
TEST_F(StartNoticeHeld, AClickedStartUpWindowStaysClosedUnderABoxOfTheMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(writeProject());
    shell::Menu::SetScreenSize([] { return QSize(640, 480); });
    shell::Inicio.LineaComandos = commandLine();
    ReadingUser user;
    user.expectMsgMatching([](const QString& text) {
            return text == core::Msg(137) + QStringLiteral("640x480") + core::Msg(138);
        }).style(platform::MsgStyle::Critical);
    int loads = 0;
    shell::Pasos().TraduceForm = [&loads, inner = shell::Pasos().TraduceForm](platform::Form& f) {
        ++loads;
        inner(f);
    };
    shell::Splash& splash = platform::Forms::instance<shell::Splash>();
    splash.show();
    splash.Form_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (user.remaining() == 0 && !splash.isLoaded()) || HasFailure(); },
                                testsupport::kWaitCeilingMs));
    expectMainWindowWithTheProject(user);
    EXPECT_EQ(loads, 1);   // not loaded again while it was closing
}

} // namespace
