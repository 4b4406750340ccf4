// Arithmetic of the building data window: time factors, panel geometry,
// storey and slab names, the use-letter rule.
#include "building/DatosCalc.h"
#include "core/Messages.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace {

using namespace building;

TEST(DatosCalc, TimeFactorOfEachLoadStepDay)
{
    const struct {
        float dias;
        float factor;
    } casos[] = {
        {0, 0.0f},      {30, 0.7f},    {90, 1.0f},  {180, 1.2f}, {365, 1.4f},
        {730, 1.72f},   {1800, 2.0f},  {45, 0.87f}, // 1.5 months round to 2 (halves to even)
        {15, 0.0f},                                  // 0.5 months round to 0
        {-30, -1.89f}, {75, 0.87f},                  // 2.5 months round to 2 as well
        {3200, 2.0f}, {100000, 2.0f},   // the quadratic alone would fall below 2 again
    };
    for (const auto& c : casos)
        EXPECT_FLOAT_EQ(FactorTiempo(c.dias), c.factor) << c.dias << " days";
}

TEST(DatosCalc, RowPitchAndRoofLevel)
{
    const struct {
        int n, paso;
    } casos[] = {{1, 510}, {6, 510}, {7, 440}, {11, 440}, {12, 360}, {15, 360}, {16, 310}, {20, 310}};
    for (const auto& c : casos)
        EXPECT_EQ(PasoFilas(c.n), c.paso) << c.n;
    // Centred below the 800-twip top margin of a 7755-twip panel.
    EXPECT_DOUBLE_EQ(NivelCubierta(7755, 1, 510), (7755 - 800 - 510 - 150) / 2.0 + 800);
    EXPECT_DOUBLE_EQ(NivelCubierta(7755, 20, 310), 1102.5);
}

TEST(DatosCalc, StoreyAndSlabNames)
{
    core::Msg.set(1, QStringLiteral("M1"));
    core::Msg.set(2, QStringLiteral("M2"));
    core::Msg.set(3, QStringLiteral("M3"));
    core::Msg.set(259, QStringLiteral("M259"));
    core::Msg.set(260, QStringLiteral("M260"));
    core::Msg.set(261, QStringLiteral("M261"));
    // Sixteen storeys and four basements: 15 .. 1, ground floor, -1 .. -4.
    EXPECT_EQ(NombrePlanta(0, 16), QStringLiteral("M1 15"));
    EXPECT_EQ(NombrePlanta(14, 16), QStringLiteral("M1 1"));
    EXPECT_EQ(NombrePlanta(15, 16), QStringLiteral("M2"));
    EXPECT_EQ(NombrePlanta(16, 16), QStringLiteral("M3-1"));
    EXPECT_EQ(NombrePlanta(19, 16), QStringLiteral("M3-4"));
    EXPECT_EQ(NombrePlanta(0, 1), QStringLiteral("M2"));
    // Slabs are named after the storey standing on them.
    EXPECT_EQ(NombreForjado(0, 2), QStringLiteral("M259"));
    EXPECT_EQ(NombreForjado(1, 2), QStringLiteral("M260 1"));
    EXPECT_EQ(NombreForjado(2, 2), QStringLiteral("M261"));
    EXPECT_EQ(NombreForjado(3, 2), QStringLiteral("M3-1"));
    EXPECT_EQ(NombreForjado(1, 1), QStringLiteral("M261"));
    core::Msg.reset();
}

TEST(DatosCalc, UseLetterRule)
{
    const struct {
        int tecla;
        bool sotano;
        char letra;
    } casos[] = {
        {'b', false, 'B'}, {'H', false, 'H'}, {'h', false, 'H'}, {'h', true, 'A'}, {'g', true, 'G'},
        {8, false, 'A'},   {'1', true, 'A'},  {' ', false, 'A'}, {'z', false, 'A'},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LetraUso(c.tecla, c.sotano), c.letra) << c.tecla << (c.sotano ? " basement" : " storey");
}

TEST(DatosCalc, SingleValuesStayFinite)
{
    EXPECT_EQ(ASimple(0.25), 0.25f);
    EXPECT_EQ(ASimple(1e300), FLT_MAX);
    EXPECT_EQ(ASimple(-1e300), -FLT_MAX);
    EXPECT_EQ(ASimple(std::numeric_limits<double>::quiet_NaN()), 0.0f);
}

} // namespace
