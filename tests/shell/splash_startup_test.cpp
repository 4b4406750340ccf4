// The start-up window: the order of the start-up steps, the project named
// on the command line, the timer and the about-window mode, the hand-over
// to the main window, the run-time file check and the address buttons.
#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/rtf/MRtf.h"
#include "core/units/Units.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Forms.h"
#include "core/language/PackFiles.h"
#include "platform/settings/Settings.h"
#include "platform/system/Desktop.h"
#include "shell/AvisosConfiguracion.h"
#include "shell/splash/Arranque.h"
#include "shell/splash/Splash.h"
#include "StartFromNothing.h"
#include "support/files_Bytes.h"
#include "support/forms_ScriptedResponder.h"
#include "support/hang_Guard.h"
#include "support/language_support.h"
#include "support/run_Scratch.h"

#include <QDir>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

using shell::Splash;
using testsupport::ScriptedResponder;

namespace {

// Stands for the main window: records whether the start-up window was
// still visible when it loaded.
class FakeMenu : public platform::Form {
public:
    FakeMenu() : Form(QStringLiteral("Menu")) {}
    static inline int loads = 0;
    static inline bool splashVisibleAtLoad = false;

protected:
    void build() override {}
    void Form_Load() override
    {
        ++loads;
        splashVisibleAtLoad = platform::Forms::instance<Splash>().isVisible();
    }
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Forms::reset();
        platform::Forms::registerClass<FakeMenu>(QStringLiteral("Menu"));
        FakeMenu::loads = 0;
        FakeMenu::splashVisibleAtLoad = false;
        resetForAStart();
        platform::writeSetting(platform::setting::Directorio, QString());
        platform::writeSetting(platform::setting::Nombre, QString());
        platform::writeSetting(platform::setting::BuscaVersion, QString());
    }
    void TearDown() override
    {
        platform::setUrlOpener({});
        platform::Forms::reset();
        shell::RestablecePasos();
        shell::Inicio.reset();
        language_support::removePacks();
        platform::writeSetting(platform::setting::Directorio, QString());
        platform::writeSetting(platform::setting::Nombre, QString());
        platform::writeSetting(platform::setting::BuscaVersion, QString());
        core::Obra.reset();
        core::Msg.reset();
        core::Tabla.reset();
    }

    // Wraps every step so that its name is recorded before it runs.
    QStringList& traceSteps()
    {
        shell::PasosArranque& p = shell::Pasos();
        auto wrap0 = [this](const char* name, std::function<void()>& step) {
            step = [this, name, inner = step] { trace_ << QString::fromLatin1(name); inner(); };
        };
        wrap0("CargaMensajes", p.CargaMensajes);
        wrap0("TablaElementos", p.TablaElementos);
        wrap0("CarpetaPersonal", p.CarpetaPersonal);
        wrap0("LeeNombre", p.LeeNombre);
        wrap0("CompruebaFicheros", p.CompruebaFicheros);
        p.TraduceForm = [this, inner = p.TraduceForm](platform::Form& f) { trace_ << QStringLiteral("TraduceForm"); inner(f); };
        p.RtfIni = [this, inner = p.RtfIni](int units) { trace_ << QStringLiteral("RtfIni %1").arg(units); inner(units); };
        p.LineaComandos = [this, inner = p.LineaComandos](const QString& l) { trace_ << QStringLiteral("LineaComandos"); inner(l); };
        return trace_;
    }

    static Splash& splash() { return platform::Forms::instance<Splash>(); }

    // The settings read again and a start: nothing is said while the
    // start-up window is up (its timer would close it under a box); the one
    // warning about them comes over the main window. Its lines.
    static QStringList startWithFreshSettings(ScriptedResponder& ui)
    {
        platform::resetSettingsState();
        splash().show();   // `ui` fails on any box
        QString shown;
        bool overTheMainWindow = false;
        ui.expectMsgMatching([&](const QString& text) {
            shown = text;
            overTheMainWindow = platform::Forms::instance(QStringLiteral("Menu"))->isVisible() && !splash().isVisible();
            return true;
        }).style(platform::MsgStyle::Exclamation);
        splash().Timer1->fire();
        ui.verify();
        EXPECT_TRUE(overTheMainWindow);
        return shown.split(QStringLiteral("\r\n"));
    }

