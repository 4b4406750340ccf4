// The steel column's calculations without a window: buckling-length factors,
// buckling curves, section class, steel strengths, partial factors and the
// use category of a storey letter.
#include "core/projectfiles/BuildingData.h"
#include "steel_timber/CalculoAcero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace steel_timber;

namespace {

// A single IPE 200 (Ix 1940, Iy 142 cm4) 3.00 m high between columns of 3.00 m,
// with four IPE 300 beams (Ix 8360 cm4) of 5.00 m.
EntradaBeta ipe200()
{
    EntradaBeta e;
    e.Ix = 1940;
    e.Iy = 142;
    e.Ib = {8360, 8360, 8360, 8360};
    e.H = 3.0;
    e.LongPilSup = 3.0f;
    e.LongPilInf = 3.0f;
    e.posicion = 0;
    e.luces = {5, 5, 5, 5};
    return e;
}

SeccionPilar section(double num, const char* perfil, double h, double b, double tf, double tw)
{
    return {num, QString::fromLatin1(perfil), h, b, tf, tw};
}

} // namespace

TEST(CalBeta, FactorsFromTheDistributionFactorsOfBothEnds)
{
    struct Case {
        const char* what;
        EntradaBeta e;
        double bracedX, swayX, bracedY, swayY;   // NAN: a mechanism, no factor
    };
    auto with = [](auto change) {
        EntradaBeta e = ipe200();
        change(e);
        return e;
    };
    const Case cases[] = {
        {"both ends restrained", ipe200(), 0.5964, 1.2100, 0.5090, 1.0168},
        {"hinge at the top", with([](EntradaBeta& e) { e.rotulaSup = 1; }), 0.7584, 2.2200, 0.7051, 2.0169},
        {"hinged at both ends", with([](EntradaBeta& e) { e.rotulaSup = e.rotulaInf = 1; }), 1.0, NAN, 1.0, NAN},
        {"top storey: no column above", with([](EntradaBeta& e) { e.LongPilSup = 0; }), 0.5754, 1.1593, 0.5068, 1.0126},
        // L1 missing whatever its box holds, even 0.
        {"edge", with([](EntradaBeta& e) { e.posicion = 1; e.luces[0] = 0; }), 0.6579, 1.3886, 0.5090, 1.0168},
        {"corner", with([](EntradaBeta& e) { e.posicion = 2; e.luces[0] = 0; e.luces[3] = 0; }), 0.6579, 1.3886,
         0.5177, 1.0334},
        // No option set: the centre rule, spans as given.
        {"no position", with([](EntradaBeta& e) { e.posicion = -1; }), 0.5964, 1.2100, 0.5090, 1.0168},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int sway = 0; sway < 2; ++sway) {
            EntradaBeta e = c.e;
            e.arriostradaX = e.arriostradaY = sway ? 0 : 1;
            const FactoresBeta r = CalBeta(e);
            const std::optional<float> got[] = {r.BetaX, r.BetaY};
            const double want[] = {sway ? c.swayX : c.bracedX, sway ? c.swayY : c.bracedY};
            for (int axis = 0; axis < 2; ++axis) {
                if (std::isnan(want[axis])) {
                    EXPECT_FALSE(got[axis].has_value()) << "sway " << sway << " axis " << axis;
                } else {
                    ASSERT_TRUE(got[axis].has_value()) << "sway " << sway << " axis " << axis;
                    EXPECT_NEAR(*got[axis], want[axis], 1e-4) << "sway " << sway << " axis " << axis;
                }
            }
        }
    }
}

