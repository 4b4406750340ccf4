#include "platform/forms/ErrorTrap.h"
#include "core/warnings/CalcEntries.h"
#include "core/warnings/Warnings.h"

#include <gtest/gtest.h>

namespace {

class WarningsTest : public ::testing::Test {
protected:
    void SetUp() override { core::Warnings.reset(); }
    void TearDown() override { core::Warnings.reset(); }
};

TEST_F(WarningsTest, EveryEntryRoutineEmptiesTheListAndKeepsOldTexts)
{
    double r1 = 1, r2 = 2, r3 = 3, r4 = 4, r5 = 5, r6 = 6, r7 = 7;
    bool error = true;
    int slabType = 3;
    const std::function<void()> entries[] = {
        [] { core::EstrMet::InicAvisos(); },
        [] { core::Calculo_Forjados::InicAvisos(); },
        [&] { core::Calc_port::InicAvisos(r1, r2, r3, r4, r5, r6, r7, error); },
        [&] { core::Calc_viga_Reg_Horm::InicAvisos(r1, r2, r3, r4, r5, r6, r7); },
        [&] { core::Calc_matricial::InicAvisos(slabType); },
    };
    for (const auto& entry : entries) {
        core::Warnings.add(QStringLiteral("first"));
        core::Warnings.add(QStringLiteral("second"));
        core::Warnings.IndAviso = 17;
        entry();
        EXPECT_EQ(core::Warnings.IndAviso, 1);
        EXPECT_EQ(core::Warnings.Avisos[1], QStringLiteral("first"));
        EXPECT_EQ(core::Warnings.Avisos[2], QStringLiteral("second"));
    }
    // The arguments are the callers' own: nothing reads or writes them.
    EXPECT_EQ(r1 + r2 + r3 + r4 + r5 + r6 + r7, 28);
    EXPECT_TRUE(error);
    EXPECT_EQ(slabType, 3);
}

TEST_F(WarningsTest, ListProtocol)
{
    core::Calculo_Forjados::InicAvisos();
    EXPECT_EQ(core::Warnings.close(), 0);
    EXPECT_EQ(core::Warnings.TotalAvisos, 0);

    core::Calculo_Forjados::InicAvisos();
    core::Warnings.add(QStringLiteral("a"));
    core::Warnings.add(QStringLiteral("b"));
    EXPECT_EQ(core::Warnings.IndAviso, 3);
    EXPECT_EQ(core::Warnings.close(), 2);
    EXPECT_EQ(core::Warnings.Avisos[2], QStringLiteral("b"));
}

TEST_F(WarningsTest, FiftyWarningsFitAndTheFiftyFirstIsAnError)
{
    for (int i = 1; i <= 50; ++i)
        core::Warnings.add(QString::number(i));
    EXPECT_EQ(core::Warnings.Avisos[50], QStringLiteral("50"));
    try {
        core::Warnings.add(QStringLiteral("51"));
        ADD_FAILURE() << "entry 51 stored";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_EQ(core::Warnings.IndAviso, 51);
    EXPECT_EQ(core::Warnings.close(), 50);
}

} // namespace