    QStringList trace_;
};

TEST_F(Startup, StepsRunInOrderAndMessagesComeBeforeTheElementTable)
{
    traceSteps();
    shell::Inicio.LineaComandos = QStringLiteral("/no/such/obra/Viga.~HJ");
    core::Run.LeyendoElem = true;
    splash().show();
    EXPECT_EQ(trace_, QStringList({"TraduceForm", "CargaMensajes", "TablaElementos", "RtfIni 0", "CarpetaPersonal",
                                   "LeeNombre", "CompruebaFicheros", "LineaComandos"}));
    EXPECT_FALSE(core::Run.LeyendoElem);
    // The element table's names are the loaded message texts.
    EXPECT_FALSE(core::Msg(181).isEmpty());
    EXPECT_EQ(core::Tabla.TablaNombre[3], core::Msg(181));
    EXPECT_FALSE(core::mRtf.RtfPar.isEmpty());   // the vocabulary is filled
    EXPECT_EQ(core::Obra.MisDocumentos, qEnvironmentVariable("XDG_DOCUMENTS_DIR"));
    EXPECT_EQ(splash().Lbversion->caption(), core::Msg(153) + QStringLiteral("3.50"));
    EXPECT_EQ(FakeMenu::loads, 0);   // created, not loaded
}

TEST_F(Startup, NoCommandLineTakesTheProjectFromTheSettings)
{
    QTemporaryDir work;
    QDir(work.path()).mkdir(QStringLiteral("Obra A"));
    platform::writeSetting(platform::setting::Directorio, work.path());
    platform::writeSetting(platform::setting::Nombre, QStringLiteral("Obra A"));
    traceSteps();
    splash().show();
    EXPECT_FALSE(trace_.contains(QStringLiteral("LineaComandos")));
    EXPECT_EQ(core::Obra.CarpetaTrabajo, work.path());
    EXPECT_EQ(core::Obra.NombreObra, QStringLiteral("Obra A"));
}

TEST_F(Startup, CommandLineNamesTheProject)
{
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("Casa Pérez"));
    const QString program = qEnvironmentVariable("VERICASTA_HOME");
    QDir(program).mkpath(QStringLiteral("Nave"));
    const struct {
        QString line;
        QString folder;
        QString project;
    } cases[] = {
        // a file inside an existing project folder
        {work.path() + QStringLiteral("/Casa Pérez/Viga 1.~HJ"), work.path(), QStringLiteral("Casa Pérez")},
        // folders that do not exist: the program folder, no project...
        {QStringLiteral("/no/such/place/Obra/x.~HJ"), program, QString()},
        // ...unless the program folder has a subfolder of that name
        {QStringLiteral("/no/such/place/Nave/x.~HJ"), program, QStringLiteral("Nave")},
        // a file in the root of the file system
        {QStringLiteral("/x.~HJ"), program, QString()},
        // a project folder that is gone in an existing working folder
        {work.path() + QStringLiteral("/Borrada/x.~HJ"), work.path(), QString()},
    };
    for (const auto& c : cases) {
        core::Obra.reset();
        shell::Inicio.LineaComandos = c.line;
        platform::Forms::instance<Splash>().load();
        EXPECT_EQ(core::Obra.CarpetaTrabajo, c.folder) << c.line.toStdString();
        EXPECT_EQ(core::Obra.NombreObra, c.project) << c.line.toStdString();
        EXPECT_EQ(core::Obra.RutaObra, core::ConBarra(c.folder) + c.project) << c.line.toStdString();
        EXPECT_FALSE(core::Obra.UnidadTrabajo.isEmpty());
        platform::Forms::reset();
    }
    QDir(program).rmdir(QStringLiteral("Nave"));
}

