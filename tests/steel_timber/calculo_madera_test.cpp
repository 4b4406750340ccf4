// The timber elements' calculations without a window: the buckling-length
// factors of a timber column, the spans its main button hands on and the
// least section size of a timber beam.
#include "core/Subrut.h"
#include "steel_timber/CalculoMadera.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace steel_timber;

namespace {

// A centre column 3.00 m long between columns of 3.00 m, spans 4.50 and 4.50
// about X and 5.00 and 5.00 about Y, no hinge.
EntradaBetaMadera centre(int bracedX = 1, int bracedY = 1)
{
    EntradaBetaMadera e;
    e.posicion = 0;
    e.luces = {4.5f, 4.5f, 5.0f, 5.0f};
    e.AlturaPilar = 3;
    e.LongPilSup = 3;
    e.LongPilInf = 3;
    e.arriostradaX = bracedX;
    e.arriostradaY = bracedY;
    return e;
}

QString shown(const std::optional<float>& v) { return v ? core::Formato2(*v) : QStringLiteral("-"); }

} // namespace

TEST(CalBetaMadera, WorkedExampleBracedAndSway)
{
    EXPECT_NEAR(*FijacionExtremo(3, 3, 4.5f, 4.5f), 0.4f, 1e-6);
    EXPECT_NEAR(*FijacionExtremo(3, 3, 5, 5), 0.375f, 1e-6);
    struct Case {
        int braced;
        const char *x, *y;
    };
    for (const Case& c : {Case{1, "0.83", "0.84"}, Case{0, "1.48", "1.53"}}) {
        const FactoresBeta r = CalBetaMadera(centre(c.braced, c.braced));
        EXPECT_EQ(shown(r.BetaX), c.x) << c.braced;
        EXPECT_EQ(shown(r.BetaY), c.y) << c.braced;
    }
}

TEST(CalBetaMadera, HingesAndTheLimitsOfTheRule)
{
    // Top hinge, braced: (3 - 1.6 kI) / (3 - kI) from the bottom factor alone.
    EntradaBetaMadera e = centre();
    e.rotulaSup = 1;
    const FactoresBeta top = CalBetaMadera(e);
    EXPECT_NEAR(*top.BetaX, (3 - 1.6 * 0.4) / (3 - 0.4), 1e-6);
    EXPECT_NEAR(*top.BetaY, (3 - 1.6 * 0.375) / (3 - 0.375), 1e-6);

    // Both hinges: braced exactly 1, sway a mechanism with no factor.
    e.rotulaInf = 1;
    e.arriostradaY = 0;
    const FactoresBeta both = CalBetaMadera(e);
    EXPECT_EQ(both.BetaX, 1.0f);
    EXPECT_FALSE(both.BetaY);

    // The rule's fixed points: braced 0.7 one end fixed, 0.5 both; sway 2 and 1.
    EXPECT_NEAR(*FactorPandeoMadera(1, 0, true), 0.7, 1e-6);
    EXPECT_NEAR(*FactorPandeoMadera(1, 1, true), 0.5, 1e-6);
    EXPECT_NEAR(*FactorPandeoMadera(1, 0, false), 2.0, 1e-6);
    EXPECT_NEAR(*FactorPandeoMadera(1, 1, false), 1.0, 1e-6);
}

TEST(CalBetaMadera, PositionAndMissingColumns)
{
    // Edge: the X pair loses a beam, so X is less fixed (braced factor larger); Y as at the centre.
    EntradaBetaMadera edge = centre();
    edge.posicion = 1;
    const FactoresBeta c = CalBetaMadera(centre()), b = CalBetaMadera(edge);
    EXPECT_GT(*b.BetaX, *c.BetaX);
    EXPECT_EQ(*b.BetaY, *c.BetaY);
    EntradaBetaMadera corner = edge;
    corner.posicion = 2;
    EXPECT_GT(*CalBetaMadera(corner).BetaY, *c.BetaY);

    // The ground-floor entry: no column below counts as a fixed foot (k of the order of 1E-8).
    EntradaBetaMadera ground = centre(0, 1);
    ground.LongPilInf = 0;
    const auto kI = FijacionExtremo(3, 1e-7f, 4.5f, 4.5f);
    ASSERT_TRUE(kI);
    EXPECT_LT(*kI, 1e-6f);
    const FactoresBeta g = CalBetaMadera(ground);
    const double kS = 0.4;
    EXPECT_NEAR(*g.BetaX, std::sqrt((1.6 + 2.4 * kS) / kS), 1e-4);
    EXPECT_NEAR(*g.BetaY, (3 - 1.6 * 0.375) / (3 - 0.375), 1e-4);
}

TEST(CalBetaMadera, ZeroLengthsGiveNoFactorNotAnInfiniteOne)
{
    EntradaBetaMadera height = centre();
    height.AlturaPilar = 0;
    const FactoresBeta h = CalBetaMadera(height);
    EXPECT_FALSE(h.BetaX);
    EXPECT_FALSE(h.BetaY);

    // A span of 0 at the centre: that axis has none, the other still has its factor.
    EntradaBetaMadera span = centre();
    span.luces[2] = 0;
    const FactoresBeta s = CalBetaMadera(span);
    EXPECT_EQ(shown(s.BetaX), "0.83");
    EXPECT_FALSE(s.BetaY);
    // At a corner the first span is not used: a 0 there changes nothing.
    EntradaBetaMadera corner = centre();
    corner.posicion = 2;
    const FactoresBeta before = CalBetaMadera(corner);
    corner.luces[0] = 0;
    corner.luces[3] = 0;
    const FactoresBeta after = CalBetaMadera(corner);
    EXPECT_EQ(after.BetaX, before.BetaX);
    EXPECT_EQ(after.BetaY, before.BetaY);
}

TEST(TimberColumnMainButton, SpanBoxesByPosition)
{
    EXPECT_EQ(CajasLucesConversion(0), (std::array<int, 4>{0, 1, 3, 2}));
    EXPECT_EQ(CajasLucesConversion(1), (std::array<int, 4>{9, 8, 11, 10}));
    EXPECT_EQ(CajasLucesConversion(2), (std::array<int, 4>{7, 5, 4, 6}));
}

TEST(TimberBeamSection, LeastSizeOnLeavingTheBox)
{
    struct Case {
        const char *typed, *kept;
    };
    for (const Case& c : {Case{"0", "2"}, Case{"1,5", "2"}, Case{"1.99", "2"}, Case{"", "2"}, Case{"-5", "2"},
                          Case{"2", "2"}, Case{"2,5", "2,5"}, Case{"30", "30"}})
        EXPECT_EQ(SeccionMinimaMadera(QString::fromLatin1(c.typed)), c.kept) << c.typed;
}
