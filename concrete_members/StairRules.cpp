#include "concrete_members/StairRules.h"

#include "core/Subrut.h"

namespace concrete_members::escalera {

int NumeroTipoLosa(int index) { return index >= 0 && index < kTiposLosa ? index + 1 : 0; }

Descansillos DescansillosVisibles(int index)
{
    switch (index) {
    case Rampa:
        return {false, false};
    case TramoConDescanso:
        return {true, false};
    default:
        return {true, true};
    }
}

QString AnchoDescansillo2(int index, const QString& anchoLosa)
{
    if (index != DosTramos)
        return anchoLosa;
    QString text = anchoLosa;
    return core::FormatoPunto2(2 * core::ValPunto(text) + 0.1);
}

ExtremoDosTramos ExtremoDerechoDosTramos(int index)
{
    switch (index) {
    case 0:
        return {true, false, false};
    case 1:
        return {false, true, false};
    case 2:
        return {true, false, true};
    default:
        return {};
    }
}

} // namespace concrete_members::escalera