TEST(CalBeta, UndefinedInputsComputeNoFactor)
{
    // Neither axis: the window shows no factor.
    auto none = [](EntradaBeta e) {
        const FactoresBeta r = CalBeta(e);
        return !r.BetaX && !r.BetaY;
    };
    EntradaBeta e = ipe200();
    e.H = 0;
    EXPECT_TRUE(none(e)) << "height 0";
    e.H = -3;
    EXPECT_TRUE(none(e)) << "a negative height, as 0";
    e = ipe200();
    e.luces[2] = 0;   // a span of the centre position, about Y only
    EXPECT_TRUE(none(e)) << "span 0";
    e = ipe200();
    e.Ix = e.Iy = 0;
    e.Ib = {};
    EXPECT_TRUE(none(e)) << "no section at all";
    // Hinged at both ends the height divides nothing.
    e = ipe200();
    e.H = 0;
    e.rotulaSup = e.rotulaInf = 1;
    for (double height : {0.0, -3.0}) {
        e.H = height;
        const FactoresBeta hinged = CalBeta(e);
        ASSERT_TRUE(hinged.BetaX && hinged.BetaY) << height;
        EXPECT_FLOAT_EQ(*hinged.BetaX, 1.0f) << height;
    }
}

TEST(CurvasPandeo, RowsByDepthOverWidthFlangeThicknessAndGrade)
{
    struct Case {
        const char* what;
        SeccionPilar s;
        Curvas rest, s450;   // grades 0..5, grade 6
    };
    auto curves = [](const char* x, const char* y) { return Curvas{QString::fromLatin1(x), QString::fromLatin1(y)}; };
    const Case cases[] = {
        {"IPE 200", section(1, "IPE", 20, 10, 0.85, 0.56), curves("a", "b"), curves("a0", "a0")},
        {"HEB 240", section(1, "HEB", 24, 24, 1.7, 1.0), curves("b", "c"), curves("a", "a")},
        {"h/b exactly 1.2", section(1, "HEA", 24, 20, 1.0, 1.0), curves("b", "c"), curves("a", "a")},
        {"h/b just above 1.2", section(1, "HEA", 24.01, 20, 1.0, 1.0), curves("a", "b"), curves("a0", "a0")},
        {"tf 4.0 cm", section(1, "HEM", 60, 30, 4.0, 2.0), curves("a", "b"), curves("a0", "a0")},
        {"tf 4.5 cm", section(1, "HEM", 60, 30, 4.5, 2.0), curves("b", "c"), curves("a", "a")},
        {"tf 10 cm", section(1, "IPN", 60, 30, 10.0, 2.0), curves("b", "c"), curves("a", "a")},
        {"tf 10.5 cm", section(1, "IPN", 60, 30, 10.5, 2.0), curves("d", "d"), curves("c", "c")},
        {"tf 10.5 cm, squat", section(1, "IPN", 30, 30, 10.5, 2.0), curves("d", "d"), curves("c", "c")},
        {"two sections", section(2, "IPE", 20, 40, 0.85, 0.56), curves("c", "c"), curves("c", "c")},
        {"UPN", section(1, "UPN", 20, 7.5, 1.15, 0.85), curves("c", "c"), curves("c", "c")},
        {"a section of another kind", section(1, "otro", 20, 10, 1, 1), curves("c", "c"), curves("c", "c")},
        {"series with other capitals", section(1, "ipe", 20, 10, 0.85, 0.56), curves("c", "c"), curves("c", "c")},
    };
    for (const Case& c : cases) {
        for (int grade = 0; grade <= 6; ++grade) {
            const auto r = CurvasPandeo(c.s, grade);
            ASSERT_TRUE(r.has_value()) << c.what;
            EXPECT_EQ(*r, grade == 6 ? c.s450 : c.rest) << c.what << " grade " << grade;
        }
    }
    // No width: h/b has no value and the curves stay as they were.
    EXPECT_FALSE(CurvasPandeo(section(1, "IPE", 20, 0, 0.85, 0.56), 3).has_value());
    EXPECT_FALSE(CurvasPandeo(section(1, "IPE", 0, 0, 0.85, 0.56), 3).has_value());
}

TEST(CurvasPandeo, OnlyTheFiveNamesAreCurves)
{
    for (const char* t : {"a0", "a", "b", "c", "d"})
        EXPECT_TRUE(EsCurva(QString::fromLatin1(t))) << t;
    for (const char* t : {"e", "A", "", " a", "a ", "A0"})
        EXPECT_FALSE(EsCurva(QString::fromLatin1(t))) << t;
}

