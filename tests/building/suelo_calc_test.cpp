// The soil window's calculations without the window: correction factors
// at their boundaries, bearing factors and pressure, rock and granular
// service pressures with their caps, and the inputs that divide by zero.
#include "building/soil/SueloCalc.h"
#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace building::soil;

QString f2(double v) { return platform::fixedNumber(v, 2, u"."); }

TEST(SueloCalc, PresetsOfTheSoilTypes)
{
    EXPECT_FALSE(PresetDeTerreno(0));
    EXPECT_FALSE(PresetDeTerreno(8));
    EXPECT_FALSE(PresetDeTerreno(-1));
    const auto arenas = PresetDeTerreno(1);
    ASSERT_TRUE(arenas);
    EXPECT_EQ(arenas->densidad, 1800);
    EXPECT_EQ(arenas->rozamiento, 32);
    const auto roca = PresetDeTerreno(RocaSana);
    ASSERT_TRUE(roca);
    EXPECT_EQ(roca->densidad, 2600);
    EXPECT_EQ(roca->cohesion, 800);
    EXPECT_EQ(roca->coeficiente, 0.6);
    EXPECT_EQ(roca->rozamiento, 40);
    EXPECT_EQ(PresetDeTerreno(5)->cohesion, 200);
}

// Each correction factor at the boundaries where its formula starts or
// stops applying, shown as the window shows it ("0.00").
TEST(SueloCalc, CorrectionFactorsAtTheirBoundaries)
{
    struct Caso {
        const char* que;
        Factores f;
        const char *c, *q, *g;
    };
    auto prof = [](double D, double B) { return FactoresProfundidad(D, B, 30).value(); };
    const Caso casos[] = {
        // shape: 2 x 2, just below five times the width, five times, a strip
        {"forma 2x2", FactoresForma(2, 2, 30), "1.20", "1.87", "0.70"},
        {"forma 9.99x2", FactoresForma(9.99, 2, 30), "1.04", "1.17", "0.94"},
        {"forma 10x2", FactoresForma(10, 2, 30), "1.00", "1.00", "1.00"},
        {"forma corrida", FactoresForma(0, 2, 30), "1.00", "1.00", "1.00"},
        // depth: from 2 m on
        {"prof 1.99", prof(1.99, 2), "1.00", "1.00", "1.00"},
        {"prof 2.00", prof(2.00, 2), "1.27", "1.24", "1.00"},
        {"prof 3.00", prof(3.00, 2), "1.33", "1.30", "1.00"},
        // slope: above 5 degrees
        {"talud 5", FactoresTalud(5, 30), "1.00", "1.00", "1.00"},
        {"talud 6", FactoresTalud(6, 30), "0.89", "0.79", "0.79"},
        {"talud 16", FactoresTalud(16, 30), "0.72", "0.47", "0.47"},
        // inclination: the tangent of the ratio itself
        {"incl 0", FactoresInclinacion(0, 0, 250, 30), "1.00", "1.00", "1.00"},
        {"incl Hx 25", FactoresInclinacion(25, 0, 250, 30), "0.89", "0.90", "0.90"},
        {"incl Hy 25", FactoresInclinacion(0, 25, 250, 30), "1.00", "1.00", "1.00"},
        {"incl Hx Hy 25", FactoresInclinacion(25, 25, 250, 30), "0.89", "0.90", "0.90"},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(f2(k.f.c), QString::fromLatin1(k.c)) << k.que;
        EXPECT_EQ(f2(k.f.q), QString::fromLatin1(k.q)) << k.que;
        EXPECT_EQ(f2(k.f.g), QString::fromLatin1(k.g)) << k.que;
    }
}

