#include "shell/splash/Splash.h"

#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/errorreport/AppVersion.h"
#include "core/units/Units.h"
#include "platform/RunError.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/settings/Settings.h"
#include "shell/ClicFondo.h"
#include "shell/Escritorio.h"
#include "shell/splash/Arranque.h"

#include <QLabel>
#include <QWidget>

namespace shell {
namespace {

// Design, in twips.
constexpr double Ancho = 6900;
constexpr double Alto = 3900;
constexpr double BotonAncho = 960;
constexpr double BotonPaso = 1020;
constexpr double BotonesIzq = (Ancho - 6 * BotonPaso + (BotonPaso - BotonAncho)) / 2;

QString textoFalloApertura(int titleMsg, int hintMsg, const platform::RunError& e)
{
    using core::Msg;
    const QString cr = QStringLiteral("\r");
    return Msg(titleMsg) + cr + Msg(hintMsg) + cr + cr + Msg(32) + QString::number(e.number) + cr + Msg(33)
        + e.description + cr + e.source;
}

} // namespace

platform::Form* VentanaPrincipal()
{
    const QString name = QStringLiteral("Menu");
    return platform::Forms::isRegistered(name) ? platform::Forms::instance(name) : nullptr;
}

Splash::Splash() : Form(QStringLiteral("Splash")) { IniciaControlesXP(); }

bool Splash::IniciaControlesXP() { return true; }

void Splash::build()
{
    using namespace platform;
    window()->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    client()->setAutoFillBackground(true);
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xFA));
    client()->setPalette(pal);

    create(Timer1)->setInterval(IntervaloTimer);

    create(Lbversion)->move(360, 2040, Ancho - 720, 300);
    Lbversion->setAlignment(2);

    create(Label3)->setCaption(QStringLiteral("Vericasta 3"));
    Label3->move(360, 300, Ancho - 720, 720);
    Label3->setAlignment(2);
    QFont title = Label3->label()->font();
    title.setPointSizeF(title.pointSizeF() * 2.6);
    title.setBold(true);
    Label3->label()->setFont(title);
    Label3->setForeColor(RGB(0x80, 0x20, 0x20));

    create(Label10)->setCaption(QStringLiteral("Edición conversora de obras de la versión 3 a la versión 4"));
    Label10->move(360, 1080, Ancho - 720, 300);
    Label10->setAlignment(2);
    QFont sub = Label10->label()->font();
    sub.setBold(true);
    Label10->label()->setFont(sub);

    create(Label7)->setCaption(QStringLiteral("Datos de obras de estructuras de edificación y de sus elementos estructurales."));
    Label7->setWordWrap(true);
    Label7->move(360, 1440, Ancho - 720, 480);
    Label7->setAlignment(2);

    create(Label6)->setCaption(LineaContacto);
    Label6->move(360, 2460, Ancho - 720, 300);
    Label6->setAlignment(2);

    create(UCButMail)->setCaption(QStringLiteral("Correo"));
    UCButMail->move(BotonesIzq, 3120, BotonAncho, 420);
    const char* webCaptions[5] = {"Web", "Vericasta", "CTE", "BOE", "IGN"};
    for (int i = 0; i < 5; ++i) {
        create(UCButWeb, i)->setCaption(QString::fromUtf8(webCaptions[i]));
        UCButWeb(i)->move(BotonesIzq + BotonPaso * (i + 1), 3120, BotonAncho, 420);
    }
    // The links lie on the window's own background, in the link colour.
    for (int i = -1; i < 5; ++i) {
        controls::ButtonWidget* b = (i < 0 ? UCButMail.get() : UCButWeb(i))->button();
        b->setDesigning(true);
        b->setBackColor(controls::rgb(0xF4, 0xF6, 0xFA));
        b->setForeColor(controls::rgb(0x20, 0x40, 0xC0));
        b->setDesigning(false);
    }

    resizeTwips(Ancho, Alto);
    AlClicarFondo(*this, QStringLiteral("Splash_Form_Click"), [this] { Form_Click(); });

    Timer1->onTimer([this] { Timer1_Timer(); });
    Label6->onClick([this] { Form_Click(); });
    Label7->onClick([this] { Form_Click(); });
    UCButMail->onClick([this] { UCButMail_Click(); });
    for (int i = 0; i < 5; ++i)
        UCButWeb(i)->onClick([this, i] { UCButWeb_Click(i); });
}

