#include "building/actions/CalculoSismo.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace building::acciones {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = u'\t';

bool finite(double v) { return std::isfinite(v); }

} // namespace

double CoefSuelo(int tipo)
{
    switch (tipo) {
    case 1: return 1.0;
    case 2: return 1.3;
    case 3: return 1.6;
    case 4: return 2.0;
    default: return 0.0;
    }
}

int Amortiguamiento(int estructura, int compartimentacion)
{
    int omega = estructura == 2 ? 6 : 4;
    if (compartimentacion == 0 && omega == 4)
        omega = 5;
    return omega;
}

double BetaTabla(int mu, int omega)
{
    static const double table[4][3] = {{1.09, 1.0, 0.93}, {0.55, 0.5, 0.46}, {0.36, 0.33, 0}, {0.27, 0.25, 0}};
    if (mu < 1 || mu > 4 || omega < 4 || omega > 6)
        return 1.0;
    return table[mu - 1][omega - 4];
}

Estratos MediaEstratos(const std::vector<double>& espesores, const std::vector<int>& tipos)
{
    Estratos r;
    const size_t n = std::min(espesores.size(), tipos.size());
    if (n == 0)
        return r;
    std::vector<double> e(espesores.begin(), espesores.begin() + long(n));
    double s = 0;
    for (double x : e)
        s += x;
    double sum = 0;
    if (s <= 30) {
        e.back() += 30 - s;
        r.ultimoEspesor = e.back();
        r.ajustado = s != 30;
        for (size_t i = 0; i < n; ++i)
            sum += e[i] * CoefSuelo(tipos[i] + 1);
    } else {
        // Deeper than 30 m: the stratum that crosses 30 m is cut there and
        // those below count nothing; the thicknesses stay as typed.
        r.ultimoEspesor = e.back();
        double encima = 0;
        for (size_t i = 0; i < n; ++i) {
            const double dentro = std::max(0.0, std::min(e[i], 30 - encima));
            sum += dentro * CoefSuelo(tipos[i] + 1);
            encima += e[i];
        }
    }
    r.C = sum / 30;
    return r;
}

double CoefAmplificacion(double t, double C)
{
    if (t <= 0.1)
        return C / 1.25;
    if (t < 0.4)
        return C / 1.25 + 3.33 * (t - 0.1) * (1 - C / 1.25);
    return 1.0;
}

std::optional<double> PeriodoFundamental(int tipo, int n, double H, double L, double P)
{
    switch (tipo) {
    case 0: return 0.09 * n;
    case 1: return 0.11 * n;
    case 2: return 0.06 * H * std::sqrt(H / ((H + 2 * L) * L));
    case 3: return 0.09 * n * std::sqrt(H / (H + P));
    case 4: return 0.085 * n * std::sqrt(H / (H + P));
    default: return std::nullopt;
    }
}

int NumeroModos(double TF)
{
    if (TF <= 0.75)
        return 1;
    if (TF <= 1.25)
        return 2;
    return 3;
}

QString TextoModos(int modos)
{
    switch (modos) {
    case 1: return QStringLiteral("  1  ");
    case 2: return QStringLiteral(" 1+2 ");
    default: return QStringLiteral("1+2+3");
    }
}

double CargaNivel(double permanente, double pesoPropio, double tabiqueNieve, double sobrecargaUso)
{
    return permanente + pesoPropio + tabiqueNieve + 0.5 * sobrecargaUso;
}

