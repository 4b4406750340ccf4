#include "shell/dialogs/Copiar.h"
#include "shell/dialogs/DialogButtons.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/language/TraduceForm.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Responder.h"
#include "shell/dialogs/DialogMessages.h"
#include "shell/dialogs/ElidedPath.h"
#include "shell/dialogs/ModIcono.h"
#include "shell/dialogs/ObrasPrincipal.h"
#include "shell/dialogs/modDisco.h"

#include "imaging/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>

#include <cerrno>
#include <optional>

#include <fcntl.h>

namespace shell {

using namespace platform;

void Copiar::build()
{
    setCaption(QStringLiteral("Copiar Obra"));
    create(Label1)->setCaption(QStringLiteral("Carpeta:"));
    create(direct)->setBorder(true);
    ShowPathElidedInTheMiddle(*direct);
    create(Label2)->setCaption(QStringLiteral("Obra a copiar:"));
    create(NombAct);
    create(Label3)->setCaption(QStringLiteral("Nombre de la copia:"));
    create(Nuev)->setText(QStringLiteral("NoNombre"));
    create(si)->setCaption(QStringLiteral("Aceptar"));
    create(Cancelar)->setCaption(QStringLiteral("Cancelar"));

    auto* grid = new QGridLayout(client());
    grid->addWidget(Label1->widget(), 0, 0);
    grid->addWidget(direct->widget(), 0, 1);
    grid->addWidget(Label2->widget(), 1, 0);
    grid->addWidget(NombAct->widget(), 1, 1);
    grid->addWidget(Label3->widget(), 2, 0);
    grid->addWidget(Nuev->widget(), 2, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(FilaBotones({si.get(), Cancelar.get()}), 3, 0, 1, 2);
    resizeTwips(6000, 2200);

    si->onClick([this] { si_Click(); });
    Cancelar->onClick([this] { unload(); });
    // Enter in the copy's name accepts, as in the new-project dialog.
    Nuev->onKeyPress([this](int& key) {
        if (key == '\r') {
            key = 0;
            si_Click();
        }
    });
}

void Copiar::Form_Load()
{
    Trap(QStringLiteral("Form_Load"), [this] {
        core::TraduceForm(*this);
        direct->setCaption(CarpetaObras());
        NombAct->setText(ObraElegida());
        Nuev->setText(NombAct->text());
        Nuev->selectAll();
        // What the user types is the copy's name, never the source's.
        Nuev->setFocus();
    });
}

namespace {

// The name of the file of the project folder that the link `nombre` leads
// to, when it leads to one; "" when it leads anywhere else.
QString DestinoEnLaObra(const QString& origen, const QString& nombre)
{
    const QString destino = QFileInfo(QDir(origen).filePath(nombre)).canonicalFilePath();
    if (destino.isEmpty())
        return {};
    const QFileInfo real(destino);
    return real.canonicalPath() == QDir(origen).canonicalPath() ? real.fileName() : QString();
}

// The bytes of the file `nombre` of the project folder (open as `carpeta`),
// opened there and never through a link, without waiting; nothing, with
// `motivo`, when it is not to be copied.
std::optional<QByteArray> LeeDeLaObra(int carpeta, const QString& nombre, const QString& ruta, QString& motivo)
{
    const FileDescriptor fd(
        ::openat(carpeta, QFile::encodeName(nombre).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ELOOP) {   // made a link since the folder was listed
            motivo = core::Msg(MsgEnlaceFuera);
            return std::nullopt;
        }
        throw RunError(errno == ENOENT ? 53 : 75, {}, ruta);
    }
    return readOpenFile(fd.get(), ruta, motivo);
}

QString TextoOmitidos(const std::vector<Omitido>& omitidos)
{
    QStringList lineas;
    for (const Omitido& o : omitidos)
        lineas << o.nombre + QStringLiteral(" (") + o.motivo + u')';
    return core::Msg(MsgCopiaSinArchivos)
           + core::LineasAcotadas(lineas, OmitidosMostrados, core::Msg(MsgOtrosSinCopiar), QStringLiteral("\r"));
}

} // namespace

std::vector<Omitido> CopiaObra(const QString& origen, const QString& destino)
{
    const FileDescriptor carpeta(::open(QFile::encodeName(origen).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (carpeta.get() < 0)
        throw RunError(75, {}, origen);
    if (!QDir().mkdir(destino))
        throw RunError(75, {}, destino);
    const QDir desde(origen);
    std::vector<Omitido> omitidos;
    // With the system entries for the links that lead nowhere.
    for (const QString& nombre : listFolder(origen, QDir::Files | QDir::System)) {
        if (ArchivoDeSistema(nombre) || imaging::io::isTemporaryName(QFile::encodeName(nombre).toStdString()))
            continue;
        const QFileInfo entrada(desde.filePath(nombre));
        if (!entrada.isSymLink() && entrada.isDir())
            continue;
        if (!entrada.isSymLink() && !entrada.isFile()) {
            // A FIFO, socket or device is no file of the project: never
            // opened, and named with the rest left out.
            omitidos.push_back({nombre, notARegularFile()});
            continue;
        }
        try {
            QString leido = nombre;
            if (entrada.isSymLink()) {
                leido = DestinoEnLaObra(origen, nombre);
                if (leido.isEmpty()) {
                    omitidos.push_back({nombre, core::Msg(MsgEnlaceFuera)});
                    continue;
                }
            }
            QString motivo;
            const std::optional<QByteArray> bytes = LeeDeLaObra(carpeta.get(), leido, desde.filePath(leido), motivo);
            if (!bytes) {
                omitidos.push_back({nombre, motivo});
                continue;
            }
            writeFileAtomically(joinPath(destino, nombre), *bytes);
        } catch (const RunError& e) {
            QDir(destino).removeRecursively();   // only the copy made here
            throw RunError(e.number, e.description, joinPath(destino, nombre));
        }
    }
    return omitidos;
}

void Copiar::si_Click()
{
    const QString origen = NombAct->text();
    const QString copia = Nuev->text();
    const QString carpeta = CarpetaObras();
    const QString cr = QStringLiteral("\r");
    if (origen.isEmpty() || carpeta.isEmpty()) {
        unload();
        return;
    }
    if (!NombreValido(origen) || !NombreValido(copia)) {
        MsgBox(core::Msg(MsgNombreObraNoValido), MsgStyle::Exclamation, core::Msg(165));
        return;
    }
    const QString fuente = resolvePath(joinPath(carpeta, origen));
    const QString destino = joinPath(carpeta, copia);
    if (!folderExists(fuente)) {
        MsgBox(core::Msg(203), MsgStyle::Exclamation, core::Msg(165));
    } else if (pathExists(destino)) {
        MsgBox(core::Msg(202), MsgStyle::Exclamation, core::Msg(165));
    } else {
        std::vector<Omitido> omitidos;
        try {
            omitidos = CopiaObra(fuente, destino);
        } catch (const RunError& e) {
            MsgBox(core::Msg(160) + cr + core::Msg(161) + cr + e.source, MsgStyle::Exclamation, core::Msg(165));
            return;
        }
        RefrescaObras();
        if (!omitidos.empty())
            MsgBox(TextoOmitidos(omitidos), MsgStyle::Exclamation, core::Msg(165));
    }
    unload();
}

} // namespace shell
