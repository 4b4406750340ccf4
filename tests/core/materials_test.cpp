/*
 * Checks the lookup tables for safety factors, concrete and steel, and the bar area formulas. The
 * material lookups report a bad index through the message sink, which the fixture replaces with
 * one that records what would be shown, while the rolled steel lookups stay silent. The area
 * functions take their numbers as text, from strings or from a picker control's properties, and
 * signal errors by throwing platform::RunError.
 */
#include "core/Messages.h"
#include "core/MessageSink.h"
#include "core/materials/BarAreas.h"
#include "core/materials/Materials.h"
#include "platform/forms/ErrorTrap.h"

#include "platform/forms/Control.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Shown {
    QString text;
    int style;
    QString title;
};

class MaterialsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n : {164, 165, 166, 167})
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::setMessageSink([this](const QString& text, int style, const QString& title) {
            shown.push_back({text, style, title});
        });
    }
    void TearDown() override
    {
        // The sink's lambda holds a pointer to this fixture, so it must be removed before the
        // fixture is destroyed.
        core::setMessageSink({});
        core::Msg.reset();
    }
    // Expects exactly one message since shown was last cleared, so loops clear it before each
    // case. A failed ASSERT here leaves just this helper, not the test that called it.
    void expectOneCritical(const char* text)
    {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, QString::fromLatin1(text));
        EXPECT_EQ(shown[0].style, 16);
        EXPECT_EQ(shown[0].title, QStringLiteral("M165"));
    }
    std::vector<Shown> shown;
};

