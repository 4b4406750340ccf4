// The concrete properties tool as a window: its defaults, the age and
// hardening lists, typed strengths without a result, and the coefficients it
// leaves for the concrete beam window.
#include "DatosGenFixture.h"

#include "building/tools/frmHormigon.h"
#include "support/run_Scratch.h"

namespace datosgen_test {
namespace {

using building::tools::frmHormigon;
using platform::Forms;

class HormigonTest : public DatosGenTest {
protected:
    frmHormigon& tool() { return Forms::get<frmHormigon>(); }
    static QStringList resultados(frmHormigon& f)
    {
        // Order: fckj, fcm, fcmj, E0j, Ej, fctk, fctm, fct95. The expected lists below rely on it.
        QStringList out;
        for (platform::Label* l : {f.Lbfckj.get(), f.Lbfcm.get(), f.Lbfcmj.get(), f.LbE0j.get(), f.LbEj.get(),
                                   f.Lbfctk.get(), f.Lbfctm.get(), f.Lbfct95.get()})
            out << l->caption();
        return out;
    }
};

TEST_F(HormigonTest, DefaultsAndTheirWorkedValues)
{
    // Both unit systems must give the same figures, since this tool does not convert. The unload
    // at the end of each pass makes the next one load the window afresh.
    for (int sistema : {1, 0}) {
        core::Units.SistUnidades = std::int16_t(sistema);
        frmHormigon& f = tool();
        EXPECT_EQ(f.CmbEdad->text(), QStringLiteral("28"));
        EXPECT_EQ(f.CmbEndur->text(), QStringLiteral("M169"));
        EXPECT_EQ(f.CmbEndur->list(1), QStringLiteral("M1258"));
        EXPECT_EQ(f.CmbArido->listIndex(), 6);
        EXPECT_EQ(f.CmbArido->list(0), QStringLiteral("M1250"));
        EXPECT_EQ(f.CmbArido->list(7), QStringLiteral("M1257"));
        EXPECT_EQ(f.TxFck28->text(), QStringLiteral("25"));
        // Worked values: fcm is 25 + 8 = 33, fctm is 0.3 x 25^(2/3) = 2.56, and fctk and fct95 are
        // about 0.7 and 1.3 times that. E0j is 10000 x 33^(1/3) x 1.1 for the aggregate, and Ej is
        // 0.85 of it. Captions of positive numbers start with a space.
        EXPECT_EQ(resultados(f),
                  QStringList({" 25", " 33", " 33", " 35282", " 29990", " 1.79", " 2.56", " 3.33"}));
        EXPECT_FLOAT_EQ(building::CalcHorm.CoefArido, 1.1f);
        EXPECT_FLOAT_EQ(building::CalcHorm.CoefEdadE, 1.0f);
        f.unload();
    }
}

TEST_F(HormigonTest, SevenDaysAndTheHardeningByItsPlaceInTheList)
{
    // Whatever the language calls normal hardening, the first entry is normal.
    core::Msg.set(169, QStringLiteral("Normal"));
    frmHormigon& f = tool();
    f.CmbEdad->setListIndex(1);
    // At this age normal hardening gives 0.65 of the 28-day value: 0.65 x 25 = 16.25, and for the
    // mean strength 0.65 x 33 = 21.45.
    EXPECT_EQ(f.Lbfckj->caption(), QStringLiteral(" 16.25"));
    EXPECT_EQ(f.Lbfcmj->caption(), QStringLiteral(" 21.45"));
    EXPECT_EQ(f.LbE0j->caption(), QStringLiteral(" 28226"));   // age coefficient 0.8
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefEdadE, 0.8f);

    f.CmbEndur->setListIndex(1);
    EXPECT_EQ(f.Lbfckj->caption(), QStringLiteral(" 18.75"));  // rapid: 0.75
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefEdadE, 0.87f);
    f.CmbEdad->setListIndex(4);
    EXPECT_EQ(f.Lbfckj->caption(), QStringLiteral(" 30"));     // rapid: 1.2
    // Changing a list has already recomputed the results, so the button must give the same figure
    // and not apply the 1.2 a second time.
    f.CmdCalcular->click();
    EXPECT_EQ(f.Lbfckj->caption(), QStringLiteral(" 30"));

    f.CmbArido->setListIndex(0);
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefArido, 1.0f);
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(HormigonTest, TypedStrengthsWithoutAResultLeaveTheLabelsEmpty)
{
    frmHormigon& f = tool();
    const QStringList vacios(8, QString());
    // 1e308 is still a finite double and 1e999 is not, yet both must blank all eight labels, as
    // must a lone minus sign and a negative strength.
    for (const char* t : {"-", "-20", "1e308", "1e999"}) {
        f.TxFck28->setText(QString::fromLatin1(t));
        EXPECT_EQ(resultados(f), vacios) << t;
    }
    // Text that is not a number counts as zero, so the mean strength shows just the added 8. A
    // decimal comma is accepted as well, and the result is shown with a point.
    f.TxFck28->setText(QStringLiteral("abc"));
    EXPECT_EQ(f.Lbfckj->caption(), QStringLiteral(" 0"));
    EXPECT_EQ(f.Lbfcm->caption(), QStringLiteral(" 8"));
    f.TxFck28->setText(QStringLiteral("30,5"));
    EXPECT_EQ(f.Lbfckj->caption(), QStringLiteral(" 30.5"));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(HormigonTest, CoefficientsOutliveTheToolUntilTheBuildingDataLoads)
{
    ASSERT_TRUE(Forms::isRegistered(QStringLiteral("frmHormigon")));
    // The script has to be in place before the modal show below, because it runs while that call
    // is waiting and closes the window through CmdSalir.
    ui.expectModal(QStringLiteral("frmHormigon"), [](platform::Form& form) {
        auto& f = static_cast<frmHormigon&>(form);
        f.CmbArido->setListIndex(3);
        f.CmbEdad->setListIndex(0);
        f.CmdSalir->click();
    });
    Forms::instance(QStringLiteral("frmHormigon"))->show(platform::Form::Modal);
    ui.verify();
    EXPECT_FALSE(Forms::instance<frmHormigon>().isLoaded());
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefArido, 1.2f);
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefEdadE, 0.63f);
    // Releasing the window shows that the coefficients live in building::CalcHorm and not in the
    // form, so they are still there for the beam window afterwards.
    Forms::release(QStringLiteral("frmHormigon"));
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefArido, 1.2f);

    window();   // the building data window resets both as it loads
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefArido, 1.0f);
    EXPECT_FLOAT_EQ(building::CalcHorm.CoefEdadE, 1.0f);
}

TEST_F(HormigonTest, LooksRight)
{
    frmHormigon& f = tool();
    f.show();
    const QImage picture = f.window()->grab().toImage();
    EXPECT_LE(picture.width(), 1024);
    EXPECT_LE(picture.height(), 768);
    EXPECT_TRUE(picture.save(testsupport::lookFile(QStringLiteral("frmHormigon.png"))));
}

} // namespace
} // namespace datosgen_test