void Splash::Form_Load()
{
    // While the report of a failed load is open the timer must not close
    // the window under it.
    const bool finished = platform::Trap(QStringLiteral("Splash_Form_Load"), [this] {
        try {
            cargar();
        } catch (...) {
            Timer1->setEnabled(false);
            throw;
        }
    });
    if (!finished && isLoaded())
        Timer1->setEnabled(true);
}

void Splash::cargar()
{
    PasosArranque& pasos = Pasos();
    pasos.TraduceForm(*this);
    core::Run.LeyendoElem = false;
    platform::Form* menu = VentanaPrincipal();
    if (menu && core::FormCargada(*menu))
        return;
    // The shared tables are fixed in size: nothing to dimension.
    // What the settings store has to tell (a file or lock set aside, a
    // value not stored) waits for the main window: a box opened here would
    // let this window's timer hand over, under it, to a main window with no
    // element table and no project yet.
    pasos.CargaMensajes();
    pasos.TablaElementos();   // its names are message texts
    pasos.RtfIni(core::Units.SistUnidades);   // no project is open yet: the default system
    pasos.CarpetaPersonal();
    pasos.LeeNombre();
    pasos.CompruebaFicheros();
    if (!Inicio.LineaComandos.isEmpty()) {
        try {
            pasos.LineaComandos(Inicio.LineaComandos);
        } catch (...) {
            // A path that cannot be used changes nothing more.
        }
    }
}

void Splash::Form_Activate()
{
    platform::Trap(QStringLiteral("Splash_Form_Activate"), [this] {
        Lbversion->setCaption(core::Msg(153)
                              + core::FormatoPunto2(core::AppVersion::Major + core::AppVersion::Minor / 100.0));
        platform::Form* menu = VentanaPrincipal();
        Timer1->setEnabled(!(menu && core::FormCargada(*menu)));
    });
}

void Splash::Form_Click() { unload(); }

void Splash::Timer1_Timer()
{
    Timer1->setEnabled(false);
    unload();
}

void Splash::Form_Unload(int&)
{
    platform::Trap(QStringLiteral("Splash_Form_Unload"), [this] {
        // Closed by a click, the timer still runs: a box the main window's
        // load opens must not see it unload this window a second time.
        Timer1->setEnabled(false);
        platform::Form* menu = VentanaPrincipal();
        const bool menuLoaded = menu && core::FormCargada(*menu);
        if (platform::readSetting(platform::setting::BuscaVersion) != u"No" && !menuLoaded) {
            Inicio.InstalandoVersion = false;
            hide();
            platform::DoEvents();
            platform::DoEvents();
        }
        if (Inicio.InstalandoVersion)
            return;
        if (menu) {
            menu->show();
            // The main window has the project: the notices held since the
            // start are said over it, and the settings' later ones at once.
            hide();
            DiAvisosDelArranque();
        } else if (Inicio.SinVentanaPrincipal) {
            Inicio.SinVentanaPrincipal();
        }
    });
}

void Splash::UCButMail_Click()
{
    try {
        AbreCorreo(DireccionCorreo, QStringLiteral("\r"));
    } catch (const platform::RunError& e) {
        platform::MsgBox(textoFalloApertura(157, 158, e), platform::MsgStyle::Exclamation, core::Msg(34));
    }
}

void Splash::UCButWeb_Click(int index)
{
    if (index < 0 || index > 4 || DireccionesWeb[index].isEmpty())
        return;
    try {
        AbreWebAviso(DireccionesWeb[index], QStringLiteral("\r"));
    } catch (const platform::RunError& e) {
        platform::MsgBox(textoFalloApertura(142, 143, e), platform::MsgStyle::Exclamation, core::Msg(34));
    }
}

} // namespace shell
