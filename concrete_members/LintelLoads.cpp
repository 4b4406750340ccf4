#include "concrete_members/LintelLoads.h"

#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"

#include <cmath>
#include <limits>

namespace concrete_members::dintel {

namespace {

double valor(const QString& text)
{
    QString t = text;
    return core::ValPunto(t);
}

// A value kept in single precision; false when it is no finite single.
bool simple(double value, float& out)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    out = float(value);
    return true;
}

} // namespace

double FactorUnidades(int sistema) { return sistema == 0 ? 10.0 : 1.0; }

CargaDintel CalculaCarga(const DatosCarga& d)
{
    CargaDintel r;
    const double f = FactorUnidades(d.sistema == 1 ? 1 : 0);
    bool ok = simple(valor(d.luz) + valor(d.apoyo), r.LuzElem);
    ok = simple(double(r.LuzElem) * (0.6 * (valor(d.espesor) * valor(d.densidad) / 1000)) / 100, r.CargaPerm) && ok;
    if (d.forjado) {
        ok = simple(double(r.CargaPerm) + valor(d.concarga) / f, r.CargaPerm) && ok;
        ok = simple(valor(d.sobrecarga) / f, r.CargaVar) && ok;
    }
    if (!ok)
        return CargaDintel{};
    const float suma = r.CargaPerm + r.CargaVar;
    const double total = core::Redondea(double(suma)) * f;
    r.valida = std::isfinite(total);
    r.total = r.valida ? platform::generalNumber(total) : QString();
    return r;
}

} // namespace concrete_members::dintel