TEST(ClaseSeccionPilar, WebSlendernessAgainstTheGradesLimits)
{
    // Grades A37, A42, A52, S 235, S 275, S 355, S 450.
    const float fy[] = {24000, 26000, 36000, 24000, 28000, 36000, 45500};
    const SeccionPilar ipe = section(1, "IPE", 20, 10, 0.85, 0.56);
    const SeccionPilar heb = section(1, "HEB", 24, 24, 1.7, 1.0);
    const int ipeClass[] = {0, 0, 1, 0, 0, 1, 2};
    for (int g = 0; g < 7; ++g) {
        const auto c = ClaseSeccionPilar(fy[g], ipe);
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->indice, ipeClass[g]) << "IPE 200, grade " << g;
        EXPECT_NEAR(c->esbeltez, 29.643, 1e-3);
        EXPECT_EQ(ClaseSeccionPilar(fy[g], heb)->indice, 0) << "HEB 240, grade " << g;
        EXPECT_NEAR(ClaseSeccionPilar(fy[g], heb)->esbeltez, 17.2, 1e-9);
    }
    // A ratio equal to a limit falls into the next class: h 33 cm, tw 1 cm, no flange.
    struct Boundary {
        double h;
        int index;
    };
    for (const Boundary b : {Boundary{32.99, 0}, Boundary{33, 1}, Boundary{38, 2}, Boundary{41.99, 2}, Boundary{42, 3}})
        EXPECT_EQ(ClaseSeccionPilar(24000, section(1, "otro", b.h, 10, 0, 1))->indice, b.index) << b.h;
    // The number of sections and the series do not matter.
    EXPECT_EQ(ClaseSeccionPilar(45500, section(2, "UPN", 20, 10, 0.85, 0.56))->indice, 2);

    EXPECT_FALSE(ClaseSeccionPilar(24000, section(1, "IPE", 20, 10, 0.85, 0)).has_value()) << "no web";
    EXPECT_FALSE(ClaseSeccionPilar(0, ipe).has_value()) << "no grade";
}

TEST(MaterialesAcero, StrengthsFactorsAndCategories)
{
    core::Datos.reset();
    EXPECT_EQ(GradoAcero(7), 6);
    EXPECT_FLOAT_EQ(Resistencia(GradoAcero(7)).Fyk, 45500);
    EXPECT_NEAR(Resistencia(GradoAcero(7)).Fyd, 43333.33, 0.01);
    EXPECT_FLOAT_EQ(Resistencia(GradoAcero(0)).Fyk, 24000);   // "Idem gral." with the project's A37
    EXPECT_NEAR(Resistencia(GradoAcero(0)).Fyd, 22857.14, 0.01);
    core::Datos.TipoAceroLam = 4;
    EXPECT_FLOAT_EQ(Resistencia(GradoAcero(0)).Fyk, 28000);
    EXPECT_NEAR(Resistencia(GradoAcero(0)).Fyd, 26666.67, 0.01);
    EXPECT_FLOAT_EQ(Resistencia(GradoAcero(-1)).Fyk, 0);      // no entry chosen
    core::Datos.reset();

    EXPECT_FLOAT_EQ(GammaQCategoria(1, 3), 1.5f);    // " B"
    EXPECT_FLOAT_EQ(GammaQCategoria(2, 0), 1.33f);   // " C"
    EXPECT_FLOAT_EQ(GammaQCategoria(6, 0), 1.33f);   // " G"
    EXPECT_FLOAT_EQ(GammaQCategoria(0, 0), 1.5f);    // " A" follows the project
    EXPECT_FLOAT_EQ(GammaQCategoria(0, 1), 1.33f);

    EXPECT_EQ(IndiceCategoria(QStringLiteral("A")), 0);
    EXPECT_EQ(IndiceCategoria(QStringLiteral("C")), 2);
    EXPECT_EQ(IndiceCategoria(QStringLiteral("G")), 6);
    for (const char* t : {"H", "", "a", " "})
        EXPECT_FALSE(IndiceCategoria(QString::fromLatin1(t)).has_value()) << t;
}