TEST_F(Startup, TimerClosesAndHandsOverToTheMainWindow)
{
    splash().show();
    EXPECT_TRUE(splash().Timer1->enabled());
    EXPECT_EQ(splash().Timer1->interval(), 2500);
    splash().Timer1->fire();
    EXPECT_FALSE(splash().isLoaded());
    platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(FakeMenu::splashVisibleAtLoad);   // no update check: shown while the main window loads
}

TEST_F(Startup, UpdateCheckSettingHidesTheStartUpWindowFirst)
{
    platform::writeSetting(platform::setting::BuscaVersion, QStringLiteral("Si"));
    splash().show();
    splash().Form_Click();
    EXPECT_EQ(FakeMenu::loads, 1);
    EXPECT_FALSE(FakeMenu::splashVisibleAtLoad);
}

TEST_F(Startup, InstallerStartedShowsNoMainWindow)
{
    splash().show();
    shell::Inicio.InstalandoVersion = true;   // the update window started an installer
    splash().Form_Click();
    EXPECT_FALSE(splash().isLoaded());
    EXPECT_EQ(FakeMenu::loads, 0);
}

TEST_F(Startup, AboutWindowStaysUntilClickedAndKeepsTheRun)
{
    platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu"));
    menu->show();
    core::Obra.CarpetaTrabajo = QStringLiteral("/kept");
    core::Msg.set(181, QStringLiteral("kept"));
    traceSteps();
    menu->hide();
    splash().show();
    EXPECT_EQ(trace_, QStringList({"TraduceForm"}));
    EXPECT_EQ(core::Obra.CarpetaTrabajo, QStringLiteral("/kept"));
    EXPECT_EQ(core::Msg(181), QStringLiteral("kept"));
    EXPECT_FALSE(splash().Timer1->enabled());
    splash().Label7->raise(QStringLiteral("Click"));
    EXPECT_FALSE(splash().isLoaded());
    EXPECT_TRUE(menu->isVisible());
}

// Notes whether the start-up window's timer runs while a report is open.
class TimerWatchingResponder : public ScriptedResponder {
public:
    bool timerDuringReport = true;
    bool errorReport(const QString& routine, const platform::RunError& error) override
    {
        timerDuringReport = platform::Forms::instance<Splash>().Timer1->enabled();
        return ScriptedResponder::errorReport(routine, error);
    }
};

TEST_F(Startup, FailedLoadIsReportedAndTheTimerComesBack)
{
    traceSteps();
    shell::Pasos().TablaElementos = [] { throw platform::RunError(9); };
    {
        TimerWatchingResponder ui;
        ui.expectError(QStringLiteral("Splash_Form_Load")).retry();
        splash().show();
        EXPECT_FALSE(ui.timerDuringReport);
    }
    // Retry leaves the load: the later steps did not run.
    EXPECT_EQ(trace_, QStringList({"TraduceForm", "CargaMensajes"}));
    EXPECT_TRUE(splash().isVisible());
    EXPECT_TRUE(splash().Timer1->enabled());
    splash().unload();
    platform::Forms::instance(QStringLiteral("Menu"))->unload();   // the hand-over showed it

    ScriptedResponder ui;
    ui.expectError(QStringLiteral("Splash_Form_Load")).exit();
    EXPECT_THROW(splash().show(), platform::ProgramEnded);
}

