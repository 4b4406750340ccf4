// Snow and wind without the window: the slenderness coefficients at the
// edges of their rows, the altitude bands, the snow table file and the
// wind table of a known building.
#include "AccionesFixture.h"

#include "building/actions/CalculosAcciones.h"
#include "core/Subrut.h"
#include "support/language_support.h"

namespace acciones_test {
namespace {

using namespace building::acciones;

// Between row edges the coefficients are interpolated linearly: at 0.4, cs is -0.3 - 0.1 × 0.15 /
// 0.25 = -0.36, and at 0.6, cp is 0.7 + 0.1 × 0.1 / 0.25 = 0.74. Past 1.25 cs jumps from -0.6 to
// -0.7 without interpolation, hence the pair 1.25 and 1.26. Zero and negative slenderness take the
// first row.
TEST(AccionesCalculo, SlendernessCoefficientsAtTheRowBoundaries)
{
    struct Case {
        double l, cp, cs;
    };
    const Case cases[] = {
        {0.1, 0.7, -0.3},  {0.25, 0.7, -0.3},  {0.4, 0.7, -0.36}, {0.5, 0.7, -0.4},   {0.6, 0.74, -0.4},
        {0.75, 0.8, -0.4}, {0.9, 0.8, -0.46},  {1.0, 0.8, -0.5},  {1.25, 0.8, -0.6},  {1.26, 0.8, -0.7},
        {5.0, 0.8, -0.7},  {0.0, 0.7, -0.3},   {-1.0, 0.7, -0.3},
    };
    for (const Case& c : cases) {
        const CoefViento v = CoefEsbeltez(c.l);
        EXPECT_NEAR(v.cp, c.cp, 1e-12) << c.l;
        EXPECT_NEAR(v.cs, c.cs, 1e-12) << c.l;
    }
}

TEST(AccionesCalculo, AltitudeBandsStartAtTheirLowerAltitude)
{
    // An altitude equal to a limit belongs to the band above it: 399.9 is still band 2, 400 is
    // band 3. Below sea level stays in band 1, and band 14 has no upper limit.
    const std::pair<double, int> cases[] = {{-50, 1},   {0, 1},     {199, 1},   {200, 2},   {399.9, 2},
                                            {400, 3},   {650, 5},   {999, 8},   {1000, 9},  {1200, 10},
                                            {1799, 12}, {1800, 13}, {1999, 13}, {2000, 14}, {5000, 14}};
    for (const auto& [a, band] : cases)
        EXPECT_EQ(BandaNieve(a), band) << a;
}

TEST(AccionesCalculo, SnowTableReadsAnyHeaderAndRefusesShortOrNonNumericFiles)
{
    // The override puts "100" in band 3, zone 5, which must be read as SinValorNieve. The other
    // cells hold band + zone / 10, so a swapped or shifted index shows up at once. Row 0 stays
    // zero because bands count from 1.
    const std::optional<TablaNieve> t = LeeTablaNieve(snowTable({{{3, 5}, "100"}}));
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->T[1][1], 1.1f);
    EXPECT_FLOAT_EQ(t->T[14][7], 14.7f);
    EXPECT_FLOAT_EQ(t->T[3][5], SinValorNieve);
    EXPECT_FLOAT_EQ(t->T[0][3], 0.0f);

