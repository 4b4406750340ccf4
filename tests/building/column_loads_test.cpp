// The column load take-down over a building of three storeys and two
// basements: interior, edge and corner columns, the top column, basement
// columns, the steel, timber and drop-panel variants, the loaded-area rule,
// a column with no position, the reduced control level and material
// indices outside their tables.
#include "ColumnBuilding.h"

#include "building/common/ColumnSketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace building;
using namespace column_test;

namespace {

// The spans of LePil(0..11): interior, corner, edge; LePil(12) the height.
constexpr std::array<double, 13> kDesignSpans{4.50, 4.50, 5.00, 5.00, 4.60, 5.10, 1.10, 1.00,
                                              5.15, 1.00, 4.50, 4.50, 3.10};
// A drop panel's spans: 7 m, overhangs of 0.5 m.
constexpr std::array<double, 13> kDropSpans{7, 7, 7, 7, 7, 7, 0.5, 0.5, 7, 0.5, 7, 7, 0};

EntradaBajada input(VarianteBajada v, int item, int position, bool upper)
{
    EntradaBajada e;
    e.variante = v;
    e.planta = item;
    e.pilarSuperior = upper ? 1 : 0;
    if (position >= 0)
        e.posicion[std::size_t(position)] = true;
    e.luces = v == VarianteBajada::Abaco ? kDropSpans : kDesignSpans;
    e.hormigon = 0;   // "Idem gral.": the project's HA-30
    e.acero = 0;      // B-500-S
    e.control = 2;    // normal
    e.cerramiento = 0.8;
    return e;
}

void expectNear(double actual, double expected, const char* what)
{
    const double tolerance = std::max(1e-4 * std::abs(expected), 1e-6);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

struct TakeDown : ::testing::Test {
    TakeDown()
    {
        loadBuilding();
        numberedMessages();
        recordMessages();
    }
    ~TakeDown() override { resetAll(); }
};

} // namespace

TEST_F(TakeDown, ForcesOverTheBuildingForEachPositionAndStorey)
{
    struct Row {
        const char* name;
        VarianteBajada v;
        int item, position;
        bool upper;
        double G, Q, cerram, mx, my, axil;
    };
    const VarianteBajada H = VarianteBajada::Hormigon, S = VarianteBajada::Acero, D = VarianteBajada::Abaco;
    const Row rows[] = {
        {"interior", H, 2, 0, true, 1.45, 0.78, 0, 0, 0, 77.0175},
        {"edge", H, 2, 1, true, 1.45, 0.78, 10.125, 0.197699, 0, 65.192513},
        {"corner", H, 2, 2, true, 1.45, 0.78, 15.6375, 1.312420, 0.281359, 56.953110},
        {"edge, top column", H, 0, 1, false, 0.45, 0.18, 0, 2.223356, 0, 15.492262},
        {"interior, basement", H, 4, 0, true, 2.45, 1.58, 0, 0, 0, 139.5675},
        {"interior, basement, no column above", H, 4, 0, false, 0.50, 0.40, 0, 0, 0, 31.275},
        {"edge, basement", H, 4, 1, true, 2.45, 1.58, 15.1875, 1.347044, 0, 114.978263},
        {"corner, first storey", H, 1, 2, true, 0.95, 0.48, 7.81875, 1.702233, 0.899359, 34.288260},
        {"steel edge", S, 2, 1, true, 1.45, 0.78, 9.1125, 0.136371, 0, 59.426156},
        {"steel corner", S, 2, 2, true, 1.45, 0.78, 14.07375, 1.133831, 0.151828, 51.822675},
        {"drop panel interior", D, 2, 0, true, 0.50, 0.30, 0, 0, 0, 60.27},
        {"drop panel edge", D, 2, 1, true, 0.50, 0.30, 5.6, 9.384375, 0, 37.8875},
        {"drop panel corner", D, 2, 2, true, 0.50, 0.30, 6.4, 6.3125, 6.3125, 23.696875},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        controls::Calc.reset();
        CalcPilar.reset();
        ASSERT_EQ(CalCargas(input(r.v, r.item, r.position, r.upper)), FinBajada::Completa);
        expectNear(controls::Calc.CargaPerm, r.G, "CargaPerm");
        expectNear(controls::Calc.CargaVar, r.Q, "CargaVar");
        expectNear(CalcPilar.CargaCerram, r.cerram, "CargaCerram");
        expectNear(CalcPilar.MomentoX, r.mx, "MomentoX");
        expectNear(CalcPilar.MomentoY, r.my, "MomentoY");
        expectNear(CalcPilar.AxilPilar, r.axil, "AxilPilar");
    }
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(TakeDown, FloorValuesSpansAndFactorsItWrites)
{
    CalCargas(input(VarianteBajada::Hormigon, 4, 2, true));
    EXPECT_FLOAT_EQ(CalcPilar.SumaCargaG, 0.50f);   // the basement's own floor
    EXPECT_FLOAT_EQ(CalcPilar.SumaCargaQ, 0.40f);
    EXPECT_FLOAT_EQ(CalcPilar.CargaPil1, 1.00f);    // corner: LePil(7), (5), (4), (6)
    EXPECT_FLOAT_EQ(CalcPilar.CargaPil2, 5.10f);
    EXPECT_FLOAT_EQ(CalcPilar.CargaPil3, 4.60f);
    EXPECT_FLOAT_EQ(CalcPilar.CargaPil4, 1.10f);
    EXPECT_EQ(CalcPilar.CtlForm, 1);
    EXPECT_FLOAT_EQ(controls::Calc.GammaG, 1.5f);
    EXPECT_FLOAT_EQ(controls::Calc.GammaQ, 1.6f);
    EXPECT_FLOAT_EQ(controls::Calc.GammaC, 1.5f);
    EXPECT_FLOAT_EQ(controls::Calc.GammaS, 1.15f);

    CalCargas(input(VarianteBajada::Abaco, 1, 2, false));
    EXPECT_EQ(CalcPilar.PosicionPilar, 3);
}

TEST_F(TakeDown, LoadedAreaRuleAndTheCornerSymmetry)
{
    EXPECT_DOUBLE_EQ(AreaCargada(Interior, 4.5, 4.5, 5, 5), 22.5);
    EXPECT_NEAR(AreaCargada(Borde, 1.0, 5.15, 4.5, 4.5), 16.0875, 1e-12);
    EXPECT_NEAR(AreaCargada(Esquina, 1.0, 5.1, 4.6, 1.1), 12.07, 1e-12);
    // An edge column without cantilever: the moment of the inner span alone.
    EntradaBajada e = input(VarianteBajada::Hormigon, 2, 1, true);
    e.luces[9] = 0;
    CalCargas(e);
    const double w = 1.5 * 0.5 + 1.6 * 0.3, q = w * 4.5;
    expectNear(CalcPilar.MomentoX, 0.3 * q * 5.15 * 5.15 / 12, "cantilever 0");
    expectNear(CalcPilar.AxilPilar, (1.5 * 1.45 + 1.6 * 0.78) * (5.15 / 2) * 4.5 + 10.125, "area of L2 / 2");

    // Swapping (L1, L2) with (L4, L3) swaps the corner moments.
    e = input(VarianteBajada::Hormigon, 2, 2, true);
    CalCargas(e);
    const float mx = CalcPilar.MomentoX, my = CalcPilar.MomentoY;
    ASSERT_NE(mx, my);
    e.luces[7] = 1.10;   // L1 := L4
    e.luces[5] = 4.60;   // L2 := L3
    e.luces[4] = 5.10;   // L3 := L2
    e.luces[6] = 1.00;   // L4 := L1
    CalCargas(e);
    EXPECT_NEAR(CalcPilar.MomentoX, my, 1e-4);
    EXPECT_NEAR(CalcPilar.MomentoY, mx, 1e-4);
}

TEST_F(TakeDown, WithoutAPositionTheStoreyItemDecidesOrNothingIsComputed)
{
    // Item 0 computes as an edge column, item 1 as a corner column.
    for (int item : {0, 1}) {
        CalCargas(input(VarianteBajada::Hormigon, item, item + 1, item > 0));
        const float axil = CalcPilar.AxilPilar, mx = CalcPilar.MomentoX;
        CalcPilar.reset();
        EXPECT_EQ(CalCargas(input(VarianteBajada::Hormigon, item, -1, item > 0)), FinBajada::Completa);
        EXPECT_FLOAT_EQ(CalcPilar.AxilPilar, axil) << item;
        EXPECT_FLOAT_EQ(CalcPilar.MomentoX, mx) << item;
    }
    EXPECT_TRUE(shownMessages().empty());

    // From item 2 on: the concrete and steel columns say so once; the floor
    // loads are written, the forces keep their previous values.
    for (VarianteBajada v : {VarianteBajada::Hormigon, VarianteBajada::Acero}) {
        recordMessages();
        CalcPilar.AxilPilar = 123;
        CalcPilar.CargaPil1 = 9;
        controls::Calc.CargaPerm = 0;
        EXPECT_EQ(CalCargas(input(v, 2, -1, true)), FinBajada::SinPosicion);
        ASSERT_EQ(shownMessages().size(), 1u);
        EXPECT_EQ(shownMessages()[0].text, "M706");
        EXPECT_EQ(shownMessages()[0].style, 16);
        EXPECT_TRUE(shownMessages()[0].title.isEmpty());
        EXPECT_FLOAT_EQ(CalcPilar.AxilPilar, 123);
        EXPECT_FLOAT_EQ(CalcPilar.CargaPil1, 9);
        EXPECT_FLOAT_EQ(controls::Calc.CargaPerm, 1.45f);
    }
    // The timber column stops silently; the drop panel counts as interior.
    recordMessages();
    EXPECT_EQ(CalCargas(input(VarianteBajada::Madera, 2, -1, true)), FinBajada::SinPosicion);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(CalCargas(input(VarianteBajada::Abaco, 2, -1, true)), FinBajada::Completa);
    expectNear(CalcPilar.AxilPilar, 60.27, "drop panel as interior");
    EXPECT_EQ(CalcPilar.PosicionPilar, 1);
}

TEST_F(TakeDown, ReducedControlFixesTheDesignStrengths)
{
    struct Case {
        int grade, steel, control, projectLevel;
        float fck, fcd, fyd;
    };
    const Case cases[] = {
        {5, 1, 1, 1, 3000, 1000, float(0.75 * 41000 / 1.15)},   // HA-30, B-400-S, reduced
        {5, 2, 1, 1, 3000, 1000, float(0.75 * 51000 / 1.15)},   // B-500-S, reduced
        {5, 2, 0, 0, 3000, 1000, float(0.75 * 51000 / 1.15)},   // "Idem gral." with a reduced project
        {5, 2, 2, 1, 3000, 2000, float(51000 / 1.15)},          // normal
        {0, 0, 3, 1, 3000, 2000, float(51000 / 1.15)},          // the project's HA-30 and B-500-S, intense
    };
    for (const Case& c : cases) {
        core::Datos.NivelControl = std::int16_t(c.projectLevel);
        EntradaBajada e = input(VarianteBajada::Hormigon, 1, 0, true);
        e.hormigon = c.grade;
        e.acero = c.steel;
        e.control = c.control;
        CalCargas(e);
        EXPECT_FLOAT_EQ(controls::Calc.Fck, c.fck) << c.control;
        EXPECT_FLOAT_EQ(controls::Calc.Fcd, c.fcd) << c.control;
        EXPECT_FLOAT_EQ(controls::Calc.Fyd, c.fyd) << c.control;
    }
    EXPECT_NEAR(controls::Calc.Fyd, 44347.83, 0.01);
    EXPECT_FLOAT_EQ(controls::Calc.GammaG, 1.35f);
}

TEST_F(TakeDown, MaterialEntriesOutsideTheirTablesAreReportedAndTheRunGoesOn)
{
    controls::Calc.GammaG = 9;
    controls::Calc.GammaQ = 8;
    EntradaBajada e = input(VarianteBajada::Hormigon, 1, 0, true);
    e.hormigon = -1;
    e.acero = -1;
    e.control = -1;
    EXPECT_EQ(CalCargas(e), FinBajada::Completa);
    ASSERT_EQ(shownMessages().size(), 3u);
    EXPECT_EQ(shownMessages()[0].text, "M166");
    EXPECT_EQ(shownMessages()[1].text, "M167");
    EXPECT_EQ(shownMessages()[2].text, "M164");
    for (const Shown& s : shownMessages()) {
        EXPECT_EQ(s.style, 16);
        EXPECT_EQ(s.title, "M165");
    }
    EXPECT_FLOAT_EQ(controls::Calc.Fck, 0);
    EXPECT_FLOAT_EQ(controls::Calc.GammaG, 9);   // left as they were
    EXPECT_FLOAT_EQ(controls::Calc.GammaQ, 8);
    EXPECT_TRUE(std::isfinite(CalcPilar.AxilPilar));
}

TEST_F(TakeDown, SteelAndTimberColumnsTakeFixedFactorsAndTheNeighbourLengths)
{
    for (VarianteBajada v : {VarianteBajada::Acero, VarianteBajada::Madera}) {
        EntradaBajada e = input(v, 1, 0, true);
        e.control = 1;   // read by no framed variant
        controls::Calc.Fyd = 77;
        CalCargas(e);
        EXPECT_FLOAT_EQ(controls::Calc.GammaG, 1.35f);
        EXPECT_FLOAT_EQ(controls::Calc.GammaQ, 1.5f);
        EXPECT_FLOAT_EQ(controls::Calc.Fyd, 77);
        EXPECT_FLOAT_EQ(CalcPilar.AlturaPilar, 3.0f);
        EXPECT_FLOAT_EQ(CalcPilar.LongPilSup, 3.0f);
        EXPECT_FLOAT_EQ(CalcPilar.LongPilInf, 3.0f);
        e.pilarSuperior = 0;
        CalCargas(e);
        EXPECT_FLOAT_EQ(CalcPilar.LongPilSup, 0);
        e = input(v, 0, 1, true);
        CalCargas(e);
        EXPECT_FLOAT_EQ(CalcPilar.LongPilSup, 0);
        // The ground-floor entry: the timber column has none below.
        e = input(v, 2, 1, true);
        CalCargas(e);
        EXPECT_FLOAT_EQ(CalcPilar.LongPilInf, v == VarianteBajada::Madera ? 0.0f : 3.5f);
        EXPECT_GT(CalcPilar.MomentoX, 0);
        // Hinged at both ends: no moments.
        e.rotulaSup = e.rotulaInf = 1;
        CalCargas(e);
        EXPECT_FLOAT_EQ(CalcPilar.MomentoX, 0);
        EXPECT_FLOAT_EQ(CalcPilar.MomentoY, 0);
        EXPECT_GT(CalcPilar.AxilPilar, 0);
    }
}

TEST_F(TakeDown, FramedColumnLengthsComeFromTheStoreysAboveAndBelow)
{
    // Every storey of its own height: 2.8 m under the roof down to 4.3 m on
    // the foundation (three storeys, two basements).
    const float heights[] = {2.8f, 3.1f, 3.4f, 3.9f, 4.3f};
    for (int j = 0; j < 5; ++j)
        core::Datos.AltPlanta[j] = heights[j];
    struct Row {
        int item;
        float own, above, belowSteel, belowTimber;
    };
    const Row rows[] = {
        {0, 2.8f, 0, 3.1f, 3.1f},      // the top column has none above
        {1, 3.1f, 2.8f, 3.4f, 3.4f},
        {2, 3.4f, 3.1f, 3.9f, 0},      // the ground storey: timber has none below
        {3, 3.9f, 3.4f, 4.3f, 4.3f},
        {4, 4.3f, 3.9f, 0, 0},         // on the foundation
    };
    for (const Row& r : rows)
        for (VarianteBajada v : {VarianteBajada::Acero, VarianteBajada::Madera})
            for (bool upper : {true, false}) {
                SCOPED_TRACE(testing::Message() << "item " << r.item << (v == VarianteBajada::Acero ? " steel" : " timber")
                                                << (upper ? " with" : " without") << " the column above");
                CalcPilar.reset();
                CalCargas(input(v, r.item, 1, upper));
                EXPECT_FLOAT_EQ(CalcPilar.AlturaPilar, r.own);
                EXPECT_FLOAT_EQ(CalcPilar.LongPilSup, upper ? r.above : 0.0f);
                EXPECT_FLOAT_EQ(CalcPilar.LongPilInf, v == VarianteBajada::Acero ? r.belowSteel : r.belowTimber);
            }
}

TEST(ColumnSpans, WhichSpansCanBeUsed)
{
    struct Case {
        int position;
        int box;
        double value;
        bool valid;
    };
    const Case cases[] = {
        {Interior, 0, 0, false}, {Interior, 3, -1, false}, {Interior, 4, 0, true},   // another position's box
        {Borde, 9, 0, true},     {Borde, 9, -0.5, false},  {Borde, 8, 0, false},      {Borde, 11, 0, false},
        {Esquina, 7, 0, true},   {Esquina, 6, 0, true},    {Esquina, 6, -1, false},   {Esquina, 4, 0, false},
    };
    for (const Case& c : cases) {
        std::array<double, 13> l = kDesignSpans;
        l[std::size_t(c.box)] = c.value;
        EXPECT_EQ(LucesValidas(c.position, l), c.valid) << c.position << " LePil(" << c.box << ")";
    }
}

TEST_F(TakeDown, EnclosureLoadOfAStorey)
{
    EXPECT_FLOAT_EQ(CerramientoPlanta(0), 0);      // the top column
    EXPECT_FLOAT_EQ(CerramientoPlanta(1), 750);    // 3 m x 0.25 t/m2, kg/m
    EXPECT_FLOAT_EQ(CerramientoPlanta(2), 750);
    EXPECT_FLOAT_EQ(CerramientoPlanta(3), 0);      // on a basement level
    EXPECT_FLOAT_EQ(CerramientoPlanta(4), 0);
}

// A span box concerns the take-down when it is a span of the position the
// take-down takes (the option set, else the storey's); without a position
// every span does, so that the edit tells why nothing is computed.
TEST_F(TakeDown, SpanBoxesThatTheTakeDownReads)
{
    const struct {
        const char* what;
        VarianteBajada v;
        int item, position;
        int taken;
        std::vector<int> read;
    } cases[] = {
        {"interior", VarianteBajada::Hormigon, 3, 0, 0, {0, 1, 2, 3}},
        {"edge", VarianteBajada::Acero, 3, 1, 1, {8, 9, 10, 11}},
        {"corner", VarianteBajada::Madera, 0, 2, 2, {4, 5, 6, 7}},
        {"no option, top column: the edge", VarianteBajada::Hormigon, 0, -1, 1, {8, 9, 10, 11}},
        {"no option, item 1: the corner", VarianteBajada::Acero, 1, -1, 2, {4, 5, 6, 7}},
        {"no option, item 2: none", VarianteBajada::Acero, 2, -1, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"drop panel without option: interior", VarianteBajada::Abaco, 2, -1, 0, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EntradaBajada e = input(c.v, c.item, c.position, true);
        EXPECT_EQ(PosicionBajada(e), c.taken);
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(LuzCuenta(e, k), std::find(c.read.begin(), c.read.end(), k) != c.read.end()) << k;
    }
}

// Message 706 once an edit: the take-downs one edit sets off share it, a
// quiet one (a value being typed) tells nothing, and the value once whole
// tells it.
TEST_F(TakeDown, OneEditTellsAColumnWithoutAPositionOnce)
{
    const EntradaBajada none = input(VarianteBajada::Acero, 2, -1, true);
    const EntradaBajada edge = input(VarianteBajada::Acero, 2, 1, true);
    AvisoSinPosicion aviso;
    const struct {
        const char* what;
        std::function<void()> edits;
        std::size_t told;
    } cases[] = {
        {"two edits", [&] { aviso.calcula(none); aviso.calcula(none); }, 2},
        {"one edit, three take-downs", [&] {
             const AvisoSinPosicion::Edicion edicion(aviso);
             aviso.calcula(none);
             aviso.calcula(none);
             aviso.avisaSi(none);
         }, 1},
        {"a nested edit", [&] {
             const AvisoSinPosicion::Edicion edicion(aviso);
             {
                 const AvisoSinPosicion::Edicion inner(aviso);
                 aviso.avisaSi(none);
             }
             aviso.calcula(none);
         }, 1},
        {"typed key by key, then whole", [&] {
             aviso.calcula(none, false);
             aviso.calcula(none, false);
             aviso.avisaSi(none);
         }, 1},
        {"quiet only", [&] { aviso.calcula(none, false); }, 0},
        {"a position", [&] {
             aviso.calcula(edge);
             aviso.avisaSi(edge);
         }, 0},
        {"the timber column", [&] { aviso.avisaSi(input(VarianteBajada::Madera, 2, -1, true)); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recordMessages();
        c.edits();
        EXPECT_EQ(shownMessages().size(), c.told);
    }
}
