#include "concrete_members/PlanScheme.h"

#include <cmath>
#include <initializer_list>

namespace concrete_members::esquema {

Posicion PosicionViga(int selected)
{
    Posicion p;
    if (selected >= 0 && selected <= 8) {
        p.I = selected;
        p.C = selected % 3 + 1;
    }
    p.R = p.I / 3 + 1;
    return p;
}

Posicion AjustaPosicion(Posicion p, int np, int nf)
{
    if (p.C > np) {
        p.I = p.I - p.C + np;
        p.C = np;
    }
    if (p.R > nf + 1) {
        p.I = p.I + 3 * (nf + 1 - p.R);
        p.R = nf + 1;
    }
    return p;
}

Extremos ExtremosViga(int C, int np, double vueloIzq, double vueloDer)
{
    Extremos e;
    if (C == 1)
        e.izq = vueloIzq == 0 ? 0 : 2;
    if (C == np)
        e.der = vueloDer == 0 ? 0 : 2;
    return e;
}

std::optional<CargaViga> CargasViga(int nf, int R, double v, double A, double B, double q, double p)
{
    auto divisors = [](std::initializer_list<double> ds) {
        for (double d : ds)
            if (d == 0 || !std::isfinite(d))
                return false;
        return true;
    };
    // The moment of the overhang and of the enclosure on its edge about the
    // first frame.
    const double M = q * v * v / 2 + p * v;
    CargaViga r;
    if (nf == 1 && R == 1) {
        if (!divisors({B}))
            return std::nullopt;
        r.w = q * B / 2 + q * v + p + M / B;
        r.P = p * B / 2 + p * v + p * v * v / (2 * B);
    } else if (nf == 1 && R == 2) {
        if (!divisors({A}))
            return std::nullopt;
        r.w = q * A / 2 - M / A + p;
        r.P = p * A / 2 - p * v * v / (2 * A);
    } else if ((nf == 2 || nf == 3) && R == 1) {
        const double edge = q * B / 2 + q * v;
        if (!divisors({B, edge}))
            return std::nullopt;
        const double X = M / (3 * B) + q * B / 12;
        r.w = edge - X + p;
        r.P = (p * B / 2 + p * v) * (edge - X) / edge;
    } else if ((nf == 2 || nf == 3) && R == 2) {
        const double both = q * (A + B) / 2;
        if (!divisors({A, both}))
            return std::nullopt;
        const double Xa = M / (3 * A) + q * A / 12;
        r.w = q * A / 2 + Xa + q * B / 2 + (nf == 2 ? q * B / 12 : 0.0);
        r.P = p * (A + B) / 2 * (r.w / both);
    } else if (nf == 2 && R == 3) {
        const double half = q * A / 2;
        if (!divisors({half}))
            return std::nullopt;
        r.w = q * A / 2 - q * A / 12 + p;
        r.P = p * A / 2 * ((q * A / 2 - q * A / 12) / half);
    } else if (nf == 3 && R == 3) {
        r.w = q * (A + B) / 2;
        r.P = p * (A + B) / 2;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(r.w) || !std::isfinite(r.P))
        return std::nullopt;
    return r;
}

} // namespace concrete_members::esquema