TEST(SueloCalc, BearingPressureOfTheDesignDefaults)
{
    const auto N = FactoresCapacidad(30);
    ASSERT_TRUE(N);
    EXPECT_EQ(f2(N->q), "18.40");
    EXPECT_EQ(f2(N->c), "30.14");
    EXPECT_EQ(f2(N->g), "15.07");
    // The factors as their boxes show them, with two decimals.
    const Factores forma{1.20, 1.87, 0.70}, uno{};
    const double qh = PresionHundimiento(6, 14, 2, 18, *N, uno, forma, uno, uno);
    EXPECT_EQ(f2(qh), "888.63");
    EXPECT_EQ(f2(qh / 3), "296.21");
}

TEST(SueloCalc, RockServicePressureAndItsCaps)
{
    const auto base = CalculaRoca(20000, 5, 300, 2);
    ASSERT_TRUE(base);
    EXPECT_NEAR(base->rho, 0.0167, 1e-4);
    EXPECT_DOUBLE_EQ(base->r, 0.15);
    EXPECT_NEAR(base->Ksp, 0.1286, 1e-4);
    EXPECT_EQ(core::Formato0(base->qd), "2572");

    struct Caso {
        double a, s;
        double rho, r;
    } casos[] = {
        {10, 300, 0.02, 0.15},    // aperture ratio capped
        {5, 50, 0.02, 0.05},      // spacing ratio lifted
        {5, 5000, 0.001, 2},      // spacing ratio capped
    };
    for (const Caso& c : casos) {
        const auto roca = CalculaRoca(20000, c.a, c.s, 2);
        ASSERT_TRUE(roca) << c.a << " " << c.s;
        EXPECT_DOUBLE_EQ(roca->rho, c.rho) << c.a << " " << c.s;
        EXPECT_DOUBLE_EQ(roca->r, c.r) << c.a << " " << c.s;
        EXPECT_DOUBLE_EQ(roca->Ksp, (3 + c.r) / (10 * std::sqrt(1 + 300 * c.rho)));
    }
}

TEST(SueloCalc, GranularServicePressureAndTheDepthCap)
{
    struct Caso {
        double D, B;
        double Fd;
        const char* qs;
    } casos[] = {
        {0.8, 2.00, 1.13333, "239.81"},   // B >= 1.2: second formula
        {0.8, 1.20, 1.22222, "305.56"},
        {0.8, 1.19, 1.22409, "293.78"},   // B < 1.2: 12 N
        {3, 1, 1.3, "312.00"},            // 2 before the cap
    };
    for (const Caso& c : casos) {
        const auto g = CalculaGranular(c.D, c.B, 25, 20);
        ASSERT_TRUE(g) << c.B;
        EXPECT_NEAR(g->Fd, c.Fd, 1e-5) << c.B;
        EXPECT_EQ(f2(g->qs), QString::fromLatin1(c.qs)) << c.B;
    }
}

// A zero divisor gives no result, never an infinite or NaN one.
TEST(SueloCalc, ZeroDivisorsGiveNoResult)
{
    EXPECT_FALSE(FactoresCapacidad(0));
    EXPECT_FALSE(FactoresCapacidad(90));
    EXPECT_FALSE(FactoresProfundidad(2, 0, 30));    // B' = 0
    EXPECT_FALSE(FactoresProfundidad(2, 2, 0));     // φ = 0
    EXPECT_TRUE(FactoresProfundidad(1.99, 0, 0));   // below 2 m nothing is divided
    const Factores i = FactoresInclinacion(25, 0, 250, 0);
    EXPECT_TRUE(std::isnan(i.c));
    EXPECT_EQ(f2(i.q), "0.90");
    EXPECT_FALSE(CalculaRoca(20000, 5, 0, 2));      // s = 0
    EXPECT_FALSE(CalculaRoca(20000, 5, 300, 0));    // B' = 0
    EXPECT_FALSE(CalculaRoca(20000, -400, 300, 2)); // root of a negative
    EXPECT_FALSE(CalculaGranular(0.8, 0, 25, 20));  // B = 0
    // φ = 0 in the shape and slope factors divides by nothing.
    EXPECT_EQ(f2(FactoresForma(2, 2, 0).q), "1.00");
    EXPECT_EQ(f2(FactoresTalud(6, 0).c), "1.00");
}

} // namespace
