#include "concrete_members/MensulaCalc.h"

#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"

#include <cmath>

namespace concrete_members {

const TipologiaMensula* Tipologia(int index)
{
    static const TipologiaMensula tipos[NumTipologias] = {
        {"Ménsula simple", 0, 1, 2, "60", "15", false, true, false, false, false},
        {"Viga embrochalada en ménsula", 3, 4, 5, "80", "30", true, false, false, false, false},
        {"Pilar en vuelo", 6, 7, 8, "80", "30", false, true, false, true, false},
        {"Pilar excéntrico", 9, 10, 11, "80", "30", false, true, true, true, true},
    };
    return index >= 0 && index < NumTipologias ? &tipos[index] : nullptr;
}

int ImagenAlzado(const TipologiaMensula& t, double cantoApoyo, double cantoExtremo)
{
    return cantoApoyo - cantoExtremo >= 5 ? t.alzadoVariable : t.alzadoRecto;
}

double CotgTheta(int hormigonado)
{
    switch (hormigonado) {
    case 0: return 1.4;
    case 1: return 1.0;
    case 2: return 0.6;
    default: return 0;
    }
}

double BrazoMensula(double cota2, double cota3) { return cota2 / 100 + cota3 / 200; }

EsfuerzosViga EsfuerzosVigaExcentrica(double q, double L, double a, double factor)
{
    EsfuerzosViga e;
    e.Md = q * (L * L / 10 - L * a / 2 + a * a / 2) * factor;
    e.Vd = q * (L / 2 - a) * factor;
    return e;
}

QString TextoEsfuerzo(double value)
{
    if (!std::isfinite(value))
        return {};
    const double r = core::Redondea(value, 2);
    return std::isfinite(r) ? platform::plainNumber(r) : QString();
}

const QStringList& ListaHormigonMensula()
{
    static const QStringList l{QStringLiteral("Idem gral."), QStringLiteral("HA-25"), QStringLiteral("HA-30"),
                               QStringLiteral("HA-35"),      QStringLiteral("HA-40"), QStringLiteral("HA-45"),
                               QStringLiteral("HA-50")};
    return l;
}

int GradoMensula(int entry, int project) { return entry == 0 ? project : entry + 2; }

const QStringList& ListaRecubMensula()
{
    static const QStringList l = [] {
        QStringList covers;
        for (int mm = 15; mm <= 70; mm += 5)
            covers << QString::number(mm);
        return covers;
    }();
    return l;
}

const QStringList& ListaHormigonado()
{
    static const QStringList l{QStringLiteral("Hormigonado monolítico"), QStringLiteral("Pilar endurecido"),
                               QStringLiteral("Baja rugosidad")};
    return l;
}

} // namespace concrete_members
