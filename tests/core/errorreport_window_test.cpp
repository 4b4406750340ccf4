// The error report window: its answers through the scripted responder, the
// details toggle, and saving Error.txt and Error.bmp.
#include "core/errorreport_support.h"

#include "core/RunState.h"
#include "core/errorreport/FicherosError.h"
#include "support/forms_ScriptedResponder.h"
#include "support/run_Scratch.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

using namespace errorreport_test;
using testsupport::ScriptedResponder;

namespace {

// These values reappear as literal text in expectedDetails(), so the two must be changed together.
const platform::RunError sampleError(53, QStringLiteral("No se encontró el archivo"), QStringLiteral("Subrut"), 0);

QString expectedDetails(const QString& routine)
{
    return QStringLiteral("Vericasta 3 v.3,500  Se produjo un error el 17/12/25 10:15:02\r\n"
                          "Número: 53\r\n"
                          "Causa: No se encontró el archivo\r\n"
                          "Origen: Subrut\r\n"
                          "Línea: 0\r\n")
        + routine;
}

QImage smallScreen()
{
    // Each pixel has its own colour, with red up to 40 * 5 = 200 and green up to 60 * 3 = 180,
    // both within 0 to 255. A shifted or mirrored copy would therefore not match.
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    return image;
}

// Adds to the Spanish fixture a cleared run state, a fake screen and the program folder where the
// window saves its files.
class ErrorWindow : public SpanishReport {
protected:
    void SetUp() override
    {
        // The override hides the base version, so it must be called by hand or the locale, clock
        // and facts would not be set.
        SpanishReport::SetUp();
        core::Run.reset();
        core::SetCapturadorPantalla([] { return smallScreen(); });
        // VERICASTA_HOME must name the folder the window saves to, because the tests look for
        // Error.txt and Error.bmp there and TearDown() deletes them from it.
        program_ = QDir(qEnvironmentVariable("VERICASTA_HOME"));
    }
    void TearDown() override
    {
        // The windows go first, while the clock, facts and capturer they may use are still
        // installed; the base TearDown() removes those last.
        platform::Forms::reset();
        QFile::remove(program_.filePath(QStringLiteral("Error.txt")));
        QFile::remove(program_.filePath(QStringLiteral("Error.bmp")));
        // QFile::remove() does not delete a folder, and the failed-save test leaves one named
        // Error.txt. When there is no such folder this does nothing.
        QDir(program_.filePath(QStringLiteral("Error.txt"))).removeRecursively();
        SpanishReport::TearDown();
    }
    QDir program_;
};

TEST_F(ErrorWindow, RetryAndExitAnswers)
{
    const struct {
        const char* button;
        const char* stored;
        bool retry;
    } cases[] = {{"CmdRetry", "Retry", true}, {"cmd_Ok", "Ok", false}};
    for (const auto& c : cases) {
        ScriptedResponder ui;
        QString shown, caption;
        // MuestraError() blocks while the window is open, so the answer is scripted beforehand and
        // this function runs inside that call. Text and caption are copied out because they are
        // compared after the window has closed.
        ui.expectModal(QStringLiteral("ErrorFrm"), [&](platform::Form& f) {
            shown = f.control(QStringLiteral("TxDescripcion")).get(QStringLiteral("Text"));
            caption = f.caption();
            // While the window is open RutinaError holds the routine's name. The button then
            // overwrites it with the answer, "Retry" or "Ok", which is what the check after the
            // call sees.
            EXPECT_EQ(core::Run.RutinaError, QStringLiteral("frmVigHorm_Form_Load"));
            static_cast<platform::CommandButton&>(f.control(QString::fromLatin1(c.button))).click();
        });
        EXPECT_EQ(core::MuestraError(QStringLiteral("frmVigHorm_Form_Load"), sampleError), c.retry) << c.button;
        EXPECT_EQ(core::Run.RutinaError, QString::fromLatin1(c.stored));
        EXPECT_EQ(shown, expectedDetails(QStringLiteral("frmVigHorm_Form_Load")));
        EXPECT_EQ(caption, QStringLiteral("Error Nº : 53"));
        // instance() must not load the form by itself, or this check could not succeed.
        EXPECT_FALSE(platform::Forms::instance<core::ErrorFrm>().isLoaded());
    }
}

TEST_F(ErrorWindow, ClosingByTheTitleBarKeepsTheRoutineName)
{
    ScriptedResponder ui;
    // Closing this way returns false just as cmd_Ok does, but leaves RutinaError alone, so only
    // the stored text tells the two apart.
    ui.expectModal(QStringLiteral("ErrorFrm"), [](platform::Form& f) { f.unload(platform::Form::FromControlMenu); });
    EXPECT_FALSE(core::MuestraError(QStringLiteral("Splash_Form_Load"), sampleError));
    EXPECT_EQ(core::Run.RutinaError, QStringLiteral("Splash_Form_Load"));
}

TEST_F(ErrorWindow, ReportHoldsDetailsAndSummary)
{
    ScriptedResponder ui;
    QString report;
    ui.expectModal(QStringLiteral("ErrorFrm"), [&](platform::Form& f) {
        report = static_cast<core::ErrorFrm&>(f).InformeError;
        EXPECT_EQ(static_cast<core::ErrorFrm&>(f).RutaPrograma, platform::Forms::instance<core::ErrorFrm>().RutaPrograma);
        EXPECT_TRUE(static_cast<core::ErrorFrm&>(f).RutaPrograma.endsWith(u'/'));
        static_cast<core::ErrorFrm&>(f).CmdRetry->click();
    });
    core::MuestraError(QStringLiteral("Menu_Dire_Change"), sampleError);
    // The details end with the routine name and no line break; the break between the two parts is
    // the one that opens the summary.
    EXPECT_EQ(report, expectedDetails(QStringLiteral("Menu_Dire_Change")) + fixedSummary());
}

TEST_F(ErrorWindow, AlwaysVisiblePreferenceMakesItTopmost)
{
    for (const char* pref : {"No", "Si"}) {
        // The preference is written before the form is fetched, and the reset at the end of each
        // round makes the next round start with a new form that reads it again.
        platform::writeSetting(platform::setting::SiempreVisible, QString::fromLatin1(pref));
        core::ErrorFrm& f = platform::Forms::get<core::ErrorFrm>();
        EXPECT_EQ(f.topmost(), QByteArray(pref) == "Si") << pref;
        platform::Forms::reset();
    }
    // Blanks the preference so that later tests do not inherit "Si".
    platform::writeSetting(platform::setting::SiempreVisible, QString());
}

TEST_F(ErrorWindow, DetailsToggleChangesHeightByTheBoxPlus120Twips)
{
    core::ErrorFrm& f = platform::Forms::get<core::ErrorFrm>();
    // Both heights are taken before the first click. With a box 1000 twips high the window must
    // grow by 1120, and the second click must take off exactly the same amount.
    const double folded = f.alturaTwips();
    const double box = f.TxDescripcion->height();
    f.cmd_Detail->click();
    EXPECT_EQ(f.cmd_Detail->caption(), QStringLiteral("Detalles <<"));
    EXPECT_DOUBLE_EQ(f.alturaTwips(), folded + box + 120);
    f.cmd_Detail->click();
    EXPECT_EQ(f.cmd_Detail->caption(), QStringLiteral("Detalles >>"));
    EXPECT_DOUBLE_EQ(f.alturaTwips(), folded);
}

TEST_F(ErrorWindow, SaveWritesBothFilesAndSayingSoTwice)
{
    ScriptedResponder ui;
    QString report;
    ui.expectModal(QStringLiteral("ErrorFrm"), [&](platform::Form& f) {
        auto& e = static_cast<core::ErrorFrm&>(f);
        report = e.InformeError;
        const QPoint before = e.window()->pos();
        e.GuardaErr->click();
        EXPECT_EQ(e.window()->pos(), before);
        e.GuardaErr->click();   // saving again replaces both files
        e.CmdRetry->click();
    });
    // Both messages appear inside MuestraError(), one for each click on GuardaErr, so they are
    // announced before the call.
    ui.expectMsg(core::MensajeErrorGuardado(), platform::MsgStyle::Information).title(QString());
    ui.expectMsg(core::MensajeErrorGuardado(), platform::MsgStyle::Information).title(QString());
    EXPECT_TRUE(core::MuestraError(QStringLiteral("Listado_Form_Load"), sampleError));

    // Error.txt: the report between two lines of 57 dashes, Windows-1252, CR LF.
    const QString dashes(57, u'-');
    // This compares the decoded text; the raw bytes are read afterwards because decoding would
    // hide a wrong encoding or line ending.
    EXPECT_EQ(platform::readTextFile(program_.filePath(QStringLiteral("Error.txt"))),
              dashes + QStringLiteral("\r\n") + report + QStringLiteral("\r\n") + dashes + QStringLiteral("\r\n"));
    QFile raw(program_.filePath(QStringLiteral("Error.txt")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // The escape ends after "fa" because the following "m" is not a hexadecimal digit.
    EXPECT_TRUE(bytes.contains("N\xfamero: 53\r\n"));   // ú as one Windows-1252 byte
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    // Two saves must still leave exactly two files, with no numbered copies beside them.
    EXPECT_EQ(QDir(program_).entryList({QStringLiteral("Error.*")}, QDir::Files).size(), 2);

    const QImage bmp(program_.filePath(QStringLiteral("Error.bmp")));
    // Stops the test here if the picture could not be read, before its pixels are used.
    ASSERT_FALSE(bmp.isNull());
    EXPECT_EQ(bmp.size(), smallScreen().size());
    EXPECT_EQ(bmp.pixel(5, 3), smallScreen().pixel(5, 3));
}

TEST_F(ErrorWindow, FailedSaveIsReportedInsteadOfSuccess)
{
    // A folder where Error.txt should go: the text cannot be written.
    ASSERT_TRUE(program_.mkpath(QStringLiteral("Error.txt")));
    ScriptedResponder ui;
    ui.expectModal(QStringLiteral("ErrorFrm"), [](platform::Form& f) {
        static_cast<core::ErrorFrm&>(f).GuardaErr->click();
        static_cast<core::ErrorFrm&>(f).cmd_Ok->click();
    });
    QString said;
    // The matcher keeps the whole message for the check below but compares only its beginning, so
    // the reason that follows may vary.
    ui.expectMsgMatching([&](const QString& text) {
          said = text;
          return text.startsWith(QStringLiteral("No se ha podido guardar 'Error.txt'"));
      })
        .style(platform::MsgStyle::Exclamation);
    EXPECT_FALSE(core::MuestraError(QStringLiteral("Menu_Form_Load"), sampleError));
    EXPECT_FALSE(said.contains(QStringLiteral("Se han almacenado")));
    // The two files are written independently: failing on the text must not prevent the picture
    // from being saved.
    EXPECT_TRUE(QFileInfo(program_.filePath(QStringLiteral("Error.bmp"))).isFile());
}

TEST_F(ErrorWindow, NoScreenshotIsReportedAndTheTextIsStillSaved)
{
    core::SetCapturadorPantalla([] { return QImage(); });
    QTemporaryDir dir;
    // Calls the saving routine directly with a null image, with no window involved, in a temporary
    // folder that is deleted with dir.
    const core::ResultadoGuardaError r = core::GuardaFicherosError(dir.path(), QStringLiteral("x"), QImage());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("'Error.bmp'")));
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("Error.txt"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("Error.bmp"))));
}

TEST_F(ErrorWindow, GrabForLooking)
{
    // MuestraError() is not used here, so the routine name and the error are set by hand, and both
    // must be in place before load().
    core::Run.RutinaError = QStringLiteral("frmVigHorm_CmdCalcular_Click");
    core::ErrorFrm& f = platform::Forms::instance<core::ErrorFrm>();
    f.Error = sampleError;
    f.load();
    f.cmd_Detail->click();
    f.window()->adjustSize();
    const QImage shot = f.window()->grab().toImage();
    // Only an empty grab fails the test; the saved picture is meant to be looked at by a person.
    EXPECT_FALSE(shot.isNull());
    shot.save(testsupport::lookFile(QStringLiteral("errorreport_window.png")));
}

} // namespace
