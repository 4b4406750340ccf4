// The building data listing Datos.lCE: an RTF fragment of titles and
// label/value lines that the project listing merges with the others.
#include "building/DatosCalc.h"
#include "building/DatosGen.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementOps.h"
#include "core/rtf/MRtf.h"
#include "platform/RunError.h"
#include "platform/forms/Responder.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/TextFile.h"

namespace building {

using namespace platform;
using core::Msg;

namespace {


double numeroCaja(TextBox* box)
{
    QString t = box->text();
    return core::ValPunto(t);
}

} // namespace

void DatosGen::ListaRtf()
{
    const core::BuildingData& d = core::Datos;
    const int sist = sistema();
    // The vocabulary follows the project's units, so that every number of
    // the listing and the unit written beside it agree.
    core::RtfIni(sist);
    const core::RtfVocabulario& v = core::mRtf;
    const double factor = v.RtfFactCargaSup;
    auto F = [&](float x) { return sist == 1 ? core::Formato0(factor * x) : core::Formato2(factor * x); };
    const QString unidad = v.RtfUnidCargaSup;
    const QString tension = v.RtfUnidTension;
    auto linea = [](const char* codigo, const QString& texto, const QString& texto2 = QString()) {
        return core::LineaRtf(QString::fromLatin1(codigo), texto, texto2);
    };
    auto usuario = [](const QString& texto) { return core::RtfTextoUsuario(texto); };

    QStringList l;
    l << linea("Cabe", {});
    l << linea("Tit1", Msg(145));
    l << linea("Tit2", Msg(252));
    l << linea("Tit3", Msg(48));
    l << linea("Tex1", Msg(253), sist == 1 ? Msg(254) : Msg(255));
    l << linea("Tex1", Msg(256), core::Formato0(core::Storeys.NumPlantas));
    l << linea("Tex1", Msg(257), core::Formato0(core::Storeys.NumSotanos));
    l << linea("Tit3", Msg(258));
    for (int s = 0; s <= N; ++s) {
        const bool planta = s <= NP;
        const int r = planta ? s : s - NP;
        QString valor = F(planta ? d.PesoPropP[r] : d.PesoPropS[r]) + QStringLiteral(" / ")
            + F(planta ? d.CargaPermP[r] : d.CargaPermS[r]) + QStringLiteral(" / ")
            + F(planta ? d.SobrUsoP[r] : d.SobrUsoS[r]) + QStringLiteral(" / ")
            + F(planta ? d.TabiqNieveP[r] : d.TabiqNieveS[r]) + QStringLiteral("  ") + unidad
            + QStringLiteral(" / ") + usuario(planta ? d.CatUsoP[r] : d.CatUsoS[r]);
        if (s >= 1) {
            const int b = s - 1;
            const int banda = b < NP ? b : core::Storeys.NumPlantas + (b - NP);
            const float altura = banda >= 0 && banda <= core::BuildingData::MaxAlturas ? d.AltPlanta[banda] : 0.0f;
            valor += QStringLiteral(" /  ") + core::Formato2(altura) + QStringLiteral(" m.");
        }
        l << linea("Tex1", NombreForjado(s, NP), valor);
    }
    l << linea("Tit3", Msg(886));
    for (int k = 1; k <= 6; ++k)
        l << linea("Tex1", usuario(d.CerrCapa[k]), F(d.CerrPeso[k]) + QStringLiteral("  ") + unidad);
    l << linea("Tex1", Msg(887), F(d.CerrPeso[7]) + QStringLiteral("  ") + unidad);
    l << linea("Tit3", Msg(888));
    const int pasos[] = {889, 891, 892, 893};
    for (int j = 1; j <= 4; ++j)
        l << linea("Tex1", Msg(pasos[j - 1]), Msg(890) + core::Formato0(d.DiaEscalon[j]));
    l << linea("Tit3", Msg(894));
    l << linea("Tex1", Msg(895), core::Formato0(d.DiaEscalon[5]) + QStringLiteral(" %"));
    l << linea("Tex1", Msg(896), core::Formato0(d.DiaEscalon[6]) + QStringLiteral(" %"));
    l << linea("Tit3", Msg(262));
    l << linea("Tex1", Msg(263), core::Formato2(numeroCaja(TxTens)) + QLatin1Char(' ') + tension);
    l << linea("Tit3", Msg(264));
    l << linea("Tex1", Msg(265), CmbHorm->list(d.TipoHormigon));
    l << linea("Tex1", Msg(266), CmbAcero->list(d.TipoArmadura));
    l << linea("Tex1", Msg(267), cmbControl->list(d.NivelControl));
    l << linea("Tit3", Msg(268));
    l << linea("Tex1", Msg(266), CmbAcP->list(d.TipoAceroLam));
    l << linea("Tex1", Msg(269), core::Formato2(1.33));
    l << linea("Tex1", Msg(270), core::Formato2(1.5));
    l << linea("Tit3", Msg(271));
    l << linea("Tex1", Msg(274), core::Formato0(numeroCaja(TxResFab)) + QLatin1Char(' ') + tension);
    l << linea("Tex1", Msg(1089), core::Formato2(numeroCaja(TxCoefMin)));
    l << linea("Tex1", Msg(884), core::Formato0(numeroCaja(TxtDensFabr)) + QStringLiteral(" kg/m3"));
    l << linea("Tex1", Msg(1269), cmbCatControl->list(d.CatControlFab));
    l << linea("Tex1", Msg(1270), CmbCatEjec->list(d.CatEjecFab));
    l << linea("FinD", {});

    const QString codigo = core::CodigoForm(*this);
    if (codigo.isEmpty())
        return;
    writeTextLines(core::ConBarra(core::Obra.RutaObra) + QStringLiteral("Datos.l") + codigo, l);
}

// The listing after DATOS.~CE was saved; a failure is reported and the
// window stays open.
bool DatosGen::grabaListado()
{
    try {
        ListaRtf();
        return true;
    } catch (const RunError& e) {
        if (core::EscriturasCalladas::activas())
            return false;
        const QString cr = QStringLiteral("\r");
        MsgBox(Msg(160) + cr + Msg(161) + cr + cr + Msg(32) + plainNumber(e.number) + cr + Msg(33) + e.source + cr
                   + e.description,
               MsgStyle::Critical, Msg(34));
        return false;
    }
}

} // namespace building