// A FIFO where the settings file should be (reading it waited for ever):
// the program starts, with the defaults, and says, once its messages are
// loaded, which file it set aside and under what name; the next start is
// clean. A setting that cannot be stored is told likewise.
TEST_F(Startup, ASettingsFileThatIsNoneIsSetAsideWithAMessageAndTheProgramStarts)
{
    const QString path = platform::settingsFilePath();
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    hang_guard::expectFinishesWithin(20, [&] {
        ScriptedResponder ui;
        const QStringList lines = startWithFreshSettings(ui);
        ASSERT_EQ(lines.size(), 7) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[0], core::Msg(shell::MsgConfiguracionNoLeida));
        EXPECT_EQ(lines[1], path + QStringLiteral(" (") + platform::notARegularFile() + u')');
        EXPECT_EQ(lines[3], core::Msg(shell::MsgConfiguracionApartada));
        EXPECT_TRUE(lines[4].startsWith(path + QStringLiteral(".apartado-")));
        EXPECT_EQ(lines[6], core::Msg(shell::MsgConfiguracionInicial));
        struct stat st {};
        EXPECT_TRUE(::lstat(QFile::encodeName(lines[4]).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        // A new settings file takes the working folder the start chose.
        EXPECT_TRUE(::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode));
        EXPECT_FALSE(core::Msg(181).isEmpty());   // the start went on
        EXPECT_EQ(core::Obra.NombreObra, QString());

        // The settings folder taken by a file: the setting is told as not stored.
        QFile::remove(path);
        const QString config = QFileInfo(path).absolutePath();
        ASSERT_TRUE(QDir(config).removeRecursively());
        QFile blocker(config);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ui.expectMsg(core::Msg(shell::MsgConfiguracionNoGuardada) + QStringLiteral("\r\n") + path + QStringLiteral(" (")
                         + platform::SettingsNotice::writeReason() + QStringLiteral(")\r\n\r\n")
                         + core::Msg(shell::MsgCambiosHastaCerrar),
                     platform::MsgStyle::Exclamation);
        EXPECT_FALSE(platform::writeSetting(platform::setting::Nombre, QStringLiteral("Obra A")));
        ui.verify();
        platform::setSettingsNoticeHandler({});
        // What this child process made goes with it.
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
    QFile::remove(path);
}

// A FIFO or a folder where a write locks the settings file: storing the
// working folder at the start waited on it for ever. The program starts and
// says which lock it set aside and under what name.
TEST_F(Startup, AnOddLockOfTheSettingsFileIsSetAsideWithAMessageAndTheProgramStarts)
{
    const QString lock = platform::settingsFilePath() + QStringLiteral(".lock");
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "FIFO");
        ASSERT_TRUE(folder ? QDir().mkpath(lock) : ::mkfifo(QFile::encodeName(lock).constData(), 0644) == 0);
        hang_guard::expectFinishesWithin(10, [&] {
            ScriptedResponder ui;
            const QStringList lines = startWithFreshSettings(ui);
            ASSERT_EQ(lines.size(), 5) << lines.join(u'|').toStdString();
            EXPECT_EQ(lines[0], core::Msg(shell::MsgBloqueoConfiguracionApartado));
            EXPECT_EQ(lines[1], lock + QStringLiteral(" (")
                                    + (folder ? platform::isAFolder() : platform::notARegularFile()) + u')');
            EXPECT_EQ(lines[3], core::Msg(shell::MsgConfiguracionApartada));
            EXPECT_TRUE(lines[4].startsWith(lock + QStringLiteral(".apartado-")));
            EXPECT_FALSE(core::Msg(181).isEmpty());   // the start went on
            // The start stored the working folder it chose.
            EXPECT_FALSE(core::Obra.CarpetaTrabajo.isEmpty());
            EXPECT_EQ(platform::readSetting(platform::setting::Directorio), core::Obra.CarpetaTrabajo);
            platform::setSettingsNoticeHandler({});
            QDir(qEnvironmentVariable("HOME")).removeRecursively();
        });
        QDir(lock).removeRecursively();
        QFile::remove(lock);
    }
}