    QByteArray shortFile = snowTable();
    // Cuts from the last "14.5" to the end, so only the final band lacks its last zones.
    shortFile.chop(shortFile.size() - shortFile.lastIndexOf("14.5"));
    EXPECT_FALSE(LeeTablaNieve(shortFile));
    EXPECT_FALSE(LeeTablaNieve(snowTable({{{7, 2}, "mucha"}})));
    EXPECT_FALSE(LeeTablaNieve(QByteArray()));
    EXPECT_FALSE(LeeTablaNieve("\"solo cabecera\"\r\n"));
}

TEST(AccionesCalculo, ShippedSnowTableHoldsTheCodeValues)
{
    // Read from the source tree, so a wrong edit to the shipped table fails here.
    const QByteArray bytes = readBytes(language_support::sourceRoot() + QStringLiteral("/data/Nieve"));
    const std::optional<TablaNieve> t = LeeTablaNieve(bytes);
    ASSERT_TRUE(t);
    // Each band holds the code's row at its upper altitude.
    EXPECT_FLOAT_EQ(t->T[1][1], 0.5f);     // below 200 m: the 200 m row, zone 1
    EXPECT_FLOAT_EQ(t->T[5][4], 0.6f);     // 600 to 700 m: the 700 m row, zone 4
    EXPECT_FLOAT_EQ(t->T[11][1], 4.3f);    // 1400 to 1600 m: the 1600 m row
    EXPECT_FLOAT_EQ(t->T[12][6], 9.3f);    // 1600 to 1800 m: the 1800 m row, zone 6
    EXPECT_FLOAT_EQ(t->T[12][1], SinValorNieve);
    EXPECT_FLOAT_EQ(t->T[13][2], 8.0f);    // 1800 to 2000 m and above: the 2200 m row
    EXPECT_FLOAT_EQ(t->T[14][2], 8.0f);
    EXPECT_FLOAT_EQ(t->T[14][7], SinValorNieve);
}

QString hyphens() { return QStringLiteral("  ------\t") + QString(61, u'-'); }

// The four lines that open each direction's block, before its storey rows or its note.
QStringList header(const char* direction)
{
    return {QStringLiteral("M1140 %1'").arg(QLatin1String(direction)), QStringLiteral("M990\tM991\tM992\tM993\tM994"),
            QStringLiteral("        \t  (m) \t  \t (kN/m2) \t (kN/m2) "), hyphens()};
}

class VientoTabla : public AccionesTest {};

TEST_F(VientoTabla, TwoStoreysOfThreeMetresInZoneAUrban)
{
    // Slenderness comes from the height argument, 60 / 12 = 5, not from the storeys, which add up
    // to 6 m. Rows run from the top storey down, each at its accumulated height.
    const ResultadoViento r = TablaViento(*PresionBasica(0), *RugosidadEntorno(4), 60, 12, 12, {3, 3}, "nota");
    QStringList expected = header("x-x");
    expected << "     2\t6.00\t1.45\t   0.49\t   -0.43" << "     1\t3.00\t1.34\t   0.45\t   -0.39" << "";
    expected << header("y-y");
    expected << "     2\t6.00\t1.45\t   0.49\t   -0.43" << "     1\t3.00\t1.34\t   0.45\t   -0.39";
    EXPECT_EQ(r.texto.split(QStringLiteral("\r\n")), expected);
    EXPECT_TRUE(r.x.valida);
    EXPECT_DOUBLE_EQ(r.x.esbeltez, 5.0);
    EXPECT_FLOAT_EQ(r.x.cp, 0.8f);
    EXPECT_FLOAT_EQ(r.x.cs, -0.7f);
    EXPECT_NEAR(CoefExposicion(3, *RugosidadEntorno(4)), 1.3363, 1e-4);   // below Z the exposure is that of Z
}

TEST_F(VientoTabla, ADirectionWithoutAValidDimensionGetsTheNoteOnly)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN fails every ordered comparison, so a plain "width <= 0" check would let it through.
    for (double width : {0.0, -3.0, nan}) {
        const ResultadoViento r = TablaViento(0.45, *RugosidadEntorno(2), 9, width, 20, {3}, "Sin dimension");
        QStringList expected = header("x-x");
        expected << "Sin dimension" << "";
        expected << header("y-y");
        // Y-Y: slenderness 9 / 20 = 0.45, cp 0.7, cs -0.38.
        const double ce = CoefExposicion(3, *RugosidadEntorno(2));
        // Each pressure is basic pressure × exposure × coefficient; cs is -0.3 - 0.1 × 0.2 / 0.25
        // = -0.38.
        expected << "     1\t3.00\t" + core::Formato2(ce) + "\t   " + core::Formato2(0.45 * ce * 0.7f) + "\t   "
                        + core::Formato2(0.45 * ce * -0.38f);
        EXPECT_EQ(r.texto.split(QStringLiteral("\r\n")), expected) << width;
        EXPECT_FALSE(r.x.valida);
        EXPECT_TRUE(r.y.valida);
    }
}

TEST(AccionesCalculo, ZonesAndRoughnessOutsideTheirListsGiveNothing)
{
    // Basic pressures are indexed from 0 to 2, but roughness from 1 to 5, so 0 is valid only for
    // the first. Outside its range each returns an empty optional, which must be checked before it
    // is dereferenced.
    EXPECT_DOUBLE_EQ(*PresionBasica(2), 0.52);
    EXPECT_FALSE(PresionBasica(-1));
    EXPECT_FALSE(PresionBasica(3));
    EXPECT_DOUBLE_EQ(RugosidadEntorno(5)->Z, 10);
    EXPECT_FALSE(RugosidadEntorno(0));
    EXPECT_FALSE(RugosidadEntorno(6));
}

} // namespace
} // namespace acciones_test
