// Arithmetic of the material tools: masonry strengths and factors, concrete
// at j days, steel section classes, and the check of the masonry state file.
#include "building/tools/ClaseAceroCalc.h"
#include "building/tools/FabricaCalc.h"
#include "building/tools/FabricaEstado.h"
#include "building/tools/HormigonCalc.h"
#include "core/Messages.h"
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace building::tools;

// Default inputs: perforated brick, clay units, ordinary mortar, one leaf, " I", " A".
EntradaFabrica porDefecto(bool tecnicas)
{
    EntradaFabrica e;
    e.tecnicas = tecnicas;
    e.fb = tecnicas ? 200 : 20;
    e.fm = tecnicas ? 100 : 10;
    e.tipoFabrica = 2;
    return e;
}

TEST(FabricaCalc, DefaultsInBothUnitSystems)
{
    const ResultadoFabrica si = CalculaFabrica(porDefecto(false));
    EXPECT_NEAR(*si.fk, 0.55 * std::pow(20, 0.65) * std::pow(10, 0.25), 1e-12);
    EXPECT_NEAR(*si.fk, 6.8554, 1e-4);
    EXPECT_DOUBLE_EQ(*si.fvk, 0.3);
    EXPECT_DOUBLE_EQ(*si.fxk1, 0.1);
    EXPECT_DOUBLE_EQ(*si.fxk2, 0.4);
    EXPECT_NEAR(*si.E, 6855.39, 0.01);
    EXPECT_DOUBLE_EQ(*si.fluencia, 1.5);
    EXPECT_DOUBLE_EQ(*si.gammaM, 1.7);

    const ResultadoFabrica tec = CalculaFabrica(porDefecto(true));
    EXPECT_NEAR(*tec.fk, 68.554, 1e-3);
    EXPECT_DOUBLE_EQ(*tec.fvk, 3.0);
    EXPECT_DOUBLE_EQ(*tec.fxk1, 1.0);
    EXPECT_DOUBLE_EQ(*tec.fxk2, 4.0);
    EXPECT_NEAR(*tec.E, 68553.9, 0.1);
    EXPECT_DOUBLE_EQ(*tec.gammaM, 1.7);
}

TEST(FabricaCalc, ThinJointFormulaOnlyForSolidBricksAndLightweightBlocks)
{
    const struct {
        int tipo, muro;
        double fk;
    } casos[] = {
        {0, 0, 0.8 * std::pow(20, 0.85)},
        {1, 0, 0.8 * std::pow(20, 0.85)},
        {3, 1, 0.8 * std::pow(20, 0.85)},           // the leaves do not count
        {2, 0, 0.55 * std::pow(20, 0.65) * std::pow(10, 0.25)},
        {4, 1, 0.35 * std::pow(20, 0.65) * std::pow(10, 0.25)},
        {5, 0, 0.6 * std::pow(20, 0.65) * std::pow(10, 0.25)},
    };
    for (const auto& c : casos) {
        EntradaFabrica e = porDefecto(false);
        e.mortero = 1;
        e.tipoFabrica = c.tipo;
        e.muro = c.muro;
        EXPECT_NEAR(*CalculaFabrica(e).fk, c.fk, 1e-12) << "unit kind " << c.tipo;
    }
    // With ordinary mortar a solid brick takes the general formula, K by the leaves.
    EntradaFabrica e = porDefecto(false);
    e.tipoFabrica = 1;
    e.muro = 1;
    EXPECT_NEAR(*CalculaFabrica(e).fk, 0.5 * std::pow(20, 0.65) * std::pow(10, 0.25), 1e-12);
}

TEST(FabricaCalc, ShearAndFlexuralStrengthsByMaterialAndMortar)
{
    const struct {
        int material, mortero;
        double fm, fvk, fxk1, fxk2;
    } casos[] = {
        {0, 0, 1.0, 0.1, 0.1, 0.2},  {0, 0, 2.5, 0.2, 0.1, 0.2},  {0, 0, 5.0, 0.3, 0.1, 0.4},
        {1, 0, 4.9, 0.3, 0.05, 0.2}, {2, 0, 2.0, 0.15, 0.05, 0.2}, {2, 1, 3.0, 0.2, 0.2, 0.3},
        {3, 2, 10, 0.2, 0.1, 0.15},  {4, 1, 10, 0.2, 0, 0},        {4, 2, 10, 0.2, 0, 0},
        {5, 0, 0.5, 0.1, 0.05, 0.2}, {5, 1, 10, 0.15, 0.15, 0.15}, {5, 2, 2.6, 0.15, 0, 0},
        {0, 2, 10, 0.3, 0.1, 0.1},   {3, 0, 6, 0.2, 0.1, 0.4},
    };
    for (const auto& c : casos) {
        EntradaFabrica e = porDefecto(false);
        e.material = c.material;
        e.mortero = c.mortero;
        e.fm = c.fm;
        const ResultadoFabrica r = CalculaFabrica(e);
        EXPECT_DOUBLE_EQ(*r.fvk, c.fvk) << c.material << "/" << c.mortero << " fm " << c.fm;
        EXPECT_DOUBLE_EQ(*r.fxk1, c.fxk1) << c.material << "/" << c.mortero << " fm " << c.fm;
        EXPECT_DOUBLE_EQ(*r.fxk2, c.fxk2) << c.material << "/" << c.mortero << " fm " << c.fm;
    }
}

