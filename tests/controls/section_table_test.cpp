// The built-in table of rolled sections: series, sizes and row values.
#include "controls/pickers/SectionTable.h"

#include <gtest/gtest.h>

using namespace controls;

// Checks a table of section rows from three sides: its shape, its numbers and its lookups. Two
// tests pin the order of the six series and their size lists, reached by index through
// SeriesPerfil and TamanosSerie. Another compares sample rows, fetched by name and size through
// BuscaPerfil, with literals. The last two walk each row for relations between its fields and try
// lookups that must miss. A series' position matters as much as its name, because TamanosSerie
// takes that position as its argument.
TEST(SectionTable, SeriesInOrderWithTheirRowCounts)
{
    const struct {
        const char* name;
        std::size_t rows;
        int first, last;
    } expected[] = {{"UPN", 16, 80, 400}, {"IPN", 21, 80, 600}, {"IPE", 18, 80, 600},
                    {"HEA", 24, 100, 1000}, {"HEB", 24, 100, 1000}, {"HEM", 24, 100, 1000}};
    const auto series = SeriesPerfil();
    // Fatal on a mismatch, because the loop below indexes six series without checking again.
    ASSERT_EQ(series.size(), 6u);
    std::size_t total = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(series[i].nombre, expected[i].name);
        EXPECT_EQ(series[i].filas.size(), expected[i].rows);
        EXPECT_EQ(series[i].filas.front().tam, expected[i].first);
        EXPECT_EQ(series[i].filas.back().tam, expected[i].last);
        // Strictly ascending, so a size entered twice in a series fails as well as one out of
        // order.
        for (std::size_t r = 1; r < series[i].filas.size(); ++r)
            EXPECT_LT(series[i].filas[r - 1].tam, series[i].filas[r].tam);
        total += series[i].filas.size();
    }
    // 16 + 21 + 18 rows, plus three times 24, make 127.
    EXPECT_EQ(total, 127u);
}

TEST(SectionTable, SizeListsAreTheListedNominalSizes)
{
    // Joining a whole list into one string lets a single comparison cover its values, their order
    // and their count.
    auto join = [](int serie) { return TamanosSerie(serie).join(u' '); };
    EXPECT_EQ(join(0), "80 100 120 140 160 180 200 220 240 260 280 300 320 350 380 400");
    EXPECT_EQ(join(1), "80 100 120 140 160 180 200 220 240 260 280 300 320 340 360 380 400 450 500 550 600");
    EXPECT_EQ(join(2), "80 100 120 140 160 180 200 220 240 270 300 330 360 400 450 500 550 600");
    const QString wide = "100 120 140 160 180 200 220 240 260 280 300 320 340 360 400 450 500 550 600 650 700 800 900 1000";
    // Positions 3 to 5 are HEA, HEB and HEM, which share one list of 24 sizes.
    for (int s = 3; s <= 5; ++s)
        EXPECT_EQ(join(s), wide) << s;
    // One past the last series and a negative position both give an empty list.
    EXPECT_TRUE(TamanosSerie(6).isEmpty());
    EXPECT_TRUE(TamanosSerie(-1).isEmpty());
}

