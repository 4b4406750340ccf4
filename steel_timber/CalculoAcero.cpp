#include "steel_timber/CalculoAcero.h"

#include "building/common/ConcreteInputs.h"
#include "core/materials/Materials.h"
#include "core/projectfiles/BuildingData.h"

#include <algorithm>
#include <cmath>

namespace steel_timber {

namespace {

bool finite(double x) { return std::isfinite(x); }

// a / b, empty when b is 0 or the quotient is no finite number.
std::optional<double> quotient(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    const double q = a / b;
    return finite(q) ? std::optional<double>(q) : std::nullopt;
}

// One distribution factor: the column's own stiffness over the joint's,
// the beams' terms Ib/L added.
std::optional<float> distribution(double column, double beam1, double span1, double beam2, double span2)
{
    const auto t1 = quotient(beam1, span1);
    const auto t2 = quotient(beam2, span2);
    if (!t1 || !t2)
        return std::nullopt;
    const auto eta = quotient(column, column + *t1 + *t2);
    if (!eta)
        return std::nullopt;
    return float(*eta);
}

// The factor about one axis from the two ends' distribution factors.
std::optional<float> beta(float eta1, float eta2, bool braced)
{
    const double s = double(eta1) + eta2;
    const double p = double(eta1) * eta2;
    double b = 0;
    if (braced) {
        b = (1 + 0.145 * s - 0.265 * p) / (2 - 0.364 * s - 0.247 * p);
    } else {
        if (eta1 == 1.0f && eta2 == 1.0f)
            return std::nullopt;   // free to turn at both ends, a mechanism: no finite length
        const double den = 1 - 0.8 * s + 0.6 * p;
        if (den == 0)
            return std::nullopt;
        b = std::sqrt((1 - 0.2 * s - 0.12 * p) / den);
    }
    return finite(b) ? std::optional<float>(float(b)) : std::nullopt;
}

} // namespace

int GradoAcero(int listIndex) { return building::IndiceMaterial(listIndex, core::Datos.TipoAceroLam); }

ResistenciaAcero Resistencia(int grade)
{
    const float fyk = core::FyAcero(grade);
    return {fyk, float(double(fyk) / 1.05)};
}

float GammaQCategoria(int caso, int catUsoGral)
{
    const int categoria = caso == 0 ? catUsoGral : caso - 1;
    return categoria == 0 ? 1.5f : 1.33f;
}

std::optional<int> IndiceCategoria(const QString& letter)
{
    if (letter.isEmpty())
        return std::nullopt;
    const int k = letter.at(0).unicode() - u'A';
    if (k < 0 || k > 6)
        return std::nullopt;
    return k;
}

FactoresBeta CalBeta(const EntradaBeta& e)
{
    // A negative height is no more a height than 0 is.
    const double H = e.H < 0 ? 0.0 : e.H;
    // Spans by position: a missing beam (edge L1; corner L1 and L4) counts as absent.
    std::array<double, 4> L{e.luces[0], e.luces[1], e.luces[2], e.luces[3]};
    if (e.posicion == 1 || e.posicion == 2)
        L[0] = kLongitudAusente;
    if (e.posicion == 2)
        L[3] = kLongitudAusente;
    const double Ls = e.LongPilSup == 0 ? double(kLongitudAusente) : e.LongPilSup;
    const double Li = e.LongPilInf == 0 ? double(kLongitudAusente) : e.LongPilInf;

    // Distribution factors at the top (1) and the bottom (2) joint; a hinge gives 1.
    std::optional<float> top[2] = {1.0f, 1.0f}, bottom[2] = {1.0f, 1.0f};   // [X, Y]
    const double I[2] = {e.Ix, e.Iy};
    for (int axis = 0; axis < 2; ++axis) {
        const double ownH = quotient(I[axis], H).value_or(NAN);
        const int a = axis == 0 ? 0 : 2;   // L1, L2 about X; L3, L4 about Y
        if (e.rotulaSup != 1)
            top[axis] = finite(ownH) ? distribution(ownH + I[axis] / Ls, e.Ib[0], L[a], e.Ib[1], L[a + 1])
                                     : std::nullopt;
        if (e.rotulaInf != 1)
            bottom[axis] = finite(ownH) ? distribution(I[axis] / Li + ownH, e.Ib[2], L[a], e.Ib[3], L[a + 1])
                                        : std::nullopt;
    }
    FactoresBeta r;
    for (int axis = 0; axis < 2; ++axis)
        if (!top[axis] || !bottom[axis])
            return r;   // an undefined factor: neither axis is computed
    r.BetaX = beta(*top[0], *bottom[0], e.arriostradaX == 1);
    r.BetaY = beta(*top[1], *bottom[1], e.arriostradaY == 1);
    return r;
}

void GuardaFactores(const FactoresBeta& r)
{
    // A factor no input defines is shown, and stored, as none: the one
    // shown before belongs to other inputs.
    CalcAcero.BetaX = r.BetaX.value_or(kSinFactor);
    CalcAcero.BetaY = r.BetaY.value_or(kSinFactor);
}

bool EsCurva(const QString& text)
{
    static const QString curves[] = {QStringLiteral("a0"), QStringLiteral("a"), QStringLiteral("b"),
                                     QStringLiteral("c"), QStringLiteral("d")};
    for (const QString& c : curves)
        if (text == c)
            return true;
    return false;
}

bool PerfilLaminadoI(const QString& perfil)
{
    static const QString rolled[] = {QStringLiteral("HEM"), QStringLiteral("HEB"), QStringLiteral("HEA"),
                                     QStringLiteral("IPE"), QStringLiteral("IPN")};
    return std::find(std::begin(rolled), std::end(rolled), perfil) != std::end(rolled);
}

std::optional<Curvas> CurvasPandeo(const SeccionPilar& s, int grade)
{
    const Curvas c{QStringLiteral("c"), QStringLiteral("c")};
    if (s.num != 1 || !PerfilLaminadoI(s.perfil))
        return c;
    if (s.ancho == 0)
        return std::nullopt;
    const float r = float(s.canto / s.ancho);
    if (!std::isfinite(r))
        return std::nullopt;
    const double tf = s.espAla;
    const bool s450 = grade == 6;
    auto pair = [](const char* x, const char* y) { return Curvas{QString::fromLatin1(x), QString::fromLatin1(y)}; };
    if (tf > 10)
        return s450 ? pair("c", "c") : pair("d", "d");
    if (r > 1.2f && tf <= 4)
        return s450 ? pair("a0", "a0") : pair("a", "b");
    return s450 ? pair("a", "a") : pair("b", "c");
}

std::optional<ClaseSeccion> ClaseSeccionPilar(float fyk, const SeccionPilar& s)
{
    if (!(fyk > 0))
        return std::nullopt;
    const double epsilon = std::sqrt(24000.0 / double(fyk));
    const float limits[3] = {float(33 * epsilon), float(38 * epsilon), float(42 * epsilon)};
    const double h = 10 * s.canto, tw = 10 * s.espAlma, tf = 10 * s.espAla;
    const auto ratio = quotient(h - 4 * tf, tw);
    if (!ratio)
        return std::nullopt;
    ClaseSeccion c{3, *ratio};
    for (int k = 0; k < 3; ++k)
        if (*ratio < limits[k]) {
            c.indice = k;
            break;
        }
    return c;
}

} // namespace steel_timber
