#include "core/Subrut.h"
#include "platform/RunError.h"

#include <gtest/gtest.h>

#include "support/platform_printers.h"

#include <limits>
#include <utility>

using namespace core;

namespace {

struct SeparatorGuard {
    explicit SeparatorGuard(const QString& s) { platform::setDecimalSeparator(s); }
    ~SeparatorGuard() { platform::setDecimalSeparator({}); }
};

} // namespace

TEST(Subrut, ValPuntoTurnsTheFirstCommaIntoAPointInTheCallersText)
{
    const struct { const char* text; double value; const char* after; } cases[] = {
        {"1,5", 1.5, "1.5"}, {"3,1,4", 3.1, "3.1,4"}, {"1,234,5", 1.234, "1.234,5"},
        {"abc", 0, "abc"}, {"", 0, ""}, {" 12 .5", 12.5, " 12 .5"}, {"2.5 m", 2.5, "2.5 m"},
        {"-0,75", -0.75, "-0.75"}, {"&H10", 16, "&H10"}, {"1D2", 100, "1D2"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(ValPunto(text), c.value) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.text;
    }
    // Never raises: a number too large for a double reads as the largest of its sign.
    constexpr double kMax = std::numeric_limits<double>::max();
    for (const auto& [text, value] : {std::pair{"1,0E999", kMax}, {"1e309", kMax}, {"-1E309", -kMax}}) {
        QString huge = QString::fromLatin1(text);
        EXPECT_EQ(ValPunto(huge), value) << text;
    }
}

TEST(Subrut, NumberFormsUnderACommaAndAPointSeparator)
{
    const struct { double value; const char* cero; const char* f0; const char* f1; const char* f2es;
                   const char* f2c; const char* p2; } cases[] = {
        {2.346, "2.346", "2", "2,3", "2,35", "2.35", "2.35"},
        {2.5, "2.5", "3", "2,5", "2,50", "2.50", "2.50"},
        {0.5, "0.5", "1", "0,5", "0,50", "0.50", "0.50"},
        {-0.5, "-.5", "-1", "-0,5", "-0,50", "-0.50", "-0.50"},
        {0.25, "0.25", "0", "0,3", "0,25", "0.25", "0.25"},
        {-0.25, "-.25", "0", "-0,3", "-0,25", "-0.25", "-0.25"},
        {100, "100", "100", "100,0", "100,00", "100.00", "100.00"},
        {-0.004, "-.004", "0", "0,0", "0,00", "0.00", "0.00"},
        {std::numeric_limits<double>::infinity(), "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SeparatorGuard es(QStringLiteral(","));
        EXPECT_EQ(CeroIzq(c.value), c.cero) << c.value;
        EXPECT_EQ(Formato0(c.value), c.f0) << c.value;
        EXPECT_EQ(Formato1(c.value), c.f1) << c.value;
        EXPECT_EQ(Formato2(c.value), c.f2es) << c.value;
        EXPECT_EQ(FormatoPunto2(c.value), c.p2) << c.value;
        SeparatorGuard C(QStringLiteral("."));
        EXPECT_EQ(Formato2(c.value), c.f2c) << c.value;
        EXPECT_EQ(FormatoPunto2(c.value), c.p2) << c.value;
    }
    EXPECT_EQ(CeroIzq(0.1f, platform::Precision::Single), "0.1");
}

TEST(Subrut, CampoCountsRunsOfSeparatorsAsOne)
{
    const struct { int n; const char* text; char sep; const char* field; } cases[] = {
        {2, "a  b c", ' ', "b"}, {3, "a  b c", ' ', "c"}, {4, "a b c", ' ', ""},
        {1, "   a", ' ', "a"}, {1, "", ' ', ""}, {0, "a b", ' ', ""},
        {2, "x\t\ty\tz", '\t', "y"}, {1, "uno dos\tb", '\t', "uno dos"},
    };
    for (const auto& c : cases) {
        QString result = QStringLiteral("viejo");
        Campo(c.n, QString::fromLatin1(c.text), result, QChar(c.sep));
        EXPECT_EQ(result, c.field) << c.n << " of '" << c.text << "'";
    }
}

TEST(Subrut, TextAndValueHelpers)
{
    EXPECT_EQ(CambiaCaracter("a b", " ", "_"), "a_b");
    EXPECT_EQ(CambiaCaracter("a b c", " x", "_y"), "a_b_c");
    EXPECT_EQ(CambiaCaracter("a b", " ", " "), "a b");
    EXPECT_EQ(CambiaCaracter("a b", "", "_"), "a b");

    // Of equal values the earlier one wins: tell them apart by a tag.
    struct Tagged { double v; int tag; bool operator<(const Tagged& o) const { return v < o.v; } };
    EXPECT_EQ(Minimo3(Tagged{2, 1}, Tagged{1, 2}, Tagged{1, 3}).tag, 2);
    EXPECT_EQ(Minimo3(3, 2, 1), 1);
    EXPECT_EQ(Minimo3(1.0, 1.0, 1.0), 1.0);

    QString a = "uno", b = "dos";
    Intercambia(a, b);
    EXPECT_EQ(a, "dos");
    EXPECT_EQ(b, "uno");
    EXPECT_FALSE(Comprueba());
}

TEST(Subrut, PathHelpers)
{
    const struct { const char* path; const char* padre; const char* final; } cases[] = {
        {"/obras/casa", "/obras", "casa"}, {"casa", "", ""}, {"/casa", "", ""},
        {"obras/casa/", "obras/casa", ""}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RutaPadre(c.path), c.padre) << c.path;
        EXPECT_EQ(NombreFinal(c.path), c.final) << c.path;
    }
    EXPECT_EQ(ConBarra(""), "/");
    EXPECT_EQ(ConBarra("/obras"), "/obras/");
    EXPECT_EQ(ConBarra("/obras/"), "/obras/");

    const QString longPath = "/home/usuar/Documentos/Obras/Vivienda unifamiliar/Viga 1.~HJ";
    ASSERT_EQ(longPath.size(), 60);
    const QString shortPath = AbreviaRuta(longPath, 55);
    EXPECT_EQ(shortPath, "/ho.../Documentos/Obras/Vivienda unifamiliar/Viga 1.~HJ");
    EXPECT_LE(shortPath.size(), 56);
    EXPECT_EQ(AbreviaRuta(longPath, 60), longPath);
    EXPECT_EQ(AbreviaRuta("/abcdefghijklmnopqrstuvwxyz", 10), "/ab...");
    EXPECT_EQ(DirWindows(), "");
    EXPECT_EQ(DirSistema(), "");
}

TEST(Subrut, RedondeaRoundsHalvesAwayFromZero)
{
    const struct { double value; int decimals; double result; } cases[] = {
        {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {2.346, 2, 2.35}, {2.344, 2, 2.34},
        {2.5, 0, 3}, {-2.5, 0, -3}, {0, 2, 0}, {1234.5678, 3, 1234.568}, {1e300, 2, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Redondea(c.value, c.decimals), c.result) << c.value << " " << c.decimals;
    EXPECT_DOUBLE_EQ(Redondea(2.346), 2.35);
    EXPECT_FALSE(std::signbit(Redondea(-0.001)));
}