TEST(FabricaCalc, PartialFactorCreepAndPresets)
{
    const double gamma[3][2] = {{1.7, 2}, {2.2, 2.5}, {2.7, 3}};
    for (int ejec = 0; ejec < 3; ++ejec)
        for (int control = 0; control < 2; ++control)
            EXPECT_DOUBLE_EQ(*CoefGammaM(ejec, control), gamma[ejec][control]) << ejec << "/" << control;
    EXPECT_FALSE(CoefGammaM(3, 0));
    EXPECT_FALSE(CoefGammaM(0, -1));

    const double fluencia[] = {1, 1.5, 1.5, 1.5, 1.5, 0, 0};   // rubble as ashlar
    const PresetFabrica presets[] = {{0, 1800}, {0, 1800}, {0, 1500}, {2, 1600}, {2, 1500}, {5, 2800}, {5, 2600}};
    for (int t = 0; t < 7; ++t) {
        EntradaFabrica e = porDefecto(false);
        e.tipoFabrica = t;
        EXPECT_DOUBLE_EQ(*CalculaFabrica(e).fluencia, fluencia[t]) << t;
        EXPECT_EQ(PresetTipoFabrica(t)->material, presets[t].material) << t;
        EXPECT_EQ(PresetTipoFabrica(t)->densidad, presets[t].densidad) << t;
    }
    EXPECT_FALSE(PresetTipoFabrica(7));
    EXPECT_FALSE(PresetTipoFabrica(-1));
}

TEST(FabricaCalc, ZeroNegativeAndMissingInputsGiveZeroOrNothing)
{
    EntradaFabrica e = porDefecto(false);
    e.fb = 0;
    EXPECT_DOUBLE_EQ(*CalculaFabrica(e).fk, 0.0);
    EXPECT_DOUBLE_EQ(*CalculaFabrica(e).E, 0.0);

    e = porDefecto(false);
    e.fb = -20;   // a fractional power of a negative strength
    ResultadoFabrica r = CalculaFabrica(e);
    EXPECT_FALSE(r.fk);
    EXPECT_FALSE(r.E);
    EXPECT_DOUBLE_EQ(*r.gammaM, 1.7);   // what does not depend on it stays

    e = porDefecto(false);
    e.fm = std::numeric_limits<double>::quiet_NaN();
    r = CalculaFabrica(e);
    EXPECT_FALSE(r.fk);
    EXPECT_FALSE(r.fvk);
    EXPECT_FALSE(r.fxk1);

    e = porDefecto(false);
    e.tipoFabrica = -1;
    e.material = 9;
    r = CalculaFabrica(e);
    EXPECT_FALSE(r.fk);
    EXPECT_FALSE(r.fvk);
    EXPECT_FALSE(r.fluencia);
}

