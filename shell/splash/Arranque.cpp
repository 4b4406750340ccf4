#include "shell/splash/Arranque.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/QueryReg.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/language/CargaMensajes.h"
#include "core/language/PackFiles.h"
#include "core/language/TraduceForm.h"
#include "core/rtf/MRtf.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/Responder.h"
#include "shell/AvisosConfiguracion.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtGlobal>

#include <utility>

namespace shell {
namespace {

PasosArranque propios()
{
    PasosArranque p;
    p.TraduceForm = [](platform::Form& f) { core::TraduceForm(f); };
    p.CargaMensajes = [] { core::CargaMensajes(); };
    p.TablaElementos = [] { core::TablaElementos(); };
    p.RtfIni = [](int sistUnidades) { core::RtfIni(sistUnidades); };
    p.CarpetaPersonal = [] {
        core::cQueryReg reg;
        core::Obra.MisDocumentos = reg.GetFolder(QStringLiteral("Personal"));
    };
    p.LeeNombre = [] { core::LeeGrabaNombre(QStringLiteral("nombre.dat"), QStringLiteral("L")); };
    p.CompruebaFicheros = [] {
        Inicio.AvisoFicheros = ComponeAvisoFicheros(BuscaFicherosFaltan(QFontDatabase::families()));
        if (!Inicio.AvisoFicheros.isEmpty())
            qWarning("%s", qUtf8Printable(Inicio.AvisoFicheros));
        Inicio.AvisoIdioma = ComponeAvisoIdioma();
        Inicio.AvisoCarpetaPrograma = ComponeAvisoCarpetaPrograma();
    };
    p.LineaComandos = [](const QString& linea) { AbreObraDeLineaComandos(linea); };
    return p;
}

} // namespace

PasosArranque& Pasos()
{
    static PasosArranque p = propios();
    return p;
}

void RestablecePasos() { Pasos() = propios(); }

void AbreObraDeLineaComandos(const QString& linea)
{
    using namespace core;
    WorkingFolder& o = Obra;
    const QString rutaObra = RutaPadre(linea);
    o.CarpetaTrabajo = RutaPadre(rutaObra);
    o.NombreObra = NombreFinal(rutaObra);
    if (o.CarpetaTrabajo.size() < 2 || !platform::folderExists(o.CarpetaTrabajo))
        o.CarpetaTrabajo = platform::programFolder();
    o.UnidadTrabajo = QStorageInfo(o.CarpetaTrabajo).rootPath();
    if (!o.NombreObra.isEmpty() && !platform::folderExists(ConBarra(o.CarpetaTrabajo) + o.NombreObra))
        o.NombreObra.clear();
    o.RutaObra = ConBarra(o.CarpetaTrabajo) + o.NombreObra;
}

std::vector<FicherosFaltan> BuscaFicherosFaltan(const QStringList& familias)
{
    std::vector<FicherosFaltan> faltan;

    FicherosFaltan idioma{core::CarpetaIdioma(), {}};
    for (const QString& name : {QStringLiteral("MsgVericasta.txt"), QStringLiteral("LngForms.txt")})
        if (core::ArchivoIdioma(name).isEmpty())
            idioma.ficheros << name;
    if (!idioma.ficheros.isEmpty())
        faltan.push_back(idioma);

    // Fonts with Arial's metrics stand for it.
    bool arial = false;
    for (const QString& f : familias)
        arial = arial || f.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0
            || f.compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0
            || f.compare(QStringLiteral("Arimo"), Qt::CaseInsensitive) == 0;
    if (!arial)
        faltan.push_back({core::ConBarra(QStandardPaths::writableLocation(QStandardPaths::FontsLocation)),
                          {QStringLiteral("Arial.ttf")}});
    return faltan;
}

QString ComponeAvisoFicheros(const std::vector<FicherosFaltan>& faltan)
{
    using core::Msg;
    const QString nl = QStringLiteral("\r\n");
    QString grupos;
    for (const FicherosFaltan& g : faltan) {
        if (g.ficheros.isEmpty())
            continue;
        grupos += nl + nl + Msg(147) + g.carpeta + QStringLiteral(" : ");
        for (const QString& f : g.ficheros)
            grupos += nl + QStringLiteral(" - ") + f;
    }
    if (grupos.isEmpty())
        return {};
    return Msg(148) + nl + Msg(149) + grupos + nl + nl + Msg(150) + nl + Msg(151) + nl + Msg(152);
}

QString ComponeAvisoIdioma()
{
    const QString elegido = core::IdiomaActual();
    if (core::IdiomaEnUso() == elegido)
        return {};
    const QString nl = QStringLiteral("\r\n");
    return QStringLiteral("El idioma elegido, \"%1\", no está completo: a su carpeta le falta %2.")
               .arg(elegido, core::FaltanEnPaquete(elegido).join(QStringLiteral(" y ")))
        + nl + nl
        + QStringLiteral("Mientras tanto el programa se muestra en español. La elección se conserva: "
                         "volverá a usarse en cuanto el idioma esté completo.");
}

QString ComponeAvisoCarpetaPrograma()
{
    const QString enlace = platform::programFolderRefusedLink();
    if (!enlace.isEmpty())
        return core::Msg(MsgEnlaceCarpetaPrograma) + QStringLiteral("\r\n") + enlace + QStringLiteral(" (")
               + platform::linkNotWrittenThrough() + u')';
    if (!platform::programFolderUnreadable())
        return {};
    return core::Msg(MsgCarpetaProgramaIlegible) + QStringLiteral("\r\n") + platform::programFolder();
}

void DiAvisosDelArranque()
{
    const QString idioma = std::exchange(Inicio.AvisoIdioma, QString());
    if (!idioma.isEmpty())
        platform::MsgBox(idioma, platform::MsgStyle::Exclamation);
    const QString carpeta = std::exchange(Inicio.AvisoCarpetaPrograma, QString());
    if (!carpeta.isEmpty())
        platform::MsgBox(carpeta, platform::MsgStyle::Exclamation);
    InstalaAvisosConfiguracion();
}

} // namespace shell
