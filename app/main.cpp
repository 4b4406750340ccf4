#include "core/MessageSink.h"
#include "core/capture/Captura.h"
#include "core/errorreport/ErrorFrm.h"
#include "platform/forms/DesignFonts.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "shell/RegisterWindows.h"
#include "shell/splash/Arranque.h"
#include "shell/splash/FicherosDistribuidos.h"
#include "shell/splash/Splash.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// VERICASTA_START_ONLY: the program makes its start (the program folder
// seeded, the texts loaded, the start-up checks) and ends without waiting
// for anyone; what it would ask or tell goes to standard error. For scripts
// and tests of an installed program.
class StartOnlyResponder : public platform::UnattendedResponder {
public:
    int msgBox(const QString& text, int, const QString& title) override
    {
        std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(title), qUtf8Printable(text));
        return platform::Answer::Ok;
    }
    bool errorReport(const QString& routine, const platform::RunError&) override
    {
        std::fprintf(stderr, "error in %s\n", qUtf8Printable(routine));
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
    platform::useDesignFonts();

    shell::RegistraVentanas();
    core::InstalaVentanaError();
    core::InstalaCaptura();
    core::setMessageSink([](const QString& prompt, int style, const QString& title) {
        if (title.isEmpty())
            platform::MsgBox(prompt, style);
        else
            platform::MsgBox(prompt, style, title);
    });

    // The path of a file inside a project folder, taken whole.
    shell::Inicio.LineaComandos = QApplication::arguments().mid(1).join(u' ');
    shell::Inicio.SinVentanaPrincipal = [] { QCoreApplication::quit(); };

    StartOnlyResponder startOnly;
    const bool onlyStart = qEnvironmentVariableIsSet("VERICASTA_START_ONLY");
    if (onlyStart) {
        platform::installResponder(&startOnly);
        // A start that could not finish is a failure.
        platform::SetEndProgram([] { std::exit(1); });
    }

    // Without every shipped file texts would be blank or tables lacking: the
    // user is told what is missing and the program ends, before any window
    // of its own can open under the notice (the start-up window's timer
    // would open the main window).
    if (!shell::CompruebaFicherosDistribuidos())
        return 1;
    // The program starts by loading and showing its start-up window.
    platform::Forms::instance<shell::Splash>().show();
    if (onlyStart) {
        // No hand-over to the main window: what the start had to tell (a
        // language missing, the settings store's notices) is said now.
        shell::DiAvisosDelArranque();
        platform::Forms::reset();
        platform::installResponder(nullptr);
        return 0;
    }
    const int code = app.exec();
    // Windows still loaded go while the application still exists.
    platform::Forms::reset();
    return code;
}
