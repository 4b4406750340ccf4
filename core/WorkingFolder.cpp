#include "core/WorkingFolder.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/settings/Settings.h"

#include <QStorageInfo>

namespace core {
namespace {

void read()
{
    using namespace platform;
    WorkingFolder& o = Obra;
    o.UnidadTrabajo.clear();
    o.CarpetaTrabajo.clear();
    o.NombreObra.clear();
    o.RutaObra.clear();
    o.UnidadesPref = 0;

    o.CarpetaTrabajo = readSetting(setting::Directorio);
    if (o.CarpetaTrabajo.size() < 2 || !pathExists(o.CarpetaTrabajo))
        o.CarpetaTrabajo.clear();
    if (o.CarpetaTrabajo.isEmpty()) {
        const QString byDefault = ConBarra(o.MisDocumentos) + Msg(1292) + QStringLiteral(" Vericasta 3");
        o.CarpetaTrabajo = !o.MisDocumentos.isEmpty() && folderExists(byDefault) ? byDefault : o.MisDocumentos;
        writeSetting(setting::Directorio, o.CarpetaTrabajo);
    }
    o.UnidadTrabajo = o.CarpetaTrabajo.isEmpty() ? QString() : QStorageInfo(o.CarpetaTrabajo).rootPath();

    o.NombreObra = readSetting(setting::Nombre);
    if (!o.NombreObra.isEmpty() && !pathExists(ConBarra(o.CarpetaTrabajo) + o.NombreObra))
        o.NombreObra.clear();
    o.RutaObra = ConBarra(o.CarpetaTrabajo) + o.NombreObra;

    QString unidades = readSetting(setting::Unidades);
    o.UnidadesPref = toInteger16(ValPunto(unidades));
}

void save()
{
    using namespace platform;
    writeSetting(setting::Directorio, Obra.CarpetaTrabajo);
    writeSetting(setting::Nombre, Obra.NombreObra);
    writeSetting(setting::Unidades, plainNumber(Obra.UnidadesPref));
}

} // namespace

void LeeGrabaNombre(const QString& record, const QString& mode, const QString&)
{
    if (record.toUpper() != u"NOMBRE.DAT")
        return;
    try {
        if (mode == u"L")
            read();
        else if (mode == u"G")
            save();
    } catch (const platform::RunError&) {
        // Ends quietly: the shared values keep what they received so far.
    }
}

} // namespace core
