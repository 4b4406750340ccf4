#include "foundations/FoundationCalc.h"

#include "core/Subrut.h"
#include "core/materials/Materials.h"
#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace foundations {

CargasEdificio SumaCargasEdificio(const core::BuildingData& d, int numPlantas, int numSotanos)
{
    CargasEdificio c;
    const int plantas = std::clamp(numPlantas, 0, core::BuildingData::MaxPlantas);
    const int sotanos = std::clamp(numSotanos, 0, core::BuildingData::MaxSotanos);
    for (int i = 0; i <= plantas + sotanos; ++i) {
        if (i <= plantas) {
            const auto k = std::size_t(i);
            c.CargaPerm += d.PesoPropP[k] + d.CargaPermP[k] + d.TabiqNieveP[k];
            c.CargaVar += d.SobrUsoP[k];
        } else {
            const auto j = std::size_t(i - plantas);
            c.CargaPerm += d.PesoPropS[j] + d.CargaPermS[j] + d.TabiqNieveS[j];
            c.CargaVar += d.SobrUsoS[j];
        }
    }
    return c;
}

MaterialesMuro DerivaMateriales(int cmbHorm, int cmbAcero, int cmbControl, const QString& recubrimiento,
                                const core::BuildingData& obra)
{
    MaterialesMuro m;
    const int horm = cmbHorm > 0 ? cmbHorm - 1 : obra.TipoHormigon;
    const int acero = cmbAcero > 0 ? cmbAcero - 1 : obra.TipoArmadura;
    m.NivelControl = cmbControl > 0 ? cmbControl - 1 : obra.NivelControl;
    m.Fck = float(double(core::ResistHormigon(horm)));
    m.Fyk = float(double(core::LimiteAcero(acero)));
    core::CoefNivelControl(m.NivelControl, m.GammaG, m.GammaQ);
    if (m.NivelControl == 0) {
        m.Fcd = 1000.0f;
        m.Fyd = 0.75f * m.Fyk / m.GammaS;
    } else {
        m.Fcd = m.Fck / m.GammaC;
        m.Fyd = m.Fyk / m.GammaS;
    }
    QString cover = recubrimiento;
    m.Recubrimiento = float(core::ValPunto(cover) / 1000.0);
    return m;
}

std::optional<RectTw> ReformaZapata(const RectTw& diseno, Encaje encaje, double x, double y)
{
    if (!(x > 0) || !(y > 0))
        return std::nullopt;
    const float r = float(x / y);
    double p = 0, q = 0;
    if (r >= 1.05f) {
        p = 70;
        q = -70;
    } else if (r <= 0.95f) {
        p = -70;
        q = 70;
    }
    RectTw s = diseno;
    s.width = diseno.width + 2 * p;
    s.height = diseno.height + 2 * q;
    switch (encaje) {
    case Encaje::Centro:
        s.left = diseno.left - p;
        s.top = diseno.top - q;
        break;
    case Encaje::Borde:
        s.top = diseno.top - q;
        break;
    case Encaje::Esquina:
        break;
    }
    return s;
}

QString AnchoZapata(double muro, double vuelo1, double vuelo2) { return core::Formato0(muro + vuelo1 + vuelo2); }

std::optional<double> PieTalud(float angulo, double x1, double y1, double x2, double y2)
{
    if (!(angulo > 0))
        return std::nullopt;
    double x = x2;
    if (angulo != 90.0f)
        x = x2 - (y1 - y2) / std::tan(double(angulo) * 3.14159265358979 / 180.0);
    if (!std::isfinite(x))
        return std::nullopt;
    return std::max(x, x1);
}

double TotalCadena(double col1, double col2, double vuelo1, double hueco, double vuelo2)
{
    return col1 + col2 + vuelo1 + hueco + vuelo2;
}

float HuecoCadena(double total, double col1, double col2, double vuelo1, double vuelo2)
{
    return float(total - (col1 + col2 + vuelo1 + vuelo2));
}

QString TextoCadena(double value) { return platform::invariantNumber(value); }

QString TextoCadena(float value) { return platform::invariantNumber(value, platform::Precision::Single); }

} // namespace foundations