TEST(FabricaEstado, OnlyCompleteFilesInOrderAreAccepted)
{
    const QString bueno = QStringLiteral(
        "\"txtFk\",\"6.85\"\r\n\"TxtQ\",\"6.86\"\r\n\"TxtQ\",\"0.30\"\r\n\"TxtQ\",\"No\"\r\n\"TxtQ\",\"6855\"\r\n"
        "\"txtCoefFluencia\",\"1.50\"\r\n\"txtGm\",\"1.70\"\r\n\"TxtQ\",\"0.40\"\r\n\"TxtQ\",\"20\"\r\n"
        "\"TxtDensidad\",\"1500\"\r\n\"TxtQ\",\"10\"\r\n\"cmbTipoFabr\",6\r\n\"cmbTipo\",5\r\n\"cmbMuro\",1\r\n"
        "\"cmbMortero\",2\r\n\"cmbCatControl\",1\r\n\"CmbCatEjec\",2\r\n");
    auto bytes = [](const QString& s) { return s.toLatin1(); };
    EXPECT_TRUE(EstadoFabricaValido(bytes(bueno)));
    EXPECT_TRUE(EstadoFabricaValido(bytes(bueno + QStringLiteral("\"extra\",1\r\n"))));

    const struct {
        const char* que;
        QString texto;
    } danados[] = {
        {"empty", QString()},
        {"short", bueno.left(bueno.indexOf(QStringLiteral("\"cmbMortero\"")))},
        {"cut inside the last record", bueno.left(bueno.size() - 3)},
        {"name of another control", QString(bueno).replace(QStringLiteral("txtGm"), QStringLiteral("txtGx"))},
        {"name in other capitals", QString(bueno).replace(QStringLiteral("cmbTipo\""), QStringLiteral("CmbTipo\""))},
        {"index past its list", QString(bueno).replace(QStringLiteral("\"cmbTipoFabr\",6"), QStringLiteral("\"cmbTipoFabr\",7"))},
        {"negative index", QString(bueno).replace(QStringLiteral("\"CmbCatEjec\",2"), QStringLiteral("\"CmbCatEjec\",-1"))},
        {"fractional index", QString(bueno).replace(QStringLiteral("\"cmbMuro\",1"), QStringLiteral("\"cmbMuro\",0.5"))},
        {"text for an index", QString(bueno).replace(QStringLiteral("\"cmbMuro\",1"), QStringLiteral("\"cmbMuro\",uno"))},
        {"records swapped", QString(bueno).replace(QStringLiteral("\"cmbMuro\",1\r\n\"cmbMortero\",2"),
                                                   QStringLiteral("\"cmbMortero\",2\r\n\"cmbMuro\",1"))},
    };
    for (const auto& d : danados)
        EXPECT_FALSE(EstadoFabricaValido(bytes(d.texto))) << d.que;
}

TEST(HormigonCalc, AgeAggregateAndHardeningCoefficients)
{
    const float beta[2][5] = {{0.4f, 0.65f, 1, 1.2f, 1.35f}, {0.55f, 0.75f, 1, 1.15f, 1.2f}};
    const float edad[2][5] = {{0.63f, 0.8f, 1, 1.09f, 1.16f}, {0.74f, 0.87f, 1, 1.07f, 1.09f}};
    for (int e = 0; e < 2; ++e)
        for (int j = 0; j < 5; ++j) {
            EXPECT_FLOAT_EQ(CalculaBetas(j, e)->betaCC, beta[e][j]) << e << "/" << j;
            EXPECT_FLOAT_EQ(CalculaBetas(j, e)->coefEdadE, edad[e][j]) << e << "/" << j;
        }
    EXPECT_FALSE(CalculaBetas(5, 0));
    EXPECT_FALSE(CalculaBetas(-1, 1));
    const float arido[] = {1.0f, 0.7f, 0.9f, 1.2f, 0.9f, 1.2f, 1.1f, 1.3f};
    for (int a = 0; a < 8; ++a)
        EXPECT_FLOAT_EQ(*CoefAridoDe(a), arido[a]) << a;
    EXPECT_FALSE(CoefAridoDe(8));
}

TEST(HormigonCalc, WorkedValuesAtTwentyEightAndSevenDays)
{
    const auto r = CalculaCMH(QStringLiteral("25"), *CalculaBetas(2, 0), 1.1f);
    ASSERT_TRUE(r);
    EXPECT_EQ(TextoResultado(r->fckj), QStringLiteral(" 25"));
    EXPECT_EQ(TextoResultado(r->fcm), QStringLiteral(" 33"));
    EXPECT_EQ(TextoResultado(r->fcmj), QStringLiteral(" 33"));
    EXPECT_EQ(TextoResultado(std::floor(r->E0j)), QStringLiteral(" 35282"));
    EXPECT_EQ(TextoResultado(std::floor(r->Ej)), QStringLiteral(" 29990"));
    EXPECT_EQ(TextoResultado(r->fctk), QStringLiteral(" 1.79"));
    EXPECT_EQ(TextoResultado(r->fctm), QStringLiteral(" 2.56"));
    EXPECT_EQ(TextoResultado(r->fct95), QStringLiteral(" 3.33"));

    const auto siete = CalculaCMH(QStringLiteral("25"), *CalculaBetas(1, 0), 1.1f);
    ASSERT_TRUE(siete);
    EXPECT_FLOAT_EQ(siete->fckj, 16.25f);
    EXPECT_FLOAT_EQ(siete->fcmj, 21.45f);
    EXPECT_EQ(std::floor(siete->E0j), 28226.0f);   // 33^(1/3) x 0.8 x 1.1 x 10000
    EXPECT_EQ(TextoResultado(siete->fct95), QStringLiteral(" 2.5"));
}