// A chosen language whose pack lacks a file (a settings file from another
// machine, a pack removed): the run shows the Spanish texts and, once the
// main window is up, one notice in Spanish names the language; the choice
// is kept for when the pack comes back. A complete pack is used as it is.
// A choice that is no folder directly inside "lng" is a pack that lacks
// both files, even where a complete pack lies at the end of its path.
TEST_F(Startup, AChosenLanguageWithoutItsPackGivesSpanishTextsAndOneNotice)
{
    const QString spanish181 = language_support::packLines(language_support::readFile(
        language_support::sourceRoot() + QStringLiteral("/lng/Español/MsgVericasta.txt"))).value(180);
    ASSERT_FALSE(spanish181.isEmpty());
    const QStringList both{"MsgVericasta.txt", "LngForms.txt"};
    const QString beside = language_support::programFolder() + QStringLiteral("/fuera");   // beside "lng"
    const struct {
        const char* what;
        QString language;      // as chosen
        QString folder;        // where its files are, in the program folder
        QStringList files;
        QStringList missing;   // named in the notice; none: no notice
    } cases[] = {
        {"a complete pack", "Català", "lng/Català", both, {}},
        {"no window texts", "Català", "lng/Català", {"MsgVericasta.txt"}, {"LngForms.txt"}},
        {"no messages", "Català", "lng/Català", {"LngForms.txt"}, {"MsgVericasta.txt"}},
        {"no pack folder", "Català", "lng/Català", {}, both},
        {"a path out of the packs' folder", "../fuera", "fuera", both, both},
        {"an absolute path", beside, "fuera", both, both},
        {"a folder inside a pack's folder", "Català/Català", "lng/Català/Català", both, both},
        {"a path with backslashes", "..\\fuera", "lng/..\\fuera", both, both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetForAStart();
        QDir(beside).removeRecursively();
        const QString folder = language_support::programFolder() + u'/' + c.folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& file : c.files)
            testsupport::writeBytes(folder + u'/' + file,
                                    language_support::readFile(language_support::sourceRoot()
                                                               + QStringLiteral("/tests/fixtures/lng/Test/") + file));
        core::GuardaIdioma(c.language);
        ScriptedResponder ui;   // nothing is said while the start-up window is up
        splash().show();
        EXPECT_EQ(core::Msg(181), c.missing.isEmpty() ? QStringLiteral("M181") : spanish181);
        // The windows' texts come from the same pack.
        EXPECT_TRUE(core::ArchivoIdioma(QStringLiteral("LngForms.txt"))
                        .endsWith(c.missing.isEmpty() ? QStringLiteral("/Català/LngForms.txt")
                                                      : QStringLiteral("/Español/LngForms.txt")));
        QString notice;
        if (!c.missing.isEmpty())
            ui.expectMsgMatching([&](const QString& text) {
                notice = text;
                return platform::Forms::instance(QStringLiteral("Menu"))->isVisible();
            }).style(platform::MsgStyle::Exclamation);
        splash().Timer1->fire();
        ui.verify();
        if (!c.missing.isEmpty()) {
            EXPECT_TRUE(notice.startsWith(QStringLiteral("El idioma elegido, \"") + c.language
                                          + QStringLiteral("\", no está completo: a su carpeta le falta ")
                                          + c.missing.join(QStringLiteral(" y ")) + u'.'))
                << notice.toStdString();
            EXPECT_TRUE(notice.contains(QStringLiteral("en español"))) << notice.toStdString();
        }
        EXPECT_EQ(core::IdiomaActual(), c.language);
        platform::setSettingsNoticeHandler({});
        platform::Forms::reset();
    }
    QDir(beside).removeRecursively();
    language_support::forgetLanguageSetting();
}

