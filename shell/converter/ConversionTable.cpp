#include "shell/converter/ConversionTable.h"

#include <array>

namespace shell {

namespace {

constexpr std::array<FilaConversion, 2 + CodigosUnaVez> filas{{
    {"CE", "DatosGen"},      {"CK", "frmAccio"},       {"HJ", "frmVigHorm"},  {"HK", "frmVigRegHorm"},
    {"HP", "frmPilHorm"},    {"HU", "frmForjUnid"},    {"HS", "frmForjSitu"}, {"HR", "frmForjRet"},
    {"HQ", "frmForMaci"},    {"HV", "frmAbaco"},       {"HW", "frmMensCorta"}, {"HY", "frmVigPared"},
    {"HZ", "frmEscHorm"},    {"LJ", "frmVigMet"},      {"LP", "frmPilMet"},   {"LQ", "frmForjAcer"},
    {"MB", "frmVigMade"},    {"MC", "frmPilMade"},     {"MD", "frmForMade"},  {"MF", "frmMuros"},
    {"MH", "frmMCerr"},      {"MI", "frmMDint"},       {"CS", "frmSuelo"},    {"ZA", "frmZap"},
    {"ZB", "frmZapComb"},    {"ZC", "frmZapCorr"},     {"ZI", "frmPilotes"},  {"ZM", "frmMuroH"},
    {"ZO", "frmMuroCont"},   {"ZR", "frmMuroAnclado"}, {"ZT", "frmTalud"},
}};

} // namespace

QString CodigoDeFichero(const QString& nombre)
{
    if (nombre.size() < 3 || nombre.at(nombre.size() - 3) != u'~')
        return {};
    return nombre.right(2);
}

const FilaConversion* FilaDeCodigo(const QString& codigo)
{
    for (const FilaConversion& f : filas)
        if (codigo == QLatin1String(f.codigo))
            return &f;
    return nullptr;
}

int IndiceUnaVez(const QString& codigo)
{
    for (int i = 2; i < int(filas.size()); ++i)
        if (codigo == QLatin1String(filas[i].codigo))
            return i - 2;
    return -1;
}

} // namespace shell
