#include "core/projectfiles/ProjectFiles.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFileState.h"
#include "core/elementfiles/ElementOps.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Responder.h"
#include "platform/numbers/NumberText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp1252.h"
#include "platform/text/RecordLayout.h"
#include "platform/text/TextFile.h"

#include <cmath>

namespace core {

namespace {

const QString kDescr = QStringLiteral("DESCR.~CE");
const QString kDatos = QStringLiteral("DATOS.~CE");
constexpr auto kSingle = platform::Precision::Single;

// Counts beyond the arrays are a corrupt file (or corrupt shared data).
void compruebaCuentas(int plantas, int sotanos)
{
    if (plantas < 0 || plantas > BuildingData::MaxPlantas || sotanos < 0 || sotanos > BuildingData::MaxSotanos
        || plantas + sotanos - 1 > BuildingData::MaxAlturas)
        throw platform::RunError(9);
}

float single(platform::RecordReader& r) { return platform::toSingle(r.number()); }

// The message of a failed read or write of a project file: the file and
// why. Only building data that cannot be read drop the project (the main
// window cannot show what it has been built for), and the message says so;
// the stored project is forgotten then, so the next start does not open it
// again. A description that cannot be read, or a failed write, leaves the
// project selected, and the message says no more.
void informaFallo(const platform::RunError& e, bool anulaSeleccion)
{
    const QString cr = QStringLiteral("\r");
    QString texto = Msg(160) + cr + Msg(161) + cr;
    if (anulaSeleccion) {
        platform::writeSetting(platform::setting::Directorio, QString());
        platform::writeSetting(platform::setting::Nombre, QString());
        texto += Msg(162) + Msg(163) + cr;
    }
    platform::MsgBox(texto + cr + Msg(32) + platform::plainNumber(e.number) + cr + Msg(33) + e.source + cr
                         + e.description,
                     platform::MsgStyle::Critical, Msg(34));
}

} // namespace

QString LeeDescripcion(const QByteArray& bytes)
{
    return platform::linesJoinedByCrLf(platform::decodeTextFile(bytes));
}

QByteArray BytesDatos(const DatosObra& obra)
{
    const BuildingData& d = obra.datos;
    const int plantas = obra.NumPlantas, sotanos = obra.NumSotanos;
    compruebaCuentas(plantas, sotanos);
    platform::RecordWriter w;
    w.text(EtiquetaProducto).number(VersionPrograma, kSingle).endRecord();
    w.integer(obra.SistUnidades).integer(plantas).integer(sotanos).endRecord();
    for (int i = 0; i <= plantas; ++i)
        w.number(d.PesoPropP[i], kSingle).number(d.CargaPermP[i], kSingle).number(d.SobrUsoP[i], kSingle)
            .number(d.TabiqNieveP[i], kSingle).text(d.CatUsoP[i]).endRecord();
    for (int i = 1; i <= sotanos; ++i)
        w.number(d.PesoPropS[i], kSingle).number(d.CargaPermS[i], kSingle).number(d.SobrUsoS[i], kSingle)
            .number(d.TabiqNieveS[i], kSingle).text(d.CatUsoS[i]).endRecord();
    for (int i = 1; i <= 6; ++i)
        w.text(d.CerrCapa[i]).number(d.CerrPeso[i], kSingle).endRecord();
    w.number(d.CerrPeso[7], kSingle).endRecord();
    for (int i = 1; i <= 10; ++i)
        w.number(d.DiaEscalon[i], kSingle).endRecord();
    for (int i = 0; i <= plantas + sotanos - 1; ++i)
        w.number(d.AltPlanta[i], kSingle).endRecord();
    w.integer(d.TipoHormigon).integer(d.TipoArmadura).integer(d.NivelControl).integer(0).endRecord();
    w.boolean(d.HayHormigon).endRecord();
    w.integer(1998).endRecord();
    w.integer(d.TipoAceroLam).integer(d.CatUsoGral).endRecord();
    w.boolean(d.HayAcero).endRecord();
    w.integer(d.ClaseResMadera).integer(d.ClaseServMadera).endRecord();
    w.boolean(d.HayMadera).endRecord();
    w.number(d.ResFabrica, kSingle).number(d.CoefFabrica, kSingle).number(d.DensFabrica, kSingle)
        .integer(d.CatControlFab).integer(d.CatEjecFab).endRecord();
    w.boolean(d.HayFabrica).endRecord();
    w.number(d.TensAdmTerreno, kSingle).endRecord();
    w.boolean(d.HayTerreno).endRecord();
    w.number(d.AcG, kSingle).endRecord();
    w.number(d.AcG, kSingle).endRecord();
    for (int i = 1; i <= plantas; ++i)
        w.integer(0).endRecord();
    w.boolean(true).endRecord();
    return w.bytes();
}

bool LeeDatos(const QByteArray& bytes, DatosObra& obra)
{
    // Blank lines at the end are no further data.
    QString content = platform::decodeTextFile(bytes);
    while (!content.isEmpty() && content.back().isSpace())
        content.chop(1);
    // Every field must be of its kind, so a damaged value cannot shift the
    // values after it into other meanings.
    platform::RecordReader r(content, platform::FieldKinds::Checked);

    const QString tag = r.text();
    // A version that is not a plain version number is no version; one that
    // is no finite number at all ("nan", "1e999") is a damaged file.
    const QString versionText = r.bare();
    platform::valFinite(versionText);
    const float version = float(platform::versionNumber(versionText).value_or(0.0));
    QString word;
    Campo(1, tag, word, u' ');
    if (word != QLatin1String("Vericasta") || std::floor(version) != 3.0f) {
        obra.datos.VersionDatos = 0.0f;
        return false;
    }

    // Read into a copy: the shared data change only after a complete read.
    DatosObra leida = obra;
    BuildingData& d = leida.datos;
    d.VersionDatos = version;
    const bool v35 = version == 3.5f;
    leida.SistUnidades = r.integer16() == 1 ? 1 : 0;
    const int plantas = leida.NumPlantas = r.integer16();
    const int sotanos = leida.NumSotanos = r.integer16();
    compruebaCuentas(plantas, sotanos);
    for (int i = 0; i <= plantas; ++i) {
        d.PesoPropP[i] = single(r);
        d.CargaPermP[i] = single(r);
        d.SobrUsoP[i] = single(r);
        d.TabiqNieveP[i] = single(r);
        d.CatUsoP[i] = r.text();
    }
    for (int i = 1; i <= sotanos; ++i) {
        d.PesoPropS[i] = single(r);
        d.CargaPermS[i] = single(r);
        d.SobrUsoS[i] = single(r);
        d.TabiqNieveS[i] = single(r);
        d.CatUsoS[i] = r.text();
    }
    for (int i = 1; i <= 6; ++i) {
        d.CerrCapa[i] = r.text();
        d.CerrPeso[i] = single(r);
    }
    d.CerrPeso[7] = single(r);
    for (int i = 1; i <= 10; ++i)
        d.DiaEscalon[i] = single(r);
    for (int i = 0; i <= plantas + sotanos - 1; ++i)
        d.AltPlanta[i] = single(r);
    d.TipoHormigon = r.integer16();
    d.TipoArmadura = r.integer16();
    d.NivelControl = r.integer16();
    if (v35)
        r.integer16();
    d.HayHormigon = r.boolean();
    if (v35)
        r.integer16();
    d.TipoAceroLam = r.integer16();
    d.CatUsoGral = r.integer16();
    d.HayAcero = r.boolean();
    d.ClaseResMadera = r.integer16();
    d.ClaseServMadera = r.integer16();
    d.HayMadera = r.boolean();
    d.ResFabrica = single(r);
    d.CoefFabrica = single(r);
    d.DensFabrica = single(r);
    d.CatControlFab = r.integer16();
    d.CatEjecFab = r.integer16();
    d.HayFabrica = r.boolean();
    d.TensAdmTerreno = single(r);
    d.HayTerreno = r.boolean();
    d.AcG = r.atEnd() ? 0.04f : single(r);
    if (v35) {
        single(r);
        for (int i = 1; i <= plantas; ++i)
            r.integer16();
    }
    obra = leida;
    return true;
}

namespace {
bool ultimoFallo = false;
}

bool LeeGrabaObraFallo() { return ultimoFallo; }

void LeeGrabaObra(QString& fichero, QString& modo, QString& texto)
{
    ultimoFallo = false;
    fichero = fichero.toUpper();
    modo = modo.left(1).toUpper();
    const bool descr = fichero == kDescr;
    const bool datos = fichero == kDatos;
    if (!descr && !datos) {
        texto = QStringLiteral("No");
        return;
    }
    const QString path = ConBarra(Obra.RutaObra) + fichero;
    // A folder, FIFO, socket or device of that name counts as there: reading
    // it is refused with its reason, so the message names it.
    const bool exists = platform::pathExists(path);

    if (modo == QLatin1String("I")) {
        if (!exists)
            texto = QStringLiteral("No");
        return;
    }
    if (modo != QLatin1String("L") && modo != QLatin1String("G")) {
        texto = QStringLiteral("No");
        return;
    }
    // A description the file cannot hold as typed is told and not written.
    if (descr && modo == QLatin1String("G") && !TextoGrabable(texto)) {
        texto = QStringLiteral("No");
        return;
    }
    if (modo == QLatin1String("L") && !exists) {
        if (descr) {
            texto = QStringLiteral("No");
            return;
        }
        platform::MsgBox(Msg(159) + path, platform::MsgStyle::Critical);
    }

    try {
        const QString real = platform::resolvePath(path);
        if (modo == QLatin1String("L") && platform::folderExists(real))
            platform::refuseFile(real, platform::isAFolder());
        if (descr && modo == QLatin1String("L")) {
            const QByteArray bytes = platform::readFileBytes(real);
            platform::checkLineLengths(bytes, real);
            texto = LeeDescripcion(bytes);
        } else if (descr)
            platform::writeTextFile(real, texto + QStringLiteral("\r\n"));
        else if (modo == QLatin1String("L")) {
            DatosObra obra = DatosObra::compartidos();
            LeeDatos(platform::readFileBytes(real), obra);
            obra.comparte();
        } else {
            platform::writeFileAtomically(real, BytesDatos(DatosObra::compartidos()));
        }
    } catch (const platform::RunError& e) {
        if (datos && modo == QLatin1String("L"))
            Datos.VersionDatos = 0.0f;
        const bool lectura = modo == QLatin1String("L");
        if (lectura || !EscriturasCalladas::activas())
            informaFallo(e, lectura && datos);
        ultimoFallo = true;
        texto = QStringLiteral("No");
    }
}

} // namespace core