TEST_F(Startup, RunTimeFileCheckComposesTheWarning)
{
    for (int n = 147; n <= 152; ++n)
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
    const std::vector<shell::FicherosFaltan> missing = {
        {QStringLiteral("/p/lng/Español/"), {QStringLiteral("MsgVericasta.txt"), QStringLiteral("LngForms.txt")}},
        {QStringLiteral("/f/"), {QStringLiteral("Arial.ttf")}},
    };
    EXPECT_EQ(shell::ComponeAvisoFicheros(missing),
              QStringLiteral("M148\r\nM149"
                             "\r\n\r\nM147/p/lng/Español/ : \r\n - MsgVericasta.txt\r\n - LngForms.txt"
                             "\r\n\r\nM147/f/ : \r\n - Arial.ttf"
                             "\r\n\r\nM150\r\nM151\r\nM152"));
    EXPECT_EQ(shell::ComponeAvisoFicheros({}), QString());

    // The installed pack and a font with Arial's metrics: nothing missing.
    EXPECT_TRUE(shell::BuscaFicherosFaltan({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}).empty());
    // No pack and no such font: both groups, composed but not shown.
    language_support::removePacks();
    const auto none = shell::BuscaFicherosFaltan({QStringLiteral("DejaVu Sans")});
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].ficheros, QStringList({"MsgVericasta.txt", "LngForms.txt"}));
    EXPECT_EQ(none[1].ficheros, QStringList({"Arial.ttf"}));
    ScriptedResponder ui;   // fails on any prompt
    splash().load();
    EXPECT_EQ(ui.prompts().size(), 0u);
}

TEST_F(Startup, AddressButtons)
{
    QStringList opened;
    platform::setUrlOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    Splash& s = platform::Forms::get<Splash>();
    s.UCButWeb(1)->click();   // the publisher's name: nothing
    EXPECT_TRUE(opened.isEmpty());
    s.UCButWeb(0)->click();
    s.UCButMail->click();
    EXPECT_EQ(opened, QStringList({shell::DireccionesWeb[0], QStringLiteral("mailto:") + shell::DireccionCorreo}));

    // An error while opening: the message, and the button's action ends.
    platform::setUrlOpener([](const QUrl&) -> bool { throw platform::RunError(5, QStringLiteral("sin navegador"), QStringLiteral("Desktop")); });
    ScriptedResponder ui;
    ui.expectMsg(core::Msg(142) + "\r" + core::Msg(143) + "\r\r" + core::Msg(32) + "5\r" + core::Msg(33) + "sin navegador\rDesktop",
                 48)
        .title(core::Msg(34));
    ui.expectMsg(core::Msg(157) + "\r" + core::Msg(158) + "\r\r" + core::Msg(32) + "5\r" + core::Msg(33) + "sin navegador\rDesktop",
                 48)
        .title(core::Msg(34));
    s.UCButWeb(2)->click();
    s.UCButMail->click();
    ui.verify();

    // The desktop refusing an address (no browser, no mail program) says so.
    platform::setUrlOpener([](const QUrl&) { return false; });
    ui.expectMsg(core::Msg(142) + "\r" + core::Msg(143), 48).title(core::Msg(34));
    ui.expectMsg(core::Msg(157) + "\r" + core::Msg(158), 48).title(core::Msg(34));
    s.UCButWeb(3)->click();
    s.UCButMail->click();
    ui.verify();
    EXPECT_TRUE(s.isLoaded());
}

// Only the window itself and the two labels the window names close it:
// a click on the title or the version stays.
TEST_F(Startup, ClicksThatCloseTheAboutWindow)
{
    platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu"));
    menu->show();
    menu->hide();
    Splash& s = splash();
    s.show();
    for (platform::Label* l : {s.Label3.get(), s.Label10.get(), s.Lbversion.get()}) {
        QTest::mouseClick(l->widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.isLoaded()) << l->name().toStdString();
    }
    QTest::mouseClick(s.Label6->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.isLoaded());
    splash().show();
    QTest::mouseClick(splash().client(), Qt::LeftButton, {}, QPoint(3, 3));
    QCoreApplication::processEvents();
    EXPECT_FALSE(splash().isLoaded());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(Startup, GrabForLooking)
{
    Splash& s = splash();
    s.show();
    const QImage shot = s.window()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(testsupport::lookFile(QStringLiteral("splash_window.png")));
}

} // namespace
