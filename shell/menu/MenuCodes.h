#pragma once
// The windows the main window opens by a four-letter menu code, in the
// order its unloading tests them.
#include <QString>

#include <array>

namespace shell {

struct CodigoMenuFila {
    const char* codigo;   // menu code, e.g. "HVIG"
    const char* item;     // the menu item that stores it
    const char* ventana;  // form name of the window it opens
};

inline constexpr std::array<CodigoMenuFila, 36> CodigosMenu{{
    {"DAGE", "DatGen", "DatosGen"},
    {"DAPR", "mnuDatosProy", "frmDatosProy"},
    {"ACCI", "mnuAcciones", "frmAccio"},
    {"HVIG", "VigasH", "frmVigHorm"},
    {"HVIR", "VigasHR", "frmVigRegHorm"},
    {"HPIL", "PilaresH", "frmPilHorm"},
    {"FORU", "Forjado_Unidireccional", "frmForjUnid"},
    {"FORS", "mnuForjSitu", "frmForjSitu"},
    {"FORR", "Forjado_Reticular", "frmForjRet"},
    {"FORP", "mnuForjMacizo", "frmForMaci"},
    {"ABAC", "Abacos", "frmAbaco"},
    {"HMEN", "Mensula", "frmMensCorta"},
    {"HVPR", "Vigapared", "frmVigPared"},
    {"ESCH", "mnuEscal", "frmEscHorm"},
    {"AVIG", "VigasA", "frmVigMet"},
    {"APIL", "PilaresA", "frmPilMet"},
    {"FORA", "ForMet", "frmForjAcer"},
    {"ESCA", "mnuEscalMet", "frmEscMet"},
    {"ABAS", "mnuBasas", "frmBasMet"},
    {"MVIG", "VigMad", "frmVigMade"},
    {"MPIL", "PilMad", "frmPilMade"},
    {"FORM", "ForMad", "frmForMade"},
    {"ESCM", "mnuEscalMad", "frmEscMade"},
    {"MURF", "Muros_fabrica", "frmMuros"},
    {"MURC", "mnuCerram", "frmMCerr"},
    {"MDIN", "mnuDintel", "frmMDint"},
    {"TERR", "mnuTerreno", "frmSuelo"},
    {"ZAIS", "Zapatas_aisladas", "frmZap"},
    {"ZACB", "Zapatas_combinadas", "frmZapComb"},
    {"ZACR", "Zapatas_corridas", "frmZapCorr"},
    {"ZPIL", "Pilotes", "frmPilotes"},
    {"MUSO", "MuroSotano", "frmMuroH"},
    {"MUCO", "MuroConten", "frmMuroCont"},
    {"MUAN", "MuroAnclado", "frmMuroAnclado"},
    {"TALU", "Taludes", "frmTalud"},
    {"LIST", "Listad", "Listado"},
}};

// The row of a code (exact comparison); nullptr when none.
const CodigoMenuFila* FilaCodigo(const QString& codigo);

} // namespace shell
