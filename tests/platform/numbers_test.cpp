/*
 * Checks the conversions between text and numbers through tables of cases, where each failed
 * comparison prints the input it came from. Reading is covered in a lenient form that falls back
 * to 0, in forms that raise RunError, and in one that returns an empty optional. Writing is
 * covered in plain, fixed and general forms. The decimal separator is shared state, so tests that
 * depend on it set it through a scoped guard before converting anything.
 */
#include "platform/RunError.h"
#include "platform/numbers/NumberText.h"

#include <gtest/gtest.h>

#include "support/platform_printers.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace platform;

namespace {

// Returns 0 when the call finishes, so 0 in a table means success. Only RunError is caught;
// another exception escapes and fails the test. Results have to leave through a captured variable.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RunError& e) {
        return e.number;
    }
    return 0;
}

struct SeparatorGuard {
    // The separator is global, so it is set for a scope and reset even when an assertion leaves
    // the test early. The destructor sets a null string, not the previous separator, so guards
    // must not be nested.
    explicit SeparatorGuard(const QString& s) { setDecimalSeparator(s); }
    ~SeparatorGuard() { setDecimalSeparator({}); }
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Reading stops at the first character that cannot continue the number, and text with no number at
// its start gives 0. Blanks, tabs and line ends are skipped even between digits, so " 12 .5" is
// 12.5. A comma ends the number, and an exponent without digits is dropped, so "1E" is 1.
TEST(NumberText, ValReadsTheLeadingNumber)
{
    // Hexadecimal values that fit 16 bits are read as signed 16-bit numbers: &HFFFF is 65535 and
    // becomes -1, while &H10000 no longer fits and stays 65536. The same wrap happens at 32 bits,
    // where &HFFFFFFFF is -1. &o777777 is 262143, too wide for the first wrap and too small for
    // the second.
    const struct { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0},
        {"2.5 m", 2.5}, {" 12 .5", 12.5}, {"1\t2\n3", 123}, {"1,5", 1},
        {"-.25", -0.25}, {"+3", 3}, {"1.2.3", 1.2},
        {"1E3", 1000}, {"1d2", 100}, {"2.5D-1", 0.25}, {"1E", 1}, {"1e+", 1}, {"1E-400", 0},
        {"&H10", 16}, {"&hff", 255}, {"&HFFFF", -1}, {"&H8000", -32768}, {"&H10000", 65536},
        {"&HFFFFFFFF", -1}, {"&O17", 15}, {"&o777777", 262143}, {"&H", 0}, {"&X1", 0}, {"&HZ", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(valText(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, ReadingNeverFailsAndNumbersTooLargeReadAsTheLargest)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    // Decimal overflow clamps to the largest double with its sign, but a hexadecimal or octal
    // value of 2^32 gives 0 instead. The last case has 400 zeros after the point and then 1e400:
    // 10^-401 times 10^400 is 0.1, so a large exponent alone must not be taken for overflow.
    const struct { QString text; double value; } cases[] = {
        {QStringLiteral("1e309"), kMax}, {QStringLiteral("1E400"), kMax}, {QStringLiteral("-1D309"), -kMax},
        {QStringLiteral("1e99999999999999999999"), kMax}, {QString(400, u'9'), kMax},
        {QStringLiteral("&H100000000"), 0}, {QStringLiteral("&O40000000000"), 0},
        {QStringLiteral("1e308"), 1e308}, {QStringLiteral("-1.7976931348623157e308"), -1.7976931348623157e308},
        {QStringLiteral("1e-400"), 0}, {QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e400"), 0.1},
    };
    for (const auto& c : cases) {
        // Starts at -1, which no case expects, so a call that throws before assigning cannot pass
        // as a reading of 0.
        double value = -1;
        EXPECT_EQ(errorOf([&] { value = valText(c.text); }), 0) << c.text.left(40).toStdString();
        EXPECT_DOUBLE_EQ(value, c.value) << c.text.left(40).toStdString();
    }
}

// Error 13 is for the words nan, inf and infinity, in any case and with an optional sign; error 6
// is for decimal numbers beyond the range of a double, which the lenient reading would clamp. The
// whole text must be the word: "nanny" and "information" read as 0.
TEST(NumberText, AFieldThatMustHoldAFiniteNumberRefusesNonFiniteValues)
{
    const struct { const char* text; int error; double value; } cases[] = {
        {"nan", 13, 0}, {" NaN ", 13, 0}, {"-nan", 13, 0}, {"inf", 13, 0}, {"+Inf", 13, 0},
        {"-INFINITY", 13, 0}, {"1e999", 6, 0}, {"-1E400", 6, 0}, {"1d309", 6, 0},
        // Anything else reads as the lenient reading does.
        {"12.5", 0, 12.5}, {"abc", 0, 0}, {"", 0, 0}, {"nanny", 0, 0}, {"information", 0, 0},
        {"1e308", 0, 1e308}, {"&HFFFF", 0, -1}, {"1E-400", 0, 0},
    };
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_EQ(errorOf([&] { value = valFinite(QString::fromLatin1(c.text)); }), c.error) << c.text;
        // After an error the variable still holds -1, so the value is compared only on success.
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST(NumberText, VersionNumbersArePlainDigitsWithOnePointOrComma)
{
    // The optional keeps a valid "0" apart from a refused text. Up to four digits are accepted on
    // each side: 9999.9999 passes, 10000 and 3.50001 do not. A point needs digits on both sides,
    // and blanks are allowed around the number but not inside it.
    const struct { const char* text; std::optional<double> value; } cases[] = {
        {"3.50", 3.5}, {"3,01", 3.01}, {"51", 51}, {" 3.5 ", 3.5}, {"0", 0}, {"9999.9999", 9999.9999},
        {"", std::nullopt}, {" ", std::nullopt}, {"1e400", std::nullopt}, {"1e30", std::nullopt},
        {"3.50x", std::nullopt}, {"-3", std::nullopt}, {"+3", std::nullopt}, {".5", std::nullopt},
        {"3.", std::nullopt}, {"3.5.1", std::nullopt}, {"&H3", std::nullopt}, {"10000", std::nullopt},
        {"3.50001", std::nullopt}, {"3 50", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

// A box's number reshown in another format is the same number; a text that
// is no number, or another number, is not.
TEST(NumberText, SameNumberInAnotherFormat)
{
    // Either comma or point works as the decimal mark whichever separator is set, but "1.000,5"
    // has both and is no number. Identical texts are not enough: "abc" against "abc" is false
    // because neither side is a number, and so is "1e400" against itself.
    const struct { const char* sep; const char* a; const char* b; bool same; } cases[] = {
        {".", "2,50", "2.50", true}, {".", "2.5", "2.50", true}, {",", "2.50", "2,50", true},
        {",", "2,5", "2,50", true}, {".", " 3", "3.00", true}, {".", "-0", "0.00", true},
        {".", ".5", "0.50", true}, {".", "1E2", "100.00", true}, {".", "+2", "2", true},
        {".", "2,50", "2.00", false}, {".", "2,5", "25", false}, {".", "abc", "abc", false},
        {".", "", "0", false}, {".", "1.000,5", "1000.50", false}, {".", "2,", "2.00", true},
        {".", "2x", "2.00", false}, {".", "Inf.", "Inf.", false}, {".", ".", "0", false},
        {".", "1e400", "1e400", false}, {".", "&H10", "16", false}, {".", "2 5", "25", false},
    };
    for (const auto& c : cases) {
        SeparatorGuard guard(QString::fromLatin1(c.sep));
        EXPECT_EQ(sameNumber(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same) << c.a << " " << c.b;
    }
}

TEST(NumberText, PlainFormHasItsLeadingBlankAndNoZeroBeforeThePoint)
{
    // A number that is not negative gets a blank where the minus would stand. Double keeps 15
    // significant digits, so 0.1 + 0.2 shows as .3, and Single keeps 7, so 12345678 becomes
    // 1.234568E+07. The exponent form starts at 1E+15 for Double and below .0001. Values that are
    // not finite in the chosen precision give an empty text, as 1e300 does for Single.
    const struct { double value; Precision p; const char* text; } cases[] = {
        {0, Precision::Double, " 0"}, {-0.0, Precision::Double, " 0"},
        {0.5, Precision::Double, " .5"}, {-0.5, Precision::Double, "-.5"},
        {100, Precision::Double, " 100"}, {2.346, Precision::Double, " 2.346"},
        {0.1 + 0.2, Precision::Double, " .3"}, {1.0 / 3, Precision::Double, " .333333333333333"},
        {123456789012345, Precision::Double, " 123456789012345"}, {1e15, Precision::Double, " 1E+15"},
        {0.0001, Precision::Double, " .0001"}, {0.00001, Precision::Double, " 1E-05"},
        {-1.5e-200, Precision::Double, "-1.5E-200"},
        {0.35, Precision::Single, " .35"}, {12345678, Precision::Single, " 1.234568E+07"},
        {1234567, Precision::Single, " 1234567"}, {3.14159265358979, Precision::Single, " 3.141593"},
        {kInf, Precision::Double, ""}, {kNaN, Precision::Single, ""}, {1e300, Precision::Single, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainNumber(c.value, c.p), QString::fromLatin1(c.text)) << c.value;
    // Same digits as the plain form, but without the blank in front.
    EXPECT_EQ(invariantNumber(0.5), ".5");
    EXPECT_EQ(invariantNumber(-3), "-3");
}

TEST(NumberText, FixedFormatsRoundHalvesAwayWithTheRegionalSeparator)
{
    // Rounding follows the decimal digits, not the stored binary value: 2.675 is held as slightly
    // less than that, yet must give 2.68. A result that rounds to zero loses its minus, so -0.001
    // is 0.00. Large values are written out in full, without an exponent.
    const struct { double value; int decimals; const char* comma; const char* point; } cases[] = {
        {2.346, 2, "2,35", "2.35"}, {2.5, 0, "3", "3"}, {-2.5, 0, "-3", "-3"},
        {0.125, 2, "0,13", "0.13"}, {-0.125, 2, "-0,13", "-0.13"}, {2.675, 2, "2,68", "2.68"},
        {1.05, 1, "1,1", "1.1"}, {9.995, 2, "10,00", "10.00"}, {0.5, 0, "1", "1"},
        {-0.001, 2, "0,00", "0.00"}, {-0.0, 1, "0,0", "0.0"}, {1234567.891, 1, "1234567,9", "1234567.9"},
        {1e20, 0, "100000000000000000000", "100000000000000000000"}, {0.0000049, 2, "0,00", "0.00"},
        {kNaN, 2, "", ""}, {-kInf, 0, "", ""},
    };
    for (const auto& c : cases) {
        {
            // The inner block ends the comma guard before the point guard begins, so the two never
            // overlap.
            SeparatorGuard es(QStringLiteral(","));
            EXPECT_EQ(fixedNumber(c.value, c.decimals), QString::fromLatin1(c.comma)) << c.value;
        }
        SeparatorGuard C(QStringLiteral("."));
        EXPECT_EQ(fixedNumber(c.value, c.decimals), QString::fromLatin1(c.point)) << c.value;
    }
}

TEST(NumberText, GeneralFormIsShortestWithTheRegionalSeparator)
{
    SeparatorGuard es(QStringLiteral(","));
    // Unlike the plain form, this one has no leading blank and keeps the zero before the
    // separator. The product 2.1 * 3 is slightly more than 6.3 in binary and must still show as
    // 6,3.
    const struct { double value; const char* text; } cases[] = {
        {0.5, "0,5"}, {-0.25, "-0,25"}, {10, "10"}, {2.1 * 3, "6,3"}, {1e20, "1E+20"}, {kInf, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberText, IntegerConversionsRoundToEvenAndOverflowIsError6)
{
    // Halves go to the even neighbour, and the range is checked after rounding: -32768.5 becomes
    // -32768 and fits, while 32767.5 becomes 32768 and overflows.
    const struct { double value; int result; } fits[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {32767.4, 32767}, {-32768.5, -32768}, {0.5, 0},
    };
    for (const auto& c : fits)
        EXPECT_EQ(toInteger16(c.value), c.result) << c.value;
    for (double v : {32767.5, -32768.6, 1e10, kInf, kNaN})
        EXPECT_EQ(errorOf([&] { toInteger16(v); }), 6) << v;
    EXPECT_EQ(toInteger32(2147483647.0), 2147483647);
    // A double holds 2147483647.5 exactly; the half rounds up to the even 2147483648, one past the
    // 32-bit limit.
    EXPECT_EQ(errorOf([] { toInteger32(2147483647.5); }), 6);
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), 6);
}

// Here the whole text must be a number, apart from blanks around it. Both comma and point are
// accepted while the comma is the separator.
TEST(NumberText, WholeTextConversions)
{
    SeparatorGuard es(QStringLiteral(","));
    EXPECT_EQ(textToNumber(u" 1,5 "), 1.5);
    EXPECT_EQ(textToNumber(u"1.5"), 1.5);
    EXPECT_EQ(textToInteger16(u"-1"), -1);
    EXPECT_EQ(textToInteger16(u"&H10"), 16);
    EXPECT_TRUE(textToBool(u"True"));
    EXPECT_FALSE(textToBool(u"false"));
    EXPECT_TRUE(textToBool(u"-1"));
    // The lenient reading turns these into numbers, such as 12 for "1 2"; here each one is a type
    // mismatch, error 13.
    for (const char16_t* bad : {u"", u"abc", u"1x", u"1 2", u"&H", u"&HG"})
        EXPECT_EQ(errorOf([&] { textToNumber(bad); }), 13) << QString::fromUtf16(bad).toStdString();
    // Well-formed numbers that do not fit raise 6 instead of 13. That includes &H100000000, which
    // the lenient reading gives as 0.
    EXPECT_EQ(errorOf([] { textToInteger16(u"40000"); }), 6);
    EXPECT_EQ(errorOf([] { textToNumber(u"1E400"); }), 6);
    EXPECT_EQ(errorOf([] { textToNumber(u"&H100000000"); }), 6);
    EXPECT_EQ(errorOf([] { textToBool(u"Verdadero"); }), 13);
}
