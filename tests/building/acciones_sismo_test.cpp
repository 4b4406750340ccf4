// The seismic action: its coefficients at their boundaries, the response
// table, the soil strata, the one- and nine-storey buildings, the cases
// without forces, and the three pickers the "Mapa" buttons would open.
#include "AccionesFixture.h"

#include "building/actions/CalculoSismo.h"
#include "building/actions/ZonasMapa.h"
#include "building/actions/frmECGn.h"
#include "building/actions/frmECV.h"
#include "building/actions/frmNCSE02.h"
#include "core/Subrut.h"
#include "platform/forms/Twips.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/forms_ShowActive.h"
#include "support/forms_TypeKeys.h"
#include "support/language_support.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace acciones_test {
namespace {

using namespace building::acciones;
using platform::MsgStyle::Exclamation;

TEST(SismoCalculo, AmplificationAtTheRhoAbBoundaries)
{
    struct Case {
        double rho, ab, C, S;
    };
    // At exactly 0.1 the middle formula adds nothing, so that row cannot tell the two branches
    // apart. At exactly 0.4 it can: with C = 2 the middle formula would give 1.6 - 0.999 * 0.6 =
    // 1.0006, which the tolerance of 1e-9 rejects.
    const Case cases[] = {
        {1, 0.04, 1.0, 0.8},
        {1, 0.1, 1.3, 1.04},                                  // exactly 0.1: C / 1.25
        {1.3, 0.1, 1.6, 1.28 + 3.33 * 0.03 * (1 - 1.28)},     // just above
        {1, 0.25, 1.0, 0.8 + 3.33 * 0.15 * 0.2},
        {1, 0.4, 2.0, 1.0},                                   // exactly 0.4: 1
        {1.3, 0.25, 2.0, 1.6 + 3.33 * 0.225 * (1 - 1.6)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CoefAmplificacion(c.rho * c.ab, c.C), c.S, 1e-9) << c.rho * c.ab;
        // The same row goes through the whole calculation, to show that acg is S * rho * ab and
        // that the product reaches the coefficient unchanged. No storeys are given, so only acg is
        // looked at.
        EntradaSismo e;
        e.rho = c.rho;
        e.ab = c.ab;
        e.C = c.C;
        EXPECT_NEAR(CalculaSismo(e).acg, c.S * c.rho * c.ab, 1e-9);
    }
    EXPECT_NEAR(CoefAmplificacion(0.04, 1.0) * 0.04, 0.032, 1e-12);
}

// The upper limit belongs to the lower count: a period of 0.75 s still takes one mode and 1.25 s
// still takes two. The period formulas are checked one structure type at a time, with 0 for the
// dimensions the type does not use.
TEST(SismoCalculo, ModesAtTheFundamentalPeriodBoundaries)
{
    EXPECT_EQ(NumeroModos(0.75), 1);
    EXPECT_EQ(NumeroModos(0.7501), 2);
    EXPECT_EQ(NumeroModos(1.25), 2);
    EXPECT_EQ(NumeroModos(1.2501), 3);
    // The three texts are all five characters wide, with the shorter ones centred by blanks; the
    // blanks are part of the value that the window shows.
    EXPECT_EQ(TextoModos(1), "  1  ");
    EXPECT_EQ(TextoModos(2), " 1+2 ");
    EXPECT_EQ(TextoModos(3), "1+2+3");
    // Type 1 takes 0.11 s a storey and ignores the dimensions: 5 storeys give 0.55 s.
    EXPECT_DOUBLE_EQ(*PeriodoFundamental(1, 5, 0, 0, 0), 0.55);
    // Type 2 uses the height and the wall length, not the storeys: 21 is 2 * 6 + 9, and the period
    // comes to about 0.144 s.
    EXPECT_NEAR(*PeriodoFundamental(2, 0, 9, 6, 0), 0.06 * 9 * std::sqrt(9.0 / (21 * 6)), 1e-12);
    // Type 4 mixes both: 0.085 * 10 storeys, times the root of H / (B + H) = 30 / 36, about 0.776
    // s.
    EXPECT_NEAR(*PeriodoFundamental(4, 10, 30, 0, 6), 0.85 * std::sqrt(30.0 / 36), 1e-12);
    // A list index of -1, no structure chosen, gives an empty optional. The lines above
    // dereference theirs without a check, so a type that lost its formula would be undefined
    // behaviour there rather than a plain failure.
    EXPECT_FALSE(PeriodoFundamental(-1, 3, 9, 6, 0));
}

// Equal masses at equal heights, with the default structure type: TF = 0.09 * 9 = 0.81 s, just
// past 0.75, so two modes count and the third must stay at zero.
TEST(SismoCalculo, NineStoreysOfOneHundredTonnes)
{
    EntradaSismo e;
    e.ab = 0.04;
    e.H = 27;
    e.alturas.assign(9, 3.0);
    e.masas.assign(9, 100.0);
    const ResultadoSismo r = CalculaSismo(e);
    ASSERT_TRUE(r.fuerzas);
    EXPECT_NEAR(r.TF, 0.81, 1e-12);
    EXPECT_EQ(r.modos, 2);
    const double F1[] = {49.11, 48.36, 46.14, 42.53, 37.62, 31.56, 24.55, 16.80, 8.53};
    // Fk is not the root of the squares of the storey's own modal forces, which could not fall
    // below F1: the fourth value is 40.55 against 42.53. The figures follow the storey shears
    // instead. The modes' shears are summed from the roof down and combined, and each force is the
    // difference between two successive combined shears.
    const double Fk[] = {53.75, 51.91, 46.98, 40.55, 34.25, 28.81, 23.62, 17.40, 9.38};
    for (int k = 0; k < 9; ++k) {
        // The result arrays run from the lowest level up, while the expected figures start at the
        // roof.
        const size_t i = size_t(8 - k);   // roof first
        // Forces come in tonnes and the expected ones are in kN, hence the factor of 10. The
        // tolerance of 0.006 just covers figures rounded to two decimals.
        EXPECT_NEAR(10 * r.F[0][i], F1[k], 0.006) << k;
        EXPECT_NEAR(10 * r.Fk[i], Fk[k], 0.006) << k;
        EXPECT_EQ(r.F[2][i], 0.0);
    }
}

// Uneven heights and a lighter roof make the result depend on which height and which mass go with
// which level, something the equal storeys of the test above could not show.
TEST(SismoCalculo, TwelveStoreySteelFrameCombinesThreeModes)
{
    // A ground storey of 4.50 m and eleven of 3.20 m; 400 t a level, 250 t
    // the roof. TF = 0.11 * 12 = 1.32 s: three modes.
    EntradaSismo e;
    e.ab = 0.16;
    e.C = 1.3;
    e.estructura = 1;
    e.ductilidad = 2;
    e.alturas.assign(12, 3.2);
    // Index 0 is the ground storey and index 11 the roof, for heights and masses alike. Swapping
    // the ends would move every level's height but the top one.
    e.alturas[0] = 4.5;
    e.H = 4.5 + 11 * 3.2;
    e.masas.assign(12, 400.0);
    e.masas[11] = 250;
    const ResultadoSismo r = CalculaSismo(e);
    ASSERT_TRUE(r.fuerzas);
    EXPECT_NEAR(r.TF, 1.32, 1e-12);
    EXPECT_EQ(r.modos, 3);
    // With rho left at its default of 1, the product 0.16 lies between the limits: S = 1.04 -
    // 0.008 = 1.032 and acg is about 0.165.
    EXPECT_NEAR(r.acg, 0.16 * (1.04 + 3.33 * 0.06 * (1 - 1.04)), 1e-12);
    // Roof first: heights, the third mode's forces and the combined forces (kN).
    struct Level {
        double h, F3, Fk;
    };
    // The third mode changes sign twice along the height, so its negative values must not be lost
    // to an absolute value. The roof has the larger displacement but less force than the level
    // below, because of its mass: 250 * 1 against 400 * 0.806 = 322.
    const Level levels[] = {{39.70, 121.50, 343.59},  {36.50, 156.73, 522.14}, {33.30, 58.32, 452.22},
                            {30.10, -62.70, 370.72},  {26.90, -159.42, 306.07}, {23.70, -194.35, 266.07},
                            {20.50, -153.96, 239.62}, {17.30, -53.90, 216.11}, {14.10, 67.05, 196.27},
                            {10.90, 162.02, 181.21},  {7.70, 194.19, 159.10},  {4.50, 151.10, 111.94}};
    for (int k = 0; k < 12; ++k) {
        const size_t i = size_t(11 - k);
        EXPECT_NEAR(r.h[i], levels[k].h, 1e-9) << k;
        EXPECT_NEAR(10 * r.F[2][i], levels[k].F3, 0.006) << k;
        EXPECT_NEAR(10 * r.Fk[i], levels[k].Fk, 0.006) << k;
    }
}

// Three separate reasons for having no forces, each tried with the other inputs valid. The result
// must say so through its flag, since a caller cannot tell from zeros in the arrays.
TEST(SismoCalculo, NoForcesWithoutHeightOrMasses)
{
    EntradaSismo e;
    e.ab = 0.04;
    e.H = 0;
    e.alturas = {3};
    e.masas = {100};
    EXPECT_FALSE(CalculaSismo(e).fuerzas);
    e.H = 3;
    e.masas = {0};
    EXPECT_FALSE(CalculaSismo(e).fuerzas);
    e.masas = {10};
    // The damping divides in (5 / damping)^0.4, so 0 has no usable coefficient. Height and mass
    // are valid by now, which leaves the damping as the only cause.
    e.amortiguamiento = 0;   // never set: no response coefficient
    const ResultadoSismo r = CalculaSismo(e);
    EXPECT_FALSE(r.fuerzas);
    EXPECT_TRUE(r.texto.isEmpty());
}

// C is the mean over 30 m, weighted by thickness, with 1.0, 1.3, 1.6 and 2.0 for soil types 0 to
// 3. When the strata add up to less, the last one is stretched: 10 and 15 become 10 and 20, and C
// = (10 * 1.0 + 20 * 1.6) / 30 = 1.40.
TEST(SismoCalculo, StrataMeanOfAMixedColumn)
{
    const Estratos e = MediaEstratos({10, 15}, {0, 2});
    EXPECT_TRUE(e.ajustado);
    EXPECT_DOUBLE_EQ(e.ultimoEspesor, 20);
    EXPECT_NEAR(e.C, 1.40, 1e-12);
    // The strata already fill 30 m, so nothing is stretched and the flag stays false.
    const Estratos full = MediaEstratos({12, 18}, {2, 1});
    EXPECT_FALSE(full.ajustado);
    EXPECT_NEAR(full.C, (12 * 1.6 + 18 * 1.3) / 30, 1e-12);
    EXPECT_NEAR(MediaEstratos({30}, {-1}).C, 0, 1e-12);   // no soil type chosen counts 0
}

// A colour one step off, or the right colour with an alpha of 0, gives no zone. "No zone" is 0 for
// snow, whose zones start at 1, but -1 for wind, where 0 is already the first zone.
TEST(SismoCalculo, KeyColoursAreMatchedExactly)
{
    const std::pair<QRgb, int> snow[] = {{qRgb(255, 64, 5), 1},  {qRgb(0, 238, 28), 2},  {qRgb(0, 84, 238), 3},
                                         {qRgb(255, 5, 252), 4}, {qRgb(250, 235, 0), 5}, {qRgb(40, 252, 254), 6},
                                         {qRgb(255, 129, 17), 7}, {qRgb(255, 64, 6), 0}, {qRgb(255, 255, 255), 0},
                                         {qRgba(255, 64, 5, 0), 0}};
    for (const auto& [colour, zone] : snow)
        EXPECT_EQ(ZonaNieveDeColor(colour), zone) << std::hex << colour;
    const std::pair<QRgb, int> wind[] = {{qRgb(254, 231, 29), 0}, {qRgb(26, 203, 3), 1}, {qRgb(29, 119, 255), 2},
                                         {qRgb(29, 119, 254), -1}, {qRgb(0, 0, 0), -1}};
    for (const auto& [colour, zone] : wind)
        EXPECT_EQ(ZonaVientoDeColor(colour), zone) << std::hex << colour;
    // A null image gives 0, a fully transparent black that matches no key colour.
    EXPECT_EQ(ColorEn(QImage(), 3, 3), 0u);
}

// Samples every third pixel in both directions. A smoothed or recompressed map would hold blended
// colours at the borders, and a click there would find no zone.
TEST(SismoCalculo, ShippedKeyMapsHoldOnlyKeyColoursOrWhite)
{
    for (const char* name : {"MapaNieveColores.png", "MapaVientoColores.png"}) {
        QImage key(language_support::sourceRoot() + QStringLiteral("/data/mapas/") + QString::fromLatin1(name));
        ASSERT_FALSE(key.isNull()) << name;
        // The 32-bit format sets alpha to 255, as qRgb does; without it the exact comparison could
        // fail on alpha alone.
        key = key.convertToFormat(QImage::Format_RGB32);
        const bool snow = QByteArray(name).startsWith("MapaNieve");
        for (int y = 0; y < key.height(); y += 3)
            for (int x = 0; x < key.width(); x += 3) {
                const QRgb c = key.pixel(x, y);
                // Each map has its own "no zone" value, so the two tests cannot share one
                // comparison.
                const bool keyed = snow ? ZonaNieveDeColor(c) != 0 : ZonaVientoDeColor(c) != -1;
                ASSERT_TRUE(keyed || c == qRgb(255, 255, 255)) << name << " " << x << "," << y;
            }
    }
}

// The Canary Islands, in the box at the lower left of both maps: winter
// zone 7 and wind zone C, as at their capitals.
TEST(SismoCalculo, ShippedKeyMapsHoldTheCanaryIslands)
{
    const QString folder = language_support::sourceRoot() + QStringLiteral("/data/mapas/");
    const QImage snow = QImage(folder + QStringLiteral("MapaNieveColores.png")).convertToFormat(QImage::Format_RGB32);
    const QImage wind = QImage(folder + QStringLiteral("MapaVientoColores.png")).convertToFormat(QImage::Format_RGB32);
    // The loop reads both maps at the same coordinates, so the sizes have to match before any
    // pixel is compared.
    ASSERT_EQ(snow.size(), wind.size());
    int islands = 0;
    // The box is searched as the lowest quarter and the left half of the map. The mainland must
    // not reach into it, or zones other than 7 would turn up.
    for (int y = snow.height() * 3 / 4; y < snow.height(); ++y)
        for (int x = 0; x < snow.width() / 2; ++x) {
            const int zone = ZonaNieveDeColor(snow.pixel(x, y));
            EXPECT_TRUE(zone == 0 || zone == 7) << x << "," << y;
            // Wind must be zone C (2) exactly where snow is zone 7 and nothing elsewhere, so the
            // outlines of the islands agree pixel by pixel.
            EXPECT_EQ(ZonaVientoDeColor(wind.pixel(x, y)), zone == 7 ? 2 : -1) << x << "," << y;
            islands += zone == 7;
        }
    // Without a minimum the loop would also pass on a map with no islands at all.
    EXPECT_GT(islands, 100);
}

// Covers the fixed-width lines of the capitals, the tabbed lines of the municipalities, and the
// headers that the index of provinces points to.
TEST(SismoCalculo, CapitalLinesAndMunicipalityLines)
{
    const QStringList capitals = LineasCapitales();
    ASSERT_EQ(capitals.size(), 51);
    // The list ends with an empty line, which makes 51 entries for 50 capitals.
    EXPECT_EQ(capitals.last(), "");
    for (const QString& line : capitals.mid(0, 50))
        EXPECT_EQ(line.size(), 29) << line.toStdString();
    // The altitude keeps the blanks of its column, so callers get text and not a trimmed number.
    EXPECT_EQ(AltitudDeLinea(capitals[25]), "  660");   // Madrid
    EXPECT_EQ(AltitudDeLinea(capitals[6]), "0");        // Bilbao, at sea level

    // ab/g stays as text with its decimal comma, while K is turned into a number: "1,0" gives 1.0.
    const std::optional<Municipio> abla = MunicipioDeLinea("Abla \t0,14\t1,0");
    ASSERT_TRUE(abla);
    EXPECT_EQ(abla->ab, "0,14");
    EXPECT_FLOAT_EQ(abla->K, 1.0f);
    EXPECT_FALSE(MunicipioDeLinea("Provincia de Almería"));   // a header gives no K
    EXPECT_FALSE(MunicipioDeLinea(""));

    const ListaMunicipios list =
        LeeMunicipios(readBytes(language_support::sourceRoot() + QStringLiteral("/data/NCSE02.txt")));
    // The headers hold positions within the lines and pair with the index entries by order, so a
    // header missing from the file would shift all the provinces after it.
    ASSERT_EQ(list.cabeceras.size(), size_t(EntradasIndice().size()));
    EXPECT_EQ(list.lineas[size_t(list.cabeceras[1])].texto, "Provincia de Almería");
    EXPECT_EQ(list.lineas[size_t(list.cabeceras[31])].texto, "Provincia de Ourense");   // "Ourenseo"
    EXPECT_EQ(list.lineas.back().texto, "Ciudad de Melilla \t0,08\t1,0");
}

// The shipped list is the whole annex: every municipality (Ceuta and Melilla
// among them) gives a value, and the provinces hold as many as the annex.
TEST(SismoCalculo, ShippedMunicipalityListIsTheWholeAnnex)
{
    const ListaMunicipios list =
        LeeMunicipios(readBytes(language_support::sourceRoot() + QStringLiteral("/data/NCSE02.txt")));
    int municipalities = 0;
    std::vector<int> perHeader;
    // A line counts as a municipality when it yields values, whatever its type. The provinces'
    // counts add up to 2613, and the total of 2615 includes Ceuta and Melilla, which give values
    // without being of type Municipio.
    for (const auto& l : list.lineas) {
        if (l.tipo == ListaMunicipios::Tipo::Provincia)
            perHeader.push_back(0);
        if (MunicipioDeLinea(l.texto)) {
            ++municipalities;
            // Relies on a province line coming before the first municipality, as back() on an
            // empty vector is undefined.
            if (l.tipo == ListaMunicipios::Tipo::Municipio)
                ++perHeader.back();
        } else {
            EXPECT_NE(l.tipo, ListaMunicipios::Tipo::Municipio) << l.texto.toStdString();
        }
    }
    EXPECT_EQ(municipalities, 2615);
    const std::vector<int> annex = {102, 44, 50, 168, 79, 82, 100, 105, 50, 9,   34, 53, 29, 290, 221,
                                    48,  160, 141, 221, 73, 7, 3, 60, 84, 16, 67, 45, 194, 3,   75};
    EXPECT_EQ(perHeader, annex);
}

// ---- Through the window ----------------------------------------------------

class SismoVentana : public AccionesTest {
protected:
    // Puts the shipped list and both key maps in the test's program folder under the same relative
    // names, so the pickers work on the real data and not on samples.
    void SetUp() override
    {
        AccionesTest::SetUp();
        for (const char* name : {"NCSE02.txt", "mapas/MapaNieveColores.png", "mapas/MapaVientoColores.png"})
            writeBytes(inProgramFolder(QString::fromLatin1(name)),
                       readBytes(language_support::sourceRoot() + QStringLiteral("/data/") + QString::fromLatin1(name)));
    }
};

// The three lists act together on beta: (5 / damping)^0.4 divided by the ductility, which is the
// duct index plus 1. Type 1 with partitions and index 3 gives 1.09 / 4 = 0.27.
TEST_F(SismoVentana, ResponseTableIncludingMasonry)
{
    frmAccio& f = window();
    struct Case {
        int estructura, compart, duct;
        const char* beta;
    };
    const Case cases[] = {{0, 0, 0, "1.00"}, {0, 1, 0, "1.09"}, {2, 0, 0, "0.93"}, {2, 1, 2, "0.00"},
                          {1, 1, 3, "0.27"}, {3, 0, 1, "0.50"}, {4, 0, 2, "0.33"}, {2, 0, 1, "0.46"}};
    // The expected value is read only after all three lists are set, since each change may leave a
    // combination for a moment that belongs to no row.
    for (const Case& c : cases) {
        f.cmbEstruct->setListIndex(c.estructura);
        f.cmbCompart->setListIndex(c.compart);
        f.cmbDuct->setListIndex(c.duct);
        EXPECT_EQ(f.txtBeta->text(), c.beta) << c.estructura << c.compart << c.duct;
    }
    // Masonry with a ductility of 3: the table shows 0, the forces use (5/6)^0.4 / 3.
    EntradaSismo e;
    // Takes the damping the window left in the shared actions. The last row chose type 2, which is
    // why it must be 6; moving another row to the end would break this.
    e.amortiguamiento = building::Acciones.Amortiguamiento;
    e.ductilidad = 3;
    EXPECT_DOUBLE_EQ(building::Acciones.Amortiguamiento, 6);
    EXPECT_NEAR(CalculaSismo(e).beta, std::pow(5.0 / 6, 0.4) / 3, 1e-12);

    // Shear walls only for the two types with them.
    f.cmbEstruct->setListIndex(3);
    EXPECT_TRUE(f.txtPant1->visible());
    f.txtPant1->setText("4");
    f.cmbEstruct->setListIndex(1);
    EXPECT_FALSE(f.txtPant1->visible());
    // Hiding the box also resets it to 0, so the 4 typed before cannot linger unseen.
    EXPECT_EQ(f.txtPant1->text(), "0");
    f.cmbImportSismo->setListIndex(1);
    EXPECT_EQ(f.txtRo->text(), "1.30");
    f.cmbSueloSismo->setListIndex(3);
    EXPECT_EQ(f.txtSismoC->text(), "2.00");
}

// One window is carried through the whole test, so each block starts from the strata, soil and
// count the one before left behind. Reordering the blocks changes what they check.
TEST_F(SismoVentana, StrataPanelFitsThirtyMetresAndGivesTheMean)
{
    frmAccio& f = window();
    // Soil II gives C = 1.30 first, so the check below can tell that opening the panel did not
    // touch it.
    f.cmbSueloSismo->setListIndex(1);
    f.cmbSueloSismo->setListIndex(4);   // "No uniforme": the strata panel opens
    EXPECT_TRUE(f.UCSuelo->visible());
    EXPECT_EQ(f.txtEstratos->text(), "2");
    EXPECT_EQ(f.txtSismoC->text(), "1.30");   // one stratum before: C stays until strata are given
    EXPECT_TRUE(f.txtEspesor(1)->visible());
    EXPECT_FALSE(f.txtEspesor(2)->visible());
    f.txtEspesor(0)->setText("10");
    f.cmbSuelo(0)->setListIndex(0);
    f.txtEspesor(1)->setText("15");
    f.cmbSuelo(1)->setListIndex(2);
    f.UCOK2->click();
    // The leading blank marks a thickness written by the calculation; the typed ones have none. 10
    // + 15 leaves 5 m short of 30, so the last stratum goes from 15 to 20.
    EXPECT_EQ(f.txtEspesor(1)->text(), " 20");
    EXPECT_EQ(f.txtC->text(), "1.40");
    EXPECT_EQ(f.txtSismoC->text(), "1.40");

    // Only the first 30 m count: strata deeper than that are cut at 30 m,
    // nothing below counts and no thickness is changed; strata of 30 m or
    // less keep the rule above.
    struct Strata {
        std::vector<const char*> thickness;   // typed
        std::vector<int> type;                // 0..3: I..IV
        std::vector<const char*> after;       // the boxes after "Calcular"
        const char* C;
    };
    // Two of the means traced: 25 m of II and 5 of the 10 m of III give (32.5 + 8) / 30 = 1.35,
    // with the last stratum wholly below 30 m. For 5, 5, 5 the last one grows to 20: (10 * 2.0 +
    // 20 * 1.0) / 30 = 1.33.
    const Strata strata[] = {
        {{"10", "15"}, {0, 2}, {"10", " 20"}, "1.40"},
        {{"12", "18"}, {2, 1}, {"12", "18"}, "1.42"},
        {{"40", "5"}, {0, 3}, {"40", "5"}, "1.00"},
        {{"35", "10"}, {1, 3}, {"35", "10"}, "1.30"},
        {{"20", "20"}, {0, 3}, {"20", "20"}, "1.33"},        // 20 m of I and 10 m of IV
        {{"25", "10", "5"}, {1, 2, 3}, {"25", "10", "5"}, "1.35"},
        {{"30.5"}, {3}, {"30.5"}, "2.00"},
        {{"5", "5", "5"}, {3, 3, 0}, {"5", "5", " 20"}, "1.33"},
    };
    // The count is set before the rows, and only the first n rows are filled; the others keep
    // values from earlier cases, which must not enter the mean.
    for (const Strata& c : strata) {
        const int n = int(c.thickness.size());
        f.txtEstratos->setText(QString::number(n));
        for (int i = 0; i < n; ++i) {
            f.txtEspesor(i)->setText(QString::fromLatin1(c.thickness[size_t(i)]));
            f.cmbSuelo(i)->setListIndex(c.type[size_t(i)]);
        }
        f.UCOK2->click();
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(f.txtEspesor(i)->text(), c.after[size_t(i)]) << c.C << " stratum " << i;
        EXPECT_EQ(f.txtC->text(), c.C);
        EXPECT_EQ(f.txtSismoC->text(), c.C);
    }
    // "Aceptar" without "Calcular" gives C as "Calcular" does, whether the
    // soil shows "No uniforme" already or not.
    for (const int soil : {4, 1}) {
        f.cmbSueloSismo->setListIndex(soil);
        // Soil 1 does not open the panel by itself, so it is opened by hand for both starting
        // soils.
        f.cmdSueloSismo_Click();   // the panel open
        f.txtEstratos->setText("2");
        f.txtEspesor(0)->setText("10");
        f.cmbSuelo(0)->setListIndex(0);
        f.txtEspesor(1)->setText("15");
        f.cmbSuelo(1)->setListIndex(3);
        f.UCOK1->click();
        EXPECT_FALSE(f.UCSuelo->visible()) << soil;
        EXPECT_EQ(f.cmbSueloSismo->listIndex(), 4) << soil;
        EXPECT_EQ(f.txtEspesor(1)->text(), " 20") << soil;
        // (10 * 1.0 + 20 * 2.0) / 30 = 1.67, with the second stratum stretched from 15 to 20.
        EXPECT_EQ(f.txtC->text(), "1.67") << soil;
        EXPECT_EQ(f.txtSismoC->text(), "1.67") << soil;
    }
    // Leaving "No uniforme" and coming back: the strata give C again.
    f.txtEspesor(0)->setText("5");
    f.txtEspesor(1)->setText("25");
    f.UCOK2->click();
    EXPECT_EQ(f.txtSismoC->text(), "1.83");
    f.cmbSueloSismo->setListIndex(1);
    EXPECT_EQ(f.txtSismoC->text(), "1.30");
    f.cmbSueloSismo->setListIndex(4);
    EXPECT_EQ(f.txtC->text(), "1.83");
    EXPECT_EQ(f.txtSismoC->text(), "1.83");

    // A count set from code is brought within 1 to 5 at once: 7 becomes 5 and 0 becomes 1. The 3
    // comes last because the row checks below depend on it.
    for (const auto& [typed, shown] : {std::pair{"7", "5"}, std::pair{"0", "1"}, std::pair{"3", "3"}}) {
        f.txtEstratos->setText(QString::fromLatin1(typed));
        EXPECT_EQ(f.txtEstratos->text(), shown);
    }
    EXPECT_TRUE(f.txtEspesor(2)->visible());
    EXPECT_FALSE(f.txtEspesor(3)->visible());
    // Typed key by key, the count is brought within 1..5 once it is whole:
    // a box emptied to type another stays empty meanwhile.
    f.cmdSueloSismo_Click();
    // Key events and the change of focus need a shown, active window, so the test stops here if it
    // cannot get one.
    ASSERT_TRUE(testsupport::ShowActive(f));
    using testsupport::Leave;
    const struct {
        const char* typed;
        Leave leave;
        const char* whole;
        int rows;
    } counts[] = {{"", Leave::Stay, "", 1}, {"4", Leave::Tab, "4", 4}, {"12", Leave::Tab, "5", 5},
                  {"0", Leave::Return, "1", 1}, {"-", Leave::Tab, "1", 1}};
    for (const auto& c : counts) {
        // Types without leaving the box, so the text can be checked as typed before Tab or Return
        // settles it. "12" must still read "12" here and become 5 only afterwards.
        testsupport::TypeKeys(*f.txtEstratos, QString::fromLatin1(c.typed), Leave::Stay);
        EXPECT_EQ(f.txtEstratos->text(), c.typed);
        if (c.leave != Leave::Stay)
            QTest::keyClick(f.txtEstratos->lineEdit(), c.leave == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
        EXPECT_EQ(f.txtEstratos->text(), c.whole) << c.typed;
        // The rows follow the settled count. The box left empty has no count, and shows a single
        // row.
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(f.txtEspesor(i)->visible(), i < c.rows) << c.typed << " row " << i;
    }
    // One stratum accepted with "No uniforme": back to soil I.
    f.txtEstratos->setText("1");
    f.UCOK1_Click();
    EXPECT_EQ(f.cmbSueloSismo->listIndex(), 0);
    EXPECT_EQ(f.txtSismoC->text(), "1.00");
}

// With one level the mode shape is 1 at the only mass, so the force can be followed by hand: ac/g
// 0.032 * 2.5 * beta 1 * 4250 kN = 340 kN.
TEST_F(SismoVentana, OneStoreyBuilding)
{
    core::Storeys.NumPlantas = 1;
    core::Storeys.NumSotanos = 0;
    core::Datos.AltPlanta[0] = 3;
    core::Datos.PesoPropP[0] = 0.3f;
    core::Datos.CargaPermP[0] = 0.2f;
    core::Datos.TabiqNieveP[0] = 0.1f;
    core::Datos.SobrUsoP[0] = 0;
    core::Datos.CerrPeso[7] = 0.25f;   // the enclosure wall shows " 250" kg/m2
    frmAccio& f = window();
    EXPECT_EQ(f.txtAlt->text(), "3.00");
    f.ChSismo->setValue(1);
    f.UCOK_Click();
    f.CmdCalcular_Click();
    EXPECT_EQ(f.txtS->text(), "0.80");
    // The box rounds to two decimals, but the shared value checked below keeps 0.032.
    EXPECT_EQ(f.TextAc->text(), "0.03");
    EXPECT_EQ(f.txtTf->text(), "0.09");
    EXPECT_EQ(f.txtModo->text(), "  1  ");
    EXPECT_FLOAT_EQ(core::Datos.AcG, 0.032f);
    const QStringList table = f.RichTextBox3->text().split("\r\n");
    // Two blocks: the forces of each mode, then the weights with the combined force. Modes 2 and 3
    // read 0.00 because the period of 0.09 s takes one mode, so Fk equals the first mode's force.
    const QStringList expected{"M1301",
                               "M995\tM996\tM997\tM997\tM997",
                               "        \t  (m) \tM998 1\tM998 2\tM998 3",
                               "  ------\t" + QString(61, u'-'),
                               "     1\t3.00\t340.00\t0.00\t   0.00",
                               "",
                               "M1302",
                               "M990\tM991\tP.M990\t\tFk ",
                               "        \t  (m) \t (kN)\t     \t (kN)",
                               "  ------\t" + QString(61, u'-'),
                               "     1\t3.00\t4250\t     \t340.00"};
    EXPECT_EQ(table, expected);
    // The listing on disk is checked apart from the window, since it formats the same results into
    // lines of its own.
    const QStringList listing = lines(readBytes(inProject("Acciones.lCK")));
    EXPECT_TRUE(listing.contains(core::LineaRtf("Tex1", "M1124", "0.80")));
    EXPECT_TRUE(listing.contains(core::LineaRtf("Tex1", "M1122", "m= 1        Beta= 1.00")));
    EXPECT_TRUE(listing.contains(core::LineaRtf("Tex1", "M1120", QStringLiteral("I ") + "             C= " + "1.00")));
}

TEST_F(SismoVentana, StoreyMassesTakeHalfTheUseLoad)
{
    // Roof (row 0) and first floor (row 1) with loads of their own (t/m2):
    // self weight, permanent, use, partitions or snow.
    const float loads[2][4] = {{0.30f, 0.10f, 0.10f, 0.08f}, {0.35f, 0.15f, 0.30f, 0.10f}};
    // Row 0 is the roof in the loads and in the boxes, whereas the table numbers its levels from
    // the ground, so the roof prints as 2.
    for (int r = 0; r < 2; ++r) {
        core::Datos.PesoPropP[size_t(r)] = loads[r][0];
        core::Datos.CargaPermP[size_t(r)] = loads[r][1];
        core::Datos.SobrUsoP[size_t(r)] = loads[r][2];
        core::Datos.TabiqNieveP[size_t(r)] = loads[r][3];
    }
    core::Datos.CerrPeso[7] = 0.25f;   // the enclosure wall shows " 250" kg/m2
    frmAccio& f = window();
    EXPECT_EQ(f.txtAlt->text(), "6.20");
    f.ChSismo->setValue(1);
    const char* boxes[2][3] = {{"200", "60", "50"}, {"300", "80", "20"}};   // m2, m, t
    for (int r = 0; r < 2; ++r) {
        f.TxtSupeP(r)->setText(boxes[r][0]);
        f.TxtLongP(r)->setText(boxes[r][1]);
        f.TxtSingP(r)->setText(boxes[r][2]);
    }
    f.UCOK_Click();
    f.CmdCalcular_Click();
    // Roof: 200 * (0.10 + 0.30 + 0.08 + 0.10 / 2) + 60 * 2.5 + 50 = 306 t.
    // First floor, level 1, 3.00 m up: 300 * (0.15 + 0.35 + 0.10 + 0.30 / 2) + 80 * 2.5 + 20 = 445 t.
    // One mode (TF = 0.18 s), ac/g = 0.032, alpha = 2.5, beta = 1:
    // F(i) = phi(i) * 0.08 * P(i) * sum(P phi) / sum(P phi^2), phi(i) = sin(pi h(i) / 12.4).
    const QStringList table = f.RichTextBox3->text().split("\r\n");
    // Four heading lines and two levels, a blank line, then four and two again make 13. The fixed
    // positions used below depend on it.
    ASSERT_EQ(table.size(), 13);
    EXPECT_EQ(table[4], "     2\t6.20\t289.93\t0.00\t   0.00");
    EXPECT_EQ(table[5], "     1\t3.00\t290.49\t0.00\t   0.00");
    EXPECT_EQ(table[11], "     2\t6.20\t3060\t     \t289.93");
    EXPECT_EQ(table[12], "     1\t3.00\t4450\t     \t290.49");

    // A building-height box lower than the storeys add up to (an element
    // saved before storeys were added) gives the table of their sum, 6.20 m:
    // the roof keeps its force. A box at or above the sum gives its own.
    struct Height {
        const char* H;
        QString roof, first;   // forces of the first mode, roof and level 1 (kN)
    };
    // The height sets the mode shape, so a taller box shifts force to the roof. At 12.40 the shape
    // is sin(pi / 4) = 0.707 at the roof and 0.371 at level 1, and the roof goes from 289.93 to
    // 308.21 kN.
    const Height heights[] = {
        {"3.10", "289.93", "290.49"}, {"2.5", "289.93", "290.49"}, {"6.15", "289.93", "290.49"},
        {"6.20", "289.93", "290.49"}, {"7.00", "296.97", "273.67"}, {"12.40", "308.21", "235.13"},
    };
    for (const Height& h : heights) {
        f.txtAlt->setText(QString::fromLatin1(h.H));
        f.CmdCalcular_Click();
        const QStringList t = f.RichTextBox3->text().split("\r\n");
        ASSERT_EQ(t.size(), 13) << h.H;
        EXPECT_EQ(t[4], "     2\t6.20\t" + h.roof + "\t0.00\t   0.00") << h.H;
        EXPECT_EQ(t[5], "     1\t3.00\t" + h.first + "\t0.00\t   0.00") << h.H;
        EXPECT_EQ(t[11], "     2\t6.20\t3060\t     \t" + h.roof) << h.H;
        EXPECT_EQ(t[12], "     1\t3.00\t4450\t     \t" + h.first) << h.H;
    }
    EXPECT_TRUE(ui.prompts().empty());
}

// Calculates once with valid input so that there is a table to clear; otherwise the empty box
// after the message would prove nothing.
TEST_F(SismoVentana, NoHeightOrNoMassesGiveAMessageAndAnEmptyTable)
{
    frmAccio& f = window();
    f.ChSismo->setValue(1);
    f.UCOK_Click();
    f.CmdCalcular_Click();
    ASSERT_FALSE(f.RichTextBox3->text().isEmpty());
    f.txtAlt->setText("0");
    // The expected message has to be set before the click that raises it.
    ui.expectMsg("M1937", Exclamation).title("M1115");
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_EQ(f.RichTextBox3->text(), "");
    // Having no seismic forces does not stop the save.
    EXPECT_TRUE(f.grabado());

    // The height is valid again, so the zero masses alone must bring up the message.
    f.txtAlt->setText("6.2");
    for (int r = 0; r <= 2; ++r)
        for (auto* column : {&f.TxtSupeP, &f.TxtLongP, &f.TxtSingP})
            (*column)(r)->setText("0");
    ui.expectMsg("M1937", Exclamation).title("M1115");
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_EQ(f.RichTextBox3->text(), "");
}

TEST_F(SismoVentana, MunicipalityPickFillsAbAndK)
{
    frmAccio& f = window();
    // The handler stands in for the user while the picker is open, so it has to be registered
    // before the click that opens it.
    ui.expectModal("frmNCSE02", [](platform::Form& form) {
        auto& p = static_cast<building::frmNCSE02&>(form);
        EXPECT_EQ(p.CmbProv->listCount(), 42);
        // A header gives nothing; a municipality its ab/g.
        p.RichTextBox1->setSelStart(p.posicionCabecera(1) + 3);
        p.RichTextBox1_Click();
        EXPECT_EQ(p.Lbabg->caption(), "");
        // Header length plus 3 passes the line break and lands two characters into the next line,
        // the first municipality.
        p.RichTextBox1->setSelStart(p.posicionCabecera(1) + QStringLiteral("Provincia de Almería").size() + 3);
        p.RichTextBox1_Click();
        EXPECT_EQ(p.Lbabg->caption(), "0,14");
        // Choosing another province only moves the caret to its header. The municipality picked
        // before still counts when the picker is accepted.
        p.CmbProv->setListIndex(31);
        EXPECT_EQ(p.RichTextBox1->selStart(), p.posicionCabecera(31));
        p.Acepta_Click();
    });
    f.cmdAgG_Click();
    // The picker's "0,14" arrives with a decimal point and K with two decimals.
    EXPECT_EQ(f.TextAb->text(), "0.14");
    EXPECT_EQ(f.txtSismoK->text(), "1.00");
    EXPECT_FLOAT_EQ(building::Acciones.AbG, 0.14f);

    // Closed without a municipality: nothing changes.
    building::Acciones.CoefContribK = 1.3f;
    ui.expectModal("frmNCSE02", [](platform::Form& form) { form.unload(); });
    f.cmdAgG_Click();
    EXPECT_EQ(f.txtSismoK->text(), "1.30");
    EXPECT_FLOAT_EQ(building::Acciones.AbG, 0.14f);
}

// Municipalities picked in the list as a user would: the line under the
// caret gives ab/g, and "Aceptar" hands ab/g and K to the actions window.
TEST_F(SismoVentana, AnyMunicipalityOfTheAnnexGivesItsValues)
{
    frmAccio& f = window();
    struct Case {
        const char* line;   // as the list shows it
        const char* ab;
        const char* abBox;
        const char* kBox;
    };
    const Case cases[] = {
        {"Escúzar", "0,25", "0.25", "1.00"},
        {"Cádiz", "0,07", "0.07", "1.30"},
        {"Algar", "0,06", "0.06", "1.10"},
        {"Cabrera d’Igualada", "0,04", "0.04", "1.00"},
        {"Zumarraga", "0,04", "0.04", "1.00"},
        {"Ciudad de Ceuta", "0,05", "0.05", "1.20"},
        {"Ciudad de Melilla", "0,08", "0.08", "1.00"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.line);
        // Capturing by reference holds because the handler runs inside the click below, within the
        // same turn of the loop.
        ui.expectModal("frmNCSE02", [&](platform::Form& form) {
            auto& p = static_cast<building::frmNCSE02&>(form);
            const QTextDocument* doc = p.RichTextBox1->edit()->document();
            int block = -1;
            // The blank and tab after the name are part of the match, so a longer name with the
            // same beginning is not taken.
            for (QTextBlock b = doc->begin(); b.isValid() && block < 0; b = b.next())
                if (b.text().startsWith(name + QStringLiteral(" \t")))
                    block = b.position();
            ASSERT_GE(block, 0) << c.line;
            // ab/g and K stand at the list's two tab stops.
            QTextCursor at(p.RichTextBox1->edit()->document());
            // Gives the horizontal pixel of a text position, which lets the tab stops be measured
            // as they are laid out.
            auto x = [&](int position) {
                at.setPosition(position);
                return p.RichTextBox1->edit()->cursorRect(at).left();
            };
            // Skips the blank and the tab after the name to reach ab/g. K starts five characters
            // further on: four for a value such as "0,25" and one for the tab.
            const int start = x(block), ab = block + int(name.size()) + 2;
            EXPECT_NEAR(x(ab) - start, platform::TwipsToPx(3195), 1) << c.line;
            EXPECT_NEAR(x(ab + 5) - start, platform::TwipsToPx(3834), 1) << c.line;
            p.RichTextBox1->setSelStart(block + 2);
            p.RichTextBox1_Click();
            EXPECT_EQ(p.Lbabg->caption(), c.ab) << c.line;
            p.Acepta_Click();
        });
        f.cmdAgG_Click();
        // Checked on each turn, so a picker that failed to open is reported at its own
        // municipality.
        ui.verify();
        EXPECT_EQ(f.TextAb->text(), c.abBox) << c.line;
        EXPECT_EQ(f.txtSismoK->text(), c.kBox) << c.line;
    }
}

// The pixel to click is searched for in the hidden key map and the click goes to the visible one,
// so the test also needs the two maps to line up.
TEST_F(SismoVentana, SnowAndWindMapsPickZonesAndAltitude)
{
    frmAccio& f = window();
    EXPECT_FALSE(f.cmdAltitud->enabled());   // no path opens the maps in this edition
    building::Acciones.AltitudNieve = 200;
    ui.expectModal("frmECGn", [](platform::Form& form) {
        auto& p = static_cast<building::frmECGn&>(form);
        EXPECT_EQ(p.LbAltitud->caption(), " 200");
        const QImage key = p.MapaNieveColores->picture();
        ASSERT_FALSE(key.isNull());
        // The first pixel of zone 6 in the key map, clicked on the visible map.
        QPoint six(-1, -1);
        // The outer condition ends the search once a pixel is found, as the break leaves only the
        // inner loop.
        for (int y = 0; y < key.height() && six.x() < 0; ++y)
            for (int x = 0; x < key.width(); ++x)
                if (key.pixel(x, y) == qRgb(40, 252, 254)) {
                    six = {x, y};
                    break;
                }
        ASSERT_GE(six.x(), 0);
        // The handler takes twips, 15 to a pixel.
        p.MapaNieve_MouseDown(six.x() * 15.0, six.y() * 15.0);
        EXPECT_EQ(p.LbZonaNieve->caption(), " 6");
        // The list index is the zone less one, as snow zones start at 1.
        EXPECT_EQ(p.cmbZonNie->listIndex(), 5);
        p.MapaNieve_MouseDown(0, 0);   // the sea: no zone
        EXPECT_EQ(p.LbZonaNieve->caption(), "");
        EXPECT_EQ(p.cmbZonNie->listIndex(), -1);
        // The click on the sea cleared the zone, so zone 6 is chosen again before accepting.
        p.MapaNieve_MouseDown(six.x() * 15.0, six.y() * 15.0);
        const int madrid = int(p.RichTextBox1->edit()->toPlainText().indexOf("Madrid"));
        p.RichTextBox1->setSelStart(madrid + 2);
        p.RichTextBox1_Click();
        EXPECT_EQ(p.LbAltitud->caption(), "  660");
        p.Acepta_Click();
    });
    f.cmdAltitud_Click();
    EXPECT_EQ(f.cmbNieve->listIndex(), 5);
    EXPECT_EQ(f.txtNieve->text(), "660");

    ui.expectModal("frmECV", [](platform::Form& form) {
        auto& p = static_cast<building::frmECV&>(form);
        EXPECT_EQ(p.cmbZonEol->listIndex(), 0);
        const QImage key = p.MapaVientoColores->picture();
        for (int y = 0; y < key.height(); ++y)
            for (int x = 0; x < key.width(); ++x)
                if (key.pixel(x, y) == qRgb(29, 119, 255)) {
                    // Clicks the first pixel of zone C and returns from the handler, so the
                    // failure below is reached only when the map has no such colour.
                    p.MapaViento_MouseDown(x * 15.0, y * 15.0);
                    EXPECT_EQ(p.cmbZonEol->listIndex(), 2);
                    p.Acepta_Click();
                    return;
                }
        ADD_FAILURE() << "no zone C in the key map";
    });
    f.cmdEolica_Click();
    EXPECT_EQ(f.cmbZonEol->text(), " C");
}

} // namespace
} // namespace acciones_test