TEST(SectionTable, RowsHoldThePublishedValues)
{
    const struct {
        const char* serie;
        int tam;
        float A, Ix, Iy, b, h, e, tf, tw;
    } rows[] = {
        {"UPN", 80, 11, 106, 19.4f, 4.5f, 8, 1.449686f, 0.8f, 0.6f},
        {"UPN", 200, 32.2f, 1910, 148, 7.5f, 20, 2.018518f, 1.15f, 0.85f},
        {"UPN", 320, 75.8f, 10900, 597, 10, 32, 2.6f, 1.75f, 1.4f},
        {"UPN", 400, 91.5f, 20300, 846, 11, 40, 2.705882f, 1.8f, 1.4f},
        {"IPN", 80, 7.58f, 77.8f, 6.29f, 4.2f, 8, 2.1f, 0.59f, 0.39f},
        {"IPN", 320, 77.8f, 12510, 555, 13.1f, 32, 6.55f, 1.73f, 1.15f},
        {"IPN", 550, 213, 99180, 3490, 20, 55, 10, 3, 1.9f},
        {"IPN", 600, 254, 139000, 4670, 21.5f, 60, 10.75f, 3.24f, 2.16f},
        {"IPE", 80, 7.64f, 80.1f, 8.49f, 4.6f, 8, 2.3f, 0.52f, 0.38f},
        {"IPE", 270, 45.9f, 5790, 420, 13.5f, 27, 6.75f, 1.02f, 0.66f},
        {"IPE", 300, 53.8f, 8360, 604, 15, 30, 7.5f, 1.07f, 0.71f},
        {"IPE", 600, 155, 92080, 3390, 22, 60, 11, 1.9f, 1.2f},
        {"HEA", 100, 21.2f, 349, 134, 10, 9.6f, 5, 0.8f, 0.5f},
        {"HEA", 300, 112.5f, 18263, 6310, 30, 29, 15, 1.4f, 0.85f},
        {"HEA", 650, 242, 175200, 11700, 30, 64, 15, 2.6f, 1.35f},
        {"HEA", 1000, 347, 553800, 14000, 30, 99, 15, 3.1f, 1.65f},
        {"HEB", 100, 26, 450, 167, 10, 10, 5, 1, 0.6f},
        {"HEB", 240, 106, 11259, 3923, 24, 24, 12, 1.7f, 1},
        {"HEB", 550, 254.1f, 136691, 13077, 30, 55, 15, 2.9f, 1.5f},
        {"HEB", 1000, 400, 644700, 16300, 30, 100, 15, 3.6f, 1.9f},
        {"HEM", 100, 53.2f, 1143, 399, 10.6f, 12, 5.3f, 2, 1.2f},
        {"HEM", 300, 303.1f, 59201, 19403, 31, 34, 15.5f, 3.9f, 2.1f},
        {"HEM", 320, 312, 68135, 19709, 30.9f, 35.9f, 15.45f, 4, 2.1f},
        {"HEM", 1000, 444, 722000, 18500, 30.2f, 101, 15.1f, 4, 2.1f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(r.serie)).arg(r.tam).toStdString());
        const auto f = BuscaPerfil(QString::fromLatin1(r.serie), r.tam);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(f.has_value());
        // The floats are compared without tolerance, so a table value has to round to the same
        // float as the literal here.
        EXPECT_EQ(f->A, r.A);
        EXPECT_EQ(f->Ix, r.Ix);
        EXPECT_EQ(f->Iy, r.Iy);
        EXPECT_EQ(f->b, r.b);
        EXPECT_EQ(f->h, r.h);
        EXPECT_EQ(f->e, r.e);
        EXPECT_EQ(f->tf, r.tf);
        EXPECT_EQ(f->tw, r.tw);
    }
}

TEST(SectionTable, ShapeRulesHoldOverEveryRow)
{
    for (const SeriePerfil& s : SeriesPerfil()) {
        const bool channel = QLatin1String(s.nombre) == QLatin1String("UPN");
        // HEA and HEM stay out because their real depth differs from the nominal one: size 100 has
        // h 9.6 in HEA and 12 in HEM.
        const bool nominalDepth = channel || QLatin1String(s.nombre) == QLatin1String("IPN")
            || QLatin1String(s.nombre) == QLatin1String("IPE") || QLatin1String(s.nombre) == QLatin1String("HEB");
        for (const FilaPerfil& f : s.filas) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(s.nombre)).arg(f.tam).toStdString());
            if (!channel) {
                // Exact equality is sound here, since halving a float only lowers its exponent:
                // 4.2f / 2 is the same float as 2.1f.
                EXPECT_EQ(f.e, f.b / 2);          // I and H sections: centroid at mid-flange
            } else {
                EXPECT_LT(f.e, f.b / 2);          // channels: nearer the web
            }
            if (nominalDepth) {
                // Size 270 gives 27. Dividing by ten can round, hence the comparison with
                // tolerance.
                EXPECT_FLOAT_EQ(f.h, f.tam / 10.0f);
            }
            EXPECT_GT(f.Ix, f.Iy);
        }
    }
}

TEST(SectionTable, LookupIsExactByNameAndSize)
{
    // Sizes that fall in a gap of the series: IPE goes from 240 to 270, and UPN from 320 to 350.
    // The nearest row must not be returned.
    EXPECT_FALSE(BuscaPerfil("IPE", 260));
    EXPECT_FALSE(BuscaPerfil("UPN", 340));
    EXPECT_FALSE(BuscaPerfil("ipe", 300));     // names compare exactly
    EXPECT_FALSE(BuscaPerfil("otro", 100));
    EXPECT_FALSE(BuscaPerfil("HEB", 0));
    // The same size in two series has to lead to two different rows, so the name takes part in the
    // match.
    EXPECT_EQ(BuscaPerfil("HEA", 100)->h, 9.6f);
    EXPECT_EQ(BuscaPerfil("HEM", 100)->h, 12.0f);
}