TEST_F(MaterialsTest, ControlLevelsGiveTheirFactors)
{
    struct Case {
        double level, gammaG, gammaQ;
    };
    for (const Case& c : {Case{0, 1.6, 1.8}, Case{1, 1.5, 1.6}, Case{2, 1.35, 1.5}}) {
        // Starting values that no level produces, so a factor left unset cannot pass for a right
        // one.
        double g = -1, q = -1;
        core::CoefNivelControl(c.level, g, q);
        EXPECT_EQ(g, c.gammaG) << c.level;
        EXPECT_EQ(q, c.gammaQ) << c.level;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(MaterialsTest, ControlLevelOutsideTheTableLeavesFactorsAlone)
{
    struct Case {
        double level;
        bool reported;
    };
    // Whole levels outside 0 to 2 are reported, but a fraction between them, such as 0.5, matches
    // no level and passes in silence. Either way g and q keep what the caller had put in them.
    for (const Case& c : {Case{3, true}, Case{-1, true}, Case{0.5, false}, Case{1.999, false}}) {
        shown.clear();
        double g = 7, q = 8;
        core::CoefNivelControl(c.level, g, q);
        EXPECT_EQ(g, 7);
        EXPECT_EQ(q, 8);
        if (c.reported)
            expectOneCritical("M164");
        else
            EXPECT_TRUE(shown.empty()) << c.level;
    }
}

TEST_F(MaterialsTest, ConcreteGradesFromHA10ToHA50)
{
    for (int i = 0; i <= 8; ++i) {
        const core::MaterialValue v = core::ResistHormigon(i);
        ASSERT_FALSE(v.isEmpty());
        // Each grade adds 500 to a start of 1000, so index 3 gives 2500 and the last, 8, gives
        // 5000.
        EXPECT_EQ(double(v), 1000 + 500 * i);
    }
    EXPECT_EQ(double(core::ResistHormigon(8)), 5000);
    EXPECT_TRUE(shown.empty());

    for (int bad : {9, -1, 32767}) {
        shown.clear();
        const core::MaterialValue v = core::ResistHormigon(bad);
        // An empty value also converts to 0.0, so a caller that goes straight to a number sees
        // zero and needs isEmpty to recognise the failure.
        EXPECT_TRUE(v.isEmpty());
        EXPECT_EQ(double(v), 0.0);
        expectOneCritical("M166");
    }
}

TEST_F(MaterialsTest, ReinforcingSteelGrades)
{
    EXPECT_EQ(double(core::LimiteAcero(0)), 41000);
    EXPECT_EQ(double(core::LimiteAcero(1)), 51000);
    EXPECT_TRUE(shown.empty());
    for (int bad : {2, -1}) {
        shown.clear();
        EXPECT_TRUE(core::LimiteAcero(bad).isEmpty());
        expectOneCritical("M167");
    }
}

TEST_F(MaterialsTest, RolledSteelGrades)
{
    struct Case {
        int index;
        const char* name;
        float fy;
    };
    const Case table[] = {{0, "A37", 24000}, {1, "A42", 26000},   {2, "A52", 36000},  {3, "S 235", 24000},
                          {4, "S 275", 28000}, {5, "S 355", 36000}, {6, "S 450", 45500}};
    for (const Case& c : table) {
        EXPECT_EQ(core::NombreAcero(c.index), QString::fromLatin1(c.name));
        EXPECT_EQ(core::FyAcero(c.index), c.fy);
    }
    // The indexes just outside either end of the table give 0 and an empty name. Unlike the
    // concrete and reinforcing grades, they show no message, as the check after the loop confirms.
    for (int bad : {-1, 7}) {
        EXPECT_EQ(core::FyAcero(bad), 0.0f);
        EXPECT_EQ(core::NombreAcero(bad), QString());
    }
    EXPECT_TRUE(shown.empty());
}

TEST(BarAreas, AreaOfBarsAndOfSpacedBars)
{
    // Four bars of 12 mm: the radius is 0.006 m, so 4 * pi * 0.006² is about 4.5239e-4 m². The
    // third argument is a plain multiplier.
    EXPECT_NEAR(core::AreaBarras(QStringLiteral("4"), QStringLiteral("12"), 1.0f), 4.5239e-4, 1e-8);
    EXPECT_DOUBLE_EQ(core::AreaBarras(QStringLiteral("4"), QStringLiteral("12"), 1.0f), 4 * core::kPi * 0.006 * 0.006);
    EXPECT_DOUBLE_EQ(core::AreaBarras(QStringLiteral("4"), QStringLiteral("12"), 2.5f),
                     2.5 * 4 * core::kPi * 0.006 * 0.006);
    // An empty count is taken as zero bars and raises no error.
    EXPECT_EQ(core::AreaBarras(QString(), QStringLiteral("12"), 1.0f), 0.0);

    // A spacing of 20 cm puts 100 / 20 = 5 bars in a metre, and 5 * pi * 0.005² is about 3.927e-4
    // m².
    EXPECT_NEAR(core::AreaBarrasSep(QStringLiteral("10"), QStringLiteral("20"), 1.0f), 3.927e-4, 1e-7);
    EXPECT_DOUBLE_EQ(core::AreaBarrasSep(QStringLiteral("10"), QStringLiteral("20"), 1.0f),
                     0.005 * 0.005 * 5 * core::kPi);
}

TEST(BarAreas, PickerTextsRoundHalvesToEven)
{
    struct Case {
        const char* diameter;
        int rounded;
    };
    // Exact halves go to the even neighbour, so 12.5 becomes 12 and 13.5 becomes 14. Comma and
    // point both work as the decimal sign, and blanks before the number or a unit after it are
    // ignored.
    for (const Case& c : {Case{"12,5", 12}, Case{"13,5", 14}, Case{"12.5", 12}, Case{"11,6", 12}, Case{" 16 mm", 16}}) {
        const double area = core::AreaBarras(QStringLiteral("1"), QString::fromLatin1(c.diameter), 1.0f);
        // Dividing by 2000 halves the diameter and turns millimetres into metres: 12 gives a
        // radius of 0.006.
        EXPECT_DOUBLE_EQ(area, std::pow(c.rounded / 2000.0, 2) * core::kPi) << c.diameter;
    }
}

TEST(BarAreas, ErrorsReachTheCaller)
{
    // A null count selects AreaBarrasSep, which uses the spacing; otherwise AreaBarras is called
    // and the spacing is unused.
    struct Case {
        const char* count;
        const char* diameter;
        const char* spacing;
        int error;
    };
    const Case table[] = {
        {nullptr, "10", "0", 11},      // no bars per metre can be derived
        {nullptr, "10", "0,4", 11},    // rounds to 0
        {nullptr, "10", "32768", 6},   // beyond 16 bits
        {"32767,5", "10", nullptr, 6}, // rounds up beyond 16 bits
        {"4", "-32769", nullptr, 6},
    };
    for (const Case& c : table) {
        try {
            if (c.count)
                core::AreaBarras(QString::fromLatin1(c.count), QString::fromLatin1(c.diameter), 1.0f);
            else
                core::AreaBarrasSep(QString::fromLatin1(c.diameter), QString::fromLatin1(c.spacing), 1.0f);
            // Reached when the call did not throw. Without it a missing error would go unnoticed,
            // because the check on the number sits in the handler.
            ADD_FAILURE() << "no error for " << (c.count ? c.count : c.spacing);
        } catch (const platform::RunError& e) {
            EXPECT_EQ(e.number, c.error);
        }
    }
}

// A bar picker as the material routines see it: three text properties.
class PickerStandIn : public platform::Control {
public:
    PickerStandIn(QString num, QString diam, QString sep) : num_(num), diam_(diam), sep_(sep) {}
    QString typeName() const override { return QStringLiteral("UCNumDiamSep"); }

protected:
    // The tests read properties and never show the control, so it has no widget to offer.
    QWidget* makeWidget(QWidget*) override { return nullptr; }
    // Answers the three bar properties from the stored texts and passes any other name to the base
    // class, as a real control would.
    bool readProperty(const platform::PropertyRef& p, QString& value) const override
    {
        if (p.is("NumBarras"))
            value = num_;
        else if (p.is("Diametro"))
            value = diam_;
        else if (p.is("Separacion"))
            value = sep_;
        else
            return Control::readProperty(p, value);
        return true;
    }

private:
    QString num_, diam_, sep_;
};

TEST(BarAreas, ReadFromAPickersProperties)
{
    const PickerStandIn picker(QStringLiteral("4"), QStringLiteral("12,5"), QStringLiteral("20"));
    // The diameter "12,5" is rounded to 12 here too, which gives the radius 0.006. The spacing of
    // 20 in the next check again means 5 bars per metre.
    EXPECT_DOUBLE_EQ(core::AreaBarras(picker, 1.0f), 4 * core::kPi * 0.006 * 0.006);
    EXPECT_DOUBLE_EQ(core::AreaBarrasSep(picker, 2.0f), 2 * 0.006 * 0.006 * 5 * core::kPi);
}

} // namespace
