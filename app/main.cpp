#include "core/MessageSink.h"
#include "core/capture/Captura.h"
#include "core/errorreport/ErrorFrm.h"
#include "platform/forms/DesignFonts.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "shell/RegisterWindows.h"
#include "shell/splash/Arranque.h"
#include "shell/splash/Splash.h"

#include <QApplication>
#include <QStringList>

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

    // The program starts by loading and showing its start-up window.
    platform::Forms::instance<shell::Splash>().show();
    const int code = app.exec();
    // Windows still loaded go while the application still exists.
    platform::Forms::reset();
    return code;
}
