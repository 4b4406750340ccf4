#include "building/tools/ClaseAceroCalc.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"

#include <QStringList>

#include <cmath>

namespace building::tools {

std::optional<LimitesClase> LimitesAcero(float fy)
{
    if (!(fy > 0) || !std::isfinite(fy))
        return std::nullopt;
    LimitesClase l;
    l.epsilon = float(std::sqrt(24000.0 / double(fy)));
    const float flexion[] = {72, 83, 124}, compresion[] = {33, 38, 42};
    for (int k = 0; k < 3; ++k) {
        l.flexion[k] = flexion[k] * l.epsilon;
        l.compresion[k] = compresion[k] * l.epsilon;
    }
    return l;
}

int ClaseSeccion(float lambda, const std::array<float, 3>& limites)
{
    for (int k = 0; k < 3; ++k)
        if (lambda < limites[k])
            return k + 1;
    return 4;
}

QString TextoClase(int clase) { return QStringLiteral("Clase ") + platform::plainNumber(clase); }

QString CabeceraClases()
{
    const QString tab = QStringLiteral("\t");
    const QStringList l1 = {core::Msg(1274), core::Msg(1275), core::Msg(1276), core::Msg(1277),
                            core::Msg(1277), core::Msg(1278), core::Msg(1278)};
    const QStringList l2 = {QStringLiteral("      "), QStringLiteral(" (mm) "), QStringLiteral(" (mm) "),
                            core::Msg(1279), core::Msg(1280), core::Msg(1281), core::Msg(1282)};
    return l1.join(tab) + QStringLiteral("\r\n") + l2.join(tab) + QStringLiteral("\r\n") + QString(112, u'-');
}

float Esbeltez(const SeccionClase& s) { return (s.h - 4 * s.tf) / s.tw; }

QString FilaClase(const QString& serie, const SeccionClase& s, const LimitesClase& l)
{
    const float lambda = Esbeltez(s);
    if (!std::isfinite(lambda))
        return {};
    const QString tab = QStringLiteral("\t");
    return serie + u'-' + platform::plainNumber(s.h, platform::Precision::Single) + tab + core::Formato0(s.h) + tab
        + core::Formato0(s.b) + tab + core::Formato1(s.tw) + tab + core::Formato1(s.tf) + tab
        + TextoClase(ClaseSeccion(lambda, l.flexion)) + tab + TextoClase(ClaseSeccion(lambda, l.compresion));
}

} // namespace building::tools
