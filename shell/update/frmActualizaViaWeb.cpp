#include "shell/update/frmActualizaViaWeb.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/language/TraduceForm.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/DoEvents.h"
#include "shell/update/Infover.h"
#include "shell/update/UpdateAddress.h"

namespace shell {

namespace {

constexpr long Rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

const QString& ErrorDeDescarga()
{
    static const QString text = QStringLiteral("Se ha producido un error en la descarga. Reinténtelo en otra ocasión.");
    return text;
}

// The installer is saved in the program folder under this name.
const QString NombreInstalador = QStringLiteral("UltimaVersion.exe");

// Message shown once the installer is saved: it must be installed by hand.
constexpr int MsgInstaladorGuardado = 1904;

// Message shown when no https address of the update server is set.
constexpr int MsgSinServidor = 1928;

} // namespace

void frmActualizaViaWeb::build()
{
    create(Picture1);
    create(Label1);
    create(Lbversion);
    create(Label3);
    create(LbversionWeb);
    create(LbResultado);
    create(PicInfo3);
    create(LbInfo1);
    create(LbInfo2);
    create(UCBdescargar)->button()->setButtonType(14);   // what the window offers
    create(UCBinstalar);
    create(CmdSalir);
    create(UCdownload1);

    setCaption(QStringLiteral("Vericasta"));
    Label1->setCaption(QStringLiteral("Versión actual"));
    Label3->setCaption(QStringLiteral("Última versión"));
    LbversionWeb->setCaption(QStringLiteral("?"));
    LbInfo1->setCaption(QStringLiteral("Info"));
    LbInfo2->setCaption(QStringLiteral("Info"));
    UCBdescargar->setCaption(QStringLiteral("Descargar actualización"));
    UCBinstalar->setCaption(QStringLiteral("Instalar actualización"));
    CmdSalir->setCaption(QStringLiteral("Salir"));
    PicInfo3->setVisible(false);
    LbInfo1->setVisible(false);
    LbInfo2->setVisible(false);
    UCBdescargar->setVisible(false);
    UCBinstalar->setVisible(false);

    Picture1->move(0, 0, 5400, 900);
    Label1->move(360, 1110, 1800, 255);
    Lbversion->move(2280, 1110, 1200, 255);
    Label3->move(360, 1470, 1800, 255);
    LbversionWeb->move(2280, 1470, 1200, 255);
    LbResultado->move(360, 1830, 4680, 765);
    LbResultado->setWordWrap(true);
    PicInfo3->move(360, 2700, 4680, 240);
    PicInfo3->setBorder(true);
    PicInfo3->setForeColor(Rgb(0, 120, 215));
    LbInfo1->move(360, 3030, 2280, 255);
    LbInfo2->move(2760, 3030, 2280, 255);
    UCBdescargar->move(360, 3450, 2280, 420);
    UCBinstalar->move(2760, 3450, 2280, 420);
    CmdSalir->move(3600, 4050, 1440, 420);
    resizeTwips(5400, 4650);

    // The banner: the program's name on the publisher's colour.
    Picture1->setBackColor(Rgb(0, 70, 140));
    Picture1->setForeColor(Rgb(255, 255, 255));
    Picture1->font.setPointSize(20);
    Picture1->font.setBold(true);
    Picture1->currentX = 360;
    Picture1->currentY = 180;
    Picture1->print(QStringLiteral("Vericasta"));

    UCdownload1->onDownloadProgress(
        [this](const AsyncProperty& read, float percent) { UCdownload1_DownloadProgress(read, percent); });
    UCdownload1->onDownloadComplete([this](const AsyncProperty& read) { UCdownload1_DownloadComplete(read); });
    UCBdescargar->onClick([this] { UCBdescargar_Click(); });
    CmdSalir->onClick([this] { unload(); });
}

void frmActualizaViaWeb::Form_Load()
{
    platform::Trap(QStringLiteral("frmActualizaViaWeb_Form_Load"), [this] {
        core::TraduceForm(*this);
        URLNuevaVersion.clear();
        Lbversion->setCaption(VersionPrograma());
        LbResultado->setCaption(QString());
        // An empty or unsafe address is never requested; its read fails.
        direccionInfo_ = infoverAddress();
        UCdownload1->Download(direccionInfo_, MaxInfover);
    });
}

void frmActualizaViaWeb::UCdownload1_DownloadProgress(const AsyncProperty& read, float percent)
{
    LbInfo1->setCaption(core::Msg(1283) + core::FormatoPunto2(percent) + QStringLiteral("%"));
    LbInfo2->setCaption(QStringLiteral("%1 / %2").arg(read.BytesRead).arg(read.BytesMax));
    if (read.BytesMax > 0)
        core::BarraProgreso(*PicInfo3, float(read.BytesRead), float(read.BytesMax));
}

void frmActualizaViaWeb::UCdownload1_DownloadComplete(const AsyncProperty& read)
{
    const bool terminada = read.StatusCode == AsyncCompleto;
    if (terminada) {
        LbInfo1->setCaption(QString::number(read.BytesRead) + core::Msg(1284));
        LbInfo2->setCaption(core::Msg(1285));
    } else {
        LbInfo2->setCaption(core::Msg(1286));
    }
    if (read.PropertyName == direccionInfo_)
        ChequeaNuevaVersion(read, terminada);
    else if (!URLNuevaVersion.isEmpty() && read.PropertyName == URLNuevaVersion)
        InstalaNuevaVersion(read, terminada);
}

void frmActualizaViaWeb::ChequeaNuevaVersion(const AsyncProperty& read, bool terminada)
{
    platform::Trap(QStringLiteral("frmActualizaViaWeb_ChequeaNuevaVersion"), [&] {
        if (!terminada) {
            // No server to ask is not a failed network: say which.
            LbResultado->setCaption(core::Msg(isAllowedAddress(direccionInfo_) ? 1287 : MsgSinServidor));
            return;
        }
        const Infover info = LeeInfover(read.Value);
        LbResultado->setCaption(QString());
        LbResultado->setVisible(true);
        const Comparacion c = ComparaVersion(info);
        if (c.veredicto == Veredicto::OtroPrograma) {
            LbResultado->setCaption(ErrorDeDescarga());
        } else {
            LbversionWeb->setCaption(c.versionWeb);
            if (c.veredicto == Veredicto::Nueva) {
                LbResultado->setCaption(core::Msg(1288));
                // The download is offered only for an address we may read.
                if (isAllowedAddress(info.direccion)) {
                    URLNuevaVersion = info.direccion;
                    UCBdescargar->setVisible(true);
                }
                core::SiempreEncima(true, *this);
                show();
            } else {
                LbResultado->setCaption(core::Msg(1289));
            }
        }
        platform::DoEvents();
        if (!isVisible())
            unload();
    });
}

void frmActualizaViaWeb::UCBdescargar_Click()
{
    if (URLNuevaVersion.isEmpty() || !UCBdescargar->enabled())
        return;
    LbResultado->setCaption(QString());
    LbInfo1->setCaption(QString());
    LbInfo2->setCaption(QString());
    PicInfo3->cls();
    LbInfo1->setVisible(true);
    LbInfo2->setVisible(true);
    PicInfo3->setVisible(true);
    UCBdescargar->setEnabled(false);
    UCdownload1->Download(URLNuevaVersion);
}

void frmActualizaViaWeb::InstalaNuevaVersion(const AsyncProperty& read, bool terminada)
{
    platform::Trap(QStringLiteral("frmActualizaViaWeb_InstalaNuevaVersion"), [&] {
        if (!terminada) {
            LbResultado->setCaption(core::Msg(1290));
            return;
        }
        // Saved whole or not at all; never started from here.
        platform::writeFileAtomically(platform::joinPath(platform::programFolder(), NombreInstalador), read.Value);
        LbResultado->setCaption(core::Msg(MsgInstaladorGuardado));
    });
}

} // namespace shell