namespace {

QString tablas(const ResultadoSismo& r)
{
    const auto& m = core::Msg;
    const int n = int(r.h.size());
    const QString rule = QStringLiteral("  ------") + kTab + QString(61, u'-');
    QString t = m(1301) + kCrLf + m(995) + kTab + m(996) + kTab + m(997) + kTab + m(997) + kTab + m(997) + kCrLf
                + QStringLiteral("        ") + kTab + QStringLiteral("  (m) ") + kTab + m(998) + QStringLiteral(" 1")
                + kTab + m(998) + QStringLiteral(" 2") + kTab + m(998) + QStringLiteral(" 3") + kCrLf + rule;
    for (int i = n; i >= 1; --i) {
        const size_t k = size_t(i - 1);
        t += kCrLf + QStringLiteral("    ") + platform::plainNumber(i) + kTab + core::Formato2(r.h[k]) + kTab
             + core::Formato2(10 * r.F[0][k]) + kTab + core::Formato2(10 * r.F[1][k]) + kTab + QStringLiteral("   ")
             + core::Formato2(10 * r.F[2][k]);
    }
    t += kCrLf + kCrLf + m(1302) + kCrLf + m(990) + kTab + m(991) + kTab + QStringLiteral("P.") + m(990) + kTab + kTab
         + QStringLiteral("Fk ") + kCrLf + QStringLiteral("        ") + kTab + QStringLiteral("  (m) ") + kTab
         + QStringLiteral(" (kN)") + kTab + QStringLiteral("     ") + kTab + QStringLiteral(" (kN)") + kCrLf + rule;
    for (int i = n; i >= 1; --i) {
        const size_t k = size_t(i - 1);
        t += kCrLf + QStringLiteral("    ") + platform::plainNumber(i) + kTab + core::Formato2(r.h[k]) + kTab
             + core::Formato0(10 * r.P[k]) + kTab + QStringLiteral("     ") + kTab + core::Formato2(10 * r.Fk[k]);
    }
    return t;
}

} // namespace

ResultadoSismo CalculaSismo(const EntradaSismo& e)
{
    ResultadoSismo r;
    r.S = CoefAmplificacion(e.rho * e.ab, e.C);
    r.TA = e.K * e.C / 10;
    r.TB = e.K * e.C / 2.5;
    const int n = int(std::min(e.alturas.size(), e.masas.size()));
    double suma = 0;
    for (int i = 0; i < n; ++i)
        suma += e.alturas[size_t(i)];
    const double H = AlturaEfectiva(e.H, suma);
    r.TF = PeriodoFundamental(e.estructura, n, H, e.L, e.P).value_or(e.TFanterior);
    r.modos = NumeroModos(r.TF);
    r.acg = r.S * e.rho * e.ab;
    r.beta = std::pow(5.0 / e.amortiguamiento, 0.4) / e.ductilidad;

    r.h.assign(size_t(n), 0);
    r.P.assign(size_t(n), 0);
    r.Fk.assign(size_t(n), 0);
    for (auto& f : r.F)
        f.assign(size_t(n), 0);
    double h = 0;
    for (int i = 0; i < n; ++i) {
        h += e.alturas[size_t(i)];
        r.h[size_t(i)] = h;
        r.P[size_t(i)] = e.masas[size_t(i)];
    }
    bool ok = n > 0 && e.H > 0 && finite(e.H) && finite(r.beta) && finite(r.acg) && finite(r.TF) && finite(r.TB);
    for (int m = 1; ok && m <= r.modos; ++m) {
        const double T = r.TF / (2 * m - 1);
        const double alpha = T < r.TB ? 2.5 : 2.5 * r.TB / T;
        std::vector<double> phi(static_cast<size_t>(n));
        double sum1 = 0, sum2 = 0;
        for (int i = 0; i < n; ++i) {
            phi[size_t(i)] = std::sin((2 * m - 1) * std::numbers::pi * r.h[size_t(i)] / (2 * H));
            sum1 += r.P[size_t(i)] * phi[size_t(i)];
            sum2 += r.P[size_t(i)] * phi[size_t(i)] * phi[size_t(i)];
        }
        if (sum2 == 0 || !finite(sum1) || !finite(sum2) || !finite(alpha)) {
            ok = false;
            break;
        }
        for (int i = 0; i < n; ++i) {
            const double eta = phi[size_t(i)] * sum1 / sum2;
            const double s = eta * r.beta * alpha * r.acg;
            r.F[size_t(m - 1)][size_t(i)] = s * r.P[size_t(i)];
        }
    }
    // Combination: the storey shears of the modes, then their square root of
    // the sum of squares, then the force of each level.
    std::vector<double> Q(size_t(n) + 1, 0);
    for (int i = n - 1; ok && i >= 0; --i) {
        double sum = 0;
        for (int m = 0; m < 3; ++m) {
            double V = 0;
            for (int k = i; k < n; ++k)
                V += r.F[size_t(m)][size_t(k)];
            sum += V * V;
        }
        Q[size_t(i)] = std::sqrt(sum);
    }
    for (int i = 0; ok && i < n; ++i) {
        r.Fk[size_t(i)] = Q[size_t(i)] - Q[size_t(i) + 1];
        if (!finite(r.Fk[size_t(i)]))
            ok = false;
    }
    r.fuerzas = ok;
    if (ok)
        r.texto = tablas(r);
    return r;
}

} // namespace building::acciones
