// The fixed-width number columns of the catalogue files: worked examples and
// edge cases, with a point and with a comma as the regional separator.
#include "building/common/PrintUsing.h"
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <ostream>

using building::Blanco;
using building::FormatUsing;
using building::PrintUsing;

namespace {

const QString kJoistMask = QStringLiteral(
    " ######### ###.## ####.## ###### ###### ####.## ####.## ####.## ####.## ####.## ####.## #####.##");

struct Case {
    const char* name;
    const char* mask;
    std::vector<double> values;
    const char* expected;
    Blanco zero = Blanco::Vacio;
};

} // namespace

TEST(PrintUsing, WorkedExamplesAndEdgeCasesInBothSeparators)
{
    const Case cases[] = {
        {"four columns", "   ###  ###  ###  ##", {10, 60, 25, 5}, "    10   60   25   5"},
        {"zero last", "   ###  ###  ###  ##", {10, 60, 25, 0}, "    10   60   25    "},
        {"zero written", "   ###  ###  ###  ##", {10, 60, 25, 0}, "    10   60   25   0", Blanco::Cero},
        {"zero, no decimals", "######", {0}, "      "},
        {"zero with decimals", "###.##", {0}, "   .00"},
        {"zero with decimals, zero written", "###.##", {0}, "   .00", Blanco::Cero},
        {"half", "###.##", {0.5}, "   .50"},
        {"wider than its field", "#.# ##", {12.5, 3}, "12.5  3"},
        {"no field", "Tipo ^ x", {7}, "Tipo ^ x"},
        {"literal after the last field", "##x", {5}, " 5x"},
        {"comma locale", "###.##", {3.75}, "  3.75"},
        {"carried into the integer part", "#.#", {0.96}, "1.0"},
        {"rounded to whole units", "######", {8700.6}, "  8701"},
        {"negative", "###.##", {-0.5}, "  -.50"},
        {"negative rounding to zero", "###.##", {-0.001}, "   .00"},
        {"values beyond the fields", "##", {1, 2, 3}, " 1"},
        {"fields beyond the values", "## ##", {4}, " 4   "},
        {"exponent", "#.##^^^^", {12345}, "1.23E+04"},
        {"exponent carried", "#.#^^^^", {9.96}, "1.0E+01"},
        {"small exponent", "#.##^^^^", {0.00125}, "1.25E-03"},
        {"not a number", "###", {std::nan("")}, "   "},
    };
    for (const char* separator : {".", ","}) {
        platform::setDecimalSeparator(QString::fromLatin1(separator));
        for (const Case& c : cases)
            EXPECT_EQ(PrintUsing(QString::fromLatin1(c.mask), c.values, c.zero), QString::fromLatin1(c.expected))
                << c.name << " with \"" << separator << "\"";
    }
    platform::setDecimalSeparator(QString());
}

TEST(PrintUsing, JoistColumnsOfTheDesignSheet)
{
    platform::setDecimalSeparator(QStringLiteral(","));
    const QString line =
        PrintUsing(kJoistMask, {1075502, 3.75, 19.61, 8701, 5373, 8.59, 9.33, 11.79, 18.68, 13.19, 26.39, 137.26});
    EXPECT_EQ(line.size(), 96);
    EXPECT_EQ(line, "   1075502   3.75   19.61   8701   5373    8.59    9.33   11.79   18.68   13.19   26.39   137.26");
    // A value too wide moves the later columns, which keep their blank.
    const QString wide = PrintUsing(kJoistMask, {1234567890, 3.75});
    EXPECT_TRUE(wide.startsWith(" 1234567890   3.75")) << wide.toStdString();
    EXPECT_EQ(wide.size(), 97);
    platform::setDecimalSeparator(QString());
}

TEST(PrintUsing, OneFieldIgnoresItsLeadingBlanks)
{
    EXPECT_EQ(FormatUsing(3.75, QStringLiteral("   ###.##")), "3.75");
    EXPECT_EQ(FormatUsing(0, QStringLiteral("  ####")), "");
    EXPECT_EQ(FormatUsing(0.25, QStringLiteral(".##")), ".25");
}