TEST(HormigonCalc, TextsWithoutADefinedResultGiveNone)
{
    const BetasHormigon b = *CalculaBetas(2, 0);
    for (const char* t : {"-", "-20", " -3", "1e308", "1e999", "4e38"})
        EXPECT_FALSE(CalculaCMH(QString::fromLatin1(t), b, 1.1f)) << t;
    // Text that is no number reads as zero: a defined result.
    for (const char* t : {"", "abc", "0"}) {
        const auto r = CalculaCMH(QString::fromLatin1(t), b, 1.1f);
        ASSERT_TRUE(r) << t;
        EXPECT_EQ(r->fckj, 0.0f);
        EXPECT_EQ(r->fcm, 8.0f);
        EXPECT_EQ(r->fctk, 0.0f);
    }
    EXPECT_FLOAT_EQ(CalculaCMH(QStringLiteral("30,5"), b, 1.0f)->fckj, 30.5f);
}

TEST(ClaseAceroCalc, LimitsForTwoGrades)
{
    const auto s235 = LimitesAcero(24000);
    ASSERT_TRUE(s235);
    EXPECT_FLOAT_EQ(s235->epsilon, 1.0f);
    EXPECT_EQ(s235->flexion, (std::array<float, 3>{72, 83, 124}));
    EXPECT_EQ(s235->compresion, (std::array<float, 3>{33, 38, 42}));

    const auto s355 = LimitesAcero(36000);
    ASSERT_TRUE(s355);
    EXPECT_NEAR(s355->epsilon, 0.8165, 1e-4);
    const float flexion[] = {58.79f, 67.77f, 101.25f}, compresion[] = {26.94f, 31.03f, 34.29f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(s355->flexion[k], flexion[k], 0.005);
        EXPECT_NEAR(s355->compresion[k], compresion[k], 0.005);
    }
    EXPECT_FALSE(LimitesAcero(0));
    EXPECT_FALSE(LimitesAcero(-1));
}

TEST(ClaseAceroCalc, ClassesAndBoundariesFallingIntoTheNextClass)
{
    const LimitesClase l = *LimitesAcero(24000);
    const struct {
        float lambda;
        int flexion, compresion;
    } casos[] = {
        {43.67f, 1, 4}, {32.99f, 1, 1}, {33, 1, 2}, {38, 1, 3}, {42, 1, 4},
        {71.99f, 1, 4}, {72, 2, 4},     {83, 3, 4}, {124, 4, 4}, {200, 4, 4},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ClaseSeccion(c.lambda, l.flexion), c.flexion) << c.lambda;
        EXPECT_EQ(ClaseSeccion(c.lambda, l.compresion), c.compresion) << c.lambda;
    }
    EXPECT_EQ(TextoClase(1), QStringLiteral("Clase  1"));
    EXPECT_EQ(TextoClase(4), QStringLiteral("Clase  4"));
}

TEST(ClaseAceroCalc, RowsAndHeading)
{
    platform::setDecimalSeparator(QStringLiteral(","));
    const LimitesClase l = *LimitesAcero(24000);
    SeccionClase ipe600{600, 220, 12, 19};
    EXPECT_NEAR(Esbeltez(ipe600), 43.67, 0.005);
    EXPECT_EQ(FilaClase(QStringLiteral("IPE"), ipe600, l),
              QStringLiteral("IPE- 600\t600\t220\t12,0\t19,0\tClase  1\tClase  4"));
    // The label carries the real depth, which may differ from the size.
    EXPECT_EQ(FilaClase(QStringLiteral("HEA"), {133, 140, 5.5f, 8.5f}, l),
              QStringLiteral("HEA- 133\t133\t140\t5,5\t8,5\tClase  1\tClase  1"));
    // Exactly on the first bending limit: the second class.
    EXPECT_EQ(FilaClase(QStringLiteral("HEM"), {760, 300, 10, 10}, l),
              QStringLiteral("HEM- 760\t760\t300\t10,0\t10,0\tClase  2\tClase  4"));
    EXPECT_EQ(FilaClase(QStringLiteral("HEM"), {760, 300, 0, 10}, l), QString());
    platform::setDecimalSeparator(QString());

    for (int n = 1274; n <= 1282; ++n)
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
    EXPECT_EQ(CabeceraClases(), QStringLiteral("M1274\tM1275\tM1276\tM1277\tM1277\tM1278\tM1278\r\n"
                                               "      \t (mm) \t (mm) \tM1279\tM1280\tM1281\tM1282\r\n")
                                    + QString(112, u'-'));
    core::Msg.reset();
}

} // namespace
