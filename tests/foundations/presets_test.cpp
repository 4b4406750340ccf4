// The soil tables of the foundation windows: every preset in both unit
// systems, the regional separator, and the wall friction rule.
#include "foundation_support.h"

#include "foundations/PresetSuelo.h"

using namespace foundation_test;
using namespace foundations;

TEST(PresetSuelo, EveryRowInBothUnitSystemsWithTheRegionalSeparator)
{
    Separator comma(",");
    struct Row {
        const char* item;
        const char* densidad;
        const char* tecnico;
        const char* si;
        const char* angulo;
    } rows[] = {
        {"Definir datos...", nullptr, nullptr, nullptr, nullptr},
        {"Arena", "1700", "0", "0", "30"},
        {"Arena limosa", "1900", "0", "0", "30"},
        {"Arcilla arenosa blanda", "1700", "2", "20", "20"},
        {"Arcilla arenosa dura", "1800", "7,5", "75", "20"},
        {"Limos", "1800", "2", "20", "25"},
        {"Arcillas blandas", "1800", "1,5", "15", "20"},
        {"Arcillas duras", "2100", "2,5", "25", "20"},
        {"Marga rígida", "2300", "25", "250", "20"},
        {"Roca meteorizada", "2200", "2", "20", "40"},
        {"Roca sana", "2600", "8", "80", "40"},
    };
    ASSERT_EQ(ItemsSuelo().size(), 11);
    for (int i = 0; i < 11; ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(ItemsSuelo()[i], QString::fromUtf8(r.item));
        const auto tec = TextosSuelo(i, true);
        const auto si = TextosSuelo(i, false);
        if (!r.densidad) {
            EXPECT_FALSE(tec);
            EXPECT_FALSE(si);
            continue;
        }
        ASSERT_TRUE(tec && si) << i;
        EXPECT_EQ(tec->densidad, r.densidad);
        EXPECT_EQ(tec->cohesion, r.tecnico) << r.item;
        EXPECT_EQ(si->cohesion, r.si) << r.item;
        EXPECT_EQ(tec->angulo, r.angulo);
        EXPECT_EQ(si->angulo, r.angulo);
    }
    EXPECT_FALSE(TextosSuelo(-1, true));
    EXPECT_FALSE(TextosSuelo(11, true));
    Separator point(".");
    EXPECT_EQ(TextosSuelo(4, true)->cohesion, "7.5");
}

TEST(PresetSuelo, BackfillAndFoundationSoils)
{
    Separator comma(",");
    const QStringList relleno = ItemsRelleno(QStringLiteral("Definir ..."), false);
    EXPECT_EQ(relleno, (QStringList{"Definir ...", "Grava", "Arena", "Cascote ladrillo", "Tierra vegetal",
                                    QString::fromUtf8("Terraplén"), QString::fromUtf8("Pedraplén")}));
    EXPECT_EQ(ItemsRelleno(QStringLiteral("Definir datos..."), true).last(), "Idem Terreno");
    const char* rows[6][2] = {{"1700", "40"}, {"1500", "30"}, {"1300", "35"}, {"1700", "25"}, {"1700", "30"}, {"1800", "40"}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(TextosRelleno(i)->densidad, rows[i - 1][0]);
        EXPECT_EQ(TextosRelleno(i)->angulo, rows[i - 1][1]);
        EXPECT_EQ(TextosRelleno(i)->cohesion, "0");
    }
    EXPECT_FALSE(TextosRelleno(0));
    EXPECT_FALSE(TextosRelleno(7));   // "Idem Terreno" is the window's own copy

    struct Terreno {
        const char *densidad, *tec, *si, *coef, *angulo;
    } terrenos[7] = {{"1800", "0", "0", "0,55", "32"},     {"1800", "0", "0", "0,45", "30"},
                     {"1900", "10", "100", "0,35", "25"},  {"2000", "2,5", "25", "0,15", "20"},
                     {"2100", "20", "200", "0,2", "20"},   {"2200", "40", "400", "0,55", "40"},
                     {"2600", "80", "800", "0,6", "40"}};
    EXPECT_EQ(ItemsTerreno().size(), 8);
    for (int i = 1; i <= 7; ++i) {
        const Terreno& t = terrenos[i - 1];
        EXPECT_EQ(TextosTerreno(i, true)->densidad, t.densidad);
        EXPECT_EQ(TextosTerreno(i, true)->cohesion, t.tec);
        EXPECT_EQ(TextosTerreno(i, false)->cohesion, t.si);
        EXPECT_EQ(TextosTerreno(i, true)->coef, t.coef);
        EXPECT_EQ(TextosTerreno(i, true)->angulo, t.angulo);
    }
    EXPECT_FALSE(TextosTerreno(0, true));
}

TEST(PresetSuelo, FrictionIsTwoThirdsOrAThirdTruncatedAndNoneForNoNumber)
{
    struct Case {
        const char* phi;
        int option;
        std::optional<QString> delta;
    } cases[] = {
        {"30", 0, "20"},  {"35", 0, "23"},  {"35", 1, "11"},  {"40", 0, "26"},    {"40", 1, "13"},
        {"32,5", 0, "21"}, {"32.5", 0, "21"}, {" 29 ", 1, "9"}, {"-35", 0, "-23"}, {"35", 2, std::nullopt},
        {"", 0, ""}, {"3a", 0, ""}, {"-", 1, ""}, {"12,5,1", 0, ""}, {"1E400", 0, ""}, {"", 2, std::nullopt},
    };
    // The regional separator decides nothing.
    for (const char* separator : {",", "."}) {
        Separator regional(separator);
        for (const Case& c : cases)
            EXPECT_EQ(AnguloDelta(QString::fromLatin1(c.phi), c.option), c.delta)
                << c.phi << " " << c.option << " " << separator;
    }
}
