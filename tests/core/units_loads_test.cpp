/*
 * Checks the arithmetic and texts behind the load boxes without a window: scaling a typed text to
 * SI, reading it back in technical units, writing a value in a given format, naming the storeys
 * and reducing the system flag to 0 or 1. Results depend on the global decimal separator, which a
 * small guard sets for a scope.
 */
#include "core/Messages.h"
#include "core/units/Units.h"

#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

namespace {

// The destructor goes back to the empty setting and not to the one found before, so two of these
// must not be nested.
struct RegionalSeparator {
    explicit RegionalSeparator(const char* separator) { platform::setDecimalSeparator(QString::fromLatin1(separator)); }
    ~RegionalSeparator() { platform::setDecimalSeparator(QString()); }
};

TEST(UnitsLoads, RescaleToSi)
{
    RegionalSeparator comma(",");
    struct Case {
        const char* text;
        double factor;
        const char* shown;
    };
    // Comma and point are both read as the decimal mark, but the result is written with the comma
    // set above. Reading ends at a second mark: 1,234,5 is taken as 1.234 and gives 12,34. Text
    // that is no number counts as 0.
    const Case table[] = {
        {"2,5", 10, "25"},  {"2.5", 10, "25"}, {"200", 0.01, "2"},     {"35", 0.01, "0,35"},
        {"", 10, "0"},      {"abc", 10, "0"},  {"-1,5", 10, "-15"},   {"0,3", 0.1, "0,03"},
        {"1,234,5", 10, "12,34"},
    };
    for (const Case& c : table)
        EXPECT_EQ(core::rescaledLoad(QString::fromLatin1(c.text), c.factor), QString::fromLatin1(c.shown)) << c.text;
}

TEST(UnitsLoads, TechnicalValueOfABox)
{
    struct Case {
        const char* text;
        const char* factor;
        int system;
        double value;
    };
    // Outside system 1 the value is divided by the factor. The last row expects 3 / double(0.1f)
    // and not 30, because the factor passes through a float.
    const Case table[] = {
        {"25", "10", 0, 2.5},   {"2,5", "10", 1, 2.5}, {"2,5", "", 1, 2.5}, {"", "10", 0, 0.0},
        {"x", "10", 0, 0.0},    {"25", "10", 2, 2.5},  {"3", "0.1", 0, 3 / double(0.1f)},
    };
    for (const Case& c : table)
        EXPECT_DOUBLE_EQ(core::technicalLoad(QString::fromLatin1(c.text), QString::fromLatin1(c.factor), c.system),
                         c.value)
            << c.text << " " << c.factor;
}

TEST(UnitsLoads, LoadTextByFormat)
{
    struct Case {
        const char* separator;
        float value;
        const char* factorCaption;
        float factor;
        int format;
        int system;
        const char* text;
    };
    // Formats 0, 1 and 2 are the number of decimals, written with the regional separator; 7 and
    // 100 keep the point. Halves round away from zero, so 2.5 gives 3. In SI both factors
    // multiply: 1.5 × 10 × 2 = 30.
    const Case table[] = {
        {",", 1.5f, "10", 1, 2, 1, "1,50"},
        {".", 1.5f, "10", 1, 2, 1, "1.50"},
        {",", 1.5f, "10", 1, 7, 1, "1.5"},
        {",", 1.5f, "10", 1, 100, 1, "1.5"},
        {",", 0.25f, "10", 1, 7, 1, "0.25"},
        {",", -0.25f, "10", 1, 7, 1, "-.25"},
        {",", 2.5f, "10", 1, 0, 1, "3"},
        {",", 1.5f, "10", 1, 1, 0, "15,0"},
        {",", 1.5f, "10", 2, 0, 0, "30"},
        {",", 35.0f, ".01", 1, 1, 0, "0,4"},
        {",", 35.0f, ".01", 1, 2, 0, "0,35"},
        {",", 0.0f, "10", 1, 2, 0, "0,00"},
    };
    for (const Case& c : table) {
        RegionalSeparator separator(c.separator);
        EXPECT_EQ(core::loadText(c.value, QString::fromLatin1(c.factorCaption), c.factor, c.format, c.system),
                  QString::fromLatin1(c.text))
            << c.value << " format " << c.format;
    }
}

TEST(UnitsLoads, StoreyEntries)
{
    for (int n : {1, 2, 3, 17})
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
    struct Case {
        int first, storeys, basements;
        QStringList entries;
    };
    // A first of 0 puts M17 in front. Three storeys then give M1 2, M1 1 and M2, from the top
    // down, and two basements add M3-1 and M3-2. With no storeys M2 is left out as well.
    const Case table[] = {
        {0, 3, 2, {"M17", "M1 2", "M1 1", "M2", "M3-1", "M3-2"}},
        {1, 3, 2, {"M1 2", "M1 1", "M2", "M3-1", "M3-2"}},
        {0, 0, 2, {"M17", "M3-1", "M3-2"}},
        {0, 1, 0, {"M17", "M2"}},
        {0, 0, 0, {"M17"}},
    };
    for (const Case& c : table)
        EXPECT_EQ(core::storeyEntries(c.first, c.storeys, c.basements), c.entries)
            << c.first << " " << c.storeys << " " << c.basements;
    core::Msg.reset();
}

TEST(UnitsLoads, SystemFlagIsNormalised)
{
    EXPECT_EQ(core::normalisedSystem(1), 1);
    for (int other : {0, 2, -1, 32767})
        EXPECT_EQ(core::normalisedSystem(other), 0);
}

} // namespace
