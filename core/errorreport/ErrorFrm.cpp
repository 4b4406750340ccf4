/*
 * Shows a run-time error in a modal window and turns the button pressed into a retry-or-not
 * answer. MuestraError stores the error and the routine's name, shows the form, and reads the
 * answer once the window has gone. Run.RutinaError carries both values in turn, the routine's name
 * on the way in and "Retry" or "Ok" on the way out, so the load step has to read it before a
 * button overwrites it. Saving uses the report text composed on load, not a fresh one.
 */
#include "core/errorreport/ErrorFrm.h"

#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/errorreport/DetallesError.h"
#include "core/errorreport/FicherosError.h"
#include "core/errorreport/InfoSis.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace core {
namespace {

// Design, in twips.
constexpr double Ancho = 7680;
constexpr double Margen = 240;
constexpr double TextoIzq = 960;
constexpr double BotonAncho = 1455;
constexpr double BotonAlto = 375;
constexpr double BotonesArriba = 2640;
// 2640 + 375 + 240 = 3255 twips. The details box starts at this same height, so it lies just below
// the visible area until the window grows.
constexpr double Plegada = BotonesArriba + BotonAlto + Margen;   // details hidden
constexpr double DetalleAlto = 2880;

const QString Mas = QStringLiteral("Detalles >>");
const QString Menos = QStringLiteral("Detalles <<");

CapturadorPantalla& capturador()
{
    static CapturadorPantalla c;
    return c;
}

QImage pantallaCompleta()
{
    if (capturador())
        return capturador()();
    // Without a primary screen the image is null, and the saving step then reports the bitmap as
    // not saved.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

} // namespace

ErrorFrm::ErrorFrm() : Form(QStringLiteral("ErrorFrm")) {}

void ErrorFrm::build()
{
    using namespace platform;
    auto* icon = new QLabel(client());
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    icon->setGeometry(TwipsToPx(Margen), TwipsToPx(Margen), 32, 32);

    const double textWidth = Ancho - TextoIzq - Margen;
    create(Label0)->setCaption(QStringLiteral("La aplicación ha generado un error. Lamentamos las molestias ocasionadas."));
    Label0->setWordWrap(true);
    Label0->move(TextoIzq, Margen, textWidth, 480);
    QFont bold = Label0->label()->font();
    bold.setBold(true);
    Label0->label()->setFont(bold);
    create(Label1)->setCaption(QStringLiteral("Sería conveniente que tome nota detallada de la situación en que se produjo y lo comunicase al equipo de desarrollo del programa."));
    Label1->setWordWrap(true);
    Label1->move(TextoIzq, 780, textWidth, 480);
    create(Label2)->setCaption(QStringLiteral("Si pulsa 'Guardar' se almacenarán en disco los datos relacionados con este error."));
    Label2->setWordWrap(true);
    Label2->move(TextoIzq, 1320, textWidth, 480);
    create(Label3)->setCaption(QStringLiteral("Si pulsa 'Reintentar' se intentará continuar con la aplicación."));
    Label3->move(TextoIzq, 1860, textWidth, 270);
    create(Label4)->setCaption(QStringLiteral("Pulsando 'Salir' terminará la ejecución del programa."));
    Label4->move(TextoIzq, 2160, textWidth, 270);

    create(cmd_Detail)->setCaption(Mas);
    cmd_Detail->move(Margen, BotonesArriba, BotonAncho, BotonAlto);
    create(GuardaErr)->setCaption(QStringLiteral("Guardar"));
    GuardaErr->move(Margen + BotonAncho + 120, BotonesArriba, BotonAncho, BotonAlto);
    create(CmdRetry)->setCaption(QStringLiteral("Reintentar"));
    // The two right-hand buttons are placed from the right margin: this one at 7680 - 240 - 2910 -
    // 120 = 4410, "Salir" at 5985, ending at 7440.
    CmdRetry->move(Ancho - Margen - 2 * BotonAncho - 120, BotonesArriba, BotonAncho, BotonAlto);
    create(cmd_Ok)->setCaption(QStringLiteral("Salir"));
    cmd_Ok->move(Ancho - Margen - BotonAncho, BotonesArriba, BotonAncho, BotonAlto);
    CmdRetry->setDefault(true);

    create(TxDescripcion);
    TxDescripcion->setMultiLine(true);
    TxDescripcion->setLocked(true);
    TxDescripcion->move(Margen, Plegada, Ancho - 2 * Margen, DetalleAlto);
    if (QPlainTextEdit* edit = TxDescripcion->textEdit()) {
        edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    // Never seen by the user: it only holds the screenshot between CopiaPantalla and the saving of
    // the files.
    create(Picture2);
    Picture2->move(0, 0, 0, 0);
    Picture2->setVisible(false);

    resizeTwips(Ancho, Plegada);

    cmd_Detail->onClick([this] { cmd_Detail_Click(); });
    GuardaErr->onClick([this] { GuardaErr_Click(); });
    CmdRetry->onClick([this] {
        // The answer has to be stored before the form unloads, because MuestraError reads it as
        // soon as the modal show returns.
        Run.RutinaError = QStringLiteral("Retry");
        unload();
    });
    cmd_Ok->onClick([this] {
        Run.RutinaError = QStringLiteral("Ok");
        unload();
    });
}

void ErrorFrm::Form_Load()
{
    using namespace platform;
    if (readSetting(setting::SiempreVisible) == u"Si")
        SiempreEncima(true, *this);
    RutaPrograma = ConBarra(programFolder());
    // Run.RutinaError still holds the routine's name at this point. The box shows these details
    // alone, while InformeError adds the computer summary for the saved file.
    const QString details = DetallesError(Error, Run.RutinaError, AhoraError());
    InformeError = details + InfoSistema();
    setCaption(QStringLiteral("Error Nº : ") + QString::number(Error.number));
    TxDescripcion->setText(details);
}

double ErrorFrm::alturaTwips()
{
    return platform::PxToTwips(client()->height());
}

void ErrorFrm::cmd_Detail_Click()
{
    // 2880 + 120 = 3000 twips, so the window goes from about 3255 to 6255 and back, leaving 120
    // below the box. The button's caption is the only record of the state, so size and caption
    // must change together.
    const double change = TxDescripcion->height() + 120;
    if (cmd_Detail->caption() == Mas) {
        resizeTwips(Ancho, alturaTwips() + change);
        cmd_Detail->setCaption(Menos);
    } else {
        resizeTwips(Ancho, alturaTwips() - change);
        cmd_Detail->setCaption(Mas);
    }
}

int ErrorFrm::CopiaPantalla(platform::PictureBox& picture)
{
    // Pending events run before the grab, so that a window just moved away has a chance to leave
    // the screen first.
    platform::DoEvents();
    picture.setPicture(pantallaCompleta());
    platform::DoEvents();
    return 0;
}

void ErrorFrm::GuardaErr_Click()
{
    QWidget* w = window();
    const QPoint kept = w->pos();
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // Moves the report out of its own screenshot: on a 1920 x 1080 screen at the origin its corner
    // goes to (1920, 1080), just past the last pixel. The old position was kept above to bring it
    // back.
    if (screen)
        w->move(screen->geometry().width(), screen->geometry().height());
    CopiaPantalla(*Picture2);
    const ResultadoGuardaError saved = GuardaFicherosError(RutaPrograma, InformeError, Picture2->picture());
    platform::DoEvents();
    // The events handled since the move can unload the form, so the window is fetched again and
    // moved back only if it is still loaded.
    if (isLoaded())
        window()->move(kept);
    platform::MsgBox(saved.mensaje, saved.ok ? platform::MsgStyle::Information : platform::MsgStyle::Exclamation,
                     QString());
}

bool MuestraError(const QString& routine, const platform::RunError& error)
{
    ErrorFrm& f = platform::Forms::instance<ErrorFrm>();
    if (f.isVisible()) {
        // A second error while the report is open: a plain report, so the
        // open one keeps its state.
        const QString text = DetallesError(error, routine, AhoraError());
        // On this path the answer comes from the message box and Run.RutinaError keeps the
        // routine's name. A button of the window still open writes its own answer there later.
        Run.RutinaError = routine;
        return platform::MsgBox(text, platform::MsgStyle::RetryCancel + platform::MsgStyle::Critical,
                                QStringLiteral("Error Nº : ") + QString::number(error.number))
            == platform::Answer::Retry;
    }
    // A form left loaded but hidden is dropped first, so the new report does not appear with the
    // texts of an earlier error.
    if (f.isLoaded())
        f.unload();
    // Both values must be in place before the form is shown, since Form_Load builds the report
    // from them.
    Run.RutinaError = routine;
    f.Error = error;
    f.show(platform::Form::Modal);
    if (f.isLoaded())
        f.unload();
    // If the window is closed without a button, the routine's name is still here, so the result is
    // false, just as after "Ok".
    return Run.RutinaError == u"Retry";
}

void InstalaVentanaError() { platform::SetErrorWindow(&MuestraError); }

void SetCapturadorPantalla(CapturadorPantalla grab) { capturador() = std::move(grab); }

} // namespace core
